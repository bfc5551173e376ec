#include "models/MK60Machine.h"

#include "machine/MachineRegistry.h"
#include "models/MK33Keys.h"
#include "support/DisplayCases.h"
#include "support/KeySequence.h"
#include "support/RecordingMachineHost.h"

#include <gtest/gtest.h>
#include <memory>

namespace qv {
namespace {

using test::TypeKeys;

using DisplayCase = test::TDisplayCase;

// Runs each row on a new, active MK-60.
void ExpectDisplays(std::span<const DisplayCase> Cases)
{
    test::ExpectDisplays<TMK60Machine>(MK60Face, Cases);
}

TEST(MK60, EntryAndTheDisplayOfNumbers)
{
    const DisplayCase cases[] = {
        // keys                      display: sign at the right, then the marks
        {"",                         "       0. "},
        {"5",                        "       5. "},
        {"0 0 7",                    "       7. "},  // leading zeros are not stored
        {". 5 /-/",                  "      0.5-"},
        {". 5 /-/ П+",               "      0.5-p"},  // the memory mark
        {"1 ÷ 3 =",                  "0.3333333 "},
        {"1 ÷ 3 0 0 0 =",            "0.0003333 "},
        {"1 /-/ ÷ 8 =",              "    0.125-"},
        {"0 . 0 0 0 1 × 0 . 0 0 0 0 1 =", "       0. "},
    };
    ExpectDisplays(cases);
}

TEST(MK60, ConstantOperationsAndTheReciprocal)
{
    const DisplayCase cases[] = {
        {"2 + 3 =",                  "       5. "},
        {"2 + 3 = =",                "       8. "},
        {"1 0 − 3 = =",              "       4. "},  // X - Y with the kept 3
        {"2 × 3 = =",                "      18. "},
        {"1 0 ÷ 4 = =",              "    0.625 "},
        {"2 + 3 + 4 =",              "       7. "},  // each operation key copies X to Y
        {"8 ÷ =",                    "    0.125 "},  // ÷ then = is the reciprocal
        {"8 ÷ = =",                  " 0.015625 "},  // then divided by the kept 8
        {"3 × 4 = 5 =",              "      20. "},  // the constant on a new number
        {"2 × . 5 =",                "       1. "},  // the point starts a new number
        {"2 + 9 √ 5 =",              "       5. "},  // after a function a number forgets +
        {"2 + 9 √ +",                "       3. "},
    };
    ExpectDisplays(cases);
}

TEST(MK60, PercentAndMemory)
{
    const DisplayCase cases[] = {
        {"2 0 0 + 5 %",              "     210. "},
        {"2 0 0 − 5 %",              "     190. "},
        {"2 0 0 × 5 %",              "      10. "},
        {"5 0 ÷ 2 0 0 %",            "      25. "},
        {"5 %",                      "       5. "},
        {"2 0 0 + 5 % %",            "     620. "},  // Y and the + stay: 200 + 2 · 210
        {"2 + 3 П+",                 "       5. p"},  // M+ completes the pending operation
        {"2 + 3 П+ ИП",              "       5. p"},
        {"2 + 3 П+ 1 0 П− ИП",       "       5.-p"},
        {"5 П+ СП",                  "       5. "},
        {"5 П+ 7 C",                 "       0. "},  // C clears all, the memory too
        {"5 П+ 7 CE",                "       0. p"},  // CE only X
        {"5 П+ 7 CE ИП",             "       5. p"},
        {"2 + 7 CE 3 =",             "       5. "},
    };
    ExpectDisplays(cases);
}

TEST(MK60, ErrorsAndOverflowMarkedWithE)
{
    const DisplayCase cases[] = {
        {"1 ÷ 0 =",                  "       0. e"},
        {"0 ÷ =",                    "       0. e"},
        {"5 ÷ 0 %",                  "       0. e"},
        {"4 /-/ √",                  "       0. e"},
        {"4 /-/ √ 5 + =",            "       0. e"},  // only the clear keys work
        {"4 /-/ √ CE 5",             "       5. "},
        {"4 /-/ √ C",                "       0. "},
        {"9 9 9 9 9 9 9 9 + 1 =",    "       1. e"},
        {"9 9 9 9 9 9 9 9 П+ П+",    "99999999. ep"},
        {"9 9 9 9 9 9 9 9 П+ П+ CE ИП", "1.9999999 p"},
    };
    ExpectDisplays(cases);
}

TEST(MK60Machine, DevicesAndTheRefreshAfterEveryControl)
{
    test::TRecordingMachineHost host;
    const auto machine = NewMachine<TMK60Machine>({.Host = &host});
    const char* const names[] = {"Indicator", "Processor", "Keyboard"};
    ASSERT_EQ(machine->DeviceCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(machine->Devices(i).Name, names[i]);
    EXPECT_EQ(machine->SwitchCount(), 0);
    EXPECT_EQ(machine->ClassName(), "TMK60Machine");

    machine->Control(0, 16);
    EXPECT_EQ(host.Updates, 1);
    EXPECT_EQ(machine->Cpu().GetX(), 0);
    machine->SetActive(true);
    machine->Control(0, 16);
    machine->Control(0, 25);
    EXPECT_EQ(host.Updates, 3);
    EXPECT_EQ(machine->Cpu().GetX(), 1);
}

} // namespace
} // namespace qv

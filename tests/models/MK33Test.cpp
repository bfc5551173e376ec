#include "models/MK33Machine.h"

#include "machine/MachineRegistry.h"
#include "models/MK33Keys.h"
#include "models/S333Machine.h"
#include "support/DisplayCases.h"
#include "support/KeySequence.h"
#include "support/RecordingMachineHost.h"

#include <gtest/gtest.h>
#include <memory>

namespace qv {
namespace {

using test::TypeKeys;

using DisplayCase = test::TDisplayCase;

// Runs each row on a new, active calculator of class TMach.
template <typename TMach>
void ExpectDisplays(std::span<const DisplayCase> Cases)
{
    test::ExpectDisplays<TMach>(MK33Face, Cases);
}

const char* const ErrorText = "        -";

TEST(MK33, EntryAndTheDisplayOfNumbers)
{
    const DisplayCase cases[] = {
        // keys                      display: the sign stands at the right end
        {"",                         "       0. "},
        {"5",                        "       5. "},
        {"5 /-/",                    "       5.-"},
        {"0 0 5",                    "     005. "},  // leading zeros are stored
        {"0 0 5 +",                  "       5. "},
        {". 5",                      "      0.5 "},
        {"1 2 3 4 5 6 7 8 9",        "12345678. "},
        {"1 ÷ 3 =",                  "0.3333333 "},
        {"1 ÷ 3 0 0 0 =",            "0.0003333 "},
        {"1 /-/ ÷ 8 =",              "    0.125-"},
        {"1 ÷ 3 /-/ =",              "0.3333333-"},
        {"0 . 0 0 0 1 × 0 . 0 0 0 0 1 =", "       0. "},
    };
    ExpectDisplays<TMK33Machine>(cases);
}

TEST(MK33, OperationKeysRememberAndEqualsEvaluatesOnce)
{
    const DisplayCase cases[] = {
        {"2 + 3 =",                  "       5. "},
        {"2 + 3 + 4 =",              "       7. "},  // + only replaces the pending operation
        {"2 + 3 ×",                  "       3. "},
        {"2 + 3 + =",                "       5. "},  // equals after an operation key
        {"1 0 − 4 =",                "       6. "},
        {"1 0 − 4 − =",              "       6.-"},  // the operands exchanged: 4 - 10
        {"1 0 ÷ 4 =",                "      2.5 "},
        {"3 + 4 ↔",                  "       3. "},
        {"2 × . 5 =",                "       1. "},  // the point starts a new number
    };
    ExpectDisplays<TMK33Machine>(cases);
}

TEST(MK33, EqualsRoundsToCentsAndPercent)
{
    const DisplayCase cases[] = {
        {"1 0 ÷ 3 =",                "3.3333333 "},
        {"1 0 ÷ 3 = =",              "     3.33 "},  // the second equals rounds to cents
        {"2 =",                      "     2.00 "},  // nothing pending: rounds as well
        {"0 =",                      "       0. "},
        {"0 . 1 2 5 =",              "     0.12 "},  // halves to even
        {"0 . 3 7 5 =",              "     0.38 "},
        {"1 . 5 /-/ =",              "     1.50-"},
        {"2 = 5",                    "       5. "},  // a new number drops the two decimals
        {"2 0 0 + 5 %",              "     210. "},
        {"2 0 0 − 5 %",              "     190. "},
        {"2 0 0 × 5 %",              "      10. "},
        {"5 0 ÷ 2 0 0 %",            "      25. "},
        {"5 %",                      "       5. "},
        {"2 0 0 + 5 % =",            "   210.00 "},  // percent leaves nothing pending
        {"9 √",                      "       3. "},
        {"2 + 9 √ =",                "     3.00 "},  // the square root forgets the +
    };
    ExpectDisplays<TMK33Machine>(cases);
}

TEST(MK33, MemoryAndPi)
{
    const DisplayCase cases[] = {
        {"5 П+ 3 П+ ИП",             "       8. "},
        {"5 П+ 2 П− ИП",             "       3. "},
        {"5 П+ СП ИП",               "       0. "},
        {"5 П+ 1 +",                 "       1. "},
        {"ИП ИП",                    "3.1415926 "},  // recall pressed twice gives π
        {"ИП ИП ИП",                 "3.1415926 "},
        {"2 + 3 П+ 4 =",             "       7. "},  // M+ keeps the pending operation
    };
    ExpectDisplays<TMK33Machine>(cases);
}

TEST(MK33, ClearStepsBack)
{
    const DisplayCase cases[] = {
        {"5 + 3 C",                  "       5. "},  // the typed number is dropped
        {"5 + 3 C C",                "       0. "},
        {"5 + 3 C C ↔",              "       5. "},
        {"5 + 3 C C C ↔",            "       0. "},
        {"5 + 3 C 4 =",              "       9. "},
    };
    ExpectDisplays<TMK33Machine>(cases);
}

TEST(MK33, ErrorsAndOverflowHoldUntilC)
{
    const DisplayCase cases[] = {
        {"5 ÷ 0 =",                  ErrorText},
        {"5 ÷ 0 %",                  ErrorText},
        {"4 /-/ √",                  ErrorText},
        {"4 /-/ √ 5 + ИП =",         ErrorText},
        {"4 /-/ √ C",                "       0. "},
        {"9 9 9 9 9 9 9 9 + 1 =",    "       1. "},  // the overflow has no mark
        {"9 9 9 9 9 9 9 9 + 1 = 5 + 7", "       1. "},
        {"9 9 9 9 9 9 9 9 + 1 = C 5", "       5. "},
        {"9 9 9 9 9 9 9 9 П+ П+",    "99999999. "},  // the memory overflows
        {"9 9 9 9 9 9 9 9 П+ П+ C ИП", "1.9999999 "},
    };
    ExpectDisplays<TMK33Machine>(cases);
}

TEST(S333, LacksPiAndTheRounding)
{
    const DisplayCase cases[] = {
        {"1 0 ÷ 3 =",                "3.3333333 "},
        {"1 0 ÷ 3 = =",              "3.3333333 "},
        {"2 =",                      "       2. "},
        {"2 + 3 =",                  "       5. "},
        {"ИП ИП",                    "       0. "},
        {"5 П+ C ИП ИП",             "       5. "},
        {"2 0 0 + 5 %",              "     210. "},
    };
    ExpectDisplays<TS333Machine>(cases);
}

TEST(MK33Machine, DevicesAndTheRefreshAfterEveryControl)
{
    test::TRecordingMachineHost host;
    const auto machine = NewMachine<TMK33Machine>({.Host = &host});
    const char* const names[] = {"Indicator", "Processor", "Keyboard"};
    ASSERT_EQ(machine->DeviceCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(machine->Devices(i).Name, names[i]);
    EXPECT_EQ(machine->SwitchCount(), 0);
    EXPECT_TRUE(machine->Indicator.On());
    EXPECT_EQ(machine->Cpu().S333, 0);
    EXPECT_EQ(NewMachine<TS333Machine>()->Cpu().S333, 1);

    machine->Control(0, 16);  // inactive: the key is ignored, the refresh still runs
    EXPECT_EQ(host.Updates, 1);
    EXPECT_EQ(machine->Cpu().GetX(), 0);
    machine->SetActive(true);
    machine->Control(7, 16);  // any id is a key
    machine->Control(0, 99);  // no such key
    EXPECT_EQ(host.Updates, 3);
    EXPECT_EQ(machine->Cpu().GetX(), 1);
}

} // namespace
} // namespace qv

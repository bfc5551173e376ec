#include "models/B319MMachine.h"

#include "machine/MachineRegistry.h"
#include "models/B319MKeys.h"
#include "support/DisplayCases.h"
#include "support/KeySequence.h"

#include <gtest/gtest.h>
#include <memory>

namespace qv {
namespace {

using test::TypeKeys;

using DisplayCase = test::TDisplayCase;

// Runs each row on a new, active B3-19M (a reset keeps the prefix key), in radians or,
// with Degrees, with the angle unit a document can give it.
void ExpectDisplays(std::span<const DisplayCase> Cases, bool Degrees = false)
{
    const auto degrees = [](TB319MMachine& Machine) { Machine.Cpu().AngleSwitch = 0; };
    test::ExpectDisplays<TB319MMachine>(B319MFace, Cases, Degrees ? +degrees : nullptr);
}

const char* const ErrorText = "*        0.";

TEST(B319M, EntryAndTheDisplayOfNumbers)
{
    const DisplayCase cases[] = {
        // keys                      display
        {"",                         "        0."},
        {"0 0 5",                    "        5."},
        {". 5",                      "       0.5"},
        {"1 2 3 F ←",                "       12."},  // the correction finishes the entry
        {"1 2 3 F ← 0",              "        0."},  // then 0 starts a new number
        {"1 2 3 F ← 0 5 +",          "        5."},
        {"1 2 3 F ← F ←",            "       12."},  // nothing outside an entry
        {"7 ↔",                      "        7."},  // the key without a command
        {"1 ÷ 3 =",                  " 0.3333333"},
        {"1 /-/ ÷ 8 =",              "-    0.125"},
        {"1 ÷ 3 0 0 0 /-/ =",        "-0.0003333"},
        {"0 . 0 0 0 1 × 0 . 0 0 0 0 1 =", "        0."},
    };
    ExpectDisplays(cases);
}

TEST(B319M, ChainedAndRepeatedOperations)
{
    const DisplayCase cases[] = {
        {"2 + 3 × 4 =",              "       20."},  // each operation key evaluates
        {"2 + 3 ×",                  "        5."},
        {"2 + 3 =",                  "        5."},
        {"2 + 3 = =",                "        8."},
        {"1 0 − 3 =",                "        7."},
        {"1 0 − 3 = =",              "-       4."},  // Y - X with Y = 3
        {"1 0 ÷ 4 = =",              "       1.6"},  // 4 / 2.5
        {"3 × 4 = 5 =",              "       20."},
        {"3 + 4 F x↔y",              "        3."},
        {"3 + 4 F x↔y =",            "        7."},
        {"3 + 4 F x↔y + 1 =",        "        4."},  // after the exchange + takes X as is
        {"2 F xʸ 1 0 =",             " 1023.9981"},  // e^(10 · 0.693147)
        {"2 × . 5 =",                "        1."},
        {"5 + 3 C 4 =",              "        9."},  // C clears the typed number only
        {"5 + 3 C C 4 =",            "        4."},  // then Y; the + stays
        {"5 F П C F ИП",             "        5."},
        {"5 F П 2 + F ИП =",         "        7."},
    };
    ExpectDisplays(cases);
}

TEST(B319M, Functions)
{
    const DisplayCase cases[] = {
        {"1 F sin",                  "   0.84147"},
        {"1 F cos",                  "  0.540302"},
        {"1 F tg",                   "  1.557407"},
        {"0 . 5 F sin⁻¹",            "  0.523598"},
        {"0 . 5 F cos⁻¹",            "  1.047197"},
        {"2 F tg⁻¹",                 "  1.107148"},
        {"2 F ln",                   "  0.693147"},
        {"2 F lg",                   "  0.301029"},
        {"1 F eˣ",                   "  2.718281"},
        {"2 F √",                    " 1.4142135"},
        {"4 F 1/x",                  "      0.25"},
        {"1 F F sin",                "   0.84147"},  // F again stays the prefix
        {"2 + 3 F ln =",             "  1.098612"},  // a function forgets the pending +
        {"2 + 9 F √ =",              "        5."},  // the square root does not: 2 + 3
    };
    ExpectDisplays(cases);
    const DisplayCase degrees[] = {
        {"9 0 F sin",                "  0.999999"},
        {"6 0 F cos",                "  0.499999"},
        {"0 . 5 F sin⁻¹",            " 29.999955"},
    };
    ExpectDisplays(degrees, true);
}

TEST(B319M, ErrorsAndOverflowHoldUntilC)
{
    const DisplayCase cases[] = {
        {"2 F sin⁻¹",                ErrorText},
        {"2 /-/ F cos⁻¹",            ErrorText},
        {"0 F 1/x",                  ErrorText},
        {"0 F ln",                   ErrorText},
        {"0 F lg",                   ErrorText},
        {"2 /-/ F √",                ErrorText},
        {"2 /-/ F xʸ",               ErrorText},
        {"5 ÷ 0 =",                  ErrorText},
        {"2 0 0 0 0 F eˣ",           ErrorText},
        {"5 ÷ 0 = 7 + F sin",        ErrorText},
        {"5 ÷ 0 = C",                "        0."},
        {"9 9 9 9 9 9 9 9 + 1 =",    "*        1."},
        {"9 9 9 9 9 9 9 9 + 1 = 3",  "*        1."},
        {"9 9 9 9 9 9 9 9 + 1 = C",  "        1."},
        {"9 9 9 9 9 9 9 9 F П + F ИП =", "* 1.9999999"},  // 199999998 cut to eight digits
    };
    ExpectDisplays(cases);
}

TEST(B319MMachine, DevicesPowerAndPrefixFlags)
{
    const auto machine = NewMachine<TB319MMachine>();
    const char* const names[] = {"Indicator", "Processor", "Keyboard"};
    ASSERT_EQ(machine->DeviceCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(machine->Devices(i).Name, names[i]);
    EXPECT_EQ(machine->Cpu().AngleSwitch, 1);
    int id = -1;
    int position = -1;
    ASSERT_EQ(machine->SwitchCount(), 1);
    machine->GetSwitch(0, id, position);
    EXPECT_EQ(id, 20);
    EXPECT_EQ(position, 0);

    machine->SetActive(true);
    EXPECT_EQ(TypeKeys(*machine, B319MFace, "4 2 F ."), "       42.");
    EXPECT_TRUE(machine->Keyboard().F);  // the point keeps F
    TypeKeys(*machine, B319MFace, "C");
    EXPECT_FALSE(machine->Keyboard().F);  // F C only clears F
    EXPECT_EQ(TypeKeys(*machine, B319MFace, "F"), "       42.");
    machine->Control(B319MPowerSwitch, 1);
    EXPECT_FALSE(machine->Indicator.On());
    machine->GetSwitch(0, id, position);
    EXPECT_EQ(position, 1);
    TypeKeys(*machine, B319MFace, "7");
    EXPECT_EQ(machine->Cpu().GetX(), 0);
    machine->Control(B319MPowerSwitch, 0);
    EXPECT_TRUE(machine->Keyboard().F);  // the flag survives the power
    EXPECT_EQ(TypeKeys(*machine, B319MFace, "sin"), "        0.");
    EXPECT_FALSE(machine->Keyboard().F);
}

} // namespace
} // namespace qv

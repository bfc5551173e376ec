#include "models/B318AMachine.h"

#include "machine/MachineRegistry.h"
#include "models/ModelClasses.h"
#include "models/B318AKeys.h"
#include "support/DisplayCases.h"
#include "support/KeySequence.h"
#include "support/RecordingLog.h"

#include <gtest/gtest.h>
#include <memory>

namespace qv {
namespace {

using test::KeyNumbers;
using test::PressKeys;
using test::TypeKeys;

// A B3-18A switched on and active, in radians as it comes from the factory.
class B318ATest : public ::testing::Test {
protected:
    B318ATest() : Machine(NewMachine<TB318AMachine>()) { Machine->SetActive(true); }

    // Types keys named by their legends and returns the display text.
    std::string Type(std::string_view Legends) { return TypeKeys(*Machine, B318AFace, Legends); }
    TB318A& Cpu() { return Machine->Cpu(); }

    std::unique_ptr<TB318AMachine> Machine;
};

using DisplayCase = test::TDisplayCase;

// Runs each row on a new calculator (a reset keeps the prefix keys), in radians or, with
// Degrees, with the angle switch at degrees.
void ExpectDisplays(std::span<const DisplayCase> Cases, bool Degrees = false)
{
    const auto degrees = [](TB318AMachine& Machine) { Machine.Control(B318AAngleSwitch, 0); };
    test::ExpectDisplays<TB318AMachine>(B318AFace, Cases, Degrees ? +degrees : nullptr);
}

const std::string ErrorText = "*        0.";

TEST_F(B318ATest, EntryAndTheDisplayOfNumbers)
{
    const DisplayCase cases[] = {
        // keys                        display
        {"",                           "        0."},
        {"5",                          "        5."},
        {"0 0 5",                      "        5."},  // leading zeros are not stored
        {". 5",                        "       0.5"},
        {"1 2 . 5 0",                  "     12.50"},  // typed digits show as typed
        {"1 2 . 5 0 =",                "      12.5"},
        {"1 2 3 4 5 6 7 8 9",          " 12345678."},  // a ninth digit is ignored
        {"1 2 3 F F",                  "       12."},  // correction: the last digit goes
        {"1 2 . 3 4 F F",              "      12.3"},
        {"7 F F",                      "        0."},
        {"0 . 2 5 /-/",                "-     0.25"},  // the sign stands in the first place
        {"0 . 2 5 /-/ =",              "-     0.25"},
        {"1 ÷ 8 =",                    "     0.125"},
        {"1 ÷ 3 =",                    " 0.3333333"},
        {"1 ÷ 3 0 0 0 =",              " 0.0003333"},  // only the places the display has
        {"1 ÷ 3 /-/ =",                "-0.3333333"},
        {"1 ÷ 1 2 3 4 5 6 7 8 =",      "        0."},  // 8.1e-8 keeps no digit
        {"0 . 0 0 0 1 × 0 . 0 0 0 0 1 =", "        0."},  // up to 1e-8 shows 0
        {"F π",                        " 3.1415926"},
    };
    ExpectDisplays(cases);
}

TEST_F(B318ATest, PendingAndConstantOperations)
{
    const DisplayCase cases[] = {
        {"2 + 3 =",                    "        5."},
        {"2 + 3 = = =",                "       11."},  // = repeats with the kept operand
        {"1 0 − 3 =",                  "        7."},
        {"1 0 − 3 = =",                "        4."},
        {"1 0 − 3 = = =",              "        1."},
        {"1 0 ÷ 2 =",                  "        5."},
        {"1 0 ÷ 2 = =",                "       2.5"},
        {"2 + +",                      "        4."},  // the key twice: 2 + 2
        {"3 × ×",                      "        9."},
        {"2 + 3 × 4 =",                "       20."},  // each operation key evaluates
        {"2 + 3 × 4",                  "        4."},
        {"2 + 3 ×",                    "        5."},
        {"3 × 4 = 5 =",                "       20."},  // constant factor 4 on a new number
        {"3 × 4 = 5 = =",              "       80."},
        {"2 + 3 × . 5 =",              "       2.5"},  // the point starts a new number: 5 × 0.5
        {"7 x↔y",                      "        0."},
        {"7 x↔y x↔y",                  "        7."},
        {"8 − 2 x↔y =",                "        6."},  // exchanged: the constant X - Y
        {"2 − 8 =",                    "-       6."},
        {"2 F xʸ 1 0 =",               " 1023.9981"},  // e^(10 · 0.693147)
        {"2 F xʸ 3 =",                 " 7.9999956"},
        {"2 F xʸ 3 = =",               "* 264.88772"},  // e^(3 · 7.9999956)
    };
    ExpectDisplays(cases);
}

TEST_F(B318ATest, MemoryCommands)
{
    const DisplayCase cases[] = {
        {"5 F П C F ИП",               "        5."},
        {"5 F П 2 F П+ F ИП",          "        7."},
        {"5 F П 2 F П− F ИП",          "        3."},
        {"5 F П 3 F П+x² F ИП",        "       14."},
        {"5 F П 3 F x↔П",              "        5."},
        {"5 F П 3 F x↔П F x↔П",        "        3."},
        {"2 + 5 F П+ 1 =",             "        6."},  // the memory key shows a result: 5 + 1
    };
    ExpectDisplays(cases);
}

TEST_F(B318ATest, FunctionsInRadians)
{
    const DisplayCase cases[] = {
        {"1 F sin",                    "   0.84147"},  // 0.8414709 cut to six decimals
        {"1 F cos",                    "  0.540302"},
        {"1 F tg",                     "  1.557407"},
        {"0 . 5 F arc sin",            "  0.523598"},
        {"0 . 5 F arc cos",            "  1.047197"},
        {"1 F arc tg",                 "  0.785398"},
        {"2 F ln",                     "  0.693147"},
        {"2 F lg",                     "  0.301029"},
        {"1 F eˣ",                     "  2.718281"},
        {"2 F 10ˣ",                    "      100."},
        {"1 6 F √",                    "        4."},
        {"2 F √",                      " 1.4142135"},  // the square root is not cut
        {"4 F 1/x",                    "      0.25"},
        {"2 + 3 F ln =",               "  1.098612"},  // a function forgets the pending +
        {"1 F arc F cos",              "  1.570796"},  // F again corrects; arc stays: arccos 0
    };
    ExpectDisplays(cases);
}

TEST_F(B318ATest, FunctionsInDegreesUseTheCalculatorsFactors)
{
    const DisplayCase cases[] = {
        {"9 0 F sin",                  "  0.999999"},
        {"6 0 F cos",                  "  0.499999"},
        {"4 5 F tg",                   "        1."},
        {"0 . 5 F arc sin",            " 29.999955"},
        {"1 F arc tg",                 "  44.99999"},
    };
    ExpectDisplays(cases, true);
}

TEST_F(B318ATest, ErrorsHoldUntilC)
{
    const char* const errors[] = {
        "2 F arc sin", "2 /-/ F arc cos", "2 /-/ F √", "0 F 1/x", "0 F ln", "3 /-/ F lg",
        "5 ÷ 0 =", "2 /-/ F xʸ", "2 0 0 0 0 F eˣ", "5 0 0 F 10ˣ",
    };
    for (const char* keys : errors) {
        Machine->Reset();
        EXPECT_EQ(Type(keys), ErrorText) << keys;
        EXPECT_EQ(Type("5 + 1 = F π /-/"), ErrorText) << keys;  // all keys but C are ignored
        // C leaves X as the error left it (10^x keeps its argument) and the pending
        // operation as it was; a second C clears them.
        EXPECT_EQ(Type("C"), keys == std::string("5 0 0 F 10ˣ") ? "      500." : "        0.") << keys;
        EXPECT_EQ(Type("C C 2 + 3 ="), "        5.") << keys;
    }
}

TEST_F(B318ATest, OverflowDividesBy1e8AndHoldsUntilC)
{
    const DisplayCase cases[] = {
        {"9 9 9 9 9 9 9 9 + 1 =",       "*        1."},
        {"9 9 9 9 9 9 9 9 + 1 = 5 =",   "*        1."},
        {"9 9 9 9 9 9 9 9 + 1 = C",     "        1."},  // C keeps X
        {"9 9 9 9 9 9 9 9 + 1 = C C",   "        0."},
        {"9 9 9 9 9 9 9 9 /-/ − 1 =",   "*-       1."},
        {"2 0 F eˣ",                    "* 4.8516519"},
        {"5 0 0 0 0 F П+x²",            "*    50000."},  // memory unchanged
        {"5 0 0 0 0 F П+x² C F ИП",     "        0."},
        {"9 9 9 9 9 9 9 9 F П F П+",    "* 99999999."},  // the memory overflows
        {"9 9 9 9 9 9 9 9 F П F П+ C F ИП", " 1.9999999"},
    };
    ExpectDisplays(cases);
}

TEST_F(B318ATest, ResultsPastTheNumberRecordShowTheError)
{
    // Without a display refresh between the keys the range limits of the display do not
    // step in; a product that outgrows the record must not wrap round its exponent.
    PressKeys(*Machine, KeyNumbers(B318AFace, "9 9 9 9 9 9 9 9 × = = = = = = = = = = = = = ="));
    EXPECT_EQ(Cpu().State, SchemeError);
    EXPECT_EQ(test::ReadableDisplay(Machine->Indicator.Value()), ErrorText);
}

TEST_F(B318ATest, PrefixKeys)
{
    // F stays set after the correction; a third F gives no second correction.
    Type("1 2 3 F F");
    EXPECT_TRUE(Machine->Keyboard().F);
    EXPECT_TRUE(Machine->Keyboard().DV);
    EXPECT_EQ(Type("F"), "       12.");
    EXPECT_EQ(Type("7"), "  2.484906");  // the F meaning of the key: ln 12
    EXPECT_FALSE(Machine->Keyboard().F);
    // The arc prefix waits for a key with an arc meaning; F alone only clears F.
    Machine->Reset();
    Type("F arc");
    EXPECT_TRUE(Machine->Keyboard().Arc);
    EXPECT_TRUE(Machine->Keyboard().F);
    EXPECT_EQ(Type("1"), "        0.");  // with F and arc: arcsin 0
    EXPECT_FALSE(Machine->Keyboard().Arc);
    Machine->Reset();
    EXPECT_EQ(Type("7 F C 5"), "       75.");  // F C only clears F
    Machine->Control(0, 20);                  // no such key
    Machine->Control(0, -1);
    EXPECT_EQ(Type(""), "       75.");
}

TEST(B318AMachine, DevicesSwitchesAndLamp)
{
    test::TRecordingLog log;
    const auto machine = NewMachine<TB318AMachine>();
    const char* const names[] = {"Indicator", "Processor", "Keyboard", "B318ABULB"};
    ASSERT_EQ(machine->DeviceCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(machine->Devices(i).Name, names[i]);
    EXPECT_EQ(machine->FindDevice<TElektronikaProcessor>(), &machine->Cpu());
    EXPECT_EQ(machine->Cpu().RegisterCount, 1);
    EXPECT_EQ(machine->Cpu().AngleSwitch, 1);
    EXPECT_EQ(log.Lines.front(), "TMachine.Create TB318AMachine");

    int id = -1;
    int position = -1;
    ASSERT_EQ(machine->SwitchCount(), 2);
    machine->GetSwitch(0, id, position);
    EXPECT_EQ(id, 20);
    EXPECT_EQ(position, 0);  // on
    machine->GetSwitch(1, id, position);
    EXPECT_EQ(id, 21);
    EXPECT_EQ(position, 1);  // radians
    machine->Control(B318AAngleSwitch, 0);
    EXPECT_EQ(machine->Cpu().AngleSwitch, 0);
    machine->Control(B318AAngleSwitch, 4);
    EXPECT_EQ(machine->Cpu().AngleSwitch, 0);

    machine->SetActive(true);
    EXPECT_EQ(TypeKeys(*machine, B318AFace, "4 2 F"), "       42.");
    machine->Control(B318APowerSwitch, 1);  // off
    machine->UpdateIndicator();
    EXPECT_FALSE(machine->Indicator.On());
    EXPECT_FALSE(machine->Bulb().Lit());
    machine->GetSwitch(0, id, position);
    EXPECT_EQ(position, 1);
    TypeKeys(*machine, B318AFace, "7");
    EXPECT_EQ(machine->Cpu().GetX(), 0);  // reset, and keys are ignored while off
    machine->Control(B318APowerSwitch, 0);
    machine->UpdateIndicator();
    EXPECT_TRUE(machine->Bulb().Lit());
    EXPECT_TRUE(machine->Keyboard().F);          // the keyboard flags survive the power
    EXPECT_EQ(machine->Cpu().AngleSwitch, 0);  // and so does the angle switch
}

TEST(B318AMachine, KeysWaitForAnActiveMachine)
{
    const auto machine = NewMachine<TB318AMachine>();
    EXPECT_EQ(TypeKeys(*machine, B318AFace, "5"), "        0.");
    machine->SetActive(true);
    EXPECT_EQ(TypeKeys(*machine, B318AFace, "5"), "        5.");
}

TEST(ModelClasses, NonProgrammableModelsAreRegistered)
{
    TMachineRegistry registry;
    RegisterModelClasses(registry);
    for (const char* name : {"TB318AMachine", "TB337Machine", "TMK33Machine", "TS333Machine", "TMK60Machine",
                             "TB319MMachine"}) {
        const TMachineClass* found = registry.Find(name);
        ASSERT_NE(found, nullptr) << name;
        EXPECT_EQ(found->Create({})->ClassName(), name);
    }
}

} // namespace
} // namespace qv

/*
 * Checks the MK-61's additions over the B3-34: device order and registration, the extra К
 * functions, register E, the 105-step memory, extra functions inside a running program, the
 * three-position angle switch, and state text moving both ways with the B3-34. The fixture's
 * Machine and Press come from TKeyedMachineTest with B3-34 key numbers. ExpectX resets before each
 * row, so rows never see each other's stack or registers. Results are compared to exact long
 * double values, so each expected number is the one the machine produces, not a rounded one.
 */
#include "models/MK61Machine.h"

#include "machine/MachineRegistry.h"
#include "models/ModelClasses.h"
#include "platform/Random.h"
#include "support/KeySequence.h"
#include "support/KeyedMachineTest.h"
#include "support/MachineState.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <span>

namespace qv {
namespace {

using test::B334KeyNumbers;
using test::PressKeys;

// Keys and the exact X expected after them.
struct ValueCase {
    const char* Keys;
    long double X;
};

// An MK-61, switched on and active.
class MK61Test : public test::TKeyedMachineTest<TMK61Machine, test::B334KeyNumbers> {
protected:
    TMK61& Cpu() { return Machine->Cpu(); }
    // Runs each row on a freshly reset calculator and compares X.
    void ExpectX(std::span<const ValueCase> Cases)
    {
        // Each row starts from a reset so no state leaks between cases.
        for (const auto& c : Cases) {
            Machine->Reset();
            Press(c.Keys);
            EXPECT_EQ(Cpu().GetX(), c.X) << c.Keys;
        }
    }
};

// The MK-61 places Processor last, after Keyboard, unlike the MK-52. It has a 5-deep subroutine
// stack and 15 registers, and the registry finds it by an uppercase name.
TEST(MK61Machine, DevicesInTheOrderLeftByTheProcessorReplacement)
{
    const auto machine = NewMachine<TMK61Machine>();
    const char* const names[] = {"Indicator", "ProgramMemory", "Keyboard", "Processor"};
    ASSERT_EQ(machine->DeviceCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(machine->Devices(i).Name, names[i]);
    EXPECT_EQ(machine->ProgramMemory.Size(), 105);
    EXPECT_EQ(machine->FindDevice<TElektronikaProcessor>(), &machine->Cpu());
    EXPECT_EQ(machine->Processor, &machine->Cpu());
    EXPECT_EQ(machine->Cpu().ProgramMemory, &machine->ProgramMemory);
    EXPECT_EQ(machine->Cpu().RegisterCount, 15);
    EXPECT_EQ(machine->Cpu().SubDepth, 5);
    EXPECT_EQ(machine->ClassName(), "TMK61Machine");

    TMachineRegistry registry;
    RegisterModelClasses(registry);
    const TMachineClass* found = registry.Find("TMK61MACHINE");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Create({})->ClassName(), "TMK61Machine");
}

TEST_F(MK61Test, AbsoluteValueSignIntegerAndFractionalPart)
{
    // From the rows: К 4 gives the absolute value, К 5 the sign, К 7 the integer part and К 8 the
    // fraction. For example, 1234567.8 gives 1234567 with К 7 and 0.8 with К 8.
    const ValueCase cases[] = {
        // keys                               X
        {"5 /-/ К 4",                         5},
        {"2 . 5 ВП 7 /-/ К 4",                2.5e-7L},
        {"0 К 5",                             0},
        {"3 К 5",                             1},
        {"0 . 0 0 1 /-/ К 5",                 -1},
        {"1 ВП 9 9 /-/ К 5",                 1},     // the exponent's sign does not count
        {"2 . 7 /-/ К 7",                     -2},
        {"1 2 3 . 4 5 6 К 7",                 123},
        {"0 . 9 9 К 7",                       0},     // e = -1: all places
        {"1 2 3 4 5 6 7 . 8 К 7",             1234567},
        {"1 2 3 4 5 6 7 8 К 7",               12345678},  // e = 7: none
        {"1 . 5 ВП 2 0 К 7",                  1.5e20L},
        {"1 2 3 . 4 5 6 К 8",                 0.456L},
        {"1 ВП 9 К 8",                        0},     // no places below the point
        {"2 . 5 /-/ К 8",                     -0.5L},
        {"0 . 2 5 К 8",                       0.25L}, // e < 0: unchanged
        {"1 2 3 4 5 6 7 . 8 К 8",             0.8L},
        {"1 2 3 4 5 6 7 8 К 8",               0},
    };
    ExpectX(cases);
}

TEST_F(MK61Test, MaximumKeepsYAndGivesZeroForAZeroOperand)
{
    // К 9 gives the larger of Y and X, but 0 whenever either is 0. For example, 3 and 0 give 0,
    // and -2 and -7 give -2.
    const ValueCase cases[] = {
        // Y          X
        {"3 В↑ 0 К 9",               0},
        {"0 В↑ 3 К 9",               0},
        {"5 В↑ 3 К 9",               5},
        {"3 В↑ 5 К 9",               5},
        {"2 /-/ В↑ 7 /-/ К 9",       -2},
        {"1 ВП 5 0 В↑ 1 ВП 4 9 К 9", 1e50L},
    };
    ExpectX(cases);

    Machine->Reset();
    // With the stack 4, 5, 3, the maximum of Y = 5 and X = 3 leaves Y at 5 rather than dropping in
    // 4, and F В↑ brings back 3.
    Press("4 В↑ 5 В↑ 3 К 9");
    EXPECT_EQ(Cpu().GetX(), 5);
    EXPECT_EQ(Cpu().GetY(), 5);  // no drop
    Press("F В↑");                // the previous X
    EXPECT_EQ(Cpu().GetX(), 3);
}

TEST_F(MK61Test, AngleAndTimeConversionsBothWays)
{
    // К + and К 6 convert between degrees.minutes-seconds and decimal degrees: 12.3045 becomes 12
    // + 30/60 + 45/3600 = 12.5125. К ↔ and К 3 do the same for hours modulo 24, so 30.3 hours
    // gives 6.5.
    const ValueCase cases[] = {
        // degrees (modulus 360)
        {"1 2 . 3 0 4 5 К +",          12.5125L},
        {"1 2 . 5 1 2 5 К 6",          12.3045L},
        {"1 2 . 3 0 4 5 /-/ К +",      -12.5125L},
        {"7 2 5 К +",                  5},         // 725 is 5 past two turns
        {"7 2 5 К 6",                  5},
        {"3 6 0 К +",                  0},
        {"4 5 . 3 К +",                45.5L},
        {"4 5 . 5 К 6",                45.3L},
        {"1 . 0 0 0 1 К +",            1.0002776L},  // one second, cut at every step
        // hours (modulus 24)
        {"1 2 . 3 0 4 5 К ↔",          12.5125L},
        {"1 2 . 5 1 2 5 К 3",          12.3045L},
        {"3 0 . 3 К ↔",                6.5L},
        {"3 0 . 5 К 3",                6.3L},
        {"2 4 К 3",                    0},
        {"1 ВП 9 9 /-/ К 6",           0},        // below the range after the last division
    };
    ExpectX(cases);

    // The conversions undo each other.
    Machine->Reset();
    // Each pair returns the starting value, both for degrees and for hours.
    Press("1 2 . 3 0 4 5 К + К 6");
    EXPECT_EQ(Cpu().GetX(), 12.3045L);
    Press("К ↔ К 3");
    EXPECT_EQ(Cpu().GetX(), 12.3045L);
}

TEST_F(MK61Test, ExtraFunctionsFinishEntryAndKeepThePreviousX)
{
    EXPECT_EQ(Press("1 2 . 5 К 4"), " 12.5        ");
    EXPECT_EQ(Cpu().State, B334ResultShown);
    // After К 4 the result is finished, so the digit 7 starts a new number and 12.5 moves to Y.
    EXPECT_EQ(Press("7"), " 7.          ");  // a new number lifts the result
    EXPECT_EQ(Cpu().GetY(), 12.5L);

    // Every К function saves its operand, so F В↑ afterwards returns 3.25.
    const char* const functions[] = {"К +", "К ↔",  "К 3", "К 6", "К 4", "К 5", "К 7", "К 8", "К 9",
                                     "К .", "К /-/", "К ВП", "К Сx", "К В↑"};
    for (const char* function : functions) {
        Machine->Reset();
        Press(std::string("3 . 2 5 ") + function + " F В↑");
        EXPECT_EQ(Cpu().GetX(), 3.25L) << function;
    }
}

TEST_F(MK61Test, FunctionsThatClearTheRandomGenerator)
{
    struct Case {
        const char* Function;
        bool Clears;
    };
    // Only К 3 and К 6 leave the random generator state alone; every other listed function sets it
    // to 0.
    const Case cases[] = {
        {"К +", true},  {"К ↔",  true}, {"К 3", false}, {"К 6", false}, {"К 4", true},
        {"К 5", true},  {"К 7", true},  {"К 8", true},  {"К 9", true},  {"К .", true},
        {"К /-/", true}, {"К ВП", true}, {"К Сx", true},
    };
    for (const auto& c : cases) {
        Machine->Reset();
        Cpu().OldRandom = 5.5L;
        Press(std::string("2 ") + c.Function);
        EXPECT_EQ(Cpu().OldRandom, c.Clears ? 0 : 5.5L) << c.Function;
    }
}

TEST_F(MK61Test, DigitWiseLogicShowsEightAndSevenHexadecimalPlaces)
{
    struct Case {
        const char* Keys;
        const char* Display;
    };
    // Logic works place by place on the mantissa digits, and the result shows an 8 before the
    // point. For AND, 1&7=1, 2&6=2, 3&5=1 and 4&4=4 give 1214121. For OR, 1|7=7, 2|6=6 and 3|5=7
    // give 7674767. For XOR, 1^7=6, 2^6=4 and 3^5=6 give 6460646.
    const Case cases[] = {
        // Y                 X                       display
        {"8 . 1 2 3 4 5 6 7 В↑ 8 . 7 6 5 4 3 2 1 К .",   " 8.1214121   "},  // AND
        {"8 . 1 2 3 4 5 6 7 В↑ 8 . 7 6 5 4 3 2 1 К /-/", " 8.7674767   "},  // OR
        {"8 . 1 2 3 4 5 6 7 В↑ 8 . 7 6 5 4 3 2 1 К ВП",  " 8.6460646   "},  // exclusive OR
        {"8 . 1 2 3 4 5 6 7 К Сx",                         " 8.EГCL-98   "},  // NOT
        {"1 К Сx",                                         " 8.          "},  // all places 15, blank
        {"8 . 1 2 В↑ 8 . 3 К .",                           " 8.1         "},  // trailing zeros blank
        {"5 В↑ 3 К .",                                     " 8.          "},  // place 7 is always 8
    };
    for (const auto& c : cases) {
        Machine->Reset();
        EXPECT_EQ(Press(c.Keys), c.Display) << c.Keys;
    }

    // Two-operand functions drop the stack, NOT does not.
    Machine->Reset();
    // AND takes Y and X, so the 5 below them drops into Y. NOT takes only X, so Y keeps its 5.
    Press("5 В↑ 8 . 1 2 В↑ 8 . 3 К .");
    EXPECT_EQ(Cpu().GetY(), 5);
    Machine->Reset();
    Press("5 В↑ 8 . 1 К Сx");
    EXPECT_EQ(Cpu().GetY(), 5);
    // Read as a number, the NOT result of 8.1 is 8, because its hexadecimal places count as zero.
    EXPECT_EQ(Cpu().GetX(), 8);  // the non-decimal places count as 0

    // The exponent places become 0 and the exponent's sign stays.
    Machine->Reset();
    EXPECT_EQ(Press("1 . 5 ВП 5 /-/ К Сx"), " 8.-         ");
    EXPECT_EQ(Cpu().X[BDExponentSign], Cpu().MinusCode);
    // The value of the exponent is now 0, while X[BDExponentSign] still holds the minus.
    EXPECT_EQ(Cpu().ExpValue(Cpu().X), 0);
}

TEST_F(MK61Test, RandomNumbersFollowTheGeneratorStateWhenTheImprovedSettingIsOff)
{
    // Y = 0 and X = 0: Frac(0.404067); then Frac(4.04067 * 10 / 3 + 0.404067).
    Press("К В↑");
    // This is the first value from a reset generator, and OldRandom becomes ten times it.
    EXPECT_EQ(Cpu().GetX(), 0.404067L);
    EXPECT_NEAR(Cpu().OldRandom, 4.04067L, 1e-15L);
    Press("К В↑");
    EXPECT_EQ(Cpu().GetX(), 0.872967L);
    // OldRandom stays between 1 and 10 after a further draw.
    EXPECT_GE(Cpu().OldRandom, 1);
    EXPECT_LT(Cpu().OldRandom, 10);

    // Two calculators in the same state give the same sequence.
    const auto other = NewMachine<TMK61Machine>();
    other->SetActive(true);
    // Both machines get the same reset and the same entry, so each of the 20 draws must match in X
    // and in the generator state.
    for (TMK61Machine* machine : {Machine.get(), other.get()}) {
        machine->Reset();
        PressKeys(*machine, B334KeyNumbers("1 2 3 В↑ 4 5"));
    }
    for (int i = 0; i < 20; ++i) {
        PressKeys(*Machine, B334KeyNumbers("К В↑"));
        PressKeys(*other, B334KeyNumbers("К В↑"));
        ASSERT_EQ(Machine->Cpu().X, other->Cpu().X) << i;
        ASSERT_EQ(Machine->Cpu().OldRandom, other->Cpu().OldRandom) << i;
    }
    // Y's mantissa (10000000) and X's place 1 (7) enter the next value:
    // Frac((10000000 + 0 + 7) * 10 / 3 + 0.404067) = 0.07073366...
    Machine->Reset();
    Press("1 В↑ 1 . 2 3 4 5 6 7 8 К В↑");
    EXPECT_EQ(Cpu().GetX(), 0.070733666L);
    EXPECT_NEAR(Cpu().OldRandom, 7.0733667L, 1e-7L);
}

TEST(MK61Machine, ImprovedRandomNumbersComeFromTheGivenSourceWhileTheMachineHasThemOn)
{
    // The source is seeded, read once and reseeded, so first equals the value the machine will
    // draw first. The machine shows that value normalized.
    TRandomSource source(2024);
    const long double first = source.Unit();
    source.Seed(2024);
    const auto machine = NewMachine<TMK61Machine>({.Random = &source});
    machine->SetActive(true);
    TMK61& cpu = machine->Cpu();
    cpu.ImprovedRandom = true;
    PressKeys(*machine, test::B334KeyNumbers("К В↑"));
    EXPECT_EQ(cpu.GetX(), cpu.Normalize(first));
    EXPECT_GE(cpu.OldRandom, 1);
    EXPECT_LT(cpu.OldRandom, 10);

    // With ImprovedRandom off, the reset machine is back on the built-in generator and its first
    // value 0.404067.
    cpu.ImprovedRandom = false;
    machine->Reset();
    PressKeys(*machine, test::B334KeyNumbers("К В↑"));
    EXPECT_EQ(cpu.GetX(), 0.404067L);
}

TEST_F(MK61Test, RegisterEAndTheLongerProgramMemory)
{
    // П В↑ stores to register 14 (E) and ИП В↑ recalls it. R0 keeps its own 3.
    Press("1 2 П В↑ 3 П 0 Сx ИП В↑");
    EXPECT_EQ(Cpu().GetX(), 12);
    EXPECT_EQ(Cpu().GetRegister(14), 12);
    EXPECT_EQ(Cpu().GetRegister(0), 3);

    // The B3-34 has no RE: the same keys reach R0.
    const auto b334 = NewMachine<TB334Machine>();
    b334->SetActive(true);
    PressKeys(*b334, B334KeyNumbers("1 2 П В↑"));
    EXPECT_EQ(b334->Cpu().GetRegister(0), 12);

    // Address byte A4 is step 104, the last; programming mode shows its tens as "−".
    Press("БП . 4");
    EXPECT_EQ(Cpu().IP, 104);
    EXPECT_EQ(Press("F ВП"), " 00 00 00 -4");
    // Entering К 4 at the last step stores it at 104 and leaves IP there instead of moving past
    // the end.
    Press("К 4");  // the last step is stored in place
    EXPECT_EQ(Cpu().IP, 104);
    EXPECT_EQ(Machine->ProgramMemory.GetByte(104), 0x31);
}

TEST_F(MK61Test, ExtraFunctionsRunInAProgram)
{
    // 0: К 7 (integer part), 1: С/П.
    Press("F ВП К 7 С/П F /-/ В/О");
    Press("2 . 7 5 С/П");
    // The manual timer advances the run one Fire at a time. Up to 10 fires are allowed for the
    // two-step program to stop. The stop leaves the integer part of 2.75 in X, with IP after С/П.
    auto& timer = static_cast<TManualTimer&>(Machine->Timer());
    for (int i = 0; i < 10 && Machine->Mode() == ModeRunning; ++i)
        timer.Fire();
    EXPECT_EQ(Machine->Mode(), ModeCalculation);
    EXPECT_EQ(Cpu().GetX(), 2);
    EXPECT_EQ(Cpu().IP, 2);
}

TEST_F(MK61Test, ThreePositionAngleSwitch)
{
    struct Case {
        int Position;
        int Angle;
    };
    // Positions 0 to 2 give radians, grads and degrees. Position 3 is ignored, so each row's unit
    // survives it.
    const Case cases[] = {{0, AngleRadians}, {1, AngleGrads}, {2, AngleDegrees}};
    for (const auto& c : cases) {
        Machine->Control(B334AngleSwitch, c.Position);
        EXPECT_EQ(Cpu().Angle, c.Angle);
        int id = -1;
        int position = -1;
        Machine->GetSwitch(1, id, position);
        EXPECT_EQ(id, B334AngleSwitch);
        EXPECT_EQ(position, c.Position);
        Machine->Control(B334AngleSwitch, 3);  // no such position
        EXPECT_EQ(Cpu().Angle, c.Angle);
    }
    EXPECT_EQ(Machine->SwitchCount(), 2);
    Machine->Control(B334AngleSwitch, 1);
    // The sine of 100 grads is exactly 1, so grads are in effect.
    Press("1 0 0 F 7");  // sin of 100 grads
    EXPECT_EQ(Cpu().GetX(), 1);
}

TEST(MK61Machine, StatesMoveBetweenTheB334AndTheMK61)
{
    const auto mk61 = NewMachine<TMK61Machine>();
    mk61->SetActive(true);
    mk61->Control(B334AngleSwitch, 1);
    // The state holds grads, RE = 5, R1 = 6 and IP 104. Loading it into the B3-34 limits IP to its
    // last step, 97, and keeps the grads unit, which no B3-34 switch position reports.
    PressKeys(*mk61, B334KeyNumbers("5 П В↑ 6 П 1 К В↑ БП . 4"));
    const std::string fromMK61 = test::StateText(*mk61);
    const auto b334 = NewMachine<TB334Machine>();
    test::LoadStateText(*b334, fromMK61);
    EXPECT_EQ(b334->Cpu().IP, 97);  // kept inside the 98 steps
    EXPECT_EQ(b334->Cpu().GetRegister(1), 6);
    EXPECT_EQ(b334->Cpu().Angle, AngleGrads);
    int id = -1;
    int position = -1;
    b334->GetSwitch(1, id, position);
    EXPECT_EQ(position, -1);  // the B3-34 switch has no grads position

    b334->SetActive(true);
    PressKeys(*b334, B334KeyNumbers("3 ВП 2"));
    // The B3-34 is left in exponent entry. The MK-61 keeps its own OldRandom and continues the
    // entry, so В↑ finishes 3 ВП 2 as 300.
    const std::string fromB334 = test::StateText(*b334);
    const auto loaded = NewMachine<TMK61Machine>();
    loaded->Cpu().OldRandom = 2.5L;
    test::LoadStateText(*loaded, fromB334);
    EXPECT_EQ(loaded->Cpu().OldRandom, 2.5L);  // not in a B3-34 file
    EXPECT_EQ(loaded->Cpu().State, B334ExponentEntry);
    EXPECT_EQ(loaded->Cpu().IP, 97);
    loaded->SetActive(true);
    EXPECT_EQ(PressKeys(*loaded, B334KeyNumbers("В↑")), " 300.        ");
}

} // namespace
} // namespace qv

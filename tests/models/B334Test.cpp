#include "models/B334Machine.h"

#include "support/KeySequence.h"
#include "support/KeyedMachineTest.h"
#include "machine/MachineRegistry.h"

#include <cmath>
#include <gtest/gtest.h>

namespace qv {
namespace {

// A B3-34 switched on, active, in radians.
class B334Test : public test::TKeyedMachineTest<TB334Machine, test::B334KeyNumbers> {
protected:
    TB334& Cpu() { return Machine->Cpu(); }
};

const std::string ErrorDisplay = " EГГ0Г      ";

using DisplayCase = test::TDisplayCase;

TEST_F(B334Test, NumberEntryAndResultsShowAsTheCalculatorDoes)
{
    const DisplayCase cases[] = {
        // keys                              display
        {"",                                 " 0.          "},
        {"2 В↑ 3 +",                         " 5.          "},
        {"1 2 3 . 4 5 /-/",                  "-123.45      "},
        {". 5",                              " 5.          "},  // point before any digit
        {"0 . 0 5",                          " 0.05        "},
        {"1 2 3 4 5 6 7 8 9",                " 12345678.   "},  // a ninth digit is ignored
        {"1 2 3 ВП 5",                       " 123.      05"},
        {"1 2 3 ВП 5 В↑",                    " 12300000.   "},
        {"1 2 3 ВП 5 /-/ В↑",                " 1.23     -03"},
        {"0 . 0 5 ВП 5 /-/ В↑",              " 5.       -07"},
        {"1 . 5 /-/ ВП 1 2 /-/ В↑",          "-1.5      -12"},
        {"0 . 0 0 1 В↑",                     " 1.       -03"},
        {"ВП",                               " 1.        00"},  // exponent on zero: mantissa 1
        {"ВП 5 В↑",                          " 100000.     "},
        {"1 ВП 1 2 3",                       " 1.        23"},  // exponent digits roll
        {"5 Сx",                             " 0.          "},
        {"7 В↑ 8 Сx 9 +",                    " 16.         "},  // Сx arms entry without lift
        {"1 2 В↑ 3 4",                       " 34.         "},
    };
    ExpectDisplays(cases);
}

struct ValueCase {
    const char* Keys;
    long double X;
};

TEST_F(B334Test, EnteredNumbersReachX)
{
    const ValueCase cases[] = {
        {"1 2 3 ВП 5 +", 1.23e7L},
        {"0 . 0 5 ВП 5 /-/ В↑", 5e-7L},
        {"ВП 9 9 В↑", 1e99L},
        {"1 2 3 4 5 6 7 8 . 9 В↑", 12345678},
        {". 0 0 0 0 0 0 1 В↑", 1},  // the point before the first digit is dropped
        {"0 . 0 0 0 0 0 0 1 ВП 9 2 /-/ В↑", 1e-99L},
        {"1 2 3 4 5 6 7 8 ВП 9 2 В↑", 1.2345678e99L},
    };
    for (const auto& c : cases) {
        Machine->Reset();
        Press(c.Keys);
        EXPECT_NEAR(Cpu().GetX() / c.X, 1, 1e-12) << c.Keys;
    }
}

TEST_F(B334Test, ExponentEntryStopsAtTwoDigits)
{
    // The mantissa already carries 10^1, so 99 more would need a third exponent digit.
    EXPECT_EQ(Press("1 2 ВП 9 9"), ErrorDisplay);
    Machine->Reset();
    EXPECT_EQ(Press("1 ВП 5 . "), ErrorDisplay);  // the point during exponent entry
    Machine->Reset();
    // Turning the sign round after the digits stops at the same limit.
    EXPECT_EQ(Press("1 ВП 5 0 В↑ ВП /-/ 9 9 /-/"), ErrorDisplay);
    EXPECT_EQ(Cpu().ExpValue(Cpu().X), -49);  // X as keyed before the sign key
}

TEST_F(B334Test, ValuesBelowTheSmallestNumberBecomeZero)
{
    const char* const cases[] = {
        "0 . 0 0 1 ВП 9 9 /-/ В↑",   // leading zeros push the exponent below -99
        "1 ВП 9 9 /-/ В↑ 1 0 ÷",     // arithmetic
        "2 3 0 /-/ F 1",             // e^x
        "9 9 . 9 5 /-/ F 0",         // 10^x
        "9 9 . 9 9 /-/ В↑ 1 0 F ↔",  // x^y
        "9 ВП 9 9 F ÷",              // 1/x
        "1 ВП 9 9 /-/ F 7",          // sine of a tiny angle in degrees, below
    };
    for (const char* keys : cases) {
        Machine->Reset();
        Machine->Control(B334AngleSwitch, 1);
        EXPECT_EQ(Press(keys), " 0.          ") << keys;
        EXPECT_EQ(Cpu().X, TBDR{}) << keys;
    }
}

struct StackCase {
    const char* Keys;
    long double X, Y, Z, T;
};

TEST_F(B334Test, StackAndRegisterCommands)
{
    const StackCase cases[] = {
        {"1 В↑ 2 В↑ 3 В↑ 4", 4, 3, 2, 1},
        {"1 В↑ 2 В↑ 3 В↑ 4 +", 7, 2, 1, 1},          // T keeps its value on a drop
        {"1 В↑ 2 ↔",  1, 2, 0, 0},
        {"1 В↑ 2 В↑ 3 В↑ 4 F .", 3, 2, 1, 4},        // rotation
        {"2 В↑ 3 + F В↑", 3, 5, 0, 0},               // previous X
        {"7 П 5 Сx ИП 5", 7, 0, 0, 0},
        {"3 П Сx 4 ИП Сx", 3, 4, 3, 0},              // register D
        {"1 В↑ 2 В↑ 5 В↑ 0 ÷", 0, 2, 1, 1},          // an error still drops the stack
        {"1 В↑ 2 В↑ 3 В↑ 4 F +", 3.1415926L, 4, 3, 2},
        {"9 В↑ 4 −", 5, 0, 0, 0},
        {"9 В↑ 4 ×", 36, 0, 0, 0},
        {"9 В↑ 4 ÷", 2.25L, 0, 0, 0},
    };
    for (const auto& c : cases) {
        Machine->Reset();
        Press(c.Keys);
        EXPECT_NEAR(Cpu().GetX(), c.X, 1e-9) << c.Keys;
        EXPECT_NEAR(Cpu().GetY(), c.Y, 1e-9) << c.Keys;
        EXPECT_NEAR(Cpu().FromBD(Cpu().Z), c.Z, 1e-9) << c.Keys;
        EXPECT_NEAR(Cpu().FromBD(Cpu().T), c.T, 1e-9) << c.Keys;
    }
}

TEST_F(B334Test, FunctionsOfX)
{
    const ValueCase cases[] = {
        {"2 F 0", 100},
        {"1 F 1", 2.7182818L},
        {"2 F 2", 0.30103L},
        {"1 0 0 F 3", 4.6051701L},
        {"1 F 6", 0.78539816L},
        {"1 F 8", 0.54030230L},
        {"4 F −", 2},
        {"3 F ×", 9},
        {"4 F ÷", 0.25L},
        {"3 В↑ 2 F ↔",  8},                 // base X, exponent Y
        {"9 . 9 9 9 9 9 9 9 ВП 4 9 F ×", 9.9999998e99L},
        {"0 . 5 F 4", 0.52359877L},
    };
    for (const auto& c : cases) {
        Machine->Reset();
        Press(c.Keys);
        EXPECT_NEAR(Cpu().GetX() / c.X, 1, 2e-7) << c.Keys;
    }
    Machine->Reset();
    Machine->Control(B334AngleSwitch, 1);
    Press("3 0 F 7");
    EXPECT_NEAR(Cpu().GetX(), 0.5L, 1e-8);
    Press("F 4");
    EXPECT_NEAR(Cpu().GetX(), 30, 1e-6);
    EXPECT_NEAR(Cpu().FromBD(Cpu().X1), 0.5L, 1e-8);
}

TEST_F(B334Test, ErrorsShowTheErrorDisplay)
{
    const char* const cases[] = {
        "5 В↑ 0 ÷",
        "1 ВП 9 9 В↑ 1 0 ×",       // 1e100 is past the range
        "1 ВП 5 0 F ×",            // square of 1e50
        "2 F 4",                   // arcsin 2
        "2 /-/ F −",               // square root of -2
        "F 2",                     // lg 0
        "F ÷",                     // 1/0
        "2 В↑ 2 /-/ F ↔",          // x^y needs a positive base
        "1 0 0 F 0",               // 10^100
        "К +",                     // a К code without a command
    };
    for (const char* keys : cases) {
        Machine->Reset();
        EXPECT_EQ(Press(keys), ErrorDisplay) << keys;
        EXPECT_EQ(Cpu().State, B334ErrorKept) << keys;
    }
    Machine->Reset();
    Machine->Control(B334AngleSwitch, 1);
    EXPECT_EQ(Press("9 0 F 9"), ErrorDisplay);
}

TEST_F(B334Test, TheKeyAfterAnErrorStartsAfresh)
{
    Press("1 В↑ 2 В↑ 5 В↑ 0 ÷");
    EXPECT_EQ(Cpu().GetX(), 0);
    EXPECT_EQ(Press("7"), " 7.          ");
    EXPECT_EQ(Cpu().GetY(), 0);
    EXPECT_EQ(Cpu().FromBD(Cpu().Z), 2);

    // The exponent key on a zero X turns the error's leading E into a Cyrillic GHE.
    Machine->Reset();
    EXPECT_EQ(Press("5 В↑ 0 ÷ ВП"), " Г.ГГ0Г    00");
    EXPECT_EQ(Cpu().X[7], 13);
}

TEST_F(B334Test, ArithmeticLimits)
{
    Press("1 ВП 9 9 /-/ В↑ 1 0 ÷");
    EXPECT_EQ(Cpu().State, B334ResultShown);
    EXPECT_EQ(Cpu().GetX(), 0);
    Machine->Reset();
    Press("9 . 9 9 9 9 9 9 9 ВП 9 9 В↑ 1 +");
    EXPECT_NEAR(Cpu().GetX() / 9.9999999e99L, 1, 1e-12);
    Machine->Reset();
    EXPECT_EQ(Press("9 . 9 9 9 9 9 9 9 ВП 9 9 В↑ +"), ErrorDisplay);
}

TEST_F(B334Test, SignOfZeroAndOfAResult)
{
    EXPECT_EQ(Press("/-/"), "-0.          ");
    Machine->Reset();
    EXPECT_EQ(Press("2 В↑ 3 − /-/"), " 1.          ");
}

} // namespace
} // namespace qv

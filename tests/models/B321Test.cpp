#include "models/B321Machine.h"

#include "machine/MachineRegistry.h"
#include "support/B321KeySequence.h"
#include "support/KeySequence.h"
#include "support/KeyedMachineTest.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// A B3-21 switched on and active.
class B321Test : public test::TKeyedMachineTest<TB321Machine, test::B321KeyNumbers> {
protected:
    TB321& Cpu() { return Machine->Cpu(); }
    long double Value(const TBDR& R) { return Cpu().FromBD(R); }
};

using DisplayCase = test::TDisplayCase;

TEST_F(B321Test, NumberAndExponentEntryShowAsTheCalculatorDoes)
{
    // The comma takes no place of its own: the text keeps 12 places.
    const DisplayCase cases[] = {
        // keys                          display
        {"",                             " 0,         "},
        {"1 2 3",                        " 123,       "},
        {"1 2 3 . 4 5 /-/",              "-123,45     "},
        {"0 . 0 5",                      " 0,05       "},
        {". 5",                          " 5,         "},  // the digit starts a new entry
        {"1 2 3 4 5 6 7 8 9",            " 12345678   "},  // a ninth digit is ignored
        {"1 2 3 4 5 6 7 . 8 В↑",         " 1234567,   "},
        {"1 . 5 ВП 1 2",                 " 1,5      12"},
        {"1 . 5 ВП 1 2 В↑",              " 1,5      12"},
        {"2 /-/ ВП 5 /-/ В↑",            "-2,      -05"},
        {"1 ВП 1 2 3",                   " 1,       23"},  // exponent digits shift in
        {"ВП",                           " 1,       00"},  // exponent on zero: mantissa 1
        {"ВП 5 В↑",                      " 100000,    "},
        {"0 0 ВП 3 В↑",                  " 1000,      "},
        {"5 Сx",                         " 0,         "},
        {"1 2 3 ВП 2 В↑",                " 12300,     "},
        {"0 . 0 5 ВП 3 /-/ В↑",          " 5,      -05"},
        {"0 . 0 0 1 ВП 9 9 /-/ В↑",      " 0,         "},  // below 1e-99
        {"1 5 В↑ ВП 2",                  " 15,      02"},  // the finished number keeps its text
        {"1 5 В↑ ВП 2 В↑",               " 1500,      "},
    };
    ExpectDisplays(cases);
}

struct ValueCase {
    const char* Keys;
    long double X;
    long double Y;
};

TEST_F(B321Test, EntryFinishedIntoXAndY)
{
    const ValueCase cases[] = {
        // keys                          X              Y
        {"2 В↑ 3 +",                     5,             2},  // the operands are not popped
        {"2 В↑ 3 + 4",                   4,             5},  // a digit after a result pushes it
        {"2 В↑ + 1",                     1,             4},
        {"7 В↑ 8 Сx 9 +",                16,            7},  // Сx: the next digit does not push
        {"1 2 3 4 5 6 7 8 9 В↑",         12345678,      12345678},
        {"ВП 5 В↑",                      100000,        100000},
        {"1 2 3 ВП 2 В↑",                12300,         12300},
        {"0 . 0 5 ВП 3 /-/ В↑",          5e-5L,         5e-5L},
        {"ВП 9 9 В↑",                    1e99L,         1e99L},
        {"1 2 3 4 5 6 7 8 ВП 9 2 В↑",    1.2345678e99L, 1.2345678e99L},
        {"5 /-/ В↑",                     -5,            -5},
        {"1 ВП 5 0 В↑ ВП 4 9 Р xʸ",      1e99L,         1e50L},  // ВП on a finished number
    };
    for (const auto& c : cases) {
        Machine->Reset();
        Press(c.Keys);
        EXPECT_EQ(Cpu().GetX(), c.X) << c.Keys;
        EXPECT_EQ(Cpu().GetY(), c.Y) << c.Keys;
    }
}

TEST_F(B321Test, ExponentEntryStopsAtTwoDigits)
{
    // 12 carries 10^1 into the exponent, so 99 more would need a third digit.
    EXPECT_EQ(Press("1 2 ВП 9 9"), "01,2      09");
    EXPECT_EQ(Cpu().State, B321Error);
    EXPECT_EQ(Cpu().GetX(), 1.2e9L);  // X keeps the digits that were accepted
    // The next key clears the error before it acts.
    EXPECT_EQ(Press("В↑"), " 1,2      09");
    EXPECT_EQ(Cpu().State, B321EntryArmed);

    // Turning the sign round stops at the same limit: 1e-7 with the exponent -99 more.
    Machine->Reset();
    Press("1 ВП 7 /-/ В↑ ВП 9 9");
    EXPECT_EQ(Cpu().State, B321ExponentEntry);
    Press("/-/");
    EXPECT_EQ(Cpu().State, B321Error);
    Machine->Reset();
    EXPECT_EQ(Press("1 ВП 7 /-/ В↑ ВП 9 2 /-/ В↑"), " 1,      -99");
}

TEST_F(B321Test, CyclicStackTurnsBothWays)
{
    // Six numbers rotated in through X: X -> CS0 -> ... -> CS5 -> X.
    Press("1 Р . 2 Р . 3 Р . 4 Р . 5 Р . 6 Р .");
    for (int i = 0; i < B321CycledStackSize; ++i)
        EXPECT_EQ(Value(Cpu().CS[static_cast<std::size_t>(i)]), 6 - i) << i;
    EXPECT_EQ(Cpu().GetX(), 0);

    Press("7 Р .");
    EXPECT_EQ(Cpu().GetX(), 1);  // the old CS5
    EXPECT_EQ(Value(Cpu().CS[0]), 7);
    EXPECT_EQ(Value(Cpu().CS[5]), 2);
    Press("Р /-/");  // the other way: X = CS0, CS5 = X
    EXPECT_EQ(Cpu().GetX(), 7);
    EXPECT_EQ(Value(Cpu().CS[0]), 6);
    EXPECT_EQ(Value(Cpu().CS[5]), 1);

    // Six turns one way and six the other restore X and the stack; Y is not in the ring.
    const TBDR x = Cpu().X();
    const TBDR y = Cpu().Y();
    const auto cs = Cpu().CS;
    Press("Р . Р . Р . Р . Р . Р .");
    EXPECT_NE(Cpu().CS, cs);
    Press("Р /-/ Р /-/ Р /-/ Р /-/ Р /-/ Р /-/");
    EXPECT_EQ(Cpu().X(), x);
    EXPECT_EQ(Cpu().CS, cs);
    EXPECT_EQ(Cpu().Y(), y);
}

TEST_F(B321Test, RegistersAndXY)
{
    const ValueCase cases[] = {
        // keys                          X     Y
        {"5 Р 6 Сx F 6",                 5,    0},  // store 6, recall 6 (Y takes X first)
        {"2 Р 2 3 Р 8 Сx F 2 F 8",       3,    2},
        {"4 Р 0 F 0",                    4,    4},  // register 0 is X
        {"4 Р 1",                        4,    4},  // register 1 is Y
        {"9 В↑ 4 F 1",                   4,    4},  // recalling Y: Y := X, then X := Y
        {"2 В↑ 3 ↔",                     2,    3},
        {"2 В↑ 3 Р xʸ",                  3,    2},  // finishes the entry only
        {"2 В↑ 3 Р xʸ 4",                4,    3},
    };
    for (const auto& c : cases) {
        Machine->Reset();
        Press(c.Keys);
        EXPECT_EQ(Cpu().GetX(), c.X) << c.Keys;
        EXPECT_EQ(Cpu().GetY(), c.Y) << c.Keys;
    }
    Machine->Reset();
    Press("5 Р 6 F 7");
    EXPECT_EQ(Cpu().GetRegister(6), 5);
    EXPECT_EQ(Cpu().GetX(), 0);
    EXPECT_EQ(Cpu().GetY(), 5);
}

TEST_F(B321Test, EachFunction)
{
    const ValueCase cases[] = {
        // keys              X                Y
        {"2 В↑ 3 +",         5,               2},
        {"2 В↑ 3 −",         -1,              2},
        {"2 В↑ 3 ×",         6,               2},
        {"3 В↑ 2 ÷",         1.5L,            3},
        {"4 F .",            0.25L,           0},  // 1/x
        {"3 F .",            0.33333333L,     0},
        {"3 F /-/",          9,               0},  // x²
        {"1 6 F ВП",         4,               0},  // √x
        {"2 Р ↔",            0.69314718L,     0},  // ln x
        {"1 Р ÷",            2.7182818L,      0},  // eˣ
        {"3 В↑ 2 xʸ",        8,               3},  // X to the power Y
        {"1 Р +",            0.84147098L,     0},  // sin x, radians
        {"0 Р −",            1,               0},  // cos x
        {"1 Р В↑",           0.54030230L,     0.84147098L},  // sin to Y, cos to X
        {"5 Р ×",            3.1415926L,      5},  // π
        {"ВП 4 9 F /-/",     1e98L,           0},
        {"ВП 5 0 /-/ F /-/", 0,               0},  // below 1e-99: zero, no error
        {"ВП 9 9 /-/ В↑ 2 ÷", 0,               1e-99L},
        {"ВП 9 8 F .",       1e-98L,          0},
        {"2 3 0 /-/ Р ÷",    0,               0},  // e^-230 lies below 1e-99
    };
    for (const auto& c : cases) {
        Machine->Reset();
        Press(c.Keys);
        EXPECT_EQ(Cpu().GetX(), Cpu().Normalize(c.X)) << c.Keys;
        EXPECT_EQ(Cpu().GetY(), Cpu().Normalize(c.Y)) << c.Keys;
        EXPECT_EQ(Cpu().State, B321ResultShown) << c.Keys;
    }
}

struct ErrorCase {
    const char* Keys;
    long double X;  // X after the error
};

TEST_F(B321Test, ErrorsAndWhatClearsThem)
{
    const ErrorCase cases[] = {
        // keys                 X
        {"0 F .",               0},      // 1/0
        {"5 В↑ 0 ÷",            0},      // ÷ 0 gives 0
        {"1 /-/ F ВП",          -1},     // √ of a negative number keeps X
        {"0 Р ↔",               0},      // ln 0
        {"2 /-/ Р ↔",           -2},
        {"2 3 1 Р ÷",           231},    // eˣ beyond 1e99
        {"2 В↑ 0 xʸ",           0},      // 0 to a power
        {"ВП 9 9 В↑ ×",         0},      // past 9.9999999e99
        {"9 ВП 9 9 В↑ +",       0},
        {"ВП 5 0 F /-/",        0},      // the square of 1e50 no longer fits
    };
    for (const auto& c : cases) {
        Machine->Reset();
        const std::string display = Press(c.Keys);
        EXPECT_EQ(Cpu().State, B321Error) << c.Keys;
        EXPECT_EQ(display.front(), '0') << c.Keys;
        EXPECT_EQ(Cpu().GetX(), c.X) << c.Keys;
    }

    // The error display shows X with "0" in the sign place until the next code.
    Machine->Reset();
    EXPECT_EQ(Press("1 /-/ F ВП"), "01,         ");
    EXPECT_EQ(Press("F ВП"), "01,         ");  // √-1 again
    EXPECT_EQ(Press("/-/"), " 1,         ");
    EXPECT_EQ(Cpu().State, B321ResultShown);

    // A change of mode clears it too.
    Machine->Reset();
    Press("0 F .");
    Press("Р ШГ←");
    EXPECT_EQ(Machine->Mode(), ModeProgramming);
    EXPECT_EQ(Cpu().State, B321ResultShown);

    // An invalid exponent sign code in X after a command is an error.
    Machine->Reset();
    Press("5 В↑");
    Cpu().X()[BDExponentSign] = 3;
    Press("Р xʸ");
    EXPECT_EQ(Cpu().State, B321Error);
}

TEST_F(B321Test, PrefixesAndTheirOrder)
{
    TB321Keyboard& keyboard = Machine->Keyboard();
    // R before F: F after R is taken as the R meaning of "F", which does nothing.
    Press("Р F");
    EXPECT_FALSE(keyboard.R);
    EXPECT_FALSE(keyboard.F);
    Press("F Р");
    EXPECT_FALSE(keyboard.R);
    EXPECT_FALSE(keyboard.F);

    // Both flags set (only a loaded state does that): R wins on most keys...
    Press("7");
    keyboard.R = keyboard.F = true;
    Press("4");  // R 4: store register 4
    EXPECT_FALSE(keyboard.R);
    EXPECT_TRUE(keyboard.F);
    EXPECT_EQ(Cpu().GetRegister(4), 7);
    keyboard.F = false;
    // ...F wins on "/-/" and "ВП".
    Machine->Reset();
    Press("3");
    keyboard.R = keyboard.F = true;
    Press("/-/");  // F: x²
    EXPECT_EQ(Cpu().GetX(), 9);
    EXPECT_TRUE(keyboard.R);
    EXPECT_FALSE(keyboard.F);
    keyboard.R = false;

    // The step keys ignore F, which stays set.
    Machine->Reset();
    Press("F ШГ→ ШГ→");
    EXPECT_EQ(Cpu().IP, 2);
    EXPECT_TRUE(keyboard.F);
    Press("ШГ←");
    EXPECT_EQ(Cpu().IP, 1);
    Press("4");  // F 4: recall register 4
    EXPECT_FALSE(keyboard.F);

    // The flags keep their values through a reset.
    Press("Р");
    Machine->Reset();
    EXPECT_TRUE(keyboard.R);
}

TEST_F(B321Test, DisplayInBothWidths)
{
    Press("1 . 5 ВП 1 2 В↑");
    EXPECT_EQ(Machine->Indicator.Value(), " 1,5      12");
    Machine->Indicator.SetDigitNum(15);
    Machine->UpdateIndicator();
    EXPECT_EQ(Machine->Indicator.Value(), "  1,5       12 ");
    EXPECT_EQ(Press("Сx"), "  0,           ");
    EXPECT_EQ(Press("Р ШГ←"), std::string(12, ' ') + "00 ");  // programming mode, step 0
    Machine->Indicator.SetDigitNum(12);
    EXPECT_EQ(Press(""), std::string(10, ' ') + "00");
}

} // namespace
} // namespace qv

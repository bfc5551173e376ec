#include "models/B334Machine.h"

#include "support/B334ProgramTest.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

const std::string ErrorDisplay = " EГГ0Г      ";

class B334ProgramTest : public test::TB334ProgramTest {};

TEST_F(B334ProgramTest, ProgrammingModeStoresCodesAndShowsTheLastThreeSteps)
{
    Press("БП 2 0 F ВП");
    EXPECT_EQ(Machine->Mode(), ModeProgramming);
    EXPECT_EQ(Press("В↑ F ÷ БП"), " 51 23 0E 23");
    EXPECT_EQ(Press("4 5"), " 45 51 23 24");
    EXPECT_EQ(Code(23), 0x45);

    // Key codes as they are stored, with every prefix.
    Press("В/О");
    Machine->Reset();
    Press("F ВП");
    Press("П 5 ИП Сx К П 3 К ИП В↑ F ИП 1 2 К + К 3 К 0 F 7 F Сx F ВП F +");
    const int expected[] = {0x45, 0x6D, 0xB3, 0xDE, 0x5D, 0x12, 0x26, 0x30, 0x54, 0x1C, 0x20};
    for (int i = 0; i < static_cast<int>(std::size(expected)); ++i)
        EXPECT_EQ(Code(i), expected[i]) << i;
    EXPECT_EQ(Cpu().IP, static_cast<int>(std::size(expected)));

    // The last step is overwritten while IP stays on it.
    Press("F /-/ БП 9 7 F ВП 1 2 3");
    EXPECT_EQ(Code(97), 3);
    EXPECT_EQ(Cpu().IP, 97);
}

TEST_F(B334ProgramTest, StepKeysMoveIPInBothModes)
{
    Press("ШГ→ ШГ→ ШГ→ ШГ←");
    EXPECT_EQ(Cpu().IP, 2);
    Press("F ВП ШГ→ ШГ→");
    EXPECT_EQ(Cpu().IP, 4);
    Press("F /-/ ШГ← ШГ← ШГ← ШГ← ШГ←");
    EXPECT_EQ(Cpu().IP, 0);
    Press("БП . 5");  // address byte A5 means 105, beyond the last step
    EXPECT_EQ(Cpu().IP, 97);
    Press("В/О");
    EXPECT_EQ(Cpu().IP, 0);
}

TEST_F(B334ProgramTest, EnteringProgrammingModeFinishesTheNumber)
{
    Press("1 2 F ВП F /-/");
    EXPECT_EQ(Cpu().GetX(), 12);
    EXPECT_EQ(Cpu().State, B334ResultShown);
}

TEST_F(B334ProgramTest, AStopCommandEndsTheRunOnTheFollowingStep)
{
    Program("ИП 0 1 + П 0 С/П");
    Press("С/П");
    EXPECT_EQ(Machine->Mode(), ModeRunning);
    EXPECT_TRUE(Timer().Enabled());
    RunToStop();
    EXPECT_EQ(Machine->Mode(), ModeCalculation);
    EXPECT_FALSE(Timer().Enabled());
    EXPECT_EQ(Cpu().IP, 5);
    EXPECT_EQ(Cpu().GetRegister(0), 1);
    EXPECT_EQ(Press("В/О С/П"), " 1.          ");
    RunToStop();
    EXPECT_EQ(Press(""), " 2.          ");
}

TEST_F(B334ProgramTest, JumpsLoopsAndConditions)
{
    // БП 01 at address 0 jumps to its own address step, so the run continues at 2.
    Program("БП 0 1 С/П");
    Press("С/П");
    RunToStop();
    EXPECT_EQ(Cpu().IP, 3);

    // FL0 with R0 = 3 jumps twice and continues with R0 = 1.
    Machine->Reset();
    Program("ИП 1 1 + П 1 F ИП 0 0 С/П");
    Press("3 П 0 С/П");
    RunToStop();
    EXPECT_EQ(Cpu().GetRegister(1), 3);
    EXPECT_EQ(Cpu().GetRegister(0), 1);

    // A condition jumps when it is false: to address 4 ("2"), else on to "1".
    struct ConditionCase {
        const char* Condition;
        const char* SetX;
        long double Result;
    };
    const ConditionCase cases[] = {
        {"F С/П", "0", 2},       {"F С/П", "5", 1},       // X ≠ 0
        {"F В/О", "5 /-/", 2},   {"F В/О", "0", 1},       // X ≥ 0
        {"F ШГ→", "0", 2},       {"F ШГ→", "5 /-/", 1},   // X < 0
        {"F ШГ←", "5", 2},       {"F ШГ←", "0", 1},       // X = 0
    };
    for (const auto& c : cases) {
        Machine->Reset();
        Program(std::string(c.Condition) + " 0 4 1 С/П 2 С/П");
        Press(std::string(c.SetX) + " В↑ С/П");
        RunToStop();
        EXPECT_EQ(Cpu().GetX(), c.Result) << c.Condition << " with " << c.SetX;
    }
}

TEST_F(B334ProgramTest, FourCallsNestAndAFifthFails)
{
    // 00: ПП 10, С/П; 10: ПП 20, В/О; 20: ПП 30, В/О; 30: ПП 40, В/О; 40: 7, В/О
    Store(0, {0x53, 0x10, 0x50});
    Store(10, {0x53, 0x20, 0x52});
    Store(20, {0x53, 0x30, 0x52});
    Store(30, {0x53, 0x40, 0x52});
    Store(40, {0x07, 0x52});
    Press("С/П");
    RunToStop();
    EXPECT_EQ(Cpu().GetX(), 7);
    EXPECT_EQ(Cpu().IP, 3);
    EXPECT_EQ(Cpu().SubIndex, 0);

    // 40: ПП 50 is the fifth call: the error, an empty return stack, no jump.
    Store(40, {0x53, 0x50});
    Store(50, {0x52});
    Press("В/О С/П");
    RunToStop();
    EXPECT_EQ(Press(""), ErrorDisplay);
    EXPECT_EQ(Machine->Mode(), ModeCalculation);
    EXPECT_EQ(Cpu().SubIndex, 0);
    EXPECT_EQ(Cpu().IP, 42);
}

TEST_F(B334ProgramTest, ReturnWithAnEmptyStackContinuesAtAddressOne)
{
    Program("5 С/П В/О");
    Press("9 БП 0 2 С/П");
    RunToStop();
    EXPECT_EQ(Cpu().IP, 2);
    EXPECT_EQ(Cpu().GetX(), 9);
}

TEST_F(B334ProgramTest, ErrorsStopTheRunOnTheStepAfterTheFailingOne)
{
    Program("F ÷ С/П");  // 1/0 advances IP itself
    Press("С/П");
    RunToStop();
    EXPECT_EQ(Press(""), ErrorDisplay);
    EXPECT_EQ(Cpu().IP, 1);

    Machine->Reset();
    Program("2 F 4 С/П");  // arcsin 2
    Press("С/П");
    RunToStop();
    EXPECT_EQ(Cpu().IP, 2);

    // An undefined К code leaves IP two steps after it, and one step on from the keyboard.
    Machine->Reset();
    Program("К + С/П С/П");
    Press("С/П");
    RunToStop();
    EXPECT_EQ(Cpu().IP, 2);
    Machine->Reset();
    Press("К ×");
    EXPECT_EQ(Cpu().IP, 1);
}

TEST_F(B334ProgramTest, SingleStepsFromTheKeyboard)
{
    Program("2 В↑ 3 + БП 0 0");
    Press("ПП ПП ПП");
    EXPECT_EQ(Cpu().IP, 3);
    EXPECT_EQ(Press("ПП"), " 5.          ");
    EXPECT_EQ(Machine->Mode(), ModeCalculation);
    EXPECT_FALSE(Timer().Enabled());
    // A two-step command executes its first step; the next step completes the jump.
    Press("ПП");
    EXPECT_EQ(Cpu().IP, 5);
    Press("ПП");
    EXPECT_EQ(Cpu().IP, 0);
}

TEST_F(B334ProgramTest, AnyKeyStopsARunningProgram)
{
    Program("БП 0 0");
    Press("5 С/П");
    Timer().Fire();
    Press("7");
    EXPECT_EQ(Machine->Mode(), ModeCalculation);
    EXPECT_FALSE(Timer().Enabled());
    EXPECT_EQ(Cpu().GetX(), 5);  // the key itself did nothing else
}

TEST_F(B334ProgramTest, IndirectCommandsModifyTheirRegister)
{
    // КИП 0 with R0 = 0: R0 becomes -99999999, whose places give register 3.
    Press("4 2 П 3 Сx К ИП 0");
    EXPECT_EQ(Cpu().GetX(), 42);
    EXPECT_EQ(Cpu().GetRegister(0), -99999999);

    // КБП 4 with R4 = 22 jumps to 23 and leaves R4 = 23 aligned to exponent 7.
    Machine->Reset();
    Press("2 2 П 4 К БП 4");
    EXPECT_EQ(Cpu().IP, 23);
    EXPECT_EQ(Cpu().GetRegister(4), 23);
    EXPECT_EQ(Cpu().Registers[4][1], 2);
    EXPECT_EQ(Cpu().Registers[4][0], 3);
    EXPECT_EQ(Cpu().ExpValue(Cpu().Registers[4]), 7);

    // Register 14 does not exist: R0 stands in and is not counted down.
    Machine->Reset();
    Press("3 П 7 7 П 0 Сx К ИП В↑");
    EXPECT_EQ(Cpu().GetX(), 3);
    EXPECT_EQ(Cpu().GetRegister(0), 7);

    // КП with R5 = 5 counts R5 up and stores into R6; R7 and above stay as they are.
    Machine->Reset();
    Press("5 П 5 9 К П 5 8 П 7 4 К П 7");
    EXPECT_EQ(Cpu().GetRegister(5), 6);
    EXPECT_EQ(Cpu().GetRegister(6), 9);
    EXPECT_EQ(Cpu().GetRegister(8), 4);
    EXPECT_EQ(Cpu().GetRegister(7), 8);

    // Counting down through zero and a fraction's alignment.
    Machine->Reset();
    Press("1 П 1 К ИП 1");
    EXPECT_EQ(Cpu().GetRegister(1), 0);
    Press("К ИП 1");
    EXPECT_EQ(Cpu().GetRegister(1), -99999999);
    Machine->Reset();
    Press("1 2 . 7 П 2 К БП 2");
    EXPECT_EQ(Cpu().GetRegister(2), 11);
    EXPECT_EQ(Cpu().IP, 11);
}

TEST_F(B334ProgramTest, IndirectJumpsAndCallsInAProgram)
{
    // R7 = 10; КПП 7 calls 10, which recalls 5 and returns.
    Store(0, {0xA7, 0x50});
    Store(10, {0x05, 0x52});
    Press("1 0 П 7 С/П");
    RunToStop();
    EXPECT_EQ(Cpu().GetX(), 5);
    EXPECT_EQ(Cpu().IP, 2);

    // КX=0 8 with X = 3 jumps to R8 = 20, where 9 is keyed.
    Machine->Reset();
    Store(0, {0xE8, 0x01, 0x50});
    Store(20, {0x09, 0x50});
    Press("2 0 П 8 3 С/П");
    RunToStop();
    EXPECT_EQ(Cpu().GetX(), 9);
}

} // namespace
} // namespace qv

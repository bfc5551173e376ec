#include "models/B321Machine.h"

#include "machine/MachineRegistry.h"
#include "support/B321KeySequence.h"
#include "support/KeySequence.h"
#include "support/ProgrammableMachineTest.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using test::B321KeyNumbers;
using test::PressKeys;

// A B3-21 on the manual run timer, keyed by the legends of its face.
class B321ProgramTest : public test::TProgrammableMachineTest<TB321Machine> {
protected:
    std::string Press(std::string_view Legends) { return PressKeys(*Machine, B321KeyNumbers(Legends)); }
    // Keys a program in from step 0 and returns to calculation mode at step 0.
    void Program(std::string_view Legends)
    {
        Press("В/О Р ШГ←");
        Press(Legends);
        Press("Р ШГ→ В/О");
    }
    TB321& Cpu() { return Machine->Cpu(); }
};

TEST(B321Addresses, SixStepsToEachTen)
{
    struct StepCase {
        int Step;
        int Address;
    };
    const StepCase steps[] = {{0, 0}, {5, 5}, {6, 10}, {7, 11}, {13, 21}, {54, 90}, {59, 95}};
    for (const auto& c : steps)
        EXPECT_EQ(B321AddressOfStep(c.Step), c.Address) << c.Step;

    struct CodeCase {
        int Code;
        int Step;
    };
    const CodeCase codes[] = {
        {1, 0},     // row 0, column 1: address 00
        {6, 5},     // address 05
        {17, 6},    // address 10
        {22, 11},   // address 15
        {33, 12},   // address 20
        {145, 54},  // address 90
        {150, 59},  // address 95
        {7, 6},     // column 7: address 06, which is step 6 again
        {153, 62},  // address 98: beyond the program, clamped by SetIP
    };
    for (const auto& c : codes)
        EXPECT_EQ(B321StepOfCode(c.Code), c.Step) << c.Code;
}

TEST_F(B321ProgramTest, ProgrammingModeStoresCodesAndShowsTheLastThreeSteps)
{
    EXPECT_EQ(Press("Р ШГ←"), "          00");
    EXPECT_EQ(Machine->Mode(), ModeProgramming);
    EXPECT_EQ(Press("1"), "14" + std::string(8, ' ') + "01");
    EXPECT_EQ(Press("2 3 4 5 6 7"), "74 64 54  11");  // step 7 is address 11
    EXPECT_EQ(Cpu().IP, 7);

    // Every kind of key stores its code; the run and step keys too.
    Press("Р 5 F 5 + С/П ПП Р С/П F ВП Р /-/ F /-/ /-/ ВП");
    const int expected[] = {81, 82, 150, 120, 104, 121, 101, 83, 85, 86, 102};
    for (int i = 0; i < static_cast<int>(std::size(expected)); ++i)
        EXPECT_EQ(Code(7 + i), expected[i]) << i;

    // The step keys move IP; the last step is overwritten while IP stays on it.
    Press("ШГ← ШГ←");
    EXPECT_EQ(Cpu().IP, 16);
    for (int i = 0; i < 50; ++i)
        Press("ШГ→");
    EXPECT_EQ(Cpu().IP, 59);
    EXPECT_EQ(Press("9 8"), "00 00 00  95");  // the three steps before the last
    EXPECT_EQ(Code(59), 132);
    EXPECT_EQ(Cpu().IP, 59);

    // Bytes beyond the keyboard's codes show their non-decimal digits.
    Store(58, {0xAF});
    EXPECT_EQ(Press(""), "-  00 00  95");
}

TEST_F(B321ProgramTest, EveryKeyStoresItsThreeCodes)
{
    struct KeyCodes {
        int Key;
        int R, F, Plain;
    };
    const KeyCodes keys[] = {
        {2, 73, 71, 72},     {3, 121, 119, 120},  {4, 115, 117, 118},  {6, 57, 55, 56},
        {7, 89, 87, 88},     {8, 105, 103, 104},  {9, 113, 114, 116},  {10, 129, 130, 132},
        {11, 145, 146, 148}, {12, 19, 21, 22},    {13, 3, 5, 6},       {14, 65, 66, 68},
        {15, 81, 82, 84},    {16, 97, 98, 100},   {17, 35, 37, 38},    {18, 147, 149, 150},
        {19, 17, 18, 20},    {20, 33, 34, 36},    {21, 49, 50, 52},    {22, 51, 53, 54},
        {23, 131, 133, 134}, {24, 1, 2, 4},       {25, 67, 69, 70},    {26, 83, 85, 86},
        {27, 99, 101, 102},
    };
    Press("Р ШГ←");
    for (const auto& k : keys) {
        const int at = Cpu().IP;
        const std::string key = std::to_string(k.Key);
        PressKeys(*Machine, "5 " + key + " 28 " + key + " " + key);
        EXPECT_EQ(Code(at), k.R) << k.Key;
        EXPECT_EQ(Code(at + 1), k.F) << k.Key;
        EXPECT_EQ(Code(at + 2), k.Plain) << k.Key;
        if (Cpu().IP > 50)
            Press("Р ШГ→ В/О Р ШГ←");
    }
}

TEST_F(B321ProgramTest, ProgramWithALoopAndACallRuns)
{
    // 00: R3 - 1 -> R3, call 30, X := R3, if X = 0 go to 15, go to 00; 15: stop.
    // 30: R4 + R4 -> R4, return. R4 doubles once for every count of R3.
    Program("F 3 1 − Р 3 ПП Р 3 F 3 Р БП ↔ БП Р 0 С/П "
            "ШГ→ ШГ→ ШГ→ ШГ→ ШГ→ ШГ→ "
            "F 4 В↑ + Р 4 В/О");
    const int expected[] = {50, 20, 134, 49, 104, 49, 50, 89, 22, 88, 1, 120, 0, 0, 0, 0, 0, 0, 66, 6, 150, 65, 72};
    for (int i = 0; i < static_cast<int>(std::size(expected)); ++i)
        EXPECT_EQ(Code(i), expected[i]) << i;

    Press("3 Р 3 1 Р 4 В/О С/П");
    EXPECT_EQ(Machine->Mode(), ModeRunning);
    EXPECT_TRUE(Timer().Enabled());
    RunToStop();
    EXPECT_EQ(Machine->Mode(), ModeCalculation);
    EXPECT_FALSE(Timer().Enabled());
    EXPECT_EQ(Cpu().GetRegister(4), 8);
    EXPECT_EQ(Cpu().GetRegister(3), 0);
    EXPECT_EQ(Cpu().IP, 12);  // the stop command at 15 (step 11) moved on
    EXPECT_EQ(Cpu().SubIndex, 0);
    EXPECT_EQ(Cpu().GetSub(0), 5);  // the call's address step

    // Single steps from the keyboard: the call takes two, the second jumps.
    Press("1 Р 3 В/О");
    for (int i = 0; i < 4; ++i)
        Press("ПП");
    EXPECT_EQ(Cpu().IP, 4);
    EXPECT_EQ(Cpu().PrvOpCode, 0);
    Press("ПП");
    EXPECT_EQ(Cpu().IP, 5);
    EXPECT_EQ(Cpu().PrvOpCode, B321Call);
    Press("ПП");
    EXPECT_EQ(Cpu().IP, 18);
    EXPECT_EQ(Cpu().SubIndex, 1);
    Press("ПП ПП ПП ПП ПП");  // the subroutine and its return
    EXPECT_EQ(Cpu().IP, 6);
    EXPECT_EQ(Cpu().SubIndex, 0);
    EXPECT_EQ(Machine->Mode(), ModeCalculation);
}

TEST_F(B321ProgramTest, BranchesTestX)
{
    struct BranchCase {
        const char* SetX;
        const char* Branch;
        bool Jumps;
    };
    const BranchCase cases[] = {
        {"5", "БП", true},
        {"5", "Р БП", false},  {"0", "Р БП", true},     // X = 0
        {"5", "Р С/П", true},  {"0", "Р С/П", false},   // X ≠ 0
        {"0", "Р В/О", true},  {"5 /-/", "Р В/О", false},  // X ≥ 0
        {"0", "Р ПП", false},  {"5 /-/", "Р ПП", true},     // X < 0
    };
    for (const auto& c : cases) {
        Machine->Reset();
        // Typed in calculation mode, the branch and its address move IP the same way.
        Press(std::string(c.SetX) + " " + c.Branch + " Р 2");
        EXPECT_EQ(Cpu().IP, c.Jumps ? 12 : 0) << c.SetX << " " << c.Branch;
        EXPECT_EQ(Cpu().PrvOpCode, 0);
        EXPECT_TRUE(Cpu().Doubled);
    }

    // The address step finishes a number being entered.
    Machine->Reset();
    Press("5 БП");
    EXPECT_EQ(Cpu().State, B321MantissaEntry);
    Press("Р 2");
    EXPECT_EQ(Cpu().State, B321ResultShown);
    EXPECT_EQ(Cpu().GetX(), 5);
}

TEST_F(B321ProgramTest, FiveCallsNestAndASixthFails)
{
    // 00: call 00, and so on: every call stores its address step, 01.
    Store(0, {B321Call, 1});
    Press("С/П");
    RunToStop();
    EXPECT_EQ(Cpu().State, B321Error);
    EXPECT_EQ(Press("").front(), '0');
    EXPECT_EQ(Machine->Mode(), ModeCalculation);
    EXPECT_EQ(Cpu().SubIndex, 0);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Cpu().GetSub(i), 1) << i;
    EXPECT_EQ(Cpu().IP, 2);  // no jump: the run stopped after the address step
}

TEST_F(B321ProgramTest, ReturnsAndStops)
{
    // A return with an empty stack continues at step 1; in calculation mode it goes to 0.
    Store(3, {B321Return});
    Store(1, {B321RunStop});
    Press("ШГ→ ШГ→ ШГ→ С/П");
    RunToStop();
    EXPECT_EQ(Cpu().IP, 2);
    Press("В/О");
    EXPECT_EQ(Cpu().IP, 0);

    // Any key stops a running program and does nothing else.
    Machine->Reset();
    Store(0, {B321Jump, 1});  // 00: go to 00
    Press("С/П");
    Timer().Fire();
    Timer().Fire();
    EXPECT_EQ(Machine->Mode(), ModeRunning);
    Press("7");
    EXPECT_EQ(Machine->Mode(), ModeCalculation);
    EXPECT_EQ(Cpu().GetX(), 0);

    // An error stops the run.
    Machine->Reset();
    Store(0, {4, 69, B321RunStop, 0});  // 0, 1/x
    Press("С/П");
    RunToStop();
    EXPECT_EQ(Cpu().State, B321Error);
    EXPECT_EQ(Machine->Mode(), ModeCalculation);
    EXPECT_EQ(Cpu().IP, 2);
}

TEST_F(B321ProgramTest, AnErrorInASingleStepStaysOnTheDisplay)
{
    Store(0, {69});  // 1/x of 0
    EXPECT_EQ(Press("ПП"), "00,         ");
    EXPECT_EQ(Cpu().IP, 1);
    EXPECT_EQ(Machine->Mode(), ModeCalculation);
    EXPECT_FALSE(Timer().Enabled());
}

} // namespace
} // namespace qv

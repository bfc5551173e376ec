/*
 * Drives TProgramDebugger on a B3-34 through the TB334ProgramTest fixture, which enters programs,
 * presses keys and runs the machine until it stops. The debugger hooks the machine's OnBreak and
 * keeps one flag per program step plus a single temporary break. Its commands set step mode or the
 * temporary break and let the machine run. A stop leaves the machine in running mode but inactive,
 * and each change of step mode is reported through OnStepModeChanged.
 */
#include "windows/ProgramDebugger.h"

#include "support/B334ProgramTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace qv {
namespace {

// A B3-34 on the manual run timer with the debugger of the program editor installed and
// the model's shipped disassembler.
class ProgramDebuggerTest : public test::TB334ProgramTest {
protected:
    ProgramDebuggerTest()
    {
        Disassembler.LoadDefinition(std::filesystem::path(QV_TEST_DIST_DIR) / "Calculators" / "B3-34.dis");
        Debugger.Attach();
        // Each report is appended, so a test can check the whole sequence of step-mode changes.
        Debugger.OnStepModeChanged = [this](bool StepMode) { StepModes.push_back(StepMode); };
    }

    int IP() { return Cpu().IP; }
    // The machine stopped by the debugger: still running, inactive, in step mode.
    void ExpectStoppedAt(int Step)
    {
        EXPECT_EQ(IP(), Step);
        EXPECT_EQ(Machine->Mode(), ModeRunning);
        EXPECT_FALSE(Machine->Active());
        EXPECT_TRUE(Machine->StepMode());
    }

    TUniDisassembler Disassembler;
    // Declared after Disassembler so that the reference it takes is to an already constructed
    // member, as members are built in declaration order.
    TProgramDebugger Debugger{*Machine, Disassembler};
    std::vector<bool> StepModes;
};

TEST_F(ProgramDebuggerTest, BreakpointsCoverTheProgramMemoryAndStartClear)
{
    // There is one flag for each of the 98 program steps, and a TempBreak of -1 means no temporary
    // break is set.
    EXPECT_EQ(Debugger.Breakpoints(), std::vector<bool>(98, false));
    EXPECT_EQ(Debugger.TempBreak(), -1);
    // Attach installs the machine's OnBreak hook and Detach removes it.
    EXPECT_TRUE(Machine->OnBreak);
    Debugger.Detach();
    EXPECT_FALSE(Machine->OnBreak);
}

TEST_F(ProgramDebuggerTest, ABreakpointStopsBeforeItsStepInStepModeAndTraceIntoGoesOneStep)
{
    // Steps 0 to 3 hold the digits and step 4 the stop command, so the break at 3 stops before the
    // last digit, and TraceInto then executes step 3 alone.
    Program("1 1 1 1 С/П");
    Debugger.Toggle(3);
    Press("С/П");
    RunToStop();
    ExpectStoppedAt(3);
    EXPECT_EQ(StepModes, std::vector<bool>{true});

    Debugger.TraceInto();
    RunToStop();
    ExpectStoppedAt(4);

    Debugger.Run();
    RunToStop();
    EXPECT_EQ(Machine->Mode(), ModeCalculation);
    EXPECT_FALSE(Machine->StepMode());
    EXPECT_TRUE(Machine->Active());
    // Run leaves step mode and lets the program reach its stop command, so X holds all four
    // digits.
    EXPECT_EQ(Cpu().GetX(), 1111);
}

// Trace into a second time while its step waits for the tick neither cancels the step nor
// freezes the machine.
TEST_F(ProgramDebuggerTest, TraceIntoNeverFreezesAnActiveMachine)
{
    Program("1 1 1 С/П");
    Debugger.TraceInto();
    // The second call comes before the machine has run a tick; the machine must stay active and
    // still stop after one step.
    Debugger.TraceInto();
    EXPECT_TRUE(Machine->Active());
    RunToStop();
    ExpectStoppedAt(1);
    EXPECT_EQ(Cpu().GetX(), 1);
}

// The debugger's commands start the program from whatever state the machine is in: a
// stopped or paused calculator, programming mode, or a program running freely.
TEST_F(ProgramDebuggerTest, TheCommandsWorkFromEveryStateOfTheMachine)
{
    enum class TStart { Stopped, Programming, Frozen, Running };
    enum class TCommand { TraceInto, StepOver, RunToCursor, Run };
    const struct {
        TStart Start;
        TCommand Command;
        TRunState Before;
        int StopsAt; // -1: the program runs to its stop command
    } cases[] = {
        {TStart::Stopped, TCommand::TraceInto, TRunState::Stopped, 1},
        {TStart::Programming, TCommand::TraceInto, TRunState::Programming, 1},
        {TStart::Frozen, TCommand::TraceInto, TRunState::Frozen, 1},
        {TStart::Running, TCommand::TraceInto, TRunState::Running, 1},
        {TStart::Stopped, TCommand::StepOver, TRunState::Stopped, 1},
        {TStart::Frozen, TCommand::RunToCursor, TRunState::Frozen, 3},
        {TStart::Programming, TCommand::RunToCursor, TRunState::Programming, 3},
        {TStart::Stopped, TCommand::Run, TRunState::Stopped, -1},
        {TStart::Programming, TCommand::Run, TRunState::Programming, -1},
        {TStart::Frozen, TCommand::Run, TRunState::Frozen, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(&c - cases));
        Program("1 1 1 1 С/П");
        switch (c.Start) {
        case TStart::Stopped: break;
        // Pressing F ВП reaches the programming state, and SetActive(false) gives the frozen one.
        case TStart::Programming: Press("F ВП"); break;
        case TStart::Frozen: Machine->SetActive(false); break;
        case TStart::Running: Press("С/П"); break;
        }
        EXPECT_EQ(RunState(*Machine), c.Before);
        switch (c.Command) {
        case TCommand::TraceInto: Debugger.TraceInto(); break;
        case TCommand::StepOver: Debugger.StepOver(); break;
        case TCommand::RunToCursor: Debugger.RunToCursor(3); break;
        case TCommand::Run: Debugger.Run(); break;
        }
        RunToStop();
        if (c.StopsAt >= 0) {
            ExpectStoppedAt(c.StopsAt);
            // A stop by the debugger reads as Paused, apart from the Stopped state that follows a
            // stop command.
            EXPECT_EQ(RunState(*Machine), TRunState::Paused);
            Debugger.Run();
            RunToStop();
        }
        EXPECT_EQ(Machine->Mode(), ModeCalculation);
        EXPECT_TRUE(Machine->Active());
        EXPECT_EQ(Cpu().GetX(), 1111);
        EXPECT_EQ(RunState(*Machine), TRunState::Stopped);
        Press("Сx");
    }
}

TEST_F(ProgramDebuggerTest, StepOverTargetsTheStepAfterTheWholeCommand)
{
    // Step 0 holds 1, step 1 the call and step 2 its address, step 3 the stop, and steps 4 and 5 a
    // subroutine that enters 2 and returns to step 3.
    Program("1 ПП 0 4 С/П 2 В/О");
    const struct {
        int IP;
        int Target;
    } cases[] = {
        {0, 1},
        {1, 3},   // the call and its address
        {97, 0},  // past the last step
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.IP);
        Cpu().SetIP(c.IP);
        // StepOverTarget skips the whole command at IP, so the call at 1 targets 3, and past the
        // last step, 97, the target wraps to 0.
        EXPECT_EQ(Debugger.StepOverTarget(), c.Target);
    }
}

TEST_F(ProgramDebuggerTest, StepOverACallStopsAfterIt)
{
    Program("1 ПП 0 4 С/П 2 В/О");
    Debugger.Toggle(1);
    Press("С/П");
    RunToStop();
    ExpectStoppedAt(1);

    Debugger.StepOver();
    // StepOver puts the temporary break after the call and leaves step mode, so the subroutine
    // runs through.
    EXPECT_EQ(Debugger.TempBreak(), 3);
    EXPECT_FALSE(Machine->StepMode());
    RunToStop();
    ExpectStoppedAt(3);
    EXPECT_EQ(Debugger.TempBreak(), -1);
    EXPECT_EQ(Cpu().GetX(), 2);
}

TEST_F(ProgramDebuggerTest, RunToCursorStopsThereOnce)
{
    Program("1 1 1 1 БП 0 0");
    Debugger.SetStepMode(true);
    Press("С/П");
    RunToStop();
    ExpectStoppedAt(1);

    Debugger.RunToCursor(3);
    RunToStop();
    ExpectStoppedAt(3);
    EXPECT_EQ(Debugger.TempBreak(), -1);
    // Step mode was on, RunToCursor turned it off to run, and the stop at the cursor turned it
    // back on.
    EXPECT_EQ(StepModes, (std::vector<bool>{true, false, true}));

    // A second run passes step 3 and goes on round the loop.
    Debugger.Run();
    // The program jumps back to step 0 endlessly, so RunToStop using up its limit of 20 shows
    // nothing stopped it.
    EXPECT_EQ(RunToStop(20), 20);
}

TEST_F(ProgramDebuggerTest, ReachingTempBreakClearsItWhenABreakpointStopsThereToo)
{
    Program("1 1 1 1 С/П");
    Debugger.Toggle(2);
    Debugger.RunToCursor(2);
    RunToStop();
    ExpectStoppedAt(2);
    // The breakpoint and the temporary break share step 2, and the stop there still clears the
    // temporary one.
    EXPECT_EQ(Debugger.TempBreak(), -1);
}

TEST_F(ProgramDebuggerTest, AStepThatEndsTheRunIsNeverStopped)
{
    // A breakpoint right after a stop command would leave the machine inactive in
    // calculation mode, with the face ignoring its keys.
    Program("1 С/П 2 С/П");
    Debugger.Toggle(2);
    Debugger.RunToCursor(2);
    RunToStop();
    // The stop command at step 1 ends the run with IP already at 2, where the breakpoint sits; no
    // stop is taken there and the pending temporary break is cleared too.
    EXPECT_EQ(IP(), 2);
    EXPECT_EQ(Machine->Mode(), ModeCalculation);
    EXPECT_TRUE(Machine->Active());
    EXPECT_FALSE(Machine->StepMode());
    EXPECT_EQ(Debugger.TempBreak(), -1);
}

TEST_F(ProgramDebuggerTest, BreakpointsTakenAwayStopNothingAndThoseLeftStillStop)
{
    Program("1 1 1 1 1 1 С/П");
    Debugger.Toggle(2);
    Debugger.Toggle(4);
    // Toggling step 2 a second time removes it, leaving only step 4.
    Debugger.Toggle(2);
    Press("С/П");
    RunToStop();
    ExpectStoppedAt(4);

    Debugger.ClearAll();
    Debugger.Run();
    RunToStop();
    EXPECT_EQ(Machine->Mode(), ModeCalculation);
    // With no breakpoints left, the run reaches the stop command at step 6, leaving IP at 7.
    EXPECT_EQ(IP(), 7);

    Press("В/О");
    Debugger.Toggle(3);
    Press("С/П");
    RunToStop();
    ExpectStoppedAt(3);
}

TEST_F(ProgramDebuggerTest, ToggleAndClearAllReportTheRowsTheyChange)
{
    std::vector<int> rows;
    int all = 0;
    Debugger.OnRowChanged = [&rows](int Row) { rows.push_back(Row); };
    Debugger.OnAllChanged = [&all] { ++all; };
    Debugger.Toggle(5);
    Debugger.Toggle(97);
    Debugger.Toggle(5);
    Debugger.Toggle(98);
    // Toggle(98) lies past the 98 steps and neither changes a flag nor reports a row, while
    // toggling 5 again reports it again.
    EXPECT_EQ(rows, (std::vector<int>{5, 97, 5}));
    EXPECT_FALSE(Debugger.Breakpoints()[5]);
    EXPECT_TRUE(Debugger.Breakpoints()[97]);
    Debugger.ClearAll();
    // ClearAll reports through OnAllChanged, once.
    EXPECT_EQ(all, 1);
    EXPECT_EQ(Debugger.Breakpoints(), std::vector<bool>(98, false));
}

} // namespace
} // namespace qv

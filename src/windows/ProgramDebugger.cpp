/*
 * Runs the machine's stored program for the editor. Attach hooks BreakCheck into the machine's
 * OnBreak, and Run, StepOver, RunToCursor and TraceInto set step mode or a one-time stop before
 * making the machine active. Breakpoints are a flag vector with a running count, so the hook can
 * answer without looking at the step when none is set.
 */
#include "windows/ProgramDebugger.h"

#include <algorithm>
#include <string>

namespace qv {

TProgramDebugger::TProgramDebugger(TElektronikaProgrammableMachine& Machine, const TUniDisassembler& Disassembler)
    : FMachine(Machine), FDisassembler(Disassembler),
      FBreakpoints(static_cast<std::size_t>(Machine.ProgramMemory.Size()), false)
{
}

TProgramDebugger::~TProgramDebugger()
{
    // The hook captures this, so it must be removed before the debugger goes away.
    Detach();
}

void TProgramDebugger::Attach()
{
    // Asked after every step of a running program: without a breakpoint or a stop to make
    // once, the answer is known without looking at the step.
    FMachine.OnBreak = [this](TMachine&) { return (FBreakpointCount > 0 || FTempBreak >= 0) && BreakCheck(); };
    FAttached = true;
}

void TProgramDebugger::Detach()
{
    if (FAttached)
        FMachine.OnBreak = nullptr;
    FAttached = false;
}

void TProgramDebugger::SetStepMode(bool Value)
{
    FMachine.SetStepMode(Value);
    if (OnStepModeChanged)
        OnStepModeChanged(Value);
}

TRunState RunState(const TElektronikaProgrammableMachine& Machine)
{
    // In running mode the state depends on Active; outside running mode an inactive machine is
    // frozen whatever its mode.
    if (Machine.Mode() == ModeRunning)
        return Machine.Active() ? TRunState::Running : TRunState::Paused;
    if (!Machine.Active())
        return TRunState::Frozen;
    return Machine.Mode() == ModeProgramming ? TRunState::Programming : TRunState::Stopped;
}

void TProgramDebugger::StartProgram()
{
    // Programming mode has to pass through calculation before running mode can begin; a machine
    // that is already running is left as it is.
    if (FMachine.Mode() == ModeProgramming)
        FMachine.SetMode(ModeCalculation);
    if (FMachine.Mode() == ModeCalculation)
        FMachine.SetMode(ModeRunning);
}

void TProgramDebugger::TraceInto()
{
    // A step already waiting for its tick (active, in step mode and running) is not requested a
    // second time.
    if (FMachine.Active() && StepMode() && FMachine.Mode() == ModeRunning)
        return;
    SetStepMode(true);
    StartProgram();
    FMachine.SetActive(true);
}

int TProgramDebugger::StepOverTarget() const
{
    const std::vector<std::uint8_t>& program = FMachine.ProgramMemory.Data;
    const int size = static_cast<int>(program.size());
    const int ip = FMachine.Processor->IP;
    int length = 1;
    if (ip >= 0 && ip < size) {
        int bitPos = 8 * ip;
        std::vector<std::string> texts;
        TColor color = clNone;
        // Decode moves bitPos past the command, so the bit difference divided by 8 is its length;
        // the limit of 8 × size keeps decoding inside the memory.
        FDisassembler.Decode(program, bitPos, texts, color, 8 * size);
        length = std::max(1, (bitPos - 8 * ip) / 8);
    }
    const int target = ip + length;
    // A target past the end of memory becomes step 0, for example a one-step command at the last
    // step.
    return target >= static_cast<int>(FBreakpoints.size()) ? 0 : target;
}

void TProgramDebugger::StepOver()
{
    FTempBreak = StepOverTarget();
    Run();
}

void TProgramDebugger::RunToCursor(int Row)
{
    if (Row < 0 || Row >= FMachine.ProgramMemory.Size())
        return;
    FTempBreak = Row;
    Run();
}

void TProgramDebugger::Run()
{
    SetStepMode(false);
    StartProgram();
    FMachine.SetActive(true);
}

void TProgramDebugger::Toggle(int Row)
{
    if (Row < 0 || Row >= static_cast<int>(FBreakpoints.size()))
        return;
    FBreakpoints[static_cast<std::size_t>(Row)].flip();
    // The count follows the flip: plus 1 when the flag became set, minus 1 when it was cleared.
    FBreakpointCount += FBreakpoints[static_cast<std::size_t>(Row)] ? 1 : -1;
    if (OnRowChanged)
        OnRowChanged(Row);
}

void TProgramDebugger::ClearAll()
{
    std::fill(FBreakpoints.begin(), FBreakpoints.end(), false);
    FBreakpointCount = 0;
    if (OnAllChanged)
        OnAllChanged();
}

bool TProgramDebugger::BreakCheck()
{
    const int p = FMachine.Processor->IP;
    const bool reached = p == FTempBreak;
    // The one-time stop is cleared as soon as it is reached, even when the mode check below then
    // refuses to stop.
    if (reached)
        FTempBreak = -1;
    // A step that ended the run (a stop command, an error) leaves the machine in
    // calculation mode; stopping there would freeze the face.
    if (FMachine.Mode() != ModeRunning)
        return false;
    // An instruction pointer outside the breakpoint range counts as having no breakpoint.
    const bool stop = reached || (p >= 0 && p < static_cast<int>(FBreakpoints.size()) &&
                                  FBreakpoints[static_cast<std::size_t>(p)]);
    // Switching step mode on keeps later resumes going one step at a time until Run leaves step
    // mode.
    if (stop)
        SetStepMode(true);
    return stop;
}

} // namespace qv

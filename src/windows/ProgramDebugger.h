#pragma once

#include "machine/ElektronikaMachine.h"
#include "program/UniDisassembler.h"

#include <functional>
#include <vector>

// The debugger of the program editor: breakpoints on program steps, a stop that the next
// run makes once, and the commands that run the stored program of a machine step by step
// or up to a step. It relies on the machine's run loop: while the program runs and the
// machine is active, every timer tick executes steps and asks OnBreak after each one.
// The commands work from any state of the machine: one that is not running its program
// (calculation or programming mode) starts it at the instruction pointer, as С/П would.

namespace qv {

// Where the stored program stands, as the editor and the face tell the user.
enum class TRunState {
    Stopped,     // calculation mode, the machine takes keys
    Programming, // programming mode
    Running,     // the program runs
    Paused,      // the program stopped between two steps (a breakpoint, a step, Pause)
    Frozen,      // the machine paused outside a run: it takes no keys
};
TRunState RunState(const TElektronikaProgrammableMachine& Machine);

class TProgramDebugger {
public:
    // Breakpoints sized to the machine's program memory, all clear; no TempBreak. The
    // machine and the disassembler (the model's, for the length of a command) must
    // outlive the debugger. Nothing is installed until Attach.
    TProgramDebugger(TElektronikaProgrammableMachine& Machine, const TUniDisassembler& Disassembler);
    // Detach.
    ~TProgramDebugger();
    TProgramDebugger(const TProgramDebugger&) = delete;
    TProgramDebugger& operator=(const TProgramDebugger&) = delete;

    // Installs BreakCheck as the machine's OnBreak; Detach clears the machine's OnBreak
    // after an Attach and does nothing otherwise.
    void Attach();
    void Detach();

    // One flag per program step, as many as the program memory had steps at construction.
    const std::vector<bool>& Breakpoints() const { return FBreakpoints; }
    // The step at which the next run stops once; -1 for none.
    int TempBreak() const { return FTempBreak; }

    // The machine's step mode flag; SetStepMode stores it and then fires
    // OnStepModeChanged.
    bool StepMode() const { return FMachine.StepMode(); }
    void SetStepMode(bool Value);

    // One step: switches step mode on, starts a program that is not running, and makes the
    // machine active, so that the next tick executes one step and pauses again. A program
    // running freely pauses after its next step; a step already waiting for its tick is
    // left to come.
    void TraceInto();
    // The target of StepOver: the step after the whole command at the instruction pointer
    // (the command's length from the disassembler, one step when it decodes nothing),
    // 0 past the last step.
    int StepOverTarget() const;
    // TempBreak := StepOverTarget, then Run.
    void StepOver();
    // TempBreak := Row, then Run. A row outside the program memory does nothing.
    void RunToCursor(int Row);
    // Leaves step mode, starts a program that is not running and makes the machine active.
    void Run();
    // Flips the breakpoint of Row and fires OnRowChanged; ClearAll clears every
    // breakpoint and fires OnAllChanged. A row outside the breakpoints does nothing.
    void Toggle(int Row);
    void ClearAll();

    // The machine's OnBreak, asked after every step of a running program with the
    // instruction pointer at the next step p: reaching TempBreak clears it; while the
    // machine is in running mode, a breakpoint at p or p = TempBreak stops the program
    // before that step and switches step mode on. Returns whether to stop.
    bool BreakCheck();

    // Fired with the new step mode by SetStepMode.
    std::function<void(bool StepMode)> OnStepModeChanged;
    // Fired when the breakpoint of one row or of all rows changed.
    std::function<void(int Row)> OnRowChanged;
    std::function<void()> OnAllChanged;

private:
    // Leaves programming mode and enters running mode at the instruction pointer, unless
    // the program runs (or waits between two steps) already.
    void StartProgram();

    TElektronikaProgrammableMachine& FMachine;
    const TUniDisassembler& FDisassembler;
    std::vector<bool> FBreakpoints;
    // The breakpoints set.
    int FBreakpointCount = 0;
    int FTempBreak = -1;
    bool FAttached = false;
};

} // namespace qv

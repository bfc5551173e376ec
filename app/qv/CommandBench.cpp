/*
 * Measures how fast each bench program runs and prints one line per program: its name, a tab, and
 * the rounded steps per second. RunBench checks every option and name first, then calls Measure
 * for each chosen program. Measure builds a new machine in the session, loads the program's steps,
 * and hooks OnBreak to count steps. It then ticks the machine until the time runs out, restarting
 * the program with Start each time it stops running.
 */
#include "Commands.h"

#include "BenchPrograms.h"
#include "CommandError.h"

#include "machine/RunControl.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

namespace qv::cli {

namespace {

// Starts the program at step 0 with its registers, as В/О С/П would.
void Start(TElektronikaProgrammableMachine& Machine, const TBenchProgram& Program)
{
    // Registers are set before the instruction pointer and the mode change, so the program sees
    // its starting values from its first step.
    for (const TBenchRegister& r : Program.Registers)
        Machine.Processor->SetRegister(r.Index, r.Value);
    Machine.Processor->SetIP(0);
    Machine.SetMode(ModeRunning);
}

// Runs the program for the given time with the window's timer tick at maximum speed, in
// the chip-exact mode when Chip and the model has it, and returns the program steps per
// second.
double Measure(TSession& Session, const TBenchProgram& Program, double Seconds, bool Chip)
{
    // Each measurement creates a new machine, so nothing from a program measured earlier carries
    // into this one.
    Session.CreateMachine(Session.Model(Program.MachineClass));
    TElektronikaProgrammableMachine& machine = Session.ProgrammableMachine("bench");
    machine.Reset();
    machine.SetChipExact(Chip);
    for (std::size_t i = 0; i < Program.Steps.size(); ++i)
        machine.ProgramMemory.SetByte(static_cast<int>(i), Program.Steps[i]);
    machine.SetCalcSpeed(SpeedMaximum);
    std::int64_t steps = 0;
    // The hook is the only place where steps grows, so the result counts the hook's calls. The
    // lambda captures steps by reference.
    machine.OnBreak = [&steps](TMachine&) {
        ++steps;
        return false;
    };
    using TClock = std::chrono::steady_clock;
    const TClock::time_point start = TClock::now();
    double elapsed = 0;
    // Elapsed time is read after every Tick, so the loop runs past Seconds by at most one tick. A
    // program that stops is started again, so the whole time is spent running.
    while (elapsed < Seconds) {
        if (machine.Mode() != ModeRunning)
            Start(machine, Program);
        machine.Tick();
        elapsed = std::chrono::duration<double>(TClock::now() - start).count();
    }
    // The hook refers to the local steps, so it must not stay set once Measure returns.
    machine.OnBreak = nullptr;
    machine.SetMode(ModeCalculation);
    // The division uses the measured time, not Seconds. For example, 50000 steps in 1.25 s gives
    // 40000.
    return static_cast<double>(steps) / elapsed;
}

int RunBench(TArguments& Args, TSession& Session, std::ostream& Out)
{
    double seconds = 1;
    if (const std::optional<std::string> text = Args.TakeValue("--seconds")) {
        // The negated range test also rejects NaN, because every comparison with NaN is false.
        if (!TryTextToFloat(*text, seconds) || !(seconds > 0 && seconds <= 3600))
            UsageError("--seconds must be a number of seconds above 0 and up to 3600, not \"" + *text + "\"");
    }
    const bool chip = Args.TakeFlag("--chip");
    const std::vector<std::string> names = Args.Positionals();
    // Every name is checked before any program runs, so a wrong name fails before anything is
    // measured or printed.
    for (const std::string& name : names) {
        if (std::ranges::none_of(BenchPrograms(), [&](const TBenchProgram& P) { return P.Name == name; }))
            UsageError("unknown bench program \"" + name + "\"; see qv bench --help");
    }
    // Programs run in the order of BenchPrograms, not the order on the command line, and a name
    // given twice is measured once.
    for (const TBenchProgram& program : BenchPrograms()) {
        if (names.empty() || std::ranges::find(names, program.Name) != names.end())
            Out << program.Name << '\t' << std::llround(Measure(Session, program, seconds, chip)) << '\n';
    }
    return 0;
}

std::string BenchHelp()
{
    return "Usage: qv bench [--seconds S] [--chip] [PROGRAM...]\n"
           "\n"
           "Runs the standard programs (or the ones named) at maximum speed, with the same timer tick as the\n"
           "window, and prints per program its name, a tab, and the program steps per\n"
           "second:\n"
           "  mk61-counting-loop   ИП0 1 + П0 БП 00 on the MK-61\n"
           "  mk61-fl0-loop        FL0 00 jumps on the MK-61\n"
           "  mk61-functions-loop  ИП0 F√ Fsin ИП1 × ИП2 + П0 БП 00 on the MK-61\n"
           "  b321-counting-loop   F3 1 + Р3 БП Р0 on the B3-21\n"
           "  mk61-eight-queens    all 92 ways to place eight queens, on the MK-61\n"
           "\n"
           "Options:\n"
           "  --seconds S      run each program for S seconds (default 1; fractions allowed)\n"
           "  --chip           run the programs of the B3-34 family in the chip-exact mode\n";
}

} // namespace

const TCommand BenchCommand{"bench", "measure the run speed on standard programs", BenchHelp, RunBench};

} // namespace qv::cli

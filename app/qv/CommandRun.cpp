/*
 * Runs the program of a file and prints the display. RunRun takes its options and requires exactly
 * one file. It opens the file in the session and gets the programmable machine, then applies
 * chip-exact mode and an optional start address. Next it switches the machine to running, runs it
 * through Session.RunProgram, and refreshes the indicator. Finally it prints the display and any
 * --show sections. The step limit set with --max-steps applies inside RunProgram, and per the help
 * text, going past it ends the command with exit code 3.
 */
#include "Commands.h"

#include "CommandError.h"
#include "Sections.h"

namespace qv::cli {

namespace {

int RunRun(TArguments& Args, TSession& Session, std::ostream& Out)
{
    const std::optional<std::string> modelName = Args.TakeValue("--model");
    const std::optional<std::string> from = Args.TakeValue("--from");
    const std::vector<std::string> sections = TakeSections(Args);
    const bool chip = Args.TakeFlag("--chip");
    if (const std::optional<std::string> steps = Args.TakeValue("--max-steps"))
        Session.MaxSteps = ParseCount(*steps, "--max-steps", 0, INT64_MAX);
    const std::vector<std::string> positionals = Args.Positionals();
    if (positionals.size() != 1)
        UsageError("run needs one FILE (see qv run --help)");

    // The default MK-61 model only matters when FILE is a legacy program. A document names its own
    // model.
    Session.Open(positionals.front(), Session.Model(modelName.value_or("TMK61Machine")));
    TElektronikaProgrammableMachine& machine = Session.ProgrammableMachine("run");
    if (chip)
        Session.UseChipExact("--chip");
    if (from) {
        // The upper bound is the last valid step. For example, a memory of 105 steps accepts 0 to
        // 104.
        const int last = machine.ProgramMemory.Size() - 1;
        // The pointer is set after Open, so it replaces the one stored in the document.
        machine.Processor->SetIP(static_cast<int>(ParseCount(*from, "--from", 0, last)));
    }
    // С/П in calculation mode starts the program at the instruction pointer.
    if (machine.Mode() == ModeProgramming)
        machine.SetMode(ModeCalculation);
    // Running is entered from calculation mode, never straight from programming mode.
    machine.SetMode(ModeRunning);
    Session.RunProgram();
    // The indicator is refreshed after the run so that DisplayText reads the final state.
    machine.UpdateIndicator();
    Out << Session.DisplayText() << '\n';
    WriteSections(sections, Session, Out);
    return 0;
}

std::string RunHelp()
{
    return std::string("Usage: qv run FILE [--model MODEL] [--from ADDR] [--max-steps N] [--chip] [--show WHAT]...\n"
                       "\n"
                       "Opens FILE as the desktop program opens it (a document in the text or binary\n"
                       "form, which names its own model, a legacy program, HMK or TXT, or a listing as\n"
                       "qv asm reads it), starts its program as С/П does, runs it at maximum speed\n"
                       "until it stops and prints the display. As in the desktop program, a file of at\n"
                       "most 105 bytes that is no document is read as an HMK program, even when it\n"
                       "holds a TXT listing, unless it is a plain text that reads as a listing.\n"
                       "Only regular files are read, of at most 16 MiB.\n"
                       "\n"
                       "Options:\n"
                       "  --model MODEL    the calculator a legacy program goes into (default MK-61.cfg)\n"
                       "  --from ADDR      start at program step ADDR (0 .. the last step) instead of\n"
                       "                   the stored instruction pointer (0 for a legacy program)\n"
                       "  --max-steps N    end with exit code 3 when the program runs more than N steps\n"
                       "                   (default 10000000)\n"
                       "  --chip           compute as the real chips do where they differ from the\n"
                       "                   written rules (the B3-34 family; qv models marks the models)\n") +
           std::string(SectionsHelp) +
           "\n"
           "Example: qv run \"Programs/MK-61 Greatest common divisor.qv\"\n";
}

} // namespace

const TCommand RunCommand{"run", "run the program of a file and print the display", RunHelp, RunRun};

} // namespace qv::cli

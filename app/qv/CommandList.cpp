/*
 * Prints the program memory of a model or a file. RunList first tries the single argument as a
 * model name, and opens it as a file only if that fails. It then reads the programmable machine's
 * memory. With --listing, it writes the assembler listing up to the last used step. Otherwise it
 * writes one line per memory step: the address, the code in display notation, and the disassembled
 * text with its markup removed.
 */
#include "Commands.h"

#include "CommandError.h"

#include "files/ListingFilers.h"
#include "machine/DisplayText.h"
#include "program/ListingAssembler.h"
#include "program/ProgramListing.h"
#include "program/TextMarkup.h"
#include "windows/ProgramEditorRows.h"

namespace qv::cli {

namespace {

int RunList(TArguments& Args, TSession& Session, std::ostream& Out)
{
    const std::optional<std::string> modelName = Args.TakeValue("--model");
    const bool listing = Args.TakeFlag("--listing");
    const std::vector<std::string> positionals = Args.Positionals();
    if (positionals.size() != 1)
        UsageError("list needs one FILE or MODEL (see qv list --help)");

    // A model name wins over a file name, so a file named like a model is never opened. --model is
    // used only when the argument is not a model.
    if (const std::optional<int> model = Session.FindModel(positionals.front()))
        Session.CreateMachine(*model);
    else
        Session.Open(positionals.front(), Session.Model(modelName.value_or("TMK61Machine")));
    const TElektronikaProgrammableMachine& machine = Session.ProgrammableMachine("list");
    TSimulator& simulator = Session.Simulator();

    const std::vector<std::uint8_t>& program = machine.ProgramMemory.Data;
    if (listing) {
        // The importable listing exists only for models whose document the listing exporter
        // accepts; any other model is a usage error.
        if (!ListingExporterClass.IsAvailable(simulator.Document()))
            UsageError("the model " + simulator.Document().MachineFile + " has no assembler");
        // UsedSteps limits the listing to the steps actually in use, which per the help text means
        // up to the last non-zero step.
        Out << ListingText(simulator.Document(), 0, UsedSteps(program));
        return 0;
    }
    const std::vector<TListingRow> rows = ListingRows(simulator.Document().Disassembler, program);
    // Whether addresses use the B3-21's own numbering depends on the simulator, which the help
    // ties to the ShowTrueAddressesB321 setting.
    const bool b321Addresses = ShowsB321Addresses(simulator);
    const int size = static_cast<int>(program.size());
    // Row i of the disassembly goes with step i, so each line pairs a step's address and code with
    // its own row.
    for (int i = 0; i < size; ++i)
        Out << StepAddressText(i, size, b321Addresses) << '\t'
            << DisplayTextToUtf8(StepCodeText(program[static_cast<std::size_t>(i)])) << '\t'
            << StripMarkup(rows[static_cast<std::size_t>(i)].Text) << '\n';
    return 0;
}

std::string ListHelp()
{
    return "Usage: qv list FILE|MODEL [--model MODEL] [--listing]\n"
           "\n"
           "Prints the program memory of a file (opened as qv run opens it) or of a new\n"
           "calculator of MODEL, one step per line: the address, a tab, the code in the\n"
           "display's notation, a tab, the mnemonic of the model's disassembler.\n"
           "\n"
           "The code is two hexadecimal digits as the calculator shows them: A \"-\",\n"
           "B \"L\", C \"C\", D \"Г\", E \"E\", F a blank. A step that is the address of the\n"
           "command before it shows its part of that command; \"???\" marks a code the\n"
           "disassembler does not know. B3-21 addresses are the calculator's own (six steps\n"
           "to each ten) unless the setting ShowTrueAddressesB321 is off.\n"
           "\n"
           "With --listing it prints the program, up to its last step that is not zero, as\n"
           "qv asm reads it: one command per line with its address, its target and its code\n"
           "(in Latin letters), for the B3-34 family and the B3-21.\n"
           "\n"
           "Options:\n"
           "  --model MODEL    the calculator a legacy program goes into (default MK-61.cfg)\n"
           "  --listing        print the importable listing\n";
}

} // namespace

const TCommand ListCommand{"list", "print the program listing of a file or a model", ListHelp, RunList};

} // namespace qv::cli

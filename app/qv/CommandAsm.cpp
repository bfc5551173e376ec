/*
 * Implements the "asm" command: RunAsm takes its options, makes a fresh machine of the chosen
 * model, loads the listing into the simulator document through the listing importer, and then
 * saves the document, runs the program or prints it as a listing. AsmHelp supplies the usage text,
 * and AsmCommand ties the name, summary, help and run function together in one TCommand.
 */
#include "Commands.h"

#include "CommandError.h"
#include "Saving.h"
#include "Sections.h"

#include "files/ListingFilers.h"
#include "files/SimulatorDocument.h"
#include "machine/Devices.h"
#include "platform/InputFile.h"
#include "program/ListingAssembler.h"

#include <exception>

namespace qv::cli {

namespace {

int RunAsm(TArguments& Args, TSession& Session, std::ostream& Out)
{
    // All options are taken before Positionals, which would otherwise report them as unknown; the
    // order of these takes does not matter, as each removes only its own name.
    const std::optional<std::string> modelName = Args.TakeValue("--model");
    const std::optional<std::string> outFile = Args.TakeValue("--out");
    const bool run = Args.TakeFlag("--run");
    const std::vector<std::string> sections = TakeSections(Args);
    const bool chip = Args.TakeFlag("--chip");
    // Stored on the session whether or not --run is given; 0 through INT64_MAX are allowed.
    if (const std::optional<std::string> steps = Args.TakeValue("--max-steps"))
        Session.MaxSteps = ParseCount(*steps, "--max-steps", 0, INT64_MAX);
    const std::vector<std::string> positionals = Args.Positionals();
    // Zero or several files are a usage error.
    if (positionals.size() != 1)
        UsageError("asm needs one LISTING (see qv asm --help)");
    // --chip alone is refused rather than ignored.
    if (chip && !run)
        UsageError("--chip goes with --run");

    // The machine is made before loading so that the document's model decides whether an assembler
    // exists; without --model the class "TMK61Machine" is used.
    Session.CreateMachine(Session.Model(modelName.value_or("TMK61Machine")));
    TElektronikaProgrammableMachine& machine = Session.ProgrammableMachine("asm");
    TSimulatorDocument& document = Session.Simulator().Document();
    // A model whose document the listing importer cannot serve is a usage error naming its machine
    // file.
    if (!ListingImporterClass.IsAvailable(document))
        UsageError("the model " + document.MachineFile + " has no assembler");
    const std::filesystem::path listing = positionals.front();
    // Load errors end in FileError: input-file errors keep their own message, and any other
    // exception is prefixed with the listing's path, e.g. "prog.lst: ...".
    try {
        document.LoadFromFile(listing, Importers().IndexOf(ListingImporterClass));
    } catch (const EInputFileError& error) {
        FileError(error.what());
    } catch (const std::exception& error) {
        FileError(listing.string() + ": " + error.what());
    }
    Session.Simulator().UpdateAll();
    // Saving comes before any run, so FILE holds the document as it was loaded.
    if (outFile)
        SaveDocument(Session, *outFile, "text");
    // With both --out and --run the program is saved and then run; the listing is printed only
    // when neither is given.
    if (run) {
        if (chip)
            Session.UseChipExact("--chip");
        // С/П in calculation mode starts the program at step 0 of the new machine.
        if (machine.Mode() == ModeProgramming)
            machine.SetMode(ModeCalculation);
        machine.SetMode(ModeRunning);
        Session.RunProgram();
        // The indicator is refreshed after the run so that DisplayText reports the final display;
        // the --show sections follow it.
        machine.UpdateIndicator();
        Out << Session.DisplayText() << '\n';
        WriteSections(sections, Session, Out);
    } else if (!outFile) {
        // The listing covers the steps from 0 up to what UsedSteps counts in the program memory.
        Out << ListingText(document, 0, UsedSteps(machine.ProgramMemory.Data));
    }
    return 0;
}

// The help is assembled from three parts, with the shared --show description of SectionsHelp
// between the options and the example.
std::string AsmHelp()
{
    return std::string(
               "Usage: qv asm LISTING [--model MODEL] [--out FILE] [--run [--max-steps N] [--chip] [--show WHAT]...]\n"
               "\n"
               "Reads a program listing, as books print programs, into the program memory of a\n"
               "new calculator of MODEL (default MK-61.cfg; the B3-34 family and the B3-21).\n"
               "With --out it saves the document (the text form) to FILE; with --run it runs\n"
               "the program from step 0 as В/О С/П does and prints the display; with neither\n"
               "it prints the program as qv list --listing does.\n"
               "\n"
               "The listing, line by line (UTF-8):\n"
               "  line     = [address] {command [code]} [; comment]\n"
               "  address  = two or three decimal digits, alone or followed by \".\", \":\" or \")\"\n"
               "             (\"05\", \"05.\", \"05:\", \"05)\"), first on a line: the address of the\n"
               "             step the line's first command goes to (the B3-21's own, six steps\n"
               "             to each ten)\n"
               "  command  = mnemonic [target] | code (a step with no name: its code, then\n"
               "             the same code as its code column, \"1F 1F\")\n"
               "  mnemonic = a command as the program editor, the command table or a key\n"
               "             writes it: Cyrillic or Latin letters in any case, the B3-34's\n"
               "             names or the MK-61's (\"П→x 5\", \"Fx=0\", \"Fsin\"), the key\n"
               "             legends with or without F or K (\"F sin\", \"К max\", \"В/О\"),\n"
               "             the register joined (\"ИП0\", \"КИПА\") or apart (\"П 2\"), the\n"
               "             keys' symbols (↑, ×, ÷, √, π, x², ↔)\n"
               "  target   = the address of a jump, call, condition or loop, two digits, apart\n"
               "             or joined (\"БП 03\", \"БП03\"); when the line ends after such a\n"
               "             command, the first word of the next line is its target, and so\n"
               "             it is when a line with an address holds the command and one word\n"
               "             more and the next line starts with the target's address: that\n"
               "             word is the command's code (\"18. БП 51\", then \"19. 00 00\")\n"
               "  code     = two digits as the display shows them or hexadecimal (\"42\", \"5E\",\n"
               "             \"5Г\", \"0-\"): the code of the command before it\n"
               "Words are separated by blanks; blank lines and comments are ignored. Several\n"
               "commands may share a line (\"ИП0 1 + П0 БП 00\"). An address or code that does\n"
               "not match, a word that is no command and a program longer than the memory are\n"
               "errors (exit code 1) naming the line, the column and the text.\n"
               "\n"
               "Options:\n"
               "  --model MODEL    the calculator (default MK-61.cfg)\n"
               "  --out FILE       save the document in the text form to FILE\n"
               "  --run            run the program and print the display\n"
               "  --max-steps N    with --run: end with exit code 3 after more than N steps\n"
               "  --chip           with --run: compute as the real chips do where they differ from\n"
               "                   the written rules (the B3-34 family; qv models marks the models)\n") +
           std::string(SectionsHelp) +
           "\n"
           "Example: qv asm quadratic.lst --run\n";
}

} // namespace

// Binds the command name "asm" to its one-line summary, its help text and RunAsm.
const TCommand AsmCommand{"asm", "read a program listing into a document or run it", AsmHelp, RunAsm};

} // namespace qv::cli

/*
 * Lists the model catalogue in file-name order. Each line gives the configuration file, the
 * machine class and the translated name. A "chip-exact" column is added when the registered
 * machine class offers that mode. The command takes no arguments.
 */
#include "Commands.h"

#include "CommandError.h"

#include "machine/MachineRegistry.h"
#include "shell/Languages.h"

namespace qv::cli {

namespace {

int RunModels(TArguments& Args, TSession& Session, std::ostream& Out)
{
    if (!Args.Positionals().empty())
        UsageError("models takes no arguments");
    const TMachineInfoList& machines = Session.Simulator().Machines();
    // ModelsByFileName gives indices into the machine list, so the order printed follows the file
    // names, not the catalogue order.
    for (const int i : Session.ModelsByFileName()) {
        const TMachineInfo& info = machines.Items(i);
        const TMachineClass* machineClass = FindMachineClass(info.MachineClass);
        Out << info.MachineFile << '\t' << info.MachineClass << '\t' << GetText(info.Name);
        // A class that FindMachineClass does not find is printed without the chip-exact column
        // instead of failing.
        if (machineClass && machineClass->ChipExact)
            Out << "\tchip-exact";
        Out << '\n';
    }
    return 0;
}

std::string ModelsHelp()
{
    return "Usage: qv models\n"
    "\n"
    "Lists the catalogue of models, one line per model in the order of the file names:\n"
    "the configuration file name, a tab, the machine class, a tab, the English name, and\n"
    "for the models with a chip-exact mode (--chip of keys, run and asm --run) a tab and\n"
    "\"chip-exact\".\n"
    "Either of the first two names a MODEL in the other commands.\n";
}

} // namespace

const TCommand ModelsCommand{"models", "list the models of the catalogue", ModelsHelp, RunModels};

} // namespace qv::cli

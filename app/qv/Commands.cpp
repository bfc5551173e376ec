/*
 * Holds the table of commands that FindCommand searches by name and MainHelp lists. The order of
 * AllCommands is the order of the command list in "qv --help". Each entry points to a TCommand
 * defined in its own source file. MainHelp builds the help text around that list: the usage, how a
 * MODEL is named, the options, and the exit codes that main and the commands return.
 */
#include "Commands.h"

#include <array>

namespace qv::cli {

namespace {

// The array size must match the number of entries. A command missing from it can be neither found
// nor listed.
const std::array<const TCommand*, 7> AllCommands{&ModelsCommand,  &KeysCommand,  &RunCommand, &ListCommand,
                                                 &ConvertCommand, &BenchCommand, &AsmCommand};

} // namespace

// The name must match exactly, letter case included, and the first match in the table wins.
const TCommand* FindCommand(std::string_view Name)
{
    for (const TCommand* command : AllCommands)
        if (command->Name == Name)
            return command;
    return nullptr;
}

std::string MainHelp()
{
    std::string text =
        "qv - the command-line runner of Quorvantinumerix\n"
        "\n"
        "Usage: qv [--folder DIR] COMMAND [ARGUMENTS...]\n"
        "       qv --help\n"
        "       qv COMMAND --help\n"
        "\n"
        "Drives the calculators of the desktop program without a window, for scripts,\n"
        "checks of programs, tests and benchmarks. It uses the same catalogue of models,\n"
        "configuration files and documents, found in the folders beside the qv\n"
        "executable (Calculators/, Languages/, Programs/, Base/), or, for an installed\n"
        "qv, in ../share/quorvantinumerix.\n"
        "\n"
        "Commands:\n";
    for (const TCommand* command : AllCommands) {
        std::string name(command->Name);
        // resize pads every name to ten columns so the summaries line up. For example, "run"
        // becomes "run" plus seven spaces. A name longer than ten characters would be cut short.
        name.resize(10, ' ');
        text += "  " + name + std::string(command->Summary) + "\n";
    }
    text +=
        "\n"
        "A MODEL is a configuration file name (MK-61.cfg; the extension and the hyphens may\n"
        "be left out) or a machine class name (TMK61Machine), letter case ignored.\n"
        "\"qv models\" lists them.\n"
        "\n"
        "Options:\n"
        "  --folder DIR  use DIR as the application folder instead of the executable's\n"
        "                folder. Like the desktop program, qv writes its log\n"
        "                Base/Debug.log and its settings file Base/Quorvantinumerix.cfg\n"
        "                in the application folder; installed, it writes them into\n"
        "                $XDG_STATE_HOME/quorvantinumerix and\n"
        "                $XDG_CONFIG_HOME/quorvantinumerix.\n"
        "  --help        show this text; \"qv COMMAND --help\" describes a command.\n"
        "\n"
        "Exit codes:\n"
        "  0  success\n"
        "  1  a file cannot be read or written (the reader's message on standard error)\n"
        "  2  an unknown command, model, token or option, or an option value that does\n"
        "     not fit (the message says what is wrong)\n"
        "  3  a program ran more steps than --max-steps allows\n"
        "On an error nothing is printed on standard output.\n";
    return text;
}

} // namespace qv::cli

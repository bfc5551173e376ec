/*
 * Parses the desktop program's arguments. ParseCommandLine walks them in order and takes the first
 * non-option as the document. It hands each option to ReadOption, which matches the flag options
 * directly and looks the value options up in a table of name and setter pairs. Only the first
 * error is kept, while the rest of the line is still read.
 */
#include "shell/CommandLine.h"

#include <string_view>

namespace qv {

namespace {

// The options that take a value, with the field each fills.
struct TValueOption {
    std::string_view Name;
    // A captureless lambda converts to this plain function pointer, which lets the table be a
    // constant array.
    void (*Fill)(TCommandLine& Line, std::string_view Value);
};

const TValueOption ValueOptions[] = {
    {"--model", [](TCommandLine& Line, std::string_view Value) { Line.Model = Value; }},
    {"--keys", [](TCommandLine& Line, std::string_view Value) { Line.Keys = Value; }},
    {"--screenshot", [](TCommandLine& Line, std::string_view Value) { Line.Screenshot = Value; }},
};

// Reads one option into Line; answers what is wrong with it, or nothing.
std::string ReadOption(std::string_view Argument, TCommandLine& Line)
{
    if (Argument == "--help" || Argument == "-h") {
        Line.Help = true;
        return {};
    }
    if (Argument == "--quit-after-paint") {
        Line.QuitAfterPaint = true;
        return {};
    }
    // The name ends at the first "=". With none, find gives npos and substr keeps the whole
    // argument, which is how a missing value is noticed below.
    const std::string_view name = Argument.substr(0, Argument.find('='));
    for (const TValueOption& option : ValueOptions) {
        if (name != option.Name)
            continue;
        // "--keys" alone fails here, while "--keys=" fills Keys with an empty text.
        if (name.size() == Argument.size())
            return "option " + std::string(name) + " needs a value: " + std::string(name) + "=...";
        option.Fill(Line, Argument.substr(name.size() + 1));
        return {};
    }
    // A flag with a value attached, such as "--help=1", lands here because flags are compared
    // whole.
    return "unknown option " + std::string(Argument);
}

} // namespace

TCommandLine ParseCommandLine(const std::vector<std::string>& Arguments)
{
    TCommandLine line;
    bool options = true;
    for (const std::string& argument : Arguments) {
        // Only the first "--" ends the options. A later one is an ordinary argument and may become
        // the document.
        if (options && argument == "--") {
            options = false;
            continue;
        }
        std::string error;
        // A lone "-" is not an option and can be taken as the document.
        if (options && argument.starts_with("-") && argument.size() > 1) {
            error = ReadOption(argument, line);
        } else if (line.Document.empty()) {
            // Later non-options are dropped without an error.
            line.Document = argument;
        }
        // error is empty for a non-option, so this keeps the first error seen.
        if (line.Error.empty())
            line.Error = error;
    }
    return line;
}

std::string CommandLineHelp()
{
    return "Usage: quorvantinumerix [OPTION]... [DOCUMENT]\n"
           "Simulates Elektronika calculators. Opens DOCUMENT (a .qv document; an HMK or TXT\n"
           "program or a listing, which go into the last model, else the MK-61) at start;\n"
           "without one, the state the last session left, else the last model, else the\n"
           "model picked from the catalogue. A DOCUMENT that cannot be opened is reported in\n"
           "a message, and the start goes on without it.\n"
           "\n"
           "Installed, the program keeps its settings in $XDG_CONFIG_HOME/quorvantinumerix\n"
           "and its log and last state in $XDG_STATE_HOME/quorvantinumerix; run from its\n"
           "build tree, it keeps them in Base/ beside itself.\n"
           "\n"
           "Options for the tools that check the program:\n"
           "  --model=FILE        remember this model before start (MK-61.cfg): it is shown when\n"
           "                      there is no document and no automatic state\n"
           "  --keys=TEXT         type these characters on the PC keyboard once the window shows\n"
           "  --screenshot=FILE   then save a picture of the main window (PNG) and quit\n"
           "  --quit-after-paint  print the milliseconds from process start to the first painted\n"
           "                      face and quit\n"
           "  -h, --help          print this text and quit\n";
}

} // namespace qv

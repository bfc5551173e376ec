/*
 * Entry point of qv. main turns any ECommandError thrown before a command starts into its message
 * and exit code. Main reads the leading options (--help, --folder), finds the command, and answers
 * a --help anywhere after it. RunCommand checks the data folder and installs TCommandMessages as
 * the message sink. It runs the command inside the application core, turning an ECommandError into
 * its exit code after writing any held message. The command's output is collected in a string
 * stream and written to standard output only when the exit code is 0.
 */
#include "CommandError.h"
#include "CommandMessages.h"
#include "Commands.h"

#include "platform/MessageSink.h"
#include "shell/ApplicationCore.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace {

using namespace qv::cli;

// The folder of the running executable, where the application's folders are looked for
// as for the desktop program.
std::filesystem::path ExecutableFolder(const char* Argv0)
{
    std::error_code error;
    // /proc/self/exe gives the real executable even when it was started through a symlink or a
    // relative path. If it cannot be read, the absolute form of argv[0] is used instead.
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        path = std::filesystem::absolute(Argv0, error);
    return path.parent_path();
}

bool IsHelp(const std::string& Argument)
{
    return Argument == "--help" || Argument == "-h";
}

// The messages of the running command: a fatal error of the start (a data folder missing
// or empty) ends qv at once, and is told first.
TCommandMessages* StartMessages = nullptr;

// Runs the command with the application started in Folders; its output goes to Out.
int RunCommand(const TCommand& Command, TArguments& Args, const qv::TApplicationFolders& Folders, std::ostream& Out)
{
    std::error_code ignored;
    // A missing data folder fails with exit code 1 before the core starts.
    if (!std::filesystem::is_directory(Folders.Data, ignored))
        FileError("the application folder " + Folders.Data.string() + " does not exist");
    TCommandMessages messages(std::cerr);
    // The sink is installed for the whole run and removed after the core is destroyed.
    qv::SetMessageSink(&messages);
    int result = 0;
    {
        // The exit callback reaches the messages through this global.
        StartMessages = &messages;
        qv::TApplicationCore core(Folders, messages, [](int ExitCode) {
            StartMessages->Flush();
            // std::exit does not unwind the stack, so the held error is written first or it would
            // be lost.
            std::exit(ExitCode);
        });
        result = core.Run([&] {
            try {
                // The session is built inside the try, so an ECommandError raised while building
                // it also becomes an exit code.
                TSession session(core, messages);
                const int code = Command.Run(Args, session, Out);
                messages.Flush();
                return code;
            } catch (const ECommandError& error) {
                messages.Flush();
                std::cerr << "qv: " << error.what() << '\n';
                return error.ExitCode;
            }
        });
        // Writes any error held during the core's own work after the command ends, while the sink
        // is still installed.
        messages.Flush();
    }
    qv::SetMessageSink(nullptr);
    return result;
}

int Main(std::vector<std::string> Arguments, std::filesystem::path Folder)
{
    std::size_t next = 0;
    bool folderGiven = false;
    // Options are read only before the command. The first argument not starting with "-" is taken
    // as the command name.
    for (; next < Arguments.size() && Arguments[next].starts_with("-"); ++next) {
        const std::string& option = Arguments[next];
        if (IsHelp(option)) {
            std::cout << MainHelp();
            return 0;
        }
        // "--folder" as the last argument has no value and falls through to the usage error.
        if (option == "--folder" && next + 1 < Arguments.size()) {
            Folder = Arguments[++next];
            folderGiven = true;
        } else if (option.starts_with("--folder=")) {
            // 9 is the length of "--folder=".
            Folder = option.substr(9);
            folderGiven = true;
        } else {
            UsageError(option == "--folder" ? "option --folder needs a value" : "unknown option " + option);
        }
    }
    if (next >= Arguments.size())
        UsageError("no command given; qv --help lists the commands");
    const TCommand* command = FindCommand(Arguments[next]);
    if (!command)
        UsageError("unknown command \"" + Arguments[next] + "\"; qv --help lists the commands");
    std::vector<std::string> rest(Arguments.begin() + static_cast<std::ptrdiff_t>(next) + 1, Arguments.end());
    // A --help anywhere after the command shows that command's help, even where it would be an
    // option's value.
    for (const std::string& item : rest)
        if (IsHelp(item)) {
            std::cout << command->Help();
            return 0;
        }

    TArguments args(std::move(rest));
    std::ostringstream out;
    // An explicit folder is used as given, made absolute. Otherwise the folders are searched from
    // the executable's folder.
    const qv::TApplicationFolders folders = folderGiven
                                                ? qv::TApplicationFolders::Beside(std::filesystem::absolute(Folder))
                                                : qv::LocateApplicationFolders(Folder);
    const int result = RunCommand(*command, args, folders, out);
    // A failing command leaves standard output empty, as the help text promises.
    if (result == 0)
        std::cout << out.str() << std::flush;
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    // Catches the usage errors that Main raises itself, before any command runs.
    try {
        return Main(std::vector<std::string>(argv + 1, argv + argc), ExecutableFolder(argv[0]));
    } catch (const ECommandError& error) {
        std::cerr << "qv: " << error.what() << '\n';
        return error.ExitCode;
    }
}

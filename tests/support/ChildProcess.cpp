/*
 * Runs a program as a child process with POSIX spawn and collects what it leaves behind. Its
 * standard input is /dev/null, and its standard output and error go to two files in a temporary
 * folder. Those files are read back after the child has ended, together with its exit status.
 */
#include "support/ChildProcess.h"

#include "support/TempFolder.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <stdexcept>

// The parent's environment, handed on unchanged to the child.
extern char** environ;

namespace qv::test {

namespace {

std::string ReadWhole(const std::filesystem::path& Path)
{
    std::ifstream stream(Path, std::ios::binary);
    // Reads the file whole in binary mode; a file that cannot be opened yields an empty text.
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

} // namespace

TChildResult RunChild(const std::filesystem::path& Program, const std::vector<std::string>& Arguments)
{
    // The outputs go to files, so that a child writing much to both never blocks.
    TTempFolder folder;
    const std::string outPath = (folder.Path() / "out").string();
    const std::string errPath = (folder.Path() / "err").string();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    const std::string programText = Program.string();
    std::vector<char*> argv;
    // argv starts with the program path as the child's own name and ends with the null pointer
    // posix_spawn needs; the const_cast only fits the char* array the call takes.
    argv.push_back(const_cast<char*>(programText.c_str()));
    for (const std::string& argument : Arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    // posix_spawn does not search PATH, so Program must be a path to the file itself.
    const int spawned = posix_spawn(&pid, programText.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw std::runtime_error("cannot start " + programText);

    int status = 0;
    // waitpid is repeated when a signal interrupts it.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    TChildResult result;
    // A child ended by a signal reports 128 plus the signal number, for example 137 for signal 9.
    result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.Out = ReadWhole(outPath);
    result.Err = ReadWhole(errPath);
    return result;
}

} // namespace qv::test

#pragma once

#include <stdexcept>
#include <string>

// How a command of the runner fails: the exit code and the message for standard error.
// Nothing goes to standard output once a command fails.

namespace qv::cli {

inline constexpr int ExitFileError = 1;
inline constexpr int ExitUsageError = 2;
inline constexpr int ExitStepLimit = 3;

class ECommandError : public std::runtime_error {
public:
    ECommandError(int ExitCode, const std::string& Message) : std::runtime_error(Message), ExitCode(ExitCode) {}
    const int ExitCode;
};

// An unknown command, model, token or option, or an option value that does not fit.
[[noreturn]] inline void UsageError(const std::string& Message)
{
    throw ECommandError(ExitUsageError, Message);
}

// A file that cannot be read or written, with the reader's or writer's message.
[[noreturn]] inline void FileError(const std::string& Message)
{
    throw ECommandError(ExitFileError, Message);
}

} // namespace qv::cli

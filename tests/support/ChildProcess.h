#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qv::test {

// What a finished child process left: its exit code (128 + the signal when a signal
// ended it) and everything it wrote to standard output and standard error.
struct TChildResult {
    int ExitCode = -1;
    std::string Out;
    std::string Err;
};

// Runs Program with Arguments (without the program name), standard input empty, and
// waits for it. Throws std::runtime_error when the process cannot be started.
TChildResult RunChild(const std::filesystem::path& Program, const std::vector<std::string>& Arguments);

} // namespace qv::test

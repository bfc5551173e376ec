#pragma once

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/MessageSink.h"

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

namespace qv {

// Ends the process with the exit code; must not return (tests throw instead).
using TProcessExit = void (*)(int ExitCode);

// The log file (Base/Debug.log of the application folder in the runnable tree): a trace of named steps with
// millisecond timings and nesting. Every entry opens, appends to and closes the file, so
// everything written before a crash is on disk. A file that cannot be written loses its
// entries silently; logging never stops the program.
//
// Entry line: milliseconds since creation right-aligned in 5 places, " [", milliseconds
// since the previous entry right-aligned in 4 places, "]: ", two blanks per nesting
// level, the text, CR LF. Wider numbers are written in full. Ticks come from the clock given.
class TQvLog final : public ILog {
public:
    // Deletes a previous log file, then writes "Start logging", an empty line, the banner
    // of five lines with the local time of creation, and arranges an empty line before
    // the next entry. Fatal shows its message through Messages and ends through Exit.
    TQvLog(const std::filesystem::path& LogFile, IMessageSink& Messages, TProcessExit Exit,
           IClock& Clock = SystemClock());
    // Writes an empty line and "Finish logging".
    ~TQvLog() override;
    TQvLog(const TQvLog&) = delete;
    TQvLog& operator=(const TQvLog&) = delete;

    void Write(std::string_view Text) override;
    void Enter(std::string_view Text) override;
    void Leave() override;
    void Blank() override;
    // Logs and shows the message as ILog::Fatal does, through this log's message sink,
    // then calls Exit(1). Should Exit return, the process ends with exit code 1 anyway.
    [[noreturn]] void Fatal(std::string_view Message) override;

    const std::filesystem::path& FileName() const { return FFileName; }
    int Depth() const { return FDepth; }

private:
    std::filesystem::path FFileName;
    int FDepth = 0;
    bool BlankPending = false;
    std::uint32_t StartTicks = 0;
    std::uint32_t LastTicks = 0;
    IMessageSink& Messages;
    TProcessExit Exit;
    IClock& FClock;
};

// The third banner line for a local time: "* Generated on: DD.MM.YYYY, HH:MM:SS *",
// exactly as wide as the 38 asterisks of the first.
std::string BannerTimeLine(const std::tm& LocalTime);

} // namespace qv

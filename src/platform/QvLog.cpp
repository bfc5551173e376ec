/*
 * Writes the debug log file: the constructor removes the old file and writes the banner, and each
 * entry reopens the file for appending, so nothing stays open between entries. Nesting depth, a
 * pending blank line and two tick marks live in the object between calls.
 */
#include "platform/QvLog.h"

#include "platform/Clock.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace qv {

namespace {

const std::string BannerBorder(38, '*');
const std::string BannerSide = "*" + std::string(36, ' ') + "*";

std::tm LocalTimeNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

} // namespace

std::string BannerTimeLine(const std::tm& LocalTime)
{
    char text[64];
    std::snprintf(text, sizeof text, "* Generated on: %02d.%02d.%04d, %02d:%02d:%02d *", LocalTime.tm_mday,
                  LocalTime.tm_mon + 1, LocalTime.tm_year + 1900, LocalTime.tm_hour, LocalTime.tm_min,
                  LocalTime.tm_sec);
    return text;
}

TQvLog::TQvLog(const std::filesystem::path& LogFile, IMessageSink& Messages, TProcessExit Exit, IClock& Clock)
    : FFileName(LogFile), Messages(Messages), Exit(Exit), FClock(Clock)
{
    std::error_code ignored;
    // Errors are ignored: a missing file is the usual case.
    std::filesystem::remove(FFileName, ignored);
    // Both marks start equal, so the first entry shows the same number in both columns.
    StartTicks = LastTicks = FClock.TickCount();
    Write("Start logging");
    Blank();
    Write(BannerBorder);
    Write(BannerSide);
    Write(BannerTimeLine(LocalTimeNow()));
    Write(BannerSide);
    Write(BannerBorder);
    Blank();
}

TQvLog::~TQvLog()
{
    Blank();
    Write("Finish logging");
}

void TQvLog::Write(std::string_view Text)
{
    std::ofstream file(FFileName, std::ios::binary | std::ios::app);
    if (file) {
        if (BlankPending)
            file << "\r\n";
        const std::uint32_t now = FClock.TickCount();
        char times[32];
        std::snprintf(times, sizeof times, "%5u [%4u]: ", static_cast<unsigned>(now - StartTicks),
                      static_cast<unsigned>(now - LastTicks));
        // A negative depth, after an unmatched Leave, indents nothing.
        file << times << std::string(2 * static_cast<std::size_t>(FDepth > 0 ? FDepth : 0), ' ') << Text
             << "\r\n";
    }
    BlankPending = false;
    // The mark is taken after writing, and even when the file could not be opened, so the next
    // entry's gap starts here.
    LastTicks = FClock.TickCount();
}

void TQvLog::Enter(std::string_view Text)
{
    Write("Enter: " + std::string(Text));
    ++FDepth;
}

void TQvLog::Leave()
{
    --FDepth;
    Write("Leave");
}

void TQvLog::Blank()
{
    BlankPending = true;
}

void TQvLog::Fatal(std::string_view Message)
{
    Blank();
    Write("Error: " + std::string(Message));
    Blank();
    Messages.ShowError("Error", FatalErrorText(Message));
    Exit(1);
    std::exit(1);
}

} // namespace qv

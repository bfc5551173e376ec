/*
 * Tests TQvLog, the debug log writer, which takes a file path, a message sink, an exit function
 * and, in some tests, a clock. The fixture gives a manual clock starting at 5000, a recording sink
 * and ThrowingExit, so tests can step time and catch Fatal's exit. Times count from the log's
 * creation, so the first line shows 0. Each line shows total milliseconds, then the step since the
 * previous line in brackets, then the text indented two spaces per Enter depth. The log opens with
 * a banner, writes "Finish logging" when destroyed and ends every line with CR LF.
 */
#include "platform/QvLog.h"

#include "platform/FileContents.h"
#include "support/FileReading.h"
#include "support/ManualClock.h"
#include "support/RecordingMessageSink.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// This carries Fatal's exit code out as an exception, so the test keeps running after a call that
// must not return.
struct TExitCalled {
    int ExitCode;
};

// Throwing leaves the function without returning, as its noreturn mark requires, and hands the
// code to the catching test.
[[noreturn]] void ThrowingExit(int ExitCode)
{
    throw TExitCalled{ExitCode};
}

// Compares a text with a pattern in which "#" stands for any decimal digit.
bool MatchesPattern(std::string_view Text, std::string_view Pattern)
{
    // Lengths must agree first; then "#" matches one ASCII digit and every other character only
    // itself, so 05.01.2024 fits ##.##.####.
    if (Text.size() != Pattern.size())
        return false;
    for (std::size_t i = 0; i < Text.size(); ++i)
        if (Pattern[i] == '#' ? !(Text[i] >= '0' && Text[i] <= '9') : Text[i] != Pattern[i])
            return false;
    return true;
}

class QvLogTest : public testing::Test {
protected:
    // Only Base is created, so TQvLog must make Debug.log itself.
    QvLogTest() { std::filesystem::create_directory(Folder.Path() / "Base"); }

    std::string Contents() const
    {
        std::string bytes;
        ReadFileContents(Folder.Path() / "Base" / "Debug.log", bytes);
        return bytes;
    }

    std::vector<std::string> Lines() const { return SplitLines(Contents()); }

    test::TManualClock Clock{5000};
    test::TTempFolder Folder;
    test::TRecordingMessageSink Messages;
};

TEST_F(QvLogTest, WritesBannerNestingAndMillisecondColumns)
{
    {
        TQvLog log(Folder.Path() / "Base" / "Debug.log", Messages, ThrowingExit, Clock);
        EXPECT_EQ(log.FileName(), Folder.Path() / "Base" / "Debug.log");
        Clock.Advance(15);
        log.Enter("Application.Begin");
        log.Enter("TSimulator.Create");
        log.Enter("TSimulator.DoCreateMachine");
        log.Write("Deep");
        EXPECT_EQ(log.Depth(), 3);
        // Advancing 123456 overflows the columns: 15 plus 123456 gives 123471, printed wider than
        // the five-place field instead of being cut.
        Clock.Advance(123456);
        log.Write("Wide");
        log.Leave();
        log.Leave();
        log.Blank();
        // Two Blank calls in a row give only one empty line in the expected output.
        log.Blank();
        log.Leave();
        // This 7 appears as the step of the Finish logging line, written when the log is destroyed
        // at the end of the block.
        Clock.Advance(7);
    }
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 19u);
    const std::vector<std::string> expected = {
        "    0 [   0]: Start logging",
        "",
        "    0 [   0]: **************************************",
        "    0 [   0]: *                                    *",
        "",  // the time line, checked below
        "    0 [   0]: *                                    *",
        "    0 [   0]: **************************************",
        "",
        "   15 [  15]: Enter: Application.Begin",
        "   15 [   0]:   Enter: TSimulator.Create",
        "   15 [   0]:     Enter: TSimulator.DoCreateMachine",
        "   15 [   0]:       Deep",
        "123471 [123456]:       Wide",
        "123471 [   0]:     Leave",
        "123471 [   0]:   Leave",
        "",
        "123471 [   0]: Leave",
        "",
        "123478 [   7]: Finish logging",
    };
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (i != 4) {
            EXPECT_EQ(lines[i], expected[i]) << "line " << i;
        }
    EXPECT_TRUE(MatchesPattern(lines[4], "    0 [   0]: * Generated on: ##.##.####, ##:##:## *")) << lines[4];
    EXPECT_EQ(lines[4].size(), lines[3].size());

    // Every line ends with CR LF.
    const std::string bytes = Contents();
    std::size_t lineEnds = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n') {
            ++lineEnds;
            EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "at byte " << i;
        }
    // Counting LF bytes against SplitLines' count shows the last line also ends with CR LF.
    EXPECT_EQ(lineEnds, lines.size());
}

TEST(QvLogBanner, PadsEveryFieldToItsWidth)
{
    std::tm time{};
    time.tm_mday = 5;
    time.tm_mon = 0;
    time.tm_year = 2024 - 1900;
    time.tm_hour = 7;
    time.tm_min = 3;
    time.tm_sec = 9;
    // Day, month, hour, minute and second are padded to two digits, so the line keeps the 38
    // characters of the frame.
    EXPECT_EQ(BannerTimeLine(time), "* Generated on: 05.01.2024, 07:03:09 *");
    EXPECT_EQ(BannerTimeLine(time).size(), 38u);
}

TEST_F(QvLogTest, EverySecondStartReplacesThePreviousLog)
{
    {
        TQvLog first(Folder.Path() / "Base" / "Debug.log", Messages, ThrowingExit);
        first.Write("First run");
    }
    {
        TQvLog second(Folder.Path() / "Base" / "Debug.log", Messages, ThrowingExit);
        second.Write("Second run");
    }
    const std::string bytes = Contents();
    EXPECT_EQ(bytes.find("First run"), std::string::npos);
    EXPECT_NE(bytes.find("Second run"), std::string::npos);
    // Start logging appears once, so the second log replaced the file instead of appending to it.
    EXPECT_EQ(bytes.find("Start logging"), bytes.rfind("Start logging"));
}

TEST_F(QvLogTest, FatalLogsShowsAndEndsWithExitCodeOne)
{
    TQvLog log(Folder.Path() / "Base" / "Debug.log", Messages, ThrowingExit, Clock);
    log.Enter("TSimulator.Create");
    try {
        // ThrowingExit turns Fatal's exit into TExitCalled, caught below with code 1; reaching the
        // next line means Fatal returned.
        log.Fatal("Languages list is empty. Check folder Languages\\");
        FAIL() << "Fatal returned";
    } catch (const TExitCalled& exit) {
        EXPECT_EQ(exit.ExitCode, 1);
    }
    ASSERT_EQ(Messages.Messages.size(), 1u);
    EXPECT_EQ(Messages.Messages[0].Caption, "Error");
    EXPECT_EQ(Messages.Messages[0].Text, "Languages list is empty. Check folder Languages\\\n\n"
                                         "Program will be terminated\n"
                                         "Please send Debug.log file to developers");
    const std::vector<std::string> lines = Lines();
    ASSERT_GE(lines.size(), 3u);
    // In the file, Fatal adds a blank line and then the message as an Error line indented at the
    // current depth of one.
    EXPECT_EQ(lines[lines.size() - 2], "");
    EXPECT_EQ(lines.back(), "    0 [   0]:   Error: Languages list is empty. Check folder Languages\\");
}

TEST_F(QvLogTest, MissingBaseFolderLosesEntriesQuietly)
{
    test::TTempFolder empty;
    {
        TQvLog log(empty.Path() / "Base" / "Debug.log", Messages, ThrowingExit, Clock);
        log.Write("Nowhere");
        log.Leave();
        log.Write("Still nowhere");
    }
    // Writes and an unmatched Leave go nowhere without error, and the missing Base folder is not
    // created.
    EXPECT_FALSE(std::filesystem::exists(empty.Path() / "Base"));
}

TEST(ProcessLog, FatalWithoutALogStillShowsAndEnds)
{
    // With no TQvLog set up, the process log still prints the caption and message on standard
    // error and exits with code 1; four backslashes in the regex match one in the output.
    EXPECT_EXIT(Log().Fatal("Calculators not found. Check folder Calculators\\"), testing::ExitedWithCode(1),
                "Error: Calculators not found. Check folder Calculators\\\\\n\nProgram will be terminated");
}

} // namespace
} // namespace qv

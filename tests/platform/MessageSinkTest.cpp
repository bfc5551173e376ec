/*
 * Tests TStandardErrorSink, which writes each message as caption, colon and text on its own line
 * and answers no to every retry question. It also tests that the process-wide MessageSink() points
 * at a TRecordingMessageSink while one exists and returns to the earlier sink once it is
 * destroyed.
 */
#include "platform/MessageSink.h"

#include "support/RecordingMessageSink.h"

#include <gtest/gtest.h>
#include <sstream>

namespace qv {
namespace {

TEST(StandardErrorSink, WritesCaptionAndTextAndNeverRetries)
{
    std::ostringstream stream;
    TStandardErrorSink sink(stream);
    sink.ShowError("Error", "Program will be terminated");
    EXPECT_FALSE(sink.AskRetryCancel("Error", "Cannot read data"));
    EXPECT_EQ(stream.str(), "Error: Program will be terminated\nError: Cannot read data\n");
}

TEST(ProcessMessageSink, RecordingSinkIsInstalledWhileItExists)
{
    IMessageSink* before = &MessageSink();
    {
        test::TRecordingMessageSink recording;
        EXPECT_EQ(&MessageSink(), &recording);
        MessageSink().ShowError("Caption", "Text");
        ASSERT_EQ(recording.Messages.size(), 1u);
        EXPECT_EQ(recording.Messages[0].Text, "Text");
    }
    EXPECT_EQ(&MessageSink(), before);
}

} // namespace
} // namespace qv

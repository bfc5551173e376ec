#pragma once

#include "platform/MessageSink.h"

#include <functional>
#include <string>
#include <vector>

namespace qv::test {

// A message sink that keeps every message and answers questions from a script. It is the
// process-wide sink while it exists.
class TRecordingMessageSink final : public IMessageSink {
public:
    struct TMessage {
        std::string Caption;
        std::string Text;
        bool Question = false;
    };

    TRecordingMessageSink() { SetMessageSink(this); }
    ~TRecordingMessageSink() override { SetMessageSink(nullptr); }
    TRecordingMessageSink(const TRecordingMessageSink&) = delete;
    TRecordingMessageSink& operator=(const TRecordingMessageSink&) = delete;

    void ShowError(std::string_view Caption, std::string_view Text) override
    {
        Messages.push_back({std::string(Caption), std::string(Text), false});
    }

    // Answers with Answer(number of the question, counted from 0) when set, else Cancel.
    bool AskRetryCancel(std::string_view Caption, std::string_view Text) override
    {
        Messages.push_back({std::string(Caption), std::string(Text), true});
        return Answer ? Answer(Questions++) : false;
    }

    std::vector<TMessage> Messages;
    std::function<bool(int Question)> Answer;
    int Questions = 0;
};

} // namespace qv::test

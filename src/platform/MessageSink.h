#pragma once

#include <iosfwd>
#include <string_view>

// Messages that need a person: errors to acknowledge and questions to answer. The desktop
// program shows real dialogs, the command-line runner writes to standard error, and tests
// record what would have been shown.

namespace qv {

class IMessageSink {
public:
    virtual ~IMessageSink() = default;

    // Shows an error (caption and text, error icon) and returns once it is acknowledged.
    virtual void ShowError(std::string_view Caption, std::string_view Text) = 0;
    // Shows an error with the buttons Retry and Cancel and returns true for Retry.
    // A sink that has nobody to ask answers Cancel.
    virtual bool AskRetryCancel(std::string_view Caption, std::string_view Text) = 0;
};

// Writes every message as "Caption: Text" and a line end to a stream (standard error by
// default) and answers every question with Cancel, since nobody is there to answer.
class TStandardErrorSink final : public IMessageSink {
public:
    explicit TStandardErrorSink(std::ostream& Stream);
    TStandardErrorSink();

    void ShowError(std::string_view Caption, std::string_view Text) override;
    bool AskRetryCancel(std::string_view Caption, std::string_view Text) override;

private:
    std::ostream& Stream;
};

// The process-wide sink: standard error until SetMessageSink installs another.
IMessageSink& MessageSink();

// Installs the process-wide sink; the caller keeps ownership and must call
// SetMessageSink(nullptr) before destroying it. nullptr restores standard error.
void SetMessageSink(IMessageSink* NewSink);

} // namespace qv

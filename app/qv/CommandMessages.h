#pragma once

#include "platform/MessageSink.h"

#include <iosfwd>
#include <string>

// The runner's messages: each goes to standard error as "Caption: Text", but the last error
// is held back until the next message or Flush, so that a command failing because of it
// names the reason once, in its own "qv:" line, not twice.

namespace qv::cli {

class TCommandMessages final : public IMessageSink {
public:
    explicit TCommandMessages(std::ostream& Stream);

    void ShowError(std::string_view Caption, std::string_view Text) override;
    // Writes the question and answers Cancel: nobody is there to answer.
    bool AskRetryCancel(std::string_view Caption, std::string_view Text) override;

    // The text of the error held back, which is then never written; Otherwise when there
    // is none.
    std::string TakeHeldError(std::string_view Otherwise);
    // Writes the error held back.
    void Flush();

private:
    std::ostream& FStream;
    std::string FHeldCaption;
    std::string FHeldText;
    bool FHolding = false;
};

} // namespace qv::cli

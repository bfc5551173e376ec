#pragma once

#include "platform/MessageSink.h"

namespace qv {

// Messages for a person as Qt dialogs: an error box, and a box with Retry and Cancel.
// Task-modal, without an owner window. Once the program is ending and nobody is there to
// click (SetQuiet), messages go to standard error and questions are answered Cancel.
class TQtMessageSink final : public IMessageSink {
public:
    void ShowError(std::string_view Caption, std::string_view Text) override;
    bool AskRetryCancel(std::string_view Caption, std::string_view Text) override;
    void SetQuiet() { FQuiet = true; }

private:
    bool FQuiet = false;
    TStandardErrorSink FStandardError;
};

} // namespace qv

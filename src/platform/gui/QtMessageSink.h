#pragma once

#include "platform/MessageSink.h"

namespace qv {

// Messages for a person as Qt dialogs: an error box, and a box with Retry and Cancel.
// Task-modal, without an owner window.
class TQtMessageSink final : public IMessageSink {
public:
    void ShowError(std::string_view Caption, std::string_view Text) override;
    bool AskRetryCancel(std::string_view Caption, std::string_view Text) override;
};

} // namespace qv

#pragma once

class QWidget;

// Documents that a later start of the program hands over wait while a window stands
// between the user and the document (a question, a dialog, an open menu), so that none
// replaces the machine under a window that works on it. Modal windows that work on no
// document (the tips, the tricks, the about box) let them through.

namespace qv {

// Marks Window as a modal window that works on no document: documents handed over while
// it is open are opened at once, under it.
void LetHandOversThrough(QWidget& Window);

// Whether a document handed over now must wait.
bool HandOversMustWait();

} // namespace qv

#pragma once

#include <QLineEdit>

// The mark of an edit field whose text is not a value the field takes: a red frame, shown
// while the text is being typed and gone once the text reads again.

namespace qv {

// Frames the field in red when Refused is true, and takes the frame away when false. The
// field's "Refused" property tells which it shows.
void MarkRefused(QLineEdit& Field, bool Refused);

// Whether the field shows the red frame.
bool IsMarkedRefused(const QLineEdit& Field);

} // namespace qv

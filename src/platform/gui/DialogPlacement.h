#pragma once

#include <QWidget>

namespace qv {

// Moves a dialog to the centre of its owner (of the screen's work area without one), kept
// inside the work area of the owner's screen.
void CentreOverOwner(QWidget& Dialog, const QWidget* Owner);

} // namespace qv

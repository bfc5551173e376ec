#pragma once

#include <QImage>

class QWidget;

// Saving a picture window's picture where the user last put pictures.

namespace qv {

class TSimulator;

// Asks for a file name, starting in the folder last used for pictures (the first time the
// programs folder), writes Picture there and remembers the folder.
void SaveWindowPicture(QWidget& Window, const QImage& Picture, TSimulator& Simulator);

} // namespace qv

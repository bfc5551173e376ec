#pragma once

#include <QSize>

class QScrollArea;
class QWidget;

// The size of the picture windows: the window whose scroll box shows the whole picture.

namespace qv {

// The size of Window's client area in which Area, a scroll box in its central layout,
// shows the whole of a picture of size Picture without scroll bars, the other controls at
// their preferred sizes; no larger than the available area of Window's screen, less room
// for the window's frame.
QSize PictureWindowSize(const QWidget& Window, QScrollArea& Area, QSize Picture);

} // namespace qv

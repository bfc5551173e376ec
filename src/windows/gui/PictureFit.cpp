#include "windows/gui/PictureFit.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>

#include <algorithm>

namespace qv {

namespace {

// Room left on the screen for the window manager's frame and title bar.
constexpr int FrameRoom = 48;

} // namespace

QSize PictureWindowSize(const QWidget& Window, QScrollArea& Area, QSize Picture)
{
    const QWidget* content = Area.parentWidget();
    const QLayout* layout = content ? content->layout() : nullptr;
    const int frame = 2 * Area.frameWidth();
    const QSize area(Picture.width() + frame, Picture.height() + frame);
    QSize wanted = area;
    if (layout) {
        // The other controls at their preferred sizes, the scroll box at the picture's.
        const QSize others = layout->sizeHint();
        const QMargins margins = layout->contentsMargins();
        wanted = QSize(std::max(others.width(), area.width() + margins.left() + margins.right()),
                       others.height() - Area.sizeHint().height() + area.height());
    }
    const QScreen* screen = Window.screen() ? Window.screen() : QGuiApplication::primaryScreen();
    if (screen)
        wanted = wanted.boundedTo(screen->availableGeometry().size() - QSize(FrameRoom, FrameRoom));
    return wanted;
}

} // namespace qv

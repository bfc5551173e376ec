#include "windows/gui/PictureFit.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>

namespace qv {

namespace {

// Room left on the screen for the window manager's frame and title bar.
constexpr int FrameRoom = 48;

} // namespace

QSize PictureWindowSize(const QWidget& Window, QScrollArea& Area, QSize Picture)
{
    QWidget* content = Area.parentWidget();
    QLayout* layout = content ? content->layout() : nullptr;
    const QSize before = Area.minimumSize();
    const int frame = 2 * Area.frameWidth();
    Area.setMinimumSize(Picture.width() + frame, Picture.height() + frame);
    if (layout)
        layout->invalidate();
    QSize wanted = layout ? layout->sizeHint() : Window.sizeHint();
    Area.setMinimumSize(before);
    if (layout)
        layout->invalidate();
    const QScreen* screen = Window.screen() ? Window.screen() : QGuiApplication::primaryScreen();
    if (screen)
        wanted = wanted.boundedTo(screen->availableGeometry().size() - QSize(FrameRoom, FrameRoom));
    return wanted;
}

} // namespace qv

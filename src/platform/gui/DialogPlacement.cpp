#include "platform/gui/DialogPlacement.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace qv {

void CentreOverOwner(QWidget& Dialog, const QWidget* Owner)
{
    const QScreen* screen = Owner && Owner->screen() ? Owner->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QPoint centre = Owner ? Owner->frameGeometry().center() : area.center();
    const QSize size = Dialog.frameGeometry().size();
    const int right = std::max(area.left(), area.right() - size.width());
    const int bottom = std::max(area.top(), area.bottom() - size.height());
    Dialog.move(std::clamp(centre.x() - size.width() / 2, area.left(), right),
                std::clamp(centre.y() - size.height() / 2, area.top(), bottom));
}

} // namespace qv

#include "forms/gui/QvForm.h"

#include "platform/gui/DialogPlacement.h"

#include <QApplication>
#include <QMoveEvent>
#include <QScreen>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

namespace qv {
namespace {

// A window that the window system moves: its place, then the spontaneous event (sending
// an event would mark it as the program's own).
class TMovedForm : public TQvForm {
public:
    void MoveBySystem(const QPoint& Place)
    {
        const QPoint before = pos();
        move(Place);
        QMoveEvent event(pos(), before);
        QSpontaneKeyEvent::setSpontaneous(&event);
        moveEvent(&event);
    }
};

// A window the user drags near an edge of the work area snaps to it once its place has
// settled; one that only passes near the edge on its way (as the window manager reports a
// passing place while it frames a window) stays where it came to rest.
TEST(QvForm, AMovedWindowSnapsToTheEdgeWhereItComesToRest)
{
    const QRect area = QApplication::primaryScreen()->availableGeometry();
    TMovedForm form;
    form.DoCreate();
    form.resize(300, 200);
    form.move(area.left() + 200, area.top() + 150);
    form.show();
    QTest::qWait(300);

    form.MoveBySystem({area.left() + 4, area.top() + 150});
    form.MoveBySystem({area.left() + 120, area.top() + 150});
    QTest::qWait(300);
    EXPECT_EQ(FrameRect(form).left(), area.left() + 120) << "passed near the edge only";

    form.MoveBySystem({area.left() + 4, area.top() + 150});
    QTest::qWait(300);
    EXPECT_EQ(FrameRect(form).left(), area.left()) << "came to rest near the edge";
    EXPECT_EQ(form.size(), QSize(300, 200));
}

// A window owned by another (a dialog) opens centred on its owner, wherever the owner is; one
// without an owner in the middle of the work area.
TEST(QvForm, AnOwnedWindowOpensCentredOnItsOwner)
{
    const QRect area = QApplication::primaryScreen()->availableGeometry();
    TQvForm owner;
    owner.DoCreate();
    owner.setGeometry(area.left() + 20, area.top() + 30, area.width() / 2, area.height() * 3 / 4);
    owner.HasPlace = true;
    owner.show();
    TQvForm dialog(&owner);
    dialog.setWindowFlag(Qt::Dialog);
    dialog.DoCreate();
    dialog.resize(area.width() / 4, area.height() / 4);
    dialog.show();
    QTest::qWait(50);
    EXPECT_LE((FrameRect(dialog).center() - FrameRect(owner).center()).manhattanLength(), 1);

    TQvForm alone;
    alone.DoCreate();
    alone.resize(area.width() / 4, area.height() / 4);
    alone.show();
    QTest::qWait(50);
    EXPECT_LE((FrameRect(alone).center() - area.center()).manhattanLength(), 1);
}

} // namespace
} // namespace qv

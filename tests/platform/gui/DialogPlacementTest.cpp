#include "platform/gui/DialogPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include <cstdlib>

namespace qv {
namespace {

// A dialog centres over its owner, but never leaves the work area of the owner's screen.
TEST(DialogPlacement, CentredOverTheOwnerWithinTheWorkArea)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget owner;
    owner.setGeometry(area.left() + 300, area.top() + 200, 400, 300);
    QWidget dialog;
    dialog.resize(200, 100);
    CentreOverOwner(dialog, &owner);
    // Centres agree to the pixel that the halving of even sizes leaves.
    EXPECT_LE((dialog.frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(), 2);

    owner.setGeometry(area.left(), area.top(), 100, 80);
    CentreOverOwner(dialog, &owner);
    EXPECT_EQ(dialog.frameGeometry().topLeft(), area.topLeft()) << "a dialog bigger than its owner at the corner";

    CentreOverOwner(dialog, nullptr);
    EXPECT_LE(std::abs(dialog.frameGeometry().center().x() - area.center().x()), 1);
}

} // namespace
} // namespace qv

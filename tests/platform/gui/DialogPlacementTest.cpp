#include "platform/gui/DialogPlacement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include <cstdlib>

namespace qv {
namespace {

// One screen of 1920 × 1080 with a panel of 40 pixels at the bottom, and a second one of
// 1280 × 1024 on its right.
const QRect Left(0, 0, 1920, 1040);
const QRect Right(1920, 0, 1280, 1024);

// A window opened beside the main window: on the side with room, level with its top,
// cascading away from it, and never outside the work area.
TEST(DialogPlacement, AWindowOpensBesideTheMainWindow)
{
    struct TBesideCase {
        const char* Name;
        QRect Main;
        QSize Frame;
        int Slot;
        QPoint Expected;
        bool Clear; // the window leaves the calculator uncovered
    };
    const TBesideCase cases[] = {
        {"room on the right", {100, 50, 400, 700}, {300, 400}, 0, {508, 50}, true},
        {"the next one cascades", {100, 50, 400, 700}, {300, 400}, 1, {536, 78}, true},
        {"no room on the right, so on the left", {1200, 100, 600, 700}, {500, 400}, 0, {692, 100}, true},
        {"on the left, cascading further left", {1200, 100, 600, 700}, {500, 400}, 2, {636, 156}, true},
        {"room on neither side: the roomier, kept inside", {300, 0, 1400, 900}, {500, 300}, 0, {0, 0}, false},
        {"wider than the whole area: at its left edge", {300, 0, 1400, 900}, {2500, 300}, 0, {0, 0}, false},
        {"main window low on the screen: pulled up", {100, 900, 400, 130}, {300, 400}, 0, {508, 640}, true},
        {"main window above the area: the title bar stays on it", {100, -30, 400, 700}, {300, 400}, 0, {508, 0}, true},
    };
    for (const TBesideCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QPoint place = PlaceBeside(c.Main, c.Frame, Left, c.Slot);
        EXPECT_EQ(place, c.Expected);
        if (c.Frame.width() <= Left.width()) {
            EXPECT_TRUE(Left.contains(QRect(place, c.Frame)));
        }
        EXPECT_EQ(!QRect(place, c.Frame).intersects(c.Main), c.Clear);
    }
}

// At the first start the calculator stands centred, or as far left as it takes for the
// widest tool window that can open beside it to fit on its right.
TEST(DialogPlacement, TheCalculatorFirstLeavesRoomBesideItForItsToolWindows)
{
    const QRect screen(0, 0, 1280, 1000);
    struct TFirstCase {
        const char* Name;
        QSize Frame;
        QList<int> ToolWidths;
        QPoint Expected;
    };
    const TFirstCase cases[] = {
        {"no tool windows: centred", {460, 700}, {}, {410, 150}},
        {"narrow ones fit beside the centred calculator", {460, 700}, {300, 320}, {410, 150}},
        {"the editor moves it left just enough", {460, 700}, {300, 470}, {342, 150}},
        {"one too wide for any place is left out", {460, 700}, {470, 850}, {342, 150}},
        {"only one too wide: centred", {460, 700}, {850}, {410, 150}},
        {"room only from the area's edge on", {460, 700}, {804}, {8, 150}},
        {"a calculator wider than the screen", {1400, 900}, {300}, {0, 50}},
    };
    for (const TFirstCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QPoint place = PlaceMainFirstTime(c.Frame, screen, c.ToolWidths);
        EXPECT_EQ(place, c.Expected);
    }
}

// A dialog centres on its owner, pushed inside the owner's work area.
TEST(DialogPlacement, ADialogCentresOnItsOwner)
{
    struct TCentreCase {
        const char* Name;
        QRect Owner;
        QSize Frame;
        QPoint Expected;
    };
    const TCentreCase cases[] = {
        {"over the owner", {400, 200, 600, 500}, {200, 100}, {600, 400}},
        {"owner at the corner", {0, 0, 100, 80}, {200, 100}, {0, 0}},
        {"owner at the bottom right", {1700, 900, 200, 140}, {400, 300}, {1520, 740}},
    };
    for (const TCentreCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(CentreIn(c.Owner, c.Frame, Left), c.Expected);
    }
}

// A saved place comes back as it was while its title bar can be taken with the mouse on
// some screen; one off every screen comes back onto the screen that holds most of it.
TEST(DialogPlacement, APlaceOffEveryScreenIsBroughtBack)
{
    struct TScreenCase {
        const char* Name;
        QRect Frame;
        QPoint Expected;
    };
    const TScreenCase cases[] = {
        {"inside the first screen", {300, 200, 400, 300}, {300, 200}},
        {"on the second screen", {2500, 300, 400, 300}, {2500, 300}},
        {"across both screens", {1800, 100, 400, 300}, {1800, 100}},
        {"partly off the left edge, title bar still reachable", {-300, 100, 400, 300}, {-300, 100}},
        {"title bar above the top edge", {300, -10, 400, 300}, {300, 0}},
        {"beyond the right screen", {3400, 100, 400, 300}, {2800, 100}},
        {"far below both screens", {500, 5000, 400, 300}, {500, 740}},
        {"a screen that is gone, at the far left", {-2000, 300, 400, 300}, {0, 300}},
        {"into the panel at the bottom", {300, 1039, 400, 300}, {300, 740}},
    };
    for (const TScreenCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(KeepOnScreen(c.Frame, {Left, Right}), c.Expected);
    }
    EXPECT_EQ(AreaOf(QRect(1900, 0, 400, 300), {Left, Right}), Right) << "the larger part decides";
    EXPECT_EQ(AreaOf(QRect(5000, 0, 40, 30), {Left, Right}), Right) << "without overlap the nearest";
    EXPECT_EQ(AreaOf(QRect(0, 0, 40, 30), {}), QRect());
}

// The widget helpers put the frame where the rules say, through the client geometry.
TEST(DialogPlacement, CentredOverTheOwnerWithinTheWorkArea)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget owner;
    owner.setGeometry(area.left() + 300, area.top() + 200, 400, 300);
    owner.show();
    QWidget dialog;
    dialog.resize(200, 100);
    CentreOverOwner(dialog, &owner);
    // Centres agree to the pixel that the halving of even sizes leaves.
    EXPECT_LE((FrameRect(dialog).center() - FrameRect(owner).center()).manhattanLength(), 2);

    owner.setGeometry(area.left(), area.top(), 100, 80);
    CentreOverOwner(dialog, &owner);
    EXPECT_EQ(FrameRect(dialog).topLeft(), area.topLeft()) << "a dialog bigger than its owner at the corner";

    owner.hide();
    CentreOverOwner(dialog, &owner);
    EXPECT_LE(std::abs(FrameRect(dialog).center().x() - area.center().x()), 1) << "an owner not shown is no guide";
    CentreOverOwner(dialog, nullptr);
    EXPECT_LE(std::abs(FrameRect(dialog).center().x() - area.center().x()), 1);
}

TEST(DialogPlacement, WindowsOpenedOneAfterAnotherCascadeBesideTheMainWindow)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget main;
    main.setGeometry(area.left() + 20, area.top() + 20, 200, 300);
    main.show();
    QWidget first, second;
    for (QWidget* window : {&first, &second}) {
        window->resize(150, 100);
        PlaceBesideMain(*window, &main);
        window->show();
    }
    EXPECT_GE(FrameRect(first).left(), FrameRect(main).right()) << "beside the main window";
    EXPECT_GT(FrameRect(second).top(), FrameRect(first).top()) << "the second one cascades";
    EXPECT_TRUE(area.contains(FrameRect(second)));

    // A window a few pixels off the first place, as a frame measured late leaves it,
    // still takes that place.
    second.hide();
    first.move(first.pos() + QPoint(3, 0));
    QWidget third;
    third.resize(150, 100);
    PlaceBesideMain(third, &main);
    EXPECT_GT(FrameRect(third).top(), FrameRect(first).top()) << "cascaded below the one nearly in place";
}

} // namespace
} // namespace qv

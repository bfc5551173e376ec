/*
 * Tests TQvSkin with one 200 × 100 photograph, left half red and right half blue, written into a
 * temporary folder and loaded as all three pictures of a skin resized to 200 × 100. By default the
 * nominal face is 100 × 50, so every nominal coordinate doubles on screen. The fixture records
 * each key's click, press and release notifications by key name. Each test calls Load (or
 * LoadSkin) before it looks up a control by name, then checks scaling, the click rules,
 * recolouring of states, window actions, grid placement, track bars and the fallbacks when there
 * is no photograph.
 */
#include "graphics/gui/QvSkin.h"

#include "machine/DeviceModel.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace qv {
namespace {

// A photograph 200 × 100: the left half red, the right half blue.
std::string WritePhotograph(const test::TTempFolder& Folder, const char* Name)
{
    // Blue is filled first and the left 100 columns are then painted red, so pixel x < 100 is red
    // and x >= 100 is blue; the tests read these colours back through grabs.
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            picture.setPixel(x, y, qRgb(255, 0, 0));
    const std::string path = (Folder.Path() / Name).string();
    picture.save(QString::fromStdString(path));
    return path;
}

// Builds one control entry in nominal face coordinates; for example Left 10 on a 100-wide nominal
// face over the 200-pixel photograph lands at 20.
T_Control Entry(const char* Kind, const char* Name, int Left, int Top, int Width, int Height)
{
    T_Control control;
    control.Control = Kind;
    control.Name = Name;
    control.Left = Left;
    control.Top = Top;
    control.Width = Width;
    control.Height = Height;
    return control;
}

struct TSkinFixture : testing::Test {
    test::TTempFolder Folder;
    TMachine Machine{{}};
    TQvSkin Skin;
    std::vector<std::string> Clicks, Presses, Releases;

    // The same photograph serves as all three pictures. The notification callbacks are assigned
    // after LoadSkin, so they capture only what happens once the skin is built.
    void Load(const T_Controls& Controls, const T_Grids& Grids = {}, int NominalWidth = 100, int NominalHeight = 50)
    {
        const std::string up = WritePhotograph(Folder, "up.png");
        Skin.resize(200, 100);
        Skin.LoadSkin(Folder.Path().string() + "/", up, up, up, NominalWidth, NominalHeight, Controls, {}, Grids,
                      Machine);
        Skin.OnButtonNotify = [this](const std::string& Name) { Clicks.push_back(Name); };
        Skin.OnButtonDownNotify = [this](const std::string& Name) { Presses.push_back(Name); };
        Skin.OnButtonUpNotify = [this](const std::string& Name) { Releases.push_back(Name); };
    }
};

TEST_F(TSkinFixture, ClickCountsOnlyWhenReleasedOverTheKey)
{
    Load({Entry("BUTTON", "12", 10, 10, 20, 10)});
    TQvSkinButton* key = Skin.FindButton("12");
    ASSERT_NE(key, nullptr);
    // Entry (10, 10, 20, 10) doubled gives (20, 20, 40, 20).
    EXPECT_EQ(key->geometry(), QRect(20, 20, 40, 20)) << "a photograph twice the nominal size doubles positions";

    QTest::mousePress(key, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(key, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(Clicks, std::vector<std::string>{"12"});
    EXPECT_EQ(Presses.size(), 1U);
    EXPECT_EQ(Releases.size(), 1U);

    QTest::mousePress(key, Qt::LeftButton, {}, QPoint(5, 5));
    // (100, 100) lies outside the 40 × 20 key, so the press started on the key but the release
    // does not count as a click.
    QTest::mouseRelease(key, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(Clicks.size(), 1U) << "released outside: no key";
    EXPECT_GE(Releases.size(), 2U) << "the release is still reported";

    QTest::mouseClick(key, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(Clicks.size(), 1U);

    // PressKey and ReleaseKey drive the key without the mouse; the second ReleaseKey finds no held
    // key and adds no click.
    key->PressKey();
    EXPECT_TRUE(Clicks.size() == 1U && key->KeyHeld());
    key->ReleaseKey();
    key->ReleaseKey();
    EXPECT_EQ(Clicks.size(), 2U) << "one click per held key";
}

// A face rebuilt for another machine keeps none of the old one's controls, whatever other
// objects the skin holds before them (a control left behind would reach into the freed
// machine).
TEST_F(TSkinFixture, ClearFreesEveryControl)
{
    // Created before Load so that it precedes the controls among the skin's children; Clear must
    // leave it while removing every widget.
    const QObject* other = new QObject(&Skin);
    Load({Entry("BUTTON", "1", 0, 0, 10, 10), Entry("BUTTON", "2", 10, 0, 10, 10), Entry("BUTTON", "3", 20, 0, 10, 10),
          Entry("BUTTON", "4", 30, 0, 10, 10)});
    ASSERT_EQ(Skin.Buttons().size(), 4U);
    Skin.Clear();
    EXPECT_TRUE(Skin.findChildren<QWidget*>().isEmpty());
    EXPECT_TRUE(Skin.children().contains(other));
}

TEST_F(TSkinFixture, StatesWithoutTheirPhotographRecolourTheNormalPicture)
{
    Load({Entry("BUTTON", "12", 10, 10, 20, 10)});
    TQvSkinButton* key = Skin.FindButton("12");
    ASSERT_NE(key, nullptr);
    // With these names empty the key has no picture of its own for the highlighted and disabled
    // states.
    key->SelectedUpBitmapName.clear();
    key->DisabledUpBitmapName.clear();
    // (20, 10) is the middle of the 40 × 20 key; the key starts at skin x 20, so this pixel lies
    // in the red half.
    const auto centre = [key] { return key->grab().toImage().pixel(20, 10); };
    EXPECT_EQ(centre(), qRgb(255, 0, 0));

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(key, &enter);
    EXPECT_EQ(centre(), qRgb(255, 255, 16)) << "the mouse over the key highlights it by brightness";
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(key, &leave);

    key->setEnabled(false);
    // 255 × 96 / 128 = 191.25, kept as 191.
    EXPECT_EQ(centre(), qRgb(191, 0, 0)) << "a disabled key is darkened to 96/128";
}

TEST_F(TSkinFixture, ClickActsOnTheWindow)
{
    Load({Entry("BUTTON", "12", 10, 10, 20, 10)});
    TQvSkinButton* key = Skin.FindButton("12");
    ASSERT_NE(key, nullptr);
    // The skin is shown so that the popup can appear and the close action can hide a visible
    // window.
    Skin.show();
    QMenu menu;
    menu.addAction("Item");
    key->Action = TQvSkinButtonAction::qsbaPopup;
    key->PopupMenu = &menu;
    QTest::mouseClick(key, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(Clicks.size(), 1U) << "the key still reports its click";
    menu.hide();

    key->Action = TQvSkinButtonAction::qsbaClose;
    key->PressKey();
    key->ReleaseKey();
    EXPECT_FALSE(Skin.isVisible());
}

TEST_F(TSkinFixture, GridPlacesButtonsInRowMajorOrder)
{
    T_Grid grid;
    grid.Left = 0;
    grid.Top = 0;
    grid.Width = 90;
    grid.Height = 40;
    grid.RowCount = 2;
    grid.ColumnCount = 2;
    grid.ControlWidth = 10;
    grid.ControlHeight = 10;
    // Cells are filled with controls 1, 2 and 4 in row-major order; control 4 is of kind BUTTON12
    // and is still placed, while 3 is not listed.
    grid.ControlIndexes = "1..2, 4";
    Load({Entry("BUTTON", "1", 0, 0, 1, 1), Entry("BUTTON", "2", 0, 0, 1, 1), Entry("BUTTON", "3", 5, 5, 1, 1),
          Entry("BUTTON12", "4", 0, 0, 1, 1)},
         {grid});
    // Nominal cells (0,0), (80,0), (0,30), doubled on the photograph and the skin.
    EXPECT_EQ(Skin.FindButton("1")->geometry(), QRect(0, 0, 20, 20));
    EXPECT_EQ(Skin.FindButton("2")->geometry(), QRect(160, 0, 20, 20));
    EXPECT_EQ(Skin.FindButton("4")->geometry(), QRect(0, 60, 20, 20));
    // Its own entry (5, 5, 1, 1) doubled.
    EXPECT_EQ(Skin.FindButton("3")->geometry(), QRect(10, 10, 2, 2)) << "outside the grid: its own place";
}

TEST_F(TSkinFixture, GridCellNamingATrackBarIsAnError)
{
    T_Grid grid;
    grid.RowCount = 1;
    grid.ColumnCount = 1;
    grid.ControlIndexes = "1";
    // Control 30 is a track bar, and the grid's only cell names it.
    EXPECT_ANY_THROW(Load({Entry("TRACKBAR", "30", 0, 0, 10, 10)}, {grid}));
}

TEST_F(TSkinFixture, TrackBarClampsNotifiesAndMirrorsAtMax)
{
    // The nominal size equals the photograph's, so the scale is 1 and the bar covers the whole
    // picture.
    Load({Entry("TRACKBAR", "30", 0, 0, 200, 100)}, {}, 200, 100);
    TQvSkinTrackBar* bar = Skin.FindControl("30");
    ASSERT_NE(bar, nullptr);
    int changes = 0;
    bar->OnChange = [&] { ++changes; };
    bar->Style = TQvSkinTrackBarStyle::qstbsSwitch;
    bar->SetMax(1);
    // 5 is above Max 1, so the position is held at 1.
    bar->SetPosition(5);
    EXPECT_EQ(bar->Position(), 1);
    EXPECT_EQ(changes, 2);
    bar->SetQuickPosition(0);
    EXPECT_EQ(changes, 2) << "the machine's own move does not notify";

    const QImage asPhotographed = bar->grab().toImage();
    bar->SetQuickPosition(1);
    const QImage mirrored = bar->grab().toImage();
    // The bar covers the whole photograph: red left and blue right, swapped at Max.
    EXPECT_EQ(qRed(asPhotographed.pixel(5, 5)), 255);
    EXPECT_EQ(qBlue(mirrored.pixel(5, 5)), 255);

    // Moves from 0 (set by SetQuickPosition above) to 1, then the Left key brings it back to 0.
    QTest::keyClick(bar, Qt::Key_Left);
    EXPECT_EQ(bar->Position(), 0);
}

TEST_F(TSkinFixture, MissingPhotographGivesZeroScale)
{
    Skin.resize(200, 100);
    // Empty picture names: no photograph is loaded, yet the button is still created.
    Skin.LoadSkin(Folder.Path().string() + "/", "", "", "", 100, 50, {Entry("BUTTON", "1", 0, 0, 10, 10)}, {}, {},
                  Machine);
    EXPECT_EQ(Skin.ScaleX(), 0);
    EXPECT_EQ(Skin.ScaleY(), 0);
    EXPECT_NE(Skin.FindButton("1"), nullptr);

    // Set before the grab so the face is painted through the stretch path with no picture.
    Skin.InternalFilterStretch = true;
    const QImage face = Skin.grab().toImage();
    EXPECT_EQ(face.pixelColor(150, 80), Skin.palette().button().color()) << "the face falls back to the key colour";
}

TEST_F(TSkinFixture, WithoutAutoAlignTheFaceScalesByTheLargerRatio)
{
    Load({});
    // With auto align off, a 400 × 100 window is expected to give both axes the same factor, 2.
    Skin.SetAutoAlign(false);
    Skin.resize(400, 100);
    EXPECT_FLOAT_EQ(Skin.ScaleX(), 2);
    EXPECT_FLOAT_EQ(Skin.ScaleY(), 2);
}

} // namespace
} // namespace qv

/*
 * Tests the form base and the placement and confirmation helpers inside a running Qt application.
 * It covers nested update locks, saving and restoring window placement through a settings store,
 * where centred and borderless windows go, the confirmation dialog's answer, layout and check box,
 * and zooming of all forms. TTestSettings installs a TConfigFile in a temporary folder as the
 * application's settings while it exists. The zoom tests install a TQvApp with SetApp and remove
 * it at the end, because RescaleAllForms changes its scale and fonts.
 */
#include "forms/gui/FormBase.h"

#include "shell/ConfigFile.h"
#include "shell/QvApp.h"
#include "support/ConfirmationAnswer.h"
#include "support/RecordingLog.h"
#include "support/RecordingMessageSink.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace qv {

// A dialog that counts its paintings.
class TPaintCountingForm : public TFormBase {
    Q_OBJECT
public:
    // Incremented on each paintEvent, so a test can tell whether a repaint happened between two
    // checks.
    int Paints = 0;

protected:
    void paintEvent(QPaintEvent* Event) override
    {
        ++Paints;
        TFormBase::paintEvent(Event);
    }
};

// A dialog that frees other top-level windows when its texts are set again, as a window
// that builds itself anew frees its parts.
class TFreeingForm : public TFormBase {
    Q_OBJECT
public:
    std::vector<QWidget*> Victims;

    // Calls the base first, then deletes every window in Victims, so those windows vanish while
    // RescaleAllForms is still walking the top-level windows.
    void UpdateTexts() override
    {
        TFormBase::UpdateTexts();
        for (QWidget* victim : Victims)
            delete victim;
        Victims.clear();
    }
};

namespace {

// A settings store in a temporary folder, the application's while it exists.
class TTestSettings {
public:
    // Folder, Log and Messages are declared before Store, so they exist when Store is built from
    // them. The destructor clears the application's settings before Store is destroyed.
    TTestSettings() : Store(Folder.Path() / "Settings.cfg", Log, Messages) { SetSettings(&Store); }
    ~TTestSettings() { SetSettings(nullptr); }

    test::TTempFolder Folder;
    test::TRecordingLog Log;
    test::TRecordingMessageSink Messages;
    TConfigFile Store;
};

// Two locks need two unlocks. After the inner unlock the count is still 1, updates stay disabled
// and no paint happens. The outer unlock repaints, and a third unlock leaves the count at 0.
TEST(FormBase, NestedLocksRedrawOnlyAfterTheOuterUnlock)
{
    TPaintCountingForm form;
    form.DoCreate();
    form.show();
    QApplication::processEvents();
    const int painted = form.Paints;

    form.LockUpdate();
    form.LockUpdate();
    form.update();
    QApplication::processEvents();
    form.UnlockUpdate();
    form.update();
    QApplication::processEvents();
    EXPECT_EQ(form.Paints, painted) << "the inner unlock keeps the window still";
    EXPECT_FALSE(form.updatesEnabled());

    form.UnlockUpdate();
    QApplication::processEvents();
    EXPECT_GT(form.Paints, painted);
    EXPECT_TRUE(form.updatesEnabled());
    EXPECT_EQ(form.UpdateLockCount(), 0);
    form.UnlockUpdate();
    EXPECT_EQ(form.UpdateLockCount(), 0) << "an unlock too many changes nothing";
}

// Closing writes the geometry under keys named from the object name, such as Dialog.Left and
// Dialog.Width, but writes no Dialog.Visible key, so reading it gives back the default true. A new
// form with the same name gets the geometry at DoCreate without being shown.
TEST(FormBase, PlacementWithoutVisibilityOnCloseAndAtCreation)
{
    TTestSettings settings;
    QRect place;
    {
        TPaintCountingForm form;
        form.setObjectName("Dialog");
        form.DoCreate();
        form.resize(200, 100);
        form.show();
        form.move(140, 90);
        place = form.geometry();
        form.close();
    }
    EXPECT_EQ(settings.Store.ReadInteger("Dialog.Left", -1), place.left());
    EXPECT_EQ(settings.Store.ReadInteger("Dialog.Width", -1), 200);
    EXPECT_EQ(settings.Store.ReadBool("Dialog.Visible", true), true) << "no visibility is written";

    TPaintCountingForm again;
    again.setObjectName("Dialog");
    again.DoCreate();
    EXPECT_EQ(again.geometry(), place);
    EXPECT_FALSE(again.isVisible());
}

// W.Left and W.Top are stored as 30. Dialog and borderless windows keep (7, 9). Single-border
// windows move to (30, 30), or, for "Unknown" without keys, to the work area's centre: on a
// 1920-wide area, left plus (1920 - 200) / 2 = 860. A window that moves is then marked Designed.
TEST(FormBase, PlacementOfCentredAndBorderlessWindows)
{
    TTestSettings settings;
    for (const char* key : {"W.Left", "W.Top"})
        settings.Store.WriteInteger(key, 30);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    struct TPlacementCase {
        TBorderStyle Style;
        TFormPosition Position;
        bool StoredKeys;
        bool Moves;       // takes the stored place (or the centre without one)
        bool ToTheCentre; // without stored keys, the centre of the work area
    };
    const TPlacementCase cases[] = {
        {TBorderStyle::Dialog, TFormPosition::ScreenCenter, true, false, false},
        {TBorderStyle::None, TFormPosition::Designed, true, false, false},
        {TBorderStyle::Single, TFormPosition::Designed, true, true, false},
        {TBorderStyle::Single, TFormPosition::ScreenCenter, true, true, false},
        {TBorderStyle::Single, TFormPosition::ScreenCenter, false, true, true},
    };
    for (const TPlacementCase& row : cases) {
        SCOPED_TRACE(static_cast<int>(row.Style) * 10 + static_cast<int>(row.Position));
        QWidget form;
        form.setObjectName(row.StoredKeys ? "W" : "Unknown");
        form.setFixedSize(200, 100);
        form.move(7, 9);
        SetBorderStyle(form, row.Style);
        SetFormPosition(form, row.Position);
        LoadPlacement(form, settings.Store, false);
        QPoint expected(7, 9);
        if (row.Moves)
            expected = row.ToTheCentre ? QPoint(area.left() + (area.width() - 200) / 2, area.top() + (area.height() - 100) / 2)
                                       : QPoint(30, 30);
        EXPECT_EQ(form.pos(), expected);
        EXPECT_EQ(FormPosition(form), row.Moves ? TFormPosition::Designed : row.Position);
    }
}

// Covers all four combinations of the check box and the answer. The check box state is stored
// under AskAgain whichever answer was given.
TEST(FormBase, ConfirmationStoresTheCheckBoxWhateverTheAnswer)
{
    TTestSettings settings;
    const struct {
        bool ShowNextTime, Yes;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.ShowNextTime << row.Yes);
        const auto asked = test::AnswerConfirmation(row.ShowNextTime, row.Yes);
        EXPECT_EQ(Confirm("Plain title", "SQuitConfirmation", "AskAgain"), row.Yes);
        EXPECT_TRUE(*asked);
        EXPECT_EQ(settings.Store.ReadBool("AskAgain", !row.ShowNextTime), row.ShowNextTime);
    }
}

// A fixed 470 by 110 dialog with Yes as the default button. It is centred on the primary screen's
// work area using its frame size, so the window border is included.
TEST(FormBase, ConfirmationDialogLayout)
{
    TFormConfirmation dialog("Plain title", "SQuitConfirmation");
    EXPECT_EQ(dialog.windowTitle(), "Plain title");
    EXPECT_EQ(dialog.size(), QSize(470, 110));
    EXPECT_TRUE(dialog.ShowNextTime());
    EXPECT_EQ(dialog.findChild<QPushButton*>("YesButton")->geometry(), QRect(250, 75, 100, 25));
    EXPECT_TRUE(dialog.findChild<QPushButton*>("YesButton")->isDefault());
    EXPECT_EQ(dialog.findChild<QPushButton*>("NoButton")->geometry(), QRect(360, 75, 100, 25));
    EXPECT_EQ(dialog.findChild<QCheckBox*>("CheckBox")->geometry(), QRect(10, 75, 230, 25));
    EXPECT_EQ(dialog.findChild<QLabel*>("Label")->geometry(), QRect(10, 10, 450, 40));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(dialog.pos().x(), area.left() + (area.width() - dialog.frameGeometry().width()) / 2);
    EXPECT_EQ(dialog.pos().y(), area.top() + (area.height() - dialog.frameGeometry().height()) / 2);
}

// ScaleForm(12, 10) scales by 12/10: 470 by 110 becomes 564 by 132, and the No button goes from
// (360, 75, 100, 25) to (432, 90, 120, 30). Both fonts go to 12 points. RescaleAllForms(10, 10)
// brings the size back to 470 by 110.
TEST(FormBase, ZoomScalesAFixedDialogAndSetsTheApplicationFont)
{
    TQvApp app;
    SetApp(&app);
    {
        TFormConfirmation dialog("Plain title", "SQuitConfirmation");
        dialog.ScaleForm(12, 10, true);
        EXPECT_EQ(dialog.size(), QSize(564, 132));
        EXPECT_EQ(dialog.findChild<QPushButton*>("NoButton")->geometry(), QRect(432, 90, 120, 30));
        EXPECT_EQ(app.ScaleM, 12);
        EXPECT_EQ(app.ScaleD, 10);
        EXPECT_EQ(app.Font.Size, 12);
        EXPECT_EQ(app.FixedFont.Size, 12);
        EXPECT_EQ(dialog.font().pointSize(), 12);
        EXPECT_EQ(dialog.UpdateLockCount(), 0);

        RescaleAllForms(10, 10);
        EXPECT_EQ(dialog.size(), QSize(470, 110));
        EXPECT_EQ(app.ScaleM, 10);
        EXPECT_EQ(app.Font.Size, 10);
    }
    SetApp(nullptr);
}

// A change of font size that frees top-level windows on its way passes over them.
TEST(FormBase, ZoomPassesOverWindowsFreedMeanwhile)
{
    // Twenty top-level windows are deleted during the first rescale. The scale must still reach
    // 12, and Victims must end empty.
    TQvApp app;
    SetApp(&app);
    {
        TFreeingForm form;
        for (int i = 0; i < 20; ++i)
            form.Victims.push_back(new QWidget);
        RescaleAllForms(12, 10);
        EXPECT_TRUE(form.Victims.empty());
        EXPECT_EQ(app.ScaleM, 12);
        RescaleAllForms(10, 10);
    }
    SetApp(nullptr);
}

} // namespace
} // namespace qv

#include "FormBaseTest.moc"

/*
 * Tests the window that turns the simulator's display into a picture. A typed size shapes the
 * picture within bounds, and an empty or unreadable one falls back to the display's size. The
 * window fits its picture at first show, follows the calculator on refresh ticks only while shown,
 * and has its own menu item. The fixture shows the main window on the MK-61, keys in a number and
 * then shows the capture form. Form() looks that form up among the simulator's forms on every
 * call, and Size() drives its edits and renders.
 */
#include "windows/gui/IndicatorCaptureForm.h"

#include "graphics/gui/SimulatorIndicator.h"
#include "machine/Devices.h"
#include "shell/ApplicationCore.h"
#include "shell/Languages.h"
#include "shell/Simulator.h"
#include "windows/gui/MainForm.h"
#include "platform/gui/MenuPictures.h"
#include "support/DistAppFolder.h"
#include "support/RecordingMessageSink.h"
#include "support/ScopedFormClass.h"

#include <QApplication>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace qv {
namespace {

// The main window with its face on the MK-61 showing a number, and the display picture
// registered and shown.
class IndicatorCaptureFormTest : public testing::Test {
protected:
    IndicatorCaptureFormTest()
    {
        // The language is chosen before the main window is built, so the menu text checked in
        // MenuItem comes from English.txt.
        LanguageManager()->SetCurrent(LanguageManager()->IndexOfFile("English.txt"));
        Core.Settings().WriteString("Machine", "MK-61.cfg");
        Core.Settings().WriteBool("ExitConfirmation", false);
        Main = std::make_unique<TMainForm>(Core.Simulator(), Core.Settings());
        Main->show();
        // UpdateIndicator follows the presses, so the display already shows the number when the
        // capture form first renders.
        for (const char* key : {"21", "31", "41"})  // 2, 3, 4
            Main->SkinButtonNotify(key);
        Core.Simulator().Machine()->UpdateIndicator();
        Form().show();
    }
    // The body runs before any member is destroyed, so the main window closes and goes while Core,
    // the registration and the folder still exist.
    ~IndicatorCaptureFormTest() override
    {
        Main->close();
        Main.reset();
    }

    // Searches on each call rather than caching a pointer; it throws logic_error if no capture
    // form is among the simulator's forms.
    TIndicatorCaptureForm& Form()
    {
        for (const auto& form : Core.Simulator().Forms())
            if (auto* capture = dynamic_cast<TIndicatorCaptureForm*>(form.get()))
                return *capture;
        throw std::logic_error("no display picture");
    }
    // Dereferences FindDisplay unchecked; the first test asserts that it is not null.
    static TSimulatorIndicator& Display() { return *TIndicatorCaptureForm::FindDisplay(); }
    // Symmetric is set before the edits, so Render reads all three together; the tests then read
    // the edits back to see the size Render used.
    void Size(const char* Width, const char* Height, bool Symmetric)
    {
        Form().SymmetricCheck().setChecked(Symmetric);
        Form().WidthEdit().setText(Width);
        Form().HeightEdit().setText(Height);
        Form().Render();
    }

    test::TDistAppFolder folder{QV_TEST_DIST_DIR};
    // Declared before Core, so the capture form class is registered by the time Core and the main
    // window create their forms.
    test::TScopedFormClass registration{SimulatorFormClass<TIndicatorCaptureForm>()};
    test::TRecordingMessageSink Messages;
    TApplicationCore Core{folder.Path(), Messages, [](int) {}};
    std::unique_ptr<TMainForm> Main;
};

TEST_F(IndicatorCaptureFormTest, AtTheDisplaysSizeThePictureIsWhatTheFaceShows)
{
    ASSERT_NE(TIndicatorCaptureForm::FindDisplay(), nullptr);
    // With both edits empty and no symmetry, the picture takes the display's own size, and the
    // edits are filled with it.
    Size("", "", false);
    EXPECT_EQ(Form().WidthEdit().text().toInt(), Display().width());
    EXPECT_EQ(Form().HeightEdit().text().toInt(), Display().height());
    const QImage shown = Display().grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(Form().Picture().convertToFormat(QImage::Format_RGB32), shown);
}

TEST_F(IndicatorCaptureFormTest, EditsShowTheSizeUsed)
{
    // The expected picture sizes are written in display pixels, so w and h are read first.
    const int w = Display().width(), h = Display().height();
    const struct {
        const char* Width;
        const char* Height;
        bool Symmetric;
        int PictureWidth, PictureHeight;
    } cases[] = {
        {"2000", "1000", false, 1024, 256},
        {"abc", "50", false, w, 50},
        {"500", "", true, 500, 500 * h / w},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Width) + " × " + c.Height);
        Size(c.Width, c.Height, c.Symmetric);
        EXPECT_EQ(Form().Picture().size(), QSize(c.PictureWidth, c.PictureHeight));
        EXPECT_EQ(Form().WidthEdit().text().toInt(), c.PictureWidth);
        EXPECT_EQ(Form().HeightEdit().text().toInt(), c.PictureHeight);
    }
}

// Shown the first time, the window holds its whole picture: no scroll bars over empty
// space, none over a cut picture.
TEST_F(IndicatorCaptureFormTest, TheWindowFitsItsPictureAtFirstShow)
{
    // "PanelRender" is the object name of the scroll area that holds the picture.
    auto* area = Form().findChild<QScrollArea*>("PanelRender");
    ASSERT_NE(area, nullptr);
    ASSERT_FALSE(Form().Picture().isNull());
    EXPECT_EQ(Form().Picture().size(), Display().size());
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    EXPECT_GE(area->viewport()->width(), Form().Picture().width());
    EXPECT_GE(area->viewport()->height(), Form().Picture().height());
}

// While shown, the picture follows the calculator at the application's refresh ticks;
// hidden, it does no work.
TEST_F(IndicatorCaptureFormTest, ThePictureFollowsTheCalculatorWhileShown)
{
    const QImage before = Form().Picture();
    // A key press, then the indicator update, then Notify, which stands in for one of the
    // application's refresh ticks.
    const auto press = [this](const char* Key) {
        Main->SkinButtonNotify(Key);
        Core.Simulator().Machine()->UpdateIndicator();
        Core.Simulator().NotifyEvents.Notify();
    };
    press("21");
    EXPECT_NE(Form().Picture(), before);
    EXPECT_EQ(Form().Picture().convertToFormat(QImage::Format_RGB32),
              Display().grab().toImage().convertToFormat(QImage::Format_RGB32));

    // Until a size is typed, the picture keeps the display's size as the face changes.
    Main->resize(Main->width() * 3 / 2, Main->height() * 3 / 2);
    // Lets the resize reach the face before the tick, so the picture is compared with the
    // display's new size.
    QApplication::processEvents();
    Core.Simulator().NotifyEvents.Notify();
    EXPECT_EQ(Form().Picture().size(), Display().size());
    EXPECT_EQ(Form().WidthEdit().text().toInt(), Display().width());

    const QImage shown = Form().Picture();
    Core.Simulator().NotifyEvents.Notify();
    // An unchanged cacheKey means the same image data, so a tick with nothing new drew nothing.
    EXPECT_EQ(Form().Picture().cacheKey(), shown.cacheKey()) << "nothing changed, nothing drawn";
    Form().hide();
    press("31");
    EXPECT_EQ(Form().Picture().cacheKey(), shown.cacheKey());
    // The comparison follows show() with no tick, so showing the window must itself bring the
    // picture up to date.
    Form().show();
    EXPECT_EQ(Form().Picture().convertToFormat(QImage::Format_RGB32),
              Display().grab().toImage().convertToFormat(QImage::Format_RGB32));
}

TEST_F(IndicatorCaptureFormTest, MenuItem)
{
    QAction* item = Form().CreateMenuItem();
    EXPECT_EQ(item->text().toStdString(), "Display picture");
    EXPECT_EQ(item->shortcut(), QKeySequence("Alt+I"));
    EXPECT_EQ(item->data().toInt(), 1);
    EXPECT_NE(MenuPicture(IndicatorCapturePicture).pixmap(16, 16).toImage(),
              MenuPicture(ProgramCapturePicture).pixmap(16, 16).toImage());
    // The test deletes the action it created, since CreateMenuItem's result has no owner here.
    delete item;
}

} // namespace
} // namespace qv

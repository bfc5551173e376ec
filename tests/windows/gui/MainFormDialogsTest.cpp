/*
 * Tests the dialogs the main window opens: the tips then the tricks at startup, OK in the settings
 * reaching the skin's filtering, and the Help menu's items and About box. These dialogs run their
 * own event loops, so AnswerWindows starts a timer that scans the visible top-level windows and
 * clicks or closes them from inside those loops. The fixture installs the application's tips keys
 * and removes them when it ends; each test builds Form itself after writing the settings it needs.
 */
#include "windows/gui/MainForm.h"

#include "shell/ApplicationCore.h"
#include "shell/Languages.h"
#include "shell/Simulator.h"
#include "support/DistAppFolder.h"
#include "support/RecordingMessageSink.h"
#include "dialogs/gui/FormAbout.h"
#include "dialogs/gui/FormTips.h"
#include "dialogs/gui/SettingsForm.h"
#include "dialogs/gui/TricksForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace qv {
namespace {

// The built program's data, the application's tips keys, and the main window on the
// MK-61; no question when it closes.
class MainFormDialogsTest : public ::testing::Test {
protected:
    MainFormDialogsTest() : Folder(QV_TEST_DIST_DIR), Core(Folder.Path(), Messages, [](int) {})
    {
        SetTipsKeys(ApplicationTipsKeys(Folder.Path()));
        Core.Settings().WriteString("Machine", "MK-61.cfg");
        Core.Settings().WriteBool("ExitConfirmation", false);
    }
    // The form is closed and released before the tips keys are cleared, so no later test starts
    // with these keys set.
    ~MainFormDialogsTest() override
    {
        if (Form)
            Form->close();
        Form.reset();
        SetTipsKeys({});
    }

    // Every few milliseconds, until the test ends, Answer sees each visible top-level window.
    void AnswerWindows(std::function<void(QWidget&)> Answer)
    {
        // The timer is a child of Form, so it stops when the form is destroyed; Form must
        // therefore exist before AnswerWindows is called.
        auto* timer = new QTimer(Form.get());
        // Answer is copied into the slot, but whatever it captures by reference must outlive the
        // form.
        QObject::connect(timer, &QTimer::timeout, [Answer] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->isVisible())
                    Answer(*window);
        });
        timer->start(10);
    }

    test::TDistAppFolder Folder;
    test::TRecordingMessageSink Messages;
    TApplicationCore Core;
    std::unique_ptr<TMainForm> Form;
};

TEST_F(MainFormDialogsTest, TipsThenTricksGreetTheUserOnceTheWindowIsShown)
{
    Core.Settings().WriteBool("ShowTricksAtStartup", true);
    // With LastTip at 1 the startup tip is number 2, which is checked on the label and as the
    // saved LastTip.
    Core.Settings().WriteInteger("LastTip", 1);
    Form = std::make_unique<TMainForm>(Core.Simulator(), Core.Settings());
    QString tipNumber;
    bool tricksShown = false, tricksAfterTips = false;
    AnswerWindows([&](QWidget& Window) {
        if (auto* tips = qobject_cast<TFormTips*>(&Window)) {
            tipNumber = tips->LabelNumber().text();
            tips->ButtonOkay().click();
        } else if (auto* tricks = qobject_cast<TTricksForm*>(&Window)) {
            tricksShown = true;
            // True only if the tips window was answered before the tricks window appeared.
            tricksAfterTips = !tipNumber.isEmpty();
            EXPECT_FALSE(tricks->Tricks().empty()) << "the English tricks archive";
            tricks->close();
        }
    });
    Form->show();
    // The dialogs come up through the event loop after show(), so the test waits up to ten seconds
    // for the tricks.
    EXPECT_TRUE(QTest::qWaitFor([&] { return tricksShown; }, 10000));
    EXPECT_TRUE(tipNumber.startsWith("2/")) << tipNumber.toStdString();
    EXPECT_TRUE(tricksAfterTips);
    EXPECT_EQ(Core.Settings().ReadInteger("LastTip", -1), 2);
}

TEST_F(MainFormDialogsTest, SettingsAppliedWithOkReachTheFace)
{
    Core.Settings().WriteBool("ShowTipsAtStartup", false);
    Form = std::make_unique<TMainForm>(Core.Simulator(), Core.Settings());
    ASSERT_FALSE(Form->Skin().FilterStretch());
    AnswerWindows([](QWidget& Window) {
        if (auto* settings = qobject_cast<TSettingsForm*>(&Window)) {
            dynamic_cast<QCheckBox&>(settings->Editor("HighQualityCheck")).setChecked(true);
            settings->OkButton().click();
        }
    });
    // The timer clicks OK while the settings dialog runs, so both checks below see the applied
    // value as soon as the call returns.
    Form->ItemSettingsClick();
    EXPECT_TRUE(Core.Simulator().BilinearFiltering);
    EXPECT_TRUE(Form->Skin().FilterStretch());
}

TEST_F(MainFormDialogsTest, HelpMenuOpensTipsTricksAndAboutAndHidesTheAddressesThereAreNot)
{
    Core.Settings().WriteBool("ShowTipsAtStartup", false);
    Form = std::make_unique<TMainForm>(Core.Simulator(), Core.Settings());
    QMenu* help = nullptr;
    for (QAction* action : Form->menuBar()->actions())
        if (action->text() == QString::fromStdString(GetText("SMenuHelp")))
            help = action->menu();
    ASSERT_NE(help, nullptr);
    // Emitting aboutToShow runs the menu's update, which hides the items that have no address,
    // before the visible items are read.
    emit help->aboutToShow();
    QStringList visible;
    for (QAction* action : help->actions())
        if (action->isVisible() && !action->isSeparator())
            visible << action->text();
    const QStringList expected = {QString::fromStdString(GetText("STipsItem")),
                                  QString::fromStdString(GetText("STricksItem")),
                                  QString::fromStdString(GetText("SItemAbout") + "...")};
    EXPECT_EQ(visible, expected);

    bool aboutShown = false;
    AnswerWindows([&](QWidget& Window) {
        if (auto* about = qobject_cast<TFormAbout*>(&Window)) {
            aboutShown = about->ListAbout().topLevelItemCount() > 0;
            about->ButtonClose().click();
        }
    });
    // The About item is the menu's last action; the timer closes the box only once it has seen
    // rows in its list.
    help->actions().last()->trigger();
    EXPECT_TRUE(aboutShown);
}

} // namespace
} // namespace qv

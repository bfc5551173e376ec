/*
 * Drives the desktop main window through its public handlers and through Qt events, checking keys,
 * switches, captions, window size, documents, file dialogs and menus. Each test builds a
 * TRunningApp on its own application folder. Before the window exists, the app writes the model
 * and turns off the exit and restart questions, so the window reads those settings. Key presses
 * are observed by wrapping the skin's button notifier, and the display is read through the
 * indicator device. A restart is a first TRunningApp going out of scope and a second one built on
 * the same folder. The three tool-window classes declared here reach the program only through
 * TScopedFormClass in the menu tests.
 */
#include "windows/gui/MainForm.h"

#include "machine/Devices.h"
#include "machine/ElektronikaMachine.h"
#include "shell/ApplicationCore.h"
#include "shell/Languages.h"
#include "shell/Simulator.h"
#include "forms/gui/ChildForm.h"
#include "support/ConfirmationAnswer.h"
#include "support/DistAppFolder.h"
#include "support/FileDialogAnswer.h"
#include "support/RecordingMessageSink.h"
#include "support/ScopedFormClass.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <ostream>

// Window sizes in the failure messages.
static void PrintTo(const QSize& Size, std::ostream* Out)
{
    *Out << Size.width() << "x" << Size.height();
}

namespace qv {

// A tool window of the tests' own.
class TNotesForm : public TChildForm {
    Q_OBJECT
public:
    // The title set here is what the Windows menu lists for a shown instance ("Notes"), while the
    // Tools menu item for the class reads "NotesForm".
    explicit TNotesForm(TSimulator& Simulator) : TChildForm(Simulator) { setWindowTitle("Notes"); }
};

// Two tool windows of one menu group.
class TListingForm : public TChildForm {
    Q_OBJECT
public:
    // Forms that share a MenuGroup sit together in the Tools menu, after a separator that parts
    // them from forms with no group; the expected order is NotesForm, -, ListingForm, LabelsForm.
    static constexpr std::string_view MenuGroup = "Program";
    explicit TListingForm(TSimulator& Simulator) : TChildForm(Simulator) {}
};

// The same group as TListingForm, and in the expected Tools menu it follows ListingForm.
class TLabelsForm : public TChildForm {
    Q_OBJECT
public:
    static constexpr std::string_view MenuGroup = "Program";
    explicit TLabelsForm(TSimulator& Simulator) : TChildForm(Simulator) {}
};

namespace {

namespace fs = std::filesystem;

// An application folder on the built program's data.
class TGuiAppFolder : public test::TDistAppFolder {
public:
    // Tests that check a restart build two TRunningApp objects on one instance of this folder, so
    // the second finds what the first saved there.
    TGuiAppFolder() : TDistAppFolder(QV_TEST_DIST_DIR) {}
};

// The application core and its main window on a model, with no questions asked.
class TRunningApp {
public:
    // An empty Machine leaves the folder's saved model as it is; the restart tests use it to see
    // which model comes back.
    TRunningApp(const fs::path& Folder, const std::string& Machine)
        : Core(Folder, Messages, [](int) {})
    {
        if (!Machine.empty())
            Core.Settings().WriteString("Machine", Machine);
        // With both questions off, closing and restarting open no modal box that would stop the
        // test; the restart test turns one back on itself.
        Core.Settings().WriteBool("ExitConfirmation", false);
        Core.Settings().WriteBool("ResetConfirmation", false);
        // Built only after the settings are written, so the window starts from them.
        Form = std::make_unique<TMainForm>(Core.Simulator(), Core.Settings());
    }
    // Closing here runs the window's quit path while Core still exists, since Core is destroyed
    // only after the destructor body; the restart tests depend on it to leave the saved state in
    // the folder.
    ~TRunningApp() { Close(); }

    // Closes the window as the user would (settings saved, automatic state written).
    void Close()
    {
        // A second call, or the destructor after an explicit Close, finds Form empty and does
        // nothing.
        if (!Form)
            return;
        // close comes before reset so the window's own close handling saves settings; reset then
        // destroys it.
        Form->close();
        Form.reset();
    }

    TSimulator& Simulator() { return Core.Simulator(); }
    std::string Display()
    {
        // Refreshes the indicator from the machine first, so the text read is the current display
        // and not an earlier one.
        Simulator().Machine()->UpdateIndicator();
        // Every model the tests use has an indicator device; the result of FindDevice is not
        // checked for null.
        return Simulator().Machine()->FindDevice<TIndicator>()->Value();
    }
    // Counts the keys the face reports while still passing them to the window.
    void CountKeys()
    {
        // The lambda still forwards to SkinButtonNotify, so the machine reacts as it would without
        // counting, and Clicks gets one more under the key's skin name, "21" for the digit 2 of
        // the MK-61.
        Form->Skin().OnButtonNotify = [this](const std::string& Name) {
            ++Clicks[Name];
            Form->SkinButtonNotify(Name);
        };
    }

    test::TRecordingMessageSink Messages;
    TApplicationCore Core;
    std::unique_ptr<TMainForm> Form;
    // Reading a name never pressed through operator[] adds it with 0, so a check of a key that was
    // not pressed reads 0.
    std::map<std::string, int> Clicks;
};

// True when the character appears anywhere in the display text, whatever its place.
bool HasDigit(const std::string& Text, char Digit)
{
    return Text.find(Digit) != std::string::npos;
}

TEST(MainForm, MouseKeyActsOnReleaseOverTheKeyOnly)
{
    TGuiAppFolder folder;
    TRunningApp app(folder.Path(), "MK-61.cfg");
    app.CountKeys();
    TQvSkinButton* two = app.Form->Skin().FindButton("21"); // digit 2
    ASSERT_NE(two, nullptr);
    const QPoint centre = two->rect().center();

    // The empty braces are no keyboard modifiers.
    QTest::mousePress(two, Qt::LeftButton, {}, centre);
    EXPECT_EQ(app.Clicks["21"], 0) << "the key acts on release";
    QTest::mouseRelease(two, Qt::LeftButton, {}, centre);
    EXPECT_EQ(app.Clicks["21"], 1);
    EXPECT_TRUE(HasDigit(app.Display(), '2'));

    QTest::mousePress(two, Qt::LeftButton, {}, centre);
    // The point (-5, height + 5) is left of and below the key's rectangle, so the release happens
    // off the key after a press on it.
    QTest::mouseRelease(two, Qt::LeftButton, {}, QPoint(-5, two->height() + 5));
    EXPECT_EQ(app.Clicks["21"], 1) << "a release outside the key sends nothing";
}

TEST(MainForm, PcKeysPressOnceAndActOnRelease)
{
    TGuiAppFolder folder;
    TRunningApp app(folder.Path(), "MK-61.cfg");
    app.CountKeys();
    app.Form->KeyTyped("2");
    // A second KeyTyped before any release is taken as the held key repeating, so no second press
    // is counted.
    app.Form->KeyTyped("2"); // auto-repeat while held
    EXPECT_EQ(app.Clicks["21"], 0);
    app.Form->KeyReleased();
    EXPECT_EQ(app.Clicks["21"], 1);
    app.Form->KeyTyped("3");
    app.Form->KeyReleased();
    EXPECT_EQ(app.Clicks["22"], 1) << "the next key works after the release";

    // "\r" is read as the character "=", so the key counted is the one the key map gives to "=".
    app.Form->KeyTyped("\r"); // Enter types "="
    app.Form->KeyReleased();
    // A key map line has the form "<button>=<text>", so the line for "=" ends with "=="; a line
    // "XY==" names the button "XY".
    const auto enter = std::find_if(app.Simulator().KeyMap.begin(), app.Simulator().KeyMap.end(),
                                    [](const std::string& Line) { return Line.ends_with("=="); });
    ASSERT_NE(enter, app.Simulator().KeyMap.end());
    // Cutting the last two characters, "==", leaves the button's skin name.
    EXPECT_EQ(app.Clicks[enter->substr(0, enter->size() - 2)], 1);
}

// Control keys reach the keys their model maps them to (the key maps write them as
// "#08" and "#27").
TEST(MainForm, BackspaceAndEscapeClearTheDisplay)
{
    // One control key per model: the MK-61 clears with Backspace, the MK-60 with Escape.
    struct TCase {
        const char* Machine;
        const char* Key;
        const char* KeyName; // in the key's tool tip
    };
    for (const TCase& c : {TCase{"MK-61.cfg", "\b", "Backspace"}, TCase{"MK-60.cfg", "\x1b", "Esc"}}) {
        SCOPED_TRACE(c.Machine);
        TGuiAppFolder folder;
        TRunningApp app(folder.Path(), c.Machine);
        app.Form->KeyTyped("7");
        app.Form->KeyReleased();
        // The 7 must be on the display first, or its absence afterwards would prove nothing.
        ASSERT_NE(app.Display().find('7'), std::string::npos);
        app.Form->KeyTyped(c.Key);
        app.Form->KeyReleased();
        EXPECT_EQ(app.Display().find('7'), std::string::npos) << app.Display();
        // The map as loaded holds the control character itself, so ends_with(c.Key) finds its
        // line.
        const auto line = std::find_if(app.Simulator().KeyMap.begin(), app.Simulator().KeyMap.end(),
                                       [&](const std::string& Line) { return Line.ends_with(c.Key); });
        ASSERT_NE(line, app.Simulator().KeyMap.end());
        // The button name is the text before the first '=' of the line.
        const TQvSkinButton* button = app.Form->Skin().FindButton(line->substr(0, line->find('=')));
        ASSERT_NE(button, nullptr);
        // The tool tip names the PC key in brackets, as "[Backspace]" or "[Esc]".
        EXPECT_TRUE(button->toolTip().contains(QString("[%1]").arg(c.KeyName))) << button->toolTip().toStdString();
    }
}

TEST(MainForm, MultiCharacterKeyTextPressesItsKeyOnce)
{
    TGuiAppFolder folder;
    TRunningApp app(folder.Path(), "MK-60.cfg");
    app.CountKeys();
    const auto line = std::find_if(app.Simulator().KeyMap.begin(), app.Simulator().KeyMap.end(),
                                   [](const std::string& Line) { return Line.ends_with("=M+"); });
    ASSERT_NE(line, app.Simulator().KeyMap.end());
    // Cutting "=M+", three characters, leaves the name of the key whose text is "M+".
    const std::string key = line->substr(0, line->size() - 3);

    app.Form->KeyTyped("m");
    // "m" is kept as "M", the start of the key text "M+", and presses nothing yet.
    EXPECT_EQ(app.Form->KeyBuffer(), "M");
    app.Form->KeyReleased();
    app.Form->KeyTyped("+");
    app.Form->KeyReleased();
    // Once "+" completes "M+", that key is pressed once and the buffer empties.
    EXPECT_EQ(app.Clicks[key], 1);
    EXPECT_TRUE(app.Form->KeyBuffer().empty());

    app.Form->KeyTyped("M");
    // "MQ" begins no key text, so the buffer is dropped instead of being kept.
    app.Form->KeyTyped("Q"); // continues no key text
    EXPECT_TRUE(app.Form->KeyBuffer().empty());
}

TEST(MainForm, SwitchesReachTheMachineAndResetComesBack)
{
    TGuiAppFolder folder;
    TRunningApp app(folder.Path(), "MK-61.cfg");
    TMachine& machine = *app.Simulator().Machine();
    ASSERT_GT(machine.SwitchCount(), 0);
    int id = -1, position = -1;
    // GetSwitch fills id and position through its reference arguments; the last switch is used.
    machine.GetSwitch(machine.SwitchCount() - 1, id, position);
    // The face control of a switch is found by the switch's id written as a decimal number.
    TQvSkinTrackBar* bar = app.Form->Skin().FindControl(std::to_string(id));
    ASSERT_NE(bar, nullptr);
    ASSERT_LT(bar->Min(), bar->Max());

    // Moves to the opposite end: at Min it goes to Max, anywhere else to Min; with a range 0 to 2
    // and position 1 the result is 0.
    const int moved = position == bar->Min() ? bar->Max() : bar->Min();
    // SetPosition carries the change to the machine, as the next read of the switch shows.
    bar->SetPosition(moved);
    int newId = -1, newPosition = -1;
    machine.GetSwitch(machine.SwitchCount() - 1, newId, newPosition);
    EXPECT_EQ(newPosition, moved);

    // The face shows the machine's position again after the machine is refreshed.
    bar->SetQuickPosition(position);
    app.Simulator().UpdateAll();
    EXPECT_EQ(bar->Position(), moved);
}

// A PC key is read by the character the layout in use makes it type and, when the key
// map knows no such character, by its place on the keyboard as a US keyboard has it.
TEST(MainForm, PcKeysWorkWithEveryKeyboardLayout)
{
    TGuiAppFolder folder;
    TRunningApp app(folder.Path(), "MK-61.cfg");
    app.CountKeys();
    // Returns the skin name of the button whose key map text is Text, or an empty string when the
    // map has no such line; for "F" a line "NN=F" gives "NN".
    const auto button = [&app](const std::string& Text) {
        for (const std::string& line : app.Simulator().KeyMap)
            if (line.ends_with("=" + Text))
                return line.substr(0, line.size() - Text.size() - 1);
        return std::string();
    };
    const struct {
        const char* Layout;
        QString Typed;
        quint32 Keycode; // X key code of the key's place
        Qt::KeyboardModifiers Modifiers;
        const char* Presses; // key map text of the key pressed, empty for none
    } cases[] = {
        {"us", "f", 41, Qt::NoModifier, "F"},
        {"ru", QString::fromUtf8("а"), 41, Qt::NoModifier, "F"},
        {"ru", QString::fromUtf8("у"), 26, Qt::NoModifier, "E"},
        {"ru", QString::fromUtf8("з"), 33, Qt::NoModifier, "P"},
        {"ru", QString::fromUtf8("и"), 56, Qt::NoModifier, "B"},
        {"ru", QString::fromUtf8("К"), 45, Qt::ShiftModifier, "K"},
        {"ru", ".", 61, Qt::NoModifier, "."}, // the layout's own full stop
        {"ru", QString::fromUtf8("ю"), 60, Qt::NoModifier, "."},
        {"ru", "+", 21, Qt::ShiftModifier, "+"},
        {"fr", "&", 10, Qt::NoModifier, "1"},
        {"el", QString::fromUtf8("φ"), 41, Qt::NoModifier, "F"},
        {"ru", QString(QChar(1)), 41, Qt::ControlModifier, ""}, // Ctrl is no calculator key
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Layout) + " " + c.Typed.toStdString());
        const std::map<std::string, int> before = app.Clicks;
        // The Qt key code is 0, so the form can go only by the typed text and by the native scan
        // code given as Keycode; virtual key and native modifiers are 0.
        QKeyEvent press(QEvent::KeyPress, 0, c.Modifiers, c.Keycode, 0, 0, c.Typed);
        QApplication::sendEvent(app.Form.get(), &press);
        QKeyEvent release(QEvent::KeyRelease, 0, c.Modifiers, c.Keycode, 0, 0, c.Typed);
        QApplication::sendEvent(app.Form.get(), &release);
        std::map<std::string, int> expected = before;
        // An empty Presses means no key at all, and comparing the whole map catches a press of any
        // key.
        if (*c.Presses) {
            const std::string name = button(c.Presses);
            ASSERT_FALSE(name.empty()) << "the MK-61 maps " << c.Presses;
            ++expected[name];
        }
        EXPECT_EQ(app.Clicks, expected);
        // After each case the buffer is empty, so no part of a key text is carried into the next
        // case.
        EXPECT_EQ(app.Form->KeyBuffer(), "");
    }
}

TEST(MainForm, PauseShowsInTheCaption)
{
    TGuiAppFolder folder;
    TRunningApp app(folder.Path(), "MK-61.cfg");
    // The paused text is looked up in the current language, so the check holds in any language.
    const QString paused = QString::fromStdString(GetText("SPaused"));
    EXPECT_FALSE(app.Form->windowTitle().contains(paused));
    // Pause stops the machine, which the caption then reports.
    QTest::keyClick(app.Form.get(), Qt::Key_Pause);
    EXPECT_FALSE(app.Simulator().Machine()->Active());
    EXPECT_TRUE(app.Form->windowTitle().contains(paused));
    // The Freeze/Unfreeze command resumes the machine, and the caption drops the paused text.
    app.Form->FreezeUnfreezeItemClick();
    EXPECT_FALSE(app.Form->windowTitle().contains(paused));
}

// Over the face, a paused machine says that it takes no keys and how it goes on; a
// program paused before a step names the step.
TEST(MainForm, APausedMachineSaysSoOnTheFace)
{
    TGuiAppFolder folder;
    TRunningApp app(folder.Path(), "MK-61.cfg");
    // The window must be shown, or isVisible would be false for the banner whether it was meant to
    // show or not.
    app.Form->show();
    // The banner is found by its object name.
    auto* banner = app.Form->findChild<QLabel*>("PausedBanner");
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->isVisible());
    QTest::keyClick(app.Form.get(), Qt::Key_Pause);
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(banner->text().toStdString(), GetText("SFacePaused"));
    // The banner's rectangle lies wholly inside the face's.
    EXPECT_TRUE(app.Form->Skin().geometry().contains(banner->geometry()));
    QTest::keyClick(app.Form.get(), Qt::Key_Pause);
    EXPECT_FALSE(banner->isVisible());

    // dynamic_cast on a reference throws std::bad_cast if the MK-61 were not a programmable
    // Elektronika machine.
    auto& machine = dynamic_cast<TElektronikaProgrammableMachine&>(*app.Simulator().Machine());
    // Instruction pointer 7, running mode and inactive stand for a program paused before step 7.
    machine.Processor->SetIP(7);
    machine.SetMode(ModeRunning);
    machine.SetActive(false);
    // UpdateCaption also refreshes the banner, which now shows the step with two digits, "07".
    app.Form->UpdateCaption();
    EXPECT_TRUE(banner->isVisible());
    EXPECT_TRUE(banner->text().contains("07")) << banner->text().toStdString();
}

TEST(MainForm, TheNotifierLeavesAnUnchangedCaptionAlone)
{
    TGuiAppFolder folder;
    TRunningApp app(folder.Path(), "MK-61.cfg");
    app.Form->show();
    // Waiting for the window to be exposed makes sure it has reached the window manager before
    // changes are counted.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app.Form.get()));
    // Every title or modified flag given to the window goes to the window manager.
    struct TCaptionChanges : QObject {
        int Count = 0;
        bool eventFilter(QObject*, QEvent* Event) override
        {
            // Both kinds of event count, since either one is passed to the window manager.
            if (Event->type() == QEvent::WindowTitleChange || Event->type() == QEvent::ModifiedChange)
                ++Count;
            // Returning false lets every event go on to the window as usual.
            return false;
        }
    } changes;
    app.Form->installEventFilter(&changes);
    for (int i = 0; i < 5; ++i)
        app.Simulator().NotifyEvents.Notify();
    // Five notifications with nothing changed give no title or modified change at all.
    EXPECT_EQ(changes.Count, 0);
    QTest::keyClick(app.Form.get(), Qt::Key_Pause);
    // A pause changes the caption once, and the five notifications after it change nothing more.
    EXPECT_EQ(changes.Count, 1);
    for (int i = 0; i < 5; ++i)
        app.Simulator().NotifyEvents.Notify();
    EXPECT_EQ(changes.Count, 1);
    app.Form->removeEventFilter(&changes);
}

TEST(MainForm, WindowKeepsTheFaceProportions)
{
    TGuiAppFolder folder;
    TRunningApp app(folder.Path(), "B3-34.cfg");
    const QImage& up = app.Form->Skin().UpBitmap();
    ASSERT_FALSE(up.isNull());
    TQvSizeConstraints& c = app.Form->SizeConstraints();
    // The proportion the window keeps is that of the face's up bitmap, width to height.
    EXPECT_EQ(c.PropWidth(), up.width());
    EXPECT_EQ(c.PropHeight(), up.height());
    // PropClient applies the proportion to the client area, so the menu bar and frame are not part
    // of the ratio.
    EXPECT_TRUE(c.PropClient());
    app.Form->show();
    // 700x300 is far wider than the face; ConstraintsChanged applies the constraints, and
    // processEvents lets the new size settle.
    app.Form->resize(700, 300);
    app.Form->ConstraintsChanged();
    QCoreApplication::processEvents();
    const QSize face = app.Form->Skin().size();
    // A tolerance of 0.02 allows for pixel rounding of the fitted size.
    EXPECT_NEAR(double(face.width()) / face.height(), double(up.width()) / up.height(), 0.02);
}

TEST(MainForm, AFirstStartShowsTheWholeFaceAndALanguageChangeKeepsTheSize)
{
    TGuiAppFolder folder;
    TRunningApp app(folder.Path(), "MK-61.cfg");
    app.Form->show();
    QCoreApplication::processEvents();
    const QImage& up = app.Form->Skin().UpBitmap();
    const QSize face = app.Form->Skin().size();
    EXPECT_NEAR(double(face.width()) / face.height(), double(up.width()) / up.height(), 0.02);
    // The whole window, frame included, fits the screen's available height on a first start.
    EXPECT_LE(app.Form->frameGeometry().height(), app.Form->screen()->availableGeometry().height());

    const QSize shown = app.Form->size();
    TLanguageManager& languages = *LanguageManager();
    const int english = languages.CurrentIndex();
    // A change of language rebuilds texts but must not resize the window.
    languages.SetCurrent(languages.IndexOfFile("Russian.txt"));
    QCoreApplication::processEvents();
    EXPECT_EQ(app.Form->size(), shown);
    // The language manager is shared by every test, so English is put back for those that follow.
    languages.SetCurrent(english);
}

// How the user leaves the main window before quitting.
struct TPlacementCase {
    const char* Name;
    // The size is set by resize after the first start's layout has settled.
    std::optional<QSize> Size; // none: as the first start shows it
};

TEST(MainForm, TheSizeSavedAtQuitComesBackAtEveryStart)
{
    // One case keeps the size the first start chose; the other leaves the window square, off the
    // face's proportions.
    const TPlacementCase cases[] = {
        {"as the first start shows it", std::nullopt},
        {"square, off the face's proportions", QSize(500, 500)},
    };
    for (const TPlacementCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TGuiAppFolder folder;
        QSize saved;
        {
            TRunningApp app(folder.Path(), "MK-61.cfg");
            app.Form->show();
            QCoreApplication::processEvents();
            if (c.Size)
                app.Form->resize(*c.Size);
            saved = app.Form->size();
        }
        QSize second;
        {
            TRunningApp app(folder.Path(), "MK-61.cfg");
            app.Form->show();
            QCoreApplication::processEvents();
            second = app.Form->size();
            const QImage& up = app.Form->Skin().UpBitmap();
            const QSize face = app.Form->Skin().size();
            EXPECT_NEAR(double(face.width()) / face.height(), double(up.width()) / up.height(), 0.02);
        }
        // A saved size in the face's proportions comes back as it is; another is fitted
        // inside it.
        if (c.Size)
            EXPECT_EQ(second.height(), saved.height());
        else
            EXPECT_EQ(second, saved);
        // A third start on the same folder must reproduce the second start's size exactly, so the
        // fitting is stable and does not drift from one start to the next.
        TRunningApp third(folder.Path(), "MK-61.cfg");
        third.Form->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(third.Form->size(), second);
    }
}

TEST(MainForm, SavedDocumentReopensWithModelStateAndProperties)
{
    TGuiAppFolder folder;
    TRunningApp app(folder.Path(), "MK-61.cfg");
    app.Form->KeyTyped("7");
    app.Form->KeyReleased();
    app.Simulator().Document().SetTitle("Seven");
    const fs::path file = folder.Path() / "Programs" / "seven.qv";
    // The document is saved into the folder's Programs folder, where the later open finds it.
    app.Simulator().SaveAs(file, 0);

    // Switching to the B3-34 replaces the document and the display, so the later checks show what
    // the reopened file brings back.
    app.Simulator().SetMachineIndex(app.Simulator().Machines().IndexOf("B3-34.cfg", ""));
    EXPECT_EQ(app.Simulator().Document().MachineFile, "B3-34.cfg");
    EXPECT_FALSE(HasDigit(app.Display(), '7'));

    // Reopening through the recent files item restores the document's model, its title and the 7
    // on the display.
    app.Form->MRUListClick(file.string());
    EXPECT_EQ(app.Simulator().Document().MachineFile, "MK-61.cfg");
    EXPECT_EQ(app.Simulator().Document().Title, "Seven");
    EXPECT_TRUE(HasDigit(app.Display(), '7'));
    // The face belongs to the MK-61 again, as the MK-61 key "21" is found.
    EXPECT_NE(app.Form->Skin().FindButton("21"), nullptr) << "the face was rebuilt";
}

TEST(MainForm, SettingsAndAutomaticStateSurviveARestart)
{
    TGuiAppFolder folder;
    {
        // The first session ends with the block, and its close writes settings and the automatic
        // state.
        TRunningApp app(folder.Path(), "MK-54.cfg");
        app.Form->KeyTyped("4");
        app.Form->KeyReleased();
        app.Form->KeyTyped("2");
        app.Form->KeyReleased();
        app.Simulator().Document().SetAuthor("Tester");
        // A name with a comma and a space checks that the recent list keeps such a name whole
        // across a restart.
        app.Simulator().RecentFiles.Add("/no/such, file.qv");
    }
    EXPECT_TRUE(fs::exists(folder.Path() / "Base" / "Quorvantinumerix.autosave"));
    // An empty model leaves the one the first session saved, MK-54.
    TRunningApp again(folder.Path(), "");
    EXPECT_EQ(again.Simulator().Document().MachineFile, "MK-54.cfg");
    EXPECT_EQ(again.Simulator().Document().Author, "Tester");
    // The 4 and 2 typed before the restart come back on the display as "42".
    EXPECT_NE(again.Display().find("42"), std::string::npos);
    ASSERT_EQ(again.Simulator().RecentFiles.Items().size(), 1U);
    EXPECT_EQ(again.Simulator().RecentFiles.Items()[0], "/no/such, file.qv");
}

// Each entry of a file dialog names its patterns once: "Document (*.qv)", not
// "Document (*.qv) (*.qv)", and the first entry each pattern once.
void ExpectEachPatternOnce(const QStringList& Filters)
{
    ASSERT_FALSE(Filters.isEmpty());
    for (const QString& filter : Filters) {
        // One '(' per entry rules out a pattern list written twice, as "Document (*.qv) (*.qv)".
        EXPECT_EQ(filter.count('('), 1) << filter.toStdString();
        // section('(', 1) takes the text after the first '(', and chopped(1) drops the closing
        // ')'; "Document (*.qv *.lst)" gives "*.qv *.lst".
        const QString patterns = filter.section('(', 1).chopped(1);
        const QStringList each = patterns.split(' ');
        // A set has one member per distinct pattern, so its size equals the list's only when no
        // pattern repeats.
        EXPECT_EQ(QSet<QString>(each.begin(), each.end()).size(), each.size()) << filter.toStdString();
    }
}

// The document dialogs as a user meets them over two sessions: Open starts in the
// programs folder, then where the user last was, also after a restart; Save of the
// automatic state proposes a new name in the programs folder, and what is saved under a
// new name is a recent file.
TEST(MainForm, DocumentDialogsStartWhereTheUserLastWasAcrossARestart)
{
    TGuiAppFolder folder;
    const fs::path programs = folder.Path() / "Programs", elsewhere = folder.Path() / "elsewhere";
    fs::create_directories(elsewhere);
    // The sample is copied under a new name into a folder of the user's, away from the programs
    // folder.
    fs::copy_file(fs::path(QV_TEST_DIST_DIR) / "Programs" / "MK-61 Greatest common divisor.qv", elsewhere / "gcd.qv");
    // Converts a path to the QString form in which the dialog reports folders and file names.
    const auto q = [](const fs::path& Path) { return QString::fromStdString(Path.string()); };
    {
        TRunningApp app(folder.Path(), "MK-61.cfg");
        // AnswerFileDialog answers the dialog the command opens with the given path and reports
        // what the dialog showed.
        const test::TFileDialogSeen open =
            test::AnswerFileDialog(q(elsewhere / "gcd.qv"), [&] { app.Form->OpenStateItemClick(); });
        ASSERT_TRUE(open.Shown);
        EXPECT_EQ(open.Folder, q(programs)) << "the first time";
        EXPECT_TRUE(open.Places.contains(QUrl::fromLocalFile(q(programs))));
        ExpectEachPatternOnce(open.Filters);
        EXPECT_EQ(app.Simulator().Document().FileName, elsewhere / "gcd.qv");
        // Saving is checked in Russian and then in English, so the pattern texts are right in both
        // and English is the language left in force.
        for (const char* language : {"Russian.txt", "English.txt"}) {
            LanguageManager()->SetCurrent(LanguageManager()->IndexOfFile(language));
            const test::TFileDialogSeen save = test::AnswerFileDialog("", [&] { app.Form->SaveAsItemClick(); });
            SCOPED_TRACE(language);
            ExpectEachPatternOnce(save.Filters);
            // A document with a file of its own is proposed under that file's name and folder.
            EXPECT_EQ(save.Proposed, q(elsewhere / "gcd.qv")) << "a document of the user's is saved where it is";
        }
    }
    TRunningApp again(folder.Path(), "");
    // The restart takes up the automatic state, whose model is MK-61.
    ASSERT_EQ(again.Simulator().Document().MachineFile, "MK-61.cfg") << "the automatic state";
    const test::TFileDialogSeen open = test::AnswerFileDialog("", [&] { again.Form->OpenStateItemClick(); });
    EXPECT_EQ(open.Folder, q(elsewhere)) << "where the user last was";

    // Saving the automatic state asks for a name and proposes "Untitled.qv" in the programs
    // folder; the answer given is "mine.qv" there.
    const test::TFileDialogSeen save = test::AnswerFileDialog(q(programs / "mine.qv"), [&] { again.Form->SaveStateItemClick(); });
    ASSERT_TRUE(save.Shown) << "Save asks for a name";
    EXPECT_EQ(save.Folder, q(programs));
    EXPECT_EQ(save.Proposed, q(programs / "Untitled.qv"));
    EXPECT_TRUE(fs::is_regular_file(programs / "mine.qv"));
    ASSERT_FALSE(again.Simulator().RecentFiles.Items().empty());
    // The newly named file heads the recent list.
    EXPECT_EQ(again.Simulator().RecentFiles.Items().front(), (programs / "mine.qv").string());
    EXPECT_EQ(test::AnswerFileDialog("", [&] { again.Form->OpenStateItemClick(); }).Folder, q(programs))
        << "the folder saved into is the last one";
}

TEST(MainForm, KeysCarryTheirLegendAndPcKey)
{
    TGuiAppFolder folder;
    TRunningApp app(folder.Path(), "MK-61.cfg");
    TQvSkinButton* two = app.Form->Skin().FindButton("21");
    ASSERT_NE(two, nullptr);
    // The key's accessible name is its legend, and the tool tip shows the PC key that presses it.
    EXPECT_EQ(two->accessibleName(), "2");
    EXPECT_TRUE(two->toolTip().contains("[2]"));
}

// The menu of the menu bar whose title is the language text of Key.
QMenu* MenuTitled(TMainForm& Form, const char* Key)
{
    // The title is looked up in the current language on each call, so the function still finds the
    // menu after a change of language; it returns nullptr when no menu matches.
    for (QAction* action : Form.menuBar()->actions())
        if (action->text() == QString::fromStdString(GetText(Key)))
            return action->menu();
    return nullptr;
}

TEST(MainForm, ToolWindowsAppearInTheToolsAndWindowsMenus)
{
    TGuiAppFolder folder;
    // The class is registered before the app is built, so the window makes its menus with it; the
    // app is declared later and is destroyed first, while the class is still registered.
    test::TScopedFormClass notesClass(SimulatorFormClass<TNotesForm>());
    TRunningApp app(folder.Path(), "MK-61.cfg");
    QMenu* tools = MenuTitled(*app.Form, "SToolsMenuHint");
    QMenu* windows = MenuTitled(*app.Form, "SWindowsMenuHint");
    ASSERT_NE(tools, nullptr);
    ASSERT_NE(windows, nullptr);
    ASSERT_EQ(tools->actions().size(), 1);
    EXPECT_EQ(tools->actions()[0]->text(), "NotesForm");
    EXPECT_TRUE(tools->menuAction()->isVisible());
    // The single registered class gives the one form at index 0.
    auto& notes = dynamic_cast<TNotesForm&>(*app.Simulator().Forms().at(0));

    // Opening the Windows menu twice must rebuild its items, not add them again.
    emit windows->aboutToShow();
    emit windows->aboutToShow();
    EXPECT_EQ(windows->actions().size(), 1) << "only Minimize while no tool window is shown";
    // Triggering the Tools item shows the window, and the Windows menu then lists it by its title.
    tools->actions()[0]->trigger();
    EXPECT_TRUE(notes.isVisible());
    emit windows->aboutToShow();
    ASSERT_EQ(windows->actions().size(), 2);
    EXPECT_EQ(windows->actions()[1]->text(), "Notes");

    // Another model brings a fresh set of tool windows, and one item each.
    app.Simulator().SetMachineIndex(app.Simulator().Machines().IndexOf("B3-34.cfg", ""));
    ASSERT_EQ(tools->actions().size(), 1);
    EXPECT_EQ(tools->actions()[0]->text(), "NotesForm");
}

TEST(MainForm, ToolWindowsOfOneGroupStandTogether)
{
    TGuiAppFolder folder;
    test::TScopedFormClass notesClass(SimulatorFormClass<TNotesForm>());
    test::TScopedFormClass listingClass(SimulatorFormClass<TListingForm>());
    test::TScopedFormClass labelsClass(SimulatorFormClass<TLabelsForm>());
    TRunningApp app(folder.Path(), "MK-61.cfg");
    QMenu* tools = MenuTitled(*app.Form, "SToolsMenuHint");
    ASSERT_NE(tools, nullptr);
    QStringList items;
    // Separators are written as "-", so order and grouping are compared in one list.
    for (const QAction* action : tools->actions())
        items << (action->isSeparator() ? "-" : action->text());
    EXPECT_EQ(items, QStringList({"NotesForm", "-", "ListingForm", "LabelsForm"}));
}

// The menus take their texts from the language, with "..." where a dialog follows, and
// their shortcuts and pictures from the same rows.
TEST(MainForm, MenuItemsFollowTheLanguage)
{
    TGuiAppFolder folder;
    TRunningApp app(folder.Path(), "MK-61.cfg");
    // Looks up the File menu anew on each call, under its title in the current language.
    const auto itemTexts = [&app] {
        QMenu* file = MenuTitled(*app.Form, "SFileMenuHint");
        QStringList texts;
        for (const QAction* action : file ? file->actions() : QList<QAction*>())
            texts << (action->isSeparator() ? "-" : action->text());
        return texts;
    };
    const auto expected = [] {
        // Builds an item text from the current language, adding More, such as "...", to items that
        // open a dialog.
        const auto text = [](const char* Key, const char* More = "") { return QString::fromStdString(GetText(Key) + More); };
        return QStringList({text("SNewItem", "..."), text("SLoadStateItem", "..."), text("SProgramBrowserItem", "..."),
                            text("SRecentFilesItem"), text("SReplacedWorkItem", "..."), text("SSaveStateItem"),
                            text("SSaveAsItem", "..."), "-",
                            text("SItemFileProperties", "..."), "-", text("SItemExit")});
    };
    EXPECT_EQ(itemTexts(), expected());
    TLanguageManager& languages = *LanguageManager();
    const int english = languages.CurrentIndex();
    languages.SetCurrent(languages.IndexOfFile("Russian.txt"));
    // The check would mean nothing if the Russian file were not found and the language stayed the
    // same.
    ASSERT_NE(languages.CurrentIndex(), english);
    EXPECT_EQ(itemTexts(), expected());
    // Guards against the Russian lookups returning the English texts.
    EXPECT_NE(itemTexts()[0].toStdString(), "New...");
    languages.SetCurrent(english);

    const QAction* newItem = MenuTitled(*app.Form, "SFileMenuHint")->actions().at(0);
    // New carries the platform's standard New shortcut and an icon, taken from the same row as its
    // text.
    EXPECT_EQ(newItem->shortcut(), QKeySequence(QKeySequence::New));
    EXPECT_FALSE(newItem->icon().isNull());
}

TEST(MainForm, RecentFilesListAboveTheirCommands)
{
    TGuiAppFolder folder;
    TRunningApp app(folder.Path(), "MK-61.cfg");
    app.Simulator().RecentFiles.Add("/no/such/a.qv");
    app.Simulator().RecentFiles.Add("/no/such/b.qv");
    QMenu* file = MenuTitled(*app.Form, "SFileMenuHint");
    ASSERT_NE(file, nullptr);
    // Opening the File menu twice must rebuild the recent list, not add its files again.
    for (int open = 0; open < 2; ++open)
        emit file->aboutToShow();
    // The recent files item is the fourth in the File menu: New, Load, Program browser, Recent
    // files.
    QMenu* recent = file->actions().at(3)->menu();
    ASSERT_NE(recent, nullptr);
    EXPECT_TRUE(recent->menuAction()->isVisible());
    QStringList items;
    for (const QAction* action : recent->actions())
        items << (action->isSeparator() ? "-" : action->text());
    // The newest file comes first, each with a numbered mnemonic, and the two commands follow a
    // separator.
    EXPECT_EQ(items, QStringList({"&1 /no/such/b.qv", "&2 /no/such/a.qv", "-",
                                  QString::fromStdString(GetText("SItemRemoveObsolete")),
                                  QString::fromStdString(GetText("SItemClearMRU"))}));
    // Index 3, after the two files and the separator, is Remove obsolete; neither file exists, so
    // both go.
    recent->actions().at(3)->trigger();
    EXPECT_TRUE(app.Simulator().RecentFiles.Items().empty()) << "neither file exists";
    emit file->aboutToShow();
    // With the list empty, the recent files submenu is hidden when the File menu opens again.
    EXPECT_FALSE(recent->menuAction()->isVisible());
}

TEST(MainForm, RestartAsksUntilTheUserSaysNotToAskAgain)
{
    TGuiAppFolder folder;
    TRunningApp app(folder.Path(), "MK-61.cfg");
    app.Core.Settings().WriteBool("ResetConfirmation", true);
    app.Form->KeyTyped("2");
    app.Form->KeyReleased();

    // The test answers no and asks not to be asked again, as the checks after it show: the state
    // stays and the setting turns off.
    auto asked = test::AnswerConfirmation(false, false);
    app.Form->RestartItemClick();
    EXPECT_TRUE(*asked);
    EXPECT_TRUE(HasDigit(app.Display(), '2')) << "no: the calculator keeps its state";
    EXPECT_FALSE(app.Core.Settings().ReadBool("ResetConfirmation", true));

    asked = test::AnswerConfirmation(true, false);
    app.Form->RestartItemClick();
    // Events are processed so the restart has taken effect before the display is read.
    QApplication::processEvents();
    EXPECT_FALSE(*asked) << "the next request proceeds without asking";
    EXPECT_FALSE(HasDigit(app.Display(), '2'));
}

} // namespace
} // namespace qv

#include "MainFormTest.moc"

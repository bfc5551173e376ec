/*
 * Tests for the program editor window on the MK-61. Each test reaches the editor as the
 * simulator's first form and writes or reads program memory through the machine. It drives the
 * window by typing into its command box, pressing keys, clicking, triggering its named actions or
 * painting with its delegate. Results are read from the list model's rows, roles and dataChanged
 * signals, from the debugger's breakpoints, the machine's step mode, the run-state line, the
 * clipboard and the message sink. Tests that need focus, a visible page, painting or mouse hits
 * show the window first.
 */
#include "windows/gui/ProgramEditorForm.h"

#include "machine/ElektronikaMachine.h"
#include "platform/Timer.h"
#include "shell/ApplicationCore.h"
#include "shell/Languages.h"
#include "shell/Simulator.h"
#include "platform/gui/MenuPictures.h"
#include "windows/gui/ProgramListModel.h"
#include "support/DistAppFolder.h"
#include "support/RecordingMessageSink.h"
#include "support/ScopedFormClass.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace qv {
namespace {

// The application core on the built program's data, in English, with the program editor
// registered, on a model of the catalogue.
class ProgramEditorFormTest : public testing::Test {
protected:
    ProgramEditorFormTest() { SelectModel("MK-61.cfg"); }
    ~ProgramEditorFormTest() override { Simulator().DisconnectForms(); }

    void SelectModel(const char* Model)
    {
        // English is set each time, then the model is chosen by its configuration file name.
        LanguageManager()->SetCurrent(LanguageManager()->IndexOfFile("English.txt"));
        Simulator().SetMachineIndex(Simulator().Machines().IndexOf(Model, ""));
    }
    TSimulator& Simulator() { return Core.Simulator(); }
    TElektronikaProgrammableMachine& Machine()
    {
        return dynamic_cast<TElektronikaProgrammableMachine&>(*Simulator().Machine());
    }
    // at(0) throws when no form exists, and the reference dynamic_cast throws std::bad_cast if the
    // first form is of another class.
    TProgramEditorForm& Form() { return dynamic_cast<TProgramEditorForm&>(*Simulator().Forms().at(0)); }
    int Code(int Step) { return Machine().ProgramMemory.GetByte(Step); }
    // An invalid current index gives row -1, which is what the failed-entry checks would see.
    int Cursor() { return Form().List().currentIndex().row(); }
    void PutCursor(int Row) { Form().List().setCurrentIndex(Form().Model().index(Row, 0)); }
    // Types Text into the command box character by character, as a keyboard would.
    void Type(const QString& Text)
    {
        for (const QChar c : Text) {
            // Key_unknown carries no key code, so only the character text reaches the line edit;
            // navigation and shortcuts are left to Press.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(&Form().EditCommand(), &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(&Form().EditCommand(), &release);
        }
    }
    void Press(Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        // Unlike Type, keyClick sends a real key code, so arrows, Return, Escape and the editing
        // shortcuts reach the box.
        QTest::keyClick(&Form().EditCommand(), Key, Modifiers);
    }

    test::TDistAppFolder folder{QV_TEST_DIST_DIR};
    test::TScopedFormClass registration{SimulatorFormClass<TProgramEditorForm>()};
    test::TRecordingMessageSink Messages;
    TApplicationCore Core{folder.Path(), Messages, [](int) {}};
};

// The Cyrillic spelling, the arrow form and the Latin spelling must all store the same code. Text
// that is no command stores nothing and leaves the cursor on 5, yet the box is still emptied.
TEST_F(ProgramEditorFormTest, CommandsTypedInEitherNamingStoreTheSameCode)
{
    const struct {
        const char* Text;
        int Code;  // -1: nothing is stored
    } cases[] = {
        {"ИП0", 0x60},
        {"П→x 0", 0x60},
        {"IP0", 0x60},
        {"К x→П 7", 0xB7},
        {"what", -1},
    };
    Form().SetEditMode();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        // Each case starts again from 0x54 at step 5, so an entry that stores nothing shows as
        // that code left in place.
        Machine().ProgramMemory.SetByte(5, 0x54);
        Form().UpdateView();
        PutCursor(5);
        Type(QString::fromUtf8(c.Text));
        Press(Qt::Key_Return);
        const int stored = c.Code < 0 ? 0x54 : c.Code;
        EXPECT_EQ(Code(5), stored);
        EXPECT_EQ(Cursor(), c.Code < 0 ? 5 : 6);
        EXPECT_TRUE(Form().EditCommand().text().isEmpty());
        // Column 1 shows the stored code as EditorCodeText formats it.
        EXPECT_EQ(Form().Model().index(5, 1).data().toString().toStdString(),
                  EditorCodeText(static_cast<std::uint8_t>(stored)));
    }
}

// The command box takes what the command table and the keys show, a jump with its target
// too; every row and every cell of the command table has the describer's hint.
TEST_F(ProgramEditorFormTest, TheCommandBoxTakesTheCommandTablesSpellingsAndRowsHaveHints)
{
    Form().SetEditMode();
    const struct {
        const char* Text;
        std::vector<int> Codes;
    } cases[] = {
        {"F sin", {0x1C}}, {"Кх≠0 0", {0x70}}, {"К max", {0x36}}, {"В/О", {0x52}}, {"FL0 02", {0x5D, 0x02}},
        {"БП 05", {0x51, 0x05}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        PutCursor(10);
        Type(QString::fromUtf8(c.Text));
        Press(Qt::Key_Return);
        for (std::size_t i = 0; i < c.Codes.size(); ++i)
            EXPECT_EQ(Code(10 + static_cast<int>(i)), c.Codes[i]);
        EXPECT_EQ(Cursor(), 10 + static_cast<int>(c.Codes.size()));
    }
    // After the last entry, "БП 05" is at steps 10 and 11. Both the command cell of step 10 and
    // the address step 11 give "GTO 05" as their tooltip.
    Form().UpdateView();
    EXPECT_EQ(Form().Model().index(10, 2).data(Qt::ToolTipRole).toString().toStdString(), "GTO 05");
    EXPECT_EQ(Form().Model().index(11, 0).data(Qt::ToolTipRole).toString().toStdString(), "GTO 05")
        << "the address step belongs to its jump";
}

TEST_F(ProgramEditorFormTest, KeysOfTheCommandBoxMoveTheCursor)
{
    // Shown, so the list has a page height for PageDown to move by.
    Form().show();
    Form().SetEditMode();
    PutCursor(5);
    const struct {
        Qt::Key Key;
        int Row;
    } cases[] = {
        {Qt::Key_Down, 6}, {Qt::Key_Up, 5}, {Qt::Key_End, 104}, {Qt::Key_Home, 0},
        {Qt::Key_PageDown, -1},  // a page further, however tall the page
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Key);
        Press(c.Key);
        if (c.Row >= 0)
            EXPECT_EQ(Cursor(), c.Row);
        else
            EXPECT_GT(Cursor(), 1);
    }
    EXPECT_TRUE(Form().EditCommand().text().isEmpty()) << "the keys never reach the box";
}

TEST_F(ProgramEditorFormTest, OnlyRowsThatChangedAreRepainted)
{
    Form().show();
    Form().UpdateView();
    QSignalSpy spy(&Form().Model(), &QAbstractItemModel::dataChanged);
    // Gathers every row named by the dataChanged signals since the last call and then clears the
    // spy. Each signal must span columns 0 to 2, that is whole rows.
    const auto repainted = [&spy] {
        std::set<int> rows;
        for (const QList<QVariant>& signal : spy) {
            const auto first = signal[0].value<QModelIndex>(), last = signal[1].value<QModelIndex>();
            EXPECT_EQ(first.column(), 0);
            EXPECT_EQ(last.column(), 2);
            for (int row = first.row(); row <= last.row(); ++row)
                rows.insert(row);
        }
        spy.clear();
        return rows;
    };

    // The first UpdateView above sets the baseline; calling again with nothing changed must report
    // no rows.
    Form().UpdateView();
    EXPECT_EQ(repainted(), std::set<int>{});
    Machine().ProgramMemory.SetByte(7, 0x13);
    Form().UpdateView();
    EXPECT_EQ(repainted(), std::set<int>{7});
    // A jump takes the step after it as its address.
    Machine().ProgramMemory.SetByte(20, 0x51);
    Form().UpdateView();
    EXPECT_EQ(repainted(), (std::set<int>{20, 21}));
    // Moving the instruction pointer repaints the row it left, 0, and the row it reached, 30.
    Machine().Processor->SetIP(30);
    Form().UpdateView();
    EXPECT_EQ(repainted(), (std::set<int>{0, 30}));
    PutCursor(40);
    // Toggling at the cursor repaints only row 40 and sets BreakpointRole there.
    Form().Item("SProgramEditorToggle").trigger();
    EXPECT_EQ(repainted(), std::set<int>{40});
    EXPECT_TRUE(Form().Model().index(40, 0).data(TProgramListModel::BreakpointRole).toBool());
}

// The row backgrounds and the breakpoint dot, painted by the list's delegate into an
// image of one address cell.
TEST_F(ProgramEditorFormTest, RowsShowTheCursorTheInstructionPointerAndBreakpoints)
{
    // The instruction pointer and a breakpoint are on step 3 and the cursor on step 5, while step
    // 4 has neither.
    Machine().Processor->SetIP(3);
    Form().UpdateView();
    PutCursor(5);
    Form().Debugger().Toggle(3);
    const auto paint = [this](int Row) {
        // The image is filled black first, so a pixel the delegate does not paint cannot pass as a
        // background. Pixel (58, 1) samples the background and (8, 10) the place of the dot.
        QImage image(60, 20, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        option.font = Form().List().font();
        option.widget = &Form().List();
        Form().List().itemDelegate()->paint(&painter, option, Form().Model().index(Row, 0));
        return image;
    };
    const struct {
        int Row;
        QColor Background;
        bool Dot;
    } cases[] = {
        {5, QColor(0, 0, 128), false},    // the cursor, the list without the focus
        {3, QColor(128, 128, 128), true},  // the instruction pointer, with a breakpoint
        {4, Qt::white, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Row);
        const QImage image = paint(c.Row);
        EXPECT_EQ(image.pixelColor(58, 1), c.Background);
        EXPECT_EQ(image.pixelColor(8, 10) == QColor(Qt::red), c.Dot);
    }
}

TEST_F(ProgramEditorFormTest, ModesEnableTheirItems)
{
    const auto enabled = [this](const char* Key) { return Form().Item(Key).isEnabled(); };
    const char* const editing[] = {"SProgramEditorView", "SProgramEditorInsertLine", "SProgramEditorDeleteLine",
                                   "SProgramEditorUpLine", "SProgramEditorDownLine", "SProgramEditorEnter"};
    const char* const running[] = {"SProgramEditorTraceInto", "SProgramEditorStepOver", "SProgramEditorRunToCursor",
                                   "SProgramEditorRun"};
    const char* const always[] = {"SProgramEditorToggle", "SProgramEditorClearAll", "SProgramEditorStepMode",
                                  "SItemAutoScroll"};

    // In view mode the editing items and the command box are disabled, and only the item that
    // enters edit mode is enabled.
    EXPECT_FALSE(Form().EditMode()) << "the window starts in view mode";
    for (const char* key : editing)
        EXPECT_FALSE(enabled(key)) << key;
    EXPECT_TRUE(enabled("SProgramEditorEdit"));
    EXPECT_FALSE(Form().EditCommand().isEnabled());
    Form().SetEditMode();
    for (const char* key : editing)
        EXPECT_TRUE(enabled(key)) << key;
    EXPECT_FALSE(enabled("SProgramEditorEdit"));
    EXPECT_TRUE(Form().EditCommand().isEnabled());

    // The run commands start the program from any state, so they are never disabled.
    for (const char* key : running)
        EXPECT_TRUE(enabled(key)) << key;
    // The step-mode item switches the machine to step mode. Running the program then clears it and
    // unchecks the item.
    Form().Item("SProgramEditorStepMode").trigger();
    EXPECT_TRUE(Machine().StepMode());
    for (const char* key : running)
        EXPECT_TRUE(enabled(key)) << key;
    Form().Item("SProgramEditorRun").trigger();
    EXPECT_FALSE(Machine().StepMode());
    EXPECT_FALSE(Form().Item("SProgramEditorStepMode").isChecked());
    for (const char* key : always)
        EXPECT_TRUE(enabled(key)) << key;
}

TEST_F(ProgramEditorFormTest, MenusShowTheirTextsAndShortcuts)
{
    QStringList menus;
    for (QAction* menu : Form().menuBar()->actions())
        menus << menu->text();
    // Only top-level menu titles are compared, ampersands included.
    EXPECT_EQ(menus, QStringList({"&Edit", "&Run", "&Breakpoints"}));
    EXPECT_EQ(Form().windowTitle(), "Program editor");
    EXPECT_EQ(Form().Model().headerData(2, Qt::Horizontal).toString(), "Command");
    const struct {
        const char* Key;
        const char* Text;
        const char* Shortcut;
    } items[] = {
        {"SProgramEditorTraceInto", "Trace into", "F7"}, {"SProgramEditorStepOver", "Step over", "F8"},
        {"SProgramEditorRunToCursor", "Run to the cursor", "F4"}, {"SProgramEditorRun", "Run the program", "F9"},
        {"SProgramEditorToggle", "Set or clear a breakpoint", "F5"},
    };
    for (const auto& item : items) {
        EXPECT_EQ(Form().Item(item.Key).text(), item.Text);
        EXPECT_EQ(Form().Item(item.Key).shortcut(), QKeySequence(item.Shortcut));
    }

    // The unique_ptr takes ownership of the action CreateMenuItem returns.
    std::unique_ptr<QAction> menuItem(Form().CreateMenuItem());
    EXPECT_EQ(menuItem->text(), "Program editor");
    EXPECT_EQ(menuItem->shortcut(), QKeySequence("Alt+E"));
    EXPECT_EQ(menuItem->data().toInt(), 1);
    EXPECT_EQ(menuItem->icon().pixmap(16).toImage(), MenuPicture(ProgramEditorPicture).pixmap(16).toImage());
    EXPECT_EQ(Form().objectName(), "ProgramEditorForm");
}

// No item of a menu reads like the menu itself, in any language ("Edit" under "Edit").
TEST_F(ProgramEditorFormTest, NoItemIsNamedAfterItsMenu)
{
    for (const char* language : {"English.txt", "Russian.txt"}) {
        LanguageManager()->SetCurrent(LanguageManager()->IndexOfFile(language));
        // The same window's menus are read after each language switch. Ampersands are removed
        // before comparing, and separators are skipped since they carry no text.
        for (QAction* menu : Form().menuBar()->actions()) {
            const QString title = menu->text().remove('&');
            for (QAction* item : menu->menu()->actions()) {
                if (!item->isSeparator()) {
                    EXPECT_NE(item->text().remove('&'), title) << language;
                }
            }
        }
    }
    // English is restored so that the rest of the test and the teardown see the fixture's
    // language.
    LanguageManager()->SetCurrent(LanguageManager()->IndexOfFile("English.txt"));
}

TEST_F(ProgramEditorFormTest, ListingsArePastedAtTheCursorAndCopied)
{
    EXPECT_EQ(Form().Item("SProgramEditorPasteListing").text(), "Paste listing");
    EXPECT_EQ(Form().Item("SProgramEditorPasteListing").shortcut(), QKeySequence("Ctrl+Shift+V"));
    EXPECT_EQ(Form().Item("SProgramEditorCopyListing").text(), "Copy listing");
    Form().SetEditMode();
    PutCursor(3);
    // Two lines give three codes, since the jump takes its address step, so the cursor ends on 6
    // and no message is recorded.
    QApplication::clipboard()->setText(QString::fromUtf8("03. П→x 2  62\n04. БП 03\n"));
    Form().Item("SProgramEditorPasteListing").trigger();
    EXPECT_EQ(Code(3), 0x62);
    EXPECT_EQ(Code(4), 0x51);
    EXPECT_EQ(Code(5), 0x03);
    EXPECT_EQ(Cursor(), 6);
    EXPECT_TRUE(Messages.Messages.empty());

    // The unreadable text yields one message naming line and column and stores nothing at the
    // cursor. The column is 1-based: "ЖЖ" begins after the three characters "П2 ".
    QApplication::clipboard()->setText(QString::fromUtf8("П2 ЖЖ"));
    Form().Item("SProgramEditorPasteListing").trigger();
    ASSERT_EQ(Messages.Messages.size(), 1u);
    EXPECT_EQ(Messages.Messages[0].Text, "line 1, column 4, \"ЖЖ\": no command");
    EXPECT_EQ(Code(6), 0x00) << "nothing is stored";

    // With no selection the copy starts at step 0 and here ends with the jump. Each line holds a
    // three-digit address, the Latin mnemonic padded to a column, and the hex code.
    Form().Item("SProgramEditorCopyListing").trigger();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              "000  0           00\n001  0           00\n002  0           00\n"
              "003  IP2         62\n004  BP 03       51\n");
    // Selecting rows 3 to 5 copies two lines, because step 5 is the jump's address and is printed
    // on step 4's line.
    Form().List().selectionModel()->select(QItemSelection(Form().Model().index(3, 0), Form().Model().index(5, 0)),
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    Form().Item("SProgramEditorCopyListing").trigger();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "003  IP2         62\n004  BP 03       51\n");
}

TEST_F(ProgramEditorFormTest, EditingShortcutsWorkFromTheCommandBox)
{
    Form().show();
    // The window must be active for the Alt, Ctrl and function-key shortcuts to be delivered from
    // the box.
    QApplication::setActiveWindow(&Form());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
    Form().SetEditMode();
    // Steps 0 to 3 hold codes 1 to 4, so each shift can be traced by its values.
    for (int step = 0; step < 4; ++step)
        Machine().ProgramMemory.SetByte(step, static_cast<std::uint8_t>(step + 1));
    PutCursor(1);

    // Alt+Insert opens a zero at the cursor and pushes the rest down: 1,2,3,4 becomes 1,0,2,3, and
    // Alt+Delete restores 1,2,3,4.
    Press(Qt::Key_Insert, Qt::AltModifier);
    EXPECT_EQ(Code(1), 0);
    EXPECT_EQ(Code(2), 2);
    Press(Qt::Key_Delete, Qt::AltModifier);
    EXPECT_EQ(Code(1), 2);
    // Ctrl+Down swaps step 1 with step 2 (1,3,2,4) and follows with the cursor. Ctrl+Up swaps them
    // back (1,2,3,4) and returns the cursor to 1.
    Press(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(Code(1), 3);
    EXPECT_EQ(Code(2), 2);
    EXPECT_EQ(Cursor(), 2);
    Press(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(Code(1), 2);
    EXPECT_EQ(Cursor(), 1);
    EXPECT_EQ(Form().Model().index(1, 2).data().toString(), "2");
    // F5 sets a breakpoint at the cursor, Ctrl+Shift+F5 clears it again, and Escape leaves edit
    // mode.
    Press(Qt::Key_F5);
    EXPECT_TRUE(Form().Debugger().Breakpoints()[1]);
    Press(Qt::Key_F5, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(Form().Debugger().Breakpoints()[1]);
    Press(Qt::Key_Escape);
    EXPECT_FALSE(Form().EditMode());
}

TEST_F(ProgramEditorFormTest, AutoScrollFollowsTheInstructionPointerWhenItMoves)
{
    // Auto-scroll moves the cursor only when the instruction pointer moves, so a cursor the user
    // placed stays put while the pointer does not move.
    Form().Item("SItemAutoScroll").trigger();
    Machine().Processor->SetIP(10);
    Form().UpdateView();
    EXPECT_EQ(Cursor(), 10);
    PutCursor(3);
    Form().UpdateView();
    EXPECT_EQ(Cursor(), 3) << "the cursor stays where the user put it";
    Machine().Processor->SetIP(11);
    Form().UpdateView();
    EXPECT_EQ(Cursor(), 11);
}

TEST_F(ProgramEditorFormTest, ABreakpointStopsTheProgramInStepMode)
{
    // 00 1, 01 +, 02 БП 00: adds one for ever.
    int step = 0;
    for (const int code : {0x01, 0x10, 0x51, 0x00})
        Machine().ProgramMemory.SetByte(step++, static_cast<std::uint8_t>(code));
    // The static_cast assumes the machine runs on a TManualTimer, whose Fire the test calls by
    // hand. runToStop fires until Fire returns false or 100 ticks have passed.
    auto& timer = static_cast<TManualTimer&>(Machine().Timer());
    const auto runToStop = [&timer] {
        for (int tick = 0; tick < 100 && timer.Fire(); ++tick)
            ;
    };
    PutCursor(1);
    Form().Item("SProgramEditorToggle").trigger();
    Machine().Control(0, 4);  // С/П
    runToStop();
    // The breakpoint on step 1 stops the program before that step: the instruction pointer is 1,
    // the mode stays running, and step mode is switched on.
    EXPECT_EQ(Machine().Processor->IP, 1);
    EXPECT_EQ(Machine().Mode(), ModeRunning);
    EXPECT_TRUE(Form().Item("SProgramEditorStepMode").isChecked());
    EXPECT_TRUE(Form().Item("SProgramEditorStepOver").isEnabled());
    Form().UpdateView();
    EXPECT_EQ(Form().RunStateLine().text().toStdString(),
              "Paused before step 001: F7 steps, F8 steps over, F9 runs on");

    // Step over runs step 1 and pauses at 2, and the instruction role moves from row 1 to row 2.
    Form().Item("SProgramEditorStepOver").trigger();
    runToStop();
    EXPECT_EQ(Machine().Processor->IP, 2);
    Form().UpdateView();
    EXPECT_TRUE(Form().Model().index(2, 0).data(TProgramListModel::InstructionRole).toBool());
    EXPECT_FALSE(Form().Model().index(1, 0).data(TProgramListModel::InstructionRole).toBool());
}

// F7 on a calculator that is not running its program starts it one step at a time, and
// the line under the list tells each state with the keys that go on.
TEST_F(ProgramEditorFormTest, TraceIntoStartsAStoppedProgramAndTheLineTellsTheState)
{
    int step = 0;
    for (const int code : {0x01, 0x10, 0x51, 0x00}) // 1 + БП 00
        Machine().ProgramMemory.SetByte(step++, static_cast<std::uint8_t>(code));
    auto& timer = static_cast<TManualTimer&>(Machine().Timer());
    const auto line = [this] {
        Form().UpdateView();
        return Form().RunStateLine().text().toStdString();
    };
    EXPECT_EQ(line(), "Stopped at step 000: F7 steps, F9 runs the program from there");
    // From a stopped program, trace into starts the run. One tick then executes step 0 and leaves
    // the machine inactive at pointer 1, still in running mode.
    Form().Item("SProgramEditorTraceInto").trigger();
    EXPECT_EQ(line(), "Running: F7 pauses after the next step");
    EXPECT_TRUE(timer.Fire());
    EXPECT_EQ(Machine().Processor->IP, 1);
    EXPECT_EQ(Machine().Mode(), ModeRunning);
    EXPECT_FALSE(Machine().Active());
    EXPECT_EQ(line(), "Paused before step 001: F7 steps, F8 steps over, F9 runs on");
    Form().Item("SProgramEditorTraceInto").trigger();
    EXPECT_TRUE(timer.Fire());
    EXPECT_EQ(Machine().Processor->IP, 2);

    // Each pair of mode and activity changes gives its own line. Both lines name step 2, where the
    // next start will begin.
    Machine().SetMode(ModeCalculation); // as a key stops a program
    Machine().SetActive(false);
    EXPECT_EQ(line(), "Paused (Pause resumes): F7, F9 start the program at step 002");
    Machine().SetActive(true);
    Machine().SetMode(ModeProgramming);
    EXPECT_EQ(line(), "Programming at step 002: F7, F9 leave it and start the program");
}

// Rows chosen with Shift and Ctrl and the mouse are highlighted as the cursor's row is.
TEST_F(ProgramEditorFormTest, RowsSelectedWithShiftAndCtrlAreHighlighted)
{
    Form().show();
    QTableView& list = Form().List();
    const auto click = [&list](int Row, Qt::KeyboardModifiers Modifiers) {
        const QRect cell = list.visualRect(list.model()->index(Row, TProgramListModel::MnemonicColumn));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Modifiers, cell.center());
    };
    // A click on row 2, a Shift-click on row 4 (rows 2 to 4) and a Ctrl-click adding row 7 make
    // four selected rows.
    click(2, Qt::NoModifier);
    click(4, Qt::ShiftModifier);
    click(7, Qt::ControlModifier);
    EXPECT_EQ(list.selectionModel()->selectedRows().size(), 4);
    const QImage shown = list.viewport()->grab().toImage();
    for (int row = 0; row < 9; ++row) {
        SCOPED_TRACE(row);
        const QRect cell = list.visualRect(list.model()->index(row, TProgramListModel::MnemonicColumn));
        // The pixel two in from the right of each mnemonic cell must be one of two blues on
        // selected rows and neither on the others, for rows 0 to 8.
        const QColor colour = shown.pixelColor(cell.right() - 2, cell.center().y());
        const bool selected = (row >= 2 && row <= 4) || row == 7;
        EXPECT_EQ(colour == QColor(0, 0, 255) || colour == QColor(0, 0, 128), selected) << colour.name().toStdString();
    }
}

TEST_F(ProgramEditorFormTest, OfferedForProgrammableModelsOnly)
{
    EXPECT_TRUE(TProgramEditorForm::IsAvailable(Simulator()));
    Simulator().SetMachineIndex(Simulator().Machines().IndexOf("B3-21.cfg", ""));
    EXPECT_TRUE(TProgramEditorForm::IsAvailable(Simulator()));
    // The B3-21 is still programmable, and the editor's row 13 is labelled "21. ".
    EXPECT_EQ(Form().Model().index(13, 0).data().toString(), "21. ");
    Simulator().SetMachineIndex(Simulator().Machines().IndexOf("B3-18A.cfg", ""));
    // The B3-18A makes the editor unavailable and leaves no form at all.
    EXPECT_FALSE(TProgramEditorForm::IsAvailable(Simulator()));
    EXPECT_TRUE(Simulator().Forms().empty());
}

} // namespace
} // namespace qv

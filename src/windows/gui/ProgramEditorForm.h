#pragma once

#include "machine/NotifyEvents.h"
#include "windows/ProgramDebugger.h"
#include "forms/gui/SimulatorForm.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QToolBar>

#include <memory>
#include <string_view>
#include <vector>

// The program editor and debugger: the program memory of the current programmable
// calculator as a list with one row per step (address, code as the display shows it,
// mnemonic in colour), commands typed as mnemonics, steps inserted, deleted and moved, and
// the stored program run step by step, over a command, to the cursor or to a breakpoint.

namespace qv {

class TProgramListModel;

class TProgramEditorForm : public TSimulatorForm {
    Q_OBJECT
public:
    // Binds the current machine (IsAvailable must hold), builds the menus, the tool bar
    // and the list. The debugger is installed by Connect.
    explicit TProgramEditorForm(TSimulator& Simulator);
    ~TProgramEditorForm() override;

    // Names the window "ProgramEditorForm", the inherited creation, the default size, the
    // step mode shown as the machine has it, then view mode and a refresh.
    void DoCreate() override;
    // Installs the debugger as the machine's OnBreak and subscribes to the application's
    // notifier (a refresh every tick while the window is visible); Disconnect undoes both.
    void Connect() override;
    void Disconnect() override;
    // The refresh: the rows whose mnemonic, instruction pointer mark or breakpoint
    // changed are redrawn, and the line under the list says where the program stands
    // (stopped, running, paused before a step, the calculator paused) and which keys go on. With auto-scroll on, the cursor follows the instruction
    // pointer whenever it moved since the last refresh; in edit mode a list without a
    // cursor gets one on row 0.
    void UpdateView() override;
    // The inherited font, then the caption, the column headers, the menu and tool bar
    // texts of the language, and the first two columns fitted to their texts.
    void UpdateTexts() override;
    // About 30 rows of the list, wide enough for its columns and for the tool bar.
    void GetDefaultSize(int& Width, int& Height) const override;
    // The tools menu item: "Program editor" with picture 24, tag 1 and Alt+E.
    QAction* CreateMenuItem() override;

    static constexpr std::string_view MenuGroup = "Program";
    // A programmable machine with an Elektronika processor and a program memory.
    static bool IsAvailable(TSimulator& Simulator);

    // The parts of the window, for tests and scripts.
    QTableView& List() const { return *FList; }
    QLineEdit& EditCommand() const { return *FEditCommand; }
    // The line under the list that tells where the program stands.
    QLabel& RunStateLine() const { return *FRunState; }
    TProgramListModel& Model() const { return *FModel; }
    TProgramDebugger& Debugger() { return FDebugger; }
    // The action of a menu or tool bar item by its language key ("SProgramEditorRun").
    QAction& Item(std::string_view Key) const;
    bool EditMode() const { return FEditMode; }
    // The focused row, or 0 when no row has the focus.
    int CursorRow() const;

    // The commands of the menus and the tool bar.
    void SetViewMode();
    void SetEditMode();
    void InsertStep();
    void DeleteStep();
    void MoveStepUp();
    void MoveStepDown();
    // Assembles the command box's text (AssembleCommand: any spelling of a command, a
    // command with its target), stores its bytes from the cursor row on (the
    // cursor going down after each), refreshes, empties the box and refreshes the
    // application. A text that is no command stores nothing and leaves the cursor.
    void EnterCommand();
    // Stores the clipboard's text as a program listing (PasteListing) from the
    // cursor row on and puts the cursor after it; a listing that does not assemble
    // changes nothing and is shown in an error message naming its line and column.
    void PasteListing();
    // Puts the listing (ListingText: whole commands, in the letters of the language) of the selected
    // rows when more than one is selected (Shift or Ctrl with the mouse or the arrows),
    // else of the program up to its last step that is not zero, on the clipboard.
    void CopyListing();
    void ToggleStepMode();
    void TraceInto();
    void StepOver();
    void RunToCursor();
    void Run();
    void ToggleBreakpoint();
    void ClearAllBreakpoints();

protected:
    // The command box passes Up, Down, Home, End, Page Up and Page Down to the list and
    // enters the command on Enter; the list repaints its cursor row when the focus comes
    // or goes.
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void NotifyTick(TSimulatorNotifyEvents&);
    void ShowStepMode(bool StepMode);
    void ShowRunState();
    void SetMode(bool Edit);
    // Puts the cursor on Row (clamped to the list) as the arrow keys do.
    void FocusRow(int Row);
    // Refresh and the application's UpdateAll after a change of the program memory.
    void ProgramChanged();
    bool HasCursor() const;

    TElektronikaProgrammableMachine& FMachine;
    TProgramDebugger FDebugger;
    TProgramListModel* FModel = nullptr;
    QTableView* FList = nullptr;
    QToolBar* FToolBar = nullptr;
    QLineEdit* FEditCommand = nullptr;
    QLabel* FRunState = nullptr;
    std::vector<QMenu*> FMenus;
    std::vector<QAction*> FItems;
    bool FEditMode = false;
};

} // namespace qv

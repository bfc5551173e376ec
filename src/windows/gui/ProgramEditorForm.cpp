/*
 * Builds a program editor and debugger window from a table of menu and tool bar rows, a debugger
 * bound to the machine and a list model shown in a table view. The constructor creates one action
 * per row of ItemRows, in the same order, so FItems[i] always belongs to ItemRows[i]; Item,
 * SetMode and UpdateTexts find actions through that index. Connect attaches the debugger and
 * subscribes NotifyTick, which refreshes the window on every tick while it is visible; Disconnect
 * and the destructor unsubscribe. Editing commands change the program memory through the qv:: step
 * functions, then refresh the list and call the application's UpdateAll. The command box's key
 * presses are filtered so that list navigation and Enter work while typing.
 */
#include "windows/gui/ProgramEditorForm.h"

#include "files/ListingFilers.h"
#include "platform/MessageSink.h"
#include "platform/TextLookup.h"
#include "program/Assembler.h"
#include "program/ListingAssembler.h"
#include "program/ProgramListing.h"
#include "shell/Simulator.h"
#include "windows/ProgramEditing.h"
#include "windows/ProgramEditorRows.h"
#include "platform/gui/MenuPictures.h"
#include "windows/gui/ProgramListModel.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScrollBar>
#include <QStatusBar>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace qv {

namespace {

// QString::fromStdString reads the bytes as UTF-8, so texts of the language and listings pass
// through unchanged.
QString Q(const std::string& Text)
{
    return QString::fromStdString(Text);
}

// When an item can be chosen.
enum class TItemUse { Always, EditMode, ViewMode };

// One item of the menus or the tool bar, in their order: the submenu's language key
// (ToolBar for the tool bar), the item's key (nullptr for a separator), its shortcut,
// when it is enabled, whether it carries a check mark, and its command.
struct TItemRow {
    const char* Menu;
    const char* Key;
    const char* Shortcut;
    TItemUse Use;
    bool Checkable;
    // Null for separators and for the auto-scroll item, which gets no connection; UpdateView reads
    // its check mark instead.
    void (TProgramEditorForm::*Command)();
};

constexpr const char* EditMenu = "SProgramEditorEditMenu";
constexpr const char* RunMenu = "SProgramEditorRunMenu";
constexpr const char* BreakpointsMenu = "SProgramEditorBreakpointsMenu";
// The rows of the tool bar; the window puts the command box and a second separator before
// the auto-scroll item.
constexpr const char* ToolBar = nullptr;

using F = TProgramEditorForm;
// The constructor appends one action per row in this order, so moving, adding or removing a row
// keeps every lookup consistent, as long as each Key stays unique for Item.
const TItemRow ItemRows[] = {
    {EditMenu, "SProgramEditorView", "Esc", TItemUse::EditMode, false, &F::SetViewMode},
    {EditMenu, "SProgramEditorEdit", "F2", TItemUse::ViewMode, false, &F::SetEditMode},
    {EditMenu, nullptr, nullptr, TItemUse::Always, false, nullptr},
    {EditMenu, "SProgramEditorInsertLine", "Alt+Ins", TItemUse::EditMode, false, &F::InsertStep},
    {EditMenu, "SProgramEditorDeleteLine", "Alt+Del", TItemUse::EditMode, false, &F::DeleteStep},
    {EditMenu, "SProgramEditorUpLine", "Ctrl+Up", TItemUse::EditMode, false, &F::MoveStepUp},
    {EditMenu, "SProgramEditorDownLine", "Ctrl+Down", TItemUse::EditMode, false, &F::MoveStepDown},
    {EditMenu, nullptr, nullptr, TItemUse::Always, false, nullptr},
    {EditMenu, "SProgramEditorPasteListing", "Ctrl+Shift+V", TItemUse::EditMode, false, &F::PasteListing},
    {EditMenu, "SProgramEditorCopyListing", "Ctrl+Shift+C", TItemUse::Always, false, &F::CopyListing},
    {RunMenu, "SProgramEditorStepMode", nullptr, TItemUse::Always, true, &F::ToggleStepMode},
    {RunMenu, nullptr, nullptr, TItemUse::Always, false, nullptr},
    {RunMenu, "SProgramEditorTraceInto", "F7", TItemUse::Always, false, &F::TraceInto},
    {RunMenu, "SProgramEditorStepOver", "F8", TItemUse::Always, false, &F::StepOver},
    {RunMenu, "SProgramEditorRunToCursor", "F4", TItemUse::Always, false, &F::RunToCursor},
    {RunMenu, "SProgramEditorRun", "F9", TItemUse::Always, false, &F::Run},
    {BreakpointsMenu, "SProgramEditorToggle", "F5", TItemUse::Always, false, &F::ToggleBreakpoint},
    {BreakpointsMenu, nullptr, nullptr, TItemUse::Always, false, nullptr},
    {BreakpointsMenu, "SProgramEditorClearAll", "Ctrl+Shift+F5", TItemUse::Always, false, &F::ClearAllBreakpoints},
    {ToolBar, "SProgramEditorEnter", nullptr, TItemUse::EditMode, false, &F::EnterCommand},
    {ToolBar, nullptr, nullptr, TItemUse::Always, false, nullptr},
    {ToolBar, "SItemAutoScroll", nullptr, TItemUse::Always, true, nullptr},
};

// Gives both the order of the menus on the menu bar and the index of FMenus; UpdateTexts takes
// each menu's title from the same index here.
constexpr const char* MenuKeys[] = {EditMenu, RunMenu, BreakpointsMenu};

// The line under the list for each state of the run; "%s" stands for the step.
const char* RunStateKey(TRunState State)
{
    switch (State) {
    case TRunState::Stopped: return "SProgramEditorStopped";
    case TRunState::Programming: return "SProgramEditorProgramming";
    case TRunState::Running: return "SProgramEditorRunning";
    case TRunState::Paused: return "SProgramEditorPaused";
    case TRunState::Frozen: return "SProgramEditorFrozen";
    }
    // Reached only for a value outside the cases listed above.
    return "SProgramEditorStopped";
}

TElektronikaProgrammableMachine& BoundMachine(TSimulator& Simulator)
{
    // The reference cast throws std::bad_cast when the machine is of another type, so the form is
    // only built where IsAvailable holds.
    return dynamic_cast<TElektronikaProgrammableMachine&>(*Simulator.Machine());
}

bool IsListKey(const QKeyEvent& Event)
{
    switch (Event.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    // Only the bare or keypad keys count; with Shift or Ctrl the key stays in the command box, so
    // Shift+Home still selects text there.
    case Qt::Key_PageDown: return Event.modifiers() == Qt::NoModifier || Event.modifiers() == Qt::KeypadModifier;
    default: return false;
    }
}

} // namespace

TProgramEditorForm::TProgramEditorForm(TSimulator& Simulator)
    : TSimulatorForm(Simulator), FMachine(BoundMachine(Simulator)), FDebugger(FMachine, Simulator.Document().Disassembler)
{
    // Menus start without titles; UpdateTexts names them in the current language.
    for (std::size_t i = 0; i < std::size(MenuKeys); ++i)
        FMenus.push_back(menuBar()->addMenu(QString()));
    FToolBar = addToolBar(QString());
    FToolBar->setObjectName("ToolBar");
    FToolBar->setMovable(false);
    FEditCommand = new QLineEdit(FToolBar);
    FEditCommand->setObjectName("EditCommand");
    FEditCommand->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Routes the box's key presses through eventFilter, which forwards navigation keys to the list
    // and handles Enter.
    FEditCommand->installEventFilter(this);

    for (const TItemRow& row : ItemRows) {
        // std::find compares pointers, not texts; this works because every row uses the same
        // constants. The tool bar rows carry a null Menu, which is not in MenuKeys, so they land
        // on the tool bar.
        const auto menu = std::find(std::begin(MenuKeys), std::end(MenuKeys), row.Menu);
        QWidget* owner = menu == std::end(MenuKeys)
                             ? static_cast<QWidget*>(FToolBar)
                             : FMenus[static_cast<std::size_t>(menu - std::begin(MenuKeys))];
        auto* action = new QAction(owner);
        // A row without a key becomes a separator.
        action->setSeparator(!row.Key);
        action->setCheckable(row.Checkable);
        if (row.Shortcut)
            action->setShortcut(QKeySequence(row.Shortcut));
        if (row.Command)
            connect(action, &QAction::triggered, this, [this, command = row.Command] { (this->*command)(); });
        owner->addAction(action);
        // Separators are stored too, which keeps FItems aligned with ItemRows.
        FItems.push_back(action);
    }
    // The command box and a separator stand between the Enter item and the auto-scroll
    // item.
    QAction* autoScroll = &Item("SItemAutoScroll");
    // Both inserts go before the auto-scroll item, so the tool bar reads: Enter, the table's
    // separator, the command box, the new separator, auto-scroll.
    FToolBar->insertWidget(autoScroll, FEditCommand);
    FToolBar->insertSeparator(autoScroll);

    // FItems is complete here, so ShowStepMode can already find the step mode item when the
    // debugger reports.
    FDebugger.OnStepModeChanged = [this](bool StepMode) { ShowStepMode(StepMode); };
    FModel = new TProgramListModel(FMachine, FDebugger, Simulator.Document().Disassembler,
                                   Simulator.Document().Assembler, this);
    // These callbacks dereference FModel, so they are set only after the model exists.
    FDebugger.OnRowChanged = [this](int Row) { FModel->RowChanged(Row); };
    FDebugger.OnAllChanged = [this] { FModel->AllChanged(); };

    FList = new TProgramListView(this);
    FList->setObjectName("ListProgramme");
    FList->setModel(FModel);
    FList->setItemDelegate(new TProgramListDelegate(FList));
    FList->setSelectionBehavior(QAbstractItemView::SelectRows);
    FList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Cells are never edited in place; commands are entered through the command box.
    FList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FList->setTabKeyNavigation(false);
    FList->setWordWrap(false);
    FList->verticalHeader()->hide();
    // Rows have one fixed height, which UpdateTexts sets to the font height plus 2, the same
    // rowHeight GetDefaultSize uses.
    FList->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    FList->horizontalHeader()->setStretchLastSection(true);
    FList->horizontalHeader()->setSectionsClickable(false);
    FList->horizontalHeader()->setHighlightSections(false);
    FList->setStyleSheet("QTableView { background: white; gridline-color: rgb(192, 192, 192); }");
    FList->installEventFilter(this);
    // Repainting the whole viewport redraws both the row the cursor left and the row it entered.
    connect(FList->selectionModel(), &QItemSelectionModel::currentRowChanged, FList->viewport(),
            qOverload<>(&QWidget::update));
    setCentralWidget(FList);
    FRunState = new QLabel(statusBar());
    FRunState->setObjectName("RunState");
    // Stretch 1 lets the run state line take the whole width of the status bar.
    statusBar()->addWidget(FRunState, 1);
    statusBar()->setSizeGripEnabled(false);
}

TProgramEditorForm::~TProgramEditorForm()
{
    // Unsubscribes as Disconnect does, so the form is not left among the notifier's subscribers
    // after destruction.
    FSimulator.NotifyEvents.Unsubscribe(TNotifyMethod::Of<&TProgramEditorForm::NotifyTick>(*this));
}

void TProgramEditorForm::DoCreate()
{
    setObjectName("ProgramEditorForm");
    TSimulatorForm::DoCreate();
    int width = 0, height = 0;
    GetDefaultSize(width, height);
    resize(width, height);
    // The debugger starts with the machine's step mode; SetViewMode then enables the items and
    // refreshes the list.
    FDebugger.SetStepMode(FMachine.StepMode());
    SetViewMode();
}

void TProgramEditorForm::Connect()
{
    FDebugger.Attach();
    FSimulator.NotifyEvents.Subscribe(TNotifyMethod::Of<&TProgramEditorForm::NotifyTick>(*this));
}

void TProgramEditorForm::Disconnect()
{
    FSimulator.NotifyEvents.Unsubscribe(TNotifyMethod::Of<&TProgramEditorForm::NotifyTick>(*this));
    FDebugger.Detach();
}

void TProgramEditorForm::NotifyTick(TSimulatorNotifyEvents&)
{
    // A hidden window skips the refresh.
    if (isVisible())
        UpdateView();
}

void TProgramEditorForm::UpdateView()
{
    // Refresh reports whether the instruction pointer moved since the last refresh, so auto-scroll
    // moves the cursor only then and leaves it free otherwise.
    const bool moved = FModel->Refresh(ShowsB321Addresses(FSimulator));
    ShowRunState();
    if (Item("SItemAutoScroll").isChecked()) {
        if (moved)
            FocusRow(FModel->ShownIP());
    } else if (FEditMode && !HasCursor()) {
        FocusRow(0);
    }
}

void TProgramEditorForm::UpdateTexts()
{
    TSimulatorForm::UpdateTexts();
    setWindowTitle(Q(GetText("SProgramEditorFormCaption")));
    FModel->SetHeaders({Q(GetText("SProgramEditorStep")), Q(GetText("SProgramEditorCode")),
                        Q(GetText("SProgramEditorMnemonic"))});
    for (std::size_t i = 0; i < FMenus.size(); ++i)
        FMenus[i]->setTitle(Q(GetText(MenuKeys[i])));
    for (std::size_t i = 0; i < std::size(ItemRows); ++i)
        if (ItemRows[i].Key)
            FItems[i]->setText(Q(GetText(ItemRows[i].Key)));
    // Row height and the first two column widths depend on the font, so they are set again after
    // the inherited font changes.
    FList->verticalHeader()->setDefaultSectionSize(FList->fontMetrics().height() + 2);
    FList->resizeColumnToContents(TProgramListModel::AddressColumn);
    FList->resizeColumnToContents(TProgramListModel::CodeColumn);
}

void TProgramEditorForm::GetDefaultSize(int& Width, int& Height) const
{
    const QFontMetrics metrics = fontMetrics();
    const int rowHeight = metrics.height() + 2;
    // The tool bar with its box wide enough for a command, or the list with its first two
    // columns and a long mnemonic, whichever is wider.
    const int toolBar = FToolBar->sizeHint().width() + metrics.horizontalAdvance(QString(12, QChar('0')));
    const int list = FList->columnWidth(TProgramListModel::AddressColumn) +
                     FList->columnWidth(TProgramListModel::CodeColumn) + TProgramListDelegate::TextIndent +
                     metrics.horizontalAdvance(QString(16, QChar('0'))) +
                     FList->verticalScrollBar()->sizeHint().width() + 2 * FList->frameWidth();
    Width = std::max(toolBar, list);
    // Thirty rows, e.g. a font 14 pixels high gives rows of 16 and a height of 480.
    Height = 30 * rowHeight;
}

QAction* TProgramEditorForm::CreateMenuItem()
{
    QAction* item = TSimulatorForm::CreateMenuItem();
    item->setText(Q(GetText("SProgramEditorItem")));
    item->setIcon(MenuPicture(ProgramEditorPicture));
    item->setData(1);
    item->setShortcut(QKeySequence(Qt::ALT | Qt::Key_E));
    return item;
}

bool TProgramEditorForm::IsAvailable(TSimulator& Simulator)
{
    const auto* machine = dynamic_cast<const TElektronikaProgrammableMachine*>(Simulator.Machine());
    // Needs both a processor and a memory device besides the machine type.
    return machine && machine->FindDevice<TElektronikaProcessor>() && machine->FindDevice<TMemory>();
}

QAction& TProgramEditorForm::Item(std::string_view Key) const
{
    for (std::size_t i = 0; i < std::size(ItemRows); ++i)
        if (ItemRows[i].Key && ItemRows[i].Key == Key)
            return *FItems[i];
    throw std::out_of_range("no program editor item " + std::string(Key));
}

int TProgramEditorForm::CursorRow() const
{
    // Without a cursor the commands act on the first step.
    return HasCursor() ? FList->currentIndex().row() : 0;
}

bool TProgramEditorForm::HasCursor() const
{
    return FList->currentIndex().isValid();
}

void TProgramEditorForm::FocusRow(int Row)
{
    // An empty list has no row to focus.
    if (FModel->rowCount() == 0)
        return;
    // Out-of-range rows are pulled in, e.g. with 105 rows a Row of 110 focuses row 104 and a Row
    // of -1 focuses row 0.
    const QModelIndex index = FModel->index(std::clamp(Row, 0, FModel->rowCount() - 1), 0);
    FList->setCurrentIndex(index);
    FList->scrollTo(index);
}

void TProgramEditorForm::SetViewMode()
{
    SetMode(false);
}

void TProgramEditorForm::SetEditMode()
{
    SetMode(true);
}

void TProgramEditorForm::SetMode(bool Edit)
{
    FEditMode = Edit;
    // Always items keep their enabled state.
    for (std::size_t i = 0; i < std::size(ItemRows); ++i) {
        if (ItemRows[i].Use == TItemUse::EditMode)
            FItems[i]->setEnabled(Edit);
        else if (ItemRows[i].Use == TItemUse::ViewMode)
            FItems[i]->setEnabled(!Edit);
    }
    FEditCommand->setEnabled(Edit);
    // Each change of mode discards a half-typed command.
    FEditCommand->clear();
    if (Edit) {
        FEditCommand->setFocus();
    } else {
        // DoCreate calls SetViewMode before the window is shown, so focus is only moved when it is
        // visible.
        if (isVisible())
            FList->setFocus();
        UpdateView();
    }
}

void TProgramEditorForm::ShowStepMode(bool StepMode)
{
    Item("SProgramEditorStepMode").setChecked(StepMode);
}

void TProgramEditorForm::ShowRunState()
{
    const int ip = FMachine.Processor->IP;
    // A negative instruction pointer is shown as step 0.
    const QString step = Q(StepAddressText(std::max(ip, 0), FModel->rowCount(), ShowsB321Addresses(FSimulator)));
    const QString text = Q(GetText(RunStateKey(RunState(FMachine)))).replace("%s", step);
    // NotifyTick calls this on every tick; the label and tool tip are only set when the text
    // changed.
    if (FRunState->text() != text) {
        FRunState->setText(text);
        FRunState->setToolTip(text);
    }
}

void TProgramEditorForm::ProgramChanged()
{
    UpdateView();
    // The list is refreshed first, then every other window of the application.
    FSimulator.UpdateAll();
}

void TProgramEditorForm::InsertStep()
{
    qv::InsertStep(FMachine.ProgramMemory, CursorRow());
    ProgramChanged();
}

void TProgramEditorForm::DeleteStep()
{
    qv::DeleteStep(FMachine.ProgramMemory, CursorRow());
    ProgramChanged();
}

void TProgramEditorForm::MoveStepUp()
{
    const int row = CursorRow();
    // The list is refreshed before the cursor moves so the moved step is already shown; e.g. a
    // step at row 5 moved up brings the cursor to row 4. When nothing moved the cursor stays.
    const bool moved = qv::MoveStepUp(FMachine.ProgramMemory, row);
    UpdateView();
    if (moved)
        FocusRow(row - 1);
    FSimulator.UpdateAll();
}

void TProgramEditorForm::MoveStepDown()
{
    const int row = CursorRow();
    const bool moved = qv::MoveStepDown(FMachine.ProgramMemory, row);
    UpdateView();
    if (moved)
        FocusRow(row + 1);
    FSimulator.UpdateAll();
}

void TProgramEditorForm::EnterCommand()
{
    TAssembler* assembler = FSimulator.Document().Assembler.Assembler();
    // Without an assembler the code stays empty and nothing is stored.
    const TProgramBytes code =
        assembler ? AssembleCommand(*assembler, FEditCommand->text().toStdString()) : TProgramBytes();
    if (!code.empty())
        FocusRow(StoreSteps(FMachine.ProgramMemory, CursorRow(), code));
    UpdateView();
    FEditCommand->clear();
    FSimulator.UpdateAll();
}

void TProgramEditorForm::PasteListing()
{
    // Without an assembler the paste does nothing, silently.
    if (!FSimulator.Document().Assembler.Assembler())
        return;
    int next = 0;
    try {
        next = qv::PasteListing(FSimulator.Document(), QGuiApplication::clipboard()->text().toStdString(), CursorRow());
    } catch (const EListingError& error) {
        MessageSink().ShowError(GetText("SError"), error.what());
        // Returns before the refresh, so on an error neither the list nor the cursor changes.
        return;
    }
    ProgramChanged();
    FocusRow(next);
}

void TProgramEditorForm::CopyListing()
{
    if (!FSimulator.Document().Assembler.Assembler())
        return;
    int first = 0;
    // By default the whole used program from step 0.
    int count = UsedSteps(FMachine.ProgramMemory.Data);
    const QModelIndexList selected = FList->selectionModel()->selectedRows();
    // A span from the lowest to the highest selected row, including unselected rows between, e.g.
    // rows 3 and 7 chosen with Ctrl give first 3 and count 5.
    if (selected.size() > 1) {
        const auto [low, high] =
            std::minmax_element(selected.begin(), selected.end(),
                                [](const QModelIndex& A, const QModelIndex& B) { return A.row() < B.row(); });
        first = low->row();
        count = high->row() - first + 1;
    }
    QGuiApplication::clipboard()->setText(Q(ListingText(FSimulator.Document(), first, count)));
}

void TProgramEditorForm::ToggleStepMode()
{
    // Qt toggles the check mark before triggered fires, so this reads the new state.
    FDebugger.SetStepMode(Item("SProgramEditorStepMode").isChecked());
}

void TProgramEditorForm::TraceInto()
{
    FDebugger.TraceInto();
}

void TProgramEditorForm::StepOver()
{
    FDebugger.StepOver();
}

void TProgramEditorForm::RunToCursor()
{
    // Without a cursor there is no target, so nothing runs.
    if (HasCursor())
        FDebugger.RunToCursor(CursorRow());
}

void TProgramEditorForm::Run()
{
    FDebugger.Run();
}

void TProgramEditorForm::ToggleBreakpoint()
{
    if (HasCursor())
        FDebugger.Toggle(CursorRow());
}

void TProgramEditorForm::ClearAllBreakpoints()
{
    FDebugger.ClearAll();
}

bool TProgramEditorForm::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == FEditCommand && Event->type() == QEvent::KeyPress) {
        auto& key = static_cast<QKeyEvent&>(*Event);
        if (IsListKey(key)) {
            // A copy is sent to the list, so the arrow keys move the list cursor while the text
            // stays in the box; returning true keeps the box from handling the key.
            QKeyEvent copy(QEvent::KeyPress, key.key(), key.modifiers(), key.text());
            QCoreApplication::sendEvent(FList, &copy);
            return true;
        }
        // Both the main Return key and the keypad Enter enter the command.
        if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
            EnterCommand();
            return true;
        }
    }
    // Focus changes repaint the list but are not consumed, so they reach the base filter.
    if (Watched == FList && (Event->type() == QEvent::FocusIn || Event->type() == QEvent::FocusOut))
        FList->viewport()->update();
    return TSimulatorForm::eventFilter(Watched, Event);
}

} // namespace qv

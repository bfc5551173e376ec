/*
 * Builds the command table window: a table view over a read-only model that takes each cell's text
 * and hint from the command table, painted by a delegate that fills each cell with the form's
 * CellColor and centres its text. A tool bar switches the checkerboard shading, which repaints the
 * viewport, and steps the font size, which refits the cells through FitCells. ReadFromConfig has
 * to run before the first show, because showEvent then uses FSizeRead to decide whether the window
 * takes the size of the whole grid. Only machines whose class belongs to the B3-34 family get the
 * window.
 */
#include "windows/gui/CommandsForm.h"

#include "machine/MachineRegistry.h"
#include "platform/TextLookup.h"
#include "shell/ConfigFile.h"
#include "shell/Simulator.h"
#include "windows/CommandTable.h"
#include "platform/gui/MenuPictures.h"

#include <QAbstractTableModel>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolBar>

#include <algorithm>

namespace qv {

namespace {

QString Q(const std::string& Text)
{
    return QString::fromStdString(Text);
}

// The grid's texts, read from the command table.
class TCommandTableModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The model is flat: a valid parent, meaning a child level, has no rows or columns.
    int rowCount(const QModelIndex& Parent) const override { return Parent.isValid() ? 0 : CommandTableRows; }
    int columnCount(const QModelIndex& Parent) const override { return Parent.isValid() ? 0 : CommandTableColumns; }
    QVariant data(const QModelIndex& Index, int Role) const override
    {
        if (Role == Qt::DisplayRole)
            return Q(CommandTableText(Index.row(), Index.column()));
        if (Role == Qt::ToolTipRole)
            return Q(CommandTableHint(Index.row(), Index.column()));
        // Other roles get an invalid QVariant, so the view uses its defaults for them.
        return {};
    }
};

// Paints a cell: a solid fill in the window's cell colour, the text centred on it.
class TCommandCellDelegate : public QStyledItemDelegate {
public:
    // The delegate is parented to the form's list, so it is deleted with the list. It keeps a
    // reference to the form, which owns that list.
    explicit TCommandCellDelegate(const TCommandsForm& Form) : QStyledItemDelegate(&Form.List()), FForm(Form) {}

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        // The current cell gets the highlighted text colour over the highlight fill that CellColor
        // gives it; every other cell gets black text.
        const bool current = Index == FForm.List().currentIndex();
        Painter->save();
        Painter->fillRect(Option.rect, FForm.CellColor(Index.row(), Index.column()));
        Painter->setPen(current ? FForm.List().palette().color(QPalette::HighlightedText) : QColor(Qt::black));
        Painter->setFont(Option.font);
        Painter->drawText(Option.rect, Qt::AlignCenter, Index.data().toString());
        Painter->restore();
    }

private:
    const TCommandsForm& FForm;
};

const QColor ShadedColor(240, 240, 240);

} // namespace

TCommandsForm::TCommandsForm(TSimulator& Simulator) : TSimulatorForm(Simulator)
{
    setObjectName("CommandsForm");

    auto* tools = addToolBar(QString());
    tools->setObjectName("BarTool");
    tools->setMovable(false);
    tools->setFloatable(false);
    FItemStriped = tools->addAction(QString());
    FItemStriped->setObjectName("ItemStriped");
    FItemStriped->setCheckable(true);
    FItemStriped->setChecked(FStriped);
    // A checkable action flips its own check when triggered. SetStriped then sets the check again
    // from the new FStriped, so the two stay equal.
    connect(FItemStriped, &QAction::triggered, this, [this] { SetStriped(!FStriped); });
    tools->addSeparator();
    FItemBigger = tools->addAction(QString());
    FItemBigger->setObjectName("ItemBigger");
    connect(FItemBigger, &QAction::triggered, this, [this] { Bigger(); });
    FItemSmaller = tools->addAction(QString());
    FItemSmaller->setObjectName("ItemSmaller");
    connect(FItemSmaller, &QAction::triggered, this, [this] { Smaller(); });

    FList = new QTableView(this);
    FList->setObjectName("ListCommands");
    FList->setModel(new TCommandTableModel(FList));
    FList->setItemDelegate(new TCommandCellDelegate(*this));
    FList->horizontalHeader()->hide();
    FList->verticalHeader()->hide();
    // A minimum section size of 1 lets FitCells make rows and columns smaller than the header's
    // default minimum when the font is small.
    FList->horizontalHeader()->setMinimumSectionSize(1);
    FList->verticalHeader()->setMinimumSectionSize(1);
    FList->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    FList->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    FList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FList->setSelectionMode(QAbstractItemView::NoSelection);
    FList->setCornerButtonEnabled(false);
    FList->setWordWrap(false);
    FList->setStyleSheet("QTableView { background-color: white; gridline-color: rgb(192, 192, 192); }");
    setCentralWidget(FList);
}

void TCommandsForm::UpdateTexts()
{
    TSimulatorForm::UpdateTexts();
    setWindowTitle(Q(GetText("SCommandsFormCaption")));
    FItemStriped->setText(Q(GetText("SItemStriped")));
    FItemSmaller->setText(Q(GetText("SItemSmaller")));
    FItemBigger->setText(Q(GetText("SItemBigger")));
    UpdateView();
}

void TCommandsForm::UpdateView()
{
    if (!PostponedWhileHidden(TContent::View))
        FitCells();
}

void TCommandsForm::FitCells()
{
    QFont font = this->font();
    font.setPointSize(FontSize());
    if (FList->font() != font)
        FList->setFont(font);
    // A font of 12 pixels, for example, gives rows 24 pixels high.
    FList->verticalHeader()->setDefaultSectionSize(2 * QFontInfo(font).pixelSize());
    const QFontMetrics metrics(font);
    // Room of one character height beside the widest text, half on each side.
    const int margin = QFontInfo(font).pixelSize();
    for (int column = 0; column < CommandTableColumns; ++column) {
        int widest = 0;
        for (int row = 0; row < CommandTableRows; ++row)
            widest = std::max(widest, metrics.horizontalAdvance(Q(CommandTableText(row, column))));
        // With a 12-pixel font and a widest text of 30 pixels, the column becomes 42 pixels wide.
        FList->setColumnWidth(column, widest + margin);
    }
}

void TCommandsForm::ReadFromConfig()
{
    TConfigFile* settings = Settings();
    // Only a stored width above 0 counts as a saved size. It is read before the inherited
    // ReadFromConfig applies the placement.
    FSizeRead = settings && settings->ReadInteger(objectName().toStdString() + ".Width", 0) > 0;
    TSimulatorForm::ReadFromConfig();
}

void TCommandsForm::showEvent(QShowEvent* Event)
{
    // Only the first show can take the designed size, so later shows keep whatever size the window
    // had.
    if (FFirstShow) {
        FFirstShow = false;
        if (!FSizeRead && !isMaximized() && !isMinimized())
            TakeDesignedSize();
    }
    TSimulatorForm::showEvent(Event);
}

void TCommandsForm::TakeDesignedSize()
{
    // The whole grid in view, as far as the screen allows.
    FitCells();
    const int frame = 2 * FList->frameWidth();
    int width = frame, height = frame;
    for (int column = 0; column < CommandTableColumns; ++column)
        width += FList->columnWidth(column);
    for (int row = 0; row < CommandTableRows; ++row)
        height += FList->rowHeight(row);
    // The preferred height of each tool bar is added, so the tool bars do not take room from the
    // grid below them.
    for (const QToolBar* bar : findChildren<QToolBar*>())
        height += bar->sizeHint().height();
    // Without a screen of its own, the window uses the primary screen. With no screen at all, the
    // full grid size is used without a limit.
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize room = s ? s->availableGeometry().size() : QSize(width, height);
    resize(std::min(width, room.width()), std::min(height, room.height()));
}

QAction* TCommandsForm::CreateMenuItem()
{
    QAction* item = TSimulatorForm::CreateMenuItem();
    item->setText(Q(GetText("SCommandsItem")));
    item->setShortcut(QKeySequence(Qt::ALT | Qt::Key_C));
    item->setIcon(MenuPicture(CommandTablePicture));
    return item;
}

bool TCommandsForm::IsAvailable(TSimulator& Simulator)
{
    const TMachineClass* machineClass = ClassOf(Simulator.Machine());
    return machineClass && machineClass->Family == TProgramFamily::B334;
}

void TCommandsForm::SetStriped(bool Value)
{
    FStriped = Value;
    FItemStriped->setChecked(Value);
    FList->viewport()->update();
}

int TCommandsForm::FontSize() const
{
    // While no size has been chosen, the window's point size is used, and the first Smaller or
    // Bigger steps from it.
    return FFontSize != 0 ? FFontSize : font().pointSize();
}

void TCommandsForm::Smaller()
{
    SetFontSize(FontSize() - 1);
}

void TCommandsForm::Bigger()
{
    SetFontSize(FontSize() + 1);
}

void TCommandsForm::SetFontSize(int Points)
{
    // ClampCommandFontSize bounds the requested size, so a step past a limit leaves the size at
    // that limit.
    FFontSize = ClampCommandFontSize(Points);
    // The tool bar's own window: fitted at once, shown or not.
    FitCells();
}

QColor TCommandsForm::CellColor(int Row, int Column) const
{
    const QModelIndex current = FList->currentIndex();
    if (current.isValid() && current.row() == Row && current.column() == Column)
        return FList->palette().color(QPalette::Highlight);
    return CommandCellShaded(Row, Column, FStriped) ? ShadedColor : QColor(Qt::white);
}

} // namespace qv

/*
 * Presents the machine's program memory as a three-column table, with one row per step taken from
 * FRows, and answers custom roles that the delegate reads while painting: the marked-up mnemonic,
 * the row colour, whether the row holds the shown instruction pointer, and whether it has a
 * breakpoint. Refresh re-reads the rows and emits dataChanged for runs of changed rows, for the
 * address column when the addressing style flips, and for the rows the instruction pointer left
 * and reached. The delegate paints every cell from those roles, and the view turns Home and End
 * into moves to the first and last row.
 */
#include "windows/gui/ProgramListModel.h"

#include "program/TextMarkup.h"
#include "program/gui/MarkupPainter.h"
#include "program/gui/QtColor.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QFontMetrics>
#include <QPainter>

namespace qv {

namespace {

QString Q(const std::string& Text)
{
    return QString::fromStdString(Text);
}

// Backgrounds for a selected row while the list has focus, a selected row without focus, and the
// instruction pointer's row.
const QColor FocusedColor(0, 0, 255);
const QColor UnfocusedColor(0, 0, 128);
const QColor InstructionColor(128, 128, 128);

// The cursor's row among several selected ones: a dotted white frame round the whole row,
// drawn cell by cell.
void DrawCursorFrame(QPainter& Painter, const QRect& Cell, int Column, int ColumnCount)
{
    Painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    Painter.drawLine(Cell.topLeft(), Cell.topRight());
    Painter.drawLine(Cell.bottomLeft(), Cell.bottomRight());
    // Only the first and last columns draw vertical edges, so the cells together form one frame
    // around the whole row.
    if (Column == 0)
        Painter.drawLine(Cell.topLeft(), Cell.bottomLeft());
    if (Column == ColumnCount - 1)
        Painter.drawLine(Cell.topRight(), Cell.bottomRight());
}

} // namespace

TProgramListModel::TProgramListModel(TElektronikaProgrammableMachine& Machine, const TProgramDebugger& Debugger,
                                     const TUniDisassembler& Disassembler, const TUniAssembler& Assembler,
                                     QObject* Parent)
    : QAbstractTableModel(Parent), FMachine(Machine), FDebugger(Debugger), FDisassembler(Disassembler),
      FAssembler(Assembler)
{
    // The list of changed rows is ignored here because no view can be attached to the model yet.
    FRows.Refresh(FDisassembler, FMachine.ProgramMemory.Data);
}

int TProgramListModel::rowCount(const QModelIndex& Parent) const
{
    // A flat table: any valid parent has no children.
    return Parent.isValid() ? 0 : FRows.Count();
}

int TProgramListModel::columnCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : ColumnCount;
}

QVariant TProgramListModel::data(const QModelIndex& Index, int Role) const
{
    const int row = Index.row();
    if (!Index.isValid() || row >= FRows.Count())
        return {};
    switch (Role) {
    case Qt::DisplayRole:
        switch (Index.column()) {
        case AddressColumn: return Q(EditorAddressText(row, FRows.Count(), FB321Addresses));
        case CodeColumn: return Q(EditorCodeText(FMachine.ProgramMemory.GetByte(row)));
        // The mnemonic column without its markup; the delegate paints the marked-up form from
        // MarkupRole instead.
        default: return Q(StripMarkup(FRows.Line(row).Text));
        }
    case Qt::ToolTipRole: return Q(EditorHint(FAssembler, FMachine.ProgramMemory.Data, row));
    case MarkupRole: return Q(FRows.Line(row).Text);
    case RowColorRole: return QVariant::fromValue(FRows.Line(row).Color);
    // This compares with FShownIP, not the live instruction pointer, so a row changes colour only
    // after Refresh has announced it.
    case InstructionRole: return row == FShownIP;
    case BreakpointRole:
        // The breakpoint list may be shorter than the program; rows past its end report no
        // breakpoint.
        return row < static_cast<int>(FDebugger.Breakpoints().size()) &&
               FDebugger.Breakpoints()[static_cast<std::size_t>(row)];
    default: return {};
    }
}

QVariant TProgramListModel::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    // Sections without a caption in FHeaders fall back to the base class's header.
    if (Orientation == Qt::Horizontal && Role == Qt::DisplayRole && Section >= 0 && Section < FHeaders.size())
        return FHeaders[Section];
    return QAbstractTableModel::headerData(Section, Orientation, Role);
}

void TProgramListModel::SetHeaders(const QStringList& Headers)
{
    FHeaders = Headers;
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

bool TProgramListModel::Refresh(bool B321Addresses)
{
    const std::vector<int> changed = FRows.Refresh(FDisassembler, FMachine.ProgramMemory.Data);
    // Consecutive indices are merged into one signal. For example, changed {3,4,5,9} emits rows
    // 3–5 and then 9–9. Only ascending runs merge, in the order the list gives them.
    for (std::size_t first = 0; first < changed.size();) {
        std::size_t last = first;
        while (last + 1 < changed.size() && changed[last + 1] == changed[last] + 1)
            ++last;
        EmitRows(changed[first], changed[last]);
        first = last + 1;
    }
    // Only the address text depends on this flag, so only that column is announced.
    if (B321Addresses != FB321Addresses) {
        FB321Addresses = B321Addresses;
        if (rowCount() > 0)
            emit dataChanged(index(0, AddressColumn), index(rowCount() - 1, AddressColumn));
    }
    const int ip = FMachine.Processor->IP;
    // FShownIP starts at -1, so the first refresh always reports a move; RowChanged(-1) is then
    // dropped by its range check.
    if (ip == FShownIP)
        return false;
    const int old = FShownIP;
    FShownIP = ip;
    RowChanged(old);
    RowChanged(ip);
    return true;
}

void TProgramListModel::RowChanged(int Row)
{
    // The range check lets callers pass -1 or an instruction pointer beyond the program.
    if (Row >= 0 && Row < rowCount())
        EmitRows(Row, Row);
}

void TProgramListModel::AllChanged()
{
    if (rowCount() > 0)
        EmitRows(0, rowCount() - 1);
}

void TProgramListModel::EmitRows(int First, int Last)
{
    emit dataChanged(index(First, 0), index(Last, ColumnCount - 1));
}

void TProgramListDelegate::paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const
{
    const auto* view = qobject_cast<const QAbstractItemView*>(Option.widget);
    // Every cell in the row of the view's current index counts as focused and selected, whatever
    // the selection model holds.
    const bool focused = view && view->currentIndex().isValid() && view->currentIndex().row() == Index.row();
    const bool selected = focused || (Option.state & QStyle::State_Selected);
    const bool instruction = Index.data(TProgramListModel::InstructionRole).toBool();
    const QRect cell = Option.rect;

    Painter->save();
    Painter->setClipRect(cell);
    QColor background = Qt::white;
    if (selected)
        background = view && view->hasFocus() ? FocusedColor : UnfocusedColor;
    else if (instruction)
        background = InstructionColor;
    Painter->fillRect(cell, background);
    // The dotted frame appears only when more than one row is selected; view is non-null here
    // because focused requires it.
    if (focused && view->selectionModel() && view->selectionModel()->selectedRows().size() > 1)
        DrawCursorFrame(*Painter, cell, Index.column(), Index.model()->columnCount());

    QColor text = Qt::black;
    if (selected || instruction)
        text = Qt::white;
    else if (const TColor color = Index.data(TProgramListModel::RowColorRole).value<TColor>(); color != clNone)
        text = ToQColor(color);

    if (Index.column() == TProgramListModel::AddressColumn &&
        Index.data(TProgramListModel::BreakpointRole).toBool()) {
        Painter->setRenderHint(QPainter::Antialiasing);
        Painter->setPen(Qt::black);
        Painter->setBrush(Qt::red);
        // An 8-pixel dot 4 pixels in from the left and centred vertically, inside the TextIndent
        // margin.
        Painter->drawEllipse(QRect(cell.left() + 4, cell.top() + (cell.height() - 8) / 2, 8, 8));
    }

    Painter->setFont(Option.font);
    Painter->setPen(text);
    Painter->setBrush(Qt::NoBrush);
    // Centres one line of text vertically. For example, a 20-pixel cell with a 14-pixel font
    // starts the text 3 pixels below the top.
    const QPoint start(cell.left() + TextIndent, cell.top() + (cell.height() - QFontMetrics(Option.font).height()) / 2);
    if (Index.column() == TProgramListModel::MnemonicColumn)
        DrawMarkupText(*Painter, start, Index.data(TProgramListModel::MarkupRole).toString().toStdString(), false);
    else
        Painter->drawText(QRect(start, cell.bottomRight()), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                          Index.data(Qt::DisplayRole).toString());
    Painter->restore();
}

QSize TProgramListDelegate::sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const
{
    const QFontMetrics metrics(Option.font);
    const int width = metrics.horizontalAdvance(Index.data(Qt::DisplayRole).toString());
    // The indent, the text and one average character of slack for width; the font height plus 2
    // pixels for height.
    return {TextIndent + width + metrics.averageCharWidth(), metrics.height() + 2};
}

QModelIndex TProgramListView::moveCursor(CursorAction Action, Qt::KeyboardModifiers Modifiers)
{
    // In a table view, Home and End alone move within the row; adding Ctrl sends the cursor to the
    // first or last row.
    if (Action == MoveHome || Action == MoveEnd)
        Modifiers |= Qt::ControlModifier;
    return QTableView::moveCursor(Action, Modifiers);
}

} // namespace qv

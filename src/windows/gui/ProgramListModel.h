#pragma once

#include "machine/ElektronikaMachine.h"
#include "program/UniDisassembler.h"
#include "windows/ProgramDebugger.h"
#include "windows/ProgramEditorRows.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableView>

// The program memory of a machine as a table for the program editor's list: one row per
// program step, the columns address, code and mnemonic; the delegate that paints the rows
// as the editor shows them, and the view that moves its cursor by rows.

namespace qv {

class TProgramListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // What the delegate asks besides Qt::DisplayRole (the texts, the mnemonic without its
    // markup): the mnemonic with its markup, the row's colour (a TColor, clNone for none),
    // whether the row is the instruction pointer's and whether it has a breakpoint.
    enum TRole {
        MarkupRole = Qt::UserRole,
        RowColorRole,
        InstructionRole,
        BreakpointRole,
    };
    enum TColumn { AddressColumn, CodeColumn, MnemonicColumn, ColumnCount };

    // One row per step of the machine's program memory, read at once; a row's hint
    // (Qt::ToolTipRole) describes its command (EditorHint). The machine, the debugger,
    // the disassembler and the assembler must outlive the model.
    TProgramListModel(TElektronikaProgrammableMachine& Machine, const TProgramDebugger& Debugger,
                      const TUniDisassembler& Disassembler, const TUniAssembler& Assembler,
                      QObject* Parent = nullptr);

    int rowCount(const QModelIndex& Parent = {}) const override;
    int columnCount(const QModelIndex& Parent = {}) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role = Qt::DisplayRole) const override;

    // The three column captions.
    void SetHeaders(const QStringList& Headers);

    // Brings the rows to the machine: dataChanged for the rows whose mnemonic changed, for
    // the row the instruction pointer left and the one it reached, and for the address
    // column when B321Addresses changed. Returns whether the instruction pointer moved
    // since the last refresh.
    bool Refresh(bool B321Addresses);
    // dataChanged for one row (the breakpoint of Row changed) or for all.
    void RowChanged(int Row);
    void AllChanged();

    // The instruction pointer as last shown; -1 before the first refresh.
    int ShownIP() const { return FShownIP; }

private:
    void EmitRows(int First, int Last);

    TElektronikaProgrammableMachine& FMachine;
    const TProgramDebugger& FDebugger;
    const TUniDisassembler& FDisassembler;
    const TUniAssembler& FAssembler;
    TProgramEditorRows FRows;
    QStringList FHeaders;
    int FShownIP = -1;
    bool FB321Addresses = false;
};

// Paints a row of the program list: the focused row and the other selected rows (Shift
// or Ctrl with the mouse or the arrows) blue while the list has the focus and navy when it
// has not, the focused one then framed with dots, the instruction pointer's row grey, the
// others white; white text on the first two, else black or the row's colour; a red dot in the address
// column of a row with a breakpoint; every text 16 pixels in from the cell's left edge,
// the mnemonic with its markup.
class TProgramListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;
    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;

    // The left margin of the texts, in which the breakpoint dot lies.
    static constexpr int TextIndent = 16;
};

// The list of program steps: a cursor on whole rows, Home and End going to the first and
// the last step.
class TProgramListView : public QTableView {
    Q_OBJECT
public:
    using QTableView::QTableView;

protected:
    QModelIndex moveCursor(CursorAction Action, Qt::KeyboardModifiers Modifiers) override;
};

} // namespace qv

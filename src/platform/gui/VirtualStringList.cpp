/*
 * A table model in which rows and items differ. FOrder maps each row to its item and FRows maps
 * each item back to its row; the two stay inverse orderings of 0 .. Count − 1. Add appends to all
 * three vectors at the same index, and Clear empties them. sort rebuilds FOrder and FRows and
 * moves persistent indexes so selections follow their items. Views read a cell through data, which
 * goes from row to item to CellText.
 */
#include "platform/gui/VirtualStringList.h"

#include <QFont>

#include <algorithm>
#include <numeric>

namespace qv {

TVirtualStringList::TVirtualStringList(QObject* Parent) : QAbstractTableModel(Parent) {}

void TVirtualStringList::SetHeaders(const QStringList& Headers)
{
    // The header count is the column count, so views are told which columns come or go: going from
    // 2 to 4 headers inserts columns 2 and 3.
    const int old = static_cast<int>(FHeaders.size());
    const int now = static_cast<int>(Headers.size());
    if (now > old)
        beginInsertColumns({}, old, now - 1);
    else if (now < old)
        beginRemoveColumns({}, now, old - 1);
    FHeaders = Headers;
    if (now > old)
        endInsertColumns();
    else if (now < old)
        endRemoveColumns();
    // Headers may change text while their count stays, so every header is reported changed.
    if (now > 0)
        emit headerDataChanged(Qt::Horizontal, 0, now - 1);
}

TVirtualItem& TVirtualStringList::Add()
{
    // The new item's index equals its new row, so FOrder and FRows stay inverse even after a sort.
    const int index = Count();
    beginInsertRows({}, index, index);
    FItems.emplace_back();
    FOrder.push_back(index);
    FRows.push_back(index);
    endInsertRows();
    return FItems.back();
}

TVirtualItem& TVirtualStringList::AddText(const QString& Text)
{
    TVirtualItem& item = Add();
    item.Text = Text;
    return item;
}

void TVirtualStringList::Clear()
{
    beginResetModel();
    FItems.clear();
    FOrder.clear();
    FRows.clear();
    endResetModel();
}

void TVirtualStringList::ItemChanged(int Index)
{
    const int row = RowOfItem(Index);
    // The whole row is redrawn; with no columns the last column is clamped to 0.
    emit dataChanged(index(row, 0), index(row, std::max(columnCount() - 1, 0)));
}

QString TVirtualStringList::CellText(int Index, int Column) const
{
    const TVirtualItem& item = Items(Index);
    if (Column <= 0)
        return item.Text;
    // A missing subitem line gives an empty text; a negative Column reads as column 0.
    return Column - 1 < item.SubItems.size() ? item.SubItems[Column - 1] : QString();
}

int TVirtualStringList::rowCount(const QModelIndex& Parent) const
{
    // A flat table: only the root has rows and columns.
    return Parent.isValid() ? 0 : Count();
}

int TVirtualStringList::columnCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : static_cast<int>(FHeaders.size());
}

QVariant TVirtualStringList::data(const QModelIndex& Index, int Role) const
{
    if (!Index.isValid() || Index.row() >= Count())
        return {};
    const int item = ItemOfRow(Index.row());
    const TVirtualItem& entry = Items(item);
    switch (Role) {
    case Qt::DisplayRole:
        return CellText(item, Index.column());
    case Qt::DecorationRole:
        // An index out of range, including -1, shows no picture.
        if (Index.column() == 0 && entry.ImageIndex >= 0 && entry.ImageIndex < FImages.size())
            return FImages[entry.ImageIndex];
        return {};
    case Qt::FontRole:
        if (entry.Bold) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::ToolTipRole:
        return entry.Hint.isEmpty() ? QVariant() : QVariant(entry.Hint);
    default:
        return {};
    }
}

QVariant TVirtualStringList::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    if (Orientation == Qt::Horizontal && Role == Qt::DisplayRole && Section >= 0 && Section < FHeaders.size())
        return FHeaders[Section];
    return QAbstractTableModel::headerData(Section, Orientation, Role);
}

void TVirtualStringList::sort(int Column, Qt::SortOrder Order)
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Persistent indexes are remembered by item before the order changes, so they can follow their
    // items to their new rows.
    const QModelIndexList before = persistentIndexList();
    std::vector<int> items;
    for (const QModelIndex& old : before)
        items.push_back(ItemOfRow(old.row()));
    std::vector<int> order(FItems.size());
    // The order starts from item order, so a negative Column restores it, and stable_sort keeps
    // equal texts in item order.
    std::iota(order.begin(), order.end(), 0);
    if (Column >= 0)
        std::stable_sort(order.begin(), order.end(), [&](int A, int B) {
            const int result = CellText(A, Column).compare(CellText(B, Column), Qt::CaseInsensitive);
            return Order == Qt::AscendingOrder ? result < 0 : result > 0;
        });
    FOrder = order;
    for (std::size_t row = 0; row < FOrder.size(); ++row)
        FRows[static_cast<std::size_t>(FOrder[row])] = static_cast<int>(row);
    QModelIndexList after;
    for (qsizetype i = 0; i < before.size(); ++i)
        after << index(RowOfItem(items[static_cast<std::size_t>(i)]), before[i].column());
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace qv

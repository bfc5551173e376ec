#pragma once

#include <QAbstractTableModel>
#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// A list of texts for the application's list windows, as a Qt table model: the window
// keeps its texts in the items, and a view asks for a cell's text only when it draws it.

namespace qv {

// One item of the list, shown as one row.
struct TVirtualItem {
    // The text of column 0.
    QString Text;
    // The texts of columns 1, 2, …; a column without a line shows nothing.
    QStringList SubItems;
    // The picture of the row in Images(), -1 for none.
    int ImageIndex = -1;
    // Drawn in a bold font.
    bool Bold = false;
    // The row's tool tip.
    QString Hint;
};

// The items in the order they were added, shown in rows that a sort may reorder: each row
// refers to an item by its index, which stays the item's for its life. Sorting compares
// the texts of a column without regard to letter case.
class TVirtualStringList : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TVirtualStringList(QObject* Parent = nullptr);

    // The column headers; their number is the column count.
    void SetHeaders(const QStringList& Headers);
    // The pictures that items' ImageIndex refers to.
    void SetImages(const QList<QIcon>& Images) { FImages = Images; }

    // A new item and its row at the end of the list.
    TVirtualItem& Add();
    TVirtualItem& AddText(const QString& Text);
    // Removes all rows and items.
    void Clear();
    int Count() const { return static_cast<int>(FItems.size()); }
    TVirtualItem& Items(int Index) { return FItems.at(static_cast<std::size_t>(Index)); }
    const TVirtualItem& Items(int Index) const { return FItems.at(static_cast<std::size_t>(Index)); }
    // Tells the views that item Index has changed, so that its row is drawn again.
    void ItemChanged(int Index);

    // The item shown in a row, and the row that shows an item.
    int ItemOfRow(int Row) const { return FOrder.at(static_cast<std::size_t>(Row)); }
    int RowOfItem(int Index) const { return FRows.at(static_cast<std::size_t>(Index)); }

    // The text of a cell: column 0 the item's Text, column k its SubItems line k − 1.
    QString CellText(int Index, int Column) const;

    int rowCount(const QModelIndex& Parent = {}) const override;
    int columnCount(const QModelIndex& Parent = {}) const override;
    // The text, the picture (column 0), the bold font and the hint of a cell.
    QVariant data(const QModelIndex& Index, int Role) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role) const override;
    // Orders the rows by the texts of Column without regard to letter case, rows of equal
    // texts in the order of their items; a negative Column restores the order of the
    // items.
    void sort(int Column, Qt::SortOrder Order = Qt::AscendingOrder) override;

private:
    std::vector<TVirtualItem> FItems;
    // The item of each row, and the row of each item.
    std::vector<int> FOrder;
    std::vector<int> FRows;
    QStringList FHeaders;
    QList<QIcon> FImages;
};

} // namespace qv

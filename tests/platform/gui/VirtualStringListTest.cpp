/*
 * Tests TVirtualStringList as a Qt item model over its own list of items. Each item's texts, bold
 * flag and hint come out through data() in the display, font and tool tip roles. Sorting reorders
 * only the rows, and ItemOfRow and RowOfItem translate between a row and the item it shows. Column
 * is a helper that reads one column's display texts from top to bottom.
 */
#include "platform/gui/VirtualStringList.h"

#include <QFont>
#include <QPersistentModelIndex>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace qv {
namespace {

QStringList Column(const TVirtualStringList& List, int Column)
{
    QStringList texts;
    for (int row = 0; row < List.rowCount(); ++row)
        texts << List.data(List.index(row, Column), Qt::DisplayRole).toString();
    return texts;
}

TEST(VirtualStringList, RowsShowTheirItemsTextsFontAndHint)
{
    TVirtualStringList list;
    list.SetHeaders({"Name", "Note", "More"});
    TVirtualItem& first = list.AddText("First");
    first.SubItems = {"a note"};
    first.Bold = true;
    first.Hint = "the first";
    list.Add();
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.rowCount(), 2);
    EXPECT_EQ(list.columnCount(), 3);
    EXPECT_EQ(list.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Note");
    EXPECT_EQ(Column(list, 0), QStringList({"First", ""}));
    EXPECT_EQ(Column(list, 1), QStringList({"a note", ""}));
    EXPECT_EQ(Column(list, 2), QStringList({"", ""})) << "a column without a line shows nothing";
    // Bold is read from column 1, not the text column, so the font covers the whole row; an item
    // that is not bold gives no font at all.
    EXPECT_TRUE(list.data(list.index(0, 1), Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(list.data(list.index(1, 0), Qt::FontRole).isValid());
    EXPECT_EQ(list.data(list.index(0, 2), Qt::ToolTipRole).toString(), "the first");
    EXPECT_EQ(list.Items(0).ImageIndex, -1);

    list.Clear();
    EXPECT_EQ(list.rowCount(), 0);
}

TEST(VirtualStringList, SortingIgnoresLetterCaseAndKeepsItemsInPlace)
{
    TVirtualStringList list;
    list.SetHeaders({"Name"});
    for (const char* name : {"banana", "Apple", "Яблоко", "cherry", "apple", "яблоко", "Banana"})
        list.AddText(QString::fromUtf8(name));
    // A persistent index on item 3 tracks where that item's row moves with each sort.
    const QPersistentModelIndex cherry = list.index(3, 0);

    list.sort(0, Qt::AscendingOrder);
    EXPECT_EQ(Column(list, 0),
              QStringList({"Apple", "apple", "banana", "Banana", "cherry", QString::fromUtf8("Яблоко"), QString::fromUtf8("яблоко")}))
        << "equal texts keep the order of their items";
    EXPECT_EQ(cherry.row(), 4) << "a view's current row follows its item";
    EXPECT_EQ(list.ItemOfRow(4), 3);
    EXPECT_EQ(list.RowOfItem(3), 4);

    list.sort(0, Qt::DescendingOrder);
    EXPECT_EQ(Column(list, 0).first(), QString::fromUtf8("Яблоко"));
    EXPECT_EQ(Column(list, 0).last(), "apple");

    // A column of -1 undoes sorting and shows the items in the order they were added, bringing
    // cherry back to row 3.
    list.sort(-1);
    EXPECT_EQ(Column(list, 0).first(), "banana") << "no column: the order of the items";
    EXPECT_EQ(cherry.row(), 3);

    list.sort(0);
    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
    list.Items(3).Text = "Cherry";
    // The list is not sorted again after a text change: ItemChanged reports row 4, where item 3
    // stands after the ascending sort.
    list.ItemChanged(3);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 4) << "the row that shows the item is drawn again";
}

} // namespace
} // namespace qv

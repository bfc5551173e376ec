#include "platform/gui/ColumnFitter.h"

#include <QApplication>
#include <QHeaderView>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace qv {
namespace {

int ColumnsWidth(const QTreeWidget& List)
{
    int sum = 0;
    for (int column = 0; column < List.columnCount(); ++column)
        sum += List.columnWidth(column);
    return sum;
}

// Fitted columns share the list's width in proportion to their texts and follow it; a
// column the user dragged keeps its width through every change of the list's width.
TEST(ColumnFitter, ColumnsFitTheirTextsStretchWithTheListAndKeepWhatTheUserSet)
{
    QTreeWidget list;
    list.setHeaderLabels({"Model", "Note", "Photographer"});
    new QTreeWidgetItem(&list, {"Elektronika MK-61", "Programmable", "Someone"});
    TColumnFitter fitter(list);
    list.resize(700, 300);
    list.show();
    fitter.Fit();
    QApplication::processEvents();
    EXPECT_EQ(ColumnsWidth(list), list.viewport()->width()) << "the columns fill the list";
    const int model = list.columnWidth(0);
    EXPECT_GE(model, QFontMetrics(list.font()).horizontalAdvance("Elektronika MK-61")) << "not elided";

    list.resize(1000, 300);
    QApplication::processEvents();
    EXPECT_GT(list.columnWidth(0), model) << "a fitted column grows with the list";
    EXPECT_EQ(ColumnsWidth(list), list.viewport()->width());

    list.setColumnWidth(1, 60); // the user drags the edge of the note column
    EXPECT_EQ(fitter.UserWidth(1), 60);
    list.resize(800, 300);
    QApplication::processEvents();
    EXPECT_EQ(list.columnWidth(1), 60) << "the user's width stays";
    EXPECT_EQ(ColumnsWidth(list), list.viewport()->width()) << "the others take the rest";

    fitter.SetUserWidth(1, 0);
    EXPECT_EQ(fitter.UserWidth(1), 0);
    EXPECT_GT(list.columnWidth(1), 60) << "fitted again";
}

} // namespace
} // namespace qv

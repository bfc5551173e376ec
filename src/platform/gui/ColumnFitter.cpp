/*
 * Fit measures each column's natural width. Spread turns those measures and the user's widths into
 * section sizes. The header's resize signal records a width the user drags, and FSetting marks
 * Spread's own resizes so they are not taken for the user's. Viewport resizes call Spread again,
 * so a width change only redistributes the room and only Fit measures anew.
 */
#include "platform/gui/ColumnFitter.h"

#include <QEvent>
#include <QHeaderView>
#include <QTreeView>

#include <algorithm>
#include <cstddef>

namespace qv {

TColumnFitter::TColumnFitter(QTreeView& List) : FList(List)
{
    QHeaderView* header = FList.header();
    // Stretch and automatic resize modes would fight the widths Spread sets; Interactive lets the
    // user drag edges, and SectionResized records those drags.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    connect(header, &QHeaderView::sectionResized, this,
            [this](int Column, int, int NewWidth) { SectionResized(Column, NewWidth); });
    FList.viewport()->installEventFilter(this);
}

void TColumnFitter::Fit()
{
    const int columns = FList.header()->count();
    // assign resets every measure, while resize keeps the user widths of existing columns, so a
    // refit never forgets a dragged width.
    FContents.assign(static_cast<std::size_t>(columns), 0);
    FUserWidths.resize(static_cast<std::size_t>(columns), 0);
    for (int column = 0; column < columns; ++column) {
        const int header = FList.header()->isHidden() ? 0 : FList.header()->sectionSizeHint(column);
        // The tree view keeps its measure protected; the item view's is the same, and public.
        const int contents = static_cast<const QAbstractItemView&>(FList).sizeHintForColumn(column);
        // At least 1, so that the content sum Spread divides by is never zero while a fitted
        // column exists.
        FContents[static_cast<std::size_t>(column)] = std::max({contents, header, 1});
    }
    Spread();
}

void TColumnFitter::SetUserWidth(int Column, int Width)
{
    if (Column < 0)
        return;
    if (static_cast<std::size_t>(Column) >= FUserWidths.size())
        FUserWidths.resize(static_cast<std::size_t>(Column) + 1, 0);
    FUserWidths[static_cast<std::size_t>(Column)] = std::max(Width, 0);
    Spread();
}

int TColumnFitter::UserWidth(int Column) const
{
    return Column >= 0 && static_cast<std::size_t>(Column) < FUserWidths.size()
               ? FUserWidths[static_cast<std::size_t>(Column)]
               : 0;
}

bool TColumnFitter::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == FList.viewport() && Event->type() == QEvent::Resize)
        Spread();
    return QObject::eventFilter(Watched, Event);
}

void TColumnFitter::Spread()
{
    // Only columns that Fit measured take part; a column added since then keeps its size until the
    // next Fit.
    const int columns = std::min(FList.header()->count(), static_cast<int>(FContents.size()));
    int fixed = 0, contents = 0;
    for (int column = 0; column < columns; ++column) {
        if (const int user = UserWidth(column); user > 0)
            fixed += user;
        else
            contents += FContents[static_cast<std::size_t>(column)];
    }
    // The room beyond the contents goes to the fitted columns; never less than their contents.
    const int extra = std::max(0, FList.viewport()->width() - fixed - contents);
    int given = 0;
    int lastFitted = -1;
    for (int column = 0; column < columns; ++column)
        if (UserWidth(column) <= 0)
            lastFitted = column;
    // Set around the resizes so that SectionResized ignores the signals they emit; without it,
    // every fitted width would turn into a user width.
    FSetting = true;
    for (int column = 0; column < columns; ++column) {
        int width = UserWidth(column);
        if (width <= 0) {
            const int content = FContents[static_cast<std::size_t>(column)];
            // The last fitted column takes what rounding left, so the shares add up to extra
            // exactly: extra 10 over contents 30 and 60 gives 10*30/90 = 3, then 10 - 3 = 7.
            const int share = column == lastFitted ? extra - given
                                                   : static_cast<int>(static_cast<long long>(extra) * content / contents);
            given += share;
            width = content + share;
        }
        if (FList.header()->sectionSize(column) != width)
            FList.header()->resizeSection(column, width);
    }
    FSetting = false;
}

void TColumnFitter::SectionResized(int Column, int NewWidth)
{
    if (FSetting || Column < 0)
        return;
    if (static_cast<std::size_t>(Column) >= FUserWidths.size())
        FUserWidths.resize(static_cast<std::size_t>(Column) + 1, 0);
    // Any dragged width is stored, 0 included, and UserWidth then reads 0 as a fitted column
    // again.
    FUserWidths[static_cast<std::size_t>(Column)] = NewWidth;
}

} // namespace qv

#pragma once

#include <QObject>

#include <vector>

class QEvent;
class QTreeView;

namespace qv {

// Sizes the columns of a list to their contents and lets them share the width the list
// has beyond that, in proportion to their contents, so that the columns grow and shrink
// with the window. A column whose width the user set (by dragging its header's edge, or
// SetUserWidth) keeps that width. Its owner destroys it before the list (a member of the
// list's window), so that it never sees the list's own destruction.
class TColumnFitter : public QObject {
public:
    explicit TColumnFitter(QTreeView& List);

    // Measures the contents of every column anew (the header's text included) and lays
    // the columns out; after the rows or their texts changed.
    void Fit();
    // A width the user chose for a column, kept from now on; 0 or less fits the column
    // to its contents again.
    void SetUserWidth(int Column, int Width);
    // The width the user chose for a column, or 0 for a column fitted to its contents.
    int UserWidth(int Column) const;

protected:
    // A change of the list's width lays the columns out again.
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Spread();
    void SectionResized(int Column, int NewWidth);

    QTreeView& FList;
    std::vector<int> FContents;
    std::vector<int> FUserWidths;
    bool FSetting = false;
};

} // namespace qv

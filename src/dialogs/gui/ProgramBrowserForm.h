#pragma once

#include "windows/ProgramBrowserRows.h"
#include "forms/gui/ModalForm.h"
#include "platform/gui/ColumnFitter.h"

#include <filesystem>
#include <memory>
#include <string>

class QTimer;
class QTreeView;

// The program browser: every file of the programs folder with the title, subject and
// authors of the document it holds; a double click or OK opens one.

namespace qv {

class TVirtualStringList;

class TProgramBrowserForm : public TModalForm {
    Q_OBJECT
public:
    // Milliseconds between the timer's ticks; each tick reads for at most half of them.
    static constexpr int TimerInterval = 50;

    // Scans the programs folder into rows of paths and sizes, sorted by path without
    // regard to letter case, and starts the timer that reads the rest of the rows; then
    // the placement and the column widths the user set, from the settings
    // ("ProgramBrowserFormHeaderWidth0" … "5"; 0 or none: the column fits its contents and
    // grows with the window).
    explicit TProgramBrowserForm(TSimulator& Simulator, QWidget* Parent = nullptr);
    // Writes the six column widths the user set (0 for a column fitted to its contents),
    // then the placement.
    ~TProgramBrowserForm() override;

    // The inherited creation, then the columns fitted and the widths the user set.
    void DoCreate() override;
    // The inherited texts, the caption and the column headers.
    void UpdateTexts() override;

    // A tick of the timer: reads the properties of rows from the first unread one and
    // redraws them, until more than half the timer interval has passed since the tick
    // began; stops the timer when every row is read. A file that cannot be read is
    // passed over and never tried again.
    void Timer1Timer();

    QTreeView& List() const { return *FListProgrammes; }
    TVirtualStringList& Items() const { return *FItems; }
    QTimer& Timer() const { return *FTimer; }
    const TProgramBrowserRows& Rows() const { return FRows; }
    // The full path of the file chosen with OK; empty before.
    const std::string& FileName() const { return FFileName; }

protected:
    // Chooses the focused row's file and closes with OK; nothing without a focused row.
    void OkButtonClick() override;

private:
    // Puts a row's cells into its item.
    void ShowRow(std::size_t Row);
    std::string HeaderWidthName(int Column) const;

    TProgramBrowserRows FRows;
    TVirtualStringList* FItems;
    QTreeView* FListProgrammes;
    std::unique_ptr<TColumnFitter> FColumns;
    QTimer* FTimer;
    std::string FFileName;
};

// Shows the program browser modally and frees it; the chosen file, or an empty path when
// it was cancelled.
std::filesystem::path RunProgramBrowserForm(TSimulator& Simulator, QWidget* Parent);

} // namespace qv

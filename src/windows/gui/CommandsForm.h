#pragma once

#include "forms/gui/SimulatorForm.h"

#include <QColor>

#include <string_view>

// The command table: a reference window that shows the command codes $00 … $EF of the
// B3-34 family as a grid of 15 rows of 16 cells (CommandTable), with a tool bar to switch
// the checkerboard shading and to make the font smaller or bigger.

class QTableView;

namespace qv {

class TCommandsForm : public TSimulatorForm {
    Q_OBJECT
public:
    // The grid with its checkerboard on, white with silver grid lines; named "CommandsForm"
    // (the key of its placement).
    explicit TCommandsForm(TSimulator& Simulator);

    // The inherited placement, noting first whether the settings hold the window's size.
    void ReadFromConfig() override;
    // The inherited texts, the window's caption and the tool bar's texts, then UpdateView.
    void UpdateTexts() override;
    // FitCells; a hidden window fits them when it is next shown.
    void UpdateView() override;
    // "Command table", Alt+C, CommandTablePicture; ToggleVisible when chosen.
    QAction* CreateMenuItem() override;

    // In the tools menu beside the program editor.
    static constexpr std::string_view MenuGroup = "Program";
    // The table is that of the B3-34 family: only its machines get the window.
    static bool IsAvailable(TSimulator& Simulator);

    // Checkerboard shading of the cells, on at creation.
    bool Striped() const { return FStriped; }
    // Sets it, checks the tool bar's item to match and repaints.
    void SetStriped(bool Value);
    // The list font's size in points; the tool bar's items change it by one within 8 … 14.
    int FontSize() const;
    void Smaller();
    void Bigger();

    // The colour a cell is filled with: the highlight for the current cell; else light grey
    // for a shaded one (CommandCellShaded), white for the others.
    QColor CellColor(int Row, int Column) const;
    QTableView& List() const { return *FList; }
    QAction& ItemStriped() const { return *FItemStriped; }
    QAction& ItemBigger() const { return *FItemBigger; }
    QAction& ItemSmaller() const { return *FItemSmaller; }

protected:
    // At the first show the window takes the size that shows the whole grid, within the
    // screen, unless its settings gave it a size of their own.
    void showEvent(QShowEvent* Event) override;

private:
    void SetFontSize(int Points);
    // Rows twice the list font's height, columns fitted to their widest cell.
    void FitCells();
    // The size that shows the whole grid, within the screen.
    void TakeDesignedSize();

    bool FStriped = true;
    // Whether the first show is still to come, and whether the settings gave the size.
    bool FFirstShow = true;
    bool FSizeRead = false;
    // 0 while the list keeps the window's font size.
    int FFontSize = 0;
    QTableView* FList = nullptr;
    QAction* FItemStriped = nullptr;
    QAction* FItemBigger = nullptr;
    QAction* FItemSmaller = nullptr;
};

} // namespace qv

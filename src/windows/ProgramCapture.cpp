/*
 * Lays out the program picture as a grid of step cells and grows the picture so each cell fits its
 * label. Both functions derive columns and rows from Count and the memory size in the same way, so
 * FitProgramCapture sizes the same grid that ProgramCaptureLayout fills.
 */
#include "windows/ProgramCapture.h"

#include <algorithm>

namespace qv {

std::optional<std::vector<TProgramCaptureCell>> ProgramCaptureLayout(const TProgramCaptureSettings& Settings,
                                                                     int Size)
{
    if (Settings.Count < 1)
        return std::nullopt;
    std::vector<TProgramCaptureCell> cells;
    if (Size < 1)
        return cells;
    // Size divided by Count, rounded up: 105 steps with Count 5 give 21 lines, so a horizontal
    // grid has 5 columns and 21 rows.
    const int lines = (Size + Settings.Count - 1) / Settings.Count;
    const int columns = Settings.Horizontal ? Settings.Count : lines;
    const int rows = Settings.Horizontal ? lines : Settings.Count;
    const int cellWidth = Settings.Width / columns;
    const int cellHeight = Settings.Height / rows;
    const int first = std::max(Settings.First, 0);
    const int last = std::min(Settings.Last, Size - 1);
    for (int step = first; step <= last; ++step) {
        // Horizontal order fills across: with 5 columns, step 7 sits in column 2 of row 1.
        // Vertical order fills each column of Count rows from the top down.
        const int column = Settings.Horizontal ? step % columns : step / rows;
        const int row = Settings.Horizontal ? step / columns : step % rows;
        TProgramCaptureCell cell;
        cell.Step = step;
        // The full width is scaled before dividing, so rounding does not build up: with Width 550
        // and 5 columns, column 2 starts at 220 and ends at 330.
        cell.Left = Settings.Width * column / columns;
        cell.Top = Settings.Height * row / rows;
        cell.Right = cell.Left + cellWidth;
        cell.Bottom = cell.Top + cellHeight;
        cell.Indent = cellWidth / 10;
        cells.push_back(cell);
    }
    return cells;
}

TProgramCaptureSettings FitProgramCapture(const TProgramCaptureSettings& Settings, int Size, int TextWidth,
                                          int TextHeight, int MaxSide)
{
    TProgramCaptureSettings fitted = Settings;
    if (Settings.Count < 1 || Size < 1)
        return fitted;
    const int lines = (Size + Settings.Count - 1) / Settings.Count;
    const int columns = Settings.Horizontal ? Settings.Count : lines;
    const int rows = Settings.Horizontal ? lines : Settings.Count;
    // The indent takes a tenth of the cell: the text has the other nine tenths.
    const int cellWidth = (std::max(TextWidth, 0) * 10 + 8) / 9 + 1;
    // A text height of 16 gets (16 + 3) / 4 = 4 pixels of gap, so a cell is 20 pixels high.
    const int cellHeight = std::max(TextHeight, 0) + (std::max(TextHeight, 0) + 3) / 4;
    const auto grow = [MaxSide](int Side, long long Needed) {
        // A side that is big enough stays as it is; otherwise it grows to Needed but no further
        // than MaxSide, or than Side when Side is already larger, so no side shrinks. The long
        // long products cannot overflow.
        return Side >= Needed ? Side : static_cast<int>(std::min<long long>(Needed, std::max(Side, MaxSide)));
    };
    fitted.Width = grow(Settings.Width, static_cast<long long>(cellWidth) * columns);
    fitted.Height = grow(Settings.Height, static_cast<long long>(cellHeight) * rows);
    return fitted;
}

std::string ProgramCaptureLabel(int Step, int Length, bool LeadingZeros)
{
    std::string text = std::to_string(Step);
    // A number that already has Length digits or more is not cut: step 123 with Length 2 gives
    // "123. ".
    if (static_cast<int>(text.size()) < Length)
        text.insert(0, static_cast<std::size_t>(Length) - text.size(), LeadingZeros ? '0' : ' ');
    return text + ". ";
}

} // namespace qv

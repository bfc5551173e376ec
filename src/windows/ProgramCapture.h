#pragma once

#include <optional>
#include <string>
#include <vector>

// The program picture's layout: the listing of the program memory as a table of numbered
// steps, one cell per step, filled row by row or column by column.

namespace qv {

// The settings of the program picture, with the window's defaults.
struct TProgramCaptureSettings {
    int Width = 550;
    int Height = 476;
    // Steps follow each other along the rows (true) or down the columns.
    bool Horizontal = true;
    int First = 0;
    int Last = 104;
    // Cells per row (horizontal) or per column (vertical).
    int Count = 5;
    bool LeadingZeros = false;
    int AddressLength = 3;
};

// One step's cell of the picture, in pixels: it spans Left..Right-1 and Top..Bottom-1; its
// text starts Indent pixels right of Left.
struct TProgramCaptureCell {
    int Step = 0;
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Indent = 0;

    bool operator==(const TProgramCaptureCell&) const = default;
};

// The cells of the steps First..Last that lie in a memory of Size steps, in address order.
// The grid has Count columns and as many rows as the memory needs (horizontal), or Count
// rows and as many columns (vertical); a step's cell is its place in the whole memory, so
// a part of the program sits where it would in the picture of all of it. Cells divide
// Width and Height evenly with integer arithmetic; the indent is a tenth of a cell's
// width. Nothing (no picture at all) for a Count below 1.
std::optional<std::vector<TProgramCaptureCell>> ProgramCaptureLayout(const TProgramCaptureSettings& Settings,
                                                                     int Size);

// Settings whose Width and Height are grown, where they are too small, so that every
// cell of the layout holds a text of TextWidth × TextHeight pixels after its indent, with
// a quarter of the text height between rows; neither grows past MaxSide. The other
// settings stay; a Count below 1 or an empty memory changes nothing.
TProgramCaptureSettings FitProgramCapture(const TProgramCaptureSettings& Settings, int Size, int TextWidth,
                                          int TextHeight, int MaxSide);

// A step's label: its decimal number padded on the left to Length characters with zeros
// (LeadingZeros) or blanks, then ". " (step 7: "  7. " or "007. ").
std::string ProgramCaptureLabel(int Step, int Length, bool LeadingZeros);

} // namespace qv

#pragma once

#include <string>

// The grid of the command table window: the command codes $00 … $EF of the B3-34 family
// (B3-34, MK-54, MK-56, MK-61, MK-52), row r and column c holding code 16·r + c, each cell
// showing its command's legend from the family's command set (B334CommandLegend).

namespace qv {

inline constexpr int CommandTableRows = 15;
inline constexpr int CommandTableColumns = 16;

// The font sizes, in points, the table can be made smaller or bigger to.
inline constexpr int CommandTableMinFontSize = 8;
inline constexpr int CommandTableMaxFontSize = 14;

// The text of the cell at Row, Column: the legend of its code; empty for a code without a
// command and for a cell outside the grid.
std::string CommandTableText(int Row, int Column);

// The hint of the cell at Row, Column: the description of its command in the words of the
// current language (DescribeB334Command); empty for a cell without a legend.
std::string CommandTableHint(int Row, int Column);

// Whether the cell at Row, Column is shaded light grey: only with Striped on, and then the
// cells whose row and column differ in parity (a checkerboard with white at the top left).
bool CommandCellShaded(int Row, int Column, bool Striped);

// Size brought into CommandTableMinFontSize … CommandTableMaxFontSize.
int ClampCommandFontSize(int Size);

} // namespace qv

/*
 * Maps a cell of the command table grid to its command code, legend and hint, and decides the
 * checkerboard shading and the font size bounds.
 */
#include "windows/CommandTable.h"

#include "program/B334CommandSet.h"
#include "program/DisassemblerB334.h"

#include <algorithm>
#include <cstdint>

namespace qv {

std::string CommandTableText(int Row, int Column)
{
    if (Row < 0 || Row >= CommandTableRows || Column < 0 || Column >= CommandTableColumns)
        return {};
    // The code is 16·Row + Column: row 2, column 3 gives 35 ($23), and the last row, 14, ends at
    // $EF.
    return B334CommandLegend(static_cast<std::uint8_t>(Row * CommandTableColumns + Column));
}

std::string CommandTableHint(int Row, int Column)
{
    if (CommandTableText(Row, Column).empty())
        return {};
    return DescribeB334Command(static_cast<std::uint8_t>(Row * CommandTableColumns + Column));
}

bool CommandCellShaded(int Row, int Column, bool Striped)
{
    return Striped && (Row % 2) != (Column % 2);
}

int ClampCommandFontSize(int Size)
{
    return std::clamp(Size, CommandTableMinFontSize, CommandTableMaxFontSize);
}

} // namespace qv

#include "windows/CommandTable.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(CommandTableTest, CellsShowTheLegendOfTheirCode)
{
    const struct {
        int Row;
        int Column;
        const char* Text;
    } cases[] = {
        {0, 0, "0"},
        {0, 10, ","},
        {0, 13, "Сх"},        // Cyrillic С and х
        {0, 15, "F Вх"},
        {1, 4, "↔"},
        {1, 5, "F 10ˣ"},
        {1, 9, "F arcsin"},
        {1, 15, ""},          // $1F: no command
        // The functions and conditions the face names by a symbol.
        {2, 0, "F π"},
        {2, 1, "F √"},
        {2, 2, "F x²"},
        {2, 4, "F xʸ"},
        {2, 5, "F ⟳"},
        {5, 7, "F x≠0"},
        {5, 9, "F x≥0"},
        // K commands of the MK-61 outside the K row, Y, K1, K2: blank.
        {2, 6, ""},
        {2, 10, ""},
        {3, 14, ""},
        {5, 5, ""},
        {3, 0, "К3"},
        {3, 7, "КА"},          // Cyrillic А
        {3, 10, "КD"},         // Latin D
        {3, 11, "К^"},
        {4, 12, "ПС"},
        {4, 15, ""},          // register F
        {5, 2, "В/О"},
        {5, 4, "КНОП"},
        {5, 15, ""},
        {6, 14, "ИПЕ"},
        {7, 0, "Кх≠0 0"},
        {9, 11, "Кх≥0 В"},
        {12, 13, "Кх<0 D"},
        {14, 14, "Кх=0 Е"},
        {14, 15, ""},         // $EF
        // Outside the grid.
        {15, 0, ""},
        {0, 16, ""},
        {-1, 0, ""},
    };
    for (const auto& cell : cases)
        EXPECT_EQ(CommandTableText(cell.Row, cell.Column), cell.Text) << cell.Row << ", " << cell.Column;
}

TEST(CommandTableTest, StripedCellsFormACheckerboard)
{
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            EXPECT_EQ(CommandCellShaded(row, column, true), (row + column) % 2 == 1) << row << ", " << column;
            EXPECT_FALSE(CommandCellShaded(row, column, false)) << row << ", " << column;
        }
}

TEST(CommandTableTest, FontSizeStaysWithinEightToFourteenPoints)
{
    const int cases[][2] = {{7, 8}, {8, 8}, {9, 9}, {13, 13}, {14, 14}, {15, 14}};
    for (const auto& [size, clamped] : cases)
        EXPECT_EQ(ClampCommandFontSize(size), clamped) << size;
}

} // namespace
} // namespace qv

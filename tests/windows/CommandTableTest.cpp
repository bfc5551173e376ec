#include "windows/CommandTable.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// The legends as the B3-34's face prints them on and above the keys, F and К before the
// meanings under them.
TEST(CommandTableTest, CellsShowTheLegendOfTheirCode)
{
    const struct {
        int Row;
        int Column;
        const char* Text;
    } cases[] = {
        {0, 0, "0"},
        {0, 10, "."},
        {0, 13, "Сx"},        // Cyrillic С, Latin x, as on the key
        {0, 14, "В↑"},
        {0, 15, "F Вx"},
        {1, 4, "↔"},
        {1, 5, "F 10ˣ"},
        {1, 6, "F eˣ"},
        {1, 9, "F sin⁻¹"},
        {1, 12, "F sin"},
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
        {3, 11, "КВ↑"},
        {3, 3, "К6"},
        {4, 12, "ПС"},
        {4, 15, ""},          // register F
        {5, 2, "В/О"},
        {5, 4, "КНОП"},       // К and the legend printed for it
        {5, 1, "БП"},
        {5, 13, "F L0"},
        {5, 15, ""},
        {6, 14, "ИПЕ"},
        {7, 0, "Кx≠0 0"},     // К before С/П names its condition after F
        {8, 3, "КБП3"},
        {9, 11, "Кx≥0 В"},
        {12, 13, "Кx<0 D"},
        {13, 10, "КИПА"},
        {14, 14, "Кx=0 Е"},
        {14, 15, ""},         // $EF
        // Outside the grid.
        {15, 0, ""},
        {0, 16, ""},
        {-1, 0, ""},
    };
    for (const auto& cell : cases)
        EXPECT_EQ(CommandTableText(cell.Row, cell.Column), cell.Text) << cell.Row << ", " << cell.Column;
}

// Without a language the hints are the describer's keys.
TEST(CommandTableTest, CellsWithACommandDescribeIt)
{
    EXPECT_EQ(CommandTableHint(1, 12), "SSin");
    EXPECT_EQ(CommandTableHint(4, 5), "SStoreSR5");
    EXPECT_EQ(CommandTableHint(5, 1), "SGoto");
    EXPECT_EQ(CommandTableHint(2, 6), "") << "a blank cell";
    EXPECT_EQ(CommandTableHint(15, 0), "");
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

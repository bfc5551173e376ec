/*
 * Checks the two conversions from text to TColor. StringToColor accepts a colour identifier in any
 * letter case, a decimal number or a $-prefixed hexadecimal number. For any other text it returns
 * false and leaves the output as it was. IdentToColor accepts identifiers only and rejects
 * numbers.
 */
#include "program/Colors.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

struct ColorCase {
    const char* Text;
    bool Known;
    TColor Expected;
};

TEST(ColorsTest, ReadsIdentifiersAndNumbers)
{
    // Values are in blue-green-red byte order, so clRed is 0x0000FF and clBlue 0xFF0000. "-1"
    // wraps to 0xFFFFFFFF, and a lone "$" or trailing letters after digits make the text unknown.
    const ColorCase cases[] = {
        {"clBlack", true, 0x000000},      {"clMaroon", true, 0x000080},     {"clGreen", true, 0x008000},
        {"clOlive", true, 0x008080},      {"clNavy", true, 0x800000},       {"clPurple", true, 0x800080},
        {"clTeal", true, 0x808000},       {"clGray", true, 0x808080},       {"clSilver", true, 0xC0C0C0},
        {"clRed", true, 0x0000FF},        {"clLime", true, 0x00FF00},       {"clYellow", true, 0x00FFFF},
        {"clBlue", true, 0xFF0000},       {"clFuchsia", true, 0xFF00FF},    {"clAqua", true, 0xFFFF00},
        {"clWhite", true, 0xFFFFFF},      {"clMoneyGreen", true, 0xC0DCC0}, {"clSkyBlue", true, 0xF0CAA6},
        {"clCream", true, 0xF0FBFF},      {"clMedGray", true, 0xA4A0A0},    {"clNone", true, 0x1FFFFFFF},
        {"clDefault", true, 0x20000000},
        {"CLRED", true, 0x0000FF},        // identifiers without regard to case
        {"255", true, 0x0000FF},          // decimal
        {"$FF0000", true, 0xFF0000},      // hexadecimal
        {"-1", true, 0xFFFFFFFF},
        {"clRose", false, 7},             // unknown identifier: untouched
        {"", false, 7},
        {"red", false, 7},
        {"$", false, 7},
        {"12abc", false, 7},
    };
    for (const ColorCase& row : cases) {
        // Seeded with 7 so that a failed conversion can be seen to leave the value untouched.
        TColor color = 7;
        EXPECT_EQ(StringToColor(row.Text, color), row.Known) << row.Text;
        EXPECT_EQ(color, row.Expected) << row.Text;
    }
}

TEST(ColorsTest, IdentifiersOnlyWithoutNumbers)
{
    TColor color = 7;
    EXPECT_FALSE(IdentToColor("255", color));
    EXPECT_EQ(color, 7u);
    EXPECT_TRUE(IdentToColor("clnone", color));
    EXPECT_EQ(color, clNone);
}

} // namespace
} // namespace qv

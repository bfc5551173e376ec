/*
 * Tests the seven-segment indicator code. GlyphOf maps characters to rows of IndicatorGlyphs,
 * IndicatorGeometry splits a pixel rectangle into equal digit cells and derives the segment sizes,
 * and LayoutIndicatorText turns a string into segment, dot and letter shapes for that geometry.
 * Dots, decimal points and letter marks join a neighbouring digit's cell instead of taking one of
 * their own, which the tests check by counting shapes per cell. Each layout is built from a
 * geometry computed first.
 */
#include "graphics/IndicatorLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

using P = std::array<TShapePoint, 6>;

std::vector<TIndicatorShape> Layout(int DigitNum, TPixelRect Rect, std::string_view Text)
{
    std::vector<TIndicatorShape> shapes;
    LayoutIndicatorText(IndicatorGeometry(DigitNum, Rect), Text, shapes);
    return shapes;
}

// The cell (1-based) whose span holds the shape's leftmost point.
int CellOf(const TIndicatorGeometry& G, const TIndicatorShape& S)
{
    int left = S.Left;
    if (S.Kind == TIndicatorShape::Segment)
        left = std::min_element(S.Points.begin(), S.Points.end(), [](auto a, auto b) { return a.X < b.X; })->X;
    // Segments carry their outline in Points rather than Left, so the leftmost point is used.
    // Spacing is not subtracted, so with 75-pixel cells x 0..74 is cell 1 and 75..149 is cell 2.
    return (left - G.Offset - G.Left) / G.Cell + 1;
}

TEST(IndicatorGlyphTest, TableRowsAndCharacters)
{
    // ',' and ';' share glyph 12. Both ' ' and '?' map to glyph 13, which has no segments, so an
    // unknown character draws as a blank.
    const struct {
        unsigned char Character;
        int Glyph;
        std::uint16_t Segments;
    } rows[] = {
        {'0', 0, 0b001110111}, {'1', 1, 0b000100100}, {'8', 8, 0b001111111}, {'-', 10, 0b000001000},
        {'*', 11, 0b010000000}, {',', 12, 0b100000000}, {';', 12, 0b100000000}, {' ', 13, 0},
        {'?', 13, 0}, {'E', 18, 0b001011011}, {'L', 25, 0b001010010}, {195, 40, 0b000010011}, {207, 41, 0b000000111},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(GlyphOf(r.Character), r.Glyph) << r.Character;
        EXPECT_EQ(IndicatorGlyphs[static_cast<std::size_t>(r.Glyph)], r.Segments) << r.Character;
    }
}

TEST(IndicatorGeometryTest, OneCellFillsTheRectangle)
{
    const TIndicatorGeometry g = IndicatorGeometry(1, {0, 0, 70, 100});
    EXPECT_EQ(g.Spacing, 0);
    EXPECT_EQ(g.Cell, 70);
    EXPECT_FLOAT_EQ(g.Thickness, 10);
    EXPECT_FLOAT_EQ(g.Horizontal, 50);
    EXPECT_EQ(g.Baseline, 90);
    EXPECT_FLOAT_EQ(g.Vertical, 30);
    EXPECT_EQ(g.ResultBottom, 100);
    // Read from the points below: the top hexagon's tips at x 10 and 60 are Horizontal = 50 apart
    // and it is Thickness = 10 high. The vertical segments run tip to tip over y 10..40, which is
    // Vertical = 30. The bottom segment ends at Baseline 90, leaving 10 rows to ResultBottom 100.
    const auto shapes = Layout(1, {0, 0, 70, 100}, "8");
    ASSERT_EQ(shapes.size(), 7u);
    EXPECT_EQ(shapes[0].Points, (P{{{15, 0}, {55, 0}, {60, 5}, {55, 10}, {15, 10}, {10, 5}}}));   // top
    EXPECT_EQ(shapes[1].Points, (P{{{0, 15}, {5, 10}, {10, 15}, {10, 35}, {5, 40}, {0, 35}}}));  // upper left
    EXPECT_EQ(shapes[2].Points, (P{{{60, 15}, {65, 10}, {70, 15}, {70, 35}, {65, 40}, {60, 35}}}));
    EXPECT_EQ(shapes[3].Points, (P{{{15, 40}, {55, 40}, {60, 45}, {55, 50}, {15, 50}, {10, 45}}}));  // middle
    EXPECT_EQ(shapes[6].Points, (P{{{15, 80}, {55, 80}, {60, 85}, {55, 90}, {15, 90}, {10, 85}}}));  // bottom
}

TEST(IndicatorGeometryTest, SpacingCellsAndCentring)
{
    const TIndicatorGeometry g = IndicatorGeometry(2, {10, 0, 160, 100});
    EXPECT_EQ(g.Spacing, 21);  // 150 / 7 = 21.4
    EXPECT_EQ(g.Cell, 75);
    EXPECT_EQ(g.Baseline, 92);
    // 150 pixels make two cells of 75 with nothing left to centre, so CellX(2) = 10 + 75.
    EXPECT_EQ(g.CellX(2), 85);
    const TIndicatorGeometry odd = IndicatorGeometry(3, {0, 0, 100, 40});
    EXPECT_EQ(odd.Cell, 33);
    EXPECT_EQ(odd.Offset, 0);  // (100 − 99) / 2 truncated
    // With no cells the geometry still reports the rectangle's bottom, and any text yields no
    // shapes.
    EXPECT_EQ(IndicatorGeometry(0, {0, 0, 100, 40}).ResultBottom, 40);
    EXPECT_TRUE(Layout(0, {0, 0, 100, 40}, "88").empty());
}

TEST(IndicatorTextTest, DotsAndThePointShareCells)
{
    const TPixelRect rect{0, 0, 150, 100};
    const TIndicatorGeometry g = IndicatorGeometry(2, rect);
    // "8;" puts the lower dot into the 8's cell; "*8" the upper dot.
    for (const char* text : {"8;", "*8"}) {
        const auto shapes = Layout(2, rect, text);
        // Seven segments plus one dot; the dot takes no cell, so all eight fall into cell 1.
        ASSERT_EQ(shapes.size(), 8u) << text;
        for (const auto& s : shapes)
            EXPECT_EQ(CellOf(g, s), 1) << text;
    }
    const auto lower = Layout(2, rect, "8;").back();
    EXPECT_EQ(lower.Kind, TIndicatorShape::Dot);
    // The lower dot box (x + t, B − v − t) of h × v holds a circle of diameter h / 2.
    const float d = g.Horizontal / 2;
    EXPECT_NEAR(lower.Right - lower.Left, d, 1);
    // The decimal point sits in the gap right of cell 1, on the bottom line.
    const auto point = Layout(2, rect, "1.2").at(2);
    EXPECT_EQ(point.Kind, TIndicatorShape::Dot);
    // Index 2 because "1" contributes two segments first. Left 54 = CellX(1) + Cell − Spacing = 0
    // + 75 − 21, the spacing strip at the right of cell 1, and Bottom is the rectangle's bottom.
    EXPECT_EQ(point.Left, 54);
    EXPECT_EQ(point.Top, 84);
    EXPECT_EQ(point.Right, 69);
    EXPECT_EQ(point.Bottom, 100);
}

TEST(IndicatorTextTest, ExponentDisplayOnThirteenCells)
{
    const TPixelRect rect{0, 0, 520, 60};
    const TIndicatorGeometry g = IndicatorGeometry(13, rect);
    // 14 characters fill 13 cells: the '.' becomes a dot shape between cells, and the space is a
    // blank cell with no segments.
    const auto shapes = Layout(13, rect, "-1.2345678 -05");
    // minus, 1, 2 .. 8, blank, minus, 0, 5: segment counts per cell
    const int perCell[] = {1, 2, 5, 5, 4, 5, 6, 3, 7, 0, 1, 6, 5};
    // CellOf is 1-based, so counts has 14 entries and index 0 stays unused.
    int counts[14] = {};
    int dots = 0;
    for (const auto& s : shapes) {
        if (s.Kind == TIndicatorShape::Dot) {
            ++dots;
            EXPECT_EQ(s.Left, g.CellX(2) + g.Cell - g.Spacing);  // after the first digit
            continue;
        }
        ++counts[CellOf(g, s)];
    }
    EXPECT_EQ(dots, 1);
    for (int k = 1; k <= 13; ++k)
        EXPECT_EQ(counts[k], perCell[k - 1]) << "cell " << k;
}

TEST(IndicatorTextTest, LettersAndCyrillicMarks)
{
    const TPixelRect rect{0, 0, 300, 60};
    const TIndicatorGeometry g = IndicatorGeometry(3, rect);
    // Letters come out in upper case: 'e' as 'E', 'm' as 'M' and 'p' as byte 207. Each shares the
    // cell of the digit before it, so 'E' lies in cell 1 with the "1" and byte 207 in cell 3.
    const auto shapes = Layout(3, rect, "1e2m3p");
    std::vector<TIndicatorShape> letters;
    for (const auto& s : shapes)
        if (s.Kind == TIndicatorShape::Letter)
            letters.push_back(s);
    ASSERT_EQ(letters.size(), 3u);
    EXPECT_EQ(letters[0].Character, 'E');
    EXPECT_EQ(letters[0].CellLeft, g.CellX(1));
    EXPECT_EQ(letters[0].LetterTop, static_cast<int>(g.Baseline - g.Vertical));  // bottom-aligned
    EXPECT_EQ(letters[1].Character, 'M');
    EXPECT_EQ(letters[1].LetterTop, 0);  // top-aligned
    EXPECT_EQ(letters[2].Character, 207);
    EXPECT_EQ(letters[2].CellLeft, g.CellX(3));
    EXPECT_EQ(letters[2].LetterHeight, static_cast<int>(g.Vertical));
    // Byte 207 draws PE in the current cell without advancing; the "1" then shares it.
    const auto pe = Layout(3, rect, "\xCF" "1");
    for (const auto& s : pe)
        EXPECT_EQ(CellOf(g, s), 1);
}

} // namespace
} // namespace qv

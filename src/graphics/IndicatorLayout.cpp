/*
 * Turns the text of a calculator's segment display into drawable shapes. IndicatorGeometry first
 * derives, from a digit count and a pixel rectangle, the cell width, the gap, the segment
 * thickness and lengths, the baseline and a centring offset. LayoutIndicatorText then walks the
 * text byte by byte with a 1-based cell counter. It appends hexagon segments, circles and letter
 * records to the caller's vector, looking up segment masks through GlyphOf and IndicatorGlyphs. A
 * geometry with DigitNum 0 makes the layout append nothing.
 */
#include "graphics/IndicatorLayout.h"

#include <cmath>

namespace qv {

namespace {

// Nine flags per glyph, segments 1 to 9 from left to right.
constexpr std::uint16_t Glyph(const char (&Flags)[10])
{
    // Character i sets bit i, so "101000000" gives bits 0 and 2, that is 5; only the first
    // SegmentCount characters are read.
    std::uint16_t bits = 0;
    for (int i = 0; i < SegmentCount; ++i)
        if (Flags[i] == '1')
            bits |= static_cast<std::uint16_t>(1u << i);
    return bits;
}

// Round to nearest, ties to even, in single precision as the layout is computed.
int Round(float Value)
{
    // std::nearbyint follows the current rounding mode, so under the default mode 2.5 gives 2 and
    // 3.5 gives 4.
    return static_cast<int>(std::nearbyint(Value));
}

TShapePoint Point(float X, float Y)
{
    return {Round(X), Round(Y)};
}

} // namespace

// Row order is what GlyphOf and the Glyph* constants rely on: digits at 0..9, the four signs at
// 10..13, A..Z at 14..39, then GHE and PE at 40 and 41.
const std::array<std::uint16_t, GlyphCount> IndicatorGlyphs = {
    //     123456789
    Glyph("111011100"), // 0
    Glyph("001001000"), // 1
    Glyph("101110100"), // 2
    Glyph("101101100"), // 3
    Glyph("011101000"), // 4
    Glyph("110101100"), // 5
    Glyph("110111100"), // 6
    Glyph("101001000"), // 7
    Glyph("111111100"), // 8
    Glyph("111101100"), // 9
    Glyph("000100000"), // -
    Glyph("000000010"), // * upper dot
    Glyph("000000001"), // , ; lower dot
    Glyph("000000000"), // blank
    Glyph("111111000"), // A
    Glyph("010111100"), // B
    Glyph("110010100"), // C
    Glyph("001111100"), // D
    Glyph("110110100"), // E
    Glyph("110110000"), // F
    Glyph("110111100"), // G
    Glyph("010111000"), // H
    Glyph("001001000"), // I
    Glyph("001001100"), // J
    Glyph("011111000"), // K
    Glyph("010010100"), // L
    Glyph("000111000"), // M
    Glyph("000111000"), // N
    Glyph("000111100"), // O
    Glyph("111110000"), // P
    Glyph("111101000"), // Q
    Glyph("000110000"), // R
    Glyph("110101100"), // S
    Glyph("010110000"), // T
    Glyph("011011100"), // U
    Glyph("011011100"), // V
    Glyph("011011100"), // W
    Glyph("011111000"), // X
    Glyph("011101000"), // Y
    Glyph("101110100"), // Z
    Glyph("110010000"), // byte 195, Cyrillic GHE
    Glyph("111000000"), // byte 207, Cyrillic PE
};

int GlyphOf(unsigned char Character)
{
    if (Character >= '0' && Character <= '9')
        return Character - '0';
    // 'A' maps to 14 and 'Z' to 39; lowercase bytes fall through to blank.
    if (Character >= 'A' && Character <= 'Z')
        return 14 + (Character - 'A');
    switch (Character) {
    case '-': return GlyphMinus;
    case '*': return GlyphUpperDot;
    case ',':
    case ';': return GlyphLowerDot;
    case 195: return GlyphGhe;
    case 207: return GlyphPe;
    default: return GlyphBlank;
    }
}

// Example: 8 digits in Left 0, Top 0, Right 310, Bottom 60 give Spacing 10, Cell 38, Thickness 4,
// Horizontal 20, Baseline 56, Vertical 22, Offset 3 and ResultBottom 60.
TIndicatorGeometry IndicatorGeometry(int DigitNum, TPixelRect Rect)
{
    TIndicatorGeometry g;
    g.Left = Rect.Left;
    g.Top = Rect.Top;
    g.ResultBottom = Rect.Bottom;
    // DigitNum stays 0 here, which makes LayoutIndicatorText return at once.
    if (DigitNum <= 0)
        return g;
    const int n = DigitNum;
    const int w = Rect.Right - Rect.Left;
    g.DigitNum = n;
    // A single cell has no gap; otherwise the width is split into 4n − 1 parts, one of which is
    // the gap.
    g.Spacing = n < 2 ? 0 : Round(static_cast<float>(w) / static_cast<float>(4 * n - 1));
    g.Cell = static_cast<int>(static_cast<long double>(w) / n);
    const float s = static_cast<float>(g.Spacing);
    const float c = static_cast<float>(g.Cell);
    // Cell minus gap is 7 thicknesses: one on each side for the vertical bars and 5 for a
    // horizontal segment.
    g.Thickness = (c - s) / 7;
    g.Horizontal = (c - s) - 2 * g.Thickness;
    g.Baseline = Round(static_cast<float>(Rect.Bottom) - g.Thickness);
    // The height from Top to Baseline loses three bar thicknesses (top, middle, bottom) and the
    // rest is shared by the two vertical segments.
    g.Vertical = ((static_cast<float>(g.Baseline - Rect.Top)) - 3 * g.Thickness) / 2;
    // Offset centres the pixels lost by truncating Cell; in the example (310 − 304) / 2 = 3.
    g.Offset = (w - n * g.Cell) / 2;
    // ResultBottom is the lower edge of the decimal point circles, which reach one thickness below
    // Baseline.
    g.ResultBottom = Round(static_cast<float>(g.Baseline) + g.Thickness);
    return g;
}

namespace {

TIndicatorShape HorizontalSegment(const TIndicatorGeometry& g, float X, float Y)
{
    const float t = g.Thickness, l = g.Horizontal;
    TIndicatorShape shape;
    // The ends come to points t/2 long, so neighbouring segments meet at mitred corners.
    shape.Points = {Point(X + t / 2, Y), Point(X + l - t / 2, Y), Point(X + l, Y + t / 2),
                    Point(X + l - t / 2, Y + t), Point(X + t / 2, Y + t), Point(X, Y + t / 2)};
    return shape;
}

TIndicatorShape VerticalSegment(const TIndicatorGeometry& g, float X, float Y)
{
    const float t = g.Thickness, l = g.Vertical;
    TIndicatorShape shape;
    shape.Points = {Point(X, Y + t / 2), Point(X + t / 2, Y), Point(X + t, Y + t / 2),
                    Point(X + t, Y + l - t / 2), Point(X + t / 2, Y + l), Point(X, Y + l - t / 2)};
    return shape;
}

TIndicatorShape Circle(float Left, float Top, float Right, float Bottom)
{
    TIndicatorShape shape;
    shape.Kind = TIndicatorShape::Dot;
    shape.Left = Round(Left);
    shape.Top = Round(Top);
    shape.Right = Round(Right);
    shape.Bottom = Round(Bottom);
    return shape;
}

// A dot of diameter h/2 centred in the h × v box at (BoxX, BoxY).
TIndicatorShape Dot(const TIndicatorGeometry& g, float BoxX, float BoxY)
{
    // Example: h 20 and v 22 give d 10, and the dot sits 5 pixels right of and 6 below the box
    // corner.
    const float d = g.Horizontal / 2;
    const float x = BoxX + (g.Horizontal - d) / 2, y = BoxY + (g.Vertical - d) / 2;
    return Circle(x, y, x + d, y + d);
}

void AddGlyph(const TIndicatorGeometry& g, int Glyph, int K, std::vector<TIndicatorShape>& Shapes)
{
    // Glyph must be a row of IndicatorGlyphs (0..GlyphCount − 1); right is the left edge of the
    // right-hand vertical bars.
    const std::uint16_t bits = IndicatorGlyphs[static_cast<std::size_t>(Glyph)];
    const float x = static_cast<float>(g.CellX(K));
    const float t = g.Thickness, v = g.Vertical;
    const float top = static_cast<float>(g.Top), bottom = static_cast<float>(g.Baseline);
    const float right = x + static_cast<float>(g.Cell - g.Spacing) - t;
    const auto lit = [bits](int Segment) { return (bits & (1u << (Segment - 1))) != 0; };
    if (lit(1))
        Shapes.push_back(HorizontalSegment(g, x + t, top));
    if (lit(2))
        Shapes.push_back(VerticalSegment(g, x, top + t));
    if (lit(3))
        Shapes.push_back(VerticalSegment(g, right, top + t));
    if (lit(4))
        Shapes.push_back(HorizontalSegment(g, x + t, (top + bottom - t) / 2));
    if (lit(5))
        Shapes.push_back(VerticalSegment(g, x, bottom - t - v));
    if (lit(6))
        Shapes.push_back(VerticalSegment(g, right, bottom - t - v));
    if (lit(7))
        Shapes.push_back(HorizontalSegment(g, x + t, bottom - t));
    if (lit(8))
        Shapes.push_back(Dot(g, x + t, top + t));
    if (lit(9))
        Shapes.push_back(Dot(g, x + t, bottom - v - t));
}

// The point is a 2t circle centred on Baseline in the gap right of cell K; with the example
// geometry and K 1 it fills (31, 52) to (39, 60).
void AddPoint(const TIndicatorGeometry& g, int K, std::vector<TIndicatorShape>& Shapes)
{
    const float x = static_cast<float>(g.CellX(K) + g.Cell - g.Spacing);
    const float b = static_cast<float>(g.Baseline), t = g.Thickness;
    Shapes.push_back(Circle(x, b - t, x + 2 * t, b + t));
}

void AddLetter(const TIndicatorGeometry& g, unsigned char Character, int K, bool TopAligned,
               std::vector<TIndicatorShape>& Shapes)
{
    TIndicatorShape shape;
    shape.Kind = TIndicatorShape::Letter;
    shape.Character = Character;
    shape.CellLeft = g.CellX(K);
    shape.CellWidth = static_cast<float>(g.Cell - g.Spacing);
    shape.LetterHeight = static_cast<int>(g.Vertical);
    // Bottom-aligned letters end at Baseline, top-aligned ones start at the geometry's Top.
    shape.LetterTop = TopAligned ? g.Top : static_cast<int>(static_cast<float>(g.Baseline) - g.Vertical);
    Shapes.push_back(shape);
}

} // namespace

void LayoutIndicatorText(const TIndicatorGeometry& Geometry, std::string_view Text, std::vector<TIndicatorShape>& Shapes)
{
    if (Geometry.DigitNum <= 0)
        return;
    // k is the next cell to fill, so marks for the previous cell use k − 1; a mark before any
    // glyph lands on cell 0, left of the first.
    int k = 1;
    for (const char ch : Text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        // '*' and byte 207 draw into cell k without advancing, so the following byte overlays the
        // same cell.
        case '*': AddGlyph(Geometry, GlyphUpperDot, k, Shapes); break;
        case ';': AddGlyph(Geometry, GlyphLowerDot, k - 1, Shapes); break;
        case '.': AddPoint(Geometry, k - 1, Shapes); break;
        // 'e' is drawn bottom-aligned as "E", while 'm' and 'p' are drawn top-aligned, 'p' as the
        // byte-207 letter.
        case 'e': AddLetter(Geometry, 'E', k - 1, false, Shapes); break;
        case 'm': AddLetter(Geometry, 'M', k - 1, true, Shapes); break;
        case 'p': AddLetter(Geometry, 207, k - 1, true, Shapes); break;
        case 207: AddGlyph(Geometry, GlyphPe, k, Shapes); break;
        default:
            // Every other byte takes a cell, ',' included (lower dot), and unlisted bytes leave a
            // blank cell.
            AddGlyph(Geometry, GlyphOf(c), k, Shapes);
            ++k;
            break;
        }
    }
}

} // namespace qv

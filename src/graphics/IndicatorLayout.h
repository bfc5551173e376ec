#pragma once

#include "graphics/Resample.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

// The shapes of the calculator's seven-segment display: the glyph table, the geometry of
// the digit cells in a rectangle, and the text of the display device turned into polygons,
// dots and small letters. Drawing the shapes is the display layer's work (qvgui).

namespace qv {

// Segments of a cell, as the bits of a glyph: 1 top, 2 upper left, 3 upper right, 4 middle,
// 5 lower left, 6 lower right, 7 bottom, 8 upper dot, 9 lower dot (bit 0 is segment 1).
enum : int { SegmentCount = 9, GlyphCount = 42 };

// The 42 glyphs: "0".."9", "-", "*" (upper dot), "," and ";" (lower dot), blank,
// "A".."Z", byte 195 (Cyrillic GHE) and byte 207 (Cyrillic PE).
extern const std::array<std::uint16_t, GlyphCount> IndicatorGlyphs;

// Glyph indices with a meaning of their own.
enum : int { GlyphMinus = 10, GlyphUpperDot = 11, GlyphLowerDot = 12, GlyphBlank = 13, GlyphGhe = 40, GlyphPe = 41 };

// The glyph of a display byte: its row in IndicatorGlyphs, GlyphBlank for bytes not listed.
int GlyphOf(unsigned char Character);

// The cell layout of DigitNum cells in Rect (see IndicatorGeometry).
struct TIndicatorGeometry {
    int DigitNum = 0;
    int Left = 0, Top = 0;
    int Spacing = 0;      // s: gap right of each digit; also the layer's new DigitSpacing
    int Cell = 0;         // c: cell width
    float Thickness = 0;  // t
    float Horizontal = 0; // h: length of a horizontal segment
    float Vertical = 0;   // v: length of a vertical segment
    int Baseline = 0;     // B: the working bottom line
    int Offset = 0;       // m: centring offset of the first cell
    int ResultBottom = 0; // bottom edge of the rectangle the layer returns

    // Left edge of cell K (1-based; cell 0 lies left of the first).
    int CellX(int K) const { return Offset + (K - 1) * Cell + Left; }
};

// Computes the layout; Rect's Right and Bottom are exclusive. DigitNum 0 (or less) gives a
// geometry with DigitNum 0 and ResultBottom = Rect.Bottom.
TIndicatorGeometry IndicatorGeometry(int DigitNum, TPixelRect Rect);

struct TShapePoint {
    int X, Y;
    bool operator==(const TShapePoint&) const = default;
};

// One shape of the display: a segment (filled hexagon), a dot or decimal point (a circle
// filling the box Left, Top to Right, Bottom exclusive) or a letter drawn with the font.
struct TIndicatorShape {
    enum TKind { Segment, Dot, Letter } Kind = Segment;
    std::array<TShapePoint, 6> Points{};        // Segment
    int Left = 0, Top = 0, Right = 0, Bottom = 0; // Dot
    unsigned char Character = 0;                  // Letter: "E", "M" or byte 207
    int CellLeft = 0;                             // Letter: Trunc of the cell's left edge
    float CellWidth = 0;                          // Letter: c − s, to centre the letter in
    int LetterTop = 0;                            // Letter: top of the letter's box
    int LetterHeight = 0;                         // Letter: character height in pixels
};

// Appends the shapes of one display text: digits, signs and letters advance a cell, "*"
// and byte 207 draw in the current cell without advancing, ";" , ".", "e", "m" and "p" mark
// the previous cell, any other byte is a blank cell.
void LayoutIndicatorText(const TIndicatorGeometry& Geometry, std::string_view Text, std::vector<TIndicatorShape>& Shapes);

} // namespace qv

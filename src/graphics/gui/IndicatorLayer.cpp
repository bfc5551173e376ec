/*
 * Draws seven-segment style digits and streams their settings. Draw gets a layout from
 * IndicatorGeometry and has LayoutIndicatorText turn OffValue and then Value into shape lists. It
 * paints both through DrawShapes, the lit list last so it covers the unlit pattern. Draw also
 * stores the spacing it used, and MinSize reads that value later.
 */
#include "graphics/gui/IndicatorLayer.h"

#include "graphics/IndicatorLayout.h"
#include "program/gui/QtColor.h"

#include <QFontMetrics>
#include <QPolygon>

namespace qv {

namespace {

// The letters drawn with the font, as Unicode: "E", "M" and Cyrillic PE for byte 207.
QString LetterText(unsigned char Character)
{
    return Character == 207 ? QString(QChar(0x041F)) : QString(QChar(Character));
}

void DrawShapes(QPainter& Painter, const std::vector<TIndicatorShape>& Shapes, TColor Color)
{
    // Pen and brush share one colour, so polygons and dots come out solid.
    const QColor color = ToQColor(Color);
    Painter.setPen(color);
    Painter.setBrush(color);
    for (const TIndicatorShape& shape : Shapes) {
        switch (shape.Kind) {
        case TIndicatorShape::Segment: {
            QPolygon polygon;
            for (const TShapePoint& p : shape.Points)
                polygon << QPoint(p.X, p.Y);
            Painter.drawPolygon(polygon);
            break;
        }
        case TIndicatorShape::Dot:
            // The box is one pixel narrower and shorter than the shape's edge spans.
            Painter.drawEllipse(QRectF(shape.Left, shape.Top, shape.Right - shape.Left - 1, shape.Bottom - shape.Top - 1));
            break;
        case TIndicatorShape::Letter: {
            if (shape.LetterHeight <= 0)
                break;
            QFont font("Arial");
            font.setBold(true);
            font.setPixelSize(shape.LetterHeight);
            Painter.setFont(font);
            const QString text = LetterText(shape.Character);
            const QFontMetrics metrics(font);
            // Centred in the cell by the text's advance. A 12-pixel cell with an 8-pixel advance
            // puts the letter 2 pixels in.
            const int left = shape.CellLeft + static_cast<int>(shape.CellWidth - static_cast<float>(metrics.horizontalAdvance(text))) / 2;
            // The baseline sits ascent pixels below LetterTop, so the letter's top lines up with
            // LetterTop.
            Painter.drawText(QPoint(left, shape.LetterTop + metrics.ascent()), text);
            break;
        }
        }
    }
}

} // namespace

TPixelRect TIndicatorLayer::Draw(TQvBitmap& Canvas, TPixelRect Rect)
{
    const TIndicatorGeometry geometry = IndicatorGeometry(FDigitNum, Rect);
    // No digits fit, so nothing is drawn.
    if (geometry.DigitNum == 0)
        return Rect;
    // Stored directly rather than through SetDigitSpacing, so drawing raises no change
    // notification.
    FDigitSpacing = geometry.Spacing;
    std::vector<TIndicatorShape> off, on;
    LayoutIndicatorText(geometry, FOffValue, off);
    LayoutIndicatorText(geometry, FValue, on);
    QPainter painter(&Canvas.Image());
    DrawShapes(painter, off, FOffColor);
    DrawShapes(painter, on, FOnColor);
    // Only the bottom changes, to where the digits end.
    Rect.Bottom = geometry.ResultBottom;
    return Rect;
}

void TIndicatorLayer::MinSize(int& Width, int& Height)
{
    // The defaults (4 digits, spacing 5, segment size 2) give 28 by 2. The spacing is whatever the
    // last Draw left.
    Width = (FDigitSpacing + FSegmentSize) * FDigitNum;
    Height = FSegmentSize;
}

void TIndicatorLayer::Assign(const TQvLayer& Source)
{
    if (const auto* from = dynamic_cast<const TIndicatorLayer*>(&Source)) {
        // The copies and the base Assign run between BeginUpdate and EndUpdate. The return keeps
        // the base Assign from running twice.
        BeginUpdate();
        FDigitNum = from->FDigitNum;
        FDigitSpacing = from->FDigitSpacing;
        FDotDisplay = from->FDotDisplay;
        FDotSpacing = from->FDotSpacing;
        FGapX = from->FGapX;
        FGapY = from->FGapY;
        FOffColor = from->FOffColor;
        FOnColor = from->FOnColor;
        FSegmentSize = from->FSegmentSize;
        FOffValue = from->FOffValue;
        FValue = from->FValue;
        TQvLayer::Assign(Source);
        EndUpdate();
        return;
    }
    TQvLayer::Assign(Source);
}

void TIndicatorLayer::WriteProperties(TComponentWriter& Writer) const
{
    TQvLayer::WriteProperties(Writer);
    const auto integer = [&Writer](const char* Name, std::int64_t Value, std::int64_t Default) {
        if (Value != Default)
            Writer.WriteStr(Name), Writer.WriteInteger(Value);
    };
    // Defaults match the member initialisers, so only changed values are written.
    integer("DigitNum", FDigitNum, 4);
    integer("DigitSpacing", FDigitSpacing, 5);
    if (FDotDisplay)
        Writer.WriteStr("DotDisplay"), Writer.WriteBoolean(true);
    integer("DotSpacing", FDotSpacing, 2);
    integer("GapX", FGapX, 2);
    integer("GapY", FGapY, 2);
    integer("OffColor", FOffColor, 0);
    integer("OnColor", FOnColor, 0x00FF00);
    integer("SegmentSize", FSegmentSize, 2);
    if (!FOffValue.empty())
        Writer.WriteStr("OffValue"), Writer.WriteString(FOffValue);
    if (!FValue.empty())
        Writer.WriteStr("Value"), Writer.WriteString(FValue);
}

bool TIndicatorLayer::ReadProperty(std::string_view Name, TComponentReader& Reader)
{
    const auto integer = [&Reader] { return static_cast<int>(Reader.ReadInteger()); };
    // Integers are narrowed to int. Names not handled here go to the base, and its result is
    // returned.
    if (Name == "DigitNum") FDigitNum = integer();
    else if (Name == "DigitSpacing") FDigitSpacing = integer();
    else if (Name == "DotDisplay") FDotDisplay = Reader.ReadBoolean();
    else if (Name == "DotSpacing") FDotSpacing = integer();
    else if (Name == "GapX") FGapX = integer();
    else if (Name == "GapY") FGapY = integer();
    else if (Name == "OffColor") FOffColor = static_cast<TColor>(integer());
    else if (Name == "OnColor") FOnColor = static_cast<TColor>(integer());
    else if (Name == "SegmentSize") FSegmentSize = integer();
    else if (Name == "OffValue") FOffValue = Reader.ReadString();
    else if (Name == "Value") FValue = Reader.ReadString();
    else return TQvLayer::ReadProperty(Name, Reader);
    return true;
}

} // namespace qv

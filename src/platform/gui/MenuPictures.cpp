/*
 * Draws the 16 × 16 menu tiles. A table gives each index a colour and either a sign set in the
 * font or a drawing function. DrawnMenuPicture paints the rounded tile and its contents and adds
 * the greyed disabled form. TMenuPictureEngine puts that drawing off until Qt first paints the
 * icon or asks for a pixmap or its sizes. The drawing functions get the painter with the tile's
 * brush and border pen still set, and work in pixel coordinates on the tile.
 */
#include "platform/gui/MenuPictures.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// Edge of the square pixmap; the tile outline and the sign's text rectangle derive from it.
constexpr int Size = 16;

// The program editor: a listing sheet, its lines, and a breakpoint on the first.
void DrawListing(QPainter& Painter)
{
    // Antialiasing is off for the rectangles so they land on whole pixels, and back on for the
    // round breakpoint.
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.fillRect(3, 2, 10, 12, Qt::white);
    for (const int y : {4, 6, 8, 10, 12})
        Painter.fillRect(8, y, 4, 1, QColor(0x5D, 0x6D, 0x7E));
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(QColor(0xE7, 0x4C, 0x3C));
    Painter.drawEllipse(QPointF(5.5, 4.5), 1.7, 1.7);
}

// The command table: a grid of cells shaded as a checkerboard.
void DrawTable(QPainter& Painter)
{
    Painter.setRenderHint(QPainter::Antialiasing, false);
    // Nine 3-pixel cells from (3, 3) cover pixels 3 to 11; the 1-pixel outline at (2, 2) sized 10
    // covers 2 to 12, one pixel outside.
    constexpr int Left = 3, Top = 3, Cell = 3, Cells = 3;
    for (int row = 0; row < Cells; ++row)
        for (int column = 0; column < Cells; ++column)
            Painter.fillRect(Left + column * Cell, Top + row * Cell, Cell, Cell,
                             (row + column) % 2 == 0 ? QColor(Qt::white) : QColor(0xA3, 0xE4, 0xD7));
    Painter.setPen(QColor(0x0B, 0x53, 0x45));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRect(Left - 1, Top - 1, Cell * Cells + 1, Cell * Cells + 1);
}

// The operand stack: four registers one above the other, X at the bottom marked.
void DrawStack(QPainter& Painter)
{
    Painter.setRenderHint(QPainter::Antialiasing, false);
    // Rows 3, 6 and 9, each 2 pixels high, are the upper registers; the yellow row at 12 is X.
    for (const int y : {3, 6, 9})
        Painter.fillRect(3, y, 10, 2, Qt::white);
    Painter.fillRect(3, 12, 10, 2, QColor(0xF9, 0xE7, 0x9F));
}

// The registers: a memory chip with its pins.
void DrawRegisters(QPainter& Painter)
{
    Painter.setRenderHint(QPainter::Antialiasing, false);
    // The body spans columns 5 to 10; pins stick out 2 pixels each side at rows 4, 7 and 10.
    Painter.fillRect(5, 3, 6, 10, Qt::white);
    for (const int y : {4, 7, 10}) {
        Painter.fillRect(3, y, 2, 1, Qt::white);
        Painter.fillRect(11, y, 2, 1, Qt::white);
    }
    Painter.fillRect(7, 4, 2, 1, QColor(0x1B, 0x4F, 0x72));
}

// The return stack: an arrow that turns back to the left.
void DrawReturn(QPainter& Painter)
{
    Painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(Qt::white, 1.6);
    pen.setCapStyle(Qt::RoundCap);
    Painter.setPen(pen);
    Painter.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(5.5, 10.5);
    path.lineTo(9.5, 10.5);
    // The arc's ellipse is centred at (10, 7.5); it starts at its bottom (10, 10.5) and sweeps 180
    // degrees counter-clockwise up to (10, 4.5).
    path.arcTo(QRectF(7.5, 4.5, 5, 6), -90, 180);
    path.lineTo(6, 4.5);
    Painter.drawPath(path);
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Qt::white);
    // The head's tip is at (3, 4.5) and its base at x 6.5, covering the stroke's end at x 6.
    Painter.drawPolygon(QPolygonF({QPointF(3, 4.5), QPointF(6.5, 2), QPointF(6.5, 7)}));
}

// The service window: a speed dial with its needle.
void DrawDial(QPainter& Painter)
{
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(QPen(Qt::white, 1.5));
    Painter.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree: 0 to 180 × 16 is the upper half, centred at (8, 9),
    // the needle's hub.
    Painter.drawArc(QRectF(2.5, 3.5, 11, 11), 0, 180 * 16);
    Painter.setPen(QPen(QColor(0xF9, 0xE7, 0x9F), 1.5, Qt::SolidLine, Qt::RoundCap));
    Painter.drawLine(QPointF(8, 9), QPointF(11, 5.5));
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Qt::white);
    Painter.drawEllipse(QPointF(8, 9), 1.5, 1.5);
    Painter.fillRect(QRectF(3, 11.5, 10, 1.5), Qt::white);
}

// The description: a page with a folded corner and lines of text.
void DrawPage(QPainter& Painter)
{
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Qt::white);
    // The polygon cuts the corner from (10, 2) to (13, 5); the tinted 3 × 3 square painted over it
    // is the fold.
    Painter.drawPolygon(QPolygon({QPoint(4, 2), QPoint(10, 2), QPoint(13, 5), QPoint(13, 14), QPoint(4, 14)}));
    Painter.fillRect(10, 2, 3, 3, QColor(0xF5, 0xCB, 0xA7));
    for (const int y : {7, 9, 11})
        Painter.fillRect(6, y, 5, 1, QColor(0x7E, 0x51, 0x09));
}

// The B3-21's cyclic stack: six places on a ring, the X place marked.
void DrawRing(QPainter& Painter)
{
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(QPen(QColor(255, 255, 255, 150), 1));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawEllipse(QPointF(8, 8), 4.5, 4.5);
    Painter.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
        // With y growing downwards, i = 0 at 90 degrees lands at (8, 12.5), the ring's bottom; i =
        // 1 at 150 degrees lands near (4.1, 10.25).
        const double angle = (90 + 60 * i) * 3.14159265358979 / 180;
        Painter.setBrush(i == 0 ? QColor(0xF9, 0xE7, 0x9F) : QColor(Qt::white));
        Painter.drawEllipse(QPointF(8 + 4.5 * std::cos(angle), 8 + 4.5 * std::sin(angle)), 1.7, 1.7);
    }
}

// The program picture: a framed picture of a listing, numbers on the left, commands beside.
void DrawProgramCapture(QPainter& Painter)
{
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.fillRect(2, 3, 12, 10, Qt::white);
    for (const int y : {5, 8, 11}) {
        Painter.fillRect(4, y, 2, 1, QColor(0x5D, 0x6D, 0x7E));
        Painter.fillRect(7, y, 5, 1, QColor(0x8E, 0x44, 0xAD));
    }
    Painter.setPen(QColor(0x4A, 0x23, 0x5A));
    Painter.setBrush(Qt::NoBrush);
    // The outline covers pixels 2 to 13 and 3 to 12, the white sheet's outer pixels.
    Painter.drawRect(2, 3, 11, 9);
}

// The display picture: a dark display with a lit "8." and a frame round it.
void DrawIndicatorCapture(QPainter& Painter)
{
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.fillRect(2, 4, 12, 8, QColor(0x10, 0x18, 0x10));
    const QColor lit(0x7C, 0xFC, 0x00);
    // Bars on rows 5, 7 and 10 across columns 5 to 7, sides in columns 4 and 8 on rows 6 and 8 to
    // 9, the point at (10, 10).
    Painter.fillRect(5, 5, 3, 1, lit);
    Painter.fillRect(5, 7, 3, 1, lit);
    Painter.fillRect(5, 10, 3, 1, lit);
    Painter.fillRect(4, 6, 1, 1, lit);
    Painter.fillRect(8, 6, 1, 1, lit);
    Painter.fillRect(4, 8, 1, 2, lit);
    Painter.fillRect(8, 8, 1, 2, lit);
    Painter.fillRect(10, 10, 1, 1, lit);
    Painter.setPen(Qt::white);
    Painter.setBrush(Qt::NoBrush);
    // The frame runs one pixel outside the dark area.
    Painter.drawRect(1, 3, 13, 9);
}

// The font size: a small and a large letter A side by side, drawn as strokes.
void DrawFontSize(QPainter& Painter)
{
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setBrush(Qt::NoBrush);
    const auto letter = [&Painter](double Left, double Bottom, double Height, double Width) {
        QPen pen(Qt::white, Height > 8 ? 1.7 : 1.3);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        Painter.setPen(pen);
        const QPointF top(Left + Width / 2, Bottom - Height);
        Painter.drawPolyline(QPolygonF({QPointF(Left, Bottom), top, QPointF(Left + Width, Bottom)}));
        Painter.drawLine(QPointF(Left + Width / 4, Bottom - Height * 0.4), QPointF(Left + Width * 3 / 4, Bottom - Height * 0.4));
    };
    // Small A: apex (4, 7.5), crossbar at y 11.1 from x 2.75 to 5.25; the large A's apex is (10.5,
    // 3), its right foot at x 14.5.
    letter(1.5, 13.5, 6, 5);
    letter(6.5, 13.5, 10.5, 8);
}

// Each row sets exactly one of Sign and Draw, and DrawnMenuPicture chooses text or drawing by
// Draw.
struct TPicture {
    int Index;
    QRgb Color;
    const char* Sign;           // drawn with the font, when Draw is empty
    void (*Draw)(QPainter&);
};

// Each index from 0 to 31 appears once; every colour has alpha FF, fully opaque.
const TPicture Pictures[] = {
    {0, 0xFF3A7BD5, "W", nullptr},        {1, 0xFF3A7BD5, "i", nullptr},
    {2, 0xFFC0392B, "\u00D7", nullptr},   {3, 0xFF3A7BD5, "@", nullptr},
    {4, 0xFF7F8C8D, "\u2699", nullptr},   {5, 0xFFE0A800, "?", nullptr},
    {6, 0xFFE0A800, "!", nullptr},        {7, 0xFF16A085, "A", nullptr},
    {8, 0xFF8E44AD, "\u2630", nullptr},   {9, 0xFF2E86C1, "\u2191", nullptr},
    {10, 0xFF2E86C1, "\u21BB", nullptr},  {11, 0xFF27AE60, "\u2193", nullptr},
    {12, 0xFF27AE60, "+", nullptr},       {13, 0xFF16A085, "\u25A6", nullptr},
    {14, 0xFF27AE60, "\u25B6", nullptr},  {15, 0xFFC0392B, "\u2016", nullptr},
    {16, 0xFF27AE60, "\u2026", nullptr},  {17, 0xFFD35400, "\u21BA", nullptr},
    {18, 0xFF7F8C8D, "_", nullptr},       {FilePropertiesPicture, 0xFF7F8C8D, "\u2139", nullptr},
    {StackPicture, 0xFF6C3483, nullptr, DrawStack},
    {RegistersPicture, 0xFF2874A6, nullptr, DrawRegisters},
    {SubStackPicture, 0xFFD35400, nullptr, DrawReturn},
    {ServicePicture, 0xFF5D6D7E, nullptr, DrawDial},
    {ProgramEditorPicture, 0xFF2E86C1, nullptr, DrawListing},
    {InstructionPicture, 0xFFCA6F1E, nullptr, DrawPage},
    {CommandTablePicture, 0xFF16A085, nullptr, DrawTable},
    {ProgramCapturePicture, 0xFF8E44AD, nullptr, DrawProgramCapture},
    {IndicatorCapturePicture, 0xFF34495E, nullptr, DrawIndicatorCapture},
    {CycledStackPicture, 0xFF6C3483, nullptr, DrawRing},
    {30, 0xFF16A085, "\u2248", nullptr},
    {FontSizePicture, 0xFF7F8C8D, nullptr, DrawFontSize},
};

constexpr TPicture Unknown{-1, 0xFF7F8C8D, "a", nullptr};

// The picture with the given index drawn, with its disabled form.
QIcon DrawnMenuPicture(int Index)
{
    // A linear search by Index, so the table's order doesn't matter.
    const auto found =
        std::find_if(std::begin(Pictures), std::end(Pictures), [Index](const TPicture& P) { return P.Index == Index; });
    const TPicture& picture = found != std::end(Pictures) ? *found : Unknown;
    QPixmap pixmap(Size, Size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor::fromRgb(picture.Color));
    painter.setPen(QColor::fromRgb(picture.Color).darker(140));
    // The half-pixel offset and the 15-pixel size put the 1-pixel antialiased border on pixel
    // centres, keeping it sharp.
    painter.drawRoundedRect(QRectF(0.5, 0.5, Size - 1, Size - 1), 4, 4);
    if (picture.Draw) {
        picture.Draw(painter);
    } else {
        painter.setPen(Qt::white);
        QFont font = painter.font();
        font.setPixelSize(12);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(QRect(0, 0, Size, Size), Qt::AlignCenter, QString::fromUtf8(picture.Sign));
    }
    // The painter is ended before the pixmap becomes the icon and is converted.
    painter.end();
    QIcon icon(pixmap);
    // The disabled form is stored explicitly, so Qt uses it instead of greying the icon itself.
    icon.addPixmap(QPixmap::fromImage(DisabledMenuPicture(pixmap.toImage())), QIcon::Disabled);
    return icon;
}

// A menu picture drawn when it is first asked for (most wait until their menu opens).
class TMenuPictureEngine final : public QIconEngine {
public:
    explicit TMenuPictureEngine(int Index) : FIndex(Index) {}

    // Painting goes through pixmap, so drawing happens in one place; drawPixmap stretches the
    // result to Rect.
    void paint(QPainter* Painter, const QRect& Rect, QIcon::Mode Mode, QIcon::State State) override
    {
        Painter->drawPixmap(Rect, pixmap(Rect.size(), Mode, State));
    }
    QPixmap pixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override
    {
        return Drawn().pixmap(Size, Mode, State);
    }
    QList<QSize> availableSizes(QIcon::Mode Mode, QIcon::State State) override
    {
        return Drawn().availableSizes(Mode, State);
    }
    // The clone carries only the index and draws its own copy on first use.
    QIconEngine* clone() const override { return new TMenuPictureEngine(FIndex); }

private:
    // FDrawn stays null until the first request; every later request reuses it.
    const QIcon& Drawn()
    {
        if (FDrawn.isNull())
            FDrawn = DrawnMenuPicture(FIndex);
        return FDrawn;
    }

    int FIndex;
    QIcon FDrawn;
};

} // namespace

QIcon MenuPicture(int Index)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new TMenuPictureEngine(Index));
}

QImage DisabledMenuPicture(const QImage& Picture)
{
    // Straight ARGB32 lets each pixel be read and rewritten as four channels, with no
    // premultiplied alpha.
    QImage grey = Picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            // Black gives 0 + 128 = 128 and white (255 + 255 + 255) / 6 + 128 = 255; mid grey 128
            // gives 64 + 128 = 192.
            const int value = (qRed(row[x]) + qGreen(row[x]) + qBlue(row[x])) / 6 + 128;
            row[x] = qRgba(value, value, value, qAlpha(row[x]));
        }
    }
    return grey;
}

} // namespace qv

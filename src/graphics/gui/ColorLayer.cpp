/*
 * Fills a layer's rectangle according to TQvFillStyle and streams the layer's settings. Draw picks
 * one of two paths. For fsGouraud and fsColorize it works pixel by pixel on the bitmap. For the
 * other styles it opens a QPainter on the image, which DrawBands and DrawNested share. Both
 * helpers take their colours from BandColor, which steps each channel from Color1 to Color2.
 */
#include "graphics/gui/ColorLayer.h"

#include "platform/Text.h"
#include "program/gui/QtColor.h"

#include <algorithm>

namespace qv {

namespace {

// Paired with the enum by position, so a new style needs its name at the same index.
const char* const StyleNames[] = {
    "fsNone", "fsSolid", "fsHorizontal", "fsVertical", "fsRectangle", "fsSquare", "fsRoundRect", "fsRoundSquare",
    "fsEllipse", "fsCircle", "fsRectangleWindow", "fsRoundWindow", "fsEllipseWindow", "fsWindow", "fsButton",
    "fsPressed", "fsHItem", "fsVItem", "fsHThree", "fsVThree", "fsGouraud", "fsColorize"};
constexpr int StyleCount = static_cast<int>(std::size(StyleNames));

// Index 0 is the low byte. BandColor and the fsGouraud blend rebuild colours with the same shifts,
// so the channel order is kept.
int Channel(TColor Color, int Index)
{
    return static_cast<int>((Color >> (8 * Index)) & 0xFF);
}

QRect ToQRect(TPixelRect R)
{
    return QRect(R.Left, R.Top, R.Width(), R.Height());
}

} // namespace

std::string_view FillStyleName(TQvFillStyle Style)
{
    return StyleNames[static_cast<int>(Style)];
}

// A linear search using SameName. On no match, Style is left untouched and false is returned,
// which ReadProperty turns into a stream error.
bool FillStyleFromName(std::string_view Name, TQvFillStyle& Style)
{
    for (int i = 0; i < StyleCount; ++i)
        if (SameName(Name, StyleNames[i])) {
            Style = static_cast<TQvFillStyle>(i);
            return true;
        }
    return false;
}

// Interpolates each of the three low bytes and clamps it to 0..255. With channel values 0 and 255
// and N = 20, band 0 gives 0, band 10 gives MulDiv(10, 255, 19) = 134, and band 19 gives 255. The
// first and last bands are therefore exactly Color1 and Color2.
TColor TColorLayer::BandColor(int I, int N) const
{
    TColor result = 0;
    for (int c = 0; c < 3; ++c) {
        const int from = Channel(FColor1, c), to = Channel(FColor2, c);
        const int value = std::clamp(from + MulDiv(I, to - from, N - 1), 0, 255);
        result |= static_cast<TColor>(value) << (8 * c);
    }
    return result;
}

void TColorLayer::DrawBands(QPainter& Painter, TPixelRect Rect, bool AlongX)
{
    const int extent = AlongX ? Rect.Width() : Rect.Height();
    // Size is capped by the extent, so no band is thinner than one pixel, and an empty extent
    // draws nothing.
    const int n = std::min(FSize, extent);
    for (int i = 0; i < n; ++i) {
        // Edges come from MulDiv on the running index, so the bands tile the extent without gaps.
        // Extent 100 with n = 20 gives bands 0-5, 5-10, …, 95-100.
        const int from = MulDiv(i, extent, n), to = MulDiv(i + 1, extent, n);
        const QRect band = AlongX ? QRect(Rect.Left + from, Rect.Top, to - from, Rect.Height())
                                  : QRect(Rect.Left, Rect.Top + from, Rect.Width(), to - from);
        Painter.fillRect(band, ToQColor(BandColor(i, n)));
    }
}

void TColorLayer::DrawNested(QPainter& Painter, TPixelRect Rect, bool Window)
{
    const TQvFillStyle s = FStyle;
    TPixelRect area = Rect;
    // Square styles use the largest centred square. A 300 by 200 rect gives side 200, starting 50
    // pixels in from the left.
    if (s == TQvFillStyle::fsSquare || s == TQvFillStyle::fsRoundSquare || s == TQvFillStyle::fsCircle) {
        const int side = std::min(Rect.Width(), Rect.Height());
        area.Left = Rect.Left + (Rect.Width() - side) / 2;
        area.Top = Rect.Top + (Rect.Height() - side) / 2;
        area.Right = area.Left + side;
        area.Bottom = area.Top + side;
    }
    const int size = std::max(FSize, 2);
    const bool round = s == TQvFillStyle::fsRoundRect || s == TQvFillStyle::fsRoundSquare || s == TQvFillStyle::fsRoundWindow;
    const bool ellipse = s == TQvFillStyle::fsEllipse || s == TQvFillStyle::fsCircle || s == TQvFillStyle::fsEllipseWindow;
    // EllipseHeight 0 reuses EllipseWidth, and Qt is given half of each as the corner radii.
    const int rx = FEllipseWidth, ry = FEllipseHeight != 0 ? FEllipseHeight : FEllipseWidth;
    Painter.setPen(Qt::NoPen);
    for (int i = 0; i < size; ++i) {
        // Window styles inset by one pixel per step, since MulDiv(i, size - 1, size - 1) is i.
        // This gives a gradient border Size pixels wide. Other styles shrink toward the centre:
        // width 200 with size 20 insets 5 pixels per step.
        const int dx = Window ? MulDiv(i, size - 1, size - 1) : MulDiv(i, area.Width() / 2, size);
        const int dy = Window ? dx : MulDiv(i, area.Height() / 2, size);
        const QRect shape(area.Left + dx, area.Top + dy, area.Width() - 2 * dx, area.Height() - 2 * dy);
        if (shape.width() <= 0 || shape.height() <= 0)
            break;
        // Each shape is painted without a pen over the larger one before it, so only a ring of
        // each colour stays visible.
        Painter.setBrush(ToQColor(BandColor(i, size)));
        if (ellipse)
            Painter.drawEllipse(shape);
        else if (round)
            Painter.drawRoundedRect(shape, rx / 2.0, ry / 2.0);
        else
            Painter.drawRect(shape);
    }
}

TPixelRect TColorLayer::Draw(TQvBitmap& Canvas, TPixelRect Rect)
{
    if (Rect.Width() <= 0 || Rect.Height() <= 0 || FStyle == TQvFillStyle::fsNone)
        return Rect;
    if (FStyle == TQvFillStyle::fsGouraud || FStyle == TQvFillStyle::fsColorize) {
        const TPixels pixels = Canvas.Pixels();
        // Only pixels inside the bitmap are visited. The weights below are still measured against
        // the full Rect, so the blend does not shift when Rect overhangs the canvas.
        const int x0 = std::max(Rect.Left, 0), x1 = std::min(Rect.Right, pixels.Width);
        const int y0 = std::max(Rect.Top, 0), y1 = std::min(Rect.Bottom, pixels.Height);
        const std::int64_t one = std::int64_t{1} << 22;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                std::uint32_t& p = pixels.At(x, y);
                if (FStyle == TQvFillStyle::fsColorize) {
                    // The level comes from the brightest channel. The two upper colour bytes
                    // become v and the low byte 16, with full alpha. m = 0 gives 48; m = 255
                    // passes 255 before the cap.
                    const int m = std::max({static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)});
                    const int v = std::min(static_cast<int>(static_cast<long double>(m) * 0.8745098L + 32) + 16, 255);
                    p = 0xFF000000u | static_cast<std::uint32_t>(v) << 16 | static_cast<std::uint32_t>(v) << 8 | 16u;
                    continue;
                }
                // Corners: Color1 top left, Color4 top right, Color3 bottom left, Color2 bottom right.
                const std::int64_t fx = Rect.Width() > 1 ? (x - Rect.Left) * one / (Rect.Width() - 1) : 0;
                // fy is 0 on the top row and one (2^22) on the bottom row. A one-row rect uses
                // weight 0.
                const std::int64_t fy = Rect.Height() > 1 ? (y - Rect.Top) * one / (Rect.Height() - 1) : 0;
                TColor colour = 0;
                for (int c = 0; c < 3; ++c) {
                    const std::int64_t top = Channel(FColor1, c) * (one - fx) + Channel(FColor4, c) * fx;
                    const std::int64_t bottom = Channel(FColor3, c) * (one - fx) + Channel(FColor2, c) * fx;
                    // top and bottom carry a 2^22 scale. Shifting them right by 11 before the
                    // second multiply keeps the product inside 64 bits, and the shift by 33
                    // removes both scales. Example: corner channels 0 and 255 across a width of 3
                    // give fx = one/2 in the middle column. With fy = 0, top = 255·2^21 and value
                    // = 127.
                    const std::int64_t value = ((top >> 11) * (one - fy) + (bottom >> 11) * fy) >> 33;
                    colour |= static_cast<TColor>(std::clamp<std::int64_t>(value, 0, 255)) << (8 * c);
                }
                // Channels were assembled in TColor order and pass through SwapRedBlue before
                // being stored opaque.
                p = 0xFF000000u | SwapRedBlue(colour);
            }
        return Rect;
    }
    QPainter painter(&Canvas.Image());
    const QRect all = ToQRect(Rect);
    // The thickness of the frame styles' gradient edge, capped by both dimensions.
    const int edge = std::min({FSize, Rect.Width(), Rect.Height()});
    switch (FStyle) {
    case TQvFillStyle::fsSolid: painter.fillRect(all, ToQColor(FColor1)); break;
    case TQvFillStyle::fsHorizontal: DrawBands(painter, Rect, true); break;
    case TQvFillStyle::fsVertical: DrawBands(painter, Rect, false); break;
    case TQvFillStyle::fsRectangle:
    case TQvFillStyle::fsSquare:
    case TQvFillStyle::fsRoundRect:
    case TQvFillStyle::fsRoundSquare:
    case TQvFillStyle::fsEllipse:
    case TQvFillStyle::fsCircle: DrawNested(painter, Rect, false); break;
    case TQvFillStyle::fsRectangleWindow:
    case TQvFillStyle::fsRoundWindow:
    case TQvFillStyle::fsEllipseWindow:
    case TQvFillStyle::fsWindow: DrawNested(painter, Rect, true); break;
    case TQvFillStyle::fsButton:
    case TQvFillStyle::fsPressed:
    case TQvFillStyle::fsHItem:
    case TQvFillStyle::fsVItem:
    case TQvFillStyle::fsHThree:
    case TQvFillStyle::fsVThree: {
        // A Color2 body with gradient edges: top (button), bottom (pressed), left (item)
        // or both ends (three-part).
        painter.fillRect(all, ToQColor(FColor2));
        // fsVItem and fsVThree put their edges at the left and right, with bands along x. The
        // other frame styles put them at the top and bottom.
        const bool vertical = FStyle == TQvFillStyle::fsVItem || FStyle == TQvFillStyle::fsVThree;
        const bool atEnd = FStyle == TQvFillStyle::fsPressed;
        const bool bothEnds = FStyle == TQvFillStyle::fsHThree || FStyle == TQvFillStyle::fsVThree;
        const bool alongX = vertical;
        const int extent = alongX ? Rect.Width() : Rect.Height();
        // Cuts a strip edge pixels thick from the start or the far end of Rect. With height 30 and
        // Size 20, the start strip is the top 20 rows. Bands always begin with Color1 on the
        // low-coordinate side, so a far-end strip meets the body with Color1.
        const auto edgeRect = [&](bool End) {
            TPixelRect r = Rect;
            if (alongX)
                End ? (r.Left = r.Right - edge) : (r.Right = r.Left + edge);
            else
                End ? (r.Top = r.Bottom - edge) : (r.Bottom = r.Top + edge);
            return r;
        };
        if (edge > 0 && extent > 0) {
            DrawBands(painter, edgeRect(atEnd), alongX);
            if (bothEnds)
                DrawBands(painter, edgeRect(true), alongX);
        }
        break;
    }
    default: break;
    }
    return Rect;
}

void TColorLayer::Notify(TQvMessage& Message)
{
    // SetSize raises Changed only when the scaled size differs from the old one.
    if (Message.Msg == QvmScale)
        SetSize(MulDiv(FSize, Message.Numerator, Message.Denominator));
    TQvLayer::Notify(Message);
}

void TColorLayer::Assign(const TQvLayer& Source)
{
    // Fields are copied directly, bypassing Set's per-field notifications. A source of another
    // layer type copies only the base properties.
    if (const auto* from = dynamic_cast<const TColorLayer*>(&Source)) {
        FColor1 = from->FColor1;
        FColor2 = from->FColor2;
        FColor3 = from->FColor3;
        FColor4 = from->FColor4;
        FSize = from->FSize;
        FStyle = from->FStyle;
        FEllipseWidth = from->FEllipseWidth;
        FEllipseHeight = from->FEllipseHeight;
    }
    TQvLayer::Assign(Source);
}

// A property is written only when it differs from the member initialiser's default, so reading
// into a fresh layer restores the same state. These defaults must stay in step with the
// initialisers.
void TColorLayer::WriteProperties(TComponentWriter& Writer) const
{
    TQvLayer::WriteProperties(Writer);
    const auto integer = [&Writer](const char* Name, std::int64_t Value, std::int64_t Default) {
        if (Value != Default)
            Writer.WriteStr(Name), Writer.WriteInteger(Value);
    };
    integer("Color1", FColor1, 0xD8D0D0);
    integer("Color2", FColor2, 0xFFFFFF);
    integer("Color3", FColor3, ButtonShadow);
    integer("Color4", FColor4, 0);
    integer("Size", FSize, 20);
    if (FStyle != TQvFillStyle::fsHorizontal)
        Writer.WriteStr("Style"), Writer.WriteIdent(FillStyleName(FStyle));
    integer("EllipseWidth", FEllipseWidth, 0);
    integer("EllipseHeight", FEllipseHeight, 0);
}

// Returns true for a property this layer owns, otherwise the base's result. Integers are narrowed
// to int.
bool TColorLayer::ReadProperty(std::string_view Name, TComponentReader& Reader)
{
    const auto integer = [&Reader] { return static_cast<int>(Reader.ReadInteger()); };
    if (Name == "Color1") FColor1 = static_cast<TColor>(integer());
    else if (Name == "Color2") FColor2 = static_cast<TColor>(integer());
    else if (Name == "Color3") FColor3 = static_cast<TColor>(integer());
    else if (Name == "Color4") FColor4 = static_cast<TColor>(integer());
    else if (Name == "Size") FSize = integer();
    else if (Name == "Style") {
        if (!FillStyleFromName(Reader.ReadIdent(), FStyle))
            throw EComponentStreamError("Invalid property value of Style");
    } else if (Name == "EllipseWidth") FEllipseWidth = integer();
    else if (Name == "EllipseHeight") FEllipseHeight = integer();
    else return TQvLayer::ReadProperty(Name, Reader);
    return true;
}

} // namespace qv

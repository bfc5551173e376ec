/*
 * Applies an image effect to the canvas beneath the layer. Draw copies the visible part of Rect
 * into FArea with CopyArea, changes FArea in place, and writes it back with PutArea. etCopy
 * instead only draws the nested graphic at an offset. FGraphic supplies the source or overlay for
 * the matrix and blend effects, and FMaskGraphic the mask for etPutMasked. Both report their
 * changes through Changed and receive every message.
 */
#include "graphics/gui/EffectsLayer.h"

#include "platform/Text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qv {

namespace {

const char* const EffectNames[] = {"etNone", "etCopy", "etNegative", "etGrayscale", "etBlur", "etMirror",
                                   "etMatrix", "etMatrixFilter", "etPut", "etPutMasked"};

// Copies the part of Rect inside Canvas into Area; returns that part.
TPixelRect CopyArea(TQvBitmap& Canvas, TPixelRect Rect, TQvBitmap& Area)
{
    // Clipped to the canvas. A Rect entirely outside gives an empty rect, and Area is then left as
    // it was.
    const TPixelRect r{std::max(Rect.Left, 0), std::max(Rect.Top, 0), std::min(Rect.Right, Canvas.Width()),
                       std::min(Rect.Bottom, Canvas.Height())};
    if (r.Width() <= 0 || r.Height() <= 0)
        return {};
    Area.SetSize(r.Width(), r.Height());
    const TPixels from = Canvas.Pixels(), to = Area.Pixels();
    for (int y = 0; y < r.Height(); ++y)
        std::copy_n(from.Row(r.Top + y) + r.Left, r.Width(), to.Row(y));
    return r;
}

// Expects Area to be at least R's size, as CopyArea leaves it.
void PutArea(TQvBitmap& Canvas, TPixelRect R, TQvBitmap& Area)
{
    const TPixels from = Area.Pixels(), to = Canvas.Pixels();
    for (int y = 0; y < R.Height(); ++y)
        std::copy_n(from.Row(y), R.Width(), to.Row(R.Top + y) + R.Left);
}

} // namespace

TEffectsLayer::TEffectsLayer()
{
    FGraphic.OnChange = [this] { Changed(); };
    FMaskGraphic.OnChange = [this] { Changed(); };
}

TPixelRect TEffectsLayer::Draw(TQvBitmap& Canvas, TPixelRect Rect)
{
    if (FEffectType == TEffectType::etNone)
        return Rect;
    // Param1 and Param2 shift the graphic right and down, and its result is returned.
    if (FEffectType == TEffectType::etCopy)
        return FGraphic.Draw(Canvas, {Rect.Left + FParam1, Rect.Top + FParam2, Rect.Right + FParam1, Rect.Bottom + FParam2});
    const TPixelRect r = CopyArea(Canvas, Rect, FArea);
    if (r.Width() <= 0)
        return Rect;
    const TPixels area = FArea.Pixels();
    const int w = r.Width(), h = r.Height();
    switch (FEffectType) {
    case TEffectType::etNegative: Negative(area); break;
    case TEffectType::etGrayscale: Greyscale(area); break;
    case TEffectType::etBlur:
        // Param1 sets the number of passes, so zero or less writes the area back unchanged.
        for (int i = 0; i < FParam1; ++i)
            BoxBlur(area, FParam2);
        break;
    case TEffectType::etMirror: Mirror(area, FParam1 > 0, FParam2 > 0); break;
    case TEffectType::etMatrix:
    case TEffectType::etMatrixFilter: {
        int sw = 0, sh = 0;
        FGraphic.MinSize(sw, sh);
        if (sw <= 0 || sh <= 0)
            break;
        // The nested graphic at its minimum size over a copy of the area.
        FSource.SetSize(sw, sh);
        FSource.Fill(0);
        {
            // The area is painted at the origin and cut to the minimum size, then the nested
            // graphic is drawn over it.
            QPainter painter(&FSource.Image());
            painter.drawImage(QPoint(0, 0), FArea.Image());
        }
        FGraphic.Draw(FSource, {0, 0, sw, sh});
        // Scale per output pixel: 1 / Param2, or by default the larger ratio of source to area. A
        // 100 by 50 area with a 40 by 40 source gives max(40/50, 40/100) = 0.8.
        const double step = FParam2 != 0 ? 1.0 / FParam2 : std::max(static_cast<double>(sh) / h, static_cast<double>(sw) / w);
        // Param1 is the rotation in degrees. The rows (a, b) and (-b, a) rotate and scale
        // together, and etMatrix samples nearest where etMatrixFilter samples bilinearly.
        const double angle = FParam1 * std::numbers::pi / 180;
        const double a = std::cos(angle) * step, b = std::sin(angle) * step;
        if (FEffectType == TEffectType::etMatrix)
            FSource.MapNearest(FArea, a, b, -b, a);
        else
            FSource.MapBilinear(FArea, a, b, -b, a);
        break;
    }
    case TEffectType::etPut:
    case TEffectType::etPutMasked: {
        // The overlay starts as a copy of the area, so pixels the graphic leaves alone blend with
        // themselves.
        FOver = FArea;
        FGraphic.Draw(FOver, {0, 0, w, h});
        const TPixels over = FOver.Pixels();
        if (FEffectType == TEffectType::etPut) {
            // Weight out of 128: Param1 = 50 gives k = 64, an even mix, and Param1 = 100 gives the
            // overlay alone. Other values extrapolate, and each channel is clamped.
            const int k = static_cast<int>(std::nearbyint(1.28 * FParam1));
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    std::uint32_t& p = area.At(x, y);
                    const std::uint32_t q = over.At(x, y);
                    std::uint32_t out = 0xFF000000u;
                    for (int c = 0; c < 3; ++c) {
                        const int a = static_cast<int>((p >> (8 * c)) & 0xFF), bb = static_cast<int>((q >> (8 * c)) & 0xFF);
                        out |= static_cast<std::uint32_t>(std::clamp((a * (128 - k) + bb * k) >> 7, 0, 255)) << (8 * c);
                    }
                    p = out;
                }
        } else {
            FMask.SetSize(w, h);
            // The mask starts black, giving the overlay zero weight wherever FMaskGraphic draws
            // nothing.
            FMask.Fill(0);
            FMaskGraphic.Draw(FMask, {0, 0, w, h});
            const TPixels mask = FMask.Pixels();
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    std::uint32_t& p = area.At(x, y);
                    const std::uint32_t q = over.At(x, y), m = mask.At(x, y);
                    std::uint32_t out = 0xFF000000u;
                    for (int c = 0; c < 3; ++c) {
                        const std::uint32_t a = (p >> (8 * c)) & 0xFF, bb = (q >> (8 * c)) & 0xFF, mm = (m >> (8 * c)) & 0xFF;
                        // Each mask channel weights its own channel. mm = 128 with area 0 and
                        // overlay 200 gives (200·128) >> 8 = 100.
                        out |= (((a * (255 - mm) + bb * mm) >> 8) & 0xFF) << (8 * c);
                    }
                    p = out;
                }
        }
        break;
    }
    default: break;
    }
    // Only the clipped rect r is written back, but Rect is returned unchanged.
    PutArea(Canvas, r, FArea);
    return Rect;
}

void TEffectsLayer::Notify(TQvMessage& Message)
{
    // QvmParam goes through SetParam1. Every message, this one included, then reaches both nested
    // graphics and the base.
    if (Message.Msg == QvmParam)
        SetParam1(Message.Value);
    FGraphic.Broadcast(Message);
    FMaskGraphic.Broadcast(Message);
    TQvLayer::Notify(Message);
}

void TEffectsLayer::Assign(const TQvLayer& Source)
{
    if (const auto* from = dynamic_cast<const TEffectsLayer*>(&Source)) {
        FEffectType = from->FEffectType;
        FParam1 = from->FParam1;
        FParam2 = from->FParam2;
        FGraphic.Assign(from->FGraphic);
        FMaskGraphic.Assign(from->FMaskGraphic);
    }
    TQvLayer::Assign(Source);
}

void TEffectsLayer::WriteProperties(TComponentWriter& Writer) const
{
    TQvLayer::WriteProperties(Writer);
    if (FEffectType != TEffectType::etNone)
        Writer.WriteStr("EffectType"), Writer.WriteIdent(EffectNames[static_cast<int>(FEffectType)]);
    if (FParam1 != 0)
        Writer.WriteStr("Param1"), Writer.WriteInteger(FParam1);
    if (FParam2 != 0)
        Writer.WriteStr("Param2"), Writer.WriteInteger(FParam2);
    // Nested properties are written under prefixes that ReadProperty strips by their lengths, 8
    // and 12.
    FGraphic.WriteProperties(Writer, "Graphic.");
    FMaskGraphic.WriteProperties(Writer, "MaskGraphic.");
}

bool TEffectsLayer::ReadProperty(std::string_view Name, TComponentReader& Reader)
{
    if (Name == "EffectType") {
        const std::string ident = Reader.ReadIdent();
        // Matched with SameName. An unknown name throws rather than keeping the old effect.
        const auto* found = std::find_if(std::begin(EffectNames), std::end(EffectNames), [&](const char* n) { return SameName(n, ident); });
        if (found == std::end(EffectNames))
            throw EComponentStreamError("Invalid property value of EffectType");
        FEffectType = static_cast<TEffectType>(found - std::begin(EffectNames));
    } else if (Name == "Param1")
        FParam1 = static_cast<int>(Reader.ReadInteger());
    else if (Name == "Param2")
        FParam2 = static_cast<int>(Reader.ReadInteger());
    else if (Name.starts_with("Graphic."))
        return FGraphic.ReadProperty(Name.substr(8), Reader);
    else if (Name.starts_with("MaskGraphic."))
        return FMaskGraphic.ReadProperty(Name.substr(12), Reader);
    else
        return TQvLayer::ReadProperty(Name, Reader);
    return true;
}

} // namespace qv

#pragma once

#include "graphics/gui/QvGraphic.h"
#include "machine/Devices.h"

// A layer that fills its rectangle: a colour, gradient bands, nested shapes, frames, a
// four-corner blend, or a green colourisation of what lies beneath.

namespace qv {

enum class TQvFillStyle {
    fsNone, fsSolid, fsHorizontal, fsVertical, fsRectangle, fsSquare, fsRoundRect, fsRoundSquare,
    fsEllipse, fsCircle, fsRectangleWindow, fsRoundWindow, fsEllipseWindow, fsWindow, fsButton,
    fsPressed, fsHItem, fsVItem, fsHThree, fsVThree, fsGouraud, fsColorize
};

// The style's name as streamed ("fsSolid"), and back; false for an unknown name.
std::string_view FillStyleName(TQvFillStyle Style);
bool FillStyleFromName(std::string_view Name, TQvFillStyle& Style);

class TColorLayer : public TQvLayer {
public:
    static constexpr std::string_view StaticClassName = "TColorLayer";
    std::string_view ClassName() const override { return StaticClassName; }

    // The button shadow colour of the desktop, the default of Color3.
    static constexpr TColor ButtonShadow = 0x808080;

    TColor Color1() const { return FColor1; }
    void SetColor1(TColor Value) { Set(FColor1, Value); }
    TColor Color2() const { return FColor2; }
    void SetColor2(TColor Value) { Set(FColor2, Value); }
    TColor Color3() const { return FColor3; }
    void SetColor3(TColor Value) { Set(FColor3, Value); }
    TColor Color4() const { return FColor4; }
    void SetColor4(TColor Value) { Set(FColor4, Value); }
    int Size() const { return FSize; }
    void SetSize(int Value) { Set(FSize, Value); }
    TQvFillStyle Style() const { return FStyle; }
    void SetStyle(TQvFillStyle Value) { Set(FStyle, Value); }
    int EllipseWidth() const { return FEllipseWidth; }
    void SetEllipseWidth(int Value) { Set(FEllipseWidth, Value); }
    int EllipseHeight() const { return FEllipseHeight; }
    void SetEllipseHeight(int Value) { Set(FEllipseHeight, Value); }

    // Fills Rect by Style and returns it unchanged.
    TPixelRect Draw(TQvBitmap& Canvas, TPixelRect Rect) override;
    // Message 21 scales Size by its ratio.
    void Notify(TQvMessage& Message) override;
    void Assign(const TQvLayer& Source) override;
    void WriteProperties(TComponentWriter& Writer) const override;
    bool ReadProperty(std::string_view Name, TComponentReader& Reader) override;

    // The colour of band I of N from Color1 to Color2.
    TColor BandColor(int I, int N) const;

private:
    template <typename T>
    void Set(T& Field, const T& Value)
    {
        if (Field == Value)
            return;
        Field = Value;
        Changed();
    }
    void DrawNested(QPainter& Painter, TPixelRect Rect, bool Window);
    void DrawBands(QPainter& Painter, TPixelRect Rect, bool AlongX);

    TColor FColor1 = 0xD8D0D0;
    TColor FColor2 = 0xFFFFFF;
    TColor FColor3 = ButtonShadow;
    TColor FColor4 = 0x000000;
    int FSize = 20;
    TQvFillStyle FStyle = TQvFillStyle::fsHorizontal;
    int FEllipseWidth = 0;
    int FEllipseHeight = 0;
};

} // namespace qv

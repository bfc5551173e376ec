#pragma once

#include "graphics/gui/QvGraphic.h"
#include "machine/Devices.h"

#include <string>

// The layer that draws the calculator's display text as seven-segment digits: the off
// pattern in OffColor, then the value in OnColor, as filled polygons, dots and letters.

namespace qv {

class TIndicatorLayer : public TQvLayer {
public:
    static constexpr std::string_view StaticClassName = "TIndicatorLayer";
    std::string_view ClassName() const override { return StaticClassName; }

    int DigitNum() const { return FDigitNum; }
    void SetDigitNum(int Value) { Set(FDigitNum, Value); }
    int DigitSpacing() const { return FDigitSpacing; }
    void SetDigitSpacing(int Value) { Set(FDigitSpacing, Value); }
    bool DotDisplay() const { return FDotDisplay; }
    void SetDotDisplay(bool Value) { Set(FDotDisplay, Value); }
    int DotSpacing() const { return FDotSpacing; }
    void SetDotSpacing(int Value) { Set(FDotSpacing, Value); }
    int GapX() const { return FGapX; }
    void SetGapX(int Value) { Set(FGapX, Value); }
    int GapY() const { return FGapY; }
    void SetGapY(int Value) { Set(FGapY, Value); }
    TColor OffColor() const { return FOffColor; }
    void SetOffColor(TColor Value) { Set(FOffColor, Value); }
    TColor OnColor() const { return FOnColor; }
    void SetOnColor(TColor Value) { Set(FOnColor, Value); }
    int SegmentSize() const { return FSegmentSize; }
    void SetSegmentSize(int Value) { Set(FSegmentSize, Value); }
    const std::string& OffValue() const { return FOffValue; }
    void SetOffValue(const std::string& Value) { Set(FOffValue, Value); }
    // One byte per display place (Devices.h).
    const std::string& Value() const { return FValue; }
    void SetValue(const std::string& Value) { Set(FValue, Value); }

    // Draws OffValue, then Value, into Rect; sets DigitSpacing to the spacing it used (without
    // a change notification) and returns Rect with the bottom of the drawn digits.
    TPixelRect Draw(TQvBitmap& Canvas, TPixelRect Rect) override;
    // (DigitSpacing + SegmentSize) · DigitNum wide, SegmentSize high.
    void MinSize(int& Width, int& Height) override;
    // From another TIndicatorLayer: all eleven properties, then the name and Enabled.
    void Assign(const TQvLayer& Source) override;
    void WriteProperties(TComponentWriter& Writer) const override;
    bool ReadProperty(std::string_view Name, TComponentReader& Reader) override;

private:
    template <typename T>
    void Set(T& Field, const T& Value)
    {
        if (Field == Value)
            return;
        Field = Value;
        Changed();
    }

    int FDigitNum = 4;
    int FDigitSpacing = 5;
    bool FDotDisplay = false;
    int FDotSpacing = 2;
    int FGapX = 2;
    int FGapY = 2;
    TColor FOffColor = 0x000000;
    TColor FOnColor = 0x00FF00;
    int FSegmentSize = 2;
    std::string FOffValue;
    std::string FValue;
};

} // namespace qv

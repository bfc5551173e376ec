#pragma once

#include "graphics/gui/QvGraphic.h"

// A layer that changes what lies beneath it: negative, grey, blur, mirror, a rotated and
// scaled copy of a nested graphic, or a weighted or masked blend of a nested graphic.

namespace qv {

enum class TEffectType { etNone, etCopy, etNegative, etGrayscale, etBlur, etMirror, etMatrix, etMatrixFilter, etPut, etPutMasked };

class TEffectsLayer : public TQvLayer {
public:
    static constexpr std::string_view StaticClassName = "TEffectsLayer";
    std::string_view ClassName() const override { return StaticClassName; }

    TEffectsLayer();

    TEffectType EffectType() const { return FEffectType; }
    void SetEffectType(TEffectType Value) { Set(FEffectType, Value); }
    int Param1() const { return FParam1; }
    void SetParam1(int Value) { Set(FParam1, Value); }
    int Param2() const { return FParam2; }
    void SetParam2(int Value) { Set(FParam2, Value); }
    // The nested graphics; their changes make the layer Changed.
    TQvGraphic& NestedGraphic() { return FGraphic; }
    TQvGraphic& MaskGraphic() { return FMaskGraphic; }

    // Applies the effect to Rect of Canvas; returns Rect (etCopy: the nested graphic's result).
    TPixelRect Draw(TQvBitmap& Canvas, TPixelRect Rect) override;
    // Message 10 sets Param1; every message goes on to both nested graphics.
    void Notify(TQvMessage& Message) override;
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

    TEffectType FEffectType = TEffectType::etNone;
    int FParam1 = 0;
    int FParam2 = 0;
    TQvGraphic FGraphic;
    TQvGraphic FMaskGraphic;
    TQvBitmap FArea, FOver, FMask, FSource;
};

} // namespace qv

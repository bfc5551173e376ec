#include "models/B334.h"

#include "machine/ChipFunctions.h"

#include <cmath>

// The functions of X in the chip-exact mode. The square root and the reciprocal are the
// chips' digit algorithms. The others are computed in extended precision and formed as the
// measured answers of the chips show: the last place rounded or cut as each function's
// is, the common logarithm as the natural one divided by the chips' ln 10, the tangent as
// the sine divided by the cosine, and the inverse sine and tangent in degrees or grads as
// radians multiplied by the chips' eight-digit factor, each step on the chips' arithmetic.

namespace qv {

namespace {

constexpr int Pow10Code = 0x15;
constexpr int ExpCode = 0x16;
constexpr int LgCode = 0x17;
constexpr int LnCode = 0x18;
constexpr int ArcSinCode = 0x19;
constexpr int ArcCosCode = 0x1A;
constexpr int ArcTanCode = 0x1B;
constexpr int SinCode = 0x1C;
constexpr int CosCode = 0x1D;
constexpr int TanCode = 0x1E;
constexpr int SqrtCode = 0x21;

// The chips' constants, eight digits each.
constexpr TChipNumber Ln10{23'025'851, 0};
constexpr TChipNumber DegreesPerRadian{57'295'780, 1};
constexpr TChipNumber GradsPerRadian{63'661'977, 1};

TChipNumber Rounded(long double Value)
{
    return ChipNumberFrom(Value, true);
}

TChipNumber Cut(long double Value)
{
    return ChipNumberFrom(Value, false);
}

} // namespace

TChipNumber TB334::FromRadiansOnChip(const TChipNumber& Radians) const
{
    switch (Angle) {
    case AngleDegrees: return ChipMultiply(Radians, DegreesPerRadian);
    case AngleGrads: return ChipMultiply(Radians, GradsPerRadian);
    default: return Radians;
    }
}

bool TB334::ChipFunctionOfX(int Code)
{
    TChipNumber x;
    if (!ReadChipNumber(X, x))
        return false;
    const long double value = GetX();
    long double r = 0;
    long double cosine = 0;
    bool ok = true;
    TChipNumber result;
    switch (Code) {
    case SqrtCode:
        ok = x.Mantissa >= 0;
        result = ChipSqrt(x);
        break;
    case Pow10Code:
        ok = TryPow10(value, r);
        result = Rounded(r);
        break;
    case ExpCode:
        ok = TryExp(value, r);
        result = Rounded(r);
        break;
    case LnCode:
        ok = TryLn(value, r);
        result = Rounded(r);
        break;
    case LgCode:
        ok = TryLn(value, r);
        result = ChipDivide(Rounded(r), Ln10);
        break;
    case ArcSinCode:
        ok = std::fabs(value) <= 1;
        result = FromRadiansOnChip(Rounded(std::asin(value)));
        break;
    case ArcCosCode:
        ok = TryArcCos(value, r);
        result = Cut(r);
        break;
    case ArcTanCode: result = FromRadiansOnChip(Rounded(std::atan(value))); break;
    case SinCode:
        TrySin(value, r);
        result = Cut(r);
        break;
    case CosCode:
        TryCos(value, r);
        result = Rounded(r);
        break;
    case TanCode: {
        ok = TryTan(value, r) && TrySin(value, r) && TryCos(value, cosine);
        const TChipNumber denominator = Cut(cosine);
        ok = ok && denominator.Mantissa != 0;
        if (ok)
            result = ChipDivide(Cut(r), denominator);
        break;
    }
    default:
        ok = TryPower(value, GetY(), r);
        result = Rounded(r);
        break;
    }
    if (ok)
        SetChipResult(result);
    else
        Error(true);
    return true;
}

} // namespace qv

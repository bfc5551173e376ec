#include "models/B334.h"

#include "machine/ChipExponentials.h"
#include "machine/ChipFunctions.h"
#include "machine/ChipTrigonometry.h"

#include <cmath>

// The functions of X in the chip-exact mode. The square root and the reciprocal are the
// chips' digit algorithms; the logarithm and the powers are the chips' digit recurrences
// (ChipExponentials.h), the common logarithm the natural one divided by the chips' ln 10,
// x^y through the chips' logarithm, multiplier and e^x. The trigonometric functions follow
// the chips' reductions and fixed-point sums (ChipTrigonometry.h); the sine, cosine and
// tangent come from the chips' digit-by-digit cotangent, the inverse tangent's core step
// is computed in extended precision and rounded up as the chips' answers are.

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

TChipNumber Rounded(long double Value)
{
    return ChipNumberFrom(Value, TChipRounding::HalfUp);
}

TChipAngle ChipAngleOf(int Angle)
{
    switch (Angle) {
    case AngleDegrees: return TChipAngle::Degrees;
    case AngleGrads: return TChipAngle::Grads;
    default: return TChipAngle::Radians;
    }
}

} // namespace

bool TB334::ChipFunctionOfX(int Code)
{
    TChipNumber x;
    if (!ReadChipNumber(X, x))
        return false;
    const long double value = GetX();
    long double r = 0;
    bool ok = true;
    TChipNumber result;
    switch (Code) {
    case SqrtCode: ok = x.Mantissa >= 0; result = ChipSqrt(x); break;
    case Pow10Code: ok = TryPow10(value, r); result = ChipPow10(x); break;
    case ExpCode: ok = TryExp(value, r); result = ChipExp(x); break;
    case LnCode: ok = x.Mantissa > 0; result = ChipLn(x); break;
    case LgCode: ok = x.Mantissa > 0; result = ChipDivide(ChipLn(x), Ln10); break;
    case ArcSinCode: ok = std::fabs(value) <= 1; result = ChipArcSin(x, ChipAngleOf(Angle)); break;
    case ArcCosCode: ok = std::fabs(value) <= 1; result = ChipArcCos(x, ChipAngleOf(Angle)); break;
    case ArcTanCode: result = ChipArcTan(x, ChipAngleOf(Angle)); break;
    case SinCode: result = ChipSin(x, ChipAngleOf(Angle)); break;
    case CosCode: result = ChipCos(x, ChipAngleOf(Angle)); break;
    case TanCode: ok = ChipTan(x, ChipAngleOf(Angle), result); break;
    default: {
        TChipNumber exponent;
        ok = TryPower(value, GetY(), r);
        result = ReadChipNumber(Y, exponent) ? ChipPower(x, exponent) : Rounded(r);
        // A power beyond the registers either way stops with the error and leaves X alone.
        ok = ok && result.Exponent >= -99 && result.Exponent <= 99;
        break;
    }
    }
    if (ok)
        SetChipResult(result);
    else
        Error(true);
    return true;
}

} // namespace qv

#include "machine/ChipExponentials.h"

#include "machine/ChipFunctions.h"

#include <cmath>
#include <cstdint>

namespace qv {

namespace {

constexpr std::int64_t Low = 10'000'000;
constexpr TChipNumber One{Low, 0};
constexpr TChipNumber Ten{Low, 1};
constexpr TChipNumber InverseLn10{43'429'448, -1};

// 10^(Digits / Scale) for 0 < Digits < Scale, its last place rounded half up.
TChipNumber PowerOfFraction(std::int64_t Digits, std::int64_t Scale)
{
    const long double fraction = static_cast<long double>(Digits) / static_cast<long double>(Scale);
    return ChipNumberFrom(std::exp(fraction * 2.302585092994045684L), true);
}

// 10^X for 0 <= X < 100.
TChipNumber PositivePow10(const TChipNumber& X)
{
    if (X.Mantissa == 0 || X.Exponent < -8)
        return One;
    // The places of the mantissa below the decimal point: Scale is one whole.
    std::int64_t scale = 1;
    for (int place = X.Exponent; place < 7; ++place)
        scale *= 10;
    const int whole = static_cast<int>(X.Mantissa / scale);
    const std::int64_t fraction = X.Mantissa % scale;
    TChipNumber power = One;
    if (fraction != 0)
        power = 2 * fraction < scale ? PowerOfFraction(fraction, scale)
                                     : ChipDivide(Ten, PowerOfFraction(scale - fraction, scale));
    power.Exponent += whole;
    return power;
}

TChipNumber Magnitude(const TChipNumber& X)
{
    return {X.Mantissa < 0 ? -X.Mantissa : X.Mantissa, X.Exponent};
}

// A power of a negative argument as the reciprocal of the positive one's.
TChipNumber SignedPower(const TChipNumber& X, const TChipNumber& PositivePower)
{
    return X.Mantissa < 0 ? ChipDivide(One, PositivePower) : PositivePower;
}

} // namespace

TChipNumber ChipPow10(const TChipNumber& X)
{
    return SignedPower(X, PositivePow10(Magnitude(X)));
}

TChipNumber ChipExp(const TChipNumber& X)
{
    return SignedPower(X, PositivePow10(ChipMultiply(Magnitude(X), InverseLn10)));
}

TChipNumber ChipPower(const TChipNumber& Base, const TChipNumber& Exponent)
{
    return ChipExp(ChipMultiply(Exponent, ChipLn(Base)));
}

} // namespace qv

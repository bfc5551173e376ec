#include "machine/ChipExponentials.h"

#include <cstdint>
#include <iterator>

namespace qv {

namespace {

constexpr std::int64_t Low = 10'000'000;
constexpr TChipNumber One{Low, 0};
constexpr TChipNumber Ten{Low, 1};
constexpr int Beyond = 1000;
constexpr std::int64_t InverseLn10Digits = 434'294'482;

// The chips' power of ten works on nine places after the point. The fraction is divided
// by the logarithms lg(1 + 10^-k), k = 0 .. 8, each subtracted while it fits, counting
// the subtractions; the rest, times ln 10, starts the power at 1 + rest, and each counted
// factor (1 + 10^-k) is applied as a shift by k places and an add, the places below the
// ninth cut. The power's last place is rounded half up.
constexpr std::int64_t PowerOne = 1'000'000'000;
constexpr std::int64_t PowerLogarithms[] = {301'029'996, 41'392'685, 4'321'374, 434'077, 43'427, 4'343, 434, 43, 4};
constexpr int PowerSteps = static_cast<int>(std::size(PowerLogarithms));
constexpr std::int64_t Ln10Digits = 23'025'851;

// 10^(Digits / Scale) for a fraction Digits / Scale of at most one half.
TChipNumber PowerOfFraction(std::int64_t Digits, std::int64_t Scale)
{
    std::int64_t rest = (Digits * PowerOne + Scale / 2) / Scale;
    int counts[PowerSteps] = {};
    for (int k = 0; k < PowerSteps; ++k)
        for (; rest >= PowerLogarithms[k]; rest -= PowerLogarithms[k])
            ++counts[k];
    std::int64_t power = PowerOne + rest * Ln10Digits / Low;
    std::int64_t shift = PowerOne / 10;
    for (int k = PowerSteps - 1; k >= 0; --k, shift /= 10)
        for (int i = 0; i < counts[k]; ++i)
            power += power / shift;
    // Up to 10^0.5 the power has ten digits, the last two leaving in one rounding.
    return NormalChipNumber((power + 50) / 100, 0);
}

// 10^(Digits / Scale): the whole part goes to the exponent, a whole part of 1000 or more
// giving an exponent beyond every register's.
TChipNumber PowerOfRatio(std::int64_t Digits, std::int64_t Scale)
{
    if (Digits / Scale >= Beyond)
        return {Low, Beyond};
    const int whole = static_cast<int>(Digits / Scale);
    const std::int64_t fraction = Digits % Scale;
    TChipNumber power = One;
    if (fraction != 0)
        power = 2 * fraction < Scale ? PowerOfFraction(fraction, Scale)
                                     : ChipDivide(Ten, PowerOfFraction(Scale - fraction, Scale));
    power.Exponent += whole;
    return power;
}

// 10^(Digits × 10^Exponent) for Digits of up to nine places; an argument that does not
// reach the ninth place after the point gives 1.
TChipNumber PowerOfDecimal(std::int64_t Digits, int Exponent)
{
    if (Digits == 0 || Exponent < -17)
        return One;
    if (Exponent > 3)
        return {Low, Beyond};
    std::int64_t scale = 1;
    for (; Exponent < 0; ++Exponent)
        scale *= 10;
    for (; Exponent > 0; --Exponent)
        Digits *= 10;
    return PowerOfRatio(Digits, scale);
}

// The chips' logarithm of a mantissa 1 .. 10, on ten places after the point: a product
// grows from 1 by the factors 1 + 10^-k, k = 1 .. 6, each applied (a shift by k places and
// an add, the places below the tenth cut) while the product stays within the mantissa,
// and the logarithm sums ln(1 + 10^-k) for every factor applied, then adds what stays
// between the product and the mantissa as its ratio to the product. The logarithms of the
// factors are kept cut to ten places, so the sum comes out a little short.
constexpr std::int64_t LogarithmOne = 10'000'000'000;
constexpr std::int64_t LogarithmsOfFactors[] = {953'101'798, 99'503'308, 9'995'003, 999'950, 99'999, 9'999};

std::int64_t LogarithmOfMantissa(std::int64_t Mantissa)
{
    const std::int64_t target = Mantissa * 1000;
    std::int64_t product = LogarithmOne;
    std::int64_t logarithm = 0;
    std::int64_t shift = 10;
    for (const std::int64_t factorLogarithm : LogarithmsOfFactors) {
        for (std::int64_t grown = product + product / shift; grown <= target; grown = product + product / shift) {
            product = grown;
            logarithm += factorLogarithm;
        }
        shift *= 10;
    }
    return logarithm + (target - product) * LogarithmOne / product;
}

// A logarithm on ten places after the point as a number, cut to eight digits.
TChipNumber CutFromTenPlaces(std::int64_t Logarithm)
{
    int exponent = -3;
    for (; Logarithm >= 100'000'000; Logarithm /= 10)
        ++exponent;
    return NormalChipNumber(Logarithm, exponent);
}

std::int64_t Magnitude(const TChipNumber& X)
{
    return X.Mantissa < 0 ? -X.Mantissa : X.Mantissa;
}

// A power of a negative argument as the reciprocal of the positive one's.
TChipNumber SignedPower(const TChipNumber& X, const TChipNumber& PositivePower)
{
    return X.Mantissa < 0 ? ChipDivide(One, PositivePower) : PositivePower;
}

} // namespace

TChipNumber ChipPow10(const TChipNumber& X)
{
    return SignedPower(X, PowerOfDecimal(Magnitude(X), X.Exponent - 7));
}

TChipNumber ChipExp(const TChipNumber& X)
{
    // |X| × 1 / ln 10 on nine digits, the product of the eight-digit mantissa and the
    // nine-digit constant rounded half up to nine places.
    std::int64_t product = Magnitude(X) * InverseLn10Digits;
    int exponent = X.Exponent - 7 - 9;
    std::int64_t drop = 1;
    for (; product / drop >= 1'000'000'000; drop *= 10)
        ++exponent;
    product = drop > 1 ? (product + drop / 2) / drop : product;
    if (product == 1'000'000'000) {
        product /= 10;
        ++exponent;
    }
    return SignedPower(X, PowerOfDecimal(product, exponent));
}

TChipNumber ChipLn(const TChipNumber& X)
{
    const std::int64_t mantissaLogarithm = LogarithmOfMantissa(Magnitude(X));
    if (X.Exponent == 0)
        return CutFromTenPlaces(mantissaLogarithm);
    // With a decimal exponent, the mantissa's logarithm cut to seven places and the
    // exponent times the chips' ln 10 are added on seven places, the sum rounded.
    return NormalChipNumber(mantissaLogarithm / 1000 + X.Exponent * Ln10Digits, 0);
}

TChipNumber ChipPower(const TChipNumber& Base, const TChipNumber& Exponent)
{
    return ChipExp(ChipMultiply(Exponent, ChipLn(Base)));
}

} // namespace qv

#include "machine/ChipFunctions.h"

#include <cmath>
#include <cstdint>

namespace qv {

namespace {

// The largest root whose square does not exceed Value, found digit by digit.
std::int64_t IntegerRoot(std::int64_t Value)
{
    std::int64_t root = 0;
    for (std::int64_t digit = 100'000'000; digit > 0; digit /= 10)
        while ((root + digit) * (root + digit) <= Value)
            root += digit;
    return root;
}

} // namespace

TChipNumber ChipSqrt(const TChipNumber& X)
{
    if (X.Mantissa <= 0)
        return {};
    // The mantissa moved up seven or eight places, so that what stays of the exponent
    // halves exactly and the root has eight digits.
    const int shift = ((X.Exponent - 7 - 7) % 2 == 0) ? 7 : 8;
    std::int64_t widened = X.Mantissa;
    for (int i = 0; i < shift; ++i)
        widened *= 10;
    return {IntegerRoot(widened), 7 + (X.Exponent - 7 - shift) / 2};
}

TChipNumber ChipNumberFrom(long double Value, bool RoundHalfUp)
{
    if (Value == 0 || !std::isfinite(Value))
        return {};
    const long double magnitude = std::fabs(Value);
    int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    long double scaled = magnitude * std::pow(10.0L, 7 - exponent);
    if (scaled >= 1e8L) {
        scaled /= 10;
        ++exponent;
    } else if (scaled < 1e7L) {
        scaled *= 10;
        --exponent;
    }
    // A cut keeps a value that the extended float holds a hair below a whole eighth digit.
    const long double digits = RoundHalfUp ? std::floor(scaled + 0.5L) : std::floor(scaled + 1e-7L);
    const auto mantissa = static_cast<std::int64_t>(digits);
    return NormalChipNumber(Value < 0 ? -mantissa : mantissa, exponent);
}

} // namespace qv

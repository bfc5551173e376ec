#include "machine/ChipFunctions.h"

#include "machine/DecimalDigits.h"

#include <algorithm>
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

TChipNumber ChipNumberFrom(long double Value, TChipRounding Rounding)
{
    if (Value == 0 || !std::isfinite(Value))
        return {};
    // Fifteen digits decide a cut or a half: a cut keeps a value that the extended float
    // holds a hair below a whole eighth digit. Rounding up looks at one digit more.
    constexpr int MostDigits = 16;
    const int precision = Rounding == TChipRounding::Up ? MostDigits : 15;
    std::uint8_t digits[MostDigits];
    int exponent = 0;
    ScientificDigits(Value, precision, digits, exponent);
    std::int64_t mantissa = 0;
    for (int i = 0; i < 8; ++i)
        mantissa = mantissa * 10 + digits[i];
    const bool beyond = std::any_of(digits + 8, digits + precision, [](std::uint8_t Digit) { return Digit != 0; });
    if ((Rounding == TChipRounding::HalfUp && digits[8] >= 5) || (Rounding == TChipRounding::Up && beyond))
        ++mantissa;
    return NormalChipNumber(Value < 0 ? -mantissa : mantissa, exponent);
}

} // namespace qv

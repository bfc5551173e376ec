#include "machine/DecimalDigits.h"

#include "machine/BigInteger.h"
#include "machine/PowersOfTen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace qv {

namespace {

// Powers of ten that are exact in the 64-bit mantissa of the extended float: the odd
// part of 10^27 is 5^27 < 2^63.
constexpr int MaxExactPower = 27;

constexpr std::array<long double, MaxExactPower + 1> PowersOfTen = [] {
    std::array<long double, MaxExactPower + 1> powers{};
    long double value = 1;
    for (auto& power : powers) {
        power = value;
        value *= 10;
    }
    return powers;
}();

constexpr std::array<std::uint64_t, 20> IntegerPowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t value = 1;
    for (auto& power : powers) {
        power = value;
        value *= 10;
    }
    return powers;
}();

// The x87 extended format: a 64-bit mantissa with an explicit leading bit, then a 15-bit
// exponent biased by 16383 and the sign. A mantissa m with exponent field f >= 1 is
// m * 2^(f - 16446); denormals (f = 0) are m * 2^-16445.
constexpr int ExponentBias = 16446;
constexpr int DenormalExponent = -16445;
constexpr int MinNormalLead = -16382;
constexpr int InfiniteField = 0x7FFF;

// The decimal scales beyond which every mantissa gives infinity or zero.
constexpr int MaxFiniteScale = 5000;

// Mantissa * 2^Exponent with the mantissa's top bit set.
struct TBinary {
    std::uint64_t Mantissa = 0;
    int Exponent = 0;
};

TBinary Decompose(long double Magnitude)
{
    TBinary binary;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&binary.Mantissa, &Magnitude, sizeof binary.Mantissa);
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&Magnitude) + sizeof binary.Mantissa, sizeof signAndExponent);
    const int field = signAndExponent & 0x7FFF;
    binary.Exponent = field == 0 ? DenormalExponent : field - ExponentBias;
    const int leadingZeros = __builtin_clzll(binary.Mantissa);
    binary.Mantissa <<= leadingZeros;
    binary.Exponent -= leadingZeros;
    return binary;
}

// Mantissa * 2^Exponent, where the mantissa's top bit is set or Exponent is the denormal
// one; infinity when it is too large.
long double Compose(std::uint64_t Mantissa, int Exponent)
{
    const int field = (Mantissa >> 63) != 0 ? Exponent + ExponentBias : 0;
    if (field >= InfiniteField)
        return std::numeric_limits<long double>::infinity();
    const auto signAndExponent = static_cast<std::uint16_t>(field);
    long double value = 0;
    std::memcpy(&value, &Mantissa, sizeof Mantissa);
    std::memcpy(reinterpret_cast<char*>(&value) + sizeof Mantissa, &signAndExponent, sizeof signAndExponent);
    return value;
}

int BitLength(UInt128 Value)
{
    const auto high = static_cast<std::uint64_t>(Value >> 64);
    if (high != 0)
        return 128 - __builtin_clzll(high);
    const auto low = static_cast<std::uint64_t>(Value);
    return low == 0 ? 0 : 64 - __builtin_clzll(low);
}

UInt128 LowBits(UInt128 Value, int Count)
{
    return Value & ((UInt128{1} << Count) - 1);
}

// A 192-bit product: High holds its top 128 bits, Low the lowest 64.
struct TProduct {
    UInt128 High = 0;
    std::uint64_t Low = 0;
};

TProduct Multiply(std::uint64_t Factor, UInt128 Power)
{
    const UInt128 low = static_cast<UInt128>(Factor) * static_cast<std::uint64_t>(Power);
    const UInt128 high = static_cast<UInt128>(Factor) * static_cast<std::uint64_t>(Power >> 64);
    return {high + (low >> 64), static_cast<std::uint64_t>(low)};
}

// floor(log10 2^(BinaryExponent + 63)): the decimal exponent of a number with that binary
// exponent and a normalized mantissa, or one less. 661971961083 / 2^41 approximates log10 2
// closely enough for every binary exponent of the extended float.
int DecimalExponentEstimate(int BinaryExponent)
{
    return static_cast<int>((static_cast<std::int64_t>(BinaryExponent + 63) * 661971961083LL) >> 41);
}

// Rounds X * 10^Scale to the nearest integer, ties to even, from the power table: false
// when Scale lies outside the table or the truncation of the power leaves it undecided.
bool FastScaledRound(const TBinary& X, int Scale, UInt128& Result)
{
    const TPowerOfTen* power = FindPowerOfTen(Scale);
    if (power == nullptr)
        return false;
    const TProduct product = Multiply(X.Mantissa, power->Mantissa);
    // The integer part starts highShift bits up in High; below it lie the fraction's top
    // bits there and 64 more in Low. Scales near the value's own decimal exponent keep
    // the integer part below 2^67 and above 1, well inside High.
    const int highShift = -(X.Exponent + power->BinaryExponent) - 64;
    if (highShift < 1 || highShift > 127)
        return false;
    const UInt128 integer = product.High >> highShift;
    const UInt128 fraction = LowBits(product.High, highShift);
    const UInt128 half = UInt128{1} << (highShift - 1);
    bool up = false;
    if (power->Exact) {
        up = fraction > half || (fraction == half && (product.Low != 0 || (integer & 1) != 0));
    } else {
        // The true product exceeds the computed one by less than the mantissa, which is
        // below one unit of High.
        if (fraction >= half)
            up = true;
        else if (fraction + 1 >= half)
            return false;
    }
    Result = integer + (up ? 1 : 0);
    return true;
}

// Rounds X * 10^Scale to the nearest integer, ties to even, exactly with big integers;
// the result must lie below 2^128.
UInt128 ExactScaledRound(const TBinary& X, int Scale)
{
    TBigInteger numerator(X.Mantissa);
    TBigInteger denominator(1);
    if (Scale >= 0)
        numerator.MultiplyByPowerOfFive(Scale);
    else
        denominator.MultiplyByPowerOfFive(-Scale);
    const int twos = X.Exponent + Scale;
    if (twos >= 0)
        numerator.ShiftLeft(twos);
    else
        denominator.ShiftLeft(-twos);
    UInt128 quotient = numerator.DivideInPlace(denominator);
    numerator.ShiftLeft(1);
    const int comparison = Compare(numerator, denominator);
    if (comparison > 0 || (comparison == 0 && (quotient & 1) != 0))
        ++quotient;
    return quotient;
}

UInt128 ScaledRound(const TBinary& X, int Scale)
{
    UInt128 result = 0;
    if (FastScaledRound(X, Scale, result))
        return result;
    return ExactScaledRound(X, Scale);
}

void WriteDigits(std::uint64_t Value, int Precision, std::uint8_t* Digits)
{
    int i = Precision - 1;
    for (; Value > 0xFFFFFFFFu; --i) {
        Digits[i] = static_cast<std::uint8_t>(Value % 10);
        Value /= 10;
    }
    // The rest in 32 bits, where dividing by ten is cheaper.
    auto rest = static_cast<std::uint32_t>(Value);
    for (; i >= 0; --i) {
        Digits[i] = static_cast<std::uint8_t>(rest % 10);
        rest /= 10;
    }
}

// X as a whole number below Limit, when it is one: such numbers need no rounding.
bool SmallInteger(const TBinary& X, std::uint64_t Limit, std::uint64_t& Value)
{
    if (X.Exponent > 0 || X.Exponent <= -64)
        return false;
    const int shift = -X.Exponent;
    if (shift > 0 && (X.Mantissa << (64 - shift)) != 0)
        return false;
    Value = shift == 0 ? X.Mantissa : X.Mantissa >> shift;
    return Value < Limit;
}

// Value * 2^Exponent, plus a fraction below its lowest bit that is nonzero when Sticky,
// rounded to the nearest extended float, ties to even, denormals included. Value has at
// least 65 significant bits when Sticky is set.
long double RoundToExtended(UInt128 Value, bool Sticky, int Exponent)
{
    const int length = BitLength(Value);
    const int lead = length - 1 + Exponent;
    const int drop = lead >= MinNormalLead ? length - 64 : DenormalExponent - Exponent;
    if (drop <= 0)
        return Compose(static_cast<std::uint64_t>(Value << -drop), Exponent + drop);
    if (drop > length)
        return 0;
    UInt128 kept = Value >> drop;
    const UInt128 rest = LowBits(Value, drop);
    const UInt128 half = UInt128{1} << (drop - 1);
    if (rest > half || (rest == half && (Sticky || (kept & 1) != 0)))
        ++kept;
    int exponent = Exponent + drop;
    if ((kept >> 64) != 0) {
        kept >>= 1;
        ++exponent;
    }
    return Compose(static_cast<std::uint64_t>(kept), exponent);
}

// Mantissa * 10^Exponent from the power table: false when Exponent lies outside the
// table or the truncation of the power leaves the rounding undecided.
bool FastDecimalToFloat(std::uint64_t Mantissa, int Exponent, long double& Result)
{
    const TPowerOfTen* power = FindPowerOfTen(Exponent);
    if (power == nullptr)
        return false;
    const int leadingZeros = __builtin_clzll(Mantissa);
    const std::uint64_t mantissa = Mantissa << leadingZeros;
    const TProduct product = Multiply(mantissa, power->Mantissa);
    // The product has 191 or 192 bits; its top 64 are kept, the rest decides the rounding.
    const int restBits = (product.High >> 127) != 0 ? 128 : 127;
    auto kept = static_cast<std::uint64_t>(product.High >> (restBits - 64));
    const UInt128 rest = (LowBits(product.High, restBits - 64) << 64) | product.Low;
    const UInt128 half = UInt128{1} << (restBits - 1);
    bool up = false;
    if (power->Exact) {
        up = rest > half || (rest == half && (kept & 1) != 0);
    } else {
        // The true product exceeds the computed one by less than the mantissa.
        if (rest >= half)
            up = true;
        else if (half - rest < mantissa)
            return false;
    }
    int exponent = power->BinaryExponent - leadingZeros + restBits;
    if (up && ++kept == 0) {
        kept = std::uint64_t{1} << 63;
        ++exponent;
    }
    Result = Compose(kept, exponent);
    return true;
}

// Mantissa (nonzero) * 10^Exponent correctly rounded, exactly with big integers.
long double ExactDecimalToFloat(std::uint64_t Mantissa, int Exponent)
{
    if (Exponent > MaxFiniteScale)
        return std::numeric_limits<long double>::infinity();
    if (Exponent < -MaxFiniteScale)
        return 0;
    TBigInteger numerator(Mantissa);
    if (Exponent >= 0) {
        numerator.MultiplyByPowerOfFive(Exponent);
        const int drop = std::max(numerator.BitLength() - 66, 0);
        return RoundToExtended(numerator.ShiftedRight(drop), !numerator.LowBitsZero(drop), Exponent + drop);
    }
    // Mantissa / 10^-Exponent = (Mantissa * 2^shift / 5^-Exponent) * 2^(Exponent - shift),
    // with the shift chosen for a quotient of 65 to 67 bits.
    TBigInteger denominator(1);
    denominator.MultiplyByPowerOfFive(-Exponent);
    const int shift = denominator.BitLength() - (64 - __builtin_clzll(Mantissa)) + 66;
    numerator.ShiftLeft(shift);
    const UInt128 quotient = numerator.DivideInPlace(denominator);
    return RoundToExtended(quotient, numerator.BitLength() != 0, Exponent - shift);
}

} // namespace

void ScientificDigits(long double X, int Precision, std::uint8_t* Digits, int& Exponent)
{
    X = std::fabs(X);
    if (X == 0) {
        WriteDigits(0, Precision, Digits);
        Exponent = 0;
        return;
    }
    const TBinary binary = Decompose(X);
    const std::uint64_t lower = IntegerPowersOfTen[static_cast<std::size_t>(Precision - 1)];
    const std::uint64_t upper = IntegerPowersOfTen[static_cast<std::size_t>(Precision)];
    if (std::uint64_t integer = 0; SmallInteger(binary, upper, integer)) {
        int exponent = DecimalExponentEstimate(binary.Exponent);
        if (integer >= IntegerPowersOfTen[static_cast<std::size_t>(exponent + 1)])
            ++exponent;
        WriteDigits(integer * IntegerPowersOfTen[static_cast<std::size_t>(Precision - 1 - exponent)], Precision, Digits);
        Exponent = exponent;
        return;
    }
    // The estimate is the decimal exponent or one less; rounding 9.99..95 up also moves it
    // to the next power of ten. Both show as a result of Precision + 1 digits.
    int exponent = DecimalExponentEstimate(binary.Exponent);
    UInt128 scaled = ScaledRound(binary, Precision - 1 - exponent);
    while (scaled >= upper || scaled < lower) {
        exponent += scaled >= upper ? 1 : -1;
        scaled = ScaledRound(binary, Precision - 1 - exponent);
    }
    WriteDigits(static_cast<std::uint64_t>(scaled), Precision, Digits);
    Exponent = exponent;
}

long double DecimalToFloat(std::uint64_t Mantissa, int Exponent)
{
    if (Mantissa == 0)
        return 0;
    // An exact mantissa times or divided by an exact power of ten is one correctly
    // rounded operation.
    if (Mantissa < (std::uint64_t{1} << 63) && Exponent >= -MaxExactPower && Exponent <= MaxExactPower) {
        const auto mantissa = static_cast<long double>(Mantissa);
        return Exponent >= 0 ? mantissa * PowersOfTen[static_cast<std::size_t>(Exponent)]
                             : mantissa / PowersOfTen[static_cast<std::size_t>(-Exponent)];
    }
    long double value = 0;
    if (FastDecimalToFloat(Mantissa, Exponent, value))
        return value;
    return ExactDecimalToFloat(Mantissa, Exponent);
}

} // namespace qv

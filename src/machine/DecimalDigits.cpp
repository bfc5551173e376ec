#include "machine/DecimalDigits.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace qv {

namespace {

using UInt128 = unsigned __int128;

// Powers of five and ten that are exact: 5^27 < 2^63, and 10^27 is exact in the 64-bit
// mantissa of the extended float because its odd part is 5^27.
constexpr int MaxExactPower = 27;

constexpr std::array<std::uint64_t, MaxExactPower + 1> PowersOfFive = [] {
    std::array<std::uint64_t, MaxExactPower + 1> powers{};
    std::uint64_t value = 1;
    for (auto& power : powers) {
        power = value;
        value *= 5;
    }
    return powers;
}();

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

int BitLength(UInt128 Value)
{
    const auto high = static_cast<std::uint64_t>(Value >> 64);
    if (high != 0)
        return 128 - __builtin_clzll(high);
    const auto low = static_cast<std::uint64_t>(Value);
    return low == 0 ? 0 : 64 - __builtin_clzll(low);
}

// Rounds Mantissa * 2^BinaryExponent * 10^Scale to the nearest integer, ties to even.
// Returns false when the intermediate values do not fit 128 bits.
bool ScaledRound(std::uint64_t Mantissa, int BinaryExponent, int Scale, UInt128& Result)
{
    if (Scale > MaxExactPower || Scale < -MaxExactPower)
        return false;
    const int shift = BinaryExponent + Scale;
    UInt128 numerator = Mantissa;
    UInt128 denominator = 1;
    if (Scale >= 0)
        numerator *= PowersOfFive[static_cast<std::size_t>(Scale)];
    else
        denominator = PowersOfFive[static_cast<std::size_t>(-Scale)];
    if (shift >= 0) {
        if (BitLength(numerator) + shift > 127)
            return false;
        numerator <<= shift;
    } else if (denominator == 1) {
        if (-shift > 127)
            return false;
        const int drop = -shift;
        const UInt128 quotient = drop == 0 ? numerator : numerator >> drop;
        const UInt128 remainder = numerator - (quotient << drop);
        const UInt128 half = UInt128{1} << (drop - 1);
        Result = quotient + ((remainder > half || (remainder == half && (quotient & 1))) ? 1 : 0);
        return true;
    } else {
        if (BitLength(denominator) - shift > 126)
            return false;
        denominator <<= -shift;
    }
    const UInt128 quotient = numerator / denominator;
    const UInt128 remainder = numerator - quotient * denominator;
    const UInt128 twice = remainder * 2;
    Result = quotient + ((twice > denominator || (twice == denominator && (quotient & 1))) ? 1 : 0);
    return true;
}

bool FastScientificDigits(long double X, int Precision, std::uint8_t* Digits, int& Exponent)
{
    // The x87 format: a 64-bit mantissa with an explicit leading bit, then a 15-bit
    // exponent biased by 16383 and the sign.
    std::uint64_t mantissa = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&mantissa, &X, sizeof mantissa);
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&X) + sizeof mantissa, sizeof signAndExponent);
    if ((mantissa >> 63) == 0)
        return false;  // denormal: far below any calculator's range
    const int binaryExponent = (signAndExponent & 0x7FFF) - 16383 - 63;

    // X lies in [2^(b-1), 2^b) for b = binaryExponent + 64, so its decimal exponent is
    // floor((b-1) log10 2) or one more; 78913 / 2^18 approximates log10 2 closely enough.
    int exponent = ((binaryExponent + 63) * 78913) >> 18;
    const std::uint64_t lower = IntegerPowersOfTen[static_cast<std::size_t>(Precision - 1)];
    const std::uint64_t upper = IntegerPowersOfTen[static_cast<std::size_t>(Precision)];
    UInt128 scaled = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!ScaledRound(mantissa, binaryExponent, Precision - 1 - exponent, scaled))
            return false;
        if (scaled < lower) {
            --exponent;
            continue;
        }
        if (scaled >= upper) {
            if (scaled == upper && attempt > 0) {
                // Rounding carried into a new digit: 9.99..95 becomes 1.00..0 of the next power.
                scaled = lower;
                ++exponent;
                break;
            }
            ++exponent;
            continue;
        }
        break;
    }
    if (scaled < lower || scaled >= upper)
        return false;
    auto value = static_cast<std::uint64_t>(scaled);
    for (int i = Precision - 1; i >= 0; --i) {
        Digits[i] = static_cast<std::uint8_t>(value % 10);
        value /= 10;
    }
    Exponent = exponent;
    return true;
}

// The C library's formatting, for magnitudes the exact integer path cannot hold.
void LibraryScientificDigits(long double X, int Precision, std::uint8_t* Digits, int& Exponent)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*Le", Precision - 1, X);
    // "d.ddd...e+XX" (the separator may follow the locale; it is skipped by position).
    int digit = 0;
    const char* p = text;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9' && digit < Precision)
            Digits[digit++] = static_cast<std::uint8_t>(*p - '0');
    Exponent = *p == 'e' ? std::atoi(p + 1) : 0;
}

} // namespace

void ScientificDigits(long double X, int Precision, std::uint8_t* Digits, int& Exponent)
{
    X = std::fabs(X);
    if (X == 0) {
        for (int i = 0; i < Precision; ++i)
            Digits[i] = 0;
        Exponent = 0;
        return;
    }
    if (!FastScientificDigits(X, Precision, Digits, Exponent))
        LibraryScientificDigits(X, Precision, Digits, Exponent);
}

long double DecimalToFloat(std::uint64_t Mantissa, int Exponent)
{
    // An exact mantissa times or divided by an exact power of ten is one correctly
    // rounded operation.
    if (Mantissa < (std::uint64_t{1} << 63) && Exponent >= -MaxExactPower && Exponent <= MaxExactPower) {
        const auto mantissa = static_cast<long double>(Mantissa);
        return Exponent >= 0 ? mantissa * PowersOfTen[static_cast<std::size_t>(Exponent)]
                             : mantissa / PowersOfTen[static_cast<std::size_t>(-Exponent)];
    }
    char text[48];
    const auto digits = std::to_chars(text, text + 24, Mantissa);
    char* end = digits.ptr;
    *end++ = 'e';
    end = std::to_chars(end, text + sizeof text, Exponent).ptr;
    long double value = 0;
    std::from_chars(text, end, value);
    return value;
}

} // namespace qv

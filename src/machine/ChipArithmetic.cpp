/*
 * Converts digit records to TChipNumber and back, and does the chips' four operations on
 * eight-digit mantissas. Most results pass through NormalChipNumber, which brings the magnitude
 * into Low .. High - 1. ChipDivide corrects its quotient by one place itself, and ChipAdd returns
 * the other operand unchanged when one is zero.
 */
#include "machine/ChipArithmetic.h"

#include "machine/DecimalDigits.h"

#include <cstdlib>

namespace qv {

namespace {

constexpr std::int64_t Low = 10'000'000;
constexpr std::int64_t High = 100'000'000;
constexpr int PlusCode = 0;
constexpr int MinusCode = 9;

// One place down, rounding on the dropped place in tens' complement: halves of negative
// numbers round toward plus.
std::int64_t ShiftDownRounding(std::int64_t Value)
{
    // This equals floor((Value + 5) / 10): 25 gives 3, but -25 gives -2 and -26 gives -3.
    const std::int64_t shifted = Value + 5;
    return shifted >= 0 ? shifted / 10 : -((-shifted + 9) / 10);
}

// One place down, rounding the magnitude half up.
std::int64_t RoundMagnitudeDown(std::int64_t Value)
{
    const std::int64_t magnitude = (std::llabs(Value) + 5) / 10;
    return Value < 0 ? -magnitude : magnitude;
}

std::int64_t Signed(std::int64_t Magnitude, bool Negative)
{
    return Negative ? -Magnitude : Magnitude;
}

} // namespace

bool ReadChipNumber(const TBDR& R, TChipNumber& N)
{
    std::int64_t mantissa = 0;
    // Only places 7..0 are read. Example: 123 with exponent 0 normalises to 12,300,000 with
    // exponent -5, which is still 1.23e-5.
    for (int place = 7; place >= 0; --place) {
        if (R[place] > 9)
            return false;
        mantissa = mantissa * 10 + R[place];
    }
    const int sign = R[BDMantissaSign];
    const int exponentSign = R[BDExponentSign];
    if ((sign != PlusCode && sign != MinusCode) || (exponentSign != PlusCode && exponentSign != MinusCode) ||
        R[BDExponentPlace] > 9 || R[BDExponentPlace + 1] > 9)
        return false;
    const int exponent = R[BDExponentPlace + 1] * 10 + R[BDExponentPlace];
    N = NormalChipNumber(Signed(mantissa, sign == MinusCode), exponentSign == MinusCode ? -exponent : exponent);
    return true;
}

void WriteChipNumber(const TChipNumber& N, TBDR& R)
{
    // Zeroing R first leaves places 8..11 at 0. The exponent's units and tens take the two
    // exponent places.
    R = TBDR{};
    std::int64_t magnitude = std::llabs(N.Mantissa);
    for (int place = 0; place < 8; ++place) {
        R[place] = static_cast<int>(magnitude % 10);
        magnitude /= 10;
    }
    const int exponent = std::abs(N.Exponent);
    R[BDExponentPlace] = exponent % 10;
    R[BDExponentPlace + 1] = exponent / 10;
    R[BDExponentSign] = N.Exponent < 0 ? MinusCode : PlusCode;
    R[BDMantissaSign] = N.Mantissa < 0 ? MinusCode : PlusCode;
}

TChipNumber NormalChipNumber(std::int64_t Mantissa, int Exponent)
{
    if (Mantissa == 0)
        return {};
    // This is a loop because rounding can carry: 999,999,995 rounds to 100,000,000, which moves
    // down again to 10,000,000, raising the exponent by two.
    while (std::llabs(Mantissa) >= High) {
        Mantissa = RoundMagnitudeDown(Mantissa);
        ++Exponent;
    }
    while (std::llabs(Mantissa) < Low) {
        Mantissa *= 10;
        --Exponent;
    }
    return {Mantissa, Exponent};
}

long double ChipValue(const TChipNumber& N)
{
    const long double magnitude = DecimalToFloat(static_cast<std::uint64_t>(std::llabs(N.Mantissa)), N.Exponent - 7);
    return N.Mantissa < 0 ? -magnitude : magnitude;
}

TChipNumber ChipAdd(const TChipNumber& A, const TChipNumber& B)
{
    if (A.Mantissa == 0)
        return B;
    if (B.Mantissa == 0)
        return A;
    const bool aLarger = A.Exponent >= B.Exponent;
    const TChipNumber& larger = aLarger ? A : B;
    std::int64_t smaller = aLarger ? B.Mantissa : A.Mantissa;
    // Example: 50,000,000 moved eight places down is 5 after seven moves and 1 after the eighth,
    // while -50,000,000 ends at 0.
    for (int shift = larger.Exponent - (aLarger ? B.Exponent : A.Exponent); shift > 0 && smaller != 0; --shift)
        smaller = ShiftDownRounding(smaller);
    return NormalChipNumber(larger.Mantissa + smaller, larger.Exponent);
}

TChipNumber ChipSubtract(const TChipNumber& A, const TChipNumber& B)
{
    return ChipAdd(A, {-B.Mantissa, B.Exponent});
}

TChipNumber ChipMultiply(const TChipNumber& A, const TChipNumber& B)
{
    if (A.Mantissa == 0 || B.Mantissa == 0)
        return {};
    // Two eight-digit magnitudes give a product of 15 or 16 digits, below 10^16, which fits in 64
    // bits.
    const std::int64_t product = std::llabs(A.Mantissa) * std::llabs(B.Mantissa);
    // The upper nine of sixteen places, or eight of fifteen.
    const std::int64_t upper = product / Low;
    const int exponent = A.Exponent + B.Exponent + (upper >= High ? 1 : 0);
    const std::int64_t mantissa = upper >= High ? (upper + 5) / 10 : upper;
    return NormalChipNumber(Signed(mantissa, (A.Mantissa < 0) != (B.Mantissa < 0)), exponent);
}

TChipNumber ChipDivide(const TChipNumber& A, const TChipNumber& B)
{
    if (A.Mantissa == 0)
        return {};
    // The mantissas' ratio lies between 0.1 and 10, so the quotient has eight or nine digits, and
    // a ninth is cut. Example: 1 / 1 gives 100,000,000, cut to 10,000,000 with exponent 0.
    std::int64_t quotient = std::llabs(A.Mantissa) * High / std::llabs(B.Mantissa);
    int exponent = A.Exponent - B.Exponent - 1;
    if (quotient >= High) {
        quotient /= 10;
        ++exponent;
    }
    return {Signed(quotient, (A.Mantissa < 0) != (B.Mantissa < 0)), exponent};
}

} // namespace qv

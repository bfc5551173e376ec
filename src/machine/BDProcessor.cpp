/*
 * Implements the digit-record arithmetic and conversions of TBDProcessor. Arithmetic goes place by
 * place through DigitSum, over the mantissa places from 0 or the exponent places from
 * BDExponentPlace. ToBD and FromBD convert between records and extended floats, and PackBD and
 * UnpackBD give the byte layout that WriteBD and ReadBD store. Every loop takes its extent from
 * MantissaCount and ExponentCount.
 */
#include "machine/BDProcessor.h"

#include "machine/DecimalDigits.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// Decimal digit-wise sum or difference over places First..First+Count-1 with carry or
// borrow; returns the final carry or borrow.
bool DigitSum(const TBDR& A, const TBDR& B, TBDR& R, int First, int Count, bool Subtract)
{
    // carry also serves as the borrow when subtracting. R may be one of the inputs, because each
    // place is read before it is written. Example: 7 + 5 at a place leaves 2 and carries 1.
    int carry = 0;
    for (int i = First; i < First + Count; ++i) {
        int place = Subtract ? A[i] - B[i] - carry : A[i] + B[i] + carry;
        carry = 0;
        if (!Subtract && place >= 10) {
            place -= 10;
            carry = 1;
        } else if (Subtract && place < 0) {
            place += 10;
            carry = 1;
        }
        R[i] = place;
    }
    return carry != 0;
}

} // namespace

int TBDProcessor::MantissaCount() const
{
    // Clamped so that mantissa loops never leave places 0..11, whatever MantissaDigits holds.
    return std::clamp(MantissaDigits, 1, BDMaxMantissaDigits);
}

int TBDProcessor::ExponentCount() const
{
    return std::clamp(ExponentDigits, 1, BDMaxExponentDigits);
}

void TBDProcessor::ShiftRight(TBDR A, int Count, TBDR& R)
{
    const int m = MantissaCount();
    // A negative Count acts as 0. Example with m = 8 and Count 2: place 0 takes place 2's digit,
    // and places 6 and 7 become 0.
    Count = std::max(Count, 0);
    for (int i = 0; i < m; ++i)
        A[i] = i + Count < m ? A[i + Count] : 0;
    R = A;
}

void TBDProcessor::ShiftLeft(TBDR A, int Count, TBDR& R)
{
    const int m = MantissaCount();
    Count = std::max(Count, 0);
    for (int i = m - 1; i >= 0; --i)
        A[i] = i - Count >= 0 ? A[i - Count] : 0;
    R = A;
}

void TBDProcessor::AddMantissa(TBDR A, TBDR B, TBDR& R)
{
    if (DigitSum(A, B, A, 0, MantissaCount(), false))
        Overflow = 1;
    R = A;
}

void TBDProcessor::SubMantissa(TBDR A, TBDR B, TBDR& R)
{
    if (DigitSum(A, B, A, 0, MantissaCount(), true))
        Overflow = 1;
    R = A;
}

void TBDProcessor::AddExponent(TBDR A, TBDR B, TBDR& R)
{
    if (DigitSum(A, B, A, BDExponentPlace, ExponentCount(), false))
        Overflow = 2;
    R = A;
}

void TBDProcessor::SubExponent(TBDR A, TBDR B, TBDR& R)
{
    // Example with two exponent places: 03 - 05 leaves 98 with a borrow. Its nines' complement 01
    // plus one gives 02, so the result reads minus 02.
    if (DigitSum(A, B, A, BDExponentPlace, ExponentCount(), true)) {
        A[BDExponentSign] = MinusCode;
        for (int i = BDExponentPlace; i < BDExponentPlace + ExponentCount(); ++i)
            A[i] = 9 - A[i];
        TBDR one{};
        one[BDExponentPlace] = 1;
        AddExponent(A, one, A);
    }
    R = A;
}

void TBDProcessor::Add(TBDR A, TBDR B, TBDR& R)
{
    Borrow = 0;
    if (IsPlus(A[BDMantissaSign]) == IsPlus(B[BDMantissaSign])) {
        AddMantissa(A, B, R);
        R[BDMantissaSign] = A[BDMantissaSign];
        return;
    }
    // Different signs: A - B is tried first, into a copy of A. Without a final borrow |A| >= |B|,
    // so the result keeps A's other places and sign. Equal magnitudes also end here, giving zero
    // with A's sign.
    TBDR difference = A;
    if (!DigitSum(A, B, difference, 0, MantissaCount(), true)) {
        R = difference;
        R[BDMantissaSign] = A[BDMantissaSign];
        return;
    }
    Borrow = 1;
    // A borrow means |B| > |A|, so B - A is taken instead, keeping B's places and sign.
    difference = B;
    DigitSum(B, A, difference, 0, MantissaCount(), true);
    R = difference;
    R[BDMantissaSign] = B[BDMantissaSign];
}

void TBDProcessor::Subtract(TBDR, TBDR, TBDR&) {}

void TBDProcessor::ToBD(long double X, TBDR& R) const
{
    const int m = MantissaCount();
    const int e = ExponentCount();
    std::uint8_t digits[BDMaxMantissaDigits + 1];
    int exponent = 0;
    // A non-finite X leaves every digit and the exponent at zero. A NaN gets the plus code, since
    // X < 0 is false for it.
    if (std::isfinite(X))
        ScientificDigits(X, m + 1, digits, exponent);
    else
        std::fill(std::begin(digits), std::end(digits), std::uint8_t{0});

    // digits[0] is the most significant and lands in place m - 1. The (m+1)-th digit is dropped,
    // which cuts after the rounding.
    for (int i = 0; i < m; ++i)
        R[m - 1 - i] = digits[i];
    R[BDMantissaSign] = X < 0 ? MinusCode : PlusCode;

    // The exponent text has at least e digits; a longer one keeps its first e digits.
    R[BDExponentSign] = exponent < 0 ? MinusCode : PlusCode;
    int magnitude = std::abs(exponent);
    int length = 1;
    for (int power = 10; power <= magnitude; power *= 10)
        ++length;
    // Example with e = 2 and exponent 123: length is 3, and one division leaves 12, stored as 2 in
    // place 12 and 1 in place 13.
    for (int i = length; i > e; --i)
        magnitude /= 10;
    for (int i = 0; i < e; ++i) {
        R[BDExponentPlace + i] = magnitude % 10;
        magnitude /= 10;
    }
}

long double TBDProcessor::FromBD(const TBDR& R) const
{
    auto digit = [](std::int32_t Value) -> std::uint64_t { return (Value >= 0 && Value <= 9) ? Value : 0; };
    const int m = MantissaCount();
    std::uint64_t mantissa = 0;
    for (int i = m - 1; i >= 0; --i)
        mantissa = mantissa * 10 + digit(R[i]);
    int exponent = 0;
    // Example with m = 3: places 2, 1, 0 holding 1, 2, 3 with exponent 2 give mantissa 123 and
    // power 2 - 2 = 0.
    for (int i = BDExponentPlace + ExponentCount() - 1; i >= BDExponentPlace; --i)
        exponent = exponent * 10 + static_cast<int>(digit(R[i]));
    if (!IsPlus(R[BDExponentSign]))
        exponent = -exponent;
    const long double magnitude = DecimalToFloat(mantissa, exponent - (m - 1));
    return IsPlus(R[BDMantissaSign]) ? magnitude : -magnitude;
}

long double TBDProcessor::Normalize(long double X) const
{
    TBDR record{};
    ToBD(X, record);
    return FromBD(record);
}

long double TBDProcessor::MantissaValue(const TBDR& R) const
{
    long double value = 0;
    for (int i = MantissaCount() - 1; i >= 0; --i)
        value = value * 10 + R[i];
    return IsPlus(R[BDMantissaSign]) ? value : -value;
}

int TBDProcessor::PackBD(const TBDR& R, std::uint8_t* Bytes) const
{
    // Writes 1 + MantissaCount + 1 + ExponentCount bytes, at most PackedBDSize. The count follows
    // the current digit settings, so a record is read back correctly only with the same
    // MantissaDigits and ExponentDigits it was written with.
    int n = 0;
    Bytes[n++] = static_cast<std::uint8_t>(R[BDMantissaSign]);
    for (int i = MantissaCount() - 1; i >= 0; --i)
        Bytes[n++] = static_cast<std::uint8_t>(R[i]);
    Bytes[n++] = static_cast<std::uint8_t>(R[BDExponentSign]);
    for (int i = BDExponentPlace + ExponentCount() - 1; i >= BDExponentPlace; --i)
        Bytes[n++] = static_cast<std::uint8_t>(R[i]);
    return n;
}

void TBDProcessor::UnpackBD(const std::uint8_t* Bytes, TBDR& R) const
{
    int n = 0;
    R[BDMantissaSign] = Bytes[n++];
    for (int i = MantissaCount() - 1; i >= 0; --i)
        R[i] = Bytes[n++];
    R[BDExponentSign] = Bytes[n++];
    for (int i = BDExponentPlace + ExponentCount() - 1; i >= BDExponentPlace; --i)
        R[i] = Bytes[n++];
}

void TBDProcessor::WriteBD(TSimulatorWriter& Writer, std::string_view Name, const TBDR& R) const
{
    std::uint8_t bytes[PackedBDSize];
    const int n = PackBD(R, bytes);
    Writer.WriteData(Name, std::span<const std::uint8_t>(bytes, static_cast<std::size_t>(n)));
}

void TBDProcessor::ReadBD(TSimulatorReader& Reader, std::string_view Name, TBDR& R) const
{
    // Start from R's own places, so that bytes the stream lacks leave R as it was.
    std::uint8_t bytes[PackedBDSize];
    const int n = PackBD(R, bytes);
    Reader.ReadData(Name, std::span<std::uint8_t>(bytes, static_cast<std::size_t>(n)));
    for (int i = 0; i < n; ++i)
        bytes[i] = std::min<std::uint8_t>(bytes[i], 15);
    UnpackBD(bytes, R);
}

} // namespace qv

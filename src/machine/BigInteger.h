#pragma once

#include <array>
#include <cstdint>

// A non-negative integer of fixed capacity without allocation, for the exact decimal
// conversions of extended floats: every value they build (a mantissa times a power of
// five and a power of two, anywhere in the extended float's range) fits its 12,800 bits.

namespace qv {

using UInt128 = unsigned __int128;

class TBigInteger {
public:
    // The number of 64-bit limbs; callers keep every value below 2^(64 * Capacity).
    static constexpr int Capacity = 200;

    TBigInteger() = default;
    explicit TBigInteger(std::uint64_t Value);

    // Multiplies by Factor.
    void Multiply(std::uint64_t Factor);
    // Multiplies by 5^Power (Power >= 0).
    void MultiplyByPowerOfFive(int Power);
    // Multiplies by 2^Bits (Bits >= 0).
    void ShiftLeft(int Bits);

    // The position of the highest set bit plus one; 0 for zero.
    int BitLength() const;
    // The value divided by 2^Bits, truncated; the caller makes sure it is below 2^128.
    UInt128 ShiftedRight(int Bits) const;
    // True when the lowest Bits bits are all zero.
    bool LowBitsZero(int Bits) const;

    // Replaces the value by its remainder modulo Divisor (nonzero) and returns the
    // quotient, which the caller makes sure is below 2^128.
    UInt128 DivideInPlace(const TBigInteger& Divisor);

    // -1, 0 or 1 as A is less than, equal to or greater than B.
    friend int Compare(const TBigInteger& A, const TBigInteger& B);

private:
    void Subtract(const TBigInteger& B);
    void ShiftRightOne();
    void Trim();

    std::array<std::uint64_t, Capacity> FLimbs{};
    int FSize = 0;  // limbs in use; the highest one is nonzero
};

} // namespace qv

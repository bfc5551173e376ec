/*
 * Unsigned arithmetic on a fixed array of 64-bit limbs, least significant first. FSize is trimmed
 * so that its top limb is nonzero: Compare and BitLength rely on this, and every mutating method
 * ends with Trim. DivideInPlace does shift-and-subtract long division through Compare, Subtract
 * and ShiftRightOne.
 */
#include "machine/BigInteger.h"

namespace qv {

namespace {

// 5^27 is the largest power of five below 2^64.
constexpr int LargestLimbPowerOfFive = 27;

constexpr std::uint64_t PowerOfFive(int Power)
{
    std::uint64_t value = 1;
    for (int i = 0; i < Power; ++i)
        value *= 5;
    return value;
}

} // namespace

TBigInteger::TBigInteger(std::uint64_t Value)
{
    FLimbs[0] = Value;
    FSize = Value != 0 ? 1 : 0;
}

void TBigInteger::Multiply(std::uint64_t Factor)
{
    std::uint64_t carry = 0;
    for (int i = 0; i < FSize; ++i) {
        // This cannot overflow, because (2^64 - 1)^2 + (2^64 - 1) < 2^128. A Factor of 0 zeroes
        // every limb, and Trim brings FSize to 0.
        const UInt128 product = static_cast<UInt128>(FLimbs[i]) * Factor + carry;
        FLimbs[i] = static_cast<std::uint64_t>(product);
        carry = static_cast<std::uint64_t>(product >> 64);
    }
    if (carry != 0)
        FLimbs[FSize++] = carry;
    Trim();
}

void TBigInteger::MultiplyByPowerOfFive(int Power)
{
    for (; Power >= LargestLimbPowerOfFive; Power -= LargestLimbPowerOfFive)
        Multiply(PowerOfFive(LargestLimbPowerOfFive));
    if (Power > 0)
        Multiply(PowerOfFive(Power));
}

void TBigInteger::ShiftLeft(int Bits)
{
    if (FSize == 0 || Bits == 0)
        return;
    const int limbs = Bits / 64;
    const int bits = Bits % 64;
    // Cleared first because the top limb's spilled bits are ORed into it. Going downward reads
    // each limb before any write reaches its slot. Example: 1 shifted by 70 gives limbs 0, 64 and
    // a zero top limb, which Trim drops.
    FLimbs[FSize + limbs] = 0;
    for (int i = FSize - 1; i >= 0; --i) {
        if (bits != 0)
            FLimbs[i + limbs + 1] |= FLimbs[i] >> (64 - bits);
        FLimbs[i + limbs] = FLimbs[i] << bits;
    }
    for (int i = 0; i < limbs; ++i)
        FLimbs[i] = 0;
    FSize += limbs + 1;
    Trim();
}

int TBigInteger::BitLength() const
{
    if (FSize == 0)
        return 0;
    // The top limb is nonzero, as __builtin_clzll requires. Example: a single limb 5 gives 64 - 61
    // = 3.
    return 64 * FSize - __builtin_clzll(FLimbs[FSize - 1]);
}

UInt128 TBigInteger::ShiftedRight(int Bits) const
{
    const int limb = Bits / 64;
    const int bits = Bits % 64;
    // Three limbs from the first one kept cover the 128 bits of the result.
    const std::uint64_t top = limb + 2 < FSize ? FLimbs[limb + 2] : 0;
    const UInt128 low = (static_cast<UInt128>(limb + 1 < FSize ? FLimbs[limb + 1] : 0) << 64)
                        | (limb < FSize ? FLimbs[limb] : 0);
    // Handled apart because shifting top by 128 - 0 bits would be undefined.
    if (bits == 0)
        return low;
    return (low >> bits) | (static_cast<UInt128>(top) << (128 - bits));
}

bool TBigInteger::LowBitsZero(int Bits) const
{
    const int limbs = Bits / 64;
    for (int i = 0; i < limbs && i < FSize; ++i)
        if (FLimbs[i] != 0)
            return false;
    const int bits = Bits % 64;
    if (bits == 0 || limbs >= FSize)
        return true;
    return (FLimbs[limbs] & ((std::uint64_t{1} << bits) - 1)) == 0;
}

UInt128 TBigInteger::DivideInPlace(const TBigInteger& Divisor)
{
    // Example 13 / 3: shift 2 aligns 3 as 12. 13 >= 12 sets quotient bit 2 and leaves 1, which
    // fits neither 6 nor 3, so the quotient is 4 and the remainder 1.
    const int shift = BitLength() - Divisor.BitLength();
    if (shift < 0)
        return 0;
    TBigInteger divisor = Divisor;
    divisor.ShiftLeft(shift);
    UInt128 quotient = 0;
    for (int bit = shift; bit >= 0; --bit) {
        if (Compare(*this, divisor) >= 0) {
            Subtract(divisor);
            quotient |= UInt128{1} << bit;
        }
        divisor.ShiftRightOne();
    }
    return quotient;
}

int Compare(const TBigInteger& A, const TBigInteger& B)
{
    if (A.FSize != B.FSize)
        return A.FSize < B.FSize ? -1 : 1;
    for (int i = A.FSize - 1; i >= 0; --i)
        if (A.FLimbs[i] != B.FLimbs[i])
            return A.FLimbs[i] < B.FLimbs[i] ? -1 : 1;
    return 0;
}

void TBigInteger::Subtract(const TBigInteger& B)
{
    std::uint64_t borrow = 0;
    for (int i = 0; i < FSize; ++i) {
        const std::uint64_t subtrahend = i < B.FSize ? B.FLimbs[i] : 0;
        const std::uint64_t difference = FLimbs[i] - subtrahend - borrow;
        // A borrow goes out when the limb is below the subtrahend, or equal to it with a borrow
        // coming in. B must not exceed the value, because limbs above FSize are not visited.
        borrow = (FLimbs[i] < subtrahend || (FLimbs[i] == subtrahend && borrow != 0)) ? 1 : 0;
        FLimbs[i] = difference;
    }
    Trim();
}

void TBigInteger::ShiftRightOne()
{
    for (int i = 0; i < FSize; ++i) {
        const std::uint64_t next = i + 1 < FSize ? FLimbs[i + 1] : 0;
        FLimbs[i] = (FLimbs[i] >> 1) | (next << 63);
    }
    Trim();
}

void TBigInteger::Trim()
{
    while (FSize > 0 && FLimbs[FSize - 1] == 0)
        --FSize;
}

} // namespace qv

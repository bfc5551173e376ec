#include "machine/PowersOfTen.h"

#include <array>

namespace qv {

namespace {

constexpr int TableSize = MaxTableScale - MinTableScale + 1;

// 10^Scale = 5^Scale * 2^Scale: the top 128 bits of 5^Scale, exact when nothing below them is set.
TPowerOfTen NonNegativePower(int Scale)
{
    TBigInteger five(1);
    five.MultiplyByPowerOfFive(Scale);
    const int drop = five.BitLength() - 128;
    TPowerOfTen power;
    if (drop <= 0) {
        power.Mantissa = five.ShiftedRight(0) << -drop;
        power.Exact = true;
    } else {
        power.Mantissa = five.ShiftedRight(drop);
        power.Exact = five.LowBitsZero(drop);
    }
    power.BinaryExponent = Scale + drop;
    return power;
}

// 10^-Power = 2^-Power / 5^Power: with 2^(L-1) < 5^Power < 2^L, the quotient
// 2^(L+127) / 5^Power lies strictly between 2^127 and 2^128 and is never whole.
TPowerOfTen NegativePower(int Power)
{
    TBigInteger five(1);
    five.MultiplyByPowerOfFive(Power);
    const int length = five.BitLength();
    TBigInteger numerator(1);
    numerator.ShiftLeft(length + 127);
    TPowerOfTen power;
    power.Mantissa = numerator.DivideInPlace(five);
    power.BinaryExponent = -(length + 127) - Power;
    return power;
}

std::array<TPowerOfTen, TableSize> BuildTable()
{
    std::array<TPowerOfTen, TableSize> table;
    for (int scale = MinTableScale; scale <= MaxTableScale; ++scale)
        table[static_cast<std::size_t>(scale - MinTableScale)] = scale >= 0 ? NonNegativePower(scale) : NegativePower(-scale);
    return table;
}

} // namespace

const TPowerOfTen* FindPowerOfTen(int Scale)
{
    static const std::array<TPowerOfTen, TableSize> Table = BuildTable();
    if (Scale < MinTableScale || Scale > MaxTableScale)
        return nullptr;
    return &Table[static_cast<std::size_t>(Scale - MinTableScale)];
}

} // namespace qv

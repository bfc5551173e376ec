#pragma once

#include "machine/BigInteger.h"

// Powers of ten as 128-bit binary mantissas, for the fast decimal conversions of
// extended floats across the calculators' whole range and well beyond it.

namespace qv {

// 10^Scale ~ Mantissa * 2^BinaryExponent with 2^127 <= Mantissa < 2^128 and Mantissa the
// truncation: Mantissa <= 10^Scale * 2^-BinaryExponent < Mantissa + 1, equal when Exact.
struct TPowerOfTen {
    UInt128 Mantissa = 0;
    int BinaryExponent = 0;
    bool Exact = false;
};

// The scales the table holds.
constexpr int MinTableScale = -350;
constexpr int MaxTableScale = 350;

// The entry for 10^Scale, or nullptr when Scale lies outside the table. The table is
// computed exactly from big integers on the first call.
const TPowerOfTen* FindPowerOfTen(int Scale);

} // namespace qv

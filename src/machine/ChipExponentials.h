#pragma once

#include "machine/ChipArithmetic.h"

// The logarithm and the powers of the B3-34 family's chips: ln, 10^x, e^x and x^y. The
// powers are all formed from the chips' power of ten of a fraction (a digit recurrence on
// nine places after the point: the fraction divided by the logarithms lg(1 + 10^-k), then
// multiplied back by the factors 1 + 10^-k) and the chips' divider.

namespace qv {

// 10^X for |X| < 100. The whole part of |X| goes to the exponent; the power of the
// fraction is taken directly below one half, and from one half up as 10 divided by the
// power of the fraction's complement. A negative X gives 1 divided by 10^|X|.
TChipNumber ChipPow10(const TChipNumber& X);

// e^X as 10 to the power |X| × 0.434294482 (1 / ln 10 on nine digits, the product
// rounded to nine); a negative X gives 1 divided by e^|X|.
TChipNumber ChipExp(const TChipNumber& X);

// The natural logarithm of a positive number as the chips form it: the logarithm of the
// mantissa (1 .. 10) by a digit recurrence on ten places (factors 1 + 10^-k), cut to eight
// digits when the decimal exponent is 0; otherwise cut to seven places after the point and
// added to the exponent times their eight-digit ln 10, 2.3025851, the sum rounded half up
// to eight digits.
TChipNumber ChipLn(const TChipNumber& X);

// Base^Exponent for a positive Base: e to the power Exponent × ln Base, each step on the
// chips' logarithm, multiplier and ChipExp.
TChipNumber ChipPower(const TChipNumber& Base, const TChipNumber& Exponent);

} // namespace qv

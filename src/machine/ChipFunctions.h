#pragma once

#include "machine/ChipArithmetic.h"

// The functions of the B3-34 family's chips that work digit by digit on the mantissa.

namespace qv {

// The square root of a number that is not negative, its eight digits found one by one
// and the rest cut.
TChipNumber ChipSqrt(const TChipNumber& X);

// The eight digits of a value computed in extended precision, as a chip forms its
// result's last place: rounded half up on the magnitude (RoundHalfUp) or cut. The
// exponent is not limited.
TChipNumber ChipNumberFrom(long double Value, bool RoundHalfUp);

} // namespace qv

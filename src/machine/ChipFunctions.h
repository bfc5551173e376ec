#pragma once

#include "machine/ChipArithmetic.h"

// The functions of the B3-34 family's chips that work digit by digit on the mantissa.

namespace qv {

// The square root of a number that is not negative, its eight digits found one by one
// and the rest cut.
TChipNumber ChipSqrt(const TChipNumber& X);

// How a chip forms a result's last place from the digits beyond it, on the magnitude.
enum class TChipRounding {
    Cut,
    HalfUp,
    // Up as soon as any digit beyond the eighth is not zero.
    Up,
};

// The eight digits of a value computed in extended precision, its last place formed as
// Rounding says. The exponent is not limited.
TChipNumber ChipNumberFrom(long double Value, TChipRounding Rounding);

} // namespace qv

#pragma once

#include "machine/ChipArithmetic.h"

// The trigonometric functions of the B3-34 family's chips.
//
// The direct functions reduce the angle by half turns of the unit, 3.1415926 radians,
// 180 degrees or 200 grads, exactly on the decimal digits, so that a half turn of the
// chips' π is short by 5.4e-8 radians. What lies beyond an eighth of a turn goes to the
// complementary angle (the sine as the cosine of the rest to the quarter turn, the
// tangent as the cotangent of the rest), and degrees and grads become radians by
// the chips' division by 57.29578 or 63.661977. Of that angle the chips find the
// cotangent digit by digit (pseudo-division by the inverse tangents of 10^-k, then
// pseudo-multiplication of a vector by shifts and adds), its eight digits rounded, and
// form the rest on their eight-digit arithmetic: the sine as 1 / √(cot² + 1), the cosine
// as cot / √(cot² + 1), the tangent as 1 / cot, and beyond an eighth of a turn the tangent
// as the cotangent of the rest itself.
//
// The inverse functions: the chips find the inverse tangent of an argument T up to 1 as the
// inverse cotangent of 1 / T from their divider (cut), by the reverse of the cotangent's
// recurrence on seven-decimal constants, its eight digits cut; the inverse cosine and the
// rest of an argument above 1 still take it on the full constants, rounded up. They turn
// it into degrees or grads
// with their eight-digit factor, 57.29578 or 63.661977. Everything else is a fixed-point
// sum with the quarter turn, 1.5707963 radians, 90 degrees or 100 grads, with seven
// decimals in radians and six in degrees and grads: a sum is cut to those places (toward
// minus), and a negative angle is formed as the complement of its magnitude, which leaves
// it one place of the last decimal below the magnitude cut.

namespace qv {

// The unit of angles as the angle switch selects it.
enum class TChipAngle { Radians, Grads, Degrees };

// The sine, the cosine and the tangent of X in Unit. ChipTan is false at an odd number of
// quarter turns, where the chips show the error.
TChipNumber ChipSin(const TChipNumber& X, TChipAngle Unit);
TChipNumber ChipCos(const TChipNumber& X, TChipAngle Unit);
bool ChipTan(const TChipNumber& X, TChipAngle Unit, TChipNumber& Result);

// The inverse tangent of X in Unit: an argument above 1 as the quarter turn less the
// inverse tangent of its reciprocal.
TChipNumber ChipArcTan(const TChipNumber& X, TChipAngle Unit);

// The inverse sine of X in Unit as the inverse tangent of |X| / √(1 - X²); X must lie
// within -1 .. 1 (the caller shows the error otherwise).
TChipNumber ChipArcSin(const TChipNumber& X, TChipAngle Unit);

// The inverse cosine of X in Unit: the quarter turn less the inverse sine, or the inverse
// tangent of √(1 - X²) / |X| where that is the smaller; X must lie within -1 .. 1.
TChipNumber ChipArcCos(const TChipNumber& X, TChipAngle Unit);

} // namespace qv

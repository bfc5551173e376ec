#pragma once

#include "machine/BDProcessor.h"

#include <cstdint>

// The arithmetic of the B3-34 family's chips on eight-digit mantissas. The adder aligns the
// smaller operand by moving it down one place at a time, each move rounding on the place
// it drops, and works in tens' complement, so a negative operand's halves round toward
// plus; a sum that grows a ninth digit is rounded once more on its magnitude. The
// multiplier rounds on the ninth digit of a sixteen-digit product and cuts a fifteen-digit
// one. The divider cuts.

namespace qv {

// A number as the chips compute with it: Mantissa × 10^(Exponent - 7), the mantissa
// 10,000,000 .. 99,999,999 in magnitude (negative for a negative number), or 0 with
// exponent 0. The exponent may leave -99 .. 99 in a result.
struct TChipNumber {
    std::int64_t Mantissa = 0;
    int Exponent = 0;
};

// The number a record with plus code 0 and minus code 9 holds, normalised; false for a
// record with a non-decimal place or sign.
bool ReadChipNumber(const TBDR& R, TChipNumber& N);
// Stores a number whose exponent lies in -99 .. 99 into R with codes 0 and 9.
void WriteChipNumber(const TChipNumber& N, TBDR& R);

// A normalised from a mantissa of any size and its exponent: moved up over leading zeros,
// or down (rounding on the magnitude) past eight digits.
TChipNumber NormalChipNumber(std::int64_t Mantissa, int Exponent);

// The value of a number as an extended float.
long double ChipValue(const TChipNumber& N);

TChipNumber ChipAdd(const TChipNumber& A, const TChipNumber& B);
TChipNumber ChipSubtract(const TChipNumber& A, const TChipNumber& B);
TChipNumber ChipMultiply(const TChipNumber& A, const TChipNumber& B);
// A / B; B must not be zero.
TChipNumber ChipDivide(const TChipNumber& A, const TChipNumber& B);

} // namespace qv

#pragma once

#include <cstdint>

// Exact decimal rounding of extended floats without allocation and without the C library's
// formatting or parsing: the conversions between the calculator's digit records and
// extended floats use these on every step.

namespace qv {

// The first Precision (1..19) significant decimal digits of |X| after rounding to nearest
// with ties to even, as the C library's "%.{Precision-1}Le" would give them: Digits
// receives Precision values 0..9, most significant first, and Exponent the power of ten
// of the first digit. Zero gives all zero digits and exponent 0. X must be finite; every
// finite value, denormals included, gives the exact result.
void ScientificDigits(long double X, int Precision, std::uint8_t* Digits, int& Exponent);

// Mantissa * 10^Exponent, correctly rounded to the nearest extended float (ties to even,
// denormals included), as reading its decimal text would give it: zero when too small
// even for a denormal, infinity when too large. Mantissa has at most 19 digits.
long double DecimalToFloat(std::uint64_t Mantissa, int Exponent);

} // namespace qv

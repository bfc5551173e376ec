#pragma once

#include "machine/BDProcessor.h"

#include <string>
#include <string_view>

// The text form of a register as the register, stack and service windows show and edit
// it, always in the Elektronika format: 8 mantissa digits, 2 exponent digits, sign codes
// 0 for plus and 9 for minus. Cyrillic GHE is byte 195, as on the display.

namespace qv {

// A record of decimal digits with "+" or "-" signs as an ordinary number ("123456.78",
// "-1.5e-12", up to 15 significant digits, "." as separator); any other record as the
// 14-character raw form "$", mantissa sign, first digit, ".", seven digits, exponent
// sign, two exponent digits (for example the error display "$ EГГ0Г      ").
std::string BDToText(const TBDR& R);

// Reads either form. A number is converted as the calculator holds it (magnitudes below
// 1e-99 become zero). Returns false, leaving R untouched, for an empty text, a text that
// is not a number, a magnitude that rounds to 1e100 or more, and a "$" text that is not exactly 14
// characters long. Unknown characters of the raw form read as 0.
bool TextToBD(std::string_view S, TBDR& R);

} // namespace qv

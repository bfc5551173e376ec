#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Number texts independent of the process locale: floats are written with "." and read
// accepting "." or "," as the decimal separator; integers may be written "$hex".

namespace qv {

// Converts a decimal integer text (optional sign; a leading "$" after the sign means
// hexadecimal). Surrounding blanks are ignored. Fails on an empty text, on any other
// character and on values outside the 64-bit signed range (hexadecimal texts may use
// the full 64 bits and wrap, so "$FFFFFFFFFFFFFFFF" is -1).
bool TryTextToInt64(std::string_view Text, std::int64_t& Value);

// As TryTextToInt64, limited to the 32-bit range: decimal texts must fit a signed 32-bit
// integer, hexadecimal texts may use 32 bits and wrap ("$FFFFFFFF" is -1).
bool TryTextToInt32(std::string_view Text, std::int32_t& Value);

// Converts a decimal float text: optional sign, digits with one "." or "," separator,
// optional exponent "E" or "e" with optional sign. Surrounding blanks are ignored.
// Fails on anything else, including "inf" and "nan", on values out of range and on
// texts longer than 128 characters.
bool TryTextToFloat(std::string_view Text, long double& Value);
bool TryTextToFloat(std::string_view Text, double& Value);
bool TryTextToFloat(std::string_view Text, float& Value);

// The shortest text that reads back as exactly the same value, in general notation
// with "." and an upper-case "E" exponent ("0.1", "1E+20", "-2.5E-07").
std::string FloatToText(long double Value);
std::string FloatToText(double Value);
std::string FloatToText(float Value);

} // namespace qv

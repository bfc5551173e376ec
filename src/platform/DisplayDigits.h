#pragma once

#include <string_view>

// The digits of the Elektronika displays. A display place holds a value 0..15 and shows
// it as "0".."9", 10 "-", 11 "L", 12 "C", 13 Cyrillic GHE, 14 "E", 15 a blank. Display
// texts keep one byte per place, GHE as byte 195 of the single-byte Cyrillic code page.
// Every part that writes or reads these characters (displays, register texts, program
// listings) takes them from here.

namespace qv {

// The characters of the values 0..15, in order.
inline constexpr std::string_view DisplayDigits{"0123456789-LC\xC3" "E ", 16};

// The display character of a digit value; "?" for any value outside 0..15.
constexpr char DigitChar(int Value)
{
    return Value >= 0 && Value <= 15 ? DisplayDigits[static_cast<std::size_t>(Value)] : '?';
}

// The digit value a display character shows; -1 for any other character.
constexpr int DigitValue(char C)
{
    const std::size_t found = DisplayDigits.find(C);
    return found == std::string_view::npos ? -1 : static_cast<int>(found);
}

} // namespace qv

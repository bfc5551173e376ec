#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The texts of a program listing that every model writes alike: the code column and the
// Latin letters of an English listing.

namespace qv {

// The code of a step as a listing writes it: two digits as the display shows them, in
// UTF-8 ("-" for A, "L" for B, "C", "Г" for D, "E"), with "F" for the blank of 15.
std::string ListingCodeText(std::uint8_t Code);

// The value of a code written with two digits, hexadecimal or as the display shows them
// (either letter case; "Г" or "Д" for D, the Cyrillic "С" and "Е" as the Latin ones);
// false for any other text.
bool ListingCodeValue(std::string_view Text, int& Value);

// Text with its Cyrillic letters written in Latin ones: the letters that look like Latin
// ones as those, except В as "V" and С as "S" when BySound, the others by sound (П "P",
// И "I", Б "B", Д "D", Г "G", Л "L", Н "N", У "Y", Ф "F"). Other characters as they are.
std::string LatinListingText(std::string_view Text, bool BySound);

} // namespace qv

#pragma once

#include <string>
#include <string_view>

namespace qv {

// The display text of a machine, which keeps one byte per place (Cyrillic letters in the
// single-byte Cyrillic code page: byte 195 is GHE, 207 is PE), as UTF-8 for a person to
// read. Bytes below 128 stay as they are; bytes 192..255 become the Cyrillic letters
// U+0410..U+044F; any other byte becomes "?".
std::string DisplayTextToUtf8(std::string_view Text);

} // namespace qv

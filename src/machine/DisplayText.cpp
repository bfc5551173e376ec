/*
 * Converts display bytes one at a time, turning the upper Cyrillic range into two-byte UTF-8
 * sequences.
 */
#include "machine/DisplayText.h"

namespace qv {

std::string DisplayTextToUtf8(std::string_view Text)
{
    std::string result;
    result.reserve(Text.size() * 2);
    for (const char c : Text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 128) {
            result += c;
        } else if (byte >= 192) {
            // Byte 192 maps to U+0410; for example 207 gives 0x41F, written as 0xD0 0x9F.
            const unsigned code = 0x410 + (byte - 192u);
            result += static_cast<char>(0xC0 | (code >> 6));
            result += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            result += '?';
        }
    }
    return result;
}

} // namespace qv

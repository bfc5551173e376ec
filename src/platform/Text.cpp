/*
 * Byte-level text helpers: trimming, ASCII case folding and comparison, and measuring UTF-8
 * sequences, which Excerpt uses to walk a text one character at a time.
 */
#include "platform/Text.h"

namespace qv {

std::string_view TrimBlanks(std::string_view Text)
{
    // Bytes compare unsigned, so UTF-8 bytes from 0x80 up are never trimmed; only the space and
    // ASCII control bytes go.
    while (!Text.empty() && static_cast<unsigned char>(Text.front()) <= ' ')
        Text.remove_prefix(1);
    while (!Text.empty() && static_cast<unsigned char>(Text.back()) <= ' ')
        Text.remove_suffix(1);
    return Text;
}

bool SameName(std::string_view A, std::string_view B)
{
    // Folding works byte for byte, so the lengths must match first: "Abc" matches "aBC", but "ab"
    // never matches "abc".
    if (A.size() != B.size())
        return false;
    for (std::size_t i = 0; i < A.size(); ++i)
        if (UpperAscii(A[i]) != UpperAscii(B[i]))
            return false;
    return true;
}

std::size_t Utf8CharacterLength(std::string_view Text)
{
    if (Text.empty())
        return 0;
    const auto lead = static_cast<unsigned char>(Text[0]);
    std::size_t length = 1;
    // Any other lead byte, ASCII included, keeps length 1; 0xC0, 0xC1 and 0xF5 to 0xFF start no
    // sequence here.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    // A sequence cut off by the end of Text, or one holding a non-continuation byte, counts only
    // its lead byte; the next call starts again at the following byte.
    if (length > Text.size())
        return 1;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(Text[i]) & 0xC0) != 0x80)
            return 1;
    return length;
}

std::string Excerpt(std::string_view Text, std::size_t MaxCharacters)
{
    constexpr std::string_view Replacement = "\xEF\xBF\xBD";
    std::string excerpt;
    // The count is of output characters, and the ellipsis is added only when another character
    // remains, so a text of exactly MaxCharacters characters gets none.
    for (std::size_t characters = 0; !Text.empty(); ++characters) {
        if (characters == MaxCharacters) {
            excerpt += "\xE2\x80\xA6";
            break;
        }
        const std::size_t length = Utf8CharacterLength(Text);
        const auto lead = static_cast<unsigned char>(Text[0]);
        const bool invalid = length == 1 && lead >= 0x80;
        if (invalid || lead < 0x20 || lead == 0x7F)
            excerpt += Replacement;
        else
            excerpt += Text.substr(0, length);
        Text.remove_prefix(length);
    }
    return excerpt;
}

std::string UpperAscii(std::string_view Text)
{
    std::string upper(Text);
    for (char& c : upper)
        c = UpperAscii(c);
    return upper;
}

} // namespace qv

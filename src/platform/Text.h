#pragma once

#include <string>
#include <string_view>

// Small text helpers that do not depend on the process locale.

namespace qv {

// Text without leading and trailing blanks and control characters (bytes up to 32).
std::string_view TrimBlanks(std::string_view Text);

// Compares two texts without regard to the case of the ASCII letters.
bool SameName(std::string_view A, std::string_view B);

// The capital of an ASCII small letter; any other byte as it is.
constexpr char UpperAscii(char C)
{
    return (C >= 'a' && C <= 'z') ? static_cast<char>(C - 'a' + 'A') : C;
}

// Text with its ASCII small letters in capitals; every other byte, those of UTF-8
// sequences included, as it is.
std::string UpperAscii(std::string_view Text);

// The length in bytes of the UTF-8 character Text starts with: the length of a valid
// sequence (1 to 4 bytes); 1 for a byte that starts none (a stray continuation byte, a
// sequence cut short), which counts as a character of its own; 0 for an empty text.
std::size_t Utf8CharacterLength(std::string_view Text);

// Text as a message quotes it: at most MaxCharacters characters, followed by "…" when
// Text has more. A byte that starts no valid UTF-8 character and every control character
// (NUL, line ends and tabs included) show as U+FFFD, the replacement character, so the
// excerpt is valid UTF-8 on one line that no C string cuts short.
std::string Excerpt(std::string_view Text, std::size_t MaxCharacters);

// The value 0..15 of a hexadecimal digit "0".."9", "A".."F" or "a".."f"; -1 for any
// other character.
constexpr int HexDigitValue(char C)
{
    if (C >= '0' && C <= '9')
        return C - '0';
    if (C >= 'A' && C <= 'F')
        return C - 'A' + 10;
    if (C >= 'a' && C <= 'f')
        return C - 'a' + 10;
    return -1;
}

// The hexadecimal digit "0".."9", "A".."F" of the low four bits of Value.
constexpr char HexDigitChar(int Value)
{
    constexpr std::string_view Digits = "0123456789ABCDEF";
    return Digits[static_cast<std::size_t>(Value & 15)];
}

} // namespace qv

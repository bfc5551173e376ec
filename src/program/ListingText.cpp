/*
 * Converts between a step's code and the two characters of a listing's code column, and rewrites
 * Cyrillic letters as Latin ones. ListingCodeText maps each half of the byte through one
 * sixteen-entry table. ListingCodeValue reads two digits with CodeDigit, which reports how many
 * bytes each digit took, because the Cyrillic digits are two UTF-8 bytes. LatinListingText makes
 * one pass over the text, matching the Cyrillic letter at each position against a table.
 */
#include "program/ListingText.h"

#include "platform/Text.h"

#include <array>
#include <utility>

namespace qv {

namespace {

// The value of one digit of a code column, and the bytes it took.
int CodeDigit(std::string_view Text, std::size_t& Length)
{
    // Set before any test so that every ASCII result, and the failure result, reports one byte.
    Length = 1;
    if (Text.empty())
        return -1;
    if (Text.front() == '-')
        return 10;
    if (Text.front() == 'L' || Text.front() == 'l')
        return 11;
    if (const int value = HexDigitValue(Text.front()); value >= 0)
        return value;
    // Each of these letters is two bytes in UTF-8, so a match reports Length 2 and the second
    // digit starts after both bytes.
    static constexpr std::array<std::pair<std::string_view, int>, 8> Cyrillic{
        {{"Г", 13}, {"г", 13}, {"Д", 13}, {"д", 13}, {"С", 12}, {"с", 12}, {"Е", 14}, {"е", 14}}};
    for (const auto& [letter, value] : Cyrillic) {
        if (Text.starts_with(letter)) {
            Length = letter.size();
            return value;
        }
    }
    return -1;
}

} // namespace

std::string ListingCodeText(std::uint8_t Code)
{
    static constexpr std::array<std::string_view, 16> Digits{"0", "1", "2", "3", "4", "5", "6", "7",
                                                             "8", "9", "-", "L", "C", "Г", "E", "F"};
    // Each half of the byte is 0..15, so both indexes stay inside the table; 0x5A gives "5-" and
    // 0xD3 gives "Г3", which is three bytes long.
    return std::string(Digits[Code >> 4]) + std::string(Digits[Code & 0x0F]);
}

bool ListingCodeValue(std::string_view Text, int& Value)
{
    std::size_t first = 0;
    std::size_t second = 0;
    const int high = CodeDigit(Text, first);
    if (high < 0)
        return false;
    const int low = CodeDigit(Text.substr(first), second);
    // Both digits must use up the whole text: "5Г" takes 1 + 2 = 3 bytes of 3, while "5Г " or a
    // lone "5" fails.
    if (low < 0 || first + second != Text.size())
        return false;
    // "5Г" gives 5 * 16 + 13 = 93.
    Value = high * 16 + low;
    return true;
}

std::string LatinListingText(std::string_view Text, bool BySound)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 38> Letters{{
        {"А", "A"}, {"а", "a"}, {"Б", "B"}, {"б", "b"}, {"В", "B"}, {"в", "b"}, {"Г", "G"}, {"г", "g"},
        {"Д", "D"}, {"д", "d"}, {"Е", "E"}, {"е", "e"}, {"И", "I"}, {"и", "i"}, {"К", "K"}, {"к", "k"},
        {"Л", "L"}, {"л", "l"}, {"М", "M"}, {"м", "m"}, {"Н", "N"}, {"н", "n"}, {"О", "O"}, {"о", "o"},
        {"П", "P"}, {"п", "p"}, {"Р", "P"}, {"р", "p"}, {"С", "C"}, {"с", "c"}, {"Т", "T"}, {"т", "t"},
        {"У", "Y"}, {"у", "y"}, {"Ф", "F"}, {"ф", "f"}, {"Х", "X"}, {"х", "x"},
    }};
    std::string result;
    for (std::size_t i = 0; i < Text.size();) {
        const std::string_view rest = Text.substr(i);
        // Checked before the table, which maps these two letters by look to "B" and "C"; each is
        // two bytes, hence the step of 2.
        if (BySound && (rest.starts_with("В") || rest.starts_with("С"))) {
            result += rest.starts_with("В") ? "V" : "S";
            i += 2;
            continue;
        }
        bool replaced = false;
        for (const auto& [cyrillic, latin] : Letters) {
            if (rest.starts_with(cyrillic)) {
                result += latin;
                i += cyrillic.size();
                replaced = true;
                break;
            }
        }
        // A byte that starts no listed letter is copied alone, so a multi-byte character outside
        // the table is copied unchanged over several passes.
        if (!replaced)
            result += Text[i++];
    }
    return result;
}

} // namespace qv

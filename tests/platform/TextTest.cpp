/*
 * Checks the byte and UTF-8 helpers. Upper-casing touches only a–z, and hexadecimal digits are
 * converted in both directions. Excerpts must stay short, printable and valid UTF-8, and UTF-8
 * strings, malformed ones included, get their character counts.
 */
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

TEST(TextTest, UpperAsciiChangesOnlyAsciiSmallLetters)
{
    EXPECT_EQ(UpperAscii("abc xyz 09 [`{] ABC"), "ABC XYZ 09 [`{] ABC");
    EXPECT_EQ(UpperAscii("вп ёж"), "вп ёж");      // UTF-8 sequences stay whole
    // The explicit length of 4 keeps the embedded zero byte, which passes through unchanged; bytes
    // at 0x80 and above are never treated as letters.
    EXPECT_EQ(UpperAscii(std::string("\xE9\xFF\0a", 4)), std::string("\xE9\xFF\0A", 4));
    EXPECT_EQ(UpperAscii(""), "");
    // Casting 0..255 to char also covers the negative char values where char is signed; 'a' - 'A'
    // is 32.
    for (int c = 0; c < 256; ++c) {
        const char expected = c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : static_cast<char>(c);
        EXPECT_EQ(UpperAscii(static_cast<char>(c)), expected) << c;
    }
}

TEST(TextTest, HexDigitsBothWays)
{
    for (int c = 0; c < 256; ++c) {
        const char ch = static_cast<char>(c);
        int expected = -1;
        if (ch >= '0' && ch <= '9')
            expected = c - '0';
        else if (ch >= 'A' && ch <= 'F')
            expected = c - 'A' + 10;
        else if (ch >= 'a' && ch <= 'f')
            expected = c - 'a' + 10;
        // Both letter cases count as digits, and every other byte gives -1.
        EXPECT_EQ(HexDigitValue(ch), expected) << c;
    }
    for (int value = 0; value < 16; ++value)
        EXPECT_EQ(HexDigitValue(HexDigitChar(value)), value);
    EXPECT_EQ(HexDigitChar(10), 'A');
    // 0x5F & 0xF = 15, giving 'F'; -1 has all low bits set and gives 'F' as well, and digits come
    // out in upper case.
    EXPECT_EQ(HexDigitChar(0x5F), 'F');  // the low four bits
    EXPECT_EQ(HexDigitChar(-1), 'F');
}

} // namespace
} // namespace qv

namespace qv {
namespace {

// A quote in a message: short, on one line, valid UTF-8 whatever the text was.
TEST(TextTest, ExcerptsAreShortPrintableUtf8)
{
    const std::string replacement = "\xEF\xBF\xBD";
    // Max counts characters, not bytes: five three-byte arrows cut to 3 gain the ellipsis, while
    // "abc" at exactly 3 gets none. Zero and newline bytes become the replacement sequence, and
    // each byte of a cut sequence gets its own replacement.
    const struct {
        std::string Text;
        std::size_t Max;
        std::string Excerpt;
    } cases[] = {
        {"БП 03", 10, "БП 03"},
        {"↑↑↑↑↑", 3, "↑↑↑…"},
        {"abc", 3, "abc"},
        {std::string("a\0b\nc", 5), 10, "a" + replacement + "b" + replacement + "c"},
        {"\x80П", 10, replacement + "П"},             // a stray continuation byte
        {"\xD0", 10, replacement},                      // a sequence cut short
        {"x\xE2\x86", 10, "x" + replacement + replacement},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Excerpt(c.Text, c.Max), c.Excerpt) << c.Text;
}

TEST(TextTest, CharacterLengthsOfUtf8)
{
    // A cut sequence or a run of stray continuation bytes counts as one character, unlike Excerpt,
    // which replaces each such byte.
    EXPECT_EQ(Utf8CharacterLength(""), 0u);
    EXPECT_EQ(Utf8CharacterLength("a"), 1u);
    EXPECT_EQ(Utf8CharacterLength("П2"), 2u);
    EXPECT_EQ(Utf8CharacterLength("↑"), 3u);
    EXPECT_EQ(Utf8CharacterLength("\xF0\x9F\x98\x80"), 4u);
    EXPECT_EQ(Utf8CharacterLength("\x80\x80"), 1u);
    EXPECT_EQ(Utf8CharacterLength("\xE2\x86"), 1u);
}

} // namespace
} // namespace qv

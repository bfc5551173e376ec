#include "platform/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

TEST(TextTest, UpperAsciiChangesOnlyAsciiSmallLetters)
{
    EXPECT_EQ(UpperAscii("abc xyz 09 [`{] ABC"), "ABC XYZ 09 [`{] ABC");
    EXPECT_EQ(UpperAscii("вп ёж"), "вп ёж");      // UTF-8 sequences stay whole
    EXPECT_EQ(UpperAscii(std::string("\xE9\xFF\0a", 4)), std::string("\xE9\xFF\0A", 4));
    EXPECT_EQ(UpperAscii(""), "");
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
        EXPECT_EQ(HexDigitValue(ch), expected) << c;
    }
    for (int value = 0; value < 16; ++value)
        EXPECT_EQ(HexDigitValue(HexDigitChar(value)), value);
    EXPECT_EQ(HexDigitChar(10), 'A');
    EXPECT_EQ(HexDigitChar(0x5F), 'F');  // the low four bits
    EXPECT_EQ(HexDigitChar(-1), 'F');
}

} // namespace
} // namespace qv

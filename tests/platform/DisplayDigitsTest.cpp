/*
 * Checks that DigitChar and DigitValue invert each other over the sixteen display values 0 to 15,
 * and that DigitChar answers '?' outside that range.
 */
#include "platform/DisplayDigits.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(DisplayDigitsTest, EveryValueShowsOneCharacterThatReadsBack)
{
    const char expected[] = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9',
                             '-', 'L', 'C', static_cast<char>(195), 'E', ' '};
    for (int value = 0; value < 16; ++value) {
        EXPECT_EQ(DigitChar(value), expected[value]) << value;
        EXPECT_EQ(DigitValue(DigitChar(value)), value) << value;
    }
    for (int value : {-1, 16, 255})
        EXPECT_EQ(DigitChar(value), '?') << value;
}

TEST(DisplayDigitsTest, OtherCharactersAreNoDigits)
{
    // Counting over all 256 byte values proves that only the sixteen characters of DigitChar read
    // back as digits.
    int digits = 0;
    for (int c = 0; c < 256; ++c)
        digits += DigitValue(static_cast<char>(c)) >= 0 ? 1 : 0;
    EXPECT_EQ(digits, 16);
    for (char c : {'A', 'B', 'D', 'F', 'l', '?', '\0', '+'})
        EXPECT_EQ(DigitValue(c), -1) << c;
    EXPECT_EQ(DigitValue(static_cast<char>(207)), -1);  // Cyrillic PE is a letter, no digit
}

} // namespace
} // namespace qv

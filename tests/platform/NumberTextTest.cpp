/*
 * Tests the conversions between text and numbers. TryTextToInt64 and TryTextToInt32 take decimal
 * or "$" hexadecimal, and TryTextToFloat accepts a point or a comma. FloatToText must write text
 * that reads back to the same bits for long double, double and float. The last test switches to
 * locales that write decimal commas and checks that both directions still use ".".
 */
#include "platform/NumberText.h"

#include <clocale>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <locale>
#include <random>

namespace qv {
namespace {

struct IntCase {
    const char* Text;
    bool Converts;
    std::int64_t Value;
};

TEST(NumberText, Int64Texts)
{
    // Surrounding spaces and a sign are allowed; hexadecimal uses all 64 bits, so
    // $FFFFFFFFFFFFFFFF wraps to -1, while decimal beyond the range fails.
    const IntCase cases[] = {
        {"0", true, 0},
        {"  -42 ", true, -42},
        {"+7", true, 7},
        {"$ff", true, 255},
        {"-$10", true, -16},
        {"$FFFFFFFFFFFFFFFF", true, -1},
        {"9223372036854775807", true, std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", true, std::numeric_limits<std::int64_t>::min()},
        {"9223372036854775808", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"$", false, 0},
        {"12a", false, 0},
        {"1 2", false, 0},
        {"1.0", false, 0},
    };
    for (const auto& c : cases) {
        std::int64_t value = 0;
        EXPECT_EQ(TryTextToInt64(c.Text, value), c.Converts) << c.Text;
        if (c.Converts) {
            EXPECT_EQ(value, c.Value) << c.Text;
        }
    }
}

TEST(NumberText, Int32TextsWrapOnlyInHexadecimal)
{
    std::int32_t value = 0;
    // $FFFFFFFF fills 32 bits and reads as -1, but $100000000 needs a 33rd bit and fails, as does
    // decimal 2147483648.
    EXPECT_TRUE(TryTextToInt32("$FFFFFFFF", value));
    EXPECT_EQ(value, -1);
    EXPECT_TRUE(TryTextToInt32("-2147483648", value));
    EXPECT_EQ(value, std::numeric_limits<std::int32_t>::min());
    EXPECT_FALSE(TryTextToInt32("2147483648", value));
    EXPECT_FALSE(TryTextToInt32("$100000000", value));
}

struct FloatCase {
    const char* Text;
    bool Converts;
    long double Value;
};

TEST(NumberText, FloatTextsAcceptPointOrComma)
{
    // A single comma works like a point, but a second separator fails. inf, nan and 0x forms are
    // refused, and an overflowing exponent fails while an underflowing one gives 0.
    const FloatCase cases[] = {
        {"1.5", true, 1.5L},
        {"1,5", true, 1.5L},
        {" -2.5E-3 ", true, -2.5e-3L},
        {"+4e2", true, 400.0L},
        {".5", true, 0.5L},
        {"5.", true, 5.0L},
        {"1E+20", true, 1e20L},
        {"", false, 0},
        {".", false, 0},
        {"1e", false, 0},
        {"1.2.3", false, 0},
        {"1,2,3", false, 0},
        {"inf", false, 0},
        {"nan", false, 0},
        {"0x10", false, 0},
        {"1e99999", false, 0},
        {"1e-99999", true, 0},
    };
    for (const auto& c : cases) {
        long double value = 0;
        EXPECT_EQ(TryTextToFloat(c.Text, value), c.Converts) << c.Text;
        if (c.Converts) {
            EXPECT_EQ(value, c.Value) << c.Text;
        }
    }
}

TEST(NumberText, ShortestTextsReadBackBitForBit)
{
    std::mt19937_64 random(12345);
    std::uniform_real_distribution<double> exponent(-300, 300);
    for (int i = 0; i < 2000; ++i) {
        // Each value is ten raised to a random power between -300 and 300, divided by 3 so it
        // needs many digits, with every other value negative.
        const long double extended = std::pow(10.0L, static_cast<long double>(exponent(random))) *
                                     (i % 2 ? -1 : 1) / 3;
        long double extendedBack = 0;
        ASSERT_TRUE(TryTextToFloat(FloatToText(extended), extendedBack));
        EXPECT_EQ(extendedBack, extended) << FloatToText(extended);

        // The same value narrowed to double must read back exactly through the double overloads.
        const auto narrow = static_cast<double>(extended);
        double narrowBack = 0;
        ASSERT_TRUE(TryTextToFloat(FloatToText(narrow), narrowBack));
        EXPECT_EQ(narrowBack, narrow);

        // Taking fmod by 1e30 keeps the value inside float's range, whose largest finite value is
        // about 3.4e38, before narrowing.
        const auto single = static_cast<float>(std::fmod(extended, 1e30L));
        float singleBack = 0;
        ASSERT_TRUE(TryTextToFloat(FloatToText(single), singleBack));
        EXPECT_EQ(singleBack, single);
    }
    // 0.1 stays 0.1, and 1e20 is written with an exponent in the form E+20.
    EXPECT_EQ(FloatToText(0.1), "0.1");
    EXPECT_EQ(FloatToText(1e20), "1E+20");
}

// A process whose locale writes decimal commas must still write and read ".".
TEST(NumberText, IgnoresTheProcessLocale)
{
    struct CommaNumbers : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // Both the C++ global locale and the C numeric locale are set to write commas; if neither C
    // locale exists, only the C++ one changes.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaNumbers));
    const char* cLocale = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    if (!cLocale)
        cLocale = std::setlocale(LC_NUMERIC, "ru_RU.UTF-8");

    long double value = 0;
    EXPECT_TRUE(TryTextToFloat("2.25", value));
    EXPECT_EQ(value, 2.25L);
    EXPECT_EQ(FloatToText(2.25L), "2.25");

    // Both locales are put back so later tests see "." again.
    std::setlocale(LC_NUMERIC, "C");
    std::locale::global(previous);
}

} // namespace
} // namespace qv

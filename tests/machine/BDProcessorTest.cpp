/*
 * Tests the digit-record arithmetic of TBDProcessor and the exact decimal conversions of
 * DecimalDigits. A stub processor with an empty Execute exposes the record operations. Show and
 * Record convert between a TBDR and a string such as "+66666666e-01", so cases read as the
 * calculator shows them. ScientificDigits and DecimalToFloat are checked against the C library's
 * "%.*Le" formatting and strtold over random values, ties, neighbours and range ends. Fixed seeds
 * make every run draw the same values.
 */
#include "stream/TextStateStream.h"
#include "machine/BDProcessor.h"
#include "machine/DecimalDigits.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace qv {
namespace {

class TTestProcessor final : public TBDProcessor {
public:
    // The mantissa width is set after the base is built; 8 by default, 12 for the twelve-digit
    // case.
    explicit TTestProcessor(int Mantissa = 8) : TBDProcessor(nullptr, "Processor") { MantissaDigits = Mantissa; }
    void Execute(int) override {}
};

// The record written as the calculator shows it: sign, mantissa digits most significant
// first, "e", exponent sign, exponent digits; digit values 10..15 as A..F.
std::string Show(const TTestProcessor& P, const TBDR& R)
{
    // Masking with 15 keeps any stored value within the table.
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string text = P.IsPlus(R[BDMantissaSign]) ? "+" : "-";
    // Place 0 holds the least significant mantissa digit, so printing runs from the top place
    // down.
    for (int i = P.MantissaDigits - 1; i >= 0; --i)
        text += Hex[R[i] & 15];
    text += P.IsPlus(R[BDExponentSign]) ? "e+" : "e-";
    for (int i = BDExponentPlace + P.ExponentDigits - 1; i >= BDExponentPlace; --i)
        text += Hex[R[i] & 15];
    return text;
}

// Expects exactly the layout Show writes; the sign characters map to PlusCode and MinusCode, and
// the first mantissa character goes to the top place.
TBDR Record(const TTestProcessor& P, const char* Shown)
{
    // Inverse of Show for tests: "+66666666e-01".
    TBDR r{};
    const std::string text = Shown;
    auto value = [](char c) { return c <= '9' ? c - '0' : c - 'A' + 10; };
    r[BDMantissaSign] = text[0] == '+' ? P.PlusCode : P.MinusCode;
    for (int i = 0; i < P.MantissaDigits; ++i)
        r[P.MantissaDigits - 1 - i] = value(text[1 + i]);
    // Index of the 'e'; for "+66666666e-01" it is 9, so the exponent sign is at 10 and its digits
    // at 11 and 12.
    const std::size_t e = 1 + P.MantissaDigits;
    r[BDExponentSign] = text[e + 1] == '+' ? P.PlusCode : P.MinusCode;
    for (int i = 0; i < P.ExponentDigits; ++i)
        r[BDExponentPlace + P.ExponentDigits - 1 - i] = value(text[e + 2 + i]);
    return r;
}

TEST(BDProcessor, ToBDRoundsToOneMoreDigitThenCuts)
{
    struct Case {
        long double X;
        const char* Shown;
    };
    // 2/3 = 0.666… becomes mantissa 66666666 with exponent −1; 123.456 has its first digit in the
    // hundreds, giving exponent +02.
    const Case cases[] = {
        {0, "+00000000e+00"},
        {2.0L / 3, "+66666666e-01"},
        {-2.0L / 3, "-66666666e-01"},
        {1, "+10000000e+00"},
        {123.456L, "+12345600e+02"},
        {99999999.5L, "+99999999e+07"},    // ninth digit 5 stays below the cut
        {99999999.96L, "+10000000e+08"},   // rounding at the ninth digit carries
        {1e-99L, "+10000000e-99"},
        {9.9999999e99L, "+99999999e+99"},
        {-1.5e-12L, "-15000000e-12"},
        {1e100L, "+10000000e+10"},         // a three-digit exponent keeps its first two digits
        {0.001L, "+10000000e-03"},
    };
    TTestProcessor processor;
    for (const auto& c : cases) {
        TBDR record{};
        processor.ToBD(c.X, record);
        EXPECT_EQ(Show(processor, record), c.Shown) << static_cast<double>(c.X);
    }
}

TEST(BDProcessor, FromBDReadsTheDigitsAndCountsNonDecimalPlacesAsZero)
{
    struct Case {
        const char* Shown;
        long double X;
    };
    // Places A and F count as zero, so "+1A3F0000e+00" reads 1.030, and exponent 0E reads as 00,
    // leaving 5.0.
    const Case cases[] = {
        {"+12345678e+03", 1234.5678L},
        {"-15000000e-12", -1.5e-12L},
        {"+1A3F0000e+00", 1.030L},
        {"+50000000e+0E", 5.0L},
        {"+00000000e+00", 0},
        {"+99999999e+99", 9.9999999e99L},
    };
    TTestProcessor processor;
    for (const auto& c : cases)
        EXPECT_EQ(processor.FromBD(Record(processor, c.Shown)), c.X) << c.Shown;
}

TEST(BDProcessor, NormalizeKeepsWhatTheCalculatorHolds)
{
    TTestProcessor processor;
    // Values are cut, not rounded, to the mantissa width: −31415926.9 keeps −31415926.
    EXPECT_EQ(processor.Normalize(2.0L / 3), 0.66666666L);
    EXPECT_EQ(processor.Normalize(1e-7L), 1e-7L);
    EXPECT_EQ(processor.Normalize(-31415926.9L), -31415926L);
    TTestProcessor twelve(12);
    EXPECT_EQ(twelve.Normalize(1.0L / 3), 0.333333333333L);
}

// The value in hex float notation, exact, for failure messages.
std::string Hex(long double X)
{
    // "%La" prints the exact binary value, so a message shows the input without decimal rounding.
    char text[64];
    std::snprintf(text, sizeof text, "%La", X);
    return text;
}

// Digits followed by "e" and the exponent, as the C library reads and writes decimals.
std::string WithExponent(std::string Digits, int Exponent)
{
    Digits += 'e';
    Digits += std::to_string(Exponent);
    return Digits;
}

long double Read(const std::string& Text)
{
    // strtold is the reference conversion the DecimalToFloat results are compared with.
    return std::strtold(Text.c_str(), nullptr);
}

// ScientificDigits against the C library's "%.*Le" for the precisions First..Last.
testing::AssertionResult DigitsAgree(long double X, int First = 1, int Last = 19)
{
    // For each precision both sides become "digits e exponent". For example 123.456 at precision
    // 3: the library prints "1.23e+02", which becomes "123e2".
    for (int precision = First; precision <= Last; ++precision) {
        std::uint8_t digits[20];
        int decimalExponent = 0;
        ScientificDigits(X, precision, digits, decimalExponent);
        std::string ours;
        for (int d = 0; d < precision; ++d)
            ours += static_cast<char>('0' + digits[d]);
        ours = WithExponent(ours, decimalExponent);

        char text[64];
        std::snprintf(text, sizeof text, "%.*Le", precision - 1, X);
        // The digits carry no sign, so a leading minus is skipped; the library text then takes its
        // first digit and the precision − 1 digits after the point.
        const char* first = text[0] == '-' ? text + 1 : text;
        std::string library(1, first[0]);
        if (precision > 1)
            library += std::string(first + 2, static_cast<std::size_t>(precision - 1));
        library = WithExponent(library, std::atoi(std::strchr(text, 'e') + 1));
        if (ours != library)
            return testing::AssertionFailure() << Hex(X) << " to " << precision << " digits: " << ours << " instead of " << library;
    }
    return testing::AssertionSuccess();
}

// X and its two neighbours.
std::vector<long double> WithNeighbours(long double X)
{
    // The values one unit below (towards zero) and above (towards infinity).
    return {std::nextafterl(X, 0.0L), X, std::nextafterl(X, std::numeric_limits<long double>::infinity())};
}

// The exact digit path must agree with the C library's formatting everywhere.
TEST(DecimalDigits, AgreeWithTheLibraryFormatter)
{
    std::mt19937_64 random(2024);
    std::uniform_int_distribution<std::uint64_t> bits;
    std::uniform_int_distribution<int> exponent(-140, 140);
    // With a 64-bit integer mantissa these exponents reach from below the denormals up to a finite
    // value near the largest.
    std::uniform_int_distribution<int> anyExponent(-16445 - 63, 16383 - 64);
    std::uniform_int_distribution<int> decimalExponent(-4950, 4930);
    for (int i = 0; i < 20000; ++i) {
        // The top bit is set so the mantissa has all 64 significant bits.
        const auto mantissa = static_cast<long double>(bits(random) | (std::uint64_t{1} << 63));
        // Exponents in steps of 3 around −63 keep x roughly within 2^±420.
        long double x = std::ldexp(mantissa, exponent(random) * 3 - 63);
        // Rounded values are integers; every seventh value is instead a multiple of one half.
        if (i % 4 == 0)
            x = std::round(x);  // integers and exact ties
        if (i % 7 == 0)
            x = (i / 7) * 0.5L;
        // The precisions the calculators use, and every precision for some.
        ASSERT_TRUE(DigitsAgree(x, 9, 9));
        ASSERT_TRUE(DigitsAgree(i % 2 == 0 ? x : -x, 13, 13));
        if (i % 10 == 0) {
            ASSERT_TRUE(DigitsAgree(x));
        }
    }
    // Anywhere in the range, and the calculator's range in its own terms.
    for (int i = 0; i < 300; ++i) {
        ASSERT_TRUE(DigitsAgree(std::ldexp(static_cast<long double>(bits(random)), anyExponent(random))));
        // An eight-digit integer with a decimal exponent in −100..100, read by the library.
        ASSERT_TRUE(DigitsAgree(Read(WithExponent(std::to_string(bits(random) % 100000000), exponent(random) * 100 / 140))));
    }
    // Exact ties (2k+1) * 5^n * 2^(n-1) = (k + 1/2) * 10^n and their neighbours.
    std::uint64_t five = 1;
    // 5^27 still fits in 64 bits; odd is bounded by max / five so that odd × five fits too, and
    // odd × 5^n × 2^(n−1) = (k + ½) × 10^n for odd = 2k + 1.
    for (int n = 0; n <= 27; ++n, five *= 5) {
        const std::uint64_t odd = 2 * (bits(random) % (std::numeric_limits<std::uint64_t>::max() / five / 2)) + 1;
        for (const long double x : WithNeighbours(std::ldexp(static_cast<long double>(odd * five), n - 1)))
            ASSERT_TRUE(DigitsAgree(x));
    }
    // A hair beside ties, powers of ten and 9.99..95 carries anywhere in the range.
    for (int i = 0; i < 24; ++i) {
        const int e = decimalExponent(random);
        // Each digit string ends in 5, so at one precision it sits on a tie, or carries into a new
        // leading digit as 99…95 does.
        for (const char* digits : {"1234567895", "12345678901235", "1", "99999999995", "9999999999999999995"})
            for (const long double x : WithNeighbours(Read(WithExponent(digits, e))))
                ASSERT_TRUE(DigitsAgree(x));
    }
    // The ends of the range: denormals, the smallest normal, the largest finite value.
    const long double ends[] = {
        std::numeric_limits<long double>::denorm_min(),
        3 * std::numeric_limits<long double>::denorm_min(),
        std::ldexp(static_cast<long double>(bits(random) >> 1), -16445),
        std::nextafterl(std::numeric_limits<long double>::min(), 0.0L),
        std::numeric_limits<long double>::min(),
        std::numeric_limits<long double>::max(),
        Read("1e-4950"),
        Read("9.99999999999999e-4941"),
    };
    for (const long double x : ends)
        ASSERT_TRUE(DigitsAgree(x));
}

TEST(DecimalDigits, DecimalToFloatIsCorrectlyRounded)
{
    // Only the first ten bytes of each value are compared.
    auto agree = [](std::uint64_t Mantissa, int Exponent) -> testing::AssertionResult {
        const std::string text = WithExponent(std::to_string(Mantissa), Exponent);
        const long double ours = DecimalToFloat(Mantissa, Exponent);
        const long double library = Read(text);
        if (std::memcmp(&ours, &library, 10) == 0)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << text << " gives " << Hex(ours) << " instead of " << Hex(library);
    };
    std::mt19937_64 random(7);
    // Mantissas up to 12 digits, and up to 19 digits, the longest that fits in 64 bits.
    std::uniform_int_distribution<std::uint64_t> mantissa(0, 999999999999ULL);
    std::uniform_int_distribution<std::uint64_t> longMantissa(0, 9999999999999999999ULL);
    std::uniform_int_distribution<int> exponent(-130, 130);
    std::uniform_int_distribution<int> tableExponent(-350, 350);
    std::uniform_int_distribution<int> anyExponent(-4990, 4940);
    for (int i = 0; i < 20000; ++i) {
        ASSERT_TRUE(agree(mantissa(random), exponent(random)));
        ASSERT_TRUE(agree(longMantissa(random), tableExponent(random)));
    }
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(agree(longMantissa(random), anyExponent(random)));
    // The 19-digit decimals nearest to the midpoints between neighbouring extended floats.
    std::uniform_int_distribution<std::uint64_t> bits;
    std::uniform_int_distribution<int> binaryExponent(-16445, 16383 - 64);
    for (int i = 0; i < 2000; ++i) {
        const long double x = std::ldexp(static_cast<long double>(bits(random) | (std::uint64_t{1} << 63)),
                                         i % 2 == 0 ? binaryExponent(random) : binaryExponent(random) / 16);
        // The value halfway towards the next float, as computed in long double.
        const long double midpoint = x + (std::nextafterl(x, std::numeric_limits<long double>::infinity()) - x) / 2;
        char text[64];
        // "%.18Le" gives 19 significant digits; dropping the point turns them into one integer,
        // and the exponent is lowered by 18 to match.
        std::snprintf(text, sizeof text, "%.18Le", midpoint);
        std::string digits(text, 1);
        digits += std::string(text + 2, 18);
        const int exponentOfText = std::atoi(std::strchr(text, 'e') + 1) - 18;
        ASSERT_TRUE(agree(std::stoull(digits), exponentOfText)) << Hex(x);
        // The next 19-digit decimal above, on the other side of the midpoint.
        ASSERT_TRUE(agree(std::stoull(digits) + 1, exponentOfText)) << Hex(x);
    }
    // Overflow, underflow into denormals and to zero, and the extreme exponents; then
    // decimals within 2^-66 of a unit above the midpoint between neighbouring extended
    // floats, where a truncated 128-bit power of ten cannot decide the rounding.
    const std::pair<std::uint64_t, int> ends[] = {
        {1189731495357231765ULL, 4914}, {1189731495357231766ULL, 4914}, {1, 4933}, {1, 4932},
        {3645199531882474603ULL, -4969}, {1822599765941237301ULL, -4969}, {1822599765941237302ULL, -4969},
        {1, -4951}, {1, -4940}, {9999999999999999999ULL, -4970}, {9999999999999999999ULL, -5001},
        {1, std::numeric_limits<int>::max()}, {1, std::numeric_limits<int>::min()}, {0, 5000},
        {18446744073709551615ULL, 0}, {18446744073709551615ULL, -20}, {9223372036854775807ULL, 27},
        {9245524471151914538ULL, -300}, {9514301647027583218ULL, -271}, {9272721197326658973ULL, -242},
        {9809160148386750473ULL, -223}, {9893627702783438571ULL, 134},
    };
    for (const auto& [m, e] : ends)
        ASSERT_TRUE(agree(m, e));
}

TEST(BDProcessor, DigitArithmetic)
{
    TTestProcessor p;
    TBDR r{};

    // Three places shift out at the bottom: 12345678 becomes 00012345; a shift of 9 clears all
    // eight digits.
    p.ShiftRight(Record(p, "+12345678e+00"), 3, r);
    EXPECT_EQ(Show(p, r), "+00012345e+00");
    p.ShiftLeft(Record(p, "+12345678e+00"), 2, r);
    EXPECT_EQ(Show(p, r), "+34567800e+00");
    p.ShiftRight(Record(p, "+12345678e+00"), 9, r);
    EXPECT_EQ(Show(p, r), "+00000000e+00");

    p.Overflow = 0;
    // 12345678 + 87654322 = 100000000; the eight places keep 00000000 and the carry appears as
    // Overflow 1, while the first operand's exponent stays.
    p.AddMantissa(Record(p, "+12345678e+05"), Record(p, "+87654322e+00"), r);
    EXPECT_EQ(Show(p, r), "+00000000e+05");
    EXPECT_EQ(p.Overflow, 1);

    p.Overflow = 0;
    // 50000000 − 1 = 49999999, with no borrow, so Overflow stays 0.
    p.SubMantissa(Record(p, "+50000000e+00"), Record(p, "+00000001e+00"), r);
    EXPECT_EQ(Show(p, r), "+49999999e+00");
    EXPECT_EQ(p.Overflow, 0);

    // 45 + 67 = 112; the two exponent places keep 12, and Overflow reads 2.
    p.AddExponent(Record(p, "+12300000e+45"), Record(p, "+00000000e+67"), r);
    EXPECT_EQ(Show(p, r), "+12300000e+12");
    EXPECT_EQ(p.Overflow, 2);

    p.SubExponent(Record(p, "+10000000e+03"), Record(p, "+00000000e+05"), r);
    EXPECT_EQ(Show(p, r), "+10000000e-02");  // ten's complement of the borrow
    // 07 − 05 = 02, positive, with no borrow.
    p.SubExponent(Record(p, "+10000000e+07"), Record(p, "+00000000e+05"), r);
    EXPECT_EQ(Show(p, r), "+10000000e+02");
}

TEST(BDProcessor, SignedAdditionOfMantissas)
{
    struct Case {
        const char* A;
        const char* B;
        const char* Sum;
        int Borrow;
    };
    const Case cases[] = {
        {"+00000012e+00", "+00000030e+00", "+00000042e+00", 0},
        {"-00000012e+00", "-00000030e+00", "-00000042e+00", 0},
        {"+00000050e+00", "-00000020e+00", "+00000030e+00", 0},
        {"+00000020e+00", "-00000050e+00", "-00000030e+00", 1},
    };
    // A negative result, as in 20 − 50 = −30, reports Borrow 1; opposite signs otherwise subtract
    // the magnitudes.
    TTestProcessor p;
    for (const auto& c : cases) {
        TBDR r{};
        p.Add(Record(p, c.A), Record(p, c.B), r);
        EXPECT_EQ(Show(p, r), c.Sum) << c.A << " " << c.B;
        EXPECT_EQ(p.Borrow, c.Borrow) << c.A << " " << c.B;
    }
    TBDR unchanged = Record(p, "+00000001e+00");
    // Subtract with these operands leaves its output record as it was.
    p.Subtract(Record(p, "+00000005e+00"), Record(p, "+00000002e+00"), unchanged);
    EXPECT_EQ(Show(p, unchanged), "+00000001e+00");
}

TEST(BDProcessor, MantissaValueIgnoresTheExponent)
{
    TTestProcessor p;
    // The digits read as a signed integer, exponent ignored; unlike FromBD, place value A counts
    // as 10, so "+1000000A" gives 10000010.
    EXPECT_EQ(p.MantissaValue(Record(p, "-00012345e+07")), -12345);
    EXPECT_EQ(p.MantissaValue(Record(p, "+1000000Ae+00")), 10000010);
}

TEST(BDProcessor, WritesAndReadsRecordsCompactly)
{
    TTestProcessor p;
    const TBDR record = Record(p, "-1234567Fe-42");
    std::ostringstream out;
    {
        TSimulatorTextWriter writer(out);
        p.WriteBD(writer, "X", record);
    }
    // Written as two hex digits per place: mantissa sign 09, the digits from the top down, 0F,
    // then exponent sign 09 and 04 02, ending in CR LF.
    EXPECT_EQ(out.str(), "X = 09010203040506070F090402\r\n");

    std::istringstream in(out.str());
    TSimulatorGroupTextReader reader(in);
    TBDR back{};
    p.ReadBD(reader, "X", back);
    EXPECT_EQ(Show(p, back), "-1234567Fe-42");
    TBDR untouched = record;
    p.ReadBD(reader, "Missing", untouched);
    EXPECT_EQ(untouched, record);
}

TEST(BDProcessor, ReadingARecordKeepsEveryPlaceADigitValue)
{
    // A damaged file: places of 16 and above become 15, the last value the calculators
    // know; a block cut short keeps the places it lacks.
    TTestProcessor p;
    // Both 0x10 and 0xFF are 16 or more and read as 15; "Cut" has only a sign and one digit.
    std::istringstream in("X = 10FF01020304050607080A0B\r\nCut = 09FF\r\n");
    TSimulatorGroupTextReader reader(in);
    TBDR back{};
    p.ReadBD(reader, "X", back);
    // 0B and 0A land in the exponent places 12 and 13, the clamped sign in 14 and 08 in 15.
    const TBDR expected = {7, 6, 5, 4, 3, 2, 1, 15, 0, 0, 0, 0, 11, 10, 15, 8};
    EXPECT_EQ(back, expected);
    TBDR cut = Record(p, "+12345678e+01");
    p.ReadBD(reader, "Cut", cut);
    // The sign 9 and the clamped first digit F replace the old ones; the remaining places keep
    // 2345678 and exponent +01.
    EXPECT_EQ(Show(p, cut), "-F2345678e+01");
    EXPECT_EQ(cut[BDMantissaSign], 9);
}

} // namespace
} // namespace qv

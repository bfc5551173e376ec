#include "machine/ChipTrigonometry.h"

#include "machine/ChipFunctions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstdint>

// The trigonometric functions as the chips form them: the fixed-point sums with the quarter
// turn and the complements of negative angles, the reduction by half turns of the chips' π
// and the complementary angle of the tangent. The answers are the MK-61's own where the
// chips were measured; the whole and half turns follow from the same sums.

namespace qv {
namespace {

TChipNumber Number(const char* Text)
{
    return ChipNumberFrom(std::strtold(Text, nullptr), TChipRounding::HalfUp);
}

std::int64_t Mantissa(const char* Text)
{
    return Number(Text).Mantissa;
}

enum class TFunction { Sin, Cos, Tan, ArcSin, ArcCos, ArcTan };

struct TCase {
    TFunction Function;
    TChipAngle Angle;
    const char* X;
    const char* Result;
};

TChipNumber Apply(const TCase& Case)
{
    TChipNumber result;
    switch (Case.Function) {
    case TFunction::Sin: return ChipSin(Number(Case.X), Case.Angle);
    case TFunction::Cos: return ChipCos(Number(Case.X), Case.Angle);
    case TFunction::Tan: EXPECT_TRUE(ChipTan(Number(Case.X), Case.Angle, result)) << Case.X; return result;
    case TFunction::ArcSin: return ChipArcSin(Number(Case.X), Case.Angle);
    case TFunction::ArcCos: return ChipArcCos(Number(Case.X), Case.Angle);
    default: return ChipArcTan(Number(Case.X), Case.Angle);
    }
}

constexpr TChipAngle R = TChipAngle::Radians;
constexpr TChipAngle G = TChipAngle::Grads;
constexpr TChipAngle D = TChipAngle::Degrees;

TEST(ChipTrigonometry, AnglesFollowTheChipsFixedPointAndReduction)
{
    const TCase cases[] = {
        // A negative angle is the complement of its magnitude: one place of the last
        // decimal below, however small the magnitude.
        {TFunction::ArcTan, R, "-7.4806603e-30", "-1e-7"},
        {TFunction::ArcTan, D, "-3.7e-38", "-1e-6"},
        {TFunction::ArcSin, R, "-0.0004", "-0.0004001"},
        {TFunction::ArcTan, R, "-76.95", "-1.5578016"},
        // Above 1 the quarter turn less the rest, cut; negative with a guard place.
        {TFunction::ArcTan, R, "4.7e11", "1.5707962"},
        {TFunction::ArcTan, R, "-6.1e9", "-1.5707964"},
        {TFunction::ArcTan, R, "-38300000", "-1.5707963"},
        {TFunction::ArcTan, D, "60000000", "89.999999"},
        {TFunction::ArcTan, D, "-7e11", "-90.000001"},
        {TFunction::ArcTan, G, "-1e18", "-100"},
        {TFunction::ArcTan, R, "1.3231145", "0.9235982"},
        // Up to 1 the inverse cotangent of the divider's cut reciprocal, itself cut.
        {TFunction::ArcTan, R, "7.8e-29", "7.8000004e-29"},
        {TFunction::ArcTan, R, "8.3e-7", "8.3000005e-7"},
        {TFunction::ArcTan, R, "9e-28", "9e-28"},
        {TFunction::ArcTan, R, "0.02", "0.019997334"},
        // The inverse cosine as the quarter turn less the inverse sine.
        {TFunction::ArcCos, R, "-0.0001", "1.5708963"},
        // Past 100 grads the sum's ninth digit is rounded off.
        {TFunction::ArcCos, G, "-0.0009", "100.0573"},
        {TFunction::ArcCos, G, "-0.05", "103.18443"},
        {TFunction::ArcCos, R, "0", "1.5707963"},
        {TFunction::ArcCos, R, "-1", "3.1415926"},
        {TFunction::ArcCos, D, "1", "0"},
        {TFunction::ArcSin, D, "1", "90"},
        // Half turns of the chips' π, 3.1415926.
        {TFunction::Sin, R, "-430.36669", "-0.031490993"},
        {TFunction::Cos, R, "880", "0.93796865"},
        {TFunction::Tan, R, "-948.73545", "0.025520738"},
        {TFunction::Tan, R, "-983.87196", "-0.61789833"},
        // Beyond an eighth of a turn the tangent is the reciprocal of the cotangent.
        {TFunction::Tan, R, "11", "-225.94127"},
        {TFunction::Tan, R, "4.8", "-11.38486"},
        {TFunction::Tan, R, "-93", "2.9873706"},
        {TFunction::Tan, G, "50", "1"},
        {TFunction::Sin, G, "100", "1"},
        {TFunction::Sin, D, "180", "0"},
        {TFunction::Cos, D, "-800", "0.17364817"},
        {TFunction::Sin, D, "370", "0.17364817"},
    };
    for (const TCase& c : cases) {
        const TChipNumber result = Apply(c);
        const TChipNumber expected = Number(c.Result);
        EXPECT_EQ(result.Mantissa, expected.Mantissa) << c.X << " gives " << c.Result;
        EXPECT_EQ(result.Exponent, expected.Exponent) << c.X << " gives " << c.Result;
    }
}

TEST(ChipTrigonometry, SineCosineAndTangentComeFromTheDigitByDigitCotangent)
{
    // The MK-61's answers where the chips' cotangent and their eight-digit arithmetic
    // after it leave the exact value behind by several places.
    const TCase cases[] = {
        // cot / √(cot² + 1): six and nine places above cos 0.006 = 0.999982000054 and
        // cos 0.009 = 0.999959500273.
        {TFunction::Cos, R, "0.006", "0.99998206"},
        {TFunction::Cos, R, "0.009", "0.99995959"},
        // 1 / √(cot² + 1): sin 0.001 = 0.000999999833, sin 30° = 0.5.
        {TFunction::Sin, R, "0.001", "0.0009999999"},
        {TFunction::Sin, D, "30", "0.50000002"},
        // Below 10^-4 radians the cotangent is the cut quotient 1 / angle: nine places
        // above sin 0.006 grads = 9.4247779e-5.
        {TFunction::Sin, G, "0.006", "9.4247793e-5"},
        {TFunction::Sin, G, "-0.005", "-7.8539825e-5"},
        // 1 / cot, cut: tan 0.4867766 = 0.529254772.
        {TFunction::Tan, R, "500", "0.52925476"},
        // Beyond an eighth the cotangent of the rest, rounded.
        {TFunction::Tan, R, "151.88", "1.8873283"},
    };
    for (const TCase& c : cases) {
        const TChipNumber result = Apply(c);
        const TChipNumber expected = Number(c.Result);
        EXPECT_EQ(result.Mantissa, expected.Mantissa) << c.X << " gives " << c.Result;
        EXPECT_EQ(result.Exponent, expected.Exponent) << c.X << " gives " << c.Result;
    }
}

TEST(ChipTrigonometry, TangentOfAnOddNumberOfQuarterTurnsIsAnError)
{
    const TCase cases[] = {
        {TFunction::Tan, D, "90", ""},
        {TFunction::Tan, D, "-270", ""},
        {TFunction::Tan, G, "300", ""},
        {TFunction::Tan, R, "1.5707963", ""},
    };
    for (const TCase& c : cases) {
        TChipNumber result;
        EXPECT_FALSE(ChipTan(Number(c.X), c.Angle, result)) << c.X;
    }
}

TEST(ChipTrigonometry, HugeArgumentsReduceExactly)
{
    // 10^99 radians lies 10^99 mod 3.1415926 from a whole number of half turns; the
    // sine and cosine stay within one, and 9 × 10^98 degrees is a whole number of turns.
    for (const TChipAngle angle : {R, G, D}) {
        const TChipNumber sine = ChipSin(Number("1e99"), angle);
        const TChipNumber cosine = ChipCos(Number("-9.9999999e99"), angle);
        EXPECT_LE(sine.Exponent, 0);
        EXPECT_LE(cosine.Exponent, 0);
    }
    EXPECT_EQ(ChipSin(Number("9e98"), D).Mantissa, 0);
    EXPECT_EQ(ChipCos(Number("9e98"), D).Mantissa, Mantissa("1"));
}

} // namespace
} // namespace qv

#include "machine/ChipExponentials.h"

#include <gtest/gtest.h>

#include <vector>

// The powers as the B3-34 family's chips form them, on answers the MK-61 gives.

namespace qv {
namespace {

struct PowerCase {
    TChipNumber Argument;
    TChipNumber Power;
};

void ExpectSame(const TChipNumber& Actual, const TChipNumber& Expected, const TChipNumber& Argument)
{
    EXPECT_EQ(Actual.Mantissa, Expected.Mantissa) << Argument.Mantissa << "e" << Argument.Exponent;
    EXPECT_EQ(Actual.Exponent, Expected.Exponent) << Argument.Mantissa << "e" << Argument.Exponent;
}

TEST(ChipExponentials, PowersOfTenKeepWholePowersExactAndTakeFractionsDigitByDigit)
{
    const std::vector<PowerCase> cases = {
        {{10'000'000, 1}, {10'000'000, 10}},    // 10^10
        {{-20'000'000, 0}, {10'000'000, -2}},   // 10^-2: the reciprocal of a whole power
        {{}, {10'000'000, 0}},                  // 10^0
        {{31'201'971, -5}, {10'000'719, 0}},    // one above the rounded 1.0000718
        {{60'000'000, -1}, {39'810'715, 0}},    // 10^0.6 = 10 / 10^0.4, the quotient cut
        {{36'000'000, 0}, {39'810'715, 3}},     // the whole part only moves the exponent
        {{-51'000'000, -1}, {30'902'955, -1}},  // 10^-0.51 = 1 / 10^0.51
        {{10'000'000, -20}, {10'000'000, 0}},   // below the ninth place: 1
    };
    for (const PowerCase& c : cases)
        ExpectSame(ChipPow10(c.Argument), c.Power, c.Argument);
}

TEST(ChipExponentials, NaturalPowersGoThroughThePowerOfTen)
{
    const std::vector<PowerCase> cases = {
        {{10'000'000, 0}, {27'182'818, 0}},     // e
        {{70'000'000, -4}, {10'007'003, 0}},    // e^0.0007, one above the rounded 1.0007002
        {{-90'000'000, -3}, {99'104'040, -1}},  // e^-0.009 = 1 / e^0.009
    };
    for (const PowerCase& c : cases)
        ExpectSame(ChipExp(c.Argument), c.Power, c.Argument);
}

TEST(ChipExponentials, LogarithmsComeOutALittleShort)
{
    const std::vector<PowerCase> cases = {
        {{90'000'000, 3}, {91'049'798, 0}},     // ln 9000 = 9.10497986
        {{10'000'000, 1}, {23'025'851, 0}},     // ln 10: the exponent times the chips' ln 10
        {{10'000'000, 0}, {}},                  // ln 1
        {{20'000'000, 0}, {69'314'717, -1}},    // ln 2 = 0.693147181, cut from a short sum
        {{47'622'245, 0}, {15'607'148, 0}},     // ln 4.7622245 = 1.56071489, cut
        {{63'780'000, -1}, {-44'973'060, -1}},  // ln 0.6378 = -0.449730524: seven places, 1.8528545 - 2.3025851
        {{30'000'000, -7}, {-15'019'484, 1}},   // ln 3e-7: 1.0986122 - 16.1180957, the half rounded away
        {{30'000'000, -2}, {-35'065'580, 0}},   // ln 0.03 = -3.50655790
    };
    for (const PowerCase& c : cases)
        ExpectSame(ChipLn(c.Argument), c.Power, c.Argument);
}

TEST(ChipExponentials, PowersOfANumberGoThroughItsLogarithm)
{
    // 2^3 shows 7.9999993 on the calculator: 3 × ln 2 on eight digits is a little short.
    ExpectSame(ChipPower({20'000'000, 0}, {30'000'000, 0}), {79'999'993, 0}, {30'000'000, 0});
}

TEST(ChipExponentials, PowersBeyondTheRegistersLeaveTheExponentRangeWithoutWrapping)
{
    const TChipNumber ten{10'000'000, 1};
    EXPECT_GT(ChipPower(ten, {10'000'000, 50}).Exponent, 99);
    EXPECT_LT(ChipPower(ten, {-10'000'000, 50}).Exponent, -99);
    EXPECT_GT(ChipExp({99'999'999, 99}).Exponent, 99);
    EXPECT_LT(ChipExp({-99'999'999, 99}).Exponent, -99);
}

} // namespace
} // namespace qv

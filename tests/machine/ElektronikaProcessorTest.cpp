/*
 * Tests the Elektronika processor base through a subclass whose Execute does nothing. It checks
 * instruction pointer clamping, the decimal digit arithmetic on number records, angle reduction
 * and conversion, the domain checks of the Try functions, a text save and load round trip, and the
 * display character tables.
 */
#include "machine/ElektronikaProcessor.h"

#include "stream/TextStateStream.h"
#include "support/NumberRecord.h"

#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

namespace qv {
namespace {

// The processor base with the Elektronika number format, a 98-step program memory and
// five return addresses.
class TTestProcessor final : public TElektronikaProcessor {
public:
    // The base holds only the pointer ProgramMemory, so it is pointed at the member memory; its 98
    // steps make 0 to 97 the allowed IP range.
    TTestProcessor() : TElektronikaProcessor(nullptr, "Processor")
    {
        MantissaDigits = 8;
        SubDepth = 5;
        Memory.SetSize(98);
        ProgramMemory = &Memory;
    }
    void Execute(int) override {}

    TMemory Memory{nullptr, "ProgramMemory"};
};

using test::Record;

TEST(ElektronikaProcessor, SetIPStaysInsideTheProgramMemory)
{
    TTestProcessor p;
    p.SetIP(-5);
    EXPECT_EQ(p.IP, 0);
    p.SetIP(500);
    EXPECT_EQ(p.IP, 97);
    // Without program memory, SetIP stores the value unclamped.
    p.ProgramMemory = nullptr;
    p.SetIP(500);
    EXPECT_EQ(p.IP, 500);
}

TEST(ElektronikaProcessor, DigitArithmetic)
{
    TTestProcessor p;
    TBDR r{};
    // 5 + 0.3: the smaller exponent is shifted down to the larger.
    p.Add(Record("50000000", 0), Record("30000000", 1, 0, 9), r);
    EXPECT_EQ(r, Record("53000000", 0));
    // 9 + 2 carries: 11, one place down and the exponent up.
    p.Add(Record("90000000", 0), Record("20000000", 0), r);
    EXPECT_EQ(r, Record("11000000", 1));
    // 5 - 3 = 2, normalized over the leading zero.
    p.Subtract(Record("50000000", 0), Record("30000000", 0), r);
    EXPECT_EQ(r, Record("20000000", 0));
    // 3 - 5 = -2: the larger subtrahend flips the sign.
    p.Subtract(Record("30000000", 0), Record("50000000", 0), r);
    // A trailing 9 in the record marks the sign, as the -2 result shows.
    EXPECT_EQ(r, Record("20000000", 0, 9));
    // A negative number shifts in nines.
    p.ShiftRight(Record("12345678", 0, 9), 2, r);
    EXPECT_EQ(r, Record("99123456", 0, 9));
}

TEST(ElektronikaProcessor, AnglesAndReduction)
{
    TTestProcessor p;
    p.Angle = AngleDegrees;
    // Degrees reduce modulo 360 and keep the sign (725 gives 5, -725 gives -5), and grads modulo
    // 400 (450 gives 50). An unknown angle code such as 7 leaves both reduction and conversion
    // unchanged.
    EXPECT_EQ(p.ReduceAngle(725), 5);
    EXPECT_EQ(p.ReduceAngle(-725), -5);
    EXPECT_NEAR(p.ToRadians(180), 3.1415926535897932385L, 1e-18);
    EXPECT_NEAR(p.FromRadians(p.ToRadians(33)), 33, 1e-15);
    p.Angle = AngleGrads;
    EXPECT_EQ(p.ReduceAngle(450), 50);
    EXPECT_NEAR(p.ToRadians(200), 3.1415926535897932385L, 1e-18);
    p.Angle = 7;
    EXPECT_EQ(p.ReduceAngle(725), 725);
    EXPECT_EQ(p.ToRadians(2), 2);
}

TEST(ElektronikaProcessor, FunctionsRefuseArgumentsOutsideTheirDomain)
{
    TTestProcessor p;
    long double r = 0;
    p.Angle = AngleDegrees;
    // The tangent is refused when the reduced angle is ±90 degrees, or close enough to π/2 in
    // radians as with 1.5707963.
    EXPECT_FALSE(p.TryTan(90, r));
    EXPECT_FALSE(p.TryTan(-90, r));
    EXPECT_FALSE(p.TryTan(270, r));  // reduces to -90
    EXPECT_TRUE(p.TryTan(45, r));
    EXPECT_NEAR(r, 1, 1e-7);
    EXPECT_TRUE(p.TryTan(225, r));
    EXPECT_NEAR(r, 1, 1e-7);
    p.Angle = AngleRadians;
    EXPECT_FALSE(p.TryTan(1.5707963L, r));

    // Powers of ten are refused from |x| = 100, and e^x between 230.2585 and 230.2586, close to
    // 100 × ln 10. Powers are refused for bases at or below zero.
    EXPECT_TRUE(p.TryPow10(99.9L, r));
    EXPECT_FALSE(p.TryPow10(100, r));
    EXPECT_FALSE(p.TryPow10(-100, r));
    EXPECT_TRUE(p.TryExp(230.2585L, r));
    EXPECT_FALSE(p.TryExp(230.2586L, r));
    EXPECT_FALSE(p.TryPower(0, 2, r));
    EXPECT_FALSE(p.TryPower(-2, 2, r));
    EXPECT_TRUE(p.TryPower(2, 10, r));
    EXPECT_NEAR(r, 1024, 1e-12);
    EXPECT_FALSE(p.TryArcSin(1.0000001L, r));
    EXPECT_FALSE(p.TryArcCos(-2, r));
    EXPECT_FALSE(p.TrySqrt(-1e-99L, r));
    EXPECT_FALSE(p.TryLg(0, r));
    EXPECT_FALSE(p.TryLn(-1, r));

    // r is preset so the check proves TrySin wrote a result of magnitude at most 1.
    r = 42;
    EXPECT_TRUE(p.TrySin(1e30L, r));  // reduced first, then computed
    EXPECT_LE(std::fabs(r), 1);
}

TEST(ElektronikaProcessor, StateRoundTrips)
{
    // Registers, return addresses, the subroutine index, IP and stack all get non-default values,
    // so the round trip checks each of them.
    TTestProcessor p;
    p.Registers[3] = Record("12345678", 5, 9, 9);
    p.Sub = {1, 2, 3, 4, 5};
    p.SubIndex = 2;
    p.IP = 42;
    p.Stack[4] = Record("10000000", 1);
    std::stringstream stream;
    {
        TSimulatorTextWriter writer(stream);
        p.SaveState(writer);
    }
    TTestProcessor q;
    TSimulatorGroupTextReader reader(stream);
    q.LoadState(reader);
    EXPECT_EQ(q.Registers, p.Registers);
    EXPECT_EQ(q.Sub, p.Sub);
    EXPECT_EQ(q.SubIndex, 2);
    EXPECT_EQ(q.IP, 42);
    EXPECT_EQ(q.Stack, p.Stack);
}

TEST(ElektronikaProcessor, DisplayCharacters)
{
    // DigitChar maps 0 to 9 to digits, 10 to '-', 13 to byte 195, 15 to a space, and 16 to '?'.
    // SignChar gives '+' for 0, '-' for 9, 'E' for 14, other digits as themselves, and '?' for -1.
    EXPECT_EQ(DigitChar(7), '7');
    EXPECT_EQ(DigitChar(10), '-');
    EXPECT_EQ(DigitChar(13), static_cast<char>(195));
    EXPECT_EQ(DigitChar(15), ' ');
    EXPECT_EQ(DigitChar(16), '?');
    EXPECT_EQ(SignChar(0), '+');
    EXPECT_EQ(SignChar(5), '5');
    EXPECT_EQ(SignChar(9), '-');
    EXPECT_EQ(SignChar(14), 'E');
    EXPECT_EQ(SignChar(-1), '?');
}

} // namespace
} // namespace qv

/*
 * Implements the register-file state, the digit-record arithmetic and the elementary functions
 * that Elektronika models share. Saving, loading and range clamping each build a fresh field list
 * through DeclareState, so the ranges follow the current program memory and SubDepth. Add aligns
 * the exponents with ShiftRight, then calls AddMantissa for like signs or SubMantissa for unlike
 * ones; Subtract flips B's sign and calls Add. The trigonometric functions reduce the angle in its
 * own unit, convert it to radians and call the floating-point wrappers, which give 0 for arguments
 * of 2^63 and beyond.
 */
#include "machine/ElektronikaProcessor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

namespace qv {

namespace {

constexpr long double Pi = 3.1415926535897932385L;

// The floating-point unit reduces arguments of sine and cosine only below 2^63; beyond
// that the calculator's functions give 0.
constexpr long double MaxReducible = 9223372036854775808.0L;

long double FpuSin(long double X)
{
    return std::fabs(X) < MaxReducible ? std::sin(X) : 0;
}

long double FpuCos(long double X)
{
    return std::fabs(X) < MaxReducible ? std::cos(X) : 0;
}

} // namespace

char SignChar(int Value)
{
    if (Value == 0)
        return '+';
    if (Value >= 1 && Value <= 8)
        return static_cast<char>('0' + Value);
    if (Value == 9 || Value == 10)
        return '-';
    // Codes 11..15 pass to DigitChar unchanged, and any value outside 0..15 reaches it as -1.
    return DigitChar(Value >= 11 && Value <= 15 ? Value : -1);
}

TElektronikaProcessor::TElektronikaProcessor(TMachine* Machine, std::string Name)
    : TBDProcessor(Machine, std::move(Name))
{
}

void TElektronikaProcessor::Reset()
{
    // Only the return-stack index is cleared; the Sub entries, the registers and IP keep their
    // values.
    SubIndex = 0;
}

void TElektronikaProcessor::SaveState(TSimulatorWriter& Writer)
{
    // SaveState, LoadState and BringIntoRange share this one declaration, so they agree on field
    // names, order and ranges.
    TStateFields fields;
    DeclareState(fields);
    fields.Save(Writer);
}

void TElektronikaProcessor::LoadState(TSimulatorReader& Reader)
{
    TStateFields fields;
    DeclareState(fields);
    fields.Load(Reader);
}

void TElektronikaProcessor::BringIntoRange()
{
    TStateFields fields;
    DeclareState(fields);
    fields.BringIntoRange();
}

void TElektronikaProcessor::DeclareState(TStateFields& Fields)
{
    // The last program step bounds the Sub range. It is 0 without program memory or with an empty
    // one; a size of 105 gives 104.
    const int lastStep = ProgramMemory ? std::max(ProgramMemory->Size() - 1, 0) : 0;
    Fields.Records("Stack", Stack);
    Fields.Integers("Sub", Sub, Clamped(0, lastStep));
    // A negative SubDepth is treated as 0, which holds SubIndex at 0.
    Fields.Integer("SubIndex", SubIndex, Clamped(0, std::max(SubDepth, 0)));
    // IP goes through ProgramStep, so it may reach LastAddress. When ExtraAddresses is set, that
    // lies past the last step that bounds Sub.
    Fields.Integer("IP", IP, [this](std::int64_t Address) { return ProgramStep(static_cast<int>(Address)); });
    Fields.Records("Registers", Registers);
}

void TElektronikaProcessor::DeclareRows(TProcessorRows& Rows)
{
    // Clamped to 0..15 so that first() never asks for more registers than the array holds.
    const int registers = std::clamp(RegisterCount, 0, ElektronikaRegisters);
    Rows.Registers = std::span(Registers).first(static_cast<std::size_t>(registers));
    if (!ProgramMemory)
        return;
    // The rows point at SubIndex and the Sub entries themselves, not at copies of their values.
    Rows.ReturnStack.push_back({"S", &SubIndex});
    for (int i = 0; i < ElektronikaSubEntries; ++i)
        Rows.ReturnStack.push_back({std::to_string(i), &Sub[static_cast<std::size_t>(i)]});
}

void TElektronikaProcessor::BuildIndicator(int, TIndicatorText& Text)
{
    Text.Clear();
}

void TElektronikaProcessor::BuildPlaces(int Mode)
{
    TIndicatorText text;
    // The text is built into a local and then dropped; only what BuildIndicator updates on the
    // processor remains.
    BuildIndicator(Mode, text);
}

void TElektronikaProcessor::ShiftRight(TBDR A, int Count, TBDR& R)
{
    const int top = MantissaDigits - 1;
    // Each step moves every mantissa place down one, drops place 0 and fills the top with the
    // mantissa sign code. With Count 2 the two top places end up holding that code, and a Count
    // above MantissaDigits leaves every mantissa place holding it.
    for (int step = 0; step < Count; ++step) {
        for (int i = 0; i < top; ++i)
            A[i] = A[i + 1];
        A[top] = A[BDMantissaSign];
    }
    R = A;
}

void TElektronikaProcessor::AddMantissa(TBDR A, TBDR B, TBDR& R)
{
    int carry = 0;
    for (int i = 0; i < MantissaDigits; ++i) {
        const int sum = A[i] + B[i] + carry;
        // A sum of 10 or more keeps its excess modulo 16 and carries, so digits above 9 stay
        // within a nibble: 7+5 gives 2 carry 1, and 15+15+1 gives 5 carry 1.
        if (sum < 10) {
            A[i] = sum;
            carry = 0;
        } else {
            A[i] = (sum - 10) % 16;
            carry = 1;
        }
    }
    // A carry out of the top place shifts the sum down one, dropping its lowest digit, and puts 1
    // on top. The exponent sign chooses between AddExponent and SubExponent, because the exponent
    // digits hold a magnitude beside that sign.
    if (carry != 0) {
        ShiftRight(A, 1, A);
        A[MantissaDigits - 1] = 1;
        TBDR ten{};
        ToBD(10, ten);
        if (IsPlus(A[BDExponentSign]))
            AddExponent(A, ten, A);
        else
            SubExponent(A, ten, A);
    }
    R = A;
}

void TElektronikaProcessor::SubMantissa(TBDR A, TBDR B, TBDR& R)
{
    const int top = MantissaDigits - 1;
    // Equal magnitudes count A as the larger, which gives an all-zero mantissa with A's sign.
    const bool bLarger = std::fabs(MantissaValue(B)) > std::fabs(MantissaValue(A));
    const TBDR& larger = bLarger ? B : A;
    const TBDR& smaller = bLarger ? A : B;
    // Starting from A keeps A's sign and exponent places in the result.
    TBDR result = A;
    int borrow = 0;
    for (int i = 0; i <= top; ++i) {
        int difference = larger[i] - smaller[i] - borrow;
        borrow = difference < 0 ? 1 : 0;
        // Mod 10 plus the correction keeps each digit in 0..9. For example, 3-7 gives -4, so
        // borrow 1 and digit 6. A difference of 13 from a digit above 9 becomes 3 with no borrow.
        difference %= 10;
        if (difference < 0)
            difference += 10;
        result[i] = difference;
    }
    TBDR one{};
    one[BDExponentPlace] = 1;
    // Moves up while the top digit is zero, at most MantissaDigits times, so an all-zero result
    // stops. Each move lowers the signed exponent by one: it subtracts from a positive magnitude
    // and adds to a negative one.
    for (int moves = 0; moves < MantissaDigits && result[top] == 0; ++moves) {
        ShiftLeft(result, 1, result);
        if (IsPlus(result[BDExponentSign]))
            SubExponent(result, one, result);
        else
            AddExponent(result, one, result);
    }
    // Example: A = +3 and B = -5, so B is larger. 5-3 gives 2 with A's plus sign, which is flipped
    // here to -2.
    if (bLarger)
        result[BDMantissaSign] = IsPlus(result[BDMantissaSign]) ? MinusCode : PlusCode;
    R = result;
}

void TElektronikaProcessor::Add(TBDR A, TBDR B, TBDR& R)
{
    const int expA = ExpValue(A);
    const int expB = ExpValue(B);
    // The operand with the smaller exponent is shifted down by the difference and copies the
    // other's exponent places; exponents 2 and 5 shift A by 3 places.
    if (expA < expB) {
        ShiftRight(A, expB - expA, A);
        A[BDExponentPlace] = B[BDExponentPlace];
        A[BDExponentPlace + 1] = B[BDExponentPlace + 1];
        A[BDExponentSign] = B[BDExponentSign];
    } else if (expB < expA) {
        ShiftRight(B, expA - expB, B);
        B[BDExponentPlace] = A[BDExponentPlace];
        B[BDExponentPlace + 1] = A[BDExponentPlace + 1];
        B[BDExponentSign] = A[BDExponentSign];
    }
    // Like signs add the magnitudes and keep A's sign; unlike signs leave the sign to SubMantissa.
    if (IsPlus(A[BDMantissaSign]) == IsPlus(B[BDMantissaSign])) {
        AddMantissa(A, B, R);
        R[BDMantissaSign] = A[BDMantissaSign];
    } else {
        SubMantissa(A, B, R);
    }
}

void TElektronikaProcessor::Subtract(TBDR A, TBDR B, TBDR& R)
{
    // Only a plus code becomes MinusCode; any other code becomes PlusCode.
    B[BDMantissaSign] = IsPlus(B[BDMantissaSign]) ? MinusCode : PlusCode;
    Add(A, B, R);
}

bool TElektronikaProcessor::IsAddressCommand(int) const
{
    return false;
}

int TElektronikaProcessor::CodePast(int) const
{
    return 0;
}

int TElektronikaProcessor::ProgramStep(int Address) const
{
    // With a last address of 104, 200 becomes 104 and -3 becomes 0. Without program memory only
    // the lower bound applies.
    if (Address < 0)
        Address = 0;
    if (ProgramMemory && Address > LastAddress())
        Address = LastAddress();
    return Address;
}

int TElektronikaProcessor::ExpValue(const TBDR& R) const
{
    const int value = R[BDExponentPlace + 1] * 10 + R[BDExponentPlace];
    // Only MinusCode makes the exponent negative, so any other sign code reads as positive. Tens 2
    // and units 5 with the minus code give -25.
    return R[BDExponentSign] == MinusCode ? -value : value;
}

void TElektronikaProcessor::SetExpValue(TBDR& R, int Exponent) const
{
    // The magnitude is stored as units and tens with the sign kept apart: -7 gives units 7, tens 0
    // and the minus code.
    R[BDExponentPlace] = std::abs(Exponent) % 10;
    R[BDExponentPlace + 1] = std::abs(Exponent) / 10;
    R[BDExponentSign] = Exponent >= 0 ? PlusCode : MinusCode;
}

void TElektronikaProcessor::RaiseMantissa(TBDR& R)
{
    const int top = MantissaDigits - 1;
    int moves = 0;
    // Counts zero places from the top. Two zero places with exponent +3 shift the mantissa up two
    // and leave exponent +1.
    while (moves < MantissaDigits && R[top - moves] == 0)
        ++moves;
    if (moves == 0)
        return;
    if (moves == MantissaDigits) {
        // An all-zero mantissa keeps its sign code; only its exponent becomes +00.
        SetExpValue(R, 0);
        return;
    }
    ShiftLeft(R, moves, R);
    const int e = ExpValue(R) - moves;
    if (e < -99) {
        // A mantissa keyed with leading zeros and an exponent near -99: the value lies
        // below 1e-99, which the calculator holds as zero.
        R = TBDR{};
        return;
    }
    SetExpValue(R, e);
}

long double TElektronikaProcessor::ToRadians(long double X) const
{
    switch (Angle) {
    case AngleDegrees: return X * Pi / 180;
    case AngleGrads: return X * Pi / 200;
    default: return X;
    }
}

long double TElektronikaProcessor::FromRadians(long double X) const
{
    switch (Angle) {
    case AngleDegrees: return X * 180 / Pi;
    case AngleGrads: return X * 200 / Pi;
    default: return X;
    }
}

long double TElektronikaProcessor::Reduce(long double Period, long double X) const
{
    // Truncation keeps the sign of X: with period 360, 725 maps to 5 and -370 maps to -10.
    return Normalize(X - Period * std::trunc(X / Period));
}

long double TElektronikaProcessor::ReduceAngle(long double X) const
{
    switch (Angle) {
    case AngleDegrees: return Reduce(360, X);
    // The radian turn is the eight-digit constant 6.2831853, not 2*Pi.
    case AngleRadians: return Reduce(6.2831853L, X);
    case AngleGrads: return Reduce(400, X);
    default: return X;
    }
}

bool TElektronikaProcessor::TrySin(long double X, long double& Result) const
{
    Result = FpuSin(ToRadians(ReduceAngle(X)));
    return true;
}

bool TElektronikaProcessor::TryCos(long double X, long double& Result) const
{
    Result = FpuCos(ToRadians(ReduceAngle(X)));
    return true;
}

bool TElektronikaProcessor::TryTan(long double X, long double& Result) const
{
    long double quarter = 0;
    long double half = 0;
    switch (Angle) {
    case AngleDegrees: quarter = 90; half = 180; break;
    case AngleRadians: quarter = 1.5707963L; half = 3.1415926L; break;
    case AngleGrads: quarter = 100; half = 200; break;
    default: break;
    }
    // For an unknown unit, half stays 0, and X goes to the tangent with no reduction and no pole
    // tests.
    const bool known = half != 0;
    if (known && std::fabs(X) == quarter)
        return false;
    // Shifts by a quarter, reduces by a half turn and shifts back. In degrees, 100 becomes 190,
    // then 10, then -80, which has the same tangent. 270 becomes -90 and is refused as a pole at
    // the next test.
    const long double reduced = known ? Reduce(half, X + quarter) - quarter : X;
    if (known && std::fabs(reduced) == quarter)
        return false;
    const long double radians = ToRadians(reduced);
    // As in the sine and cosine wrappers, an argument of 2^63 or more gives 0.
    Result = std::fabs(radians) < MaxReducible ? std::tan(radians) : 0;
    return true;
}

bool TElektronikaProcessor::TryArcSin(long double X, long double& Result) const
{
    // Arc sine and arc cosine accept only -1..1 and give their result in the current angle unit.
    if (X < -1 || X > 1)
        return false;
    Result = FromRadians(std::asin(X));
    return true;
}

bool TElektronikaProcessor::TryArcCos(long double X, long double& Result) const
{
    if (X < -1 || X > 1)
        return false;
    Result = FromRadians(std::acos(X));
    return true;
}

bool TElektronikaProcessor::TryArcTan(long double X, long double& Result) const
{
    Result = FromRadians(std::atan(X));
    return true;
}

bool TElektronikaProcessor::TrySqrt(long double X, long double& Result) const
{
    if (X < 0)
        return false;
    Result = std::sqrt(X);
    return true;
}

bool TElektronikaProcessor::TryLg(long double X, long double& Result) const
{
    // Zero is refused along with negative arguments.
    if (X <= 0)
        return false;
    Result = std::log10(X);
    return true;
}

bool TElektronikaProcessor::TryLn(long double X, long double& Result) const
{
    if (X <= 0)
        return false;
    Result = std::log(X);
    return true;
}

bool TElektronikaProcessor::TryExp(long double X, long double& Result) const
{
    // The bound is on the magnitude, so large negative arguments are refused too rather than
    // giving a tiny result.
    if (std::fabs(X) > 230.2585L)
        return false;
    Result = std::exp(X);
    return true;
}

bool TElektronikaProcessor::TryPow10(long double X, long double& Result) const
{
    // Arguments of magnitude 100 or more are refused here first. The rest go through TryExp as
    // X*ln 10, so its bound still applies; 99 gives about 227.96, which is inside it.
    if (std::fabs(X) >= 100)
        return false;
    return TryExp(X * std::log(10.0L), Result);
}

bool TElektronikaProcessor::TryPower(long double Base, long double Exponent, long double& Result) const
{
    long double logarithm = 0;
    // The power is computed as exp(Exponent * ln Base): base 2 with exponent 10 gives
    // exp(6.931...), about 1024. A zero or negative base is refused.
    if (Base <= 0 || !TryLn(Base, logarithm))
        return false;
    return TryExp(Exponent * logarithm, Result);
}

} // namespace qv

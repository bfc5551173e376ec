/*
 * Adds the MK-61's extra functions to the B3-34 processor: ExecuteSingle handles codes 0x26, 0x2A
 * and 0x30..0x3B here and sends every other code to TB334. Each extra function first finishes the
 * entry, marks the result shown and keeps X in X1. It then works on X's digit places or on its
 * value through GetX, SetX and SetResult. The random generator state OldRandom is shared by
 * RandomNumber, the state file and the service field; the state reader and the service field
 * accept only values that IsRandomState allows.
 */
#include "models/MK61.h"

#include "platform/NumberText.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

constexpr int DegreesToDecimal = 0x26;
constexpr int HoursToDecimal = 0x2A;
constexpr int DecimalToHours = 0x30;
constexpr int AbsoluteValue = 0x31;
constexpr int Sign = 0x32;
constexpr int DecimalToDegrees = 0x33;
constexpr int IntegerPartCode = 0x34;
constexpr int FractionalPartCode = 0x35;
constexpr int MaximumCode = 0x36;
constexpr int LogicAnd = 0x37;
constexpr int LogicOr = 0x38;
constexpr int LogicXor = 0x39;
constexpr int LogicNot = 0x3A;
constexpr int Random = 0x3B;

bool IsExtraFunction(int Code)
{
    return Code == DegreesToDecimal || Code == HoursToDecimal || (Code >= DecimalToHours && Code <= Random);
}

long double Frac(long double X)
{
    // Keeps the sign: Frac(-2.75) is -0.75.
    return X - std::trunc(X);
}

} // namespace

bool IsRandomState(long double Value)
{
    const long double magnitude = std::fabs(Value);
    // Zero qualifies, as does any magnitude in [1, 10): 4.7 and -9.99 qualify, while 0.5 and 10 do
    // not.
    return Value == 0 || (magnitude >= 1 && magnitude < 10);
}

TMK61::TMK61(TMachine* Machine, std::string Name) : TB334(Machine, std::move(Name))
{
    RegisterCount = 15;
    SubDepth = 5;
}

void TMK61::Reset()
{
    OldRandom = 0;
    TB334::Reset();
}

void TMK61::DeclareState(TStateFields& Fields)
{
    TB334::DeclareState(Fields);
    // The MK-61's files carry the angle a second time. Of two equal keys the reader
    // answers with the first, so the second reads back the same value.
    DeclareAngle(Fields);
    Fields.Extended("OldRandom", OldRandom, [](long double Value) { return IsRandomState(Value) ? Value : 0; });
}

void TMK61::DeclareServiceFields(TServiceFields& Fields)
{
    TB334::DeclareServiceFields(Fields);
    Fields.Model.push_back(TextField(
        "SSovietRegisterK", [this] { return FloatToText(OldRandom); },
        [this](std::string_view Text) {
            long double state = 0;
            if (TryTextToFloat(Text, state) && IsRandomState(state))
                OldRandom = state;
        },
        [](std::string_view Text) {
            long double state = 0;
            return TryTextToFloat(Text, state) && IsRandomState(state);
        }));
}

bool TMK61::ExecuteSingle(int Code)
{
    if (!IsExtraFunction(Code))
        return TB334::ExecuteSingle(Code);
    FinishEntry();
    State = B334ResultShown;
    X1 = X;
    switch (Code) {
    case DegreesToDecimal:
        if (ChipExact())
            MinutesToDecimal();
        else
            ToDecimal(360);
        break;
    case HoursToDecimal: ToDecimal(ChipExact() ? 0 : 24); break;
    case DecimalToHours: ToDegreesMinutesSeconds(ChipExact() ? 0 : 24); return true;
    case DecimalToDegrees:
        if (ChipExact())
            DecimalToMinutes();
        else
            ToDegreesMinutesSeconds(360);
        return true;
    case AbsoluteValue: X[BDMantissaSign] = PlusCode; break;
    case Sign: {
        // Zero is tested by value, so a zero with a minus sign still gives 0.
        const bool zero = GetX() == 0;
        if (!zero && X[BDMantissaSign] == PlusCode)
            SetX(1);
        else if (!zero && X[BDMantissaSign] == MinusCode)
            SetX(-1);
        else
            SetX(0);
        break;
    }
    case IntegerPartCode: IntegerPart(); break;
    case FractionalPartCode: FractionalPart(); break;
    case MaximumCode: Maximum(); break;
    case Random: RandomNumber(); return true;
    // The four logic codes clear OldRandom and then go to Logic, which may also drop the stack.
    default:
        OldRandom = 0;
        Logic(Code);
        return true;
    }
    // Only the cases that break reach this line. The conversions to hours or degrees and the
    // random command return first and leave OldRandom as it was.
    OldRandom = 0;
    return true;
}

void TMK61::ToDecimal(long double Period)
{
    if (Period != 0)
        SetResult(Reduce(Period, GetX()));
    for (int step = 0; step < 2; ++step) {
        const long double x = GetX();
        // Two passes turn each sexagesimal pair into hundredths: 1.3030 becomes 150.5, then
        // 15083.33. Dividing by 10000 gives 1.508333, which is 1 + 30.5/60.
        SetResult((std::trunc(x) + Frac(x) / 6 * 10) * 100);
    }
    SetResult(GetX() / 10000);
}

void TMK61::ToDegreesMinutesSeconds(long double Period)
{
    if (Period != 0)
        SetResult(Reduce(Period, GetX()));
    for (int step = 0; step < 2; ++step) {
        const long double x = GetX();
        // The reverse: 1.508333 becomes 130.5, then 13030, and dividing by 10000 gives 1.3030.
        SetResult(std::trunc(x) * 100 + Frac(x) * 60);
    }
    SetResult(GetX() / 10000);
}

void TMK61::MinutesToDecimal()
{
    const long double x = GetX();
    // One pass: 1.30 becomes 150, and dividing by 100 gives 1.5.
    SetResult((std::trunc(x) + Frac(x) / 6 * 10) * 100);
    SetResult(GetX() / 100);
}

void TMK61::DecimalToMinutes()
{
    const long double x = GetX();
    SetResult(std::trunc(x) * 100 + Frac(x) * 60);
    SetResult(GetX() / 100);
}

void TMK61::IntegerPart()
{
    // The places below the point: all eight for a number below 1, none from 1e7 up.
    const int fraction = std::clamp(7 - std::max(ExpValue(X), -1), 0, 8);
    // For 123.45, ExpValue is 2, so fraction is 5 and the five lowest places are cleared, leaving
    // 123.
    for (int place = 0; place < fraction; ++place)
        X[place] = 0;
    // The chips show no sign on the zero left of a number above -1.
    if (ChipExact() && IsXZero())
        X[BDMantissaSign] = PlusCode;
    FinishEntry();
}

void TMK61::FractionalPart()
{
    const int e = ExpValue(X);
    // The whole-number places are the top e + 1 mantissa places. For 123.45 (e is 2), places 7, 6
    // and 5 are cleared. From e 7 up, all eight are cleared; below 1, nothing changes.
    if (e >= 0) {
        const int whole = std::min(e + 1, 8);
        for (int place = 7; place > 7 - whole; --place)
            X[place] = 0;
    }
    FinishEntry();
}

void TMK61::Maximum()
{
    const long double x = GetX();
    const long double y = GetY();
    // If either operand is zero the result is 0. Otherwise the larger one stays in X, and X stays
    // when the two are equal.
    if (x == 0 || y == 0)
        SetX(0);
    else if (y > x)
        X = Y;
}

void TMK61::Logic(int Code)
{
    for (int place = 0; place < 8; ++place) {
        int& digit = X[static_cast<std::size_t>(place)];
        const int other = Y[static_cast<std::size_t>(place)];
        switch (Code) {
        case LogicAnd: digit &= other; break;
        case LogicOr: digit |= other; break;
        case LogicXor: digit ^= other; break;
        // NOT complements within four bits once the mask below is applied, so 3 becomes 12 (C).
        default: digit = ~digit; break;
        }
        digit &= 0x0F;
    }
    // The result shows as 8. and seven hexadecimal places.
    X[7] = 8;
    X[BDExponentPlace] = X[BDExponentPlace + 1] = 0;
    // The chips keep Y.
    if (Code != LogicNot && !ChipExact())
        Drop();
}

void TMK61::RandomNumber()
{
    if (ImprovedRandom)
        OldRandom = Machine->Random().Unit();
    else
        OldRandom = Frac((MantissaValue(Y) + OldRandom + X[1]) * 10 / 3 + 0.404067L);
    SetX(OldRandom);
    // A nonzero state is scaled into [1, 10) in magnitude, so 0.0473 becomes 4.73, while X keeps
    // the unscaled value.
    if (OldRandom != 0)
        while (std::fabs(OldRandom) < 1)
            OldRandom *= 10;
}

} // namespace qv

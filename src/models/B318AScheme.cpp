/*
 * Implements the number handling the non-programmable models share. Execute looks up the model's
 * command row by code and Run dispatches it, sending the operations that act on a finished number
 * through RunOnResult. Numbers live in digit records (X, Y, Registers[0]) that Hold fills from
 * long double values; every arithmetic result passes through Hold, so a value it cannot hold
 * becomes the error. Digit entry writes places 7 down to 0 while DigitPos and PointPos track the
 * digits and the point, and FinishEntry turns that into a mantissa with an exponent. The display
 * runs EnforceRange, then formats X in fixed form.
 */
#include "models/B318AScheme.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace qv {

namespace {

// The smallest magnitude the number record holds, and the first it cannot: values from
// here on round to 1e100, whose exponent has three digits.
constexpr long double Smallest = 1e-99L;
constexpr long double Unholdable = 9.999999995e99L;
// Magnitudes of 1e8 and above do not fit the eight display places; EnforceRange turns them into
// the overflow.
constexpr long double DisplayLimit = 1e8L;
// Nonzero magnitudes up to and including 1e-8 show as 0.
constexpr long double DisplayFloor = 1e-8L;
// Both conversions multiply by these factors directly, so a degree result carries their rounding.
constexpr long double DegreesToRadians = 0.0174533L;
constexpr long double RadiansToDegrees = 57.295779L;

// The floating-point unit reduces arguments of sine, cosine and tangent only below 2^63;
// beyond that the functions give 0.
constexpr long double MaxReducible = 9223372036854775808.0L;

// Kind 0 sine, 1 cosine, anything else tangent, in radians. The negated comparison also sends NaN
// to 0.
long double ForwardFunction(int Kind, long double X)
{
    if (!(std::fabs(X) < MaxReducible))
        return 0;
    switch (Kind) {
    case 0: return std::sin(X);
    case 1: return std::cos(X);
    default: return std::tan(X);
    }
}

} // namespace

long double Trunc6(long double V)
{
    // Cuts towards zero: 1.2345678 gives 1.234567 and -1.2345678 gives -1.234567; it never rounds
    // up.
    return std::trunc(V * 1000000) / 1000000;
}

TB318AScheme::TB318AScheme(TMachine* Machine, std::string Name) : TElektronikaProcessor(Machine, std::move(Name))
{
    MantissaDigits = 8;
    ExponentDigits = 2;
    PlusCode = 0;
    MinusCode = 9;
    RegisterCount = 1;
    SubDepth = 0;
}

void TB318AScheme::Reset()
{
    TElektronikaProcessor::Reset();
    X = Y = TBDR{};
    Registers[0] = TBDR{};
    Operation = 0;
    ConstantOperation = false;
    State = 0;
    DigitPos = 8;
    PointPos = 8;
    PointState = 0;
}

void TB318AScheme::Execute(int Code)
{
    const std::span<const TSchemeCommand> commands = Commands();
    // A code outside the table has no row. In the normal states it still reaches FinalStep, so
    // LastCode records it.
    const TSchemeCommand* row = Code >= 0 && static_cast<std::size_t>(Code) < commands.size() ? &commands[Code] : nullptr;
    if ((State == SchemeOverflow || State == SchemeError) && !(row && row->InError))
        return;
    if (row)
        Run(*row);
    FinalStep(Code);
}

TPendingKind TB318AScheme::PendingKind(int Code) const
{
    const std::span<const TSchemeCommand> commands = Commands();
    if (Code < 0 || static_cast<std::size_t>(Code) >= commands.size())
        return TPendingKind::None;
    return commands[Code].Pending;
}

void TB318AScheme::Run(const TSchemeCommand& Row)
{
    switch (Row.Op) {
    case TSchemeOp::None: return;
    case TSchemeOp::Digit: EnterDigit(Row.Argument, KeepLeadingZeros); return;
    case TSchemeOp::Point: EnterPoint(); return;
    case TSchemeOp::ChangeSign: ChangeSign(); return;
    case TSchemeOp::Correction: Correction(); return;
    case TSchemeOp::Clear: Clear(); return;
    case TSchemeOp::Operation: OperationKey(Row.Code); return;
    case TSchemeOp::Equals: Equals(); return;
    // Clears only X, not the pending operation, and shows the state the row names.
    case TSchemeOp::ClearEntry:
        X = TBDR{};
        State = Row.Shows;
        DigitPos = 8;
        PointPos = 8;
        return;
    case TSchemeOp::ClearMemory: Registers[0] = TBDR{}; return;
    case TSchemeOp::Trigonometric: Trigonometric(Row.Argument); return;
    case TSchemeOp::InverseTrigonometric: InverseTrigonometric(Row.Argument); return;
    case TSchemeOp::DecimalLogarithm: Logarithm(true); return;
    case TSchemeOp::NaturalLogarithm: Logarithm(false); return;
    case TSchemeOp::Exponential: Exponential(); return;
    case TSchemeOp::PowerOfTen: PowerOfTen(); return;
    // x^y passes its own code, which becomes the pending operation.
    case TSchemeOp::Power: BeginPower(Row.Code); return;
    default: RunOnResult(Row); return;
    }
}

void TB318AScheme::RunOnResult(const TSchemeCommand& Row)
{
    // The operand must be a finished number before the row reads it.
    FinishEntry();
    if (Row.ClearsPending) {
        Y = TBDR{};
        Operation = 0;
    }
    // The pending operation is performed first, reversed when constant, and then dropped. After
    // the error nothing else of the row runs.
    if (Row.CompletesPending) {
        if (!Perform(ConstantOperation))
            return;
        Operation = 0;
    }
    // Read after the pending operation, so the row works on its result.
    const long double x = GetX();
    switch (Row.Op) {
    case TSchemeOp::SwapXY:
        std::swap(X, Y);
        break;
    case TSchemeOp::Pi:
        SetX(PiValue);
        break;
    case TSchemeOp::SquareRoot:
        // The negated test also sends NaN to the error.
        if (!(x >= 0)) {
            Error();
            return;
        }
        if (!SetX(std::sqrt(x)))
            return;
        break;
    case TSchemeOp::Reciprocal:
        if (IsZero(X)) {
            Error();
            return;
        }
        if (!SetX(1 / x))
            return;
        break;
    case TSchemeOp::SwapMemory:
        std::swap(X, Registers[0]);
        break;
    case TSchemeOp::MemoryAddSquare:
        // A square of 1e8 or more makes the overflow at once, leaving X and the memory unchanged
        // and skipping Row.Shows.
        if (std::fabs(x * x) >= DisplayLimit) {
            State = SchemeOverflow;
            return;
        }
        if (!SetMemory(x * x + GetMemory()))
            return;
        break;
    case TSchemeOp::MemoryAdd:
        if (!SetMemory(GetMemory() + x))
            return;
        break;
    case TSchemeOp::MemorySubtract:
        if (!SetMemory(GetMemory() - x))
            return;
        break;
    case TSchemeOp::Recall:
        X = Registers[0];
        break;
    case TSchemeOp::RecallOrPi:
        // A second press in a row gives π; the first recalls the memory.
        if (LastCode == Row.Code)
            SetX(PiValue);
        else
            X = Registers[0];
        break;
    case TSchemeOp::Store:
        Registers[0] = X;
        break;
    case TSchemeOp::Percent: {
        // The operand is saved before Percent replaces X, so a KeepsOperand row can leave it in Y
        // and drop the pending operation.
        const TBDR operand = X;
        if (!Percent())
            return;
        if (Row.KeepsOperand) {
            Y = operand;
            Operation = 0;
        }
        break;
    }
    // Ops without a case here leave everything, State included, as it was.
    default:
        return;
    }
    // A row with MakesConstant makes the next equals repeat the pending operation reversed.
    if (Row.MakesConstant)
        ConstantOperation = true;
    State = Row.Shows;
}

void TB318AScheme::DeclareState(TStateFields& Fields)
{
    // A damaged file never reaches past the display places: the numbers hold digits and
    // the two sign codes, the positions stay on the places.
    TElektronikaProcessor::DeclareState(Fields);
    const TRecordRange number = [this](TBDR& R) { Sanitize(R); };
    Fields.Record("X", X, number);
    Fields.Record("Y", Y, number);
    Fields.Integer("Operation", Operation, AcceptedOr([this](std::int64_t Code) {
        return Code == 0 || PendingKind(static_cast<int>(Code)) != TPendingKind::None;
    }, 0));
    DeclareModelState(Fields);
    Fields.Byte("State", State, WithinOr(0, SchemeError, 0));
    Fields.Integer("DigitPos", DigitPos, Clamped(0, 8));
    Fields.Integer("PointPos", PointPos, Clamped(LowestPointPos, 9));
    Fields.Byte("PointState", PointState, Clamped(0, 1));
    // The memory is a number of the display as X and Y are.
    Fields.AfterLoad([this] { Sanitize(Registers[0]); });
}

void TB318AScheme::DeclareRows(TProcessorRows& Rows)
{
    TElektronikaProcessor::DeclareRows(Rows);
    Rows.Stack = {{"Y", &Y}, {"X", &X}};
}

void TB318AScheme::Sanitize(TBDR& R) const
{
    // A place outside 0..9 reads as 0, in the mantissa and in the two exponent places alike.
    for (int place = 0; place < 8; ++place)
        if (R[place] < 0 || R[place] > 9)
            R[place] = 0;
    for (int place = BDExponentPlace; place < BDExponentPlace + 2; ++place)
        if (R[place] < 0 || R[place] > 9)
            R[place] = 0;
    // Any sign code other than the plus code becomes minus, so a damaged sign shows as negative.
    if (R[BDMantissaSign] != PlusCode)
        R[BDMantissaSign] = MinusCode;
    if (R[BDExponentSign] != PlusCode)
        R[BDExponentSign] = MinusCode;
}

bool TB318AScheme::IsZero(const TBDR& R)
{
    // Only the mantissa counts, so a minus zero or a zero with an exponent is still zero.
    for (int place = 0; place < 8; ++place)
        if (R[place] != 0)
            return false;
    return true;
}

bool TB318AScheme::Hold(long double Value, TBDR& R) const
{
    // Infinite and NaN values fail, as do too large ones. The caller decides whether that shows
    // the error: SetX and SetMemory do, and PowerOfTen sets the error state itself.
    if (!std::isfinite(Value) || std::fabs(Value) >= Unholdable)
        return false;
    // An underflow becomes an exact zero instead of failing.
    if (std::fabs(Value) < Smallest)
        Value = 0;
    ToBD(Value, R);
    return true;
}

bool TB318AScheme::SetX(long double Value)
{
    if (Hold(Value, X))
        return true;
    Error();
    return false;
}

bool TB318AScheme::SetMemory(long double Value)
{
    if (Hold(Value, Registers[0]))
        return true;
    Error();
    return false;
}

void TB318AScheme::Error()
{
    // Only X is cleared; Y, the memory and the pending operation stay.
    State = SchemeError;
    X = TBDR{};
}

void TB318AScheme::SetExponent(TBDR& R, int Exponent) const
{
    // Exponents past two digits are clamped, so -150 stores as -99. -37 puts 7 in the units place,
    // 3 in the tens place and the minus code in the sign.
    Exponent = std::clamp(Exponent, -99, 99);
    R[BDExponentPlace] = std::abs(Exponent) % 10;
    R[BDExponentPlace + 1] = std::abs(Exponent) / 10;
    R[BDExponentSign] = Exponent < 0 ? MinusCode : PlusCode;
}

void TB318AScheme::BeginEntry()
{
    // Only State 0 moves X into Y. After equals or C the state is 1, so Y keeps the constant
    // operand.
    if (State == 0)
        Y = X;
    X = TBDR{};
    State = SchemeEntry;
    DigitPos = 8;
    PointPos = 8;
    PointState = 0;
}

void TB318AScheme::EnterDigit(int Digit, bool KeepLeadingZeros)
{
    if (State == 0 || State == 1)
        BeginEntry();
    // With nothing typed yet, a 0 leaves X at 0 and sets State 1. The next digit then begins
    // afresh without moving X into Y again.
    if (Digit == 0 && !KeepLeadingZeros && DigitPos == 8 && PointPos == 8) {
        State = 1;
        return;
    }
    // Places fill from 7 downwards, and PointPos follows the last digit until a point is typed.
    // Typing 1 then 2 stores X[7]=1 and X[6]=2 and leaves DigitPos 6, PointPos 7.
    if (DigitPos >= 1) {
        X[DigitPos - 1] = Digit;
        if (PointState == 0)
            PointPos = DigitPos;
        --DigitPos;
    }
}

void TB318AScheme::EnterPoint()
{
    if (State != SchemeEntry)
        BeginEntry();
    PointState = 1;
    // A point as the first key stands for "0.": the 0 takes place 7 and the point sits after it at
    // 8.
    if (DigitPos == 8) {
        X[7] = 0;
        DigitPos = 7;
        PointPos = 8;
    }
}

void TB318AScheme::ChangeSign()
{
    X[BDMantissaSign] = X[BDMantissaSign] == PlusCode ? MinusCode : PlusCode;
}

void TB318AScheme::FinishEntry()
{
    if (State == SchemeEntry) {
        // Each digit before the point raises the exponent by one: "12" (PointPos 7) adds 1, ".5"
        // (PointPos 8) adds 0.
        SetExponent(X, ExpValue(X) - PointPos + 8);
        State = 0;
        DigitPos = 8;
        PointPos = 8;
        PointState = 0;
    }
    // This also runs outside an entry, bringing any result up over its leading zeros. ".05" has 0
    // in places 7 and 6, so two shifts lower the exponent by 2.
    int moves = 0;
    while (moves < 8 && X[7] == 0) {
        ShiftLeft(X, 1, X);
        ++moves;
    }
    // An all-zero mantissa gets exponent 0 rather than one lowered by 8.
    if (moves == 8)
        SetExponent(X, 0);
    else if (moves > 0)
        SetExponent(X, ExpValue(X) - moves);
}

void TB318AScheme::Correction()
{
    if (State != SchemeEntry)
        return;
    // Typed digits occupy places DigitPos..7, so raising DigitPos drops the last one: after "12"
    // DigitPos goes from 6 to 7 and place 6 is cleared.
    ++DigitPos;
    if (DigitPos > 8) {
        X = Y;
        DigitPos = 8;
        PointPos = 8;
        State = 0;
    } else {
        // The point cannot sit below the remaining digits. "12" had PointPos 7, which equals the
        // new DigitPos and so becomes 8, after the "1".
        PointPos = std::max(PointPos, DigitPos);
        if (PointPos == DigitPos)
            PointPos = DigitPos + 1;
        for (int place = 0; place < DigitPos; ++place)
            X[place] = 0;
    }
    // The entry ends here, so a second correction finds no entry and does nothing.
    FinishEntry();
}

bool TB318AScheme::PerformKeepingOperand()
{
    // Y takes the old X after Perform, which reads Y as the first operand. Example 2 + 3 +: X
    // becomes 5 and Y 3.
    const TBDR operand = X;
    if (!Perform(false))
        return false;
    Y = operand;
    return true;
}

bool TB318AScheme::Perform(bool Reversed)
{
    const long double x = GetX();
    const long double y = GetY();
    switch (PendingKind(Operation)) {
    case TPendingKind::Add: return SetX(y + x);
    // Reversed keeps the constant on the right: 9 − 4 = gives 5, and a second = gives 5 − 4 = 1.
    case TPendingKind::Subtract: return SetX(Reversed ? x - y : y - x);
    case TPendingKind::Multiply: return SetX(y * x);
    case TPendingKind::Divide:
        // The divisor is Y when reversed and X otherwise.
        if (Reversed ? IsZero(Y) : IsZero(X)) {
            Error();
            return false;
        }
        return SetX(Reversed ? x / y : y / x);
    // Y holds the logarithm BeginPower left, so this is the base to the exponent. 2 xʸ 3 = gives
    // exp(0.693147 × 3), a little below 8, because the logarithm was cut to six decimals.
    case TPendingKind::Power: return SetX(std::exp(y * x));
    case TPendingKind::None: break;
    }
    return true;
}

bool TB318AScheme::Percent()
{
    const long double x = GetX();
    const long double y = GetY();
    switch (PendingKind(Operation)) {
    // Y is the base: 200 + 15 % gives 230, 200 − 15 % gives 170, 200 × 15 % gives 30, and 30 ÷ 15
    // % gives 200.
    case TPendingKind::Add: return SetX(y + y / 100 * x);
    case TPendingKind::Subtract: return SetX(y - y / 100 * x);
    case TPendingKind::Multiply: return SetX(y / 100 * x);
    case TPendingKind::Divide:
        if (IsZero(X)) {
            Error();
            return false;
        }
        return SetX(y * 100 / x);
    default: return true;
    }
}

void TB318AScheme::Trigonometric(int Kind)
{
    Y = TBDR{};
    Operation = 0;
    FinishEntry();
    // In degrees the converted argument is stored into X first; in radians X is used as it stands.
    if (AngleSwitch == 0 && !SetX(Normalize(GetX() * DegreesToRadians)))
        return;
    const long double r = ForwardFunction(Kind, GetX());
    // A non-finite result marks the error but, unlike Error, leaves X holding the argument.
    if (!std::isfinite(r)) {
        State = SchemeError;
        return;
    }
    if (SetX(Trunc6(r)))
        State = 0;
}

void TB318AScheme::InverseTrigonometric(int Kind)
{
    Y = TBDR{};
    Operation = 0;
    FinishEntry();
    const long double x = GetX();
    // Arcsine and arccosine need |x| ≤ 1; arctangent takes any value.
    if (Kind < 2 && std::fabs(x) > 1) {
        Error();
        return;
    }
    const long double a = Kind == 0 ? std::asin(x) : Kind == 1 ? std::acos(x) : std::atan(x);
    // The cut is made in radians, before the degree conversion. Arcsine of 1 multiplies 1.570796
    // by 57.295779, about 89.99998 before Normalize.
    if (!SetX(Trunc6(a)))
        return;
    if (AngleSwitch == 0 && !SetX(Normalize(GetX() * RadiansToDegrees)))
        return;
    State = 0;
}

void TB318AScheme::Logarithm(bool Decimal)
{
    Y = TBDR{};
    Operation = 0;
    FinishEntry();
    const long double x = GetX();
    // Zero, negative and NaN arguments show the error.
    if (!(x > 0)) {
        Error();
        return;
    }
    if (SetX(Trunc6(Decimal ? std::log10(x) : std::log(x))))
        State = 0;
}

void TB318AScheme::Exponential()
{
    Y = TBDR{};
    Operation = 0;
    FinishEntry();
    // A result past the record's range fails SetX, which shows the error with X := 0.
    if (SetX(Trunc6(std::exp(GetX()))))
        State = 0;
}

void TB318AScheme::PowerOfTen()
{
    Y = TBDR{};
    Operation = 0;
    FinishEntry();
    TBDR result{};
    // The result is held in a separate record, so a failure leaves X untouched.
    if (!Hold(Trunc6(std::pow(10.0L, GetX())), result)) {
        State = SchemeError;
        return;
    }
    X = result;
    State = 0;
}

void TB318AScheme::BeginPower(int PowerCode)
{
    Y = TBDR{};
    Operation = 0;
    FinishEntry();
    const long double x = GetX();
    // Only a positive base has a logarithm; zero and negative bases show the error.
    if (!(x > 0)) {
        Error();
        return;
    }
    if (!SetX(Trunc6(std::log(x))))
        return;
    // With State 0, the first digit of the exponent copies this logarithm from X into Y again.
    Y = X;
    Operation = PowerCode;
    State = 0;
}

void TB318AScheme::FinalStep(int Code)
{
    // Only numbers below 1 are cut. With exponent -k the top k display places hold leading zeros,
    // so the k lowest mantissa places go: 1.2345678e-2 keeps 1.23456 and shows 0.0123456.
    if (X[BDExponentSign] == MinusCode) {
        const int k = std::clamp(X[BDExponentPlace], 0, 8);
        for (int place = 0; place < k; ++place)
            X[place] = 0;
    }
    LastCode = Code;
}

void TB318AScheme::EnforceRange()
{
    if (State != 0 && State != 1)
        return;
    const long double x = GetX();
    // Exactly 1e-8 also becomes 0; only larger magnitudes stay.
    if (x != 0 && std::fabs(x) <= DisplayFloor) {
        X = TBDR{};
    } else if (std::fabs(x) >= DisplayLimit) {
        // 123456789 is held as 1.23456789 and shown after the overflow mark.
        Hold(x / DisplayLimit, X);
        State = SchemeOverflow;
    }
    const long double memory = GetMemory();
    // The memory is checked too, so an overflowing memory marks the display even with X in range.
    if (std::fabs(memory) >= DisplayLimit) {
        Hold(memory / DisplayLimit, Registers[0]);
        State = SchemeOverflow;
    }
}

void TB318AScheme::NumberText(TIndicatorText& Text, bool SignAtEnd) const
{
    // Room for nine leading zeros, eight digits, the point and the padding.
    char body[24];
    int length = 0;
    bool belowOne = false;
    // During entry the typed places show as they are, with the point placed from PointPos. "12"
    // has two typed places and point index 2, giving "12."; ".5" gives "0.5".
    if (State == SchemeEntry) {
        const int typed = 8 - std::clamp(DigitPos, 0, 8);
        const int point = std::clamp(9 - PointPos, 0, typed);
        for (int i = 0; i < typed; ++i) {
            if (i == point)
                body[length++] = '.';
            body[length++] = DigitChar(X[7 - i]);
        }
        if (point == typed)
            body[length++] = '.';
    } else {
        // Only the units place of the exponent counts: the display holds 8 places.
        const int units = std::clamp(X[BDExponentPlace], 0, 9);
        const int e = X[BDExponentSign] == MinusCode ? -units : units;
        belowOne = e < 0;
        char digits[18];
        int count = 0;
        // A negative exponent puts that many zeros in front, the first before the point.
        for (int i = 0; i < -e; ++i)
            digits[count++] = '0';
        for (int place = 7; place >= 0; --place)
            digits[count++] = DigitChar(X[place]);
        // A number of 1 or more has e + 1 digits before the point. An e of 9 needs 10, so zeros
        // are padded behind.
        const int point = belowOne ? 1 : e + 1;
        while (count < point)
            digits[count++] = '0';
        for (int i = 0; i < count; ++i) {
            if (i == point)
                body[length++] = '.';
            body[length++] = digits[i];
        }
        if (point == count)
            body[length++] = '.';
        int keep = 0;
        // PointPos -1 keeps two decimals: 12.5 (e 1) keeps 5 characters, "12.50".
        if (PointPos == -1 && !IsZero(X))
            keep = belowOne ? 4 : e + 4;
        // Trailing zeros go, but the point stops the trim, so 12 shows "12.".
        while (length > keep && body[length - 1] == '0')
            --length;
    }
    const char sign = X[BDMantissaSign] == PlusCode ? ' ' : '-';
    int written = 0;
    // 0.0123456 with its sign takes exactly ten characters.
    const int limit = belowOne ? 10 : TIndicatorText::Capacity;
    auto put = [&](char C) {
        if (written < limit) {
            Text.Append(C);
            ++written;
        }
    };
    if (!SignAtEnd)
        put(sign);
    // The padding in front right-aligns the body in 9 characters.
    for (int i = length; i < 9; ++i)
        put(' ');
    for (int i = 0; i < length; ++i)
        put(body[i]);
    if (SignAtEnd)
        put(sign);
}

void TB318AScheme::BuildIndicator(int, TIndicatorText& Text)
{
    EnforceRange();
    Text.Clear();
    // The error display ignores X and always shows 0.
    if (State == SchemeError) {
        Text.Append(OverflowMark);
        for (int i = 0; i < 8; ++i)
            Text.Append(' ');
        Text.Append('0');
        Text.Append('.');
        return;
    }
    if (State == SchemeOverflow)
        Text.Append(OverflowMark);
    NumberText(Text, false);
}

} // namespace qv

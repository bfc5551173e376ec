/*
 * Executes B3-34 command codes on an 8-digit stack X, Y, Z, T with the previous-X register X1, 14
 * registers and a five-entry return stack. DoExecute is the entry: a jump or conditional code
 * waits in PrvOpCode for the next code as its address, and everything else goes to ExecuteSingle.
 * Number entry writes digits into X and is normalised by FinishEntry, which operations call first.
 * Arithmetic runs in long double or, after SetChipExact(true), through the chip-number routines.
 */
#include "models/B334.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace qv {

namespace {

// Results below Smallest in magnitude become zero, and above Largest the long double arithmetic
// reports an overflow error.
constexpr long double Smallest = 1e-99L;
constexpr long double Largest = 9.9999999e99L;
// The mantissa of 1 as the chips' arithmetic holds it.
constexpr std::int64_t Low8 = 10'000'000;

// Codes of the one-step commands that ExecuteSingle dispatches on.
constexpr int PointKey = 0x0A;
constexpr int SignKey = 0x0B;
constexpr int ExponentKey = 0x0C;
constexpr int ClearX = 0x0D;
constexpr int EnterKey = 0x0E;
constexpr int RecallX1 = 0x0F;

// The eight codes 0x57 to 0x5E, which like a jump take the next code as their address.
bool IsConditionalOrLoop(int Code)
{
    return Code >= 0x57 && Code <= 0x5E;
}

} // namespace

// With a pointer cast FMachine is null on any other machine, so Mode then reports calculation and
// SetMode does nothing.
TB334::TB334(TMachine* Machine, std::string Name)
    : TElektronikaProcessor(Machine, std::move(Name)),
      FMachine(dynamic_cast<TElektronikaProgrammableMachine*>(Machine))
{
    MantissaDigits = 8;
    ExponentDigits = 2;
    PlusCode = 0;
    MinusCode = 9;
    RegisterCount = 14;
    SubDepth = 5;
    Angle = AngleRadians;
}

// ExtraAddresses tops the address count up to 100, or 160 when memory holds more than 100 steps:
// 98 steps give 2 and 105 give 55. When off, or with no memory, it is 0, and IP is passed through
// SetIP again for the new count.
void TB334::SetChipExact(bool On)
{
    FChipExact = On;
    ExtraAddresses = 0;
    if (On && ProgramMemory)
        ExtraAddresses = (ProgramMemory->Size() > 100 ? 160 : 100) - ProgramMemory->Size();
    SetIP(IP);
}

void TB334::Reset()
{
    State = B334ResultShown;
    Display.fill(15);
    Display[7] = 0;
    IndicatorPoint = true;
    IndicatorPointPos = 2;
    OldExp = 0;
    for (int i = 0; i < RegisterCount; ++i)
        Registers[static_cast<std::size_t>(i)] = TBDR{};
    for (int i = 0; i < SubDepth; ++i)
        Sub[static_cast<std::size_t>(i)] = 0;
    X = Y = Z = T = X1 = TBDR{};
    SetIP(0);
    DigitPos = 8;
    PointPos = 8;
    PointState = false;
    PrvOpCode = 0;
    Doubled = false;
    TElektronikaProcessor::Reset();
}

void TB334::DeclareState(TStateFields& Fields)
{
    TElektronikaProcessor::DeclareState(Fields);
    // A damaged file must not reach past the mantissa places or the display, nor carry
    // an exponent correction or a pending command the keys could never make.
    Fields.Byte("State", State, WithinOr(B334ResultShown, B334ErrorKept, B334ResultShown));
    Fields.Record("Indicator", Display);
    Fields.Boolean("IndicatorPoint", IndicatorPoint);
    Fields.Integer("IndicatorPointPos", IndicatorPointPos, Clamped(0, 12));
    Fields.Integer("OldExp", OldExp, Clamped(-99, 99));
    Fields.ShortInt("FE", FE);
    Fields.ShortInt("FM", FM);
    Fields.Record("X", X);
    Fields.Record("Y", Y);
    Fields.Record("Z", Z);
    Fields.Record("T", T);
    Fields.Record("X1", X1);
    DeclareAngle(Fields);
    Fields.Integer("DigitPos", DigitPos, Clamped(0, 8));
    Fields.Integer("PointPos", PointPos, Clamped(0, 8));
    Fields.Byte("PointState", PointState);
    Fields.Integer("PrvOpCode", PrvOpCode,
                   AcceptedOr([this](std::int64_t Code) { return IsAddressCommand(static_cast<int>(Code)); }, 0));
    Fields.Boolean("Doubled", Doubled);
}

void TB334::DeclareAngle(TStateFields& Fields)
{
    Fields.Byte("Angle", Angle, WithinOr(AngleDegrees, AngleGrads, AngleRadians));
}

void TB334::DeclareRows(TProcessorRows& Rows)
{
    TElektronikaProcessor::DeclareRows(Rows);
    Rows.Stack = {{"T", &T}, {"Z", &Z}, {"Y", &Y}, {"X", &X}, {"X1", &X1}};
}

void TB334::DeclareServiceFields(TServiceFields& Fields)
{
    static constexpr int Units[] = {AngleRadians, AngleDegrees, AngleGrads};
    Fields.Angle.push_back(UnitChoice("SSovietAngle", {"SRadians", "SDegrees", "SGrads"}, Units, Angle));
}

void TB334::Execute(int Code)
{
    DoExecute(Code);
}

bool TB334::IsAddressCommand(int Code) const
{
    return Code == B334Jump || Code == B334Call || IsConditionalOrLoop(Code);
}

void TB334::DoExecute(int Code)
{
    // Any command clears a shown or kept error before it runs.
    if (State == B334ErrorShown || State == B334ErrorKept)
        State = B334ResultShown;
    if (PrvOpCode > 0) {
        ExecuteAddress(Code);
        PrvOpCode = 0;
        Doubled = true;
        // An address step that failed keeps its error on the display.
        if (State < B334ErrorShown)
            State = B334ResultShown;
    } else if (!ExecuteSingle(Code) && (Code == B334Jump || IsConditionalOrLoop(Code))) {
        PrvOpCode = Code;
    }
    // After every command X's exponent sign must be one of the two sign codes, and any other value
    // raises an error without moving IP.
    if (X[BDExponentSign] != PlusCode && X[BDExponentSign] != MinusCode)
        Error(false);
}

// Looks at the eight mantissa places only, so a signed zero or a zero with an exponent still
// counts as zero.
bool TB334::IsXZero() const
{
    for (int i = 0; i < 8; ++i)
        if (X[i] != 0)
            return false;
    return true;
}

// The old T is lost, and X keeps its value for the caller to overwrite.
void TB334::Lift()
{
    T = Z;
    Z = Y;
    Y = X;
}

// T stays in place as well as moving to Z, and X is left for the caller to set.
void TB334::Drop()
{
    Y = Z;
    Z = T;
}

int TB334::Mode() const
{
    return FMachine ? FMachine->Mode() : ModeCalculation;
}

void TB334::SetMode(int Mode)
{
    if (FMachine)
        FMachine->SetMode(Mode);
}

// Past the last address IP wraps to 0; without program memory IP + 1 goes to SetIP unchecked.
void TB334::AdvanceIP()
{
    int next = IP + 1;
    if (ProgramMemory && next > LastAddress())
        next = 0;
    SetIP(next);
}

// The low four bits pick the register, so 0x4E and 0x6E give 14, one past the registers, and use
// register 0.
int TB334::DirectRegister(int Code) const
{
    const int n = Code & 0x0F;
    return n < RegisterCount ? n : 0;
}

void TB334::SetResult(long double Value)
{
    // The number record holds two exponent digits; like the arithmetic, the functions
    // flush what lies below 1e-99 to zero.
    if (std::fabs(Value) < Smallest)
        Value = 0;
    SetX(Value);
}

// Typing 1, 2, point, 3 leaves DigitPos 5 and PointPos 7, so the exponent becomes 0 + 0 + 8 - 7 =
// 1, giving 12.3. OldExp carries the shifts from EnterExponent and is cleared once added.
void TB334::FinishEntry()
{
    if (State == B334MantissaEntry || State == B334ExponentEntry) {
        for (int place = 7; place >= DigitPos; --place)
            X[place] = Display[place];
        if (State == B334MantissaEntry)
            for (int place = 0; place < DigitPos; ++place)
                X[place] = 0;
        int e = ExpValue(X) + OldExp;
        if (State == B334MantissaEntry)
            e += 8 - PointPos;
        SetExpValue(X, e);
        State = B334ResultShown;
        OldExp = 0;
    }
    RaiseMantissa(X);
}

// Shows the error pattern and hides the point. When Advance is set and a program runs, it moves IP
// one step on, then drops to calculation mode, and the error stays until the next command.
void TB334::Error(bool Advance)
{
    static constexpr int ErrorPlaces[8] = {15, 15, 15, 13, 0, 13, 13, 14};
    Display[BDMantissaSign] = 15;
    for (int place = 0; place < 8; ++place)
        Display[place] = ErrorPlaces[place];
    Display[BDExponentSign] = 15;
    Display[BDExponentPlace] = Display[BDExponentPlace + 1] = 15;
    IndicatorPoint = false;
    DigitPos = 7;
    State = B334ErrorShown;
    if (Advance && Mode() == ModeRunning)
        AdvanceIP();
    SetMode(ModeCalculation);
    State = B334ErrorKept;
}

void TB334::EnterDigit(int Digit)
{
    // The first digit after a result lifts the stack, while after EnterKey or Cx (EntryArmed) it
    // overwrites X without lifting.
    if (State == B334ResultShown || State == B334EntryArmed) {
        if (State == B334ResultShown)
            Lift();
        X = TBDR{};
        X[BDMantissaSign] = PlusCode;
        X[BDExponentSign] = PlusCode;
        State = B334MantissaEntry;
        DigitPos = 8;
        PointPos = 8;
        PointState = false;
        OldExp = 0;
        Display[BDExponentPlace] = Display[BDExponentPlace + 1] = 15;
        Display[BDExponentSign] = 15;
    }
    if (State == B334MantissaEntry) {
        // Digits past the eighth are ignored, and PointPos follows each digit until a point is
        // typed.
        if (DigitPos > 0) {
            X[DigitPos - 1] = Digit;
            if (!PointState)
                PointPos = DigitPos;
            --DigitPos;
        }
        return;
    }
    // The exponent digits shift left, and with OldExp the value must stay within ±99: 4 then 5
    // gives 45, and with OldExp 60 that is 105, an error.
    int v = X[BDExponentPlace] * 10 + Digit;
    if (X[BDExponentSign] == MinusCode)
        v = -v;
    v += OldExp;
    if (v > 99 || v < -99) {
        FinishEntry();
        Error(false);
        return;
    }
    X[BDExponentPlace + 1] = X[BDExponentPlace];
    X[BDExponentPlace] = Digit;
}

void TB334::EnterPoint()
{
    if (State == B334ExponentEntry)
        Error(true);
    else
        PointState = true;
}

void TB334::ChangeSign()
{
    if (State == B334ExponentEntry) {
        const int flipped = -ExpValue(X) + OldExp;
        if (flipped > 99 || flipped < -99) {
            // Turning the sign round would carry the exponent past two digits; the digit
            // keys stop at the same limit.
            FinishEntry();
            Error(false);
            return;
        }
        X[BDExponentSign] = X[BDExponentSign] == MinusCode ? PlusCode : MinusCode;
        return;
    }
    // A zero mantissa always becomes negative rather than toggling.
    if (IsXZero())
        X[BDMantissaSign] = MinusCode;
    else
        X[BDMantissaSign] = X[BDMantissaSign] == PlusCode ? MinusCode : PlusCode;
    // The sign change ends mantissa entry, and EntryArmed lets the next digit start a new number
    // without lifting.
    const bool entering = State == B334MantissaEntry;
    FinishEntry();
    if (entering)
        State = B334EntryArmed;
}

void TB334::EnterExponent()
{
    // X's exponent so far and the point shift move into OldExp because the exponent places restart
    // from 00 below.
    OldExp += ExpValue(X);
    if (State == B334MantissaEntry)
        OldExp += 8 - PointPos;
    else
        // Outside mantissa entry the display places show X with its trailing zeros
        // blanked; X's own digits are the ones the exponent belongs to.
        DigitPos = 8;
    if (IsXZero()) {
        DigitPos = 8;
        PointPos = 8;
        const int first = Display[7] == 14 ? 13 : (X[7] + 1) % 16;
        X[7] = first;
        Display[7] = first;
    }
    X[BDExponentPlace] = X[BDExponentPlace + 1] = 0;
    X[BDExponentSign] = PlusCode;
    State = B334ExponentEntry;
}

void TB334::Arithmetic(int Code)
{
    FinishEntry();
    State = B334ResultShown;
    // The chip path runs first, and the long double path runs only when it declines.
    X1 = X;
    if (FChipExact && ChipArithmetic(Code))
        return;
    const long double y = GetY();
    const long double x = GetX();
    long double r = 0;
    switch (Code) {
    case 0x10: r = y + x; break;
    case 0x11: r = y - x; break;
    case 0x12: r = y * x; break;
    // Division, 0x13: by zero it reports an error and goes on with a zero result.
    default:
        if (IsXZero()) {
            r = 0;
            Error(true);
        } else {
            r = y / x;
        }
        break;
    }
    if (std::fabs(r) < Smallest) {
        r = 0;
    } else if (!(std::fabs(r) <= Largest)) {
        r = 0;
        Error(false);
    }
    SetX(r);
    Drop();
}

bool TB334::ChipArithmetic(int Code)
{
    TChipNumber y;
    TChipNumber x;
    // An operand the chip routines cannot read sends the caller back to the long double path.
    if (!ReadChipNumber(Y, y) || !ReadChipNumber(X, x))
        return false;
    if (Code == 0x13 && x.Mantissa == 0) {
        // The chips show the error with the operands still on the stack.
        Error(true);
        return true;
    }
    switch (Code) {
    case 0x10: SetChipResult(ChipAdd(y, x)); break;
    case 0x11: SetChipResult(ChipSubtract(y, x)); break;
    case 0x12: SetChipResult(ChipMultiply(y, x)); break;
    default: SetChipResult(ChipDivide(y, x)); break;
    }
    Drop();
    return true;
}

void TB334::SetChipResult(const TChipNumber& Result)
{
    // Overflow zeroes X and reports an error, while underflow only zeroes X.
    if (Result.Exponent > 99) {
        X = TBDR{};
        Error(false);
    } else if (Result.Exponent < -99) {
        X = TBDR{};
    } else {
        WriteChipNumber(Result, X);
    }
}

void TB334::Square()
{
    FinishEntry();
    State = B334ResultShown;
    X1 = X;
    TChipNumber x;
    if (FChipExact && ReadChipNumber(X, x)) {
        const TChipNumber square = ChipMultiply(x, x);
        if (square.Exponent > 99)
            Error(false);
        else
            SetChipResult(square);
    } else if (std::abs(2 * ExpValue(X)) > 99) {
        Error(false);
    } else {
        SetResult(GetX() * GetX());
    }
}

void TB334::Reciprocal()
{
    FinishEntry();
    State = B334ResultShown;
    if (IsXZero()) {
        if (FChipExact) {
            // The chips copy X to X1 first and stop a program two steps on.
            X1 = X;
            Error(true);
            if (!FStepping)
                AdvanceIP();
        } else {
            Error(true);
        }
        return;
    }
    X1 = X;
    TChipNumber x;
    if (FChipExact && ReadChipNumber(X, x)) {
        // Low8 with exponent 0 is 1, so this divides 1 by X.
        SetChipResult(ChipDivide({Low8, 0}, x));
        return;
    }
    const long double r = 1 / GetX();
    // A zero made of non-decimal digits, or a value past the range, faults.
    if (!(std::fabs(r) <= Largest))
        Error(true);
    else
        SetResult(r);
}

void TB334::ClearEntry()
{
    X = TBDR{};
    // On the chips a digit after Cx still lifts the stack when Cx followed a completed
    // operation; after В↑ or during entry it does not.
    if (!FChipExact || State != B334ResultShown)
        State = B334EntryArmed;
    DigitPos = 8;
    PointPos = 8;
    PointState = false;
}

void TB334::FunctionOfX(int Code)
{
    FinishEntry();
    State = B334ResultShown;
    X1 = X;
    if (FChipExact && ChipFunctionOfX(Code))
        return;
    const long double x = GetX();
    long double r = 0;
    bool ok = false;
    switch (Code) {
    case 0x15: ok = TryPow10(x, r); break;
    case 0x16: ok = TryExp(x, r); break;
    case 0x17: ok = TryLg(x, r); break;
    case 0x18: ok = TryLn(x, r); break;
    case 0x19: ok = TryArcSin(x, r); break;
    case 0x1A: ok = TryArcCos(x, r); break;
    case 0x1B: ok = TryArcTan(x, r); break;
    case 0x1C: ok = TrySin(x, r); break;
    case 0x1D: ok = TryCos(x, r); break;
    case 0x1E: ok = TryTan(x, r); break;
    case 0x21: ok = TrySqrt(x, r); break;
    default: ok = TryPower(x, GetY(), r); break;
    }
    // On failure X keeps its value and the error moves a running program on.
    if (ok)
        SetResult(r);
    else
        Error(true);
}

// Returns false for codes it does not handle, so DoExecute can keep a jump or conditional pending;
// control and indirect codes return what their handlers return.
bool TB334::ExecuteSingle(int Code)
{
    if (Code >= 0 && Code <= 9) {
        EnterDigit(Code);
        return true;
    }
    switch (Code) {
    case PointKey: EnterPoint(); return true;
    case SignKey: ChangeSign(); return true;
    case ExponentKey: EnterExponent(); return true;
    case ClearX: ClearEntry(); return true;
    case EnterKey:
        FinishEntry();
        Lift();
        State = B334EntryArmed;
        return true;
    case RecallX1:
        FinishEntry();
        State = B334ResultShown;
        Lift();
        X = X1;
        return true;
    case 0x10: case 0x11: case 0x12: case 0x13:
        Arithmetic(Code);
        return true;
    case 0x14:
        FinishEntry();
        State = B334ResultShown;
        // X1 is the swap's temporary, so it ends holding the old X.
        X1 = X;
        X = Y;
        Y = X1;
        return true;
    case 0x15: case 0x16: case 0x17: case 0x18: case 0x19: case 0x1A: case 0x1B: case 0x1C: case 0x1D:
    case 0x1E: case 0x21: case 0x24:
        FunctionOfX(Code);
        return true;
    case 0x20:
        FinishEntry();
        State = B334ResultShown;
        if (FChipExact)
            X1 = X;
        Lift();
        SetX(3.1415926L);
        return true;
    case 0x22: Square(); return true;
    case 0x23: Reciprocal(); return true;
    case 0x25:
        FinishEntry();
        State = B334ResultShown;
        X1 = X;
        X = Y;
        Y = Z;
        Z = T;
        T = X1;
        return true;
    case 0x3E:
        FinishEntry();
        State = B334ResultShown;
        X1 = X;
        X = Y;
        return true;
    case 0x54: case 0x55: case 0x56:
        FinishEntry();
        State = B334ResultShown;
        return true;
    default:
        break;
    }
    // These codes always fail, and IP moves on unless the chips are stepped from the keyboard.
    if ((Code >= 0x26 && Code <= 0x2A) || (Code >= 0x30 && Code <= 0x3A)) {
        Error(true);
        // Stepped from the keyboard, the chips move on by one step only.
        if (!FChipExact || !FStepping)
            AdvanceIP();
        return true;
    }
    if (Code >= 0x40 && Code <= 0x4E) {
        FinishEntry();
        State = B334ResultShown;
        Registers[static_cast<std::size_t>(DirectRegister(Code))] = X;
        return true;
    }
    if (Code >= 0x60 && Code <= 0x6E) {
        FinishEntry();
        State = B334ResultShown;
        Lift();
        X = Registers[static_cast<std::size_t>(DirectRegister(Code))];
        return true;
    }
    // Control codes are tested before the wider indirect range.
    if (Code >= B334RunStop && Code <= B334Call)
        return ExecuteControl(Code);
    if (Code >= 0x70 && Code <= 0xEF)
        return ExecuteIndirect(Code);
    return false;
}

} // namespace qv

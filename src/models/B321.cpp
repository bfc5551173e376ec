/*
 * Execute hands a code to ExecuteBranch when an earlier address command left PrvOpCode set, and to
 * ExecuteCommand otherwise. ExecuteCommand handles digits, the point, the sign, the exponent and
 * the program keys directly. For every other command it finishes the entry and then acts. Entry is
 * a state machine in State, with DigitPos, PointPos, PointState and OldExp carrying the entry
 * position and the exponent the point implies; FinishEntry folds these into X. Failures go through
 * Error, which also stops a running program.
 */
#include "models/B321.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

// The calculating half of the B3-21 processor: number and exponent entry, finishing an
// entry, X and Y, the registers, the cyclic stack, arithmetic and functions.

namespace qv {

namespace {

// Smaller magnitudes are flushed to zero. Largest is an 8-digit mantissa of nines with exponent
// 99, beyond which results overflow.
constexpr long double Smallest = 1e-99L;
constexpr long double Largest = 9.9999999e99L;
constexpr long double Pi = 3.1415926535897932385L;

constexpr std::string_view ResetText = " 0.          ";
constexpr std::string_view CSNames[B321CycledStackSize] = {"CS0", "CS1", "CS2", "CS3", "CS4", "CS5"};

// Commands that finish a number being entered before they act: the registers' stores
// (column 1) and recalls (column 2) of rows 0..8, and the operations.
bool IsFinishingCommand(int Code)
{
    // These are exactly the codes handled by the second switch in ExecuteCommand.
    static constexpr int Operations[] = {6, 57, 22, 150, 134, 38, 54, 85, 69, 101, 19, 51, 56, 147, 131, 3, 35, 67, 83};
    const int column = Code % 16;
    // Column 1 stores into register row and column 2 recalls from it, for the nine registers 0..8.
    // For example, code 33 (row 2, column 1) stores X into register 2.
    if ((column == 1 || column == 2) && Code / 16 <= 8)
        return true;
    return std::find(std::begin(Operations), std::end(Operations), Code) != std::end(Operations);
}

} // namespace

TB321::TB321(TMachine* Machine, std::string Name)
    : TElektronikaProcessor(Machine, std::move(Name)),
      FMachine(dynamic_cast<TElektronikaProgrammableMachine&>(*Machine))
{
    MantissaDigits = 8;
    ExponentDigits = 2;
    // Sign digits 0 and 9; Execute raises the error when X's exponent sign is neither.
    PlusCode = 0;
    MinusCode = 9;
    RegisterCount = 9;
    SubDepth = 5;
    IndicatorText.Assign(ResetText);
}

void TB321::Reset()
{
    TElektronikaProcessor::Reset();
    State = B321ResultShown;
    IndicatorText.Assign(ResetText);
    OldExp = 0;
    for (int i = 0; i < RegisterCount; ++i)
        Registers[static_cast<std::size_t>(i)] = TBDR{};
    Sub.fill(0);
    CS.fill(TBDR{});
    SetIP(0);
    DigitPos = 8;
    PointPos = 8;
    PointState = 0;
    PrvOpCode = 0;
    Doubled = false;
}

void TB321::DeclareState(TStateFields& Fields)
{
    // A damaged file must not reach past the places or the program; the record fields
    // keep the places of the registers and the cyclic stack in 0..15.
    TElektronikaProcessor::DeclareState(Fields);
    Fields.Byte("State", State, WithinOr(B321ResultShown, B321Error, B321ResultShown));
    Fields.Text("Indicator", IndicatorText);
    Fields.Integer("OldExp", OldExp, Clamped(-99, 99));
    Fields.Integer("DigitPos", DigitPos, Clamped(0, 8));
    Fields.Integer("PointPos", PointPos, Clamped(1, 8));
    Fields.Byte("PointState", PointState, Clamped(0, 1));
    // Anything else loads as 0, so the next code is not taken as an address.
    Fields.Integer("PrvOpCode", PrvOpCode, AcceptedOr([this](std::int64_t Code) {
        return IsAddressCommand(static_cast<int>(Code)) || Code == B321Call;
    }, 0));
    Fields.Boolean("Doubled", Doubled);
    for (int i = 0; i < B321CycledStackSize; ++i)
        Fields.PackedRecord(CSNames[i], CS[static_cast<std::size_t>(i)], *this);
}

void TB321::DeclareRows(TProcessorRows& Rows)
{
    TElektronikaProcessor::DeclareRows(Rows);
    Rows.Stack = {{"Y", &Y()}, {"X", &X()}};
    // The cyclic stack rows start with X, because Rotate exchanges X with the six CS places.
    Rows.CycledStack.push_back({"X", &X()});
    for (int i = 0; i < B321CycledStackSize; ++i)
        Rows.CycledStack.push_back({std::to_string(i), &CS[static_cast<std::size_t>(i)]});
}

bool TB321::IsAddressCommand(int Code) const
{
    return Code == 73 || Code == B321Jump || Code == 89 || Code == 105 || Code == 121;
}

void TB321::Execute(int Code)
{
    // A shown error is cleared first, so the key that follows it acts normally.
    if (IsErrorState())
        State = B321ResultShown;
    if (PrvOpCode > 0)
        ExecuteBranch(Code);
    else
        ExecuteCommand(Code);
    if (X()[BDExponentSign] != PlusCode && X()[BDExponentSign] != MinusCode)
        Error();
}

void TB321::Error()
{
    FMachine.SetMode(ModeCalculation);
    State = B321Error;
}

void TB321::FinishEntry()
{
    TBDR& x = X();
    if (State == B321MantissaEntry || State == B321ExponentEntry) {
        // The typed exponent plus OldExp, plus 8 - PointPos while the mantissa is still being
        // typed. For example, after typing 1 2 3, PointPos is 6, so 2 is added.
        int e = ExpValue(x) + OldExp;
        if (State == B321MantissaEntry)
            e += 8 - PointPos;
        SetExpValue(x, e);
        State = B321ResultShown;
    }
    RaiseMantissa(x);
}

void TB321::SetResult(long double Value)
{
    if (std::fabs(Value) < Smallest)
        Value = 0;
    ToBD(Value, X());
}

void TB321::ExecuteCommand(int Code)
{
    const int row = Code / 16;
    const int column = Code % 16;
    // Column 4 of rows 0..9 holds the digits, with the row as the digit: code 52 types 3.
    if (column == 4 && row <= 9) {
        EnterDigit(row);
        return;
    }
    switch (Code) {
    case 70: PointState = 1; return;
    case 86: ChangeSign(); return;
    case 102: StartExponent(); return;
    case 118: ClearX(); return;
    case B321Return: Return(); return;
    case B321Call:
        FMachine.StepProgram();
        // PrvOpCode is set only while running, so only then is the following code taken as the
        // call's address.
        if (Mode() == ModeRunning)
            PrvOpCode = B321Call;
        return;
    case B321RunStop:
        FMachine.SetMode(Mode() == ModeCalculation ? ModeRunning : ModeCalculation);
        return;
    default:
        break;
    }
    // An address command only remembers itself. The next code to reach Execute is its address, and
    // that code goes to ExecuteBranch.
    if (IsAddressCommand(Code)) {
        PrvOpCode = Code;
        return;
    }
    // Unknown codes are ignored and leave an entry in progress untouched.
    if (!IsFinishingCommand(Code))
        return;

    FinishEntry();
    State = B321ResultShown;
    // X is read after the entry is finished, so the functions see the completed number.
    const long double x = GetX();
    long double r = 0;
    bool ok = true;
    switch (Code) {
    case 6:
        Y() = X();
        // Armed, so the next digit replaces X without copying it into Y again.
        State = B321EntryArmed;
        return;
    case 57: return;
    case 22: std::swap(X(), Y()); return;
    case 150: case 134: case 38: case 54: Arithmetic(Code); return;
    case 85: Square(); return;
    case 69: Reciprocal(); return;
    case 101: ok = TrySqrt(x, r); break;
    case 19: ok = TryLn(x, r); break;
    case 51: ok = TryExp(x, r); break;
    case 56: ok = TryPower(x, GetY(), r); break;
    case 147: ok = TrySin(x, r); break;
    case 131: ok = TryCos(x, r); break;
    case 3: {
        long double sine = 0;
        // Sine goes to Y and cosine to X. If either one fails, neither register changes.
        ok = TrySin(x, sine) && TryCos(x, r);
        if (ok)
            ToBD(std::fabs(sine) < Smallest ? 0 : sine, Y());
        break;
    }
    case 35:
        // π arrives like a recalled number, with the old X moving to Y.
        Y() = X();
        ToBD(Pi, X());
        return;
    case 67: Rotate(true); return;
    case 83: Rotate(false); return;
    default:
        // Only register stores and recalls can reach here. A store into row 0 or 1 writes X or Y.
        if (column == 1)
            Registers[static_cast<std::size_t>(row)] = X();
        else
            RecallRegister(row);
        return;
    }
    if (ok)
        SetResult(r);
    else
        Error();
}

void TB321::EnterDigit(int Digit)
{
    TBDR& x = X();
    if (State == B321ResultShown || State == B321EntryArmed) {
        // Only from a shown result is the old X kept in Y; from the armed state, X is simply
        // replaced.
        if (State == B321ResultShown)
            Y() = x;
        x = TBDR{};
        x[BDMantissaSign] = PlusCode;
        x[BDExponentSign] = PlusCode;
        State = B321MantissaEntry;
        DigitPos = 8;
        PointPos = 8;
        PointState = 0;
        OldExp = 0;
    }
    if (State == B321MantissaEntry) {
        // Place DigitPos (8 the most significant) receives the digit; a ninth is ignored.
        if (DigitPos >= 1) {
            x[DigitPos - 1] = Digit;
            // Until the point is pressed, PointPos follows the last digit, which places the point
            // after it.
            if (PointState == 0)
                PointPos = DigitPos;
            --DigitPos;
        }
        return;
    }
    // Exponent entry: the typed digits shift in from the right.
    int t = 10 * x[BDExponentPlace] + Digit;
    if (x[BDExponentSign] == MinusCode)
        t = -t;
    t += OldExp;
    // OldExp counts toward the limit. With OldExp 5, typing 9 gives 14 and is accepted, then 7
    // gives 97 + 5 = 102 and raises the error.
    if (t > 99 || t < -99) {
        Error();
        return;
    }
    // The old low digit moves up and the new digit takes the low place, so a third digit pushes
    // out the oldest.
    x[BDExponentPlace + 1] = x[BDExponentPlace];
    x[BDExponentPlace] = Digit;
}

void TB321::ChangeSign()
{
    TBDR& x = X();
    if (State == B321ExponentEntry) {
        // The exponent with its sign turned round must stay within two digits once the
        // entry is finished, as the digit keys make sure for the digits.
        const int flipped = -ExpValue(x) + OldExp;
        if (flipped > 99 || flipped < -99) {
            Error();
            return;
        }
        x[BDExponentSign] = IsPlus(x[BDExponentSign]) ? MinusCode : PlusCode;
        return;
    }
    x[BDMantissaSign] = IsPlus(x[BDMantissaSign]) ? MinusCode : PlusCode;
}

void TB321::StartExponent()
{
    TBDR& x = X();
    // A zero X becomes 1, giving the exponent a mantissa to scale.
    if (GetX() == 0) {
        ToBD(1, x);
        PointPos = 8;
        // The exponent is shown beside the mantissa 1, so the text is brought up to date.
        TIndicatorText text;
        BuildIndicator(Mode(), text);
    }
    // OldExp keeps X's exponent plus the point's shift, while the exponent digits restart at zero,
    // so the typed exponent adds to OldExp.
    OldExp = ExpValue(x);
    if (State == B321MantissaEntry)
        OldExp += 8 - PointPos;
    x[BDExponentSign] = PlusCode;
    x[BDExponentPlace] = x[BDExponentPlace + 1] = 0;
    State = B321ExponentEntry;
}

void TB321::ClearX()
{
    X() = TBDR{};
    // Armed, so the next digit starts a new number without copying the cleared X into Y.
    State = B321EntryArmed;
    DigitPos = 8;
    PointPos = 8;
    PointState = 0;
}

void TB321::RecallRegister(int Row)
{
    Y() = X();
    X() = Registers[static_cast<std::size_t>(Row)];
}

void TB321::Rotate(bool Forward)
{
    const TBDR x = X();
    if (Forward) {
        // Forward, X takes place 5, places 0..4 move up one, and the old X enters place 0. With
        // X=a and CS=[b,c,d,e,f,g], the result is X=g and CS=[a,b,c,d,e,f]. Backward is the
        // reverse.
        X() = CS[5];
        std::copy_backward(CS.begin(), CS.end() - 1, CS.end());
        CS[0] = x;
    } else {
        X() = CS[0];
        std::copy(CS.begin() + 1, CS.end(), CS.begin());
        CS[5] = x;
    }
}

void TB321::Arithmetic(int Code)
{
    const long double y = GetY();
    const long double x = GetX();
    long double r = 0;
    switch (Code) {
    case 150: r = y + x; break;
    case 134: r = y - x; break;
    case 38: r = y * x; break;
    default:
        // Division by zero raises the error and leaves r at 0, which is still written into X.
        if (x == 0)
            Error();
        else
            r = y / x;
        break;
    }
    if (std::fabs(r) < Smallest) {
        r = 0;
    } else if (!(std::fabs(r) <= Largest)) {
        r = 0;
        Error();
    }
    ToBD(r, X());
}

void TB321::Square()
{
    // The square keeps to the limits of the four operations: from 1e50 on it no longer
    // fits two exponent digits.
    const long double r = GetX() * GetX();
    // The negated comparison treats NaN like an overflow. For example, 1e50 squared gives 1e100,
    // so X becomes 0.
    if (!(r <= Largest)) {
        ToBD(0, X());
        Error();
        return;
    }
    SetResult(r);
}

void TB321::Reciprocal()
{
    const long double x = GetX();
    if (x == 0) {
        Error();
        return;
    }
    const long double r = 1 / x;
    if (!std::isfinite(r)) {
        ToBD(0, X());
        Error();
        return;
    }
    SetResult(r);
}

} // namespace qv

#include "models/MK60.h"

#include <cmath>

namespace qv {

TMK60::TMK60(TMachine* Machine, std::string Name) : TB318AScheme(Machine, std::move(Name))
{
}

void TMK60::Reset()
{
    TB318AScheme::Reset();
    ConstantOperation = false;
}

void TMK60::DeclareModelState(TStateFields& Fields)
{
    Fields.Boolean("ConstantOperation", ConstantOperation);
}

TPendingKind TMK60::PendingKind(int Code) const
{
    switch (Code) {
    case 13: return TPendingKind::Add;
    case 14: return TPendingKind::Subtract;
    case 15: return TPendingKind::Multiply;
    case 16: return TPendingKind::Divide;
    default: return TPendingKind::None;
    }
}

void TMK60::BeginEntry()
{
    if (State == MK60FunctionShown)
        Operation = 0;
    TB318AScheme::BeginEntry();
}

void TMK60::Execute(int Code)
{
    if ((State == SchemeOverflow || State == SchemeError) && Code != 12 && Code != 17)
        return;
    if (Code >= 0 && Code <= 24)
        Command(Code);
    FinalStep(Code);
}

void TMK60::Command(int Code)
{
    if (Code <= 9) {
        EnterDigit(Code, false);
        return;
    }
    switch (Code) {
    case 10: EnterPoint(); return;
    case 11: ChangeSign(); return;
    case 12:
        X = Y = Registers[0] = TBDR{};
        Operation = 0;
        State = MK60OperationDone;
        DigitPos = 8;
        PointPos = 8;
        return;
    case 17:
        X = TBDR{};
        State = MK60OperationDone;
        DigitPos = 8;
        PointPos = 8;
        return;
    case 23: Registers[0] = TBDR{}; return;
    case 24: Equals(); return;
    default: break;
    }

    FinishEntry();
    const long double x = GetX();
    switch (Code) {
    case 13: case 14: case 15: case 16:
        // The previous pending operation is replaced, not evaluated.
        Y = X;
        Operation = Code;
        ConstantOperation = false;
        State = MK60OperationDone;
        return;
    case 18:
        if (!(x >= 0)) {
            Error();
            return;
        }
        if (SetX(std::sqrt(x)))
            State = MK60FunctionShown;
        return;
    case 19:
        if (Percent())
            State = MK60OperationDone;
        return;
    case 20:
        X = Registers[0];
        State = MK60FunctionShown;
        return;
    case 21:
    case 22:
        if (!Perform(ConstantOperation))
            return;
        Operation = 0;
        if (SetMemory(Code == 21 ? GetMemory() - GetX() : GetMemory() + GetX()))
            State = MK60FunctionShown;
        return;
    default:
        return;
    }
}

void TMK60::Equals()
{
    FinishEntry();
    if (LastCode == 16) {
        // ÷ directly followed by equals: the reciprocal.
        if (IsZero(X)) {
            Error();
            return;
        }
        if (!SetX(1 / GetX()))
            return;
        ConstantOperation = true;
    } else if (!ConstantOperation) {
        if (!PerformKeepingOperand())
            return;
        ConstantOperation = true;
    } else if (!Perform(true)) {
        return;
    }
    State = MK60OperationDone;
}

} // namespace qv

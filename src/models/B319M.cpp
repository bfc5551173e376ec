#include "models/B319M.h"

#include <cmath>

namespace qv {

namespace {

constexpr int PowerCode = 20;

} // namespace

TB319M::TB319M(TMachine* Machine, std::string Name) : TScientificScheme(Machine, std::move(Name))
{
}

void TB319M::DeclareRows(TProcessorRows& Rows)
{
    TScientificScheme::DeclareRows(Rows);
    Rows.Stack.clear();
}

TPendingKind TB319M::PendingKind(int Code) const
{
    switch (Code) {
    case 12: return TPendingKind::Add;
    case 13: return TPendingKind::Subtract;
    case 14: return TPendingKind::Multiply;
    case 15: return TPendingKind::Divide;
    case PowerCode: return TPendingKind::Power;
    default: return TPendingKind::None;
    }
}

void TB319M::Execute(int Code)
{
    if ((State == SchemeOverflow || State == SchemeError) && Code != 16)
        return;
    if (Code >= 0 && Code <= 34)
        Command(Code);
    FinalStep(Code);
}

void TB319M::Command(int Code)
{
    if (Code <= 9) {
        EnterDigit(Code, false);
        return;
    }
    switch (Code) {
    case 10: EnterPoint(); return;
    case 12: case 13: case 14: case 15: OperationKey(Code); return;
    case 16: Clear(); return;
    case 17: Equals(); return;
    case 18: ChangeSign(); return;
    case 19: Exponential(); return;
    case PowerCode: BeginPower(PowerCode); return;
    case 21: case 22: case 23: Trigonometric(Code - 21); return;
    case 24: case 25: case 26: InverseTrigonometric(Code - 24); return;
    case 28: Logarithm(true); return;
    case 30: Logarithm(false); return;
    case 31: Correction(); return;
    case 27: case 29: case 32: case 33: case 34: break;
    default: return;  // 11 has no action
    }

    FinishEntry();
    const long double x = GetX();
    switch (Code) {
    case 27:
        if (!(x >= 0)) {
            Error();
            return;
        }
        if (!SetX(std::sqrt(x)))
            return;
        break;
    case 29:
        if (IsZero(X)) {
            Error();
            return;
        }
        if (!SetX(1 / x))
            return;
        break;
    case 32:
        std::swap(X, Y);
        ConstantOperation = true;
        break;
    case 33:
        Registers[0] = X;
        break;
    default:
        X = Registers[0];
        break;
    }
    State = B319MResultShown;
}

void TB319M::Clear()
{
    // The pending operation and its constant survive C.
    if (State != SchemeOverflow && State != SchemeError) {
        if (!IsZero(X))
            X = TBDR{};
        else
            Y = TBDR{};
    }
    State = B319MCleared;
    DigitPos = 8;
    PointPos = 8;
}

void TB319M::OperationKey(int Code)
{
    FinishEntry();
    if (ConstantOperation) {
        Y = X;
    } else if (!PerformKeepingOperand()) {
        return;
    }
    Operation = Code;
    ConstantOperation = false;
    State = B319MResultShown;
}

void TB319M::Equals()
{
    FinishEntry();
    if (!ConstantOperation) {
        if (!PerformKeepingOperand())
            return;
        ConstantOperation = true;
    } else if (!Perform(false)) {
        return;
    }
    State = B319MCleared;
}

} // namespace qv

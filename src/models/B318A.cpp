#include "models/B318A.h"

#include <cmath>

namespace qv {

namespace {

constexpr long double Pi = 3.1415926L;
constexpr long double DisplayLimit = 1e8L;
constexpr int PowerCode = 31;

} // namespace

TB318A::TB318A(TMachine* Machine, std::string Name) : TScientificScheme(Machine, std::move(Name))
{
}

void TB318A::Reset()
{
    TScientificScheme::Reset();
    LastCode = 0;
}

TPendingKind TB318A::PendingKind(int Code) const
{
    switch (Code) {
    case 13: return TPendingKind::Add;
    case 14: return TPendingKind::Subtract;
    case 15: return TPendingKind::Multiply;
    case 16: return TPendingKind::Divide;
    case PowerCode: return TPendingKind::Power;
    default: return TPendingKind::None;
    }
}

void TB318A::Execute(int Code)
{
    if ((State == SchemeOverflow || State == SchemeError) && Code != 12)
        return;
    if (Code >= 0 && Code <= 39)
        Command(Code);
    FinalStep(Code);
}

void TB318A::Command(int Code)
{
    if (Code <= 9) {
        EnterDigit(Code, false);
        return;
    }
    switch (Code) {
    case 10: EnterPoint(); return;
    case 11: ChangeSign(); return;
    case 12: Clear(); return;
    case 13: case 14: case 15: case 16: OperationKey(Code); return;
    case 38: Equals(); return;
    case 39: Correction(); return;
    case 18: PowerOfTen(); return;
    case 19: Exponential(); return;
    case 20: Logarithm(true); return;
    case 21: Logarithm(false); return;
    case 22: case 23: case 24: Trigonometric(Code - 22); return;
    case 25: case 26: case 27: InverseTrigonometric(Code - 25); return;
    case PowerCode: BeginPower(PowerCode); return;
    default: break;
    }

    FinishEntry();
    const long double x = GetX();
    switch (Code) {
    case 17:
        std::swap(X, Y);
        ConstantOperation = true;
        break;
    case 28:
        SetX(Pi);
        break;
    case 29:
        if (!(x >= 0)) {
            Error();
            return;
        }
        if (!SetX(std::sqrt(x)))
            return;
        break;
    case 30:
        if (IsZero(X)) {
            Error();
            return;
        }
        if (!SetX(1 / x))
            return;
        break;
    case 32:
        std::swap(X, Registers[0]);
        break;
    case 33:
        if (std::fabs(x * x) >= DisplayLimit) {
            State = SchemeOverflow;
            return;
        }
        if (!SetMemory(x * x + GetMemory()))
            return;
        break;
    case 34:
        if (!SetMemory(GetMemory() + x))
            return;
        break;
    case 35:
        if (!SetMemory(GetMemory() - x))
            return;
        break;
    case 36:
        X = Registers[0];
        break;
    case 37:
        Registers[0] = X;
        break;
    default:
        break;
    }
    State = B318AResultShown;
}

void TB318A::Clear()
{
    if (State != SchemeOverflow && State != SchemeError) {
        if (!IsZero(X)) {
            X = TBDR{};
        } else {
            Y = TBDR{};
            Operation = 0;
            ConstantOperation = false;
        }
    }
    State = B318ACleared;
    DigitPos = 8;
    PointPos = 8;
}

void TB318A::OperationKey(int Code)
{
    FinishEntry();
    if (LastCode == Code) {
        // The key pressed twice: the operation on the number with itself, kept constant.
        ConstantOperation = true;
        if (!Perform(true))
            return;
    } else if (ConstantOperation) {
        Y = X;
    } else if (!PerformKeepingOperand()) {
        return;
    }
    Operation = Code;
    ConstantOperation = false;
    State = B318AResultShown;
}

void TB318A::Equals()
{
    FinishEntry();
    if (!ConstantOperation) {
        if (!PerformKeepingOperand())
            return;
        ConstantOperation = true;
    } else if (!Perform(true)) {
        return;
    }
    State = B318ACleared;
}

} // namespace qv

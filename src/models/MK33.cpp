#include "models/MK33.h"

#include <cmath>

namespace qv {

namespace {

constexpr long double Pi = 3.1415926535897932385L;

} // namespace

TMK33::TMK33(TMachine* Machine, std::string Name) : TB318AScheme(Machine, std::move(Name))
{
    LowestPointPos = -1;
}

TPendingKind TMK33::PendingKind(int Code) const
{
    switch (Code) {
    case 13: return TPendingKind::Add;
    case 14: return TPendingKind::Subtract;
    case 15: return TPendingKind::Multiply;
    case 16: return TPendingKind::Divide;
    default: return TPendingKind::None;
    }
}

void TMK33::Execute(int Code)
{
    if ((State == SchemeOverflow || State == SchemeError) && Code != 12)
        return;
    if (Code >= 0 && Code <= 24)
        Command(Code);
    FinalStep(Code);
}

void TMK33::Command(int Code)
{
    if (Code <= 9) {
        EnterDigit(Code, true);
        return;
    }
    switch (Code) {
    case 10: EnterPoint(); return;
    case 11: ChangeSign(); return;
    case 12: Clear(); return;
    case 23: Registers[0] = TBDR{}; return;
    case 24: Equals(); return;
    default: break;
    }

    FinishEntry();
    const long double x = GetX();
    switch (Code) {
    case 13: case 14: case 15: case 16:
        // The operation is only remembered: equals evaluates it.
        Operation = Code;
        State = MK33OperationKey;
        return;
    case 17:
        std::swap(X, Y);
        break;
    case 18:
        Y = TBDR{};
        Operation = 0;
        if (!(x >= 0)) {
            Error();
            return;
        }
        if (!SetX(std::sqrt(x)))
            return;
        break;
    case 19: {
        const TBDR operand = X;
        if (!Percent())
            return;
        Y = operand;
        Operation = 0;
        break;
    }
    case 20:
        if (S333 == 0 && LastCode == 20)
            SetX(Pi);
        else
            X = Registers[0];
        break;
    case 21:
    case 22:
        if (SetMemory(Code == 21 ? GetMemory() - x : GetMemory() + x))
            State = MK33OperationKey;
        return;
    default:
        return;
    }
    State = MK33ResultShown;
}

void TMK33::Clear()
{
    if (State == SchemeEntry) {
        // The number being typed is dropped and the previous operand shows again.
        X = Y;
        State = MK33ResultShown;
        return;
    }
    if (State != SchemeOverflow && State != SchemeError) {
        if (!IsZero(X))
            X = TBDR{};
        else
            Y = TBDR{};
    }
    Operation = 0;
    State = MK33ResultShown;
    DigitPos = 8;
    PointPos = 8;
}

void TMK33::Equals()
{
    if (S333 == 0 && (LastCode == 24 || Operation == 0)) {
        // Rounds to whole cents, halves to even, and shows two decimals.
        FinishEntry();
        if (!SetX(std::nearbyint(GetX() * 100) / 100))
            return;
        PointPos = -1;
        Operation = 0;
        State = MK33ResultShown;
        return;
    }
    const bool afterOperationKey = State == MK33OperationKey;
    FinishEntry();
    if (afterOperationKey)
        std::swap(X, Y);
    if (!PerformKeepingOperand())
        return;
    Operation = 0;
    State = MK33ResultShown;
}

} // namespace qv

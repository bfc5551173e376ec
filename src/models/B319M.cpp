/*
 * Defines the B3-19M command table and the three places where this processor departs from the
 * scientific scheme it extends: C, the operation keys and =. The table joins the digit commands
 * with codes 10..34. Each entry names a scheme operation, and for the pending operations it also
 * names which operation is pending. OperationKey and Equals share ConstantOperation. = sets it, so
 * a further = repeats the last operation through Perform(false). An operation key pressed after =
 * copies X into Y instead of evaluating anything.
 */
#include "models/B319M.h"

#include <utility>

namespace qv {

namespace {

using enum TSchemeOp;

constexpr std::uint8_t Shown = B319MResultShown;

constexpr auto B319MCommands = JoinCommands(DigitCommands, std::to_array<TSchemeCommand>({
    {.Code = 10, .Op = Point},
    {.Code = 11, .Op = None},
    {.Code = 12, .Op = Operation, .Pending = TPendingKind::Add},
    {.Code = 13, .Op = Operation, .Pending = TPendingKind::Subtract},
    {.Code = 14, .Op = Operation, .Pending = TPendingKind::Multiply},
    {.Code = 15, .Op = Operation, .Pending = TPendingKind::Divide},
    {.Code = 16, .Op = Clear, .InError = true},
    {.Code = 17, .Op = Equals},
    {.Code = 18, .Op = ChangeSign},
    {.Code = 19, .Op = Exponential},
    {.Code = 20, .Op = Power, .Pending = TPendingKind::Power},
    {.Code = 21, .Op = Trigonometric, .Argument = 0},
    {.Code = 22, .Op = Trigonometric, .Argument = 1},
    {.Code = 23, .Op = Trigonometric, .Argument = 2},
    {.Code = 24, .Op = InverseTrigonometric, .Argument = 0},
    {.Code = 25, .Op = InverseTrigonometric, .Argument = 1},
    {.Code = 26, .Op = InverseTrigonometric, .Argument = 2},
    {.Code = 27, .Op = SquareRoot, .Shows = Shown},
    {.Code = 28, .Op = DecimalLogarithm},
    {.Code = 29, .Op = Reciprocal, .Shows = Shown},
    {.Code = 30, .Op = NaturalLogarithm},
    {.Code = 31, .Op = Correction},
    {.Code = 32, .Op = SwapXY, .Shows = Shown, .MakesConstant = true},
    {.Code = 33, .Op = Store, .Shows = Shown},
    {.Code = 34, .Op = Recall, .Shows = Shown},
}));
static_assert(IsIndexedByCode(B319MCommands));

} // namespace

TB319M::TB319M(TMachine* Machine, std::string Name) : TScientificScheme(Machine, std::move(Name))
{
}

void TB319M::DeclareRows(TProcessorRows& Rows)
{
    TScientificScheme::DeclareRows(Rows);
    // The base call fills the operand stack rows first, and emptying them afterwards is what hides
    // them.
    Rows.Stack.clear();
}

std::span<const TSchemeCommand> TB319M::Commands() const
{
    return B319MCommands;
}

void TB319M::Clear()
{
    // In overflow or error, X and Y are left alone. Otherwise the first C zeroes X, and a second
    // C, finding X already zero, zeroes Y.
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
    // After =, the result in X becomes the operand, so the finished operation is not evaluated a
    // second time.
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

/*
 * Gives the B3-18A processor its command table and its own clear, operation and equals keys on top
 * of the scientific scheme. The table appends codes 17..39 to the shared digit and entry rows, so
 * the row of code N sits at index N. OperationKey and Equals use LastCode and ConstantOperation to
 * choose between three things: performing the pending operation, repeating it with a constant, or
 * taking X as the first operand. The state each key leaves (0 or 1) decides whether the next typed
 * digit first moves X into Y.
 */
#include "models/B318A.h"

#include <utility>

namespace qv {

namespace {

using enum TSchemeOp;

// Rows that show State 0 make the next typed digit move X into Y as the first operand.
constexpr std::uint8_t Shown = B318AResultShown;

// x↔y is marked MakesConstant, so an equals after it repeats the pending operation reversed, with
// the swapped operands.
constexpr auto B318ACommands = JoinCommands(DigitCommands, EntryAndOperationCommands, std::to_array<TSchemeCommand>({
    {.Code = 17, .Op = SwapXY, .Shows = Shown, .MakesConstant = true},
    {.Code = 18, .Op = PowerOfTen},
    {.Code = 19, .Op = Exponential},
    {.Code = 20, .Op = DecimalLogarithm},
    {.Code = 21, .Op = NaturalLogarithm},
    {.Code = 22, .Op = Trigonometric, .Argument = 0},
    {.Code = 23, .Op = Trigonometric, .Argument = 1},
    {.Code = 24, .Op = Trigonometric, .Argument = 2},
    {.Code = 25, .Op = InverseTrigonometric, .Argument = 0},
    {.Code = 26, .Op = InverseTrigonometric, .Argument = 1},
    {.Code = 27, .Op = InverseTrigonometric, .Argument = 2},
    {.Code = 28, .Op = Pi, .Shows = Shown},
    {.Code = 29, .Op = SquareRoot, .Shows = Shown},
    {.Code = 30, .Op = Reciprocal, .Shows = Shown},
    {.Code = 31, .Op = Power, .Pending = TPendingKind::Power},
    {.Code = 32, .Op = SwapMemory, .Shows = Shown},
    {.Code = 33, .Op = MemoryAddSquare, .Shows = Shown},
    {.Code = 34, .Op = MemoryAdd, .Shows = Shown},
    {.Code = 35, .Op = MemorySubtract, .Shows = Shown},
    {.Code = 36, .Op = Recall, .Shows = Shown},
    {.Code = 37, .Op = Store, .Shows = Shown},
    {.Code = 38, .Op = Equals},
    {.Code = 39, .Op = Correction},
}));
static_assert(IsIndexedByCode(B318ACommands));

} // namespace

TB318A::TB318A(TMachine* Machine, std::string Name) : TScientificScheme(Machine, std::move(Name))
{
}

void TB318A::Reset()
{
    TScientificScheme::Reset();
    LastCode = 0;
}

void TB318A::DeclareServiceFields(TServiceFields& Fields)
{
    Fields.Angle.push_back(IndexChoice("SSovietAngle", {"SDegrees", "SRadians"}, AngleSwitch));
}

std::span<const TSchemeCommand> TB318A::Commands() const
{
    return B318ACommands;
}

void TB318A::Clear()
{
    // In the overflow and error states C leaves X, Y and the pending operation alone and only
    // brings the state to 1. Otherwise a first C clears X, and a second, with X already 0, clears
    // Y and the pending operation.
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
    // Example 5 + +: the first + leaves 5 in Y, and the second doubles X to 10 by the reversed
    // Perform.
    if (LastCode == Code) {
        // The key pressed twice: the operation on the number with itself, kept constant.
        ConstantOperation = true;
        if (!Perform(true))
            return;
    } else if (ConstantOperation) {
        // After an equals the result becomes the first operand of the new operation, and nothing
        // is performed.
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
    // State 1 keeps the next typed digit from copying X over Y, so Y goes on holding the constant
    // operand for further equals.
    State = B318ACleared;
}

} // namespace qv

/*
 * Gives the MK-60 processor its command table and the steps in which it departs from the B3-18A
 * scheme: the display text, clear all, a pending operation that a new one replaces, and an equals
 * key that can repeat its operation. Commands() hands the scheme this table, and ConstantOperation
 * tells a first equals from a repeated one.
 */
#include "models/MK60.h"

#include <utility>

namespace qv {

namespace {

using enum TSchemeOp;

constexpr std::uint8_t Function = MK60FunctionShown;
constexpr std::uint8_t Done = MK60OperationDone;

// Codes 17..24 follow the shared digit and entry commands. Of these, only clear entry is marked to
// run in the error states, and the two memory keys are marked to complete the pending operation.
constexpr auto MK60Commands = JoinCommands(DigitCommands, EntryAndOperationCommands, std::to_array<TSchemeCommand>({
    {.Code = 17, .Op = ClearEntry, .Shows = Done, .InError = true},
    {.Code = 18, .Op = SquareRoot, .Shows = Function},
    {.Code = 19, .Op = Percent, .Shows = Done},
    {.Code = 20, .Op = Recall, .Shows = Function},
    {.Code = 21, .Op = MemorySubtract, .Shows = Function, .CompletesPending = true},
    {.Code = 22, .Op = MemoryAdd, .Shows = Function, .CompletesPending = true},
    {.Code = 23, .Op = ClearMemory},
    {.Code = 24, .Op = Equals},
}));
static_assert(IsIndexedByCode(MK60Commands));

} // namespace

TMK60::TMK60(TMachine* Machine, std::string Name) : TB318AScheme(Machine, std::move(Name))
{
}

void TMK60::BuildIndicator(int, TIndicatorText& Text)
{
    // Applies the range limits first, so the text shows the limited number.
    EnforceRange();
    Text.Clear();
    NumberText(Text, true);
    if (State == SchemeOverflow || State == SchemeError)
        Text.Append('e');
    if (!IsZero(Registers[0]))
        Text.Append('p');
}

void TMK60::DeclareModelState(TStateFields& Fields)
{
    Fields.Boolean("ConstantOperation", ConstantOperation);
}

std::span<const TSchemeCommand> TMK60::Commands() const
{
    return MK60Commands;
}

void TMK60::BeginEntry()
{
    // A function result on display means the pending operation is dropped once a new number is
    // started.
    if (State == MK60FunctionShown)
        Operation = 0;
    TB318AScheme::BeginEntry();
}

void TMK60::Clear()
{
    X = Y = Registers[0] = TBDR{};
    Operation = 0;
    State = MK60OperationDone;
    DigitPos = 8;
    PointPos = 8;
}

void TMK60::OperationKey(int Code)
{
    FinishEntry();
    Y = X;
    Operation = Code;
    // A new operation ends any constant repetition, so the next equals evaluates once before it
    // starts repeating.
    ConstantOperation = false;
    State = MK60OperationDone;
}

void TMK60::Equals()
{
    FinishEntry();
    // There are three cases. With ÷ (code 16) directly before, the key takes the reciprocal, so 4
    // ÷ = gives 0.25. The first equals after an operation performs it keeping the operand and
    // turns repetition on. Each further equals repeats it through Perform(true).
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

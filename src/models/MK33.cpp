/*
 * Gives the MK-33 its command table and its own clear, operation key and equals. The table joins
 * the shared digit and entry/operation commands with codes 17..24, and the static_assert checks
 * that it is indexed by code. The S-333 table differs only in entry 20, where recall replaces
 * recall-or-π. Commands picks the table by S333 on every call.
 */
#include "models/MK33.h"

#include <cmath>
#include <utility>

namespace qv {

namespace {

using enum TSchemeOp;

constexpr std::uint8_t Shown = MK33ResultShown;
constexpr std::uint8_t Waiting = MK33OperationKey;

constexpr auto MK33Commands = JoinCommands(DigitCommands, EntryAndOperationCommands, std::to_array<TSchemeCommand>({
    {.Code = 17, .Op = SwapXY, .Shows = Shown},
    {.Code = 18, .Op = SquareRoot, .Shows = Shown, .ClearsPending = true},
    {.Code = 19, .Op = Percent, .Shows = Shown, .KeepsOperand = true},
    {.Code = 20, .Op = RecallOrPi, .Shows = Shown},
    {.Code = 21, .Op = MemorySubtract, .Shows = Waiting},
    {.Code = 22, .Op = MemoryAdd, .Shows = Waiting},
    {.Code = 23, .Op = ClearMemory},
    {.Code = 24, .Op = Equals},
}));
static_assert(IsIndexedByCode(MK33Commands));

constexpr auto S333Commands = [] {
    auto commands = MK33Commands;
    // Index 20 is code 20, the recall key, because the table is indexed by code.
    commands[20].Op = Recall;
    return commands;
}();

} // namespace

TMK33::TMK33(TMachine* Machine, std::string Name) : TB318AScheme(Machine, std::move(Name))
{
    LowestPointPos = -1;
    KeepLeadingZeros = true;
    PiValue = 3.1415926535897932385L;
}

void TMK33::BuildIndicator(int, TIndicatorText& Text)
{
    EnforceRange();
    Text.Clear();
    if (State == SchemeError) {
        for (int i = 0; i < 8; ++i)
            Text.Append(' ');
        Text.Append('-');
        return;
    }
    NumberText(Text, true);
}

std::span<const TSchemeCommand> TMK33::Commands() const
{
    if (S333 == 0)
        return MK33Commands;
    return S333Commands;
}

void TMK33::OperationKey(int Code)
{
    FinishEntry();
    Operation = Code;
    State = MK33OperationKey;
}

void TMK33::Clear()
{
    if (State == SchemeEntry) {
        // The number being typed is dropped and the previous operand shows again.
        X = Y;
        State = MK33ResultShown;
        return;
    }
    // In overflow or error, C leaves X and Y and only drops the pending operation. Otherwise it
    // clears X, or Y when X is already 0.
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
    // E.g. 0.125 gives 12.5 after multiplying by 100, which rounds to the even 12, so 0.12 shows.
    if (S333 == 0 && (LastCode == 24 || Operation == 0)) {
        // Rounds to whole cents, halves to even, and shows two decimals.
        FinishEntry();
        // If SetX fails, the operation and state are left as they were.
        if (!SetX(std::nearbyint(GetX() * 100) / 100))
            return;
        PointPos = -1;
        Operation = 0;
        State = MK33ResultShown;
        return;
    }
    const bool afterOperationKey = State == MK33OperationKey;
    FinishEntry();
    // Right after an operation key, X and Y are exchanged before evaluating.
    if (afterOperationKey)
        std::swap(X, Y);
    // A failed evaluation leaves the pending operation and state as they were.
    if (!PerformKeepingOperand())
        return;
    Operation = 0;
    State = MK33ResultShown;
}

} // namespace qv

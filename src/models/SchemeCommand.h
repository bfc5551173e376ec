#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// The commands of the non-programmable calculators as tables: each model lists one row per
// command code, saying which operation of the scheme (TB318AScheme) the code performs and
// how. The scheme executes every row the same way, whatever the model.

namespace qv {

// What a pending operation does, whatever its code in the model.
enum class TPendingKind : std::uint8_t { None, Add, Subtract, Multiply, Divide, Power };

// The operations a command code can perform.
enum class TSchemeOp : std::uint8_t {
    // The code does nothing (LastCode still becomes it).
    None,
    // Entry: the digit Argument, the point, the sign of X, removing the last typed digit.
    Digit,
    Point,
    ChangeSign,
    Correction,
    // The model's own keys: its clear, its operation keys (Pending says which) and equals.
    Clear,
    Operation,
    Equals,
    // X := 0 with the entry positions at place 8 and the state Shows; the pending
    // operation stays.
    ClearEntry,
    // The memory := 0.
    ClearMemory,
    // The functions with results cut to six decimal places; Trigonometric and
    // InverseTrigonometric take the function in Argument (0 sine, 1 cosine, 2 tangent),
    // Power keeps the code pending for the exponent.
    Trigonometric,
    InverseTrigonometric,
    DecimalLogarithm,
    NaturalLogarithm,
    Exponential,
    PowerOfTen,
    Power,
    // These finish the entry first and show the state Shows after a result.
    SwapXY,
    Pi,
    SquareRoot,
    Reciprocal,
    SwapMemory,
    MemoryAddSquare,
    MemoryAdd,
    MemorySubtract,
    Recall,
    // π when the previous command was this one, otherwise Recall.
    RecallOrPi,
    Store,
    Percent,
};

// One command code of a model and what it does.
struct TSchemeCommand {
    int Code = 0;
    TSchemeOp Op = TSchemeOp::None;
    // The digit of Digit, the function of Trigonometric and InverseTrigonometric.
    int Argument = 0;
    // The pending operation the code stands for (an operation key, x^y), None otherwise.
    TPendingKind Pending = TPendingKind::None;
    // The state after the result of an operation that finishes the entry, or ClearEntry.
    std::uint8_t Shows = 0;
    // Executed in the overflow and error states, where every other code is ignored.
    bool InError = false;
    // Y := 0 and nothing pending before the operation.
    bool ClearsPending = false;
    // The operation that X and Y take part in becomes a constant one.
    bool MakesConstant = false;
    // The pending operation is performed (reversed when constant) and dropped first.
    bool CompletesPending = false;
    // Percent: Y then holds the operand X was and nothing is pending.
    bool KeepsOperand = false;
};

// Codes 0..9 of every model: the digits 0..9.
inline constexpr std::array<TSchemeCommand, 10> DigitCommands = [] {
    std::array<TSchemeCommand, 10> rows{};
    for (int digit = 0; digit < 10; ++digit)
        rows[digit] = {.Code = digit, .Op = TSchemeOp::Digit, .Argument = digit};
    return rows;
}();

// Codes 10..16 of the B3-18A, MK-33 and MK-60: the point, the sign, clear (executed in the
// error states too) and the pending operations +, -, ×, ÷.
inline constexpr std::array<TSchemeCommand, 7> EntryAndOperationCommands{{
    {.Code = 10, .Op = TSchemeOp::Point},
    {.Code = 11, .Op = TSchemeOp::ChangeSign},
    {.Code = 12, .Op = TSchemeOp::Clear, .InError = true},
    {.Code = 13, .Op = TSchemeOp::Operation, .Pending = TPendingKind::Add},
    {.Code = 14, .Op = TSchemeOp::Operation, .Pending = TPendingKind::Subtract},
    {.Code = 15, .Op = TSchemeOp::Operation, .Pending = TPendingKind::Multiply},
    {.Code = 16, .Op = TSchemeOp::Operation, .Pending = TPendingKind::Divide},
}};

// The parts of a table one after the other.
template <std::size_t... Sizes>
constexpr std::array<TSchemeCommand, (Sizes + ...)> JoinCommands(const std::array<TSchemeCommand, Sizes>&... Parts)
{
    std::array<TSchemeCommand, (Sizes + ...)> rows{};
    std::size_t next = 0;
    ((std::copy(Parts.begin(), Parts.end(), rows.begin() + next), next += Sizes), ...);
    return rows;
}

// The table holds the row of code N at index N, from code 0 on.
constexpr bool IsIndexedByCode(std::span<const TSchemeCommand> Commands)
{
    for (std::size_t i = 0; i < Commands.size(); ++i)
        if (Commands[i].Code != static_cast<int>(i))
            return false;
    return true;
}

} // namespace qv

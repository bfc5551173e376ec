#pragma once

#include "models/B318AScheme.h"

#include <cstdint>
#include <string>

// The processor of the MK-60: four operations with a constant repetition by the equals
// key, the reciprocal by ÷ directly followed by equals, percent, square root, memory keys
// that complete the pending operation, clear all and clear entry.

namespace qv {

// States 0 and 1 of the MK-60.
inline constexpr std::uint8_t MK60FunctionShown = 0;
inline constexpr std::uint8_t MK60OperationDone = 1;

class TMK60 : public TB318AScheme {
public:
    TMK60(TMachine* Machine, std::string Name);

    // After the range limits: the number with its sign behind it, then "e" in the error and
    // overflow states and "p" while the memory holds a number.
    void BuildIndicator(int Mode, TIndicatorText& Text) override;

protected:
    // "ConstantOperation".
    void DeclareModelState(TStateFields& Fields) override;
    // Codes 0..24 as the keyboard gives them: 13 +, 14 -, 15 × and 16 ÷ are the pending
    // operations; in the overflow and error states only clear all (12) and clear entry
    // (17) are executed.
    std::span<const TSchemeCommand> Commands() const override;
    // A number started after a function result forgets the pending operation.
    void BeginEntry() override;
    // Clear all: X, Y, the memory and the pending operation.
    void Clear() override;
    // The previous pending operation is replaced, not evaluated.
    void OperationKey(int Code) override;
    void Equals() override;
};

} // namespace qv

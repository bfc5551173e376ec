#pragma once

#include "models/B318AScheme.h"

#include <cstdint>
#include <string>

// The processor of the MK-33 and the S-333: four operations that an operation key only
// remembers and equals evaluates once, percent, square root and one memory. On the MK-33
// the memory-recall key pressed twice gives π and equals with nothing pending (or pressed
// twice) rounds to two decimal places; the S-333 lacks both.

namespace qv {

// States 0 and 1 of the MK-33.
inline constexpr std::uint8_t MK33OperationKey = 0;
inline constexpr std::uint8_t MK33ResultShown = 1;

class TMK33 : public TB318AScheme {
public:
    TMK33(TMachine* Machine, std::string Name);

    // After the range limits: the number with its sign behind it; the error shows as eight
    // blanks and "-". The overflow has no mark of its own.
    void BuildIndicator(int Mode, TIndicatorText& Text) override;

    // 1 for the S-333; set by its machine, neither saved nor reset.
    std::uint8_t S333 = 0;

protected:
    // Codes 0..24 as the keyboard gives them: 13 +, 14 -, 15 × and 16 ÷ are the pending
    // operations; in the overflow and error states only C (12) is executed. The S-333's
    // recall key (20) only recalls.
    std::span<const TSchemeCommand> Commands() const override;
    // During an entry the number being typed is dropped and the previous operand shows
    // again; otherwise C clears X, or Y when X is 0, and the pending operation.
    void Clear() override;
    // The operation is only remembered: equals evaluates it.
    void OperationKey(int Code) override;
    void Equals() override;
};

} // namespace qv

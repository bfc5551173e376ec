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

    // Codes 0..24 as the keyboard gives them; in the overflow and error states only C
    // (12) is executed and every other code is ignored.
    void Execute(int Code) override;

    // 1 for the S-333; set by its machine, neither saved nor reset.
    std::uint8_t S333 = 0;

protected:
    // 13 +, 14 -, 15 ×, 16 ÷.
    TPendingKind PendingKind(int Code) const override;

private:
    void Command(int Code);
    void Clear();
    void Equals();
};

} // namespace qv

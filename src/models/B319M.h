#pragma once

#include "models/ScientificScheme.h"

#include <cstdint>
#include <string>

// The processor of the B3-19M: chained operations that each operation key evaluates, a
// repeatable last operation, the memory, and the functions of the B3-18A with their own
// command codes.

namespace qv {

// States 0 and 1 of the B3-19M.
inline constexpr std::uint8_t B319MResultShown = 0;
inline constexpr std::uint8_t B319MCleared = 1;

class TB319M : public TScientificScheme {
public:
    TB319M(TMachine* Machine, std::string Name);

    // The memory register only: the state windows show no operand stack for the B3-19M.
    void DeclareRows(TProcessorRows& Rows) override;

protected:
    // Codes 0..34 as the keyboard gives them: 12 +, 13 -, 14 ×, 15 ÷ and 20 x^y are the
    // pending operations, 11 does nothing; in the overflow and error states only C (16)
    // is executed.
    std::span<const TSchemeCommand> Commands() const override;
    // The pending operation and its constant survive C.
    void Clear() override;
    void OperationKey(int Code) override;
    void Equals() override;
};

} // namespace qv

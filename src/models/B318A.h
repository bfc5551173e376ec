#pragma once

#include "models/ScientificScheme.h"

#include <cstdint>
#include <string>

// The processor of the B3-18A and the B3-37: algebraic entry with a pending operation that
// a second press of its key or the equals key turns into a constant one, the memory
// commands, and the functions with their results cut to six decimal places.

namespace qv {

// States 0 and 1 of the B3-18A.
inline constexpr std::uint8_t B318AResultShown = 0;
inline constexpr std::uint8_t B318ACleared = 1;

class TB318A : public TScientificScheme {
public:
    TB318A(TMachine* Machine, std::string Name);

    // The scheme's reset and LastCode 0. The angle switch keeps its position.
    void Reset() override;
    // The angle switch, listed degrees, radians.
    void DeclareServiceFields(TServiceFields& Fields) override;

protected:
    // Codes 0..39 as the keyboard gives them: 13 +, 14 -, 15 ×, 16 ÷ and 31 x^y are the
    // pending operations; in the overflow and error states only C (12) is executed.
    std::span<const TSchemeCommand> Commands() const override;
    void Clear() override;
    void OperationKey(int Code) override;
    void Equals() override;
};

} // namespace qv

#pragma once

#include "models/B334.h"

#include <string>

// The processor of the MK-61: the B3-34 processor with fifteen registers (R0..RE) and the
// extra functions on the codes the B3-34 rejects: angle and time conversions, absolute
// value, sign, integer and fractional part, maximum, digit-wise logic and random numbers.

namespace qv {

// Whether Value can be the state of the random generator: 0, or 1 up to 10 in magnitude.
bool IsRandomState(long double Value);

class TMK61 : public TB334 {
public:
    // As the B3-34 processor, with 15 registers.
    TMK61(TMachine* Machine, std::string Name);

    // Clears the random generator, then the B3-34 reset.
    void Reset() override;
    // The B3-34 fields, then "Angle" a second time (one byte) and "OldRandom". A random
    // generator state read that is neither 0 nor in [1, 10) in magnitude becomes 0.
    void DeclareState(TStateFields& Fields) override;
    // The extra functions (codes 0x26, 0x2A, 0x30..0x3B); every other code goes to the
    // B3-34 processor. In the chip-exact mode K + (0x26) and K 6 (0x33) convert degrees
    // and minutes (DD.MM), no conversion reduces by a full turn or day, K [x] leaves no
    // sign on a zero, and K ∧, K ∨, K ⊕ keep Y.
    bool ExecuteSingle(int Code) override;
    // The B3-34's fields, then the register K: OldRandom as an extended float in general
    // float notation. A text that is no number or no state of the generator
    // (IsRandomState) changes nothing.
    void DeclareServiceFields(TServiceFields& Fields) override;

    // The state of the random generator (the register K of the service window): 0 after a
    // reset and after the functions that clear it, otherwise in [1, 10) in magnitude.
    long double OldRandom = 0;
    // The improved random numbers: the random command takes the system generator's next
    // value rather than the calculator's own formula. Off until the application sets it
    // from its setting; not part of the state.
    bool ImprovedRandom = false;

private:
    // X reduced to (-Period, Period) (not reduced for Period 0), then
    // degrees-minutes-seconds (DD.MMSS) to decimal.
    void ToDecimal(long double Period);
    // X reduced to (-Period, Period) (not reduced for Period 0), then decimal to
    // degrees-minutes-seconds.
    void ToDegreesMinutesSeconds(long double Period);
    // Degrees and minutes (DD.MM) to decimal degrees, and back: the chips' K + and K 6.
    void MinutesToDecimal();
    void DecimalToMinutes();
    void IntegerPart();
    void FractionalPart();
    void Maximum();
    // The digit-wise AND (0x37), OR (0x38), exclusive OR (0x39) and NOT (0x3A).
    void Logic(int Code);
    void RandomNumber();
};

} // namespace qv

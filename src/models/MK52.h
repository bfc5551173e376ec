#pragma once

#include "models/MK61.h"

#include <string>

// The processor of the MK-52: the MK-61 processor with the address of the erasable store
// as it was entered.

namespace qv {

class TMK52 : public TMK61 {
public:
    using TMK61::TMK61;

    // Clears the store address, then the MK-61 reset.
    void Reset() override;
    // The MK-61 fields, then "ROMAddress" (a record of 64 bytes), its places read kept
    // in 0..15 as SetROMAddress keeps them.
    void DeclareState(TStateFields& Fields) override;

    // Stores Address as the store address, every place brought into 0..15, so that the
    // store blocks computed from its mantissa places stay inside the store.
    void SetROMAddress(const TBDR& Address);

    // The store address: mantissa places 6..3 the first byte, places 2..1 the length.
    // Its places hold 0..15; write it through SetROMAddress.
    TBDR ROMAddress{};
};

} // namespace qv

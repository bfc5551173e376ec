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
    // The MK-61 keys, then "ROMAddress" (64 bytes).
    void SaveState(TSimulatorWriter& Writer) override;
    // The same keys; missing keys keep the current values. The address read is kept to
    // digit values as SetROMAddress keeps it.
    void LoadState(TSimulatorReader& Reader) override;

    // Stores Address as the store address, every place brought into 0..15, so that the
    // store blocks computed from its mantissa places stay inside the store.
    void SetROMAddress(const TBDR& Address);

    // The store address: mantissa places 6..3 the first byte, places 2..1 the length.
    // Its places hold 0..15; write it through SetROMAddress.
    TBDR ROMAddress{};
};

} // namespace qv

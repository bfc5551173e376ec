#include "models/MK52.h"

#include <algorithm>

namespace qv {

void TMK52::Reset()
{
    ROMAddress = TBDR{};
    ROMAddress[BDMantissaSign] = PlusCode;
    ROMAddress[BDExponentSign] = PlusCode;
    TMK61::Reset();
}

void TMK52::DeclareState(TStateFields& Fields)
{
    TMK61::DeclareState(Fields);
    // The record field keeps every place in 0..15, as SetROMAddress does.
    Fields.Record("ROMAddress", ROMAddress);
}

void TMK52::SetROMAddress(const TBDR& Address)
{
    for (std::size_t place = 0; place < Address.size(); ++place)
        ROMAddress[place] = std::clamp(Address[place], 0, 15);
}

} // namespace qv

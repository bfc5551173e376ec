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

void TMK52::SaveState(TSimulatorWriter& Writer)
{
    TMK61::SaveState(Writer);
    WriteRecord(Writer, "ROMAddress", ROMAddress);
}

void TMK52::LoadState(TSimulatorReader& Reader)
{
    TMK61::LoadState(Reader);
    TBDR address = ROMAddress;
    ReadRecord(Reader, "ROMAddress", address);
    SetROMAddress(address);
}

void TMK52::SetROMAddress(const TBDR& Address)
{
    for (std::size_t place = 0; place < Address.size(); ++place)
        ROMAddress[place] = std::clamp(Address[place], 0, 15);
}

} // namespace qv

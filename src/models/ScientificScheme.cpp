#include "models/ScientificScheme.h"

#include <span>

namespace qv {

void TScientificScheme::Reset()
{
    TB318AScheme::Reset();
    ConstantOperation = false;
}

void TScientificScheme::SaveModelKeys(TSimulatorWriter& Writer)
{
    Writer.WriteBoolean("ConstantOperation", ConstantOperation);
    Writer.WriteData("Angle", std::span<const std::uint8_t>(&AngleSwitch, 1));
}

void TScientificScheme::LoadModelKeys(TSimulatorReader& Reader)
{
    ConstantOperation = Reader.ReadBoolean("ConstantOperation", ConstantOperation);
    Reader.ReadData("Angle", std::span<std::uint8_t>(&AngleSwitch, 1));
}

} // namespace qv

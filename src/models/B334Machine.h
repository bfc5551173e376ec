#pragma once

#include "models/B334.h"
#include "models/B334Keyboard.h"
#include "models/B334Keys.h"
#include "models/ModelMachine.h"

#include <string_view>

// The B3-34 calculator: display "Indicator", 98-step "ProgramMemory", processor
// "Processor" and "Keyboard", in that order; a power switch (on in position 1) and an
// angle switch. The models of its family (MK-54, MK-56, MK-61, MK-52) are described as
// it is, with their own switches, processors and program sizes.

namespace qv {

// Control ids of the switches.
inline constexpr int B334PowerSwitch = 30;
inline constexpr int B334AngleSwitch = 31;
inline constexpr int B334ProgramSize = 98;

// Angle switches of the family: the angle unit each position selects, position 0 first.
inline constexpr int B334AngleUnits[] = {AngleRadians, AngleDegrees};
// The three-position switch of the MK-61, MK-52 and MK-54.
inline constexpr int RadiansGradsDegrees[] = {AngleRadians, AngleGrads, AngleDegrees};

// The angle switch of a model of the family: its id and the units of its positions.
constexpr auto B334FamilyAngle(int Id, std::span<const int> Units)
{
    return TAngleSwitch{Id, Units, &TElektronikaProcessor::Angle};
}

struct TB334Model : TModelOf<TElektronikaProgrammableMachine, TB334, TB334Keyboard, B334Face> {
    static constexpr std::string_view ClassName = "TB334Machine";
    static constexpr TAfterKey AfterKey = TAfterKey::BuildDisplay;
    static constexpr TProgramFamily Family = TProgramFamily::B334;
    static constexpr int ProgramSize = B334ProgramSize;
    static constexpr TPowerSwitch Power{B334PowerSwitch, 1};
    static constexpr auto Angle = B334FamilyAngle(B334AngleSwitch, B334AngleUnits);
};

using TB334Machine = TModelMachine<TB334Model>;

} // namespace qv

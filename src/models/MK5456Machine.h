#pragma once

#include "models/B334Machine.h"

#include <string_view>

// The MK-54 and MK-56: B3-34 machines (B3-34 processor, 98 steps, 14 registers) that differ
// from it only in their three-position angle switch (id 31).

namespace qv {

// The MK-56 switch: position 0 degrees, 1 radians, 2 grads.
inline constexpr int DegreesRadiansGrads[] = {AngleDegrees, AngleRadians, AngleGrads};

struct TMK54Model : TB334Model {
    static constexpr std::string_view ClassName = "TMK54Machine";
    static constexpr auto Angle = B334FamilyAngle(B334AngleSwitch, RadiansGradsDegrees);
};

struct TMK56Model : TB334Model {
    static constexpr std::string_view ClassName = "TMK56Machine";
    static constexpr auto Angle = B334FamilyAngle(B334AngleSwitch, DegreesRadiansGrads);
};

using TMK54Machine = TModelMachine<TMK54Model>;
using TMK56Machine = TModelMachine<TMK56Model>;

} // namespace qv

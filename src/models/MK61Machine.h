#pragma once

#include "models/B334Machine.h"
#include "models/MK61.h"

#include <string_view>

// The MK-61 calculator: the B3-34 with a 105-step program memory, the MK-61 processor and
// a three-position angle switch (0 radians, 1 grads, 2 degrees). Its documents list the
// devices "Indicator", "ProgramMemory", "Keyboard", "Processor", in that order.

namespace qv {

inline constexpr int MK61ProgramSize = 105;

struct TMK61Model : TB334Model {
    using Processor = TMK61;
    static constexpr std::string_view ClassName = "TMK61Machine";
    static constexpr const TFaceKeys& Face = MK61Face;
    static constexpr int ProgramSize = MK61ProgramSize;
    static constexpr auto Angle = B334FamilyAngle(B334AngleSwitch, RadiansGradsDegrees);
    static constexpr bool KeyboardFirst = true;
};

using TMK61Machine = TModelMachine<TMK61Model>;

} // namespace qv

#pragma once

#include "models/B318A.h"
#include "models/B318AKeyboard.h"
#include "models/B318AKeys.h"
#include "models/ModelMachine.h"

#include <string_view>

// The B3-18A calculator: display "Indicator", "Processor", "Keyboard" and the lamp
// "B318ABULB", in that order, the lamp lit while the calculator is switched on; a power
// switch (on in position 0) and a degrees/radians switch. The display shows the number
// with its sign in front, the overflow and error states marked with "*".

namespace qv {

// Control ids of the switches.
inline constexpr int B318APowerSwitch = 20;
inline constexpr int B318AAngleSwitch = 21;

// The angle switch of the B3-18A and B3-37: position 0 degrees, 1 radians.
inline constexpr int DegreesRadians[] = {AngleDegrees, AngleRadians};

struct TB318AModel : TModelOf<TElektronikaMachine, TB318A, TB318AKeyboard, B318AFace> {
    static constexpr std::string_view ClassName = "TB318AMachine";
    static constexpr TPowerSwitch Power{B318APowerSwitch, 0};
    static constexpr TAngleSwitch Angle{B318AAngleSwitch, std::span<const int>(DegreesRadians), &TB318A::AngleSwitch};
    static constexpr std::string_view Lamp = "B318ABULB";
};

using TB318AMachine = TModelMachine<TB318AModel>;

} // namespace qv

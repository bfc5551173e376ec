#pragma once

#include "models/B334Machine.h"

#include <span>
#include <string_view>

// The MK-54 and MK-56: B3-34 machines (B3-34 processor, 98 steps, 14 registers) that differ
// from it only in their three-position angle switch (id 31).

namespace qv {

// The MK-56 switch: position 0 degrees, 1 radians, 2 grads.
inline constexpr int DegreesRadiansGrads[] = {AngleDegrees, AngleRadians, AngleGrads};

class TMK54Machine : public TB334Machine {
public:
    using TB334Machine::TB334Machine;
    static constexpr std::string_view StaticClassName = "TMK54Machine";

    std::string_view ClassName() const override { return StaticClassName; }

protected:
    // Position 0 radians, 1 grads, 2 degrees.
    std::span<const int> AngleSwitchUnits() const override { return RadiansGradsDegrees; }
};

class TMK56Machine : public TB334Machine {
public:
    using TB334Machine::TB334Machine;
    static constexpr std::string_view StaticClassName = "TMK56Machine";

    std::string_view ClassName() const override { return StaticClassName; }

protected:
    std::span<const int> AngleSwitchUnits() const override { return DegreesRadiansGrads; }
};

} // namespace qv

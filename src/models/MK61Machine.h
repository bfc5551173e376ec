#pragma once

#include "models/B334Machine.h"
#include "models/MK61.h"

#include <span>
#include <string_view>

// The MK-61 calculator: the B3-34 with a 105-step program memory, the MK-61 processor and
// a three-position angle switch. Its processor replaces the B3-34's, so the devices are
// "Indicator", "ProgramMemory", "Keyboard", "Processor", in that order.

namespace qv {

inline constexpr int MK61ProgramSize = 105;

class TMK61Machine : public TB334Machine {
public:
    static constexpr std::string_view StaticClassName = "TMK61Machine";

    explicit TMK61Machine(const TMachineContext& Context);

    std::string_view ClassName() const override { return StaticClassName; }

    // The processor, an MK-61 one (or of a model derived from it).
    TMK61& MK61() const { return static_cast<TMK61&>(B334()); }

protected:
    // Position 0 radians, 1 grads, 2 degrees.
    std::span<const int> AngleSwitchUnits() const override { return RadiansGradsDegrees; }
};

} // namespace qv

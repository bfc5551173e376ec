#pragma once

#include "machine/MachineHost.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Timer.h"

namespace qv {

// What a machine takes from the application that makes it; it reaches nothing else
// outside itself. The defaults suit a machine driven by hand: the system's clock, manual
// timers, a random source of the machine's own, and nobody to ask for refreshes. Whatever
// the pointers name must outlive the machine.
struct TMachineContext {
    // Measures the run at maximum speed and the MK-52's exchange display.
    IClock* Clock = &SystemClock();
    // Makes the run timer.
    TTimerFactory NewTimer = NewManualTimer;
    // Draws the MK-61's random numbers; nullptr gives the machine a source of its own,
    // seeded 0.
    TRandomSource* Random = nullptr;
    // Refreshes the windows when a control event asks for it; nullptr asks nothing.
    IMachineHost* Host = nullptr;
};

} // namespace qv

#pragma once

// What a machine asks of the application around it. The application gives each machine
// it makes its host (TMachineContext); a machine without one gets the defaults below.

namespace qv {

class IMachineHost {
public:
    virtual ~IMachineHost() = default;

    // Refreshes every window and the display after a control event (the MK-33 and MK-60
    // ask for it); nothing by default.
    virtual void UpdateAll() {}
};

} // namespace qv

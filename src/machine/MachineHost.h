#pragma once

// What the machines ask of the application around them. The application object answers;
// until it is installed (and in tests that install nothing) the defaults below hold.

namespace qv {

class IMachineHost {
public:
    virtual ~IMachineHost() = default;

    // Refreshes every window and the display after a control event (the MK-33 and MK-60
    // ask for it); nothing by default.
    virtual void UpdateAll() {}
};

// The process-wide host: the defaults until SetMachineHost installs another.
IMachineHost& MachineHost();

// Installs the process-wide host; the caller keeps ownership and must call
// SetMachineHost(nullptr) before destroying it. nullptr restores the defaults.
void SetMachineHost(IMachineHost* NewHost);

} // namespace qv

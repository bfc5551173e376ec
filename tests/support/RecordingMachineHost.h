#pragma once

#include "machine/MachineHost.h"

namespace qv::test {

// Installs itself as the process-wide machine host for its lifetime and counts the
// refreshes the machines ask for.
class TRecordingMachineHost : public IMachineHost {
public:
    TRecordingMachineHost() { SetMachineHost(this); }
    ~TRecordingMachineHost() override { SetMachineHost(nullptr); }
    TRecordingMachineHost(const TRecordingMachineHost&) = delete;
    TRecordingMachineHost& operator=(const TRecordingMachineHost&) = delete;

    void UpdateAll() override { ++Updates; }

    int Updates = 0;
};

} // namespace qv::test

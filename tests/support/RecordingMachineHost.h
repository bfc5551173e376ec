#pragma once

#include "machine/MachineHost.h"

namespace qv::test {

// A machine host that counts the refreshes its machine asks for.
class TRecordingMachineHost : public IMachineHost {
public:
    TRecordingMachineHost() = default;
    TRecordingMachineHost(const TRecordingMachineHost&) = delete;
    TRecordingMachineHost& operator=(const TRecordingMachineHost&) = delete;

    void UpdateAll() override { ++Updates; }

    int Updates = 0;
};

} // namespace qv::test

#pragma once

#include "machine/ElektronikaMachine.h"
#include "machine/MachineRegistry.h"
#include "platform/Timer.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>

namespace qv::test {

// A programmable machine of class TMach, made by NewMachine and active, with the manual
// run timer it gets in tests and a clock that moves only when told. The suites of a model
// derive from it and add the key legends of its face.
template <typename TMach>
class TProgrammableMachineTest : public ::testing::Test {
protected:
    TProgrammableMachineTest() : Machine(NewMachine<TMach>({.Clock = &Clock})) { Machine->SetActive(true); }

    // Stores codes from Address on, as a program listing gives them.
    void Store(int Address, std::initializer_list<int> Codes)
    {
        for (const int code : Codes)
            Machine->ProgramMemory.SetByte(Address++, static_cast<std::uint8_t>(code));
    }
    // The code stored at Address.
    int Code(int Address) const { return Machine->ProgramMemory.GetByte(Address); }
    TManualTimer& Timer() { return static_cast<TManualTimer&>(Machine->Timer()); }
    // Fires the run timer until the program stops, MaxTicks times at most; returns the
    // number of ticks.
    int RunToStop(int MaxTicks = 1000)
    {
        int ticks = 0;
        while (ticks < MaxTicks && Timer().Fire())
            ++ticks;
        return ticks;
    }

    TManualClock Clock;
    std::unique_ptr<TMach> Machine;
};

} // namespace qv::test

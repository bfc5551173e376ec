#pragma once

#include "machine/MachineRegistry.h"
#include "support/DisplayCases.h"
#include "support/KeySequence.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace qv::test {

// A calculator of class TMach, made by NewMachine, switched on and active, keyed by the
// legends that KeyNumbersOf turns into the key numbers of its face.
template <typename TMach, std::string (*KeyNumbersOf)(std::string_view Legends)>
class TKeyedMachineTest : public ::testing::Test {
protected:
    TKeyedMachineTest() : Machine(NewMachine<TMach>()) { Machine->SetActive(true); }

    // Presses keys named by their legends and returns the display text.
    std::string Press(std::string_view Legends) { return PressKeys(*Machine, KeyNumbersOf(Legends)); }
    // Presses each case's keys on the calculator reset before it and expects its display.
    void ExpectDisplays(std::span<const TDisplayCase> Cases)
    {
        for (const TDisplayCase& c : Cases) {
            Machine->Reset();
            EXPECT_EQ(Press(c.Keys), c.Display) << c.Keys;
        }
    }

    std::unique_ptr<TMach> Machine;
};

} // namespace qv::test

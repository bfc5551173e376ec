#pragma once

#include "models/B334Machine.h"
#include "support/KeySequence.h"
#include "support/ProgrammableMachineTest.h"

#include <string>
#include <string_view>

namespace qv::test {

// A B3-34 on the manual run timer, keyed by the legends of its face.
class TB334ProgramTest : public TProgrammableMachineTest<TB334Machine> {
protected:
    // Presses keys named by their legends and returns the display text.
    std::string Press(std::string_view Legends) { return PressKeys(*Machine, B334KeyNumbers(Legends)); }
    // Keys a program in from address 0 and returns to calculation mode at address 0.
    void Program(std::string_view Legends)
    {
        Press("В/О F ВП");
        Press(Legends);
        Press("F /-/ В/О");
    }
    TB334& Cpu() { return Machine->Cpu(); }
};

} // namespace qv::test

#pragma once

#include "machine/MachineRegistry.h"
#include "models/KeyTable.h"
#include "support/KeySequence.h"

#include <gtest/gtest.h>

#include <span>

namespace qv::test {

// A row of a key test: key legends in, the display text they give out.
struct TDisplayCase {
    const char* Keys;
    const char* Display;
};

// Types each row's legends printed on Face on a new calculator of class TMach, made
// by NewMachine and made active after Prepare (when given) set what no key does, and
// expects the row's display text.
template <typename TMach>
void ExpectDisplays(const TFaceKeys& Face, std::span<const TDisplayCase> Cases, void (*Prepare)(TMach&) = nullptr)
{
    for (const TDisplayCase& c : Cases) {
        const auto machine = NewMachine<TMach>();
        if (Prepare)
            Prepare(*machine);
        machine->SetActive(true);
        EXPECT_EQ(TypeKeys(*machine, Face, c.Keys), c.Display) << TMach::StaticClassName << ": " << c.Keys;
    }
}

} // namespace qv::test

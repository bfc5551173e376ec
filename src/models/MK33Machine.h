#pragma once

#include "models/MK33.h"
#include "models/MK33Keyboard.h"
#include "models/MK33Keys.h"
#include "models/ModelMachine.h"

#include <string_view>

// The MK-33 calculator: display "Indicator", "Processor" and "Keyboard", in that order; no
// switch and no lamp, the display on from the start. Every control event is a key press;
// afterwards, in every case, the application refreshes everything.

namespace qv {

struct TMK33Model : TModelOf<TElektronikaMachine, TMK33, TMK33Keyboard, MK33Face> {
    static constexpr std::string_view ClassName = "TMK33Machine";
    static constexpr TAfterKey AfterKey = TAfterKey::RefreshAll;
};

using TMK33Machine = TModelMachine<TMK33Model>;

} // namespace qv

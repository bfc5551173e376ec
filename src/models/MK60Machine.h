#pragma once

#include "models/MK33Machine.h"
#include "models/MK60.h"
#include "models/MK60Keyboard.h"

#include <string_view>

// The MK-60 calculator, wired as the MK-33: display "Indicator", "Processor" and
// "Keyboard", in that order; no switch and no lamp, the display on from the start. Every
// control event is a key press; afterwards, in every case, the application refreshes
// everything.

namespace qv {

struct TMK60Model : TMK33Model {
    using Processor = TMK60;
    using Keyboard = TMK60Keyboard;
    static constexpr std::string_view ClassName = "TMK60Machine";
    static constexpr const TFaceKeys& Face = MK60Face;
};

using TMK60Machine = TModelMachine<TMK60Model>;

} // namespace qv

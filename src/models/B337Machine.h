#pragma once

#include "models/B318AMachine.h"

#include <string_view>

// The B3-37: the B3-18A with its power switch on in position 1 and Cyrillic PE as the
// overflow and error mark.

namespace qv {

struct TB337Model : TB318AModel {
    static constexpr std::string_view ClassName = "TB337Machine";
    static constexpr TPowerSwitch Power{B318APowerSwitch, 1};
    // Cyrillic PE, byte 207.
    static void Prepare(TB318A& Processor) { Processor.OverflowMark = static_cast<char>(207); }
};

using TB337Machine = TModelMachine<TB337Model>;

} // namespace qv

#pragma once

#include "models/B319M.h"
#include "models/B319MKeyboard.h"
#include "models/B319MKeys.h"
#include "models/ModelMachine.h"

#include <string_view>

// The B3-19M calculator: display "Indicator", "Processor" and "Keyboard", in that order;
// a power switch, on in position 0. It has no angle switch: it computes in radians unless
// a document says otherwise. The display shows the number with its sign in front, the
// overflow and error states marked with "*".

namespace qv {

// Control id of the power switch.
inline constexpr int B319MPowerSwitch = 20;

struct TB319MModel : TModelOf<TElektronikaMachine, TB319M, TB319MKeyboard, B319MFace> {
    static constexpr std::string_view ClassName = "TB319MMachine";
    static constexpr TPowerSwitch Power{B319MPowerSwitch, 0};
};

using TB319MMachine = TModelMachine<TB319MModel>;

} // namespace qv

#pragma once

#include "models/B321.h"
#include "models/B321Keyboard.h"
#include "models/B321Keys.h"
#include "models/ModelMachine.h"

#include <string_view>

// The B3-21 calculator: display "Indicator", 60-step "ProgramMemory", processor
// "Processor" and "Keyboard", in that order, and a power switch (on in position 1);
// switching either way resets the machine, program memory included. Programming mode
// shows the three steps before IP and IP's address; the other modes show X, the number
// being entered or the error. Its steps are numbered six to each ten.

namespace qv {

// Control id of the power switch.
inline constexpr int B321PowerSwitch = 29;

struct TB321Model;
using TB321Machine = TModelMachine<TB321Model>;

struct TB321Model : TModelOf<TElektronikaProgrammableMachine, TB321, TB321Keyboard, B321Face> {
    static constexpr std::string_view ClassName = "TB321Machine";
    // The exponent entry shows the mantissa as it was last displayed.
    static constexpr TAfterKey AfterKey = TAfterKey::BuildDisplay;
    static constexpr TProgramFamily Family = TProgramFamily::B321;
    static constexpr TAddressStyle Addresses = TAddressStyle::SixPerTen;
    static constexpr int ProgramSize = B321ProgramSize;
    static constexpr TPowerSwitch Power{B321PowerSwitch, 1};

    // The display text; a display of 15 digits gets it widened to a blank, the mantissa
    // part, a blank, the exponent part and a blank.
    static void UpdateIndicator(TB321Machine& Machine);
};

} // namespace qv

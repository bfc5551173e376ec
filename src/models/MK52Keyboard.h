#pragma once

#include "models/B334Keyboard.h"

#include <string>

// The keyboard of the MK-52: the B3-34 keyboard with the two keys of the erasable store
// (MK52Keys).

namespace qv {

class TMK52Keyboard : public TB334Keyboard {
public:
    // Machine must be a TMK52Machine.
    TMK52Keyboard(TMachine* Machine, std::string Name);

    // The address key finishes the number being entered and makes X the store address;
    // the exchange key runs the store exchange of the machine (TMK52Machine::Exchange).
    // Both act in every mode and leave pending prefixes as they are. Every other key
    // goes to the B3-34 keyboard.
    void PressKey(int Key) override;
};

} // namespace qv

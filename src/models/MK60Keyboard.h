#pragma once

#include "models/CodeKeyboard.h"
#include "models/MK60Keys.h"

#include <string>

// The keyboard of the MK-60: the key table MK60Keys, one code per key.

namespace qv {

class TMK60Keyboard : public TCodeKeyboard {
public:
    TMK60Keyboard(TMachine* Machine, std::string Name, TProcessor& Processor)
        : TCodeKeyboard(Machine, std::move(Name), Processor, MK60Keys)
    {
    }
};

} // namespace qv

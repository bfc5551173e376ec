#pragma once

#include "models/CodeKeyboard.h"
#include "models/MK33Keys.h"

#include <string>

// The keyboard of the MK-33, the S-333 and the MK-60: the key table MK33Keys, one code
// per key.

namespace qv {

class TMK33Keyboard : public TCodeKeyboard {
public:
    TMK33Keyboard(TMachine* Machine, std::string Name, TProcessor& Processor)
        : TCodeKeyboard(Machine, std::move(Name), Processor, MK33Keys)
    {
    }
};

} // namespace qv

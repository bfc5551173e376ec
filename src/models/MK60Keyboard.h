#pragma once

#include "models/MK33Keyboard.h"

// The keyboard of the MK-60 is the MK-33's: the same keys give the same codes (MK33Keys).

namespace qv {

using TMK60Keyboard = TMK33Keyboard;

} // namespace qv

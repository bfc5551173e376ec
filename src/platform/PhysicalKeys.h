#pragma once

#include <cstdint>
#include <string>

// The keys of a PC keyboard by their place rather than by what the layout in use makes
// them type, so that a key can be read as it reads on a US keyboard whatever the layout.

namespace qv {

// The character the key at this place types with the US layout, Shift held or not.
// Keycode is the X keyboard's key code, the Linux input code plus 8, which X11 and
// Wayland report for a key event. The digit, letter and punctuation keys of the typing
// block, the space bar and the keypad's digits, point and operators are known (the keypad
// as with Num Lock on); any other code gives an empty text.
std::string UsLayoutCharacter(std::uint32_t Keycode, bool Shift);

} // namespace qv

#include "platform/PhysicalKeys.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace qv {
namespace {

// Keys by their X key codes (Linux input code + 8), as a Russian, French or US keyboard
// reports them: each reads as on a US keyboard.
TEST(PhysicalKeys, KeysReadAsOnAUsKeyboard)
{
    const struct {
        std::uint32_t Keycode;
        bool Shift;
        const char* Us;
    } cases[] = {
        {41, false, "f"}, {41, true, "F"},   // Russian А
        {26, false, "e"}, {33, false, "p"},  // Russian У, З
        {56, false, "b"}, {57, false, "n"},  // Russian И, Т
        {60, false, "."}, {61, false, "/"},  // Russian Ю, and its full stop
        {21, true, "+"},  {17, true, "*"},   // Shift with = and 8
        {10, false, "1"}, {19, false, "0"},  // French & and à
        {34, false, "["}, {35, false, "]"},  // Russian Х, Ъ
        {90, false, "0"}, {91, false, "."},  // keypad 0 and point
        {86, false, "+"}, {106, false, "/"}, // keypad plus and slash
        {63, false, "*"}, {82, false, "-"},  // keypad star and minus
        {9, false, ""},   {22, false, ""},   // Escape and Backspace type no character here
        {0, false, ""},   {5, false, ""},    // no key code, below the X range
        {300, false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UsLayoutCharacter(c.Keycode, c.Shift), c.Us) << c.Keycode << (c.Shift ? " with Shift" : "");
}

} // namespace
} // namespace qv

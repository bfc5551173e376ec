#include "platform/PhysicalKeys.h"

#include <array>

namespace qv {

namespace {

// X key codes are the Linux input codes plus this.
constexpr std::uint32_t XKeycodeOffset = 8;

struct TPlacedKey {
    std::uint32_t InputCode;
    char Plain;
    char Shifted;
};

// The US layout by Linux input code: the typing block row by row, then the keypad.
constexpr std::array<TPlacedKey, 62> UsLayout{{
    {2, '1', '!'},   {3, '2', '@'},   {4, '3', '#'},   {5, '4', '$'},   {6, '5', '%'},   {7, '6', '^'},
    {8, '7', '&'},   {9, '8', '*'},   {10, '9', '('},  {11, '0', ')'},  {12, '-', '_'},  {13, '=', '+'},
    {16, 'q', 'Q'},  {17, 'w', 'W'},  {18, 'e', 'E'},  {19, 'r', 'R'},  {20, 't', 'T'},  {21, 'y', 'Y'},
    {22, 'u', 'U'},  {23, 'i', 'I'},  {24, 'o', 'O'},  {25, 'p', 'P'},  {26, '[', '{'},  {27, ']', '}'},
    {30, 'a', 'A'},  {31, 's', 'S'},  {32, 'd', 'D'},  {33, 'f', 'F'},  {34, 'g', 'G'},  {35, 'h', 'H'},
    {36, 'j', 'J'},  {37, 'k', 'K'},  {38, 'l', 'L'},  {39, ';', ':'},  {40, '\'', '"'}, {41, '`', '~'},
    {43, '\\', '|'}, {44, 'z', 'Z'},  {45, 'x', 'X'},  {46, 'c', 'C'},  {47, 'v', 'V'},  {48, 'b', 'B'},
    {49, 'n', 'N'},  {50, 'm', 'M'},  {51, ',', '<'},  {52, '.', '>'},  {53, '/', '?'},  {57, ' ', ' '},
    {55, '*', '*'},  {71, '7', '7'},  {72, '8', '8'},  {73, '9', '9'},  {74, '-', '-'},  {75, '4', '4'},
    {76, '5', '5'},  {77, '6', '6'},  {78, '+', '+'},  {79, '1', '1'},  {80, '2', '2'},  {81, '3', '3'},
    {82, '0', '0'},  {83, '.', '.'},
}};

// The keypad's slash, apart from the block above.
constexpr TPlacedKey KeypadSlash{98, '/', '/'};

} // namespace

std::string UsLayoutCharacter(std::uint32_t Keycode, bool Shift)
{
    if (Keycode < XKeycodeOffset)
        return {};
    const std::uint32_t input = Keycode - XKeycodeOffset;
    if (input == KeypadSlash.InputCode)
        return std::string(1, KeypadSlash.Plain);
    for (const TPlacedKey& key : UsLayout)
        if (key.InputCode == input)
            return std::string(1, Shift ? key.Shifted : key.Plain);
    return {};
}

} // namespace qv

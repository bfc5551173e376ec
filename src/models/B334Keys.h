#pragma once

#include <array>
#include <optional>
#include <string_view>

// The keys of the B3-34 face as data, read by the keyboard, the face and the tests: the
// key number the face sends, the key code the keyboard works with, and the legend printed
// on the key (its accessible name).

namespace qv {

struct TB334Key {
    int Number;
    // 0x80..0x89 digits 0..9, 0x10..0x19 operation keys, 0x90..0x99 control keys.
    int Code;
    // UTF-8.
    std::string_view Legend;
};

// Indexed by key number.
inline constexpr std::array<TB334Key, 30> B334Keys{{
    {0, 0x99, "F"},
    {1, 0x95, "ШГ→"},
    {2, 0x97, "ШГ←"},
    {3, 0x92, "В/О"},
    {4, 0x90, "С/П"},
    {5, 0x98, "К"},
    {6, 0x96, "ИП"},
    {7, 0x94, "П"},
    {8, 0x91, "БП"},
    {9, 0x93, "ПП"},
    {10, 0x87, "7"},
    {11, 0x88, "8"},
    {12, 0x89, "9"},
    {13, 0x11, "-"},
    {14, 0x13, "÷"},
    {15, 0x84, "4"},
    {16, 0x85, "5"},
    {17, 0x86, "6"},
    {18, 0x10, "+"},
    {19, 0x12, "×"},
    {20, 0x81, "1"},
    {21, 0x82, "2"},
    {22, 0x83, "3"},
    {23, 0x14, "XY"},
    {24, 0x19, "В↑"},
    {25, 0x80, "0"},
    {26, 0x15, "."},
    {27, 0x16, "/-/"},
    {28, 0x17, "ВП"},
    {29, 0x18, "Сx"},
}};

// The key code of a key number; 0 for numbers the face does not have.
constexpr int B334KeyCode(int Number)
{
    return Number >= 0 && Number < static_cast<int>(B334Keys.size()) ? B334Keys[static_cast<std::size_t>(Number)].Code : 0;
}

// The key number of a legend, compared exactly.
constexpr std::optional<int> B334KeyNumber(std::string_view Legend)
{
    for (const TB334Key& key : B334Keys)
        if (key.Legend == Legend)
            return key.Number;
    return std::nullopt;
}

} // namespace qv

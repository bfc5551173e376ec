#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The keys of the B3-21 face as data, read by the keyboard, the face and the tests: the key
// number the face sends, the legend printed on the key (its accessible name), and what the
// key does after the R prefix, after the F prefix and without a prefix. Command codes are
// 16 * row + column.

namespace qv {

enum class TB321Action : std::uint8_t {
    // Delivers Code to the machine (stored in programming mode, executed otherwise).
    Command,
    // The prefix is used up and nothing else happens.
    Nothing,
    // As without prefix; the F flag stays set.
    AsPlain,
    // Calculation mode.
    Calculation,
    // Programming mode.
    Programming,
    // IP + 1.
    Forward,
    // IP - 1.
    Back,
    // Sets the R flag.
    PrefixR,
    // Sets the F flag.
    PrefixF,
    // In calculation mode starts the program at IP; in programming mode Code.
    RunOrCommand,
    // In calculation mode executes one program step; in programming mode Code.
    StepOrCommand,
};

struct TB321Meaning {
    TB321Action Action;
    int Code = 0;
};

struct TB321Key {
    int Number;
    // UTF-8.
    std::string_view Legend;
    TB321Meaning R;
    TB321Meaning F;
    TB321Meaning Plain;
    // F is tested before R on this key.
    bool FFirst = false;
};

namespace b321key {

constexpr TB321Meaning C(int Code)
{
    return {TB321Action::Command, Code};
}
inline constexpr TB321Meaning None{TB321Action::Nothing};
inline constexpr TB321Meaning AsPlain{TB321Action::AsPlain};

} // namespace b321key

// Indexed by key number.
inline constexpr std::array<TB321Key, 29> B321Keys{{
    // number legend   R                                      F                     no prefix
    {0, "ШГ→", {TB321Action::Calculation}, b321key::AsPlain, {TB321Action::Forward}},
    {1, "ШГ←", {TB321Action::Programming}, b321key::AsPlain, {TB321Action::Back}},
    {2, "В/О", b321key::C(73), b321key::C(71), b321key::C(72)},
    {3, "С/П", b321key::C(121), b321key::C(119), {TB321Action::RunOrCommand, 120}},
    {4, "Сx", b321key::C(115), b321key::C(117), b321key::C(118)},
    {5, "Р", b321key::None, b321key::None, {TB321Action::PrefixR}},
    {6, "xʸ", b321key::C(57), b321key::C(55), b321key::C(56)},
    {7, "БП", b321key::C(89), b321key::C(87), b321key::C(88)},
    {8, "ПП", b321key::C(105), b321key::C(103), {TB321Action::StepOrCommand, 104}},
    {9, "7", b321key::C(113), b321key::C(114), b321key::C(116)},
    {10, "8", b321key::C(129), b321key::C(130), b321key::C(132)},
    {11, "9", b321key::C(145), b321key::C(146), b321key::C(148)},
    {12, "XY", b321key::C(19), b321key::C(21), b321key::C(22)},
    {13, "↑", b321key::C(3), b321key::C(5), b321key::C(6)},
    {14, "4", b321key::C(65), b321key::C(66), b321key::C(68)},
    {15, "5", b321key::C(81), b321key::C(82), b321key::C(84)},
    {16, "6", b321key::C(97), b321key::C(98), b321key::C(100)},
    {17, "×", b321key::C(35), b321key::C(37), b321key::C(38)},
    {18, "+", b321key::C(147), b321key::C(149), b321key::C(150)},
    {19, "1", b321key::C(17), b321key::C(18), b321key::C(20)},
    {20, "2", b321key::C(33), b321key::C(34), b321key::C(36)},
    {21, "3", b321key::C(49), b321key::C(50), b321key::C(52)},
    {22, "÷", b321key::C(51), b321key::C(53), b321key::C(54)},
    {23, "-", b321key::C(131), b321key::C(133), b321key::C(134)},
    {24, "0", b321key::C(1), b321key::C(2), b321key::C(4)},
    {25, ".", b321key::C(67), b321key::C(69), b321key::C(70)},
    {26, "/-/", b321key::C(83), b321key::C(85), b321key::C(86), true},
    {27, "ВП", b321key::C(99), b321key::C(101), b321key::C(102), true},
    {28, "F", b321key::None, b321key::None, {TB321Action::PrefixF}},
}};

// The key of a key number; nullptr for numbers the face does not have.
constexpr const TB321Key* B321Key(int Number)
{
    return Number >= 0 && Number < static_cast<int>(B321Keys.size()) ? &B321Keys[static_cast<std::size_t>(Number)]
                                                                      : nullptr;
}

// The key number of a legend, compared exactly.
constexpr std::optional<int> B321KeyNumber(std::string_view Legend)
{
    for (const TB321Key& key : B321Keys)
        if (key.Legend == Legend)
            return key.Number;
    return std::nullopt;
}

} // namespace qv

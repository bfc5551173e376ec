/*
 * Describes the 29 keys of the B3-21 face for the keyboard and the face. Each entry's Number
 * equals its index, Plain, F and R give what the key does with no prefix, after F and after R, and
 * the legends label those meanings. key::C gives a command code to store or execute, and key::Do
 * gives an action, with a code for the two keys that fall back to a command outside calculation
 * mode.
 */
#pragma once

#include "models/KeyTable.h"

#include <array>

// The keys of the B3-21, indexed by key number: what each does without a prefix, after F
// and after R. Command codes are 16 * row + column.

namespace qv {

// The digit keys follow one pattern: digit d has plain code 16 * d + 4, F code 16 * d + 2 and R
// code 16 * d + 1, so for 7 that is 116, 114 and 113. Under F, keys 0 and 1 act as without a
// prefix and leave F pending. Keys 26 and 27 set FFirst, so on them a pending F wins over a
// pending R.
inline constexpr std::array<TKey, 29> B321Keys{{
    {.Number = 0, .Legend = "ШГ→", .Plain = key::Do(TKeyAction::Forward),
     .F = key::Do(TKeyAction::AsPlain), .RLegend = "АВТ", .R = key::Do(TKeyAction::Calculation)},
    {.Number = 1, .Legend = "ШГ←", .Plain = key::Do(TKeyAction::Back),
     .F = key::Do(TKeyAction::AsPlain), .RLegend = "ПРГ", .R = key::Do(TKeyAction::Programming)},
    {.Number = 2, .Legend = "В/О", .Plain = key::C(72), .F = key::C(71), .RLegend = "x≥0", .R = key::C(73)},
    {.Number = 3, .Legend = "С/П", .Plain = key::Do(TKeyAction::RunOrCommand, 120),
     .F = key::C(119), .RLegend = "x≠0", .R = key::C(121)},
    {.Number = 4, .Legend = "Сx", .Plain = key::C(118), .F = key::C(117), .R = key::C(115)},
    {.Number = 5, .Legend = "Р", .Plain = key::Do(TKeyAction::PrefixR)},
    {.Number = 6, .Legend = "xʸ", .Plain = key::C(56), .F = key::C(55), .R = key::C(57)},
    {.Number = 7, .Legend = "БП", .Plain = key::C(88), .F = key::C(87), .RLegend = "x=0", .R = key::C(89)},
    {.Number = 8, .Legend = "ПП", .Plain = key::Do(TKeyAction::StepOrCommand, 104),
     .F = key::C(103), .RLegend = "x<0", .R = key::C(105)},
    {.Number = 9, .Legend = "7", .Plain = key::C(116),
     .FLegend = "ИП", .F = key::C(114), .RLegend = "П", .R = key::C(113)},
    {.Number = 10, .Legend = "8", .Plain = key::C(132),
     .FLegend = "ИП", .F = key::C(130), .RLegend = "П", .R = key::C(129)},
    {.Number = 11, .Legend = "9", .Plain = key::C(148), .F = key::C(146), .R = key::C(145)},
    {.Number = 12, .Legend = "↔", .Plain = key::C(22), .F = key::C(21), .RLegend = "ln", .R = key::C(19)},
    {.Number = 13, .Legend = "В↑", .Plain = key::C(6), .F = key::C(5), .RLegend = "sin cos", .R = key::C(3)},
    {.Number = 14, .Legend = "4", .Plain = key::C(68),
     .FLegend = "ИП", .F = key::C(66), .RLegend = "П", .R = key::C(65)},
    {.Number = 15, .Legend = "5", .Plain = key::C(84),
     .FLegend = "ИП", .F = key::C(82), .RLegend = "П", .R = key::C(81)},
    {.Number = 16, .Legend = "6", .Plain = key::C(100),
     .FLegend = "ИП", .F = key::C(98), .RLegend = "П", .R = key::C(97)},
    {.Number = 17, .Legend = "×", .Plain = key::C(38), .F = key::C(37), .RLegend = "π", .R = key::C(35)},
    {.Number = 18, .Legend = "+", .Plain = key::C(150), .F = key::C(149), .RLegend = "sin", .R = key::C(147)},
    {.Number = 19, .Legend = "1", .Plain = key::C(20),
     .FLegend = "ИП", .F = key::C(18), .RLegend = "П", .R = key::C(17)},
    {.Number = 20, .Legend = "2", .Plain = key::C(36),
     .FLegend = "ИП", .F = key::C(34), .RLegend = "П", .R = key::C(33)},
    {.Number = 21, .Legend = "3", .Plain = key::C(52),
     .FLegend = "ИП", .F = key::C(50), .RLegend = "П", .R = key::C(49)},
    {.Number = 22, .Legend = "÷", .Plain = key::C(54), .F = key::C(53), .RLegend = "eˣ", .R = key::C(51)},
    {.Number = 23, .Legend = "−", .Plain = key::C(134), .F = key::C(133), .RLegend = "cos", .R = key::C(131)},
    {.Number = 24, .Legend = "0", .Plain = key::C(4), .FLegend = "ИП", .F = key::C(2), .RLegend = "П", .R = key::C(1)},
    {.Number = 25, .Legend = ".", .Plain = key::C(70),
     .FLegend = "1/x", .F = key::C(69), .RLegend = "⟳", .R = key::C(67)},
    {.Number = 26, .Legend = "/-/", .Plain = key::C(86),
     .FLegend = "x²", .F = key::C(85), .RLegend = "⟲", .R = key::C(83), .FFirst = true},
    {.Number = 27, .Legend = "ВП", .Plain = key::C(102),
     .FLegend = "√", .F = key::C(101), .R = key::C(99), .FFirst = true},
    {.Number = 28, .Legend = "F", .Plain = key::Do(TKeyAction::PrefixF)},
}};

// The face description is built from the same table that the keyboard searches.
inline constexpr TFaceKeys B321Face{B321Keys};

} // namespace qv

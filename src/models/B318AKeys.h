/*
 * Lists the twenty keys of the face, numbered 0..19 in table order. Each has its legend, the
 * command it sends on its own, and its second legend and command after F. Digits send their own
 * value as the code, and the F meanings reach the function and memory codes 17..39. Only the sin,
 * cos and tg keys carry an arc meaning, three codes above their F code. The 0 key's F meaning is
 * the arc prefix, and the F key's is the correction.
 */
#pragma once

#include "models/KeyTable.h"

#include <array>

// The keys of the B3-18A and the B3-37: one command code without a prefix and one after
// F; after F and arc the trigonometric keys give their inverses. F pressed a second time
// is the correction key.

namespace qv {

// The keyboard sends this code at most once per F prefix.
inline constexpr int B318ACorrection = 39;

// C (number 4) has no F meaning, so after F it sends nothing.
inline constexpr std::array<TKey, 20> B318AKeys{{
    {.Number = 0, .Legend = "7", .Plain = key::C(7), .FLegend = "ln", .F = key::C(21)},
    {.Number = 1, .Legend = "8", .Plain = key::C(8), .FLegend = "lg", .F = key::C(20)},
    {.Number = 2, .Legend = "9", .Plain = key::C(9), .FLegend = "√", .F = key::C(29)},
    {.Number = 3, .Legend = "x↔y", .Plain = key::C(17), .FLegend = "x↔П", .F = key::C(32)},
    {.Number = 4, .Legend = "C", .Plain = key::C(12)},
    {.Number = 5, .Legend = "4", .Plain = key::C(4), .FLegend = "eˣ", .F = key::C(19)},
    {.Number = 6, .Legend = "5", .Plain = key::C(5), .FLegend = "10ˣ", .F = key::C(18)},
    {.Number = 7, .Legend = "6", .Plain = key::C(6), .FLegend = "xʸ", .F = key::C(31)},
    {.Number = 8, .Legend = "=", .Plain = key::C(38), .FLegend = "ИП", .F = key::C(36)},
    {.Number = 9, .Legend = "/-/", .Plain = key::C(11), .FLegend = "П", .F = key::C(37)},
    {.Number = 10, .Legend = "1", .Plain = key::C(1), .FLegend = "sin", .F = key::C(22), .FK = key::C(25)},
    {.Number = 11, .Legend = "2", .Plain = key::C(2), .FLegend = "cos", .F = key::C(23), .FK = key::C(26)},
    {.Number = 12, .Legend = "3", .Plain = key::C(3), .FLegend = "tg", .F = key::C(24), .FK = key::C(27)},
    {.Number = 13, .Legend = "×", .Plain = key::C(15), .FLegend = "π", .F = key::C(28)},
    {.Number = 14, .Legend = "÷", .Plain = key::C(16), .FLegend = "1/x", .F = key::C(30)},
    {.Number = 15, .Legend = "0", .Plain = key::C(0), .FLegend = "arc", .F = key::Do(TKeyAction::PrefixArc)},
    {.Number = 16, .Legend = ".", .Plain = key::C(10), .FLegend = "П+x²", .F = key::C(33)},
    {.Number = 17, .Legend = "F", .Plain = key::Do(TKeyAction::PrefixF), .FLegend = "←", .F = key::C(B318ACorrection), .KeepsF = true},
    {.Number = 18, .Legend = "+", .Plain = key::C(13), .FLegend = "П+", .F = key::C(34)},
    {.Number = 19, .Legend = "−", .Plain = key::C(14), .FLegend = "П−", .F = key::C(35)},
}};

inline constexpr TFaceKeys B318AFace{B318AKeys};

} // namespace qv

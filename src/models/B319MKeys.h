/*
 * Holds the B3-19M key face: twenty keys numbered 0..19, each with a plain meaning and, on all but
 * C and +, a meaning after F. The codes index the processor's command table.
 */
#pragma once

#include "models/KeyTable.h"

#include <array>

// The keys of the B3-19M: one command code without a prefix and one after F. F and then
// the 0 key is the correction key; F pressed again stays the prefix.

namespace qv {

// The keyboard compares F meanings against this code to apply its once-only rule for the
// correction.
inline constexpr int B319MCorrection = 31;

// Without F the keys give codes 0..18: the digits, 10 for the point, 11 for the plain ↔ (which the
// processor maps to no operation), and 12..18 for the operations, C, = and /-/. With F they give
// 19..34. The exception is the point, which gives 10 either way and keeps F set, so the F
// functions stay reachable after typing it.
inline constexpr std::array<TKey, 20> B319MKeys{{
    {.Number = 0, .Legend = "7", .Plain = key::C(7), .FLegend = "sin", .F = key::C(21)},
    {.Number = 1, .Legend = "8", .Plain = key::C(8), .FLegend = "cos", .F = key::C(22)},
    {.Number = 2, .Legend = "9", .Plain = key::C(9), .FLegend = "tg", .F = key::C(23)},
    {.Number = 3, .Legend = "↔", .Plain = key::C(11), .FLegend = "x↔y", .F = key::C(32)},
    {.Number = 4, .Legend = "C", .Plain = key::C(16)},
    {.Number = 5, .Legend = "4", .Plain = key::C(4), .FLegend = "sin⁻¹", .F = key::C(24)},
    {.Number = 6, .Legend = "5", .Plain = key::C(5), .FLegend = "cos⁻¹", .F = key::C(25)},
    {.Number = 7, .Legend = "6", .Plain = key::C(6), .FLegend = "tg⁻¹", .F = key::C(26)},
    {.Number = 8, .Legend = "=", .Plain = key::C(17), .FLegend = "eˣ", .F = key::C(19)},
    {.Number = 9, .Legend = "/-/", .Plain = key::C(18), .FLegend = "xʸ", .F = key::C(20)},
    {.Number = 10, .Legend = "1", .Plain = key::C(1), .FLegend = "√", .F = key::C(27)},
    {.Number = 11, .Legend = "2", .Plain = key::C(2), .FLegend = "lg", .F = key::C(28)},
    {.Number = 12, .Legend = "3", .Plain = key::C(3), .FLegend = "1/x", .F = key::C(29)},
    {.Number = 13, .Legend = "×", .Plain = key::C(14), .FLegend = "ИП", .F = key::C(34)},
    {.Number = 14, .Legend = "÷", .Plain = key::C(15), .FLegend = "П", .F = key::C(33)},
    {.Number = 15, .Legend = "0", .Plain = key::C(0), .FLegend = "←", .F = key::C(B319MCorrection)},
    {.Number = 16, .Legend = ".", .Plain = key::C(10), .F = key::C(10), .KeepsF = true},
    {.Number = 17, .Legend = "F", .Plain = key::Do(TKeyAction::PrefixF), .F = key::Do(TKeyAction::PrefixF)},
    {.Number = 18, .Legend = "+", .Plain = key::C(12)},
    {.Number = 19, .Legend = "−", .Plain = key::C(13), .FLegend = "ln", .F = key::C(30)},
}};

// The face is built on the same table the keyboard reads, so the two cannot disagree.
inline constexpr TFaceKeys B319MFace{B319MKeys};

} // namespace qv

#pragma once

#include "models/KeyTable.h"

#include <array>

// The keys of the MK-33, the S-333 and the MK-60: one command code per key, no prefix.
// The MK-60's processor reads code 17 as clearing the entry where the others exchange X
// and Y, and its face says so.

namespace qv {

inline constexpr std::array<TKey, 25> MK33Keys{{
    {.Number = 0, .Legend = "C", .Plain = key::C(12)},
    {.Number = 1, .Legend = "↔", .Plain = key::C(17)},
    {.Number = 2, .Legend = "%", .Plain = key::C(19)},
    {.Number = 3, .Legend = "√", .Plain = key::C(18)},
    {.Number = 4, .Legend = "÷", .Plain = key::C(16)},
    {.Number = 5, .Legend = "ИП", .Plain = key::C(20)},
    {.Number = 6, .Legend = "7", .Plain = key::C(7)},
    {.Number = 7, .Legend = "8", .Plain = key::C(8)},
    {.Number = 8, .Legend = "9", .Plain = key::C(9)},
    {.Number = 9, .Legend = "×", .Plain = key::C(15)},
    {.Number = 10, .Legend = "П−", .Plain = key::C(21)},
    {.Number = 11, .Legend = "4", .Plain = key::C(4)},
    {.Number = 12, .Legend = "5", .Plain = key::C(5)},
    {.Number = 13, .Legend = "6", .Plain = key::C(6)},
    {.Number = 14, .Legend = "−", .Plain = key::C(14)},
    {.Number = 15, .Legend = "П+", .Plain = key::C(22)},
    {.Number = 16, .Legend = "1", .Plain = key::C(1)},
    {.Number = 17, .Legend = "2", .Plain = key::C(2)},
    {.Number = 18, .Legend = "3", .Plain = key::C(3)},
    {.Number = 19, .Legend = "+", .Plain = key::C(13)},
    {.Number = 20, .Legend = "СП", .Plain = key::C(23)},
    {.Number = 21, .Legend = "0", .Plain = key::C(0)},
    {.Number = 22, .Legend = ".", .Plain = key::C(10)},
    {.Number = 23, .Legend = "/-/", .Plain = key::C(11)},
    {.Number = 24, .Legend = "=", .Plain = key::C(24)},
}};

// The MK-33 prints π above the recall key, which recalls π when pressed twice.
inline constexpr std::array<TKeyLegend, 1> MK33Legends{{{5, TLegendPlace::F, "π"}}};
inline constexpr std::array<TKeyLegend, 1> MK60Legends{{{1, TLegendPlace::Key, "CE"}}};

inline constexpr TFaceKeys MK33Face{MK33Keys, MK33Legends};
inline constexpr TFaceKeys S333Face{MK33Keys};
inline constexpr TFaceKeys MK60Face{MK33Keys, MK60Legends};

} // namespace qv

#pragma once

#include "models/KeyTable.h"

#include <array>

// The keys of the B3-34 family (B3-34, MK-54, MK-56, MK-61, MK-52), indexed by key number.
// Command codes are those of the programs. The four control keys БП, ПП, П and ИП and
// the conditions and loops under F take an address or a register from the keys that
// follow; К before a digit or operation key gives its K command, before a control key
// the register of an indirect command.

namespace qv {

inline constexpr std::array<TKey, 30> B334Keys{{
    {.Number = 0, .Legend = "F", .Plain = key::Do(TKeyAction::PrefixF), .F = key::Do(TKeyAction::PrefixF)},
    {.Number = 1, .Legend = "ШГ→", .Plain = key::Do(TKeyAction::Forward), .FLegend = "x<0",
     .F = key::Do(TKeyAction::Address, 0x5C), .K = key::Do(TKeyAction::Register, 0xC)},
    {.Number = 2, .Legend = "ШГ←", .Plain = key::Do(TKeyAction::Back), .FLegend = "x=0",
     .F = key::Do(TKeyAction::Address, 0x5E), .K = key::Do(TKeyAction::Register, 0xE)},
    {.Number = 3, .Legend = "В/О", .Plain = key::C(0x52), .FLegend = "x≥0", .F = key::Do(TKeyAction::Address, 0x59),
     .K = key::Do(TKeyAction::Register, 0x9)},
    {.Number = 4, .Legend = "С/П", .Plain = key::C(0x50), .FLegend = "x≠0", .F = key::Do(TKeyAction::Address, 0x57),
     .K = key::Do(TKeyAction::Register, 0x7)},
    {.Number = 5, .Legend = "К", .Plain = key::Do(TKeyAction::PrefixK), .F = key::Do(TKeyAction::PrefixK)},
    {.Number = 6, .Legend = "ИП", .Plain = key::Do(TKeyAction::Register, 0x6), .FLegend = "L0",
     .F = key::Do(TKeyAction::Address, 0x5D), .K = key::Do(TKeyAction::Register, 0xD)},
    {.Number = 7, .Legend = "П", .Plain = key::Do(TKeyAction::Register, 0x4), .FLegend = "L1",
     .F = key::Do(TKeyAction::Address, 0x5B), .K = key::Do(TKeyAction::Register, 0xB)},
    {.Number = 8, .Legend = "БП", .Plain = key::Do(TKeyAction::Address, 0x51), .FLegend = "L2",
     .F = key::Do(TKeyAction::Address, 0x58), .K = key::Do(TKeyAction::Register, 0x8)},
    {.Number = 9, .Legend = "ПП", .Plain = key::Do(TKeyAction::Address, 0x53), .FLegend = "L3",
     .F = key::Do(TKeyAction::Address, 0x5A), .K = key::Do(TKeyAction::Register, 0xA)},
    {.Number = 10, .Legend = "7", .Plain = key::C(0x07), .FLegend = "sin", .F = key::C(0x1C), .K = key::C(0x34),
     .FK = key::C(0x32)},
    {.Number = 11, .Legend = "8", .Plain = key::C(0x08), .FLegend = "cos", .F = key::C(0x1D), .K = key::C(0x35),
     .FK = key::C(0x33)},
    {.Number = 12, .Legend = "9", .Plain = key::C(0x09), .FLegend = "tg", .F = key::C(0x1E), .K = key::C(0x36),
     .FK = key::C(0x34)},
    {.Number = 13, .Legend = "−", .Plain = key::C(0x11), .FLegend = "√", .F = key::C(0x21), .K = key::C(0x27),
     .FK = key::C(0x37)},
    {.Number = 14, .Legend = "÷", .Plain = key::C(0x13), .FLegend = "1/x", .F = key::C(0x23), .K = key::C(0x29),
     .FK = key::C(0x39)},
    {.Number = 15, .Legend = "4", .Plain = key::C(0x04), .FLegend = "sin⁻¹", .F = key::C(0x19), .K = key::C(0x31),
     .FK = key::C(0x2F)},
    {.Number = 16, .Legend = "5", .Plain = key::C(0x05), .FLegend = "cos⁻¹", .F = key::C(0x1A), .K = key::C(0x32),
     .FK = key::C(0x30)},
    {.Number = 17, .Legend = "6", .Plain = key::C(0x06), .FLegend = "tg⁻¹", .F = key::C(0x1B), .K = key::C(0x33),
     .FK = key::C(0x31)},
    {.Number = 18, .Legend = "+", .Plain = key::C(0x10), .FLegend = "π", .F = key::C(0x20), .K = key::C(0x26),
     .FK = key::C(0x36)},
    {.Number = 19, .Legend = "×", .Plain = key::C(0x12), .FLegend = "x²", .F = key::C(0x22), .K = key::C(0x28),
     .FK = key::C(0x38)},
    {.Number = 20, .Legend = "1", .Plain = key::C(0x01), .FLegend = "eˣ", .F = key::C(0x16), .K = key::C(0x55),
     .FK = key::C(0x2C)},
    {.Number = 21, .Legend = "2", .Plain = key::C(0x02), .FLegend = "lg", .F = key::C(0x17), .K = key::C(0x56),
     .FK = key::C(0x2D)},
    {.Number = 22, .Legend = "3", .Plain = key::C(0x03), .FLegend = "ln", .F = key::C(0x18), .K = key::C(0x30),
     .FK = key::C(0x2E)},
    {.Number = 23, .Legend = "↔", .Plain = key::C(0x14), .FLegend = "xʸ", .F = key::C(0x24), .K = key::C(0x2A),
     .FK = key::C(0x3A)},
    {.Number = 24, .Legend = "В↑", .Plain = key::C(0x0E), .FLegend = "Вx", .F = key::C(0x0F), .K = key::C(0x3B),
     .FK = key::C(0x3C)},
    {.Number = 25, .Legend = "0", .Plain = key::C(0x00), .FLegend = "10ˣ", .F = key::C(0x15), .KLegend = "НОП",
     .K = key::C(0x54), .FK = key::C(0x2B)},
    {.Number = 26, .Legend = ".", .Plain = key::C(0x0A), .FLegend = "⟳", .F = key::C(0x25), .K = key::C(0x37),
     .FK = key::C(0x3B)},
    {.Number = 27, .Legend = "/-/", .Plain = key::C(0x0B), .FLegend = "АВТ", .F = key::Do(TKeyAction::Calculation),
     .K = key::C(0x38)},
    {.Number = 28, .Legend = "ВП", .Plain = key::C(0x0C), .FLegend = "ПРГ", .F = key::Do(TKeyAction::Programming),
     .K = key::C(0x39)},
    {.Number = 29, .Legend = "Сx", .Plain = key::C(0x0D), .FLegend = "CF", .F = key::Do(TKeyAction::None),
     .K = key::C(0x3A)},
}};

// The B3-34, MK-54 and MK-56 print the table's legends.
inline constexpr TFaceKeys B334Face{B334Keys};

// The MK-61 and MK-52 print the store and recall keys as П→x and x→П, and the K meanings
// the B3-34 keeps unnamed.
inline constexpr std::array<TKeyLegend, 16> MK61Legends{{
    {6, TLegendPlace::Key, "П→x"},
    {7, TLegendPlace::Key, "x→П"},
    {10, TLegendPlace::K, "[x]"},
    {11, TLegendPlace::K, "{x}"},
    {12, TLegendPlace::K, "max"},
    {15, TLegendPlace::K, "|x|"},
    {16, TLegendPlace::K, "ЗН"},
    {17, TLegendPlace::K, "→°′″"},
    {18, TLegendPlace::K, "°′″→"},
    {22, TLegendPlace::K, "→°′"},
    {23, TLegendPlace::K, "°′→"},
    {24, TLegendPlace::K, "СЧ"},
    {26, TLegendPlace::K, "∧"},
    {27, TLegendPlace::K, "∨"},
    {28, TLegendPlace::K, "⊕"},
    {29, TLegendPlace::K, "ИНВ"},
}};

inline constexpr TFaceKeys MK61Face{B334Keys, MK61Legends};

} // namespace qv

#pragma once

#include <cstdint>
#include <string_view>

// Colours as the definition files and the text markup name them: a 32-bit value
// 0x00BBGGRR, with the toolkit's colour identifiers as names.

namespace qv {

using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clMoneyGreen = 0xC0DCC0;
inline constexpr TColor clSkyBlue = 0xF0CAA6;
inline constexpr TColor clCream = 0xF0FBFF;
inline constexpr TColor clMedGray = 0xA4A0A0;
// No colour: whoever draws keeps the colour it has.
inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clDefault = 0x20000000;

// The colour of an identifier of the table above ("clRed"), compared without regard to
// the case of ASCII letters. False, with Color untouched, for any other text.
bool IdentToColor(std::string_view Name, TColor& Color);

// An identifier as IdentToColor, or a 32-bit number, decimal or "$" hexadecimal
// ("255", "$FF0000"). False, with Color untouched, for any other text.
bool StringToColor(std::string_view Text, TColor& Color);

} // namespace qv

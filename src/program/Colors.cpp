/*
 * Turns colour text into TColor values. IdentToColor scans a fixed table of the toolkit's
 * identifiers, and StringToColor tries that table first and only then parses the text as a 32-bit
 * integer.
 */
#include "program/Colors.h"

#include "platform/NumberText.h"
#include "platform/Text.h"

#include <array>
#include <cstdint>

namespace qv {

namespace {

struct TColorName {
    std::string_view Name;
    TColor Color;
};

// The array's size, 22, must equal the number of entries listed.
constexpr std::array<TColorName, 22> ColorNames{{
    {"clBlack", clBlack},       {"clMaroon", clMaroon},         {"clGreen", clGreen},
    {"clOlive", clOlive},       {"clNavy", clNavy},             {"clPurple", clPurple},
    {"clTeal", clTeal},         {"clGray", clGray},             {"clSilver", clSilver},
    {"clRed", clRed},           {"clLime", clLime},             {"clYellow", clYellow},
    {"clBlue", clBlue},         {"clFuchsia", clFuchsia},       {"clAqua", clAqua},
    {"clWhite", clWhite},       {"clMoneyGreen", clMoneyGreen}, {"clSkyBlue", clSkyBlue},
    {"clCream", clCream},       {"clMedGray", clMedGray},       {"clNone", clNone},
    {"clDefault", clDefault},
}};

} // namespace

bool IdentToColor(std::string_view Name, TColor& Color)
{
    // This is a linear scan with SameName, and the first matching entry wins.
    for (const TColorName& entry : ColorNames)
        if (SameName(entry.Name, Name)) {
            Color = entry.Color;
            return true;
        }
    return false;
}

bool StringToColor(std::string_view Text, TColor& Color)
{
    if (IdentToColor(Text, Color))
        return true;
    std::int32_t value = 0;
    if (!TryTextToInt32(Text, value))
        return false;
    // A negative number keeps its bit pattern in the unsigned type, so "-1" gives 0xFFFFFFFF.
    Color = static_cast<TColor>(value);
    return true;
}

} // namespace qv

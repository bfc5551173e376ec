/*
 * Works out the pixel size of an indicator capture from the width and height the user typed. It
 * falls back to the display's size and can keep the display's proportions.
 */
#include "windows/IndicatorCapture.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace qv {

namespace {

// The whole number Text holds, or Default when it holds none of at least 1.
int PositiveOr(std::string_view Text, int Default)
{
    const auto blank = [](char C) { return C == ' ' || C == '\t'; };
    while (!Text.empty() && blank(Text.front()))
        Text.remove_prefix(1);
    while (!Text.empty() && blank(Text.back()))
        Text.remove_suffix(1);
    if (!Text.empty() && Text.front() == '+')
        Text.remove_prefix(1);
    int value = 0;
    // from_chars must consume all that is left, so "12px", an empty text, 0 or a negative number
    // all give Default.
    const auto [end, error] = std::from_chars(Text.data(), Text.data() + Text.size(), value);
    if (Text.empty() || error != std::errc() || end != Text.data() + Text.size() || value < 1)
        return Default;
    return value;
}

} // namespace

TIndicatorCaptureSize IndicatorCaptureSize(std::string_view WidthText, std::string_view HeightText, int DisplayWidth,
                                           int DisplayHeight, bool KeepProportions)
{
    TIndicatorCaptureSize size;
    size.Width = std::min(PositiveOr(WidthText, DisplayWidth), IndicatorCaptureMaxWidth);
    size.Height = std::min(PositiveOr(HeightText, DisplayHeight), IndicatorCaptureMaxHeight);
    // The check on DisplayWidth prevents a division by zero. With KeepProportions, the derived
    // height replaces the typed one.
    if (KeepProportions && DisplayWidth > 0) {
        // The 64-bit product avoids int overflow: width 320 on a 640×240 display gives 120, and
        // the result is at least 1.
        const auto height = static_cast<std::int64_t>(size.Width) * DisplayHeight / DisplayWidth;
        size.Height = static_cast<int>(std::max<std::int64_t>(height, 1));
    }
    return size;
}

} // namespace qv

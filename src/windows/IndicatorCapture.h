#pragma once

#include <string_view>

// The size of the display picture from what the user typed.

namespace qv {

inline constexpr int IndicatorCaptureMaxWidth = 1024;
inline constexpr int IndicatorCaptureMaxHeight = 256;

struct TIndicatorCaptureSize {
    int Width = 0;
    int Height = 0;

    bool operator==(const TIndicatorCaptureSize&) const = default;
};

// The picture's size from the texts of the two edits: a text that is not a whole number
// of at least 1 (blanks around it allowed) gives the display's own width or height; the
// width is then held to at most IndicatorCaptureMaxWidth and the height to at most
// IndicatorCaptureMaxHeight. With KeepProportions and a display wider than 0, the height
// follows the width in the display's proportions (rounded down, at least 1, and not held
// to the maximum).
TIndicatorCaptureSize IndicatorCaptureSize(std::string_view WidthText, std::string_view HeightText, int DisplayWidth,
                                           int DisplayHeight, bool KeepProportions);

} // namespace qv

/*
 * Checks how IndicatorCaptureSize turns a width and height typed as text into a capture size. Text
 * that is not a positive integer falls back to the display's side. Sizes are clamped to at most
 * 1024 × 256. Keeping proportions derives the height from the width by the display's ratio, so
 * "1000" gives 1000 × 40 / 200 = 200 and the given height is ignored.
 */
#include "windows/IndicatorCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

TEST(IndicatorCapture, SizeFallsBackToTheDisplayAndIsClamped)
{
    // A display of 200 × 40.
    const struct {
        const char* Width;
        const char* Height;
        bool KeepProportions;
        TIndicatorCaptureSize Size;
    } cases[] = {
        {"300", "60", false, {300, 60}},
        {" 300 ", "+60", false, {300, 60}},
        {"", "", false, {200, 40}},
        {"wide", "1e3", false, {200, 40}},
        {"0", "-5", false, {200, 40}},
        {"12x", "99999999999", false, {200, 40}},
        {"2000", "300", false, {1024, 256}},
        {"1000", "10", true, {1000, 200}},
        {"2000", "", true, {1024, 204}},
        {"3", "", true, {3, 1}},
        {"", "", true, {200, 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Width) + " × " + c.Height);
        EXPECT_EQ(IndicatorCaptureSize(c.Width, c.Height, 200, 40, c.KeepProportions), c.Size);
    }
}

TEST(IndicatorCapture, ProportionsNeedADisplayWithAWidth)
{
    // With a display width of 0 there is no ratio, so the height falls back to the display's 30.
    EXPECT_EQ(IndicatorCaptureSize("100", "", 0, 30, true), (TIndicatorCaptureSize{100, 30}));
}

} // namespace
} // namespace qv

#include "windows/EditingTime.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(EditingTime, HoursMinutesSecondsWithLeadingZeros)
{
    const struct {
        std::int64_t Milliseconds;
        const char* Text;
    } cases[] = {
        {0, "00:00:00"},
        {3725000, "01:02:05"},
        {59999, "00:00:59"},        // parts of a second are dropped
        {360000000, "100:00:00"},   // hours beyond a day
        {-5000, "00:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EditingTimeText(c.Milliseconds), c.Text) << c.Milliseconds;
}

} // namespace
} // namespace qv

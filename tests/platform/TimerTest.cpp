/*
 * Checks a timer that never runs by itself: Fire() calls OnTimer and returns true only while
 * enabled with a nonzero interval, and a new one starts disabled with interval 1000.
 */
#include "platform/Timer.h"

#include <gtest/gtest.h>
#include <memory>

namespace qv {
namespace {

TEST(Timer, AManualTimerFiresOnlyWhenToldWhileEnabled)
{
    const auto timer = NewManualTimer();
    EXPECT_FALSE(timer->Enabled());
    EXPECT_EQ(timer->Interval(), 1000);

    TManualTimer manual;
    int fired = 0;
    manual.OnTimer = [&] { ++fired; };
    EXPECT_FALSE(manual.Fire());
    manual.SetEnabled(true);
    EXPECT_TRUE(manual.Fire());
    manual.SetInterval(0);
    EXPECT_FALSE(manual.Fire());
    EXPECT_EQ(fired, 1);
}

} // namespace
} // namespace qv

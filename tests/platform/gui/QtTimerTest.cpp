#include "platform/gui/QtTimer.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(QtTimer, AContinuousTimerFiresAgainOnceWhatWaitedIsHandled)
{
    TQtTimer timer;
    timer.SetInterval(1000);
    timer.SetContinuous(true);
    int fired = 0, handled = 0;
    bool handledBeforeEachFiring = true;
    // Each firing posts a call, as input and paints reach the event loop during a tick.
    timer.OnTimer = [&] {
        handledBeforeEachFiring = handledBeforeEachFiring && handled == fired;
        ++fired;
        QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { ++handled; }, Qt::QueuedConnection);
    };
    timer.SetEnabled(true);
    QTest::qWait(100);
    timer.SetEnabled(false);
    EXPECT_GE(fired, 3) << "long before its interval";
    EXPECT_TRUE(handledBeforeEachFiring);

    // Periodic again, the timer waits out its interval.
    timer.SetContinuous(false);
    fired = 0;
    timer.SetEnabled(true);
    QTest::qWait(100);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(timer.Interval(), 1000);
}

} // namespace
} // namespace qv

/*
 * Every setter stores its value and calls Restart, so a change takes effect at once and the next
 * tick is timed from that change.
 */
#include "platform/gui/QtTimer.h"

namespace qv {

TQtTimer::TQtTimer()
{
    // OnTimer may be empty, and a tick is then ignored.
    QObject::connect(&FTimer, &QTimer::timeout, [this] {
        if (OnTimer)
            OnTimer();
    });
    FTimer.setTimerType(Qt::PreciseTimer);
}

void TQtTimer::SetEnabled(bool Value)
{
    FEnabled = Value;
    Restart();
}

void TQtTimer::SetInterval(int Milliseconds)
{
    FInterval = Milliseconds;
    Restart();
}

void TQtTimer::SetContinuous(bool Value)
{
    FContinuous = Value;
    Restart();
}

void TQtTimer::Restart()
{
    FTimer.stop();
    // A zero or negative interval keeps the timer stopped, even for a continuous timer.
    if (FEnabled && FInterval > 0) {
        FTimer.setInterval(FContinuous ? 0 : FInterval);
        FTimer.start();
    }
}

std::unique_ptr<ITimer> NewQtTimer()
{
    return std::make_unique<TQtTimer>();
}

} // namespace qv

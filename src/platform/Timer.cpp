#include "platform/Timer.h"

namespace qv {

namespace {

std::unique_ptr<ITimer> NewManualTimer()
{
    return std::make_unique<TManualTimer>();
}

TTimerFactory CurrentFactory = NewManualTimer;

} // namespace

bool TManualTimer::Fire()
{
    if (!FEnabled || FInterval <= 0 || !OnTimer)
        return false;
    OnTimer();
    return true;
}

std::unique_ptr<ITimer> NewTimer()
{
    auto timer = CurrentFactory();
    timer->SetEnabled(false);
    timer->SetInterval(1000);
    return timer;
}

void SetTimerFactory(TTimerFactory Factory)
{
    CurrentFactory = Factory ? Factory : NewManualTimer;
}

} // namespace qv

/*
 * The manual timer fires only when its owner calls Fire.
 */
#include "platform/Timer.h"

namespace qv {

bool TManualTimer::Fire()
{
    if (!FEnabled || FInterval <= 0 || !OnTimer)
        return false;
    OnTimer();
    return true;
}

std::unique_ptr<ITimer> NewManualTimer()
{
    return std::make_unique<TManualTimer>();
}

} // namespace qv

/*
 * Gives IClock its default DateTimeNow, which turns system time into a local day count, and
 * supplies the program-wide steady clock behind SystemClock.
 */
#include "platform/Clock.h"

#include <chrono>
#include <ctime>

namespace qv {

double IClock::DateTimeNow()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is the zone's offset east of UTC in seconds, daylight saving included; adding it
    // turns UTC milliseconds into local wall-clock milliseconds.
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() +
        static_cast<long long>(local.tm_gmtoff) * 1000;
    // Example: exactly one local day after the epoch, 86400000 ms, gives 25569 + 1 = 25570.
    return UnixEpochDateTime + static_cast<double>(milliseconds) / MillisecondsPerDay;
}

namespace {

class TSteadyClock final : public IClock {
public:
    std::uint32_t TickCount() override
    {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        // Cutting the count to 32 bits makes it wrap after about 49.7 days, as IClock allows.
        return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    }
};

} // namespace

IClock& SystemClock()
{
    // A function-local static, built on the first call and shared by every caller after it.
    static TSteadyClock clock;
    return clock;
}

} // namespace qv

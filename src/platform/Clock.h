#pragma once

#include <cstdint>

namespace qv {

// A millisecond clock that only moves forward. The program hands the system's steady clock
// to what it makes; tests hand over a clock they move themselves, so nothing has to wait.
class IClock {
public:
    virtual ~IClock() = default;
    // Milliseconds since an arbitrary start; wraps around after 2^32 ms.
    virtual std::uint32_t TickCount() = 0;
    // The local date and time as a day count: days since 30 December 1899, the time of
    // day as the fraction (documents store their dates so). The base reads the system's
    // clock and time zone.
    virtual double DateTimeNow();
};

// Days from 30 December 1899 to 1 January 1970.
inline constexpr double UnixEpochDateTime = 25569.0;
inline constexpr double MillisecondsPerDay = 86400000.0;

// The system's steady clock.
IClock& SystemClock();

} // namespace qv

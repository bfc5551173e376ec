#pragma once

#include <cstdint>

namespace qv {

// A millisecond clock that only moves forward. The program uses the steady clock of the
// system; tests install a clock they move themselves, so nothing has to wait.
class IClock {
public:
    virtual ~IClock() = default;
    // Milliseconds since an arbitrary start; wraps around after 2^32 ms.
    virtual std::uint32_t TickCount() = 0;
    // Blocks the calling thread for the given milliseconds.
    virtual void Sleep(std::uint32_t Milliseconds) = 0;
    // The local date and time as a day count: days since 30 December 1899, the time of
    // day as the fraction (documents store their dates so). The base reads the system's
    // clock and time zone.
    virtual double DateTimeNow();
};

// Days from 30 December 1899 to 1 January 1970.
inline constexpr double UnixEpochDateTime = 25569.0;
inline constexpr double MillisecondsPerDay = 86400000.0;

// The process-wide clock: the system's steady clock until SetClock installs another.
IClock& Clock();

// Installs the process-wide clock; the caller keeps ownership and must call
// SetClock(nullptr) before destroying it. nullptr restores the system's clock.
void SetClock(IClock* NewClock);

} // namespace qv

#pragma once

#include "platform/Clock.h"

namespace qv::test {

// A clock that moves only when told; tests hand it to what they make.
class TManualClock final : public IClock {
public:
    explicit TManualClock(std::uint32_t Start = 1000) : Now(Start), StartTicks(Start) {}
    TManualClock(const TManualClock&) = delete;
    TManualClock& operator=(const TManualClock&) = delete;

    std::uint32_t TickCount() override
    {
        ++Reads;
        return Now;
    }
    // The date moves with the ticks, from a fixed day (1 January 2026, midnight).
    double DateTimeNow() override { return StartDate + (Now - StartTicks) / MillisecondsPerDay; }
    void Advance(std::uint32_t Milliseconds) { Now += Milliseconds; }

    static constexpr double StartDate = 46023.0;

    std::uint32_t Now;
    // How often TickCount was asked.
    int Reads = 0;
    const std::uint32_t StartTicks;
};

} // namespace qv::test

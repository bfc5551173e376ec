#pragma once

#include <array>
#include <string_view>

// The run speeds of programmable machines.

namespace qv {

inline constexpr int SpeedTrue = 0;
inline constexpr int SpeedNormal = 1;
inline constexpr int SpeedMaximum = 2;

struct TCalcSpeedInfo {
    // Language key of the speed's name.
    std::string_view NameKey;
    // Steps per tick; the maximum speed runs by time instead.
    int StepsPerTick;
    // Milliseconds between ticks.
    int Interval;
    // The next tick follows as soon as the thread has handled what waited during the last
    // one (ITimer::Continuous), so the run gets all the time the window does not need.
    bool Continuous;
};

// Indexed by CalcSpeed.
inline constexpr std::array<TCalcSpeedInfo, 3> CalcSpeeds{{
    {"SSovietSpeedTrue", 1, 500, false},
    {"SSovietSpeedNormal", 1, 100, false},
    {"SSovietSpeedMax", 100, 100, true},
}};

// A tick at maximum speed runs steps until this many milliseconds short of the interval.
inline constexpr int MaximumSpeedMargin = 10;

// Ticks never run more steps than this.
inline constexpr int MaxStepsPerTick = 10000;

} // namespace qv

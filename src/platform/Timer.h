#pragma once

#include <functional>
#include <memory>

// Periodic timers of the user-interface thread, behind an interface: the desktop program
// supplies timers of its toolkit, while the core, the command-line runner and the tests
// use manual timers whose firings they trigger themselves.

namespace qv {

// A periodic timer. While Enabled it calls OnTimer every Interval milliseconds on the
// thread that owns it; a firing never overlaps another one. Changing the interval of an
// enabled timer restarts its period. The owner sets OnTimer before enabling it.
class ITimer {
public:
    virtual ~ITimer() = default;

    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool Value) = 0;
    // Milliseconds between firings; 0 or less means the timer never fires.
    virtual int Interval() const = 0;
    virtual void SetInterval(int Milliseconds) = 0;
    // A continuous timer fires again as soon as its thread has handled the input, paints
    // and other timers that waited during the last firing, instead of a whole interval
    // after it; for an owner whose firings fill most of the interval. Off at creation;
    // the interval keeps its value and is still needed for the timer to fire.
    virtual bool Continuous() const = 0;
    virtual void SetContinuous(bool Value) = 0;

    std::function<void()> OnTimer;
};

// A timer that fires only when told to. It keeps Enabled and Interval as they are set.
class TManualTimer final : public ITimer {
public:
    bool Enabled() const override { return FEnabled; }
    void SetEnabled(bool Value) override { FEnabled = Value; }
    int Interval() const override { return FInterval; }
    void SetInterval(int Milliseconds) override { FInterval = Milliseconds; }
    bool Continuous() const override { return FContinuous; }
    void SetContinuous(bool Value) override { FContinuous = Value; }

    // Fires once when enabled, with a positive interval and a handler; returns whether
    // it fired.
    bool Fire();

private:
    bool FEnabled = false;
    int FInterval = 1000;
    bool FContinuous = false;
};

// Makes the timers that machines and notifiers own: each new timer is disabled, with an
// interval of 1000 ms.
using TTimerFactory = std::unique_ptr<ITimer> (*)();

// A new manual timer: the factory of the core, the command-line runner and the tests.
std::unique_ptr<ITimer> NewManualTimer();

} // namespace qv

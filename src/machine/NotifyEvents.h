#pragma once

#include "platform/Delegate.h"
#include "platform/Timer.h"

#include <exception>
#include <functional>
#include <memory>
#include <vector>

// The application-wide notifier: every Interval milliseconds it calls its subscribers, which
// redraw themselves from the machine state (the main window lets the machine rebuild its
// display text). The machine itself never pushes updates to windows.

namespace qv {

class TSimulatorNotifyEvents;

// A subscriber: an object and one of its methods taking the notifier as sender. Two
// subscribers are equal when both the object and the method are the same, so a window can
// subscribe and unsubscribe by naming itself and its handler.
using TNotifyMethod = TDelegate<TSimulatorNotifyEvents&>;

class TSimulatorNotifyEvents {
public:
    // Disabled, with an interval of 1000 ms, on a timer from NewTimer.
    explicit TSimulatorNotifyEvents(TTimerFactory NewTimer);
    ~TSimulatorNotifyEvents();
    TSimulatorNotifyEvents(const TSimulatorNotifyEvents&) = delete;
    TSimulatorNotifyEvents& operator=(const TSimulatorNotifyEvents&) = delete;

    bool Enabled() const { return FEnabled; }
    // Stores a changed value and restarts the timer: it runs while Enabled with a
    // non-zero Interval.
    void SetEnabled(bool Value);
    int Interval() const { return FInterval; }
    void SetInterval(int Value);

    // Appends Method unless it has no code or is already subscribed.
    void Subscribe(const TNotifyMethod& Method);
    // Removes the first subscription equal to Method, if any.
    void Unsubscribe(const TNotifyMethod& Method);
    int SubscriberCount() const { return static_cast<int>(FSubscribers.size()); }

    // One timer firing: calls every subscriber in subscription order. An exception that
    // escapes a subscriber goes to OnException, and the later subscribers are not called
    // for this firing.
    void Notify();

    ITimer& Timer() const { return *FTimer; }
    // Receives exceptions escaping subscribers; the application shows them. Does nothing
    // when unset.
    std::function<void(std::exception_ptr)> OnException;

private:
    void Restart();

    std::vector<TNotifyMethod> FSubscribers;
    bool FEnabled = false;
    int FInterval = 1000;
    std::unique_ptr<ITimer> FTimer;
};

} // namespace qv

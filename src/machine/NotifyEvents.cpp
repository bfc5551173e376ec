/*
 * Calls subscribers on timer ticks: the constructor routes the timer's OnTimer to Notify, and
 * SetEnabled and SetInterval restart the timer only when the value changes. Subscribers are kept
 * in a vector without duplicates and are called in order.
 */
#include "machine/NotifyEvents.h"

#include <algorithm>

namespace qv {

TSimulatorNotifyEvents::TSimulatorNotifyEvents(TTimerFactory NewTimer) : FTimer(NewTimer())
{
    FTimer->OnTimer = [this] { Notify(); };
}

TSimulatorNotifyEvents::~TSimulatorNotifyEvents()
{
    FTimer->SetEnabled(false);
}

void TSimulatorNotifyEvents::SetEnabled(bool Value)
{
    if (Value == FEnabled)
        return;
    FEnabled = Value;
    Restart();
}

void TSimulatorNotifyEvents::SetInterval(int Value)
{
    if (Value == FInterval)
        return;
    FInterval = Value;
    Restart();
}

void TSimulatorNotifyEvents::Restart()
{
    // The timer is always stopped first and restarted only when enabled with a non-zero interval,
    // so an interval of 0 keeps it off.
    FTimer->SetEnabled(false);
    if (FInterval != 0 && FEnabled) {
        FTimer->SetInterval(FInterval);
        FTimer->SetEnabled(true);
    }
}

void TSimulatorNotifyEvents::Subscribe(const TNotifyMethod& Method)
{
    if (!Method)
        return;
    if (std::find(FSubscribers.begin(), FSubscribers.end(), Method) != FSubscribers.end())
        return;
    FSubscribers.push_back(Method);
}

void TSimulatorNotifyEvents::Unsubscribe(const TNotifyMethod& Method)
{
    const auto found = std::find(FSubscribers.begin(), FSubscribers.end(), Method);
    if (found != FSubscribers.end())
        FSubscribers.erase(found);
}

void TSimulatorNotifyEvents::Notify()
{
    try {
        // By index: a subscriber may subscribe or unsubscribe others while it is called.
        for (std::size_t i = 0; i < FSubscribers.size(); ++i) {
            // The delegate is copied before the call and the size is reread on each pass, so
            // subscribers added during a call run in this same firing.
            const TNotifyMethod method = FSubscribers[i];
            method(*this);
        }
    } catch (...) {
        if (OnException)
            OnException(std::current_exception());
    }
}

} // namespace qv

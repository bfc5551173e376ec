/*
 * Checks the notifier that calls a list of subscribed member functions. A subscription is
 * identified by object and method together, so a repeat is not added, and an empty method is
 * ignored. Subscribers run in the order they subscribed. An exception from one stops the rest of
 * that firing and goes to OnException when set. The notifier's own timer runs only while it is
 * enabled and its interval is nonzero.
 */
#include "machine/NotifyEvents.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace qv {
namespace {

// A subscriber that records its calls in a shared journal.
struct TWindow {
    // Not owned; it points at a vector in the test that outlives the window.
    std::vector<std::string>* Journal;
    std::string Name;
    bool Fails = false;

    void Refresh(TSimulatorNotifyEvents&)
    {
        Journal->push_back(Name);
        if (Fails)
            throw std::runtime_error(Name + " failed");
    }
    void Repaint(TSimulatorNotifyEvents&) { Journal->push_back(Name + ".Repaint"); }
};

TEST(NotifyEvents, SubscribersAreCalledInOrderOnceEach)
{
    std::vector<std::string> journal;
    TWindow main{&journal, "Main"};
    TWindow editor{&journal, "Editor"};
    TSimulatorNotifyEvents notifier(NewManualTimer);
    notifier.Subscribe(TNotifyMethod::Of<&TWindow::Refresh>(main));
    notifier.Subscribe(TNotifyMethod::Of<&TWindow::Refresh>(editor));
    // Same object and method as the first subscription, so SubscriberCount stays at 3.
    notifier.Subscribe(TNotifyMethod::Of<&TWindow::Refresh>(main));    // already there
    notifier.Subscribe(TNotifyMethod::Of<&TWindow::Repaint>(main));    // another method
    notifier.Subscribe(TNotifyMethod());                               // no code: ignored
    EXPECT_EQ(notifier.SubscriberCount(), 3);
    notifier.Notify();
    EXPECT_EQ(journal, (std::vector<std::string>{"Main", "Editor", "Main.Repaint"}));

    // Removing one subscription keeps the others in their order.
    notifier.Unsubscribe(TNotifyMethod::Of<&TWindow::Refresh>(main));
    journal.clear();
    notifier.Notify();
    EXPECT_EQ(journal, (std::vector<std::string>{"Editor", "Main.Repaint"}));
}

TEST(NotifyEvents, AFailingSubscriberEndsTheFiring)
{
    std::vector<std::string> journal;
    TWindow first{&journal, "First", true};
    TWindow second{&journal, "Second"};
    TSimulatorNotifyEvents notifier(NewManualTimer);
    std::vector<std::string> reported;
    // The handler gets an exception_ptr and rethrows it to read the message.
    notifier.OnException = [&](std::exception_ptr Error) {
        try {
            std::rethrow_exception(Error);
        } catch (const std::exception& e) {
            reported.emplace_back(e.what());
        }
    };
    notifier.Subscribe(TNotifyMethod::Of<&TWindow::Refresh>(first));
    notifier.Subscribe(TNotifyMethod::Of<&TWindow::Refresh>(second));
    notifier.Notify();
    EXPECT_EQ(journal, std::vector<std::string>{"First"});
    EXPECT_EQ(reported, std::vector<std::string>{"First failed"});

    // Without a handler the failure is swallowed too; the next firing calls everyone again.
    notifier.OnException = nullptr;
    first.Fails = false;
    notifier.Notify();
    // Second was skipped by the failed firing, so the journal holds First twice and Second once.
    EXPECT_EQ(journal, (std::vector<std::string>{"First", "First", "Second"}));
}

TEST(NotifyEvents, TheTimerRunsWhileEnabledWithAnInterval)
{
    std::vector<std::string> journal;
    TWindow main{&journal, "Main"};
    TSimulatorNotifyEvents notifier(NewManualTimer);
    notifier.Subscribe(TNotifyMethod::Of<&TWindow::Refresh>(main));
    // The static_cast relies on NewManualTimer having made the timer.
    auto& timer = static_cast<TManualTimer&>(notifier.Timer());
    EXPECT_FALSE(notifier.Enabled());
    EXPECT_EQ(notifier.Interval(), 1000);
    EXPECT_FALSE(timer.Fire());

    notifier.SetInterval(55);
    notifier.SetEnabled(true);
    EXPECT_EQ(timer.Interval(), 55);
    EXPECT_TRUE(timer.Fire());
    EXPECT_EQ(journal.size(), 1u);

    // An interval of 0 stops the timer even while the notifier is enabled.
    notifier.SetInterval(0);
    EXPECT_FALSE(timer.Enabled());
    notifier.SetInterval(55);
    notifier.SetEnabled(false);
    EXPECT_FALSE(timer.Enabled());
}

} // namespace
} // namespace qv

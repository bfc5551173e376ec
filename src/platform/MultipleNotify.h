#pragma once

#include "platform/Delegate.h"

#include <algorithm>
#include <vector>

namespace qv {

// An ordered list of handlers, each a method bound to its object, told about one kind of
// change. A handler that causes the same change again while it is being told does not
// start a second round of notification.
template <typename TSender>
class TMultipleNotify {
public:
    using THandler = TDelegate<TSender&>;

    // Appends the handler; an empty handler or one already in the list is ignored.
    void Add(const THandler& Handler)
    {
        if (Handler && std::find(Handlers.begin(), Handlers.end(), Handler) == Handlers.end())
            Handlers.push_back(Handler);
    }

    // Removes the handler if it is in the list. Safe while notifying: a removed handler
    // is not called any more, and every other handler still is, once.
    void Remove(const THandler& Handler)
    {
        const auto found = std::find(Handlers.begin(), Handlers.end(), Handler);
        if (found == Handlers.end())
            return;
        if (FNotifying && static_cast<std::size_t>(found - Handlers.begin()) <= Position)
            --Position;
        Handlers.erase(found);
    }

    // Calls every handler in list order with Sender; returns at once when a notification
    // is already under way.
    void Notify(TSender& Sender)
    {
        if (FNotifying)
            return;
        struct TEndNotifying {
            bool& Flag;
            ~TEndNotifying() { Flag = false; }
        } endNotifying{FNotifying};
        FNotifying = true;
        for (Position = 0; Position < Handlers.size(); ++Position) {
            const THandler handler = Handlers[Position];
            handler(Sender);
        }
    }

    std::size_t Count() const { return Handlers.size(); }
    bool Notifying() const { return FNotifying; }

private:
    std::vector<THandler> Handlers;
    bool FNotifying = false;
    // The handler being called while notifying; wraps below 0 when it removes itself
    // as the first, and the loop's increment brings it back.
    std::size_t Position = 0;
};

} // namespace qv

#pragma once

#include "platform/Timer.h"

#include <QTimer>

namespace qv {

// A timer of the user-interface thread's event loop behind the core's timer interface.
class TQtTimer final : public ITimer {
public:
    TQtTimer();
    bool Enabled() const override { return FEnabled; }
    void SetEnabled(bool Value) override;
    int Interval() const override { return FInterval; }
    void SetInterval(int Milliseconds) override;
    bool Continuous() const override { return FContinuous; }
    // A continuous timer runs the event loop's zero timer: it fires whenever the loop has
    // nothing else waiting.
    void SetContinuous(bool Value) override;

private:
    void Restart();

    QTimer FTimer;
    bool FEnabled = false;
    int FInterval = 1000;
    bool FContinuous = false;
};

// A new TQtTimer: the timer factory of the desktop program.
std::unique_ptr<ITimer> NewQtTimer();

} // namespace qv

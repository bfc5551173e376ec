#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// Keeps the user's work when the program ends by other means than closing its window: the
// automatic state file is kept current while the program runs (TSimulator::KeepAutoState),
// and the work is saved when the desktop session ends (the commit-data request and the
// about-to-quit signal) and on SIGTERM and SIGHUP, after which the program quits as if its
// window were closed. The signal handler only writes the signal's number to a pipe; the
// saving happens in the event loop.

namespace qv {

class TSimulator;
class TQtMessageSink;

class TSessionGuard final : public QObject {
    Q_OBJECT
public:
    // SaveWork saves the automatic state file and the settings; Messages is the program's
    // message sink, silenced once a signal ends the program. One guard at a time.
    TSessionGuard(TSimulator& Simulator, TQtMessageSink& Messages, std::function<void()> SaveWork,
                  QObject* Parent = nullptr);
    // Gives SIGTERM and SIGHUP their default handling back.
    ~TSessionGuard() override;
    TSessionGuard(const TSessionGuard&) = delete;
    TSessionGuard& operator=(const TSessionGuard&) = delete;

    // Whether a signal asked the program to end. One that arrives before the application's
    // event loop runs (while a modal window of the start asks something) cannot end that
    // loop yet: the program checks this before it runs it.
    bool QuitRequested() const { return FQuitRequested; }

private:
    void SignalArrived();

    TSimulator& FSimulator;
    TQtMessageSink& FMessages;
    std::function<void()> FSaveWork;
    QSocketNotifier* FNotifier = nullptr;
    bool FQuitRequested = false;
};

} // namespace qv

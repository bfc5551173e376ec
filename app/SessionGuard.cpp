#include "SessionGuard.h"

#include "platform/gui/QtMessageSink.h"
#include "shell/Simulator.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace qv {

namespace {

// The pipe from the signal handler to the event loop: read end, write end.
int SignalPipe[2] = {-1, -1};

extern "C" void NoteSignal(int Signal)
{
    const int saved = errno;
    const char number = static_cast<char>(Signal);
    [[maybe_unused]] const ssize_t written = ::write(SignalPipe[1], &number, 1);
    errno = saved;
}

void Handle(int Signal, void (*Handler)(int))
{
    struct sigaction action {};
    action.sa_handler = Handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(Signal, &action, nullptr);
}

} // namespace

TSessionGuard::TSessionGuard(TSimulator& Simulator, TQtMessageSink& Messages, std::function<void()> SaveWork,
                             QObject* Parent)
    : QObject(Parent), FSimulator(Simulator), FMessages(Messages), FSaveWork(std::move(SaveWork))
{
    Simulator.KeepAutoState();
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(gui, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { FSaveWork(); });
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] { FSaveWork(); });
    if (::pipe2(SignalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    FNotifier = new QSocketNotifier(SignalPipe[0], QSocketNotifier::Read, this);
    connect(FNotifier, &QSocketNotifier::activated, this, [this] { SignalArrived(); });
    Handle(SIGTERM, NoteSignal);
    Handle(SIGHUP, NoteSignal);
}

TSessionGuard::~TSessionGuard()
{
    if (!FNotifier)
        return;
    Handle(SIGTERM, SIG_DFL);
    Handle(SIGHUP, SIG_DFL);
    delete FNotifier;
    ::close(SignalPipe[0]);
    ::close(SignalPipe[1]);
    SignalPipe[0] = SignalPipe[1] = -1;
}

void TSessionGuard::SignalArrived()
{
    char numbers[16];
    while (::read(SignalPipe[0], numbers, sizeof numbers) > 0)
        ;
    // Nobody is there to read a message now: whatever the saving meets goes to standard
    // error, not into a box that would wait for a click.
    FMessages.SetQuiet();
    FQuitRequested = true;
    FSimulator.SetEnding();
    FSaveWork();
    // A modal window runs an event loop of its own: it is cancelled, a message box too
    // (one without a Cancel button ignores a close).
    while (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else if (!modal->close())
            break;
        if (modal == QApplication::activeModalWidget())
            modal->hide();
    }
    // The work is saved: the loop ends without asking the windows, so the question
    // "Quit the simulator?" that closing the main window asks does not hold it up.
    QCoreApplication::exit(0);
}

} // namespace qv

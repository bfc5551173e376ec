#pragma once

#include <QObject>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class QLocalServer;
class QTimer;

// One desktop program per application folder and user. The first instance listens on a
// local socket in the user's runtime folder; a later one hands it the document of its
// command line (or asks it to come to the front) and ends. A socket left by an instance
// that crashed answers nobody and is replaced. A lock file beside the socket makes the
// look-and-listen one step, so that two instances started at once agree on which of them
// stays.

namespace qv {

class TSingleInstance final : public QObject {
    Q_OBJECT
public:
    // What the instance that stays is asked: open Document, or come to the front when it
    // is empty.
    using TRequest = std::function<void(const std::filesystem::path& Document)>;

    // The socket's name for the application whose settings are SettingsFile.
    explicit TSingleInstance(const std::filesystem::path& SettingsFile, QObject* Parent = nullptr);
    ~TSingleInstance() override;
    TSingleInstance(const TSingleInstance&) = delete;
    TSingleInstance& operator=(const TSingleInstance&) = delete;

    // Hands Document (absolute, or empty) to a running instance and returns true when one
    // took it; otherwise starts listening and returns false. An instance without a runtime
    // folder, or that can neither reach nor become the first, returns false and runs on
    // its own.
    bool HandOver(const std::filesystem::path& Document);
    // Where requests of later instances go, once this one listens. A request waits, in
    // the order it came, until there is a handler and no modal window or menu is open
    // (a question, a dialog, the start's catalogue), so that no document is lost and none
    // replaces the machine under a window that works on it.
    void SetRequestHandler(TRequest Handler);

    // The socket's full path.
    const std::string& SocketName() const { return FName; }

private:
    bool Send(const std::filesystem::path& Document);
    void Accept();
    // Hands the waiting requests to the handler when the program may take them; looks
    // again a little later otherwise.
    void Deliver();

    std::string FName;
    QLocalServer* FServer = nullptr;
    TRequest FHandler;
    std::deque<std::filesystem::path> FPending;
    QTimer* FRetry = nullptr;
};

} // namespace qv

#pragma once

#include <QObject>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class QLocalServer;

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
    // Where requests of later instances go, once this one listens.
    void SetRequestHandler(TRequest Handler) { FHandler = std::move(Handler); }

    // The socket's full path.
    const std::string& SocketName() const { return FName; }

private:
    bool Send(const std::filesystem::path& Document);
    void Accept();

    std::string FName;
    QLocalServer* FServer = nullptr;
    TRequest FHandler;
};

} // namespace qv

/*
 * Keeps one running program per settings file: the constructor derives a socket name, and HandOver
 * either passes a document to a listening instance or, under a lock file, becomes the listener.
 * Each connection brings one newline-ended path; Accept queues it and Deliver hands the queue, in
 * arrival order, to the handler from SetRequestHandler, retrying on a timer while it cannot.
 */
#include "SingleInstance.h"

#include "platform/gui/HandOvers.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>

namespace qv {

namespace {

constexpr int WaitMilliseconds = 3000;
// How soon a request that had to wait is tried again.
constexpr int RetryMilliseconds = 200;

} // namespace

TSingleInstance::TSingleInstance(const std::filesystem::path& SettingsFile, QObject* Parent) : QObject(Parent)
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return;
    // Paths that normalize alike share a socket: "/home/u/cfg/../q.ini" and "/home/u/q.ini" give
    // one name, taken from the first 16 hex digits of the SHA-1.
    const QByteArray key = QCryptographicHash::hash(QByteArray::fromStdString(SettingsFile.lexically_normal().string()),
                                                    QCryptographicHash::Sha1)
                               .toHex()
                               .left(16);
    FName = (runtime + "/quorvantinumerix-" + QString::fromLatin1(key)).toStdString();
}

TSingleInstance::~TSingleInstance() = default;

void TSingleInstance::SetRequestHandler(TRequest Handler)
{
    FHandler = std::move(Handler);
    Deliver();
}

void TSingleInstance::Deliver()
{
    while (!FPending.empty()) {
        // Requests stay queued; a single retry timer, made on first need and restarted each time,
        // calls Deliver again later.
        if (!FHandler || HandOversMustWait()) {
            if (!FRetry) {
                FRetry = new QTimer(this);
                FRetry->setSingleShot(true);
                FRetry->setInterval(RetryMilliseconds);
                connect(FRetry, &QTimer::timeout, this, [this] { Deliver(); });
            }
            FRetry->start();
            return;
        }
        const std::filesystem::path document = FPending.front();
        FPending.pop_front();
        FHandler(document);
    }
}

bool TSingleInstance::HandOver(const std::filesystem::path& Document)
{
    if (FName.empty())
        return false;
    QLockFile lock(QString::fromStdString(FName + ".lock"));
    lock.setStaleLockTime(0);
    // The lock makes look-and-listen one step; a process that does not get it within the wait only
    // tries Send and never listens.
    if (!lock.tryLock(WaitMilliseconds))
        return Send(Document);
    if (Send(Document))
        return true;
    // Nobody answers: the socket, if any, is left from an instance that ended without
    // removing it.
    const QString name = QString::fromStdString(FName);
    // Send failed while this process holds the lock, so a socket file of this name has no live
    // listener and is removed before listening.
    QLocalServer::removeServer(name);
    FServer = new QLocalServer(this);
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    if (!FServer->listen(name)) {
        delete FServer;
        FServer = nullptr;
        return false;
    }
    connect(FServer, &QLocalServer::newConnection, this, [this] { Accept(); });
    return false;
}

bool TSingleInstance::Send(const std::filesystem::path& Document)
{
    QLocalSocket socket;
    socket.connectToServer(QString::fromStdString(FName));
    if (!socket.waitForConnected(WaitMilliseconds))
        return false;
    socket.write(QByteArray::fromStdString(Document.string()) + '\n');
    if (!socket.waitForBytesWritten(WaitMilliseconds))
        return false;
    // The running instance closes the connection once it has the whole request.
    socket.waitForDisconnected(WaitMilliseconds);
    return true;
}

void TSingleInstance::Accept()
{
    while (QLocalSocket* socket = FServer->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        const auto take = [this, socket] {
            if (!socket->canReadLine())
                return;
            // chopped(1) drops the newline Send appended; disconnecting here is what ends the
            // sender's waitForDisconnected.
            const QByteArray line = socket->readLine().chopped(1);
            socket->disconnectFromServer();
            FPending.emplace_back(line.toStdString());
            Deliver();
        };
        connect(socket, &QLocalSocket::readyRead, this, take);
        // Called at once too, as the line may have arrived before readyRead was connected.
        take();
    }
}

} // namespace qv

#include "HandOverListener.h"

#include "HandOverConnection.h"
#include "HandOverJournal.h"
#include "SocketRecord.h"

#include <QFile>
#include <QLocalSocket>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <utility>

namespace {
// How often the socket is looked at: removed or replaced, it is made anew.
const int watchIntervalMs = 1000;
// After running out of descriptors, accepting is tried again this much later.
const int acceptRetryMs = 100;
// While connections wait in the queue, one that has sent nothing for this
// long gives its place to the next; a later start that was only slow to
// write connects again.
const int usualCrowdedFrameDeadlineMs = 20;

bool lookUp(const QString &path, struct stat &info)
{
    return lstat(QFile::encodeName(path).constData(), &info) == 0;
}
}

HandOverListener::HandOverListener(HandOverJournal *journal, QObject *parent)
    : QObject(parent)
    , journal(journal)
    , confirmationDeadlineMs(HandOverConnection::confirmationDeadlineMs)
    , crowdedFrameDeadlineMs(usualCrowdedFrameDeadlineMs)
{
}

HandOverListener::~HandOverListener()
{
    closeSocket();
}

QString HandOverListener::listen(const QString &path, const QString &record)
{
    socketPath = path;
    recordPath = record;
    watch = new QTimer(this);
    connect(watch, &QTimer::timeout, this, &HandOverListener::keepListening);
    watch->start(watchIntervalMs);
    return openSocket();
}

QString HandOverListener::openSocket()
{
    const QByteArray name = QFile::encodeName(socketPath);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    if (name.isEmpty() || size_t(name.size()) >= sizeof address.sun_path)
        return QStringLiteral("socket path too long: %1").arg(socketPath);
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    // We hold the lock, so any socket of that name is a leftover of a crash.
    struct stat info = {};
    if (lookUp(socketPath, info) && S_ISSOCK(info.st_mode))
        ::unlink(name.constData());
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (descriptor < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    // The folder is this user's alone; the mode keeps it so wherever it is.
    if (::bind(descriptor, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
        || ::chmod(name.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(descriptor, SOMAXCONN) != 0
        || !lookUp(socketPath, info)) {
        const QString failure = QString::fromLocal8Bit(std::strerror(errno));
        ::close(descriptor);
        return failure;
    }
    listeningSocket = descriptor;
    socketDevice = info.st_dev;
    socketInode = info.st_ino;
    notifier = new QSocketNotifier(listeningSocket, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &HandOverListener::acceptConnections);
    if (!recordPath.isEmpty() && !SocketRecord::write(recordPath, socketPath))
        qWarning("Could not record where the single instance listens: %s", qPrintable(recordPath));
    return QString();
}

void HandOverListener::closeSocket()
{
    if (listeningSocket < 0)
        return;
    delete notifier;
    notifier = nullptr;
    struct stat info = {};
    if (lookUp(socketPath, info) && info.st_dev == socketDevice && info.st_ino == socketInode)
        ::unlink(QFile::encodeName(socketPath).constData());
    ::close(listeningSocket);
    listeningSocket = -1;
}

void HandOverListener::keepListening()
{
    if (stopped)
        return;
    struct stat info = {};
    const bool ours = listeningSocket >= 0 && lookUp(socketPath, info) && info.st_dev == socketDevice
        && info.st_ino == socketInode;
    if (ours) {
        // The record may have been removed or overwritten meanwhile.
        if (!recordPath.isEmpty() && SocketRecord::read(recordPath) != socketPath)
            SocketRecord::write(recordPath, socketPath);
        return;
    }
    closeSocket();
    const QString failure = openSocket();
    if (!failure.isEmpty())
        qWarning("Single instance channel unavailable, trying again: %s", qPrintable(failure));
}

void HandOverListener::acceptConnections()
{
    // A round of connections at most per turn of the event loop: however
    // fast turned-away clients come back, the starts already read get their
    // acknowledgements in between. The notifier calls again for the rest.
    for (int accepted = 0; listeningSocket >= 0 && accepted < maxConnections;) {
        if (liveConnections >= maxConnections) {
            if (!connectionWaiting())
                return;
            // Idle connections that reconnect as soon as they are dropped
            // must not keep a start that wrote its frame waiting behind them.
            const int waitMs = makeRoom();
            if (waitMs > 0) {
                pauseAccepting(waitMs);
                return;
            }
        }
        const int descriptor = ::accept4(listeningSocket, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (descriptor >= 0) {
            takeConnection(descriptor);
            ++accepted;
            continue;
        }
        if (errno == EINTR || errno == ECONNABORTED)
            continue;
        // Out of descriptors: the starts wait in the queue, and the socket
        // stays; accepting resumes as soon as something was freed.
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            pauseAccepting(acceptRetryMs);
        return;
    }
}

bool HandOverListener::connectionWaiting() const
{
    pollfd queue = {listeningSocket, POLLIN, 0};
    return ::poll(&queue, 1, 0) > 0 && (queue.revents & POLLIN);
}

int HandOverListener::makeRoom()
{
    HandOverConnection *silentLongest = nullptr;
    qint64 silentMs = -1;
    const QList<HandOverConnection *> connections =
        findChildren<HandOverConnection *>(QString(), Qt::FindDirectChildrenOnly);
    for (HandOverConnection *connection : connections) {
        const qint64 silent = connection->silentMs();
        if (silent > silentMs) {
            silentLongest = connection;
            silentMs = silent;
        }
    }
    // All of them are answering starts: room comes when one of them ends.
    if (!silentLongest)
        return acceptRetryMs;
    if (silentMs < crowdedFrameDeadlineMs)
        return int(crowdedFrameDeadlineMs - silentMs);
    silentLongest->turnAway();
    return 0;
}

void HandOverListener::pauseAccepting(int retryMs)
{
    if (!notifier)
        return;
    notifier->setEnabled(false);
    // Looked at again then: room made, descriptors freed, or silent ones to drop.
    QTimer::singleShot(retryMs, this, [this] {
        if (notifier && !stopped)
            notifier->setEnabled(true);
    });
}

void HandOverListener::takeConnection(int descriptor)
{
    auto *socket = new QLocalSocket;
    if (!socket->setSocketDescriptor(descriptor)) {
        ::close(descriptor);
        delete socket;
        return;
    }
    ++liveConnections;
    auto *connection = new HandOverConnection(socket, confirmationDeadlineMs, this);
    connect(connection, &HandOverConnection::ended, this, &HandOverListener::connectionEnded);
    connect(connection, &HandOverConnection::frameRead, this, &HandOverListener::journalFrame);
    connect(connection, &HandOverConnection::messageTaken, this, &HandOverListener::messageTaken);
    connect(connection, &HandOverConnection::abandoned, this, &HandOverListener::dropAbandoned);
    connection->start();
}

void HandOverListener::connectionEnded()
{
    --liveConnections;
    if (notifier && !stopped)
        notifier->setEnabled(true);
}

void HandOverListener::journalFrame(HandOverConnection *connection, const QString &message)
{
    const QString token = journal ? journal->append(message) : QString();
    if (token.isEmpty()) {
        // Not on disk, so not taken: the start says so rather than exit 0.
        connection->refuse();
        return;
    }
    connection->journaled(token);
    awaitingJournal << connection;
    // One flush to disk for all the frames read in this turn.
    if (!burstScheduled) {
        burstScheduled = true;
        QMetaObject::invokeMethod(this, &HandOverListener::acknowledgeBurst, Qt::QueuedConnection);
    }
}

void HandOverListener::acknowledgeBurst()
{
    burstScheduled = false;
    const QList<QPointer<HandOverConnection>> burst = std::exchange(awaitingJournal, {});
    const bool durable = !stopped && journal->sync();
    for (const QPointer<HandOverConnection> &connection : burst) {
        if (!connection)
            continue;
        if (durable)
            connection->acknowledge();
        else
            connection->refuse();
    }
}

void HandOverListener::dropAbandoned(const QString &token)
{
    // A start that went without confirming reported failure: its download
    // must not come back at the next start.
    journal->settle({token});
    journal->sync();
}

void HandOverListener::stop()
{
    stopped = true;
    closeSocket();
    if (watch)
        watch->stop();
    const QList<HandOverConnection *> connections = findChildren<HandOverConnection *>(QString(),
                                                                                       Qt::FindDirectChildrenOnly);
    for (HandOverConnection *connection : connections)
        connection->refuse();
    awaitingJournal.clear();
}

#include "SingleApplication.h"

#include "PrivateFolder.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMetaMethod>
#include <QStandardPaths>
#include <QThread>
#include <QtEndian>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A message larger than this is not ours; drop the connection.
const quint32 maxMessageBytes = 16 * 1024 * 1024;
const char acknowledgement = 1;
const int connectRetryMs = 50;

const char channelFolderName[] = "kestrune";

// Another user's process must not answer a hand-off: the message may carry
// cookies and passwords.
bool peerIsOurUser(const QLocalSocket &socket)
{
    struct ucred peer = {};
    socklen_t length = sizeof peer;
    if (getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0)
        return false;
    return peer.uid == geteuid();
}
}

SingleApplication::SingleApplication(int &argc, char **argv)
    : QApplication(argc, argv)
    , channel(channelName())
    , lockFile(lockFilePath())
{
    // A lock whose holder still runs is never taken over, however old it is.
    lockFile.setStaleLockTime(0);
}

SingleApplication::~SingleApplication() = default;

namespace {
QStringList fallbackChannelParents()
{
    return {QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation),
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)};
}
}

QString SingleApplication::channelDirectory()
{
    return channelDirectory(qEnvironmentVariable("XDG_RUNTIME_DIR"), fallbackChannelParents());
}

QString SingleApplication::lockFilePath()
{
    const QString channel = channelName();
    if (channel.isEmpty())
        return QString();
    const QString folder = channelDirectory(QString(), fallbackChannelParents());
    const QString lockName = QFileInfo(channel).fileName() + QLatin1String(".lock");
    return folder.isEmpty() ? channel + QLatin1String(".lock") : QDir(folder).absoluteFilePath(lockName);
}

QString SingleApplication::channelDirectory(const QString &runtimeFolder, const QStringList &fallbackParents)
{
    // Only a folder nobody else may enter keeps another user from taking the
    // channel's name first or planting a lock that never goes stale.
    if (!runtimeFolder.isEmpty() && QDir::isAbsolutePath(runtimeFolder)
        && PrivateFolder::isPrivate(runtimeFolder))
        return QDir(runtimeFolder).absolutePath();
    for (const QString &parent : fallbackParents) {
        // A "kestrune" that is not our own folder (another user's, a planted
        // symlink) is refused, never used.
        const QString folder = PrivateFolder::makeUnder(parent, QLatin1String(channelFolderName));
        if (!folder.isEmpty())
            return folder;
    }
    return QString();
}

QString SingleApplication::channelName()
{
    const QString folder = channelDirectory();
    if (folder.isEmpty())
        return QString();
    const QString configDir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QByteArray digest = QCryptographicHash::hash(QDir(configDir).absolutePath().toUtf8(),
                                                       QCryptographicHash::Sha1).toHex().left(16);
    return QDir(folder).absoluteFilePath(
        QStringLiteral("kestrune-%1-%2").arg(getuid()).arg(QString::fromLatin1(digest)));
}

bool SingleApplication::channelAvailable() const
{
    return !channel.isEmpty();
}

bool SingleApplication::isRunning()
{
    if (role == Undecided && channelAvailable()) {
        if (lockFile.tryLock(0))
            becomeFirstInstance();
        else
            role = LaterInstance;
    }
    return role == LaterInstance;
}

void SingleApplication::becomeFirstInstance()
{
    role = FirstInstance;
    // We hold the lock, so any socket of that name is a leftover of a crash.
    QLocalServer::removeServer(channel);
    server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(channel))
        qWarning("Single instance channel unavailable: %s", qPrintable(server->errorString()));
    connect(server, &QLocalServer::newConnection, this, &SingleApplication::acceptConnections);
}

QByteArray SingleApplication::frame(const QString &message)
{
    QByteArray framed;
    QDataStream stream(&framed, QIODevice::WriteOnly);
    stream.writeBytes(message.toUtf8().constData(), uint(message.toUtf8().size()));
    return framed;
}

bool SingleApplication::sendMessage(const QString &message, int timeoutMs)
{
    if (!channelAvailable())
        return false;
    QElapsedTimer clock;
    clock.start();
    QLocalSocket socket;
    // The first instance may hold the lock but not yet listen: keep trying.
    for (;;) {
        socket.connectToServer(channel);
        if (socket.waitForConnected(qMax(1, int(timeoutMs - clock.elapsed())))) {
            if (peerIsOurUser(socket))
                break;
            socket.abort();
            return false;
        }
        if (clock.elapsed() >= timeoutMs)
            return false;
        QThread::msleep(connectRetryMs);
    }
    socket.write(frame(message));
    while (socket.bytesToWrite() > 0) {
        if (clock.elapsed() >= timeoutMs || !socket.waitForBytesWritten(int(timeoutMs - clock.elapsed())))
            return false;
    }
    while (socket.bytesAvailable() < 1) {
        if (clock.elapsed() >= timeoutMs || !socket.waitForReadyRead(int(timeoutMs - clock.elapsed())))
            return false;
    }
    char answer = 0;
    socket.getChar(&answer);
    socket.disconnectFromServer();
    return answer == acknowledgement;
}

void SingleApplication::acceptConnections()
{
    while (QLocalSocket *socket = server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readMessage(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (socket->bytesAvailable() > 0)
            readMessage(socket);
    }
}

void SingleApplication::readMessage(QLocalSocket *socket)
{
    if (socket->bytesAvailable() < qint64(sizeof(quint32)))
        return;
    quint32 length = 0;
    socket->peek(reinterpret_cast<char *>(&length), sizeof length);
    length = qFromBigEndian(length);
    if (length > maxMessageBytes) {
        socket->abort();
        return;
    }
    if (socket->bytesAvailable() < qint64(sizeof(quint32) + length))
        return;
    socket->skip(sizeof(quint32));
    const QString message = QString::fromUtf8(socket->read(length));
    socket->putChar(acknowledgement);
    socket->flush();
    pending << message;
    // Handled after this read handler returned: a box the message opens runs
    // an event loop that may delete this socket under the handler.
    QMetaObject::invokeMethod(this, "deliverPending", Qt::QueuedConnection);
}

bool SingleApplication::hasReceiver()
{
    return isSignalConnected(QMetaMethod::fromSignal(&SingleApplication::messageReceived));
}

void SingleApplication::connectNotify(const QMetaMethod &signal)
{
    if (signal == QMetaMethod::fromSignal(&SingleApplication::messageReceived) && !pending.isEmpty())
        QMetaObject::invokeMethod(this, "deliverPending", Qt::QueuedConnection);
}

void SingleApplication::deliverPending()
{
    while (hasReceiver() && !pending.isEmpty())
        emit messageReceived(pending.takeFirst());
}

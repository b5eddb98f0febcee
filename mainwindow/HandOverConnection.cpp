#include "HandOverConnection.h"

#include "HandOverClient.h"

#include <QLocalSocket>
#include <QTimer>
#include <QtEndian>

namespace {
// A message larger than this is not ours; drop the connection.
const quint32 maxMessageBytes = 16 * 1024 * 1024;
}

HandOverConnection::HandOverConnection(QLocalSocket *socket, QObject *parent)
    : QObject(parent)
    , socket(socket)
{
    socket->setParent(this);
    connect(socket, &QLocalSocket::readyRead, this, &HandOverConnection::readAvailable);
    connect(socket, &QLocalSocket::disconnected, this, [this] {
        // The confirmation may come with the close.
        readAvailable();
        deleteLater();
    });
    QTimer::singleShot(idleLimitMs, this, [this] {
        this->socket->abort();
        deleteLater();
    });
}

void HandOverConnection::start()
{
    // A later start writes its text as soon as it is connected: answer it at
    // once rather than on the next turn of the event loop.
    if (socket->bytesAvailable() == 0)
        socket->waitForReadyRead(0);
    readAvailable();
}

void HandOverConnection::readAvailable()
{
    if (finished)
        return;
    if (!acknowledged && !readFrame())
        return;
    readConfirmation();
}

bool HandOverConnection::readFrame()
{
    if (socket->bytesAvailable() < qint64(sizeof(quint32)))
        return false;
    uchar header[sizeof(quint32)];
    socket->peek(reinterpret_cast<char *>(header), sizeof header);
    const quint32 length = qFromBigEndian<quint32>(header);
    if (length > maxMessageBytes) {
        finished = true;
        socket->abort();
        deleteLater();
        return false;
    }
    if (socket->bytesAvailable() < qint64(sizeof header + length))
        return false;
    socket->skip(sizeof header);
    message = QString::fromUtf8(socket->read(length));
    acknowledged = true;
    socket->putChar(HandOverClient::acknowledgement);
    socket->flush();
    return true;
}

void HandOverConnection::readConfirmation()
{
    char answer = 0;
    if (!socket->getChar(&answer))
        return;
    finished = true;
    if (answer == HandOverClient::confirmation)
        emit messageTaken(message);
    // One hand-over per connection; the later start closes its end.
    disconnect(socket, nullptr, this, nullptr);
    socket->disconnectFromServer();
    deleteLater();
}

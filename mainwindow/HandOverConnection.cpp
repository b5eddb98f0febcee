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
    , deadline(new QTimer(this))
{
    socket->setParent(this);
    connect(socket, &QLocalSocket::readyRead, this, &HandOverConnection::readAvailable);
    connect(socket, &QLocalSocket::disconnected, this, &HandOverConnection::peerClosed);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, this, &HandOverConnection::deadlinePassed);
    deadline->start(frameDeadlineMs);
    age.start();
}

bool HandOverConnection::silentFor(int ms) const
{
    return state == ReadingFrame && age.elapsed() >= ms;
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
    if (state == ReadingFrame)
        readFrame();
    if (state == AwaitingConfirmation)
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
        finish(true);
        return false;
    }
    if (socket->bytesAvailable() < qint64(sizeof header + length))
        return false;
    socket->skip(sizeof header);
    message = QString::fromUtf8(socket->read(length));
    state = AwaitingJournal;
    emit frameRead(this, message);
    return true;
}

void HandOverConnection::journaled(const QString &journalToken)
{
    token = journalToken;
}

void HandOverConnection::acknowledge()
{
    if (state != AwaitingJournal)
        return;
    state = AwaitingConfirmation;
    socket->putChar(HandOverClient::acknowledgement);
    socket->flush();
    deadline->start(confirmationDeadlineMs);
    // The confirmation may be there already.
    readConfirmation();
}

void HandOverConnection::refuse()
{
    if (state != ReadingFrame && state != AwaitingJournal)
        return;
    if (!token.isEmpty())
        emit abandoned(token);
    finish(true);
}

void HandOverConnection::readConfirmation()
{
    char answer = 0;
    if (state != AwaitingConfirmation || !socket->getChar(&answer))
        return;
    if (answer == HandOverClient::confirmation)
        emit messageTaken(token, message);
    else
        emit abandoned(token);
    finish(false);
}

void HandOverConnection::deadlinePassed()
{
    readAvailable();
    if (state == AwaitingConfirmation)
        emit abandoned(token);
    else if (state == AwaitingJournal)
        return refuse();
    if (state != Finished)
        finish(true);
}

void HandOverConnection::peerClosed()
{
    // The confirmation may come with the close.
    readAvailable();
    if (state == AwaitingConfirmation || (state == AwaitingJournal && !token.isEmpty()))
        emit abandoned(token);
    if (state != Finished)
        finish(false);
}

void HandOverConnection::finish(bool abort)
{
    state = Finished;
    deadline->stop();
    disconnect(socket, nullptr, this, nullptr);
    if (abort)
        socket->abort();
    else
        socket->disconnectFromServer();
    deleteLater();
}

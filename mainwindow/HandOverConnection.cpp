#include "HandOverConnection.h"

#include "HandOverClient.h"
#include "HandOverJournal.h"

#include <QLocalSocket>
#include <QTimer>
#include <QtEndian>

#include <poll.h>
#include <sys/socket.h>

namespace {
// A message larger than the journal holds is not ours; drop the connection.
const quint32 maxMessageBytes = HandOverJournal::largestMessageBytes;
}

HandOverConnection::HandOverConnection(QLocalSocket *socket, int confirmationDeadlineMs, QObject *parent)
    : QObject(parent)
    , socket(socket)
    , deadline(new QTimer(this))
    , confirmationDeadline(confirmationDeadlineMs)
{
    socket->setParent(this);
    connect(socket, &QLocalSocket::readyRead, this, &HandOverConnection::readAvailable);
    connect(socket, &QLocalSocket::disconnected, this, &HandOverConnection::peerClosed);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, this, &HandOverConnection::deadlinePassed);
    deadline->start(frameDeadlineMs);
    silence.start();
}

qint64 HandOverConnection::silentMs() const
{
    if (state != ReadingFrame || bytesWaiting())
        return -1;
    return silence.elapsed();
}

// Sent but not read yet, by Qt or still in the kernel: the start spoke, the
// listener has only not looked.
bool HandOverConnection::bytesWaiting() const
{
    if (socket->bytesAvailable() > 0)
        return true;
    pollfd readable = {int(socket->socketDescriptor()), POLLIN, 0};
    return ::poll(&readable, 1, 0) > 0 && (readable.revents & POLLIN);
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
    if (state == ReadingFrame && socket->bytesAvailable() > 0) {
        silence.restart();
        readFrame();
    }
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
    deadline->start(confirmationDeadline);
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

void HandOverConnection::turnAway()
{
    if (state != ReadingFrame)
        return;
    socket->putChar(HandOverClient::tryAgain);
    socket->flush();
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
    if (state == AwaitingConfirmation)
        closeUnconfirmed();
    else
        refuse();
}

void HandOverConnection::closeUnconfirmed()
{
    // Once shut, the start's confirmation can no longer be written, so it
    // reports failure; one written before is still here to read. Settling
    // first would let a confirmation slip in while the journal syncs, and
    // the start would exit 0 for a download dropped.
    const int descriptor = int(socket->socketDescriptor());
    if (descriptor >= 0)
        ::shutdown(descriptor, SHUT_RDWR);
    char answer = 0;
    const bool answered =
        socket->getChar(&answer) || (descriptor >= 0 && ::recv(descriptor, &answer, 1, MSG_DONTWAIT) == 1);
    if (answered && answer == HandOverClient::confirmation)
        emit messageTaken(token, message);
    else
        emit abandoned(token);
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
    if (state == Finished)
        return;
    state = Finished;
    deadline->stop();
    disconnect(socket, nullptr, this, nullptr);
    if (abort)
        socket->abort();
    else
        socket->disconnectFromServer();
    emit ended();
    deleteLater();
}

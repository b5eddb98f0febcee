/*
 * Hands one text from a later start to a running instance over Unix sockets, without any event
 * loop. send() walks the listed paths each round. For each path a Connection opens a nonblocking
 * socket and checks that the peer is our user. deliver() then writes the frame, waits for the
 * instance's byte and confirms. Every wait shares the one clock started in send(), so timeoutMs
 * bounds the whole hand-over rather than each step. A busy or turned-away instance makes the round
 * repeat after a short sleep.
 */
#include "HandOverClient.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// The sleep between rounds, so a busy or not yet listening instance is retried rather than spun
// on.
const int connectRetryMs = 20;

// Owns one socket descriptor and closes it on scope exit, so each path tried gets its own socket.
class Connection
{
public:
    ~Connection()
    {
        if (descriptor >= 0)
            ::close(descriptor);
    }

    enum Outcome { Connected, Busy, Absent };

    Outcome connectTo(const QString &path)
    {
        const QByteArray name = QFile::encodeName(path);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        // A name as long as sun_path is rejected, leaving room for the zero byte the {}
        // initialisation put there.
        if (name.isEmpty() || size_t(name.size()) >= sizeof address.sun_path)
            return Absent;
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (descriptor < 0)
            return Absent;
        // An accepted connection to another user's process counts as absent, and the next path is
        // tried.
        if (::connect(descriptor, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0)
            return peerIsOurUser() ? Connected : Absent;
        // A full queue of connections: the instance is there but busy.
        return (errno == EAGAIN || errno == EINPROGRESS) ? Busy : Absent;
    }

    bool writeAll(const QByteArray &bytes, const QElapsedTimer &clock, int timeoutMs)
    {
        qint64 written = 0;
        // Partial sends advance written; EAGAIN or EINTR waits for writability within what is left
        // of the shared clock.
        while (written < bytes.size()) {
            const ssize_t sent = ::send(descriptor, bytes.constData() + written, size_t(bytes.size() - written),
                                        MSG_NOSIGNAL);
            if (sent > 0) {
                written += sent;
                continue;
            }
            if (sent < 0 && errno != EAGAIN && errno != EINTR)
                return false;
            if (!waitFor(POLLOUT, clock, timeoutMs))
                return false;
        }
        return true;
    }

    bool readByte(char *byte, const QElapsedTimer &clock, int timeoutMs)
    {
        for (;;) {
            const ssize_t got = ::recv(descriptor, byte, 1, 0);
            if (got == 1)
                return true;
            // got 0 means the instance closed before answering.
            if (got == 0 || (errno != EAGAIN && errno != EINTR))
                return false;
            if (!waitFor(POLLIN, clock, timeoutMs))
                return false;
        }
    }

private:
    // The message may carry cookies and passwords: another user's process
    // must not take it.
    bool peerIsOurUser() const
    {
        struct ucred peer = {};
        socklen_t length = sizeof peer;
        return getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == geteuid();
    }

    bool waitFor(short events, const QElapsedTimer &clock, int timeoutMs) const
    {
        // With timeoutMs 2000 and 1950 ms elapsed, poll waits at most 50 ms; at 2000 or more it
        // gives up without polling.
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0)
            return false;
        pollfd watched = {descriptor, events, 0};
        const int ready = ::poll(&watched, 1, int(left));
        // An interrupted poll counts as ready, so the caller tries its call again and the clock is
        // checked afresh.
        return ready > 0 || (ready < 0 && errno == EINTR);
    }

    int descriptor = -1;
};

enum class Delivery { Delivered, TurnedAway, Unanswered };

Delivery deliver(Connection &connection, const QString &message, const QElapsedTimer &clock, int timeoutMs)
{
    // Turned away, the instance may have closed before the frame was written whole.
    const bool sent = connection.writeAll(HandOverClient::frame(message), clock, timeoutMs);
    char answer = 0;
    if (!connection.readByte(&answer, clock, timeoutMs))
        return Delivery::Unanswered;
    if (answer == HandOverClient::tryAgain)
        return Delivery::TurnedAway;
    if (!sent || answer != HandOverClient::acknowledgement)
        return Delivery::Unanswered;
    // Sent however late: the instance got the text and waits only for this.
    const QByteArray confirmation(1, HandOverClient::confirmation);
    // A fresh clock lets the confirmation go out even once the shared one has run out; timeoutMs
    // then bounds only this write.
    QElapsedTimer unbounded;
    unbounded.start();
    return connection.writeAll(confirmation, unbounded, timeoutMs) ? Delivery::Delivered : Delivery::Unanswered;
}
}

QByteArray HandOverClient::frame(const QString &message)
{
    const QByteArray text = message.toUtf8();
    // Four length bytes, big-endian, then the UTF-8 bytes: "hé" becomes 00 00 00 03 followed by
    // its three bytes.
    QByteArray framed(int(sizeof(quint32)), Qt::Uninitialized);
    qToBigEndian(quint32(text.size()), framed.data());
    return framed + text;
}

HandOverClient::Result HandOverClient::send(const std::function<QStringList()> &socketPaths, const QString &message,
                                            int timeoutMs, bool keepTrying)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        bool busy = false;
        for (const QString &path : socketPaths()) {
            // Scoped to one path, so its socket is closed before the next path is tried.
            Connection connection;
            switch (connection.connectTo(path)) {
            case Connection::Connected:
                switch (deliver(connection, message, clock, timeoutMs)) {
                case Delivery::Delivered:
                    return Delivered;
                case Delivery::Unanswered:
                    // Unanswered ends the whole send instead of trying the next path, so one text
                    // is never written to a second instance.
                    return Unanswered;
                case Delivery::TurnedAway:
                    // Nothing of ours was taken: as if the queue had been full.
                    busy = true;
                    break;
                }
                break;
            case Connection::Busy:
                busy = true;
                break;
            case Connection::Absent:
                break;
            }
        }
        // Out of time: if some listener was seen busy, the result is Unanswered rather than
        // NotReached.
        if (clock.elapsed() >= timeoutMs)
            return busy ? Unanswered : NotReached;
        // With nothing busy and keepTrying off, one round decides; a busy listener always earns
        // another round while time remains.
        if (!busy && !keepTrying)
            return NotReached;
        QThread::msleep(connectRetryMs);
    }
}

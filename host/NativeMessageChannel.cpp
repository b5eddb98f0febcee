#include "NativeMessageChannel.h"

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <unistd.h>

NativeMessageChannel::Incoming NativeMessageChannel::readMessage(int fd, int timeoutMs)
{
    Incoming incoming;
    unsigned char header[4];
    // The browser may start us well before it sends, but once its message
    // began, a lying length with the channel left open must not hold us.
    char *const headerBytes = reinterpret_cast<char *>(header);
    if (readFully(fd, headerBytes, 1, QDeadlineTimer(QDeadlineTimer::Forever)) != 1)
        return incoming;
    const QDeadlineTimer deadline(timeoutMs);
    incoming.status = Incoming::CutShort;
    if (readFully(fd, headerBytes + 1, sizeof header - 1, deadline) != sizeof header - 1)
        return incoming;

    const quint32 length = quint32(header[0]) | quint32(header[1]) << 8
                           | quint32(header[2]) << 16 | quint32(header[3]) << 24;
    // Checked before allocating: the length comes from a web page.
    if (length > maxRequestLength) {
        incoming.status = Incoming::TooLong;
        incoming.unreadLength = length;
        return incoming;
    }
    QByteArray message(int(length), Qt::Uninitialized);
    if (readFully(fd, message.data(), length, deadline) != length)
        return incoming;
    incoming.status = Incoming::Complete;
    incoming.message = message;
    return incoming;
}

void NativeMessageChannel::discard(int fd, qint64 count, int timeoutMs)
{
    char dropped[64 * 1024];
    const QDeadlineTimer deadline(timeoutMs);
    while (count > 0) {
        const qint64 wanted = qMin<qint64>(count, sizeof dropped);
        if (readFully(fd, dropped, wanted, deadline) != wanted)
            return;
        count -= wanted;
    }
}

bool NativeMessageChannel::writeMessage(int fd, const QByteArray &message)
{
    const quint32 length = quint32(message.size());
    const char header[4] = { char(length & 0xff), char((length >> 8) & 0xff),
                             char((length >> 16) & 0xff), char((length >> 24) & 0xff) };

    // A browser that already closed the channel must not kill us by SIGPIPE.
    struct sigaction ignore = {}, previous = {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &previous);
    const bool written = writeFully(fd, header, sizeof header)
                         && writeFully(fd, message.constData(), message.size());
    sigaction(SIGPIPE, &previous, nullptr);
    return written;
}

qint64 NativeMessageChannel::readFully(int fd, char *buffer, qint64 count,
                                       QDeadlineTimer deadline)
{
    qint64 done = 0;
    while (done < count && awaitInput(fd, deadline)) {
        const ssize_t got = ::read(fd, buffer + done, size_t(count - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += got;
    }
    return done;
}

bool NativeMessageChannel::awaitInput(int fd, QDeadlineTimer deadline)
{
    for (;;) {
        pollfd ready = { fd, POLLIN, 0 };
        // A deadline of Forever gives -1: poll waits without end.
        const int polled = poll(&ready, 1, int(deadline.remainingTime()));
        if (polled < 0 && errno == EINTR)
            continue;
        // The end of input and errors are left for read to report.
        return polled > 0;
    }
}

bool NativeMessageChannel::writeFully(int fd, const char *data, qint64 count)
{
    qint64 done = 0;
    while (done < count) {
        const ssize_t put = ::write(fd, data + done, size_t(count - done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        done += put;
    }
    return true;
}

#include "NativeMessageChannel.h"

#include <cerrno>
#include <csignal>
#include <unistd.h>

QByteArray NativeMessageChannel::readMessage(int fd)
{
    unsigned char header[4];
    if (readFully(fd, reinterpret_cast<char *>(header), sizeof header) != sizeof header)
        return QByteArray();

    const quint32 length = quint32(header[0]) | quint32(header[1]) << 8
                           | quint32(header[2]) << 16 | quint32(header[3]) << 24;
    // Checked before allocating: the length comes from a web page.
    if (length == 0 || length > maxRequestLength)
        return QByteArray();

    QByteArray message(int(length), Qt::Uninitialized);
    if (readFully(fd, message.data(), length) != length)
        return QByteArray();
    return message;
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

qint64 NativeMessageChannel::readFully(int fd, char *buffer, qint64 count)
{
    qint64 done = 0;
    while (done < count) {
        const ssize_t got = ::read(fd, buffer + done, size_t(count - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += got;
    }
    return done;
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

#ifndef NATIVEMESSAGECHANNEL_H
#define NATIVEMESSAGECHANNEL_H

#include <QByteArray>
#include <QDeadlineTimer>

// One framed message of the browser's native-messaging channel: a 4-byte
// little-endian length followed by that many bytes. Works on raw file
// descriptors, because the browser keeps our standard input open after its
// message and any buffered read that waits to fill its buffer would hang.
class NativeMessageChannel
{
public:
    // Largest request we accept; anything announced above it is not read.
    static constexpr quint32 maxRequestLength = 1024 * 1024;
    // Time a message has to arrive whole once its first byte came, and to
    // be discarded.
    static constexpr int defaultTimeoutMs = 5000;

    struct Incoming
    {
        enum Status { Complete, Closed, TooLong, CutShort };
        // Closed: the channel ended before a message began.
        Status status = Closed;
        QByteArray message;
        // What a message too long to read announced.
        quint32 unreadLength = 0;
    };

    // Reads exactly one framed message from fd, waiting as long as it takes
    // for it to begin and at most timeoutMs for the rest. Never holds more
    // than maxRequestLength, whatever the length says.
    static Incoming readMessage(int fd, int timeoutMs);

    // Reads and drops up to count bytes within timeoutMs, so that a browser
    // still writing a message we refused is not cut off before our reply.
    static void discard(int fd, qint64 count, int timeoutMs);

    // Writes one framed message to fd. Returns false when the peer is gone.
    static bool writeMessage(int fd, const QByteArray &message);

private:
    // Fewer than count bytes only at the end of input or of the deadline.
    static qint64 readFully(int fd, char *buffer, qint64 count, QDeadlineTimer deadline);
    static bool awaitInput(int fd, QDeadlineTimer deadline);
    static bool writeFully(int fd, const char *data, qint64 count);
};

#endif

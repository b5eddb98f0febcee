#ifndef NATIVEMESSAGECHANNEL_H
#define NATIVEMESSAGECHANNEL_H

#include <QByteArray>

// One framed message of the browser's native-messaging channel: a 4-byte
// little-endian length followed by that many bytes. Works on raw file
// descriptors, because the browser keeps our standard input open after its
// message and any buffered read that waits to fill its buffer would hang.
class NativeMessageChannel
{
public:
    // Largest request we accept; anything announced above it is not read.
    static constexpr quint32 maxRequestLength = 1024 * 1024;

    // Reads exactly one framed message from fd. A zero, oversized or
    // truncated message gives an empty result.
    static QByteArray readMessage(int fd);

    // Writes one framed message to fd. Returns false when the peer is gone.
    static bool writeMessage(int fd, const QByteArray &message);

private:
    static qint64 readFully(int fd, char *buffer, qint64 count);
    static bool writeFully(int fd, const char *data, qint64 count);
};

#endif

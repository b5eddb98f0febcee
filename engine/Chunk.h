#ifndef CHUNK_H
#define CHUNK_H

#include <QObject>

// One byte range of the worker's range table: bytes start to end - 1.
class Chunk : public QObject
{
    Q_OBJECT
public:
    explicit Chunk(QObject *parent = nullptr);

    // Bytes of the range not yet received.
    qint64 remaining() const { return end - (start + downloaded); }

    qint64 start = 0;
    qint64 downloaded = 0;
    qint64 end = 0;
    bool active = false;
};

#endif

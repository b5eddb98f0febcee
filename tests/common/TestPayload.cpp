/*
 * Generates the deterministic payload from a xorshift32 word stream, four bytes per step. bytes()
 * and writeFile() both seed through initialState and fill through fill, so the same size and seed
 * give the same bytes.
 */
#include "TestPayload.h"

#include <QFile>

#include <cstring>

namespace {

// xorshift32: cheap, and no short period that could hide a misplaced block.
void fill(char *data, qint64 size, quint32 *state)
{
    qint64 done = 0;
    while (done < size) {
        quint32 x = *state;
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        *state = x;
        // The state is advanced through the pointer, so successive calls continue one stream. When
        // size is not a multiple of 4, the last step copies only the first 1 to 3 bytes of its
        // word: a size of 6 takes two words, 4 bytes then 2.
        const qint64 take = qMin<qint64>(4, size - done);
        std::memcpy(data + done, &x, size_t(take));
        done += take;
    }
}

quint32 initialState(quint32 seed)
{
    // A zero state would stay zero under xorshift, so seed 0 maps to a fixed nonzero constant. The
    // multiplier is odd, so any nonzero seed stays nonzero after the product.
    return seed ? seed * 2654435761u : 0x9e3779b9u;
}

} // namespace

QByteArray TestPayload::bytes(qint64 size, quint32 seed)
{
    QByteArray data(int(size), Qt::Uninitialized);
    quint32 state = initialState(seed);
    fill(data.data(), size, &state);
    return data;
}

bool TestPayload::writeFile(const QString &path, qint64 size, quint32 seed)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A multiple of 4, so that pieces continue the same word stream as bytes().
    const qint64 blockSize = 1 << 20;
    QByteArray block(int(blockSize), Qt::Uninitialized);
    quint32 state = initialState(seed);
    for (qint64 written = 0; written < size; written += blockSize) {
        const qint64 take = qMin(blockSize, size - written);
        fill(block.data(), take, &state);
        // A failed open or a short write returns false and leaves whatever was already written. A
        // size of 0 gives an empty file.
        if (file.write(block.constData(), take) != take)
            return false;
    }
    return file.flush();
}

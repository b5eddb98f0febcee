#include "StoreWriteReport.h"

#include "PrivateFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

StoreWriteReport &StoreWriteReport::instance()
{
    static StoreWriteReport report;
    return report;
}

bool StoreWriteReport::finish(QSettings &store, const QString &storeName)
{
    QFile file(store.fileName());
    const QByteArray earlier = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const bool existed = file.isOpen();
    file.close();

    store.sync();
    const bool written = store.status() == QSettings::NoError && fileHolds(store.fileName(), store.allKeys().size());
    if (written)
        return record(true, storeName, store.fileName(), QString());
    if (existed)
        putBack(store.fileName(), earlier);
    const int error = writeErrorAt(store.fileName(), earlier.size());
    const QString reason = error != 0 ? QString::fromLocal8Bit(std::strerror(error))
                                      : tr("the file could not be written");
    return record(false, storeName, store.fileName(), reason);
}

int StoreWriteReport::writeErrorAt(const QString &path, qint64 bytes)
{
    // QSettings makes more calls after the one that failed, so errno no
    // longer tells why. A write of the same size beside the store fails the
    // same way (full disk, size limit, no permission) and says why.
    QByteArray probe = QFile::encodeName(path) + ".XXXXXX";
    const int file = mkostemp(probe.data(), O_CLOEXEC);
    if (file < 0)
        return errno == ENOENT ? PrivateFolder::whyMissing(QFileInfo(path).absolutePath()) : errno;
    const QByteArray block(64 * 1024, '\0');
    int error = 0;
    for (qint64 left = bytes + block.size(); left > 0 && error == 0;) {
        const ssize_t written = ::write(file, block.constData(), size_t(qMin<qint64>(left, block.size())));
        if (written < 0 && errno != EINTR)
            error = errno;
        else if (written > 0)
            left -= written;
    }
    if (error == 0 && fsync(file) != 0)
        error = errno;
    ::close(file);
    ::unlink(probe.constData());
    return error;
}

bool StoreWriteReport::fileHolds(const QString &path, int keyCount)
{
    // The writer puts one "key=value" line per key, under "[section]" lines,
    // and ends with a line end: a file cut short ends inside a line or lacks
    // whole lines. Key order is not relied on: sections come in file order.
    if (keyCount == 0)
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Read a block at a time: the list store of a long list is large.
    const qint64 blockSize = 1 << 20;
    int keyLines = 0;
    bool atLineStart = true;
    bool endsWithLineEnd = false;
    for (QByteArray block = file.read(blockSize); !block.isEmpty(); block = file.read(blockSize)) {
        for (int i = 0; i < block.size();) {
            if (atLineStart && block.at(i) != '\n' && block.at(i) != '[')
                ++keyLines;
            const int end = block.indexOf('\n', i);
            atLineStart = end >= 0;
            i = end >= 0 ? end + 1 : block.size();
        }
        endsWithLineEnd = block.endsWith('\n');
    }
    return endsWithLineEnd && file.error() == QFileDevice::NoError && keyLines == keyCount;
}

bool StoreWriteReport::putBack(const QString &path, const QByteArray &earlier)
{
    // In place: the file's own blocks are all the room a full disk has left.
    QFile file(path);
    return file.open(QIODevice::ReadWrite | QIODevice::Unbuffered) && file.write(earlier) == earlier.size()
        && file.resize(earlier.size());
}

bool StoreWriteReport::record(bool written, const QString &storeName, const QString &path, const QString &reason)
{
    if (written) {
        failing.remove(storeName);
        return true;
    }
    if (!failing.contains(storeName)) {
        failing.insert(storeName);
        // Also on standard error: a failure during the exit has no window left to show it.
        qWarning("Could not save the %s (%s): %s", qPrintable(storeName), qPrintable(path), qPrintable(reason));
        emit writeFailed(storeName, path, reason);
    }
    return false;
}

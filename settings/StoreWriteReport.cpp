#include "StoreWriteReport.h"

#include <QSettings>

#include <cerrno>
#include <cstring>

StoreWriteReport &StoreWriteReport::instance()
{
    static StoreWriteReport report;
    return report;
}

bool StoreWriteReport::finish(QSettings &store, const QString &storeName)
{
    errno = 0;
    store.sync();
    const int error = errno;
    const bool written = store.status() == QSettings::NoError;
    const QString reason = error != 0 ? QString::fromLocal8Bit(std::strerror(error))
                                      : tr("the file could not be written");
    return record(written, storeName, store.fileName(), reason);
}

bool StoreWriteReport::record(bool written, const QString &storeName, const QString &path, const QString &reason)
{
    if (written) {
        failing.remove(storeName);
        return true;
    }
    if (!failing.contains(storeName)) {
        failing.insert(storeName);
        emit writeFailed(storeName, path, reason);
    }
    return false;
}

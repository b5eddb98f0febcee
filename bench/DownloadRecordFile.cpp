/*
 * Keeps a worker's file size and validator in download.ini inside the data folder, from a hard
 * pause until the fresh worker loads them again. save writes both keys and syncs the file; load
 * copies them back only when the file exists.
 */
#include "DownloadRecordFile.h"

#include "DownloadThread.h"

#include <QFile>
#include <QSettings>

namespace {

QString recordPath(const QString &dataFolder)
{
    return dataFolder + QStringLiteral("/download.ini");
}

} // namespace

bool DownloadRecordFile::save(const QString &dataFolder, const DownloadThread &worker)
{
    QSettings record(recordPath(dataFolder), QSettings::IniFormat);
    record.setValue(QStringLiteral("filesize"), worker.size.load());
    record.setValue(QStringLiteral("validator"), worker.validator.value());
    record.sync();
    // sync() writes the file now, and a failed write shows up in status().
    return record.status() == QSettings::NoError;
}

void DownloadRecordFile::load(const QString &dataFolder, DownloadThread *worker)
{
    if (!QFile::exists(recordPath(dataFolder)))
        return;
    const QSettings record(recordPath(dataFolder), QSettings::IniFormat);
    worker->size = record.value(QStringLiteral("filesize")).toLongLong();
    worker->validator = record.value(QStringLiteral("validator")).toString();
}

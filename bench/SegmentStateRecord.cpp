/*
 * Formats a hard-paused worker's id, written ranges and file identity through SegmentRecord, and
 * appends the result to "dataSegments" in the data folder. append creates the folder first.
 */
#include "SegmentStateRecord.h"

#include "DownloadThread.h"
#include "SegmentRecord.h"

#include <QDir>
#include <QFile>

QByteArray SegmentStateRecord::format(const DownloadThread &worker)
{
    return SegmentRecord::format(worker.downloadId, worker.writtenRanges(), worker.fileIdentity(),
                                 worker.ownFilePath());
}

bool SegmentStateRecord::append(const QString &dataFolder, const QByteArray &record)
{
    if (!QDir().mkpath(dataFolder))
        return false;
    QFile file(dataFolder + QStringLiteral("/dataSegments"));
    // A partial write or a failed flush counts as failure.
    return file.open(QIODevice::WriteOnly | QIODevice::Append) && file.write(record) == record.size()
        && file.flush();
}

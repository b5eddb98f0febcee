#include "SegmentStateRecord.h"

#include "DownloadSegment.h"
#include "DownloadThread.h"

#include <QDir>
#include <QFile>

QByteArray SegmentStateRecord::format(const DownloadThread &worker)
{
    QByteArray record = DownloadThread::identityLine(worker.downloadId, worker.fileIdentity());
    const QByteArray id = worker.downloadId.toUtf8();
    record += '\n' + id + "<*>";
    for (int j = 0; j <= worker.highestSegment.load(); ++j) {
        const DownloadSegment *segment = worker.segment(j);
        const qint64 start = segment ? segment->start.load() : 0;
        const qint64 end = segment ? segment->end.load() : 0;
        const qint64 downloaded = segment ? segment->downloaded.load() : 0;
        record += QByteArray::number(start) + ',' + QByteArray::number(end) + ','
            + QByteArray::number(downloaded) + "<*>";
    }
    return record + id + '\n';
}

bool SegmentStateRecord::append(const QString &dataFolder, const QByteArray &record)
{
    if (!QDir().mkpath(dataFolder))
        return false;
    QFile file(dataFolder + QStringLiteral("/dataSegments"));
    return file.open(QIODevice::WriteOnly | QIODevice::Append) && file.write(record) == record.size()
        && file.flush();
}

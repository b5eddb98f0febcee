#include "SegmentStateRecord.h"

#include "DownloadSegment.h"
#include "DownloadThread.h"
#include "SegmentRecord.h"

#include <QDir>
#include <QFile>

QByteArray SegmentStateRecord::format(const DownloadThread &worker)
{
    QVector<SegmentRecord::Range> ranges;
    for (int j = 0; j <= worker.highestSegment.load(); ++j) {
        SegmentRecord::Range range;
        if (const DownloadSegment *segment = worker.segment(j)) {
            range.start = segment->start;
            range.end = segment->end;
            range.downloaded = segment->downloaded;
        }
        ranges << range;
    }
    return SegmentRecord::format(worker.downloadId, ranges, worker.fileIdentity());
}

bool SegmentStateRecord::append(const QString &dataFolder, const QByteArray &record)
{
    if (!QDir().mkpath(dataFolder))
        return false;
    QFile file(dataFolder + QStringLiteral("/dataSegments"));
    return file.open(QIODevice::WriteOnly | QIODevice::Append) && file.write(record) == record.size()
        && file.flush();
}

#ifndef SEGMENTSTATEFILE_H
#define SEGMENTSTATEFILE_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QVector>

#include "engine/SafeFileOpen.h"
#include "engine/SegmentRecord.h"

class DownloadThread;

// The segment-state file "dataSegments": per save and download the record
// SegmentRecord formats (the line of the file's identity, then the segment
// line). A reader takes the newest complete segment line of an id, and the
// identity line only when it stands right before it.
class SegmentStateFile
{
public:
    using Range = SegmentRecord::Range;

    // A worker's counters, read in its own thread so that they agree with
    // each other and with the bytes already written to the file.
    struct WorkerState {
        bool answered = false;
        int targetSegments = 0;
        int configuredSegments = 0;
        int highestSegment = -1;
        qint64 size = 0;
        QVector<Range> ranges;
        SafeFileOpen::Identity file;
        // Where the file stands; empty before it exists.
        QString filePath;
        // The worker's last note of its file when it was read
        // (SegmentRecord::lastNoteOf).
        quint64 noteSerial = 0;
    };

    explicit SegmentStateFile(const QString &dataFolder);

    QString path() const;

    // Reads every worker's state in its thread, optionally after a hard pause.
    // All workers are asked at once; the whole wait is bounded by budgetMs, and
    // a worker that did not answer in time comes back with answered false.
    static QVector<WorkerState> readWorkers(const QList<DownloadThread *> &workers, bool hardPauseFirst,
                                            int budgetMs);

    // One record, with its leading and trailing line end, after the line of
    // the file's identity when it is known.
    static QByteArray record(const QString &downloadId, const QVector<Range> &ranges,
                             const SafeFileOpen::Identity &file = SafeFileOpen::Identity(),
                             const QString &filePath = QString());

    // What one save writes of the workers it read.
    struct Save {
        // Adds a worker's record. One that made no file yet has written
        // nothing to continue: its download is started over.
        void add(const QString &downloadId, const WorkerState &state);

        struct Fresh {
            QByteArray record;
            quint64 noteSerial = 0;
        };
        QHash<QString, Fresh> fresh;
        QSet<QString> startedOverIds;
    };

    // Replaces the file, atomically, by the newest complete record (with the
    // file identity saved with it) of each of keptIds followed by the extra
    // records; every other line goes. A download of startedOverIds runs
    // again and has made no file yet: it keeps the identity of its newest
    // record, with no segments, so that the next start goes on from byte 0
    // in the file an earlier run made, when that still proves its own.
    bool rewrite(const QSet<QString> &keptIds, const QByteArray &extraRecords,
                 const QSet<QString> &startedOverIds = QSet<QString>()) const;
    // The same with a save's records: of the others among ids, the newest
    // records are kept. A worker that noted its file after it was read has
    // a newer record in the file than the save: that one is kept.
    bool rewrite(const QSet<QString> &ids, const Save &save) const;

private:
    // rewrite() with the writers' lock held.
    bool write(const QSet<QString> &keptIds, const QByteArray &extraRecords,
               const QSet<QString> &startedOverIds) const;

    QString m_path;
};

#endif

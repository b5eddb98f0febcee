#ifndef SEGMENTRECORD_H
#define SEGMENTRECORD_H

#include "SafeFileOpen.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QIODevice;

// One download's record in the segment-state file "dataSegments": the one
// owner of its format, written by the window (and the bench) and read back
// by a worker that resumes after a restart.
//
// The segment line: the download id, "<*>", per segment "start,end,downloaded"
// followed by "<*>", and the id again. Before it, in a line of its own, the
// identity of the download's file: its key (identityKey), "<*>", the
// identity's text (SafeFileOpen::Identity::toText, which holds no "<*>" of
// its own) and the key again. Before that, when the file's path is known, the
// path line: its key (pathKey), "<*>", the path percent-encoded, and the key
// again. Readers of the segment line, older ones too, pass both over; they
// stand first so that the id's last two occurrences are still the segment
// line's, and the identity right before the segment line, where a reader
// that knows no path line still finds it. (Files of an earlier save may hold
// the path inside the identity line instead, after a further "<*>": read
// too.) Each line of a save is preceded and followed by a line end; a reader
// takes the newest complete segment line of an id, with the identity line
// right before it (empty lines aside) as its file, and the path line right
// before that as where it stands. An identity line anywhere else (cut from
// its segment line by a crash, or followed by another run's lines) names no
// file: one file's identity never goes with another file's ranges.
//
// A download notes its file the moment it made or took it, before its first
// byte: the identity line with a segment line of no segments yet. A start
// after a kill then knows the download's own file, and where it stands (the
// list's name, a numbered one, or the server's), even where no save of its
// progress or of the list came first, and never takes another file at its
// name for it. It notes the file again, with its ranges, whenever what
// proves it changes: when a resume opens it again and when the download
// leaves it closed.
class SegmentRecord
{
public:
    struct Range {
        qint64 start = 0;
        qint64 end = 0;
        qint64 downloaded = 0;
    };

    enum class State {
        // The newest complete record, with at least one segment.
        Found,
        // No state file, no record of the download, or one without segments.
        Absent,
        // A state file that cannot be read, or a record that cannot be used.
        Damaged
    };

    static QString filePath(const QString &dataFolder);
    // Held by every writer of the file: a rewrite holds it from its read to
    // its rename, so that no note added meanwhile is lost.
    static QMutex &writeLock();
    // Adds the note of the file a download made, took or left, at path (its
    // own name when empty), with the ranges written so far (none: it starts
    // over from byte 0); written, not synced, which answers a kill. Safe
    // from any thread; false when it could not be written, with errno
    // telling why.
    static bool noteFile(const QString &dataFolder, const QString &downloadId, const SafeFileOpen::Identity &file,
                         const QString &path = QString(), const QVector<Range> &ranges = QVector<Range>());
    // Counts the notes written in this process: the last one of downloadId,
    // 0 when none. A save that read a worker before its latest note must not
    // write over that note with what it read.
    static quint64 lastNoteOf(const QString &downloadId);
    // Whether a record of downloadId may stand in the state file: one was
    // noted in this process, or stood in dataFolder's file when learnIds()
    // read it. A new download never takes such an id: a record names the
    // file of the download it was written for, and of no other.
    static bool mayHoldRecordOf(const QString &downloadId);
    // Reads the ids of every line of dataFolder's state file, once, before
    // the first new download is given an id.
    static void learnIds(const QString &dataFolder);

    // The key of the identity's line: a download id begins with its date,
    // so no id is ever another's key.
    static QString identityKey(const QString &downloadId);
    static QString pathKey(const QString &downloadId);
    // The record with its line ends; the identity's line only when the file
    // is known.
    static QByteArray format(const QString &downloadId, const QVector<Range> &ranges,
                             const SafeFileOpen::Identity &file = SafeFileOpen::Identity(),
                             const QString &path = QString());
    // A whole line of the key: "key<*>...<*>key", or "key<*>key"; body is
    // what stands between. A line cut short by a crash lacks the closing key.
    static bool isLineOf(const QString &line, const QString &key, QString *body = nullptr);
    // lineBefore, the line right before a segment line of downloadId (empty
    // lines aside), is the identity line saved with it: the file it names,
    // and where, when it says (else path is left empty).
    static bool namesFileOf(const QString &lineBefore, const QString &downloadId,
                            SafeFileOpen::Identity *file = nullptr, QString *path = nullptr);
    // The same where twoBefore is the line before lineBefore: the path line
    // saved with the identity, when there is one.
    static bool namesFileOf(const QString &twoBefore, const QString &lineBefore, const QString &downloadId,
                            SafeFileOpen::Identity *file, QString *path);
    // What of those two lines was saved with the segment line, with its line
    // ends, to be written again before it; empty when no identity line is.
    static QByteArray fileLinesOf(const QString &twoBefore, const QString &lineBefore, const QString &downloadId);
    // The newest record of the download in dataFolder's state file; one of
    // more than mostRanges segments, or with a field that is no count (or a
    // count past any file's size), is damaged. Lines are read one at a time,
    // each within LongestLine: a longer one is no record.
    static SegmentRecord read(const QString &dataFolder, const QString &downloadId, int mostRanges);
    // The same for each of ids, in one pass over the file: for a command on
    // many downloads, or the whole list. An id without any line is left
    // out; a file that cannot be read gives nothing.
    // Without ranges (mostRanges 0), only the file and where it stands are
    // read, as the list's load needs for every record.
    static QHash<QString, SegmentRecord> readMany(const QString &dataFolder, const QSet<QString> &ids,
                                                  int mostRanges);

    // Walks an open state file once, a line at a time (each within
    // LongestLine), and hands every whole segment line of one of ids to
    // found, oldest first, with the two lines before it (empty lines aside;
    // cleared after a line too long to be a record); false when a read
    // failed.
    using SegmentLineFound = std::function<void(const QString &id, const QString &line, const QString &twoBefore,
                                                const QString &lineBefore)>;
    static bool forEachSegmentLine(QIODevice *file, const QSet<QString> &ids, const SegmentLineFound &found);

    // Far beyond any line of a record: the id, an identity, 32 ranges.
    static constexpr int LongestLine = 64 * 1024;

    // The end of the bytes the segments count as written.
    qint64 writtenEnd() const;
    // The largest end of a segment; 0 when none is known.
    qint64 largestEnd() const;
    // No count runs past bytes on disk.
    void keepWithin(qint64 bytes);

    State state = State::Absent;
    QVector<Range> ranges;
    // Unknown when no line names the file (a record of an older version).
    SafeFileOpen::Identity file;
    // Where the file was made or found, absolute; empty when the record does
    // not say (an older version's, which means the list's name).
    QString fileAt;

private:
    // One pass over an open state file for the newest record of each of ids;
    // false when a read failed.
    static bool readRecords(QIODevice *file, const QSet<QString> &ids, int mostRanges,
                            QHash<QString, SegmentRecord> *records);
    static bool parse(const QStringList &parts, int mostRanges, QVector<Range> *ranges);
};

#endif

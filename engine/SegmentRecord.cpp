/*
 * Appends each download's segment state to a shared text file in the data folder, and reads the
 * newest state back. format builds a save of up to three lines: path, identity and segment.
 * noteFile appends that save under writeLock and numbers every note in a process-wide count, while
 * learnIds gathers the ids already in the file. Reading streams bounded lines through
 * forEachSegmentLine, which hands each whole segment line of a wanted id, with the two non-empty
 * lines before it, to readRecords. There namesFileOf attaches the file and its path, and parse
 * turns the body into ranges. A later line of an id replaces an earlier one, so the newest
 * complete save wins.
 */
#include "SegmentRecord.h"

#include "BoundedLineReader.h"
#include "DescriptorWrite.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QMutexLocker>
#include <QUrl>

#include <algorithm>
#include <utility>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Parts a key from its body and each range from the next; isLineOf needs it on both sides of a
// body.
const char Separator[] = "<*>";
const char IdentityKeyPrefix[] = "file:";
const char PathKeyPrefix[] = "path:";
// No file is larger: sums of two counts stay far from overflowing.
constexpr qint64 LargestCount = qint64(1) << 61;

// The notes written in this process, counted, and the last one of each id;
// and the ids the state file held when it was first read.
struct NoteCount
{
    // Guards the three fields below. noteFile takes it while still holding writeLock, so the order
    // is writeLock first, then this.
    QMutex lock;
    // Rises by one for each successful note, so a later note of any id always has a larger number;
    // 0 stays free to mean none.
    quint64 written = 0;
    QHash<QString, quint64> lastOf;
    QSet<QString> found;
};

NoteCount &noteCount()
{
    // A function-local static: built on first use, and that first use may come from any thread.
    static NoteCount count;
    return count;
}

// A path may hold anything a folder's name can, "<*>" and line ends too.
QByteArray encodedPath(const QString &path)
{
    // Every character but the unreserved ones and '/' becomes %XX: "<*>" turns into %3C%2A%3E and
    // a line end into %0A. So the path line never holds a separator or a line break of its own.
    return QUrl::toPercentEncoding(path, "/");
}

QString lineWithoutEnd(const QByteArray &raw)
{
    QString line = QString::fromUtf8(raw);
    // Trailing carriage returns are dropped, so a file with CRLF line ends gives the same ids.
    while (line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    return line;
}

} // namespace

QString SegmentRecord::filePath(const QString &dataFolder)
{
    return dataFolder + QStringLiteral("/dataSegments");
}

QMutex &SegmentRecord::writeLock()
{
    static QMutex lock;
    return lock;
}

bool SegmentRecord::noteFile(const QString &dataFolder, const QString &downloadId, const SafeFileOpen::Identity &file,
                             const QString &path, const QVector<Range> &ranges)
{
    // An empty folder or id, or an unknown file, would write a record no reader could match.
    if (dataFolder.isEmpty() || downloadId.isEmpty() || !file.isKnown()) {
        errno = EINVAL;
        return false;
    }
    const QByteArray note = format(downloadId, ranges, file, path);
    // The note is formatted before the lock is taken, so only the open and the write are
    // serialized across threads.
    QMutexLocker lock(&writeLock());
    // Never through a link, nor into a pipe or device put at its name.
    const int descriptor = ::open(QFile::encodeName(filePath(dataFolder)).constData(),
                                  O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                                  S_IRUSR | S_IWUSR);
    // errno from open is left for the caller.
    if (descriptor < 0)
        return false;
    struct stat info = {};
    // It names the user's downloads: for the user alone, as an earlier
    // version may not have left it.
    bool written = fstat(descriptor, &info) == 0;
    // A directory, FIFO or device, or a file owned by another user, is refused with EPERM before
    // any byte is written.
    if (written && (!S_ISREG(info.st_mode) || info.st_uid != geteuid())) {
        written = false;
        errno = EPERM;
    }
    // When group or others hold any permission bit, the file is narrowed to 0600 first; the note
    // is written only if that succeeds.
    written = written && ((info.st_mode & 077) == 0 || fchmod(descriptor, S_IRUSR | S_IWUSR) == 0)
              && DescriptorWrite::all(descriptor, note);
    // The caller tells the user why it failed.
    const int reason = errno;
    ::close(descriptor);
    // close may change errno, so the value from the failing step is put back.
    errno = reason;
    if (written) {
        // Counted under the writers' lock: a rewrite that holds it knows
        // whether what it read of the worker is older than this.
        NoteCount &count = noteCount();
        QMutexLocker counting(&count.lock);
        // The count is raised before it is stored, so the first note gets 1 and 0 keeps meaning
        // that none was written.
        count.lastOf.insert(downloadId, ++count.written);
    }
    return written;
}

quint64 SegmentRecord::lastNoteOf(const QString &downloadId)
{
    NoteCount &count = noteCount();
    QMutexLocker counting(&count.lock);
    return count.lastOf.value(downloadId, 0);
}

bool SegmentRecord::mayHoldRecordOf(const QString &downloadId)
{
    NoteCount &count = noteCount();
    QMutexLocker counting(&count.lock);
    return count.lastOf.contains(downloadId) || count.found.contains(downloadId);
}

// A missing or unreadable file adds nothing. Every line counts, whatever kind it is.
void SegmentRecord::learnIds(const QString &dataFolder)
{
    QFile file(filePath(dataFolder));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QSet<QString> ids;
    const QString identityPrefix = QLatin1String(IdentityKeyPrefix);
    const QString pathPrefix = QLatin1String(PathKeyPrefix);
    BoundedLineReader lines(&file, LongestLine);
    while (lines.next()) {
        if (lines.tooLong())
            continue;
        const QString line = lineWithoutEnd(lines.line());
        const int separator = line.indexOf(QLatin1String(Separator));
        // Skips lines with no separator, and lines that begin with one: their id would be empty.
        if (separator <= 0)
            continue;
        // A line cut short or damaged may still name an id: it counts.
        QString id = line.left(separator);
        // "file:X<*>…" and "path:X<*>…" both yield X, so identity and path lines name the same id
        // as their segment line.
        if (id.startsWith(identityPrefix))
            id.remove(0, identityPrefix.size());
        else if (id.startsWith(pathPrefix))
            id.remove(0, pathPrefix.size());
        ids.insert(id);
    }
    NoteCount &count = noteCount();
    QMutexLocker counting(&count.lock);
    // Unites with what is already known, so repeated calls only add ids.
    count.found += ids;
}

bool SegmentRecord::isLineOf(const QString &line, const QString &key, QString *body)
{
    const QString head = key + QLatin1String(Separator);
    const QString tail = QLatin1String(Separator) + key;
    // "a<*>a", a segment line with no ranges, is 5 characters, shorter than head plus tail (8), so
    // it must be matched before the general check.
    if (line == head + key) {
        if (body)
            body->clear();
        return true;
    }
    // The length check keeps head and tail from overlapping. For key "a", "a<*>0,9,4<*>a" passes
    // with body "0,9,4"; a line cut before its closing key fails.
    if (line.length() < head.length() + tail.length() || !line.startsWith(head) || !line.endsWith(tail))
        return false;
    if (body)
        *body = line.mid(head.length(), line.length() - head.length() - tail.length());
    return true;
}

bool SegmentRecord::namesFileOf(const QString &lineBefore, const QString &downloadId, SafeFileOpen::Identity *file,
                                QString *path)
{
    QString body;
    // An identity line with nothing between its keys names no file.
    if (!isLineOf(lineBefore, identityKey(downloadId), &body) || body.isEmpty())
        return false;
    // The identity's text holds no separator: the path, when there is one,
    // comes after the first.
    const int pathAt = body.indexOf(QLatin1String(Separator));
    if (file)
        *file = SafeFileOpen::Identity::fromText(body.left(pathAt));
    if (path) {
        path->clear();
        if (pathAt >= 0)
            *path = QUrl::fromPercentEncoding(body.mid(pathAt + int(qstrlen(Separator))).toUtf8());
    }
    return true;
}

bool SegmentRecord::namesFileOf(const QString &twoBefore, const QString &lineBefore, const QString &downloadId,
                                SafeFileOpen::Identity *file, QString *path)
{
    QString inIdentity;
    if (!namesFileOf(lineBefore, downloadId, file, &inIdentity))
        return false;
    QString body;
    if (path)
        *path = !inIdentity.isEmpty() || !isLineOf(twoBefore, pathKey(downloadId), &body)
                    ? inIdentity
                    : QUrl::fromPercentEncoding(body.toUtf8());
    return true;
}

QByteArray SegmentRecord::fileLinesOf(const QString &twoBefore, const QString &lineBefore, const QString &downloadId)
{
    // Gives nothing unless lineBefore is an identity line of this id; the path line is kept only
    // in that case.
    if (!namesFileOf(lineBefore, downloadId))
        return QByteArray();
    QByteArray lines;
    if (isLineOf(twoBefore, pathKey(downloadId)))
        lines += '\n' + twoBefore.toUtf8() + '\n';
    // Each line is framed by line ends, as format writes it, so the lines written back read the
    // same way.
    return lines + '\n' + lineBefore.toUtf8() + '\n';
}

QString SegmentRecord::identityKey(const QString &downloadId)
{
    return QLatin1String(IdentityKeyPrefix) + downloadId;
}

QString SegmentRecord::pathKey(const QString &downloadId)
{
    return QLatin1String(PathKeyPrefix) + downloadId;
}

// Example: id "d", one range 0..99 with 40 done, a known identity T and path "/x" give
// "\npath:d<*>/x<*>path:d\n\nfile:d<*>T<*>file:d\n\nd<*>0,99,40<*>d\n". The leading line end
// starts the save on a fresh line after a line a crash cut short.
QByteArray SegmentRecord::format(const QString &downloadId, const QVector<Range> &ranges,
                                 const SafeFileOpen::Identity &file, const QString &path)
{
    QByteArray text;
    if (file.isKnown()) {
        if (!path.isEmpty()) {
            const QByteArray key = pathKey(downloadId).toUtf8();
            text += '\n' + key + Separator + encodedPath(path) + Separator + key + '\n';
        }
        const QByteArray key = identityKey(downloadId).toUtf8();
        text += '\n' + key + Separator + file.toText() + Separator + key + '\n';
    }
    const QByteArray id = downloadId.toUtf8();
    text += '\n' + id + Separator;
    for (const Range &range : ranges) {
        text += QByteArray::number(range.start) + ',' + QByteArray::number(range.end) + ','
            + QByteArray::number(range.downloaded) + Separator;
    }
    return text + id + '\n';
}

SegmentRecord SegmentRecord::read(const QString &dataFolder, const QString &downloadId, int mostRanges)
{
    SegmentRecord record;
    QFile file(filePath(dataFolder));
    // No file leaves the record Absent.
    if (!file.exists())
        return record;
    QHash<QString, SegmentRecord> found;
    // It may hold the record: the bytes on disk are kept, never fetched again.
    if (!file.open(QIODevice::ReadOnly) || !readRecords(&file, {downloadId}, mostRanges, &found)) {
        record.state = State::Damaged;
        return record;
    }
    // An id with no whole segment line gets a default record, which is Absent.
    return found.value(downloadId);
}

QHash<QString, SegmentRecord> SegmentRecord::readMany(const QString &dataFolder, const QSet<QString> &ids,
                                                     int mostRanges)
{
    QHash<QString, SegmentRecord> records;
    QFile file(filePath(dataFolder));
    // Failure and an empty ids set both give an empty hash, the same as when no id has a line.
    if (ids.isEmpty() || !file.open(QIODevice::ReadOnly) || !readRecords(&file, ids, mostRanges, &records))
        return {};
    return records;
}

bool SegmentRecord::forEachSegmentLine(QIODevice *file, const QSet<QString> &ids, const SegmentLineFound &found)
{
    const QByteArray separator(Separator);
    // A segment line begins with its id, looked up once per line as bytes:
    // only a line of one of ids is read as text. An id that holds a
    // separator itself is tried on every line; those are few.
    QSet<QByteArray> keys;
    // keys and idsWithSeparator hold the UTF-8 and text forms of the ids, built once before the
    // pass.
    keys.reserve(ids.size());
    QStringList idsWithSeparator;
    for (const QString &id : ids) {
        keys.insert(id.toUtf8());
        if (id.contains(QLatin1String(Separator)))
            idsWithSeparator << id;
    }
    QByteArray twoBefore;
    QByteArray lineBefore;
    const auto offer = [&](const QString &id, const QString &line) {
        if (isLineOf(line, id))
            found(id, line, QString::fromUtf8(twoBefore), QString::fromUtf8(lineBefore));
    };
    BoundedLineReader lines(file, LongestLine);
    while (lines.next()) {
        // A line too long for a record parts an identity from what follows.
        if (lines.tooLong()) {
            twoBefore.clear();
            lineBefore.clear();
            continue;
        }
        QByteArray line = lines.line();
        while (line.endsWith('\r'))
            line.chop(1);
        // Empty lines are skipped before the history shifts, so twoBefore and lineBefore never
        // hold one.
        if (line.isEmpty())
            continue;
        const int idEnd = line.indexOf(separator);
        // fromRawData looks up the id's bytes without copying them; idEnd > 0 excludes lines that
        // start with a separator.
        if (idEnd > 0 && keys.contains(QByteArray::fromRawData(line.constData(), idEnd)))
            offer(QString::fromUtf8(line.constData(), idEnd), QString::fromUtf8(line));
        if (!idsWithSeparator.isEmpty()) {
            const QString text = QString::fromUtf8(line);
            for (const QString &oddId : qAsConst(idsWithSeparator))
                offer(oddId, text);
        }
        // Every non-empty line, segment lines too, shifts the history: lineBefore takes this line
        // and twoBefore the previous lineBefore.
        twoBefore = std::exchange(lineBefore, line);
    }
    // Lines already handed to found stay handed even when a later read fails.
    return !lines.failed();
}

bool SegmentRecord::readRecords(QIODevice *file, const QSet<QString> &ids, int mostRanges,
                                QHash<QString, SegmentRecord> *records)
{
    QHash<QString, QString> segmentsOf;
    const bool read = forEachSegmentLine(
        file, ids, [&](const QString &id, const QString &line, const QString &twoBefore, const QString &lineBefore) {
            // Each newer segment line resets file and fileAt, so an identity read with an older
            // save never sticks to a newer line that has none.
            SegmentRecord &record = (*records)[id];
            record.file = SafeFileOpen::Identity();
            record.fileAt.clear();
            namesFileOf(twoBefore, lineBefore, id, &record.file, &record.fileAt);
            // Only the body of the last matching line survives, so the newest save decides the
            // ranges.
            isLineOf(line, id, &segmentsOf[id]);
        });
    if (!read)
        return false;
    const QLatin1String separator(Separator);
    // With mostRanges 0 no ranges are parsed: the state stays Absent while file and fileAt are
    // filled.
    for (auto record = records->begin(); mostRanges > 0 && record != records->end(); ++record) {
        // An empty body, a note with no segments yet, gives no parts and leaves the state Absent.
        const QStringList parts = segmentsOf.value(record.key()).split(separator, Qt::SkipEmptyParts);
        if (!parts.isEmpty())
            record->state = parse(parts, mostRanges, &record->ranges) ? State::Found : State::Damaged;
    }
    return true;
}

qint64 SegmentRecord::writtenEnd() const
{
    qint64 end = 0;
    // Example: a range starting at 100 with 50 downloaded ends its written bytes at 150.
    for (const Range &range : ranges)
        end = std::max(end, range.start + range.downloaded);
    return end;
}

qint64 SegmentRecord::largestEnd() const
{
    qint64 end = 0;
    for (const Range &range : ranges)
        end = std::max(end, range.end);
    return end;
}

void SegmentRecord::keepWithin(qint64 bytes)
{
    for (Range &range : ranges) {
        // Example with bytes 120: start 100 and 50 downloaded becomes 20; start 200 becomes max(0,
        // -80) = 0.
        if (range.start + range.downloaded > bytes)
            range.downloaded = std::max<qint64>(0, bytes - range.start);
    }
}

bool SegmentRecord::parse(const QStringList &parts, int mostRanges, QVector<Range> *ranges)
{
    // Too many parts fail the whole record before any range is parsed.
    if (parts.size() > mostRanges)
        return false;
    for (const QString &part : parts) {
        const QStringList fields = part.split(QLatin1Char(','));
        if (fields.size() != 3)
            return false;
        bool ok[3] = {false, false, false};
        Range range;
        range.start = fields.at(0).toLongLong(&ok[0]);
        range.end = fields.at(1).toLongLong(&ok[1]);
        range.downloaded = fields.at(2).toLongLong(&ok[2]);
        // An end of 0 below the start is allowed: the end is unknown. The LargestCount bounds keep
        // start plus downloaded far from overflowing.
        if (!ok[0] || !ok[1] || !ok[2] || range.start < 0 || range.downloaded < 0
            || (range.end < range.start && range.end != 0) || range.start > LargestCount
            || range.end > LargestCount || range.downloaded > LargestCount)
            return false;
        ranges->append(range);
    }
    return true;
}

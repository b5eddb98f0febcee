#include "HandOverJournal.h"

#include "PrivateFolder.h"
#include "engine/BoundedLineReader.h"
#include "engine/DescriptorWrite.h"

#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const char journalName[] = "handover.journal";
const char rewriteName[] = "handover.journal.new";
// Past this size, with entries still open, the open ones are written anew.
const qint64 compactBytes = 4 * 1024 * 1024;
const int longestToken = 64;
// The longest line the journal writes, a T line with the largest message;
// a longer one is damage, passed over without being held in memory.
const int longestLineBytes = 4 * ((HandOverJournal::largestMessageBytes + 2) / 3) + 2 * longestToken;

// Only our own regular file with one name: never one a link leads to.
bool isOurOwnFile(int descriptor)
{
    struct stat info = {};
    if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != geteuid() || info.st_nlink != 1)
        return false;
    return (info.st_mode & 077) == 0 || fchmod(descriptor, S_IRUSR | S_IWUSR) == 0;
}

// Whether path still leads to the file open at descriptor: a journal whose
// folder was replaced, mounted over or unmounted under the instance is one
// the next start never reads.
bool namesFile(const QString &path, int descriptor)
{
    struct stat atName = {};
    struct stat opened = {};
    return lstat(QFile::encodeName(path).constData(), &atName) == 0 && fstat(descriptor, &opened) == 0
        && atName.st_dev == opened.st_dev && atName.st_ino == opened.st_ino;
}

bool syncFolder(const QString &folder)
{
    const int directory = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0)
        return false;
    const bool synced = fsync(directory) == 0;
    ::close(directory);
    return synced;
}

// A token as newToken() makes it (earlier versions too) is lower-case hex:
// letters of either case and digits are taken, none of the spaces, line
// ends, NULs or other bytes a damaged line may hold.
bool isToken(const QByteArray &text)
{
    if (text.isEmpty() || text.size() > longestToken)
        return false;
    return std::all_of(text.cbegin(), text.cend(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

// A file's identity as text (digits and commas): one word of visible
// characters, as a line's field must be.
bool isIdentity(const QByteArray &text)
{
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](char c) { return c > ' ' && c < 127; });
}

bool isFilePath(const QString &path)
{
    return !path.isEmpty() && !path.contains(QChar(0));
}

// Base64 as the journal writes it; anything else in its place is damage.
bool decodeBase64(const QByteArray &text, QByteArray *decoded)
{
    const QByteArray::FromBase64Result result = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return false;
    *decoded = result.decoded;
    return true;
}

HandOverJournal::SyncHook &beforeSync()
{
    static HandOverJournal::SyncHook hook;
    return hook;
}
}

struct HandOverJournal::Note
{
    char kind = 0;
    QString token;
    // A T line's.
    QString message;
    // A W or E line's; empty in an E line of an earlier version.
    QByteArray identity;
    QString path;

    // The line as written.
    QByteArray line() const
    {
        QByteArray text = QByteArray(1, kind) + ' ' + token.toLatin1();
        if (kind == 'T' || kind == 'S')
            text += ' ' + message.toUtf8().toBase64();
        else if (!identity.isEmpty())
            text += ' ' + identity + ' ' + path.toUtf8().toBase64();
        return text + '\n';
    }

    // A line as read back, without its line end; false when it is not one
    // the journal writes.
    bool read(const QByteArray &text)
    {
        // Passed over without splitting: a damaged journal may hold
        // millions of empty lines.
        if (text.size() < 3 || text.at(1) != ' ')
            return false;
        const QList<QByteArray> fields = text.split(' ');
        if (fields.at(0).size() != 1 || !isToken(fields.at(1)))
            return false;
        kind = fields.at(0).at(0);
        token = QString::fromLatin1(fields.at(1));
        QByteArray decoded;
        switch (kind) {
        case 'T':
        case 'S':
            if (fields.size() != 3 || !decodeBase64(fields.at(2), &decoded))
                return false;
            message = QString::fromUtf8(decoded);
            return true;
        case 'E':
            if (fields.size() == 2)
                return true;
            Q_FALLTHROUGH();
        case 'W':
            if (fields.size() != 4 || !isIdentity(fields.at(2)) || !decodeBase64(fields.at(3), &decoded))
                return false;
            identity = fields.at(2);
            path = QString::fromUtf8(decoded);
            return isFilePath(path);
        case 'H':
        case 'L':
        case 'D':
            return fields.size() == 2;
        default:
            return false;
        }
    }

    // The notes that bring an open entry back as it stands: the rule that
    // reads it (apply) gives that very entry again.
    static QVector<Note> of(const Entry &entry)
    {
        QVector<Note> notes;
        // An entry its end opened again comes back the same way; a restart
        // since then is its file note, below.
        if (entry.reopened)
            notes << Note{'E', entry.token, {}, entry.fileIdentity, entry.filePath};
        else
            notes << Note{entry.ownStart ? 'S' : 'T', entry.token, entry.message, {}, {}};
        if (entry.handled)
            notes << Note{'H', entry.token, {}, {}, {}};
        if (!entry.filePath.isEmpty())
            notes << Note{entry.ended ? 'E' : 'W', entry.token, {}, entry.fileIdentity, entry.filePath};
        if (entry.listedToDo)
            notes << Note{'L', entry.token, {}, {}, {}};
        return notes;
    }
};

void HandOverJournal::setBeforeSync(const SyncHook &hook)
{
    beforeSync() = hook;
}

HandOverJournal::HandOverJournal(const QString &folder)
    : folder(folder)
{
}

HandOverJournal::~HandOverJournal()
{
    if (descriptor >= 0)
        ::close(descriptor);
}

QString HandOverJournal::path() const
{
    return QDir(folder).absoluteFilePath(QLatin1String(journalName));
}

bool HandOverJournal::isOpen() const
{
    QMutexLocker lock(&mutex);
    return descriptor >= 0;
}

bool HandOverJournal::open()
{
    QMutexLocker lock(&mutex);
    if (descriptor >= 0)
        return true;
    if (!PrivateFolder::isPrivate(folder))
        return false;
    const int file = ::open(QFile::encodeName(path()).constData(),
                            O_RDWR | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0)
        return false;
    descriptor = file;
    if (!isOurOwnFile(file) || !readLines()) {
        // Never cut or emptied on what was not read.
        ::close(file);
        descriptor = -1;
        openEntries.clear();
        return false;
    }
    leftOverEntries = openInOrder();
    if (openEntries.isEmpty() && writtenBytes > 0 && ftruncate(descriptor, 0) == 0)
        writtenBytes = 0;
    return true;
}

bool HandOverJournal::readLines()
{
    // However large or damaged the file, this costs the entries still open
    // and one line at a time.
    BoundedLineReader reader(descriptor, longestLineBytes);
    qint64 whole = 0;
    bool cutShort = false;
    while (reader.next()) {
        if (!reader.ended()) {
            cutShort = true;
            break;
        }
        whole = reader.endOffset();
        Note note;
        if (!reader.tooLong() && note.read(reader.line()))
            apply(note);
    }
    if (reader.failed())
        return false;
    // A line cut short by a crash was never answered: it goes, and the next
    // line starts on a line of its own.
    if (cutShort && ftruncate(descriptor, off_t(whole)) != 0)
        return false;
    writtenBytes = whole;
    return true;
}

QVector<HandOverJournal::Entry> HandOverJournal::leftOver() const
{
    QMutexLocker lock(&mutex);
    return leftOverEntries;
}

bool HandOverJournal::writeLines(const QByteArray &lines)
{
    if (descriptor < 0)
        return false;
    if (DescriptorWrite::all(descriptor, lines)) {
        writtenBytes += lines.size();
        return true;
    }
    // A line cut short would swallow the next one.
    if (ftruncate(descriptor, off_t(writtenBytes)) != 0)
        qWarning("The hand-over journal could not be mended: %s", qPrintable(path()));
    return false;
}

bool HandOverJournal::record(const QVector<Note> &notes)
{
    QByteArray lines;
    for (const Note &note : notes) {
        // A token from a damaged store would make a line no start reads.
        if (!isToken(note.token.toLatin1()))
            return false;
        lines += note.line();
    }
    if (lines.isEmpty() || !writeLines(lines))
        return false;
    for (const Note &note : notes)
        apply(note);
    return true;
}

void HandOverJournal::apply(const Note &note)
{
    auto open = openEntries.find(note.token);
    if (note.kind == 'T' || note.kind == 'S') {
        Entry taken;
        taken.token = note.token;
        taken.message = note.message;
        taken.ownStart = note.kind == 'S';
        openEntries.insert(note.token, {taken, ++takenCount});
        return;
    }
    if (note.kind == 'E' && open == openEntries.end()) {
        // Settled by a list copy older than this end: open again, until a
        // store settles it as ended. An E line of an earlier version, which
        // names no file, has nothing to keep.
        if (note.identity.isEmpty())
            return;
        Entry reopened;
        reopened.token = note.token;
        reopened.reopened = true;
        reopened.listedToDo = true;
        open = openEntries.insert(note.token, {reopened, ++takenCount});
    }
    if (open == openEntries.end())
        return;
    Entry &entry = open->entry;
    switch (note.kind) {
    case 'H':
        entry.handled = true;
        break;
    case 'W':
    case 'E':
        if (!note.identity.isEmpty()) {
            entry.filePath = note.path;
            entry.fileIdentity = note.identity;
        }
        entry.ended = note.kind == 'E' && !entry.filePath.isEmpty();
        break;
    case 'L':
        entry.listedToDo = true;
        break;
    case 'D':
        openEntries.erase(open);
        break;
    }
}

QString HandOverJournal::newToken()
{
    return QString::number(QRandomGenerator::global()->generate64(), 16);
}

QString HandOverJournal::append(const QString &message)
{
    const Note taken{'T', newToken(), message, {}, {}};
    // A line longer than the next start reads would be a download taken and
    // never replayed.
    if (taken.line().size() > longestLineBytes)
        return QString();
    QMutexLocker lock(&mutex);
    return record({taken}) ? taken.token : QString();
}

QString HandOverJournal::appendOwnStart(const QString &recordText)
{
    const QString token = newToken();
    const Note taken{'S', token, recordText, {}, {}};
    if (taken.line().size() > longestLineBytes)
        return QString();
    QMutexLocker lock(&mutex);
    return record({taken, Note{'H', token, {}, {}, {}}}) ? token : QString();
}

bool HandOverJournal::sync()
{
    if (beforeSync())
        beforeSync()();
    QMutexLocker lock(&mutex);
    if (descriptor < 0)
        return false;
    // Synced through a copy of the descriptor, outside the lock: a worker
    // noting the file it just made waits for no disk. A copy of a file that
    // was written anew meanwhile syncs the old one; the rewrite synced the
    // new one already.
    const int copy = fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        return fdatasync(descriptor) == 0 && namesFile(path(), descriptor);
    lock.unlock();
    const bool synced = fdatasync(copy) == 0;
    ::close(copy);
    lock.relock();
    // A journal no longer at its path (its folder replaced, unmounted or
    // gone) is read by no later start.
    return synced && descriptor >= 0 && namesFile(path(), descriptor);
}

void HandOverJournal::markHandled(const QString &token)
{
    QMutexLocker lock(&mutex);
    const auto open = openEntries.constFind(token);
    if (open != openEntries.constEnd() && !open->entry.handled)
        record({Note{'H', token, {}, {}, {}}});
}

void HandOverJournal::noteFile(const QString &token, const QString &path, const QByteArray &identity)
{
    if (!isFilePath(path) || !isIdentity(identity))
        return;
    QMutexLocker lock(&mutex);
    if (openEntries.contains(token))
        record({Note{'W', token, {}, identity, path}});
}

void HandOverJournal::noteEnded(const QString &token, const QString &path, const QByteArray &identity)
{
    if (!isFilePath(path) || !isIdentity(identity))
        return;
    QMutexLocker lock(&mutex);
    const auto open = openEntries.constFind(token);
    if (open == openEntries.constEnd() || !open->entry.ended)
        record({Note{'E', token, {}, identity, path}});
}

QVector<HandOverJournal::Entry> HandOverJournal::openInOrder() const
{
    QVector<const OpenEntry *> open;
    open.reserve(openEntries.size());
    for (const OpenEntry &entry : openEntries)
        open << &entry;
    std::sort(open.begin(), open.end(), [](const OpenEntry *a, const OpenEntry *b) { return a->taken < b->taken; });
    QVector<Entry> entries;
    entries.reserve(open.size());
    for (const OpenEntry *entry : qAsConst(open))
        entries << entry->entry;
    return entries;
}

int HandOverJournal::settle(const QStringList &tokens)
{
    QMutexLocker lock(&mutex);
    return settleOpen(tokens);
}

QStringList HandOverJournal::settleListed(const QHash<QString, bool> &toDoOfToken)
{
    QMutexLocker lock(&mutex);
    QStringList stayOpen;
    QStringList stored;
    QVector<Note> marks;
    for (auto listed = toDoOfToken.cbegin(); listed != toDoOfToken.cend(); ++listed) {
        const auto open = openEntries.constFind(listed.key());
        if (open == openEntries.constEnd())
            continue;
        if (!open->entry.ended || !listed.value()) {
            stored << listed.key();
            continue;
        }
        stayOpen << listed.key();
        if (!open->entry.listedToDo)
            marks << Note{'L', listed.key(), {}, {}, {}};
    }
    if (!marks.isEmpty())
        record(marks);
    settleOpen(stored);
    return stayOpen;
}

int HandOverJournal::settleEnded(const QStringList &tokens)
{
    QMutexLocker lock(&mutex);
    QStringList stored;
    for (const QString &token : tokens) {
        const auto open = openEntries.constFind(token);
        if (open != openEntries.constEnd() && !open->entry.listedToDo && !awaitingList.contains(token))
            stored << token;
    }
    return settleOpen(stored);
}

void HandOverJournal::awaitList(const QString &token)
{
    QMutexLocker lock(&mutex);
    if (openEntries.contains(token))
        awaitingList.insert(token);
}

int HandOverJournal::settleOpen(const QStringList &tokens)
{
    QVector<Note> settled;
    QSet<QString> seen;
    for (const QString &token : tokens) {
        if (openEntries.contains(token) && !seen.contains(token)) {
            seen.insert(token);
            settled << Note{'D', token, {}, {}, {}};
        }
    }
    if (settled.isEmpty() || !record(settled))
        return 0;
    for (const Note &note : qAsConst(settled))
        awaitingList.remove(note.token);
    compact();
    return settled.size();
}

void HandOverJournal::compact()
{
    if (openEntries.isEmpty()) {
        if (ftruncate(descriptor, 0) == 0)
            writtenBytes = 0;
        return;
    }
    if (writtenBytes > compactBytes && !rewriteOpenEntries())
        qWarning("The hand-over journal could not be compacted: %s", qPrintable(path()));
}

bool HandOverJournal::rewriteOpenEntries()
{
    const QByteArray fresh = QFile::encodeName(QDir(folder).absoluteFilePath(QLatin1String(rewriteName)));
    ::unlink(fresh.constData());
    const int file = ::open(fresh.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0)
        return false;
    QByteArray lines;
    const QVector<Entry> stillOpen = openInOrder();
    for (const Entry &entry : stillOpen) {
        for (const Note &note : Note::of(entry))
            lines += note.line();
    }
    if (!DescriptorWrite::all(file, lines) || fdatasync(file) != 0 || fcntl(file, F_SETFL, O_APPEND) != 0
        || ::rename(fresh.constData(), QFile::encodeName(path()).constData()) != 0) {
        ::close(file);
        ::unlink(fresh.constData());
        return false;
    }
    ::close(descriptor);
    descriptor = file;
    writtenBytes = lines.size();
    // The new name holds across a crash only once the folder is on disk.
    return syncFolder(folder);
}

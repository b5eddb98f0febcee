#include "HandOverJournal.h"

#include "PrivateFolder.h"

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
// A journal larger than this is not ours; it is read no further.
const qint64 largestReadBytes = 256 * 1024 * 1024;

bool writeAll(int descriptor, const QByteArray &bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const ssize_t done = ::write(descriptor, bytes.constData() + written, size_t(bytes.size() - written));
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;
        written += done;
    }
    return true;
}

QByteArray readAll(int descriptor, qint64 size)
{
    QByteArray content(int(std::min(size, largestReadBytes)), Qt::Uninitialized);
    qint64 got = 0;
    while (got < content.size()) {
        const ssize_t done = ::pread(descriptor, content.data() + got, size_t(content.size() - got), off_t(got));
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            break;
        got += done;
    }
    content.truncate(int(got));
    return content;
}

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

QByteArray takenLine(const HandOverJournal::Entry &entry)
{
    return "T " + entry.token.toLatin1() + ' ' + entry.message.toUtf8().toBase64() + '\n';
}

QByteArray markLine(char kind, const QString &token)
{
    return QByteArray(1, kind) + ' ' + token.toLatin1() + '\n';
}

QByteArray fileLine(char kind, const HandOverJournal::Entry &entry)
{
    return QByteArray(1, kind) + ' ' + entry.token.toLatin1() + ' ' + entry.fileIdentity + ' '
           + entry.filePath.toUtf8().toBase64() + '\n';
}

// The lines that bring an open entry back as it stands.
QByteArray entryLines(const HandOverJournal::Entry &entry)
{
    if (entry.endedOnly)
        return fileLine('E', entry);
    QByteArray lines = takenLine(entry);
    if (entry.handled)
        lines += markLine('H', entry.token);
    if (!entry.filePath.isEmpty())
        lines += fileLine(entry.ended ? 'E' : 'W', entry);
    if (entry.listedToDo)
        lines += markLine('L', entry.token);
    return lines;
}

// A text of one word, as a line's field must be.
bool isOneWord(const QByteArray &text)
{
    return !text.isEmpty() && !text.contains(' ') && !text.contains('\n');
}

HandOverJournal::SyncHook &beforeSync()
{
    static HandOverJournal::SyncHook hook;
    return hook;
}
}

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
    struct stat info = {};
    if (!isOurOwnFile(file) || fstat(file, &info) != 0) {
        ::close(file);
        return false;
    }
    const QByteArray content = readAll(file, info.st_size);
    // A line cut short by a crash was never answered: it goes, and the next
    // line starts on a line of its own.
    const int whole = content.lastIndexOf('\n') + 1;
    if (whole < info.st_size && ftruncate(file, off_t(whole)) != 0) {
        ::close(file);
        return false;
    }
    descriptor = file;
    writtenBytes = whole;
    const QList<QByteArray> lines = content.left(whole).split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() < 2)
            continue;
        const QString token = QString::fromLatin1(parts.at(1));
        if (parts.at(0) == "T" && parts.size() == 3) {
            openEntries.insert(token, {token, QString::fromUtf8(QByteArray::fromBase64(parts.at(2))), false, {}, {}, false});
            takenOrder << token;
        } else if (parts.at(0) == "H" && openEntries.contains(token)) {
            openEntries[token].handled = true;
        } else if (parts.at(0) == "W" && parts.size() == 4 && openEntries.contains(token)) {
            Entry &entry = openEntries[token];
            entry.fileIdentity = parts.at(2);
            entry.filePath = QString::fromUtf8(QByteArray::fromBase64(parts.at(3)));
            entry.ended = false;
        } else if (parts.at(0) == "E") {
            readEnd(parts, token);
        } else if (parts.at(0) == "L" && openEntries.contains(token)) {
            openEntries[token].listedToDo = true;
        } else if (parts.at(0) == "D") {
            openEntries.remove(token);
        }
    }
    takenOrder = openInOrder();
    for (const QString &token : qAsConst(takenOrder))
        leftOverEntries << openEntries.value(token);
    if (openEntries.isEmpty() && writtenBytes > 0 && ftruncate(descriptor, 0) == 0)
        writtenBytes = 0;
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
    if (writeAll(descriptor, lines)) {
        writtenBytes += lines.size();
        return true;
    }
    // A line cut short would swallow the next one.
    if (ftruncate(descriptor, off_t(writtenBytes)) != 0)
        qWarning("The hand-over journal could not be mended: %s", qPrintable(path()));
    return false;
}

QString HandOverJournal::newToken()
{
    return QString::number(QRandomGenerator::global()->generate64(), 16);
}

QString HandOverJournal::append(const QString &message)
{
    QMutexLocker lock(&mutex);
    const Entry entry{newToken(), message, false};
    if (!writeLines(takenLine(entry)))
        return QString();
    openEntries.insert(entry.token, entry);
    takenOrder << entry.token;
    return entry.token;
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
    auto entry = openEntries.find(token);
    if (entry == openEntries.end() || entry->handled)
        return;
    entry->handled = true;
    writeLines(markLine('H', token));
}

void HandOverJournal::noteFile(const QString &token, const QString &path, const QByteArray &identity)
{
    if (path.isEmpty() || !isOneWord(identity))
        return;
    QMutexLocker lock(&mutex);
    auto entry = openEntries.find(token);
    if (entry == openEntries.end())
        return;
    entry->filePath = path;
    entry->fileIdentity = identity;
    entry->ended = false;
    writeLines(fileLine('W', *entry));
}

void HandOverJournal::noteEnded(const QString &token, const QString &path, const QByteArray &identity)
{
    if (path.isEmpty() || !isOneWord(identity))
        return;
    QMutexLocker lock(&mutex);
    if (descriptor < 0)
        return;
    auto entry = openEntries.find(token);
    if (entry == openEntries.end()) {
        entry = openEntries.insert(token, Entry());
        entry->token = token;
        entry->endedOnly = true;
        entry->listedToDo = true;
        takenOrder << token;
    } else if (entry->ended) {
        return;
    }
    entry->filePath = path;
    entry->fileIdentity = identity;
    entry->ended = true;
    writeLines(fileLine('E', *entry));
}

void HandOverJournal::readEnd(const QList<QByteArray> &parts, const QString &token)
{
    auto entry = openEntries.find(token);
    if (entry == openEntries.end()) {
        // Settled by a list copy older than this end: back for the history.
        if (parts.size() != 4 || !isOneWord(parts.at(2)))
            return;
        entry = openEntries.insert(token, Entry());
        entry->token = token;
        entry->endedOnly = true;
        entry->listedToDo = true;
        takenOrder << token;
    }
    if (parts.size() == 4 && isOneWord(parts.at(2))) {
        entry->fileIdentity = parts.at(2);
        entry->filePath = QString::fromUtf8(QByteArray::fromBase64(parts.at(3)));
    }
    entry->ended = !entry->filePath.isEmpty();
}

QStringList HandOverJournal::openInOrder() const
{
    QStringList open;
    QSet<QString> seen;
    for (const QString &token : qAsConst(takenOrder)) {
        if (openEntries.contains(token) && !seen.contains(token)) {
            seen.insert(token);
            open << token;
        }
    }
    return open;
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
    QStringList held;
    QByteArray marks;
    for (auto listed = toDoOfToken.cbegin(); listed != toDoOfToken.cend(); ++listed) {
        const auto entry = openEntries.find(listed.key());
        if (entry == openEntries.end())
            continue;
        if (!entry->ended || !listed.value()) {
            held << listed.key();
            continue;
        }
        stayOpen << listed.key();
        if (!entry->listedToDo) {
            entry->listedToDo = true;
            marks += markLine('L', listed.key());
        }
    }
    if (!marks.isEmpty())
        writeLines(marks);
    settleOpen(held);
    return stayOpen;
}

int HandOverJournal::settleEnded(const QStringList &tokens)
{
    QMutexLocker lock(&mutex);
    QStringList held;
    for (const QString &token : tokens) {
        const auto entry = openEntries.constFind(token);
        if (entry != openEntries.constEnd() && !entry->listedToDo)
            held << token;
    }
    return settleOpen(held);
}

void HandOverJournal::awaitList(const QString &token)
{
    QMutexLocker lock(&mutex);
    const auto entry = openEntries.find(token);
    if (entry != openEntries.end())
        entry->listedToDo = true;
}

int HandOverJournal::settleOpen(const QStringList &tokens)
{
    QByteArray lines;
    int settled = 0;
    for (const QString &token : tokens) {
        if (openEntries.remove(token) > 0) {
            lines += markLine('D', token);
            ++settled;
        }
    }
    if (lines.isEmpty())
        return 0;
    writeLines(lines);
    compact();
    return settled;
}

void HandOverJournal::compact()
{
    if (openEntries.isEmpty()) {
        takenOrder.clear();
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
    const QStringList stillOpen = openInOrder();
    for (const QString &token : stillOpen)
        lines += entryLines(openEntries.value(token));
    if (!writeAll(file, lines) || fdatasync(file) != 0 || fcntl(file, F_SETFL, O_APPEND) != 0
        || ::rename(fresh.constData(), QFile::encodeName(path()).constData()) != 0) {
        ::close(file);
        ::unlink(fresh.constData());
        return false;
    }
    ::close(descriptor);
    descriptor = file;
    writtenBytes = lines.size();
    takenOrder = stillOpen;
    // The new name holds across a crash only once the folder is on disk.
    return syncFolder(folder);
}

#include "IniStoreWriter.h"

#include "PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Lines are handed to the file in blocks of about this size: a long list is
// written without holding all of it in memory.
const int blockSize = 1 << 20;
// Between the store's name and the random part of a file being written.
const char leftoverMark[] = ".saving-";

bool isHexDigit(ushort ch)
{
    return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}

char letterEscape(ushort ch)
{
    switch (ch) {
    case '\a': return 'a';
    case '\b': return 'b';
    case '\f': return 'f';
    case '\n': return 'n';
    case '\r': return 'r';
    case '\t': return 't';
    case '\v': return 'v';
    case '"': return '"';
    case '\\': return '\\';
    default: return 0;
    }
}

char *putHex(char *out, ushort ch)
{
    static const char digits[] = "0123456789abcdef";
    *out++ = '\\';
    *out++ = 'x';
    bool started = false;
    for (int shift = 12; shift >= 0; shift -= 4) {
        const int digit = (ch >> shift) & 0xf;
        if (digit != 0 || started || shift == 0) {
            *out++ = digits[digit];
            started = true;
        }
    }
    return out;
}

// Appends text as the reader expects it. The reader takes every hex digit
// after "\x" (or "\0") as part of the escape, so a digit right after one is
// escaped as well. Text with ';', ',' or '=' or with spaces at its ends is
// quoted; outside quotes a comma would make a list of it. Written straight
// into out's own bytes: a long list has millions of values.
void appendEscaped(QByteArray &out, const QString &text)
{
    const int start = out.size();
    // At most "\xffff" per character, and two quotes.
    out.resize(start + text.size() * 6 + 2);
    char *const begin = out.data() + start;
    // One byte is left free in front for an opening quote.
    char *p = begin + 1;
    bool needsQuotes = false;
    bool escapeNextHexDigit = false;
    for (const QChar c : text) {
        const ushort ch = c.unicode();
        if (ch >= 0x20 && ch < 0x7f && ch != '\\' && ch != '"' && !(escapeNextHexDigit && isHexDigit(ch))) {
            needsQuotes = needsQuotes || ch == ';' || ch == ',' || ch == '=';
            escapeNextHexDigit = false;
            *p++ = char(ch);
            continue;
        }
        if (escapeNextHexDigit && isHexDigit(ch)) {
            p = putHex(p, ch);
            continue;
        }
        escapeNextHexDigit = false;
        if (ch == 0) {
            *p++ = '\\';
            *p++ = '0';
            escapeNextHexDigit = true;
        } else if (const char letter = letterEscape(ch)) {
            *p++ = '\\';
            *p++ = letter;
        } else {
            p = putHex(p, ch);
            escapeNextHexDigit = true;
        }
    }
    const bool quoted = needsQuotes || (p > begin + 1 && (begin[1] == ' ' || p[-1] == ' '));
    if (quoted) {
        *begin = '"';
        *p++ = '"';
    } else {
        std::memmove(begin, begin + 1, size_t(p - begin - 1));
        --p;
    }
    out.resize(int(p - out.constData()));
}

// 0 once the folder's entries are on disk, else the cause. A file system
// that cannot sync a folder (EINVAL) keeps its names its own way; there is
// nothing more to wait for.
int syncFolder(const QString &folder)
{
    const int directory = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0)
        return errno;
    const int cause = fsync(directory) == 0 ? 0 : errno;
    ::close(directory);
    return cause == EINVAL ? 0 : cause;
}

IniStoreWriter::SyncHook &beforeSync()
{
    static IniStoreWriter::SyncHook hook;
    return hook;
}

} // namespace

void IniStoreWriter::setBeforeSync(const SyncHook &hook)
{
    beforeSync() = hook;
}

IniStoreWriter::IniStoreWriter(const QString &path)
    : path(path)
{
    pending.reserve(blockSize + 4096);
    pending += "[General]\n";
}

IniStoreWriter::~IniStoreWriter()
{
    discard();
}

void IniStoreWriter::appendValue(QByteArray &out, const QString &value)
{
    // A text holding NUL is kept as a typed value, and a leading '@' is
    // doubled so the text is not taken for one.
    if (value.contains(QChar(0)))
        appendEscaped(out, QStringLiteral("@String(") + value + QLatin1Char(')'));
    else if (value.startsWith(QLatin1Char('@')))
        appendEscaped(out, QLatin1Char('@') + value);
    else
        appendEscaped(out, value);
}

void IniStoreWriter::appendValue(QByteArray &out, qint64 value)
{
    out += QByteArray::number(value);
}

void IniStoreWriter::appendValue(QByteArray &out, int value)
{
    out += QByteArray::number(value);
}

void IniStoreWriter::appendValue(QByteArray &out, bool value)
{
    out += value ? "true" : "false";
}

void IniStoreWriter::appendKey(const QString &key)
{
    for (const QChar c : key)
        pending += char(c.unicode());
}

void IniStoreWriter::appendKey(int index, const QString &word)
{
    char digits[16];
    const int length = std::snprintf(digits, sizeof digits, "%d", index);
    pending.append(digits, length);
    appendKey(word);
}

void IniStoreWriter::endLine()
{
    pending += '\n';
    if (pending.size() >= blockSize)
        flush();
}

bool IniStoreWriter::open()
{
    if (file >= 0)
        return true;
    const QString folder = QFileInfo(path).absolutePath();
    // A folder made here is a new name in its parent, synced with the store.
    madeFolder = !QFileInfo::exists(folder);
    // The stores hold cookies, POST data and logins. A folder linked in from
    // elsewhere is not narrowed but still gets a private file; a folder that
    // cannot be made shows as the cause of the failure just below.
    PrivateFolder::make(folder);
    // mkostemp makes a new file (never through a link) with mode 0600.
    temporaryPath = QFile::encodeName(path) + leftoverMark + "XXXXXX";
    file = mkostemp(temporaryPath.data(), O_CLOEXEC);
    if (file < 0) {
        int cause = errno;
        // A folder that is missing is so because it could not be made: that
        // is the cause the user can act on (a read-only or full disk).
        if (cause == ENOENT)
            cause = PrivateFolder::whyMissing(folder);
        temporaryPath.clear();
        return fail(cause);
    }
    return true;
}

bool IniStoreWriter::flush()
{
    if (error != 0 || !open())
        return false;
    const char *data = pending.constData();
    qint64 left = pending.size();
    while (left > 0) {
        const ssize_t written = ::write(file, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno);
        }
        data += written;
        left -= written;
    }
    pending.clear();
    return true;
}

bool IniStoreWriter::commit()
{
    if (!flush())
        return false;
    if (beforeSync())
        beforeSync()(path);
    // On disk before it takes the store's place, so that a power cut leaves
    // either store whole.
    if (fsync(file) != 0)
        return fail(errno);
    const int closing = ::close(file);
    file = -1;
    if (closing != 0)
        return fail(errno);
    if (::rename(temporaryPath.constData(), QFile::encodeName(path).constData()) != 0)
        return fail(errno);
    temporaryPath.clear();
    // The new name is on disk only once its folder is: until then a power
    // cut may bring back the earlier store, while those who wait on this
    // write (the hand-over journal) would count it as saved.
    if (const int cause = syncFolder(QFileInfo(path).absolutePath()))
        return fail(cause);
    if (madeFolder) {
        if (const int cause = syncFolder(QFileInfo(QFileInfo(path).absolutePath()).absolutePath()))
            return fail(cause);
    }
    removeLeftovers();
    return true;
}

void IniStoreWriter::removeLeftovers() const
{
    // What a write cut short by a kill left beside the store: only this
    // store's own unfinished files, and only regular files of ours.
    const QFileInfo store(path);
    const QStringList pattern{store.fileName() + QLatin1String(leftoverMark) + QStringLiteral("??????")};
    const QStringList names = store.dir().entryList(pattern, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const QByteArray leftover = QFile::encodeName(store.dir().filePath(name));
        struct stat info = {};
        if (lstat(leftover.constData(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid())
            ::unlink(leftover.constData());
    }
}

QString IniStoreWriter::errorString() const
{
    return error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : QString();
}

bool IniStoreWriter::fail(int cause)
{
    if (error == 0)
        error = cause;
    discard();
    return false;
}

void IniStoreWriter::discard()
{
    if (file >= 0) {
        ::close(file);
        file = -1;
    }
    if (!temporaryPath.isEmpty()) {
        ::unlink(temporaryPath.constData());
        temporaryPath.clear();
    }
    pending.clear();
}

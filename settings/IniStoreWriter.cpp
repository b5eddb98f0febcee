#include "IniStoreWriter.h"

#include "PrivateFolder.h"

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

void appendHex(QByteArray &out, ushort ch)
{
    out += "\\x";
    out += QByteArray::number(ch, 16);
}

// The reader takes every hex digit after "\x" (or "\0") as part of the
// escape, so a digit right after one is escaped as well. Text with ';', ','
// or '=' or with spaces at its ends is quoted; outside quotes a comma would
// make a list of it.
QByteArray escaped(const QString &text)
{
    QByteArray out;
    out.reserve(text.size() + 8);
    bool needsQuotes = false;
    bool escapeNextHexDigit = false;
    for (const QChar c : text) {
        const ushort ch = c.unicode();
        if (ch == ';' || ch == ',' || ch == '=')
            needsQuotes = true;
        if (escapeNextHexDigit && isHexDigit(ch)) {
            appendHex(out, ch);
            continue;
        }
        escapeNextHexDigit = false;
        if (ch == 0) {
            out += "\\0";
            escapeNextHexDigit = true;
        } else if (const char letter = letterEscape(ch)) {
            out += '\\';
            out += letter;
        } else if (ch < 0x20 || ch >= 0x7f) {
            appendHex(out, ch);
            escapeNextHexDigit = true;
        } else {
            out += char(ch);
        }
    }
    if (needsQuotes || out.startsWith(' ') || out.endsWith(' '))
        return '"' + out + '"';
    return out;
}

} // namespace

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

QByteArray IniStoreWriter::encodedValue(const QString &value)
{
    // A text holding NUL is kept as a typed value, and a leading '@' is
    // doubled so the text is not taken for one.
    if (value.contains(QChar(0)))
        return escaped(QStringLiteral("@String(") + value + QLatin1Char(')'));
    if (value.startsWith(QLatin1Char('@')))
        return escaped(QLatin1Char('@') + value);
    return escaped(value);
}

void IniStoreWriter::add(const QString &key, const QString &value)
{
    addLine(key, encodedValue(value));
}

void IniStoreWriter::add(const QString &key, qint64 value)
{
    addLine(key, QByteArray::number(value));
}

void IniStoreWriter::add(const QString &key, int value)
{
    addLine(key, QByteArray::number(value));
}

void IniStoreWriter::add(const QString &key, bool value)
{
    addLine(key, value ? QByteArrayLiteral("true") : QByteArrayLiteral("false"));
}

void IniStoreWriter::addLine(const QString &key, const QByteArray &encoded)
{
    if (error != 0)
        return;
    pending += key.toLatin1();
    pending += '=';
    pending += encoded;
    pending += '\n';
    if (pending.size() >= blockSize)
        flush();
}

bool IniStoreWriter::open()
{
    if (file >= 0)
        return true;
    // The stores hold cookies, POST data and logins. A folder linked in from
    // elsewhere is not narrowed but still gets a private file; a folder that
    // cannot be made shows as the cause of the failure just below.
    PrivateFolder::make(QFileInfo(path).absolutePath());
    // mkostemp makes a new file (never through a link) with mode 0600.
    temporaryPath = QFile::encodeName(path) + ".XXXXXX";
    file = mkostemp(temporaryPath.data(), O_CLOEXEC);
    if (file < 0) {
        const int cause = errno;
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
    return true;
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

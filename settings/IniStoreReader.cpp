#include "IniStoreReader.h"

#include <QFile>

namespace {

const qint64 blockSize = 1 << 20;

bool isPlainKey(const QByteArray &key)
{
    if (key.isEmpty())
        return false;
    for (const char c : key) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!plain)
            return false;
    }
    return true;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

char16_t letterValue(char c)
{
    switch (c) {
    case 'a': return '\a';
    case 'b': return '\b';
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'v': return '\v';
    case '"': return '"';
    case '\\': return '\\';
    default: return 0;
    }
}

// Reads the digits of a "\x" (hex) or "\0" (octal) escape from i on.
bool readNumber(const QByteArray &raw, int &i, int base, QString *out)
{
    uint code = 0;
    int digits = 0;
    while (i < raw.size()) {
        const int digit = hexValue(raw.at(i));
        if (digit < 0 || digit >= base)
            break;
        code = code * uint(base) + uint(digit);
        if (code > 0xffff)
            return false;
        ++digits;
        ++i;
    }
    if (digits == 0 && base == 16)
        return false;
    out->append(QChar(ushort(code)));
    return true;
}

QByteArray trimSpaces(const QByteArray &raw)
{
    int from = 0;
    int to = raw.size();
    while (from < to && raw.at(from) == ' ')
        ++from;
    while (to > from && raw.at(to - 1) == ' ')
        --to;
    return raw.mid(from, to - from);
}

// An odd number of backslashes at the end joins the next line.
bool continuesOnNextLine(const QByteArray &line)
{
    int backslashes = 0;
    for (int i = line.size() - 1; i >= 0 && line.at(i) == '\\'; --i)
        ++backslashes;
    return backslashes % 2 == 1;
}

} // namespace

bool IniStoreReader::decodeValue(const QByteArray &raw, QString *value)
{
    // Spaces around the value go, unless quoted. Other blanks at its ends are
    // control bytes, refused below.
    const QByteArray text = trimSpaces(raw);
    QString out;
    out.reserve(text.size());
    bool quoted = false;
    int i = 0;
    while (i < text.size()) {
        const char c = text.at(i);
        if (c == '"') {
            // Quotes only around the whole value: QSettings joins or drops
            // what stands outside them in its own way.
            const bool opens = !quoted && i == 0;
            const bool closes = quoted && i == text.size() - 1;
            if (!opens && !closes)
                return false;
            quoted = !quoted;
            ++i;
        } else if ((c == ',' || c == ';') && !quoted) {
            // A list or the start of a comment to QSettings.
            return false;
        } else if (c == '\\') {
            if (++i >= text.size())
                return false;
            const char escape = text.at(i);
            if (escape == 'x') {
                ++i;
                if (!readNumber(text, i, 16, &out))
                    return false;
            } else if (escape >= '0' && escape <= '7') {
                if (!readNumber(text, i, 8, &out))
                    return false;
            } else if (const char16_t letter = letterValue(escape)) {
                out.append(QChar(letter));
                ++i;
            } else {
                return false;
            }
        } else if (uchar(c) >= 0x80 || uchar(c) < 0x20) {
            // Raw bytes beyond ASCII depend on QSettings' text codec.
            return false;
        } else {
            out.append(QLatin1Char(c));
            ++i;
        }
    }
    if (quoted)
        return false;
    if (out.startsWith(QLatin1String("@@"))) {
        out.remove(0, 1);
    } else if (out.startsWith(QLatin1String("@String(")) && out.endsWith(QLatin1Char(')'))) {
        out = out.mid(8, out.size() - 9);
    } else if (out.startsWith(QLatin1Char('@'))) {
        return false;
    }
    *value = out;
    return true;
}

bool IniStoreReader::readLine(const QByteArray &line, bool *inGeneral, const Visitor &visit)
{
    // Neither writer puts a raw control byte on a line; QSettings ends lines
    // at a CR and keeps a VT or FF at a value's end, where trimming drops them.
    for (const char c : line) {
        if (uchar(c) < 0x20)
            return false;
    }
    const QByteArray trimmed = line.trimmed();
    if (trimmed.isEmpty())
        return true;
    if (trimmed.startsWith('[')) {
        *inGeneral = trimmed == "[General]";
        return *inGeneral;
    }
    if (trimmed.startsWith(';') || trimmed.startsWith('#') || continuesOnNextLine(trimmed))
        return false;
    const int equals = trimmed.indexOf('=');
    if (equals <= 0)
        return false;
    const QByteArray key = trimmed.left(equals).trimmed();
    if (!isPlainKey(key))
        return false;
    QString value;
    if (!decodeValue(trimmed.mid(equals + 1), &value))
        return false;
    visit(QString::fromLatin1(key), value);
    return true;
}

bool IniStoreReader::read(const QString &path, const Visitor &visit)
{
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bool inGeneral = true;
    QByteArray pending;
    for (QByteArray block = file.read(blockSize); !block.isEmpty(); block = file.read(blockSize)) {
        pending += block;
        int start = 0;
        for (int end = pending.indexOf('\n', start); end >= 0; end = pending.indexOf('\n', start)) {
            if (!readLine(pending.mid(start, end - start), &inGeneral, visit))
                return false;
            start = end + 1;
        }
        pending.remove(0, start);
    }
    if (file.error() != QFileDevice::NoError)
        return false;
    return readLine(pending, &inGeneral, visit);
}

#include "SafeFileName.h"

#include <QDir>
#include <QFileInfo>

namespace {
// Characters that change how a name looks without being seen: a right-to-left
// override shows "evil\u202Etxt.exe" as a text file, and a zero-width space
// makes "setup\u200B.exe" look like "setup.exe". They are all format
// characters; the known ones are also named, whatever Qt's Unicode tables say.
bool isInvisibleFormat(uint code)
{
    return QChar::category(code) == QChar::Other_Format || code == 0x061c
        || (code >= 0x200b && code <= 0x200f) || (code >= 0x202a && code <= 0x202e)
        || (code >= 0x2060 && code <= 0x2069) || code == 0xfeff;
}

bool isForbidden(uint code)
{
    if (code < 0x20 || (code >= 0x7f && code <= 0x9f) || isInvisibleFormat(code))
        return true;
    switch (code) {
    case '\\': case '/': case '?': case ':': case '*':
    case '"': case '<': case '>': case '|':
        return true;
    default:
        return false;
    }
}

// The code point at text[at] and how many UTF-16 units it takes.
uint codePointAt(const QString &text, int at, int *units)
{
    const QChar high = text.at(at);
    if (high.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate()) {
        *units = 2;
        return QChar::surrogateToUcs4(high, text.at(at + 1));
    }
    *units = 1;
    return high.unicode();
}

// "", "." and ".." are no file of their own, and a name of dots alone
// numbers into a trailing dot.
bool isOnlyDots(const QString &name)
{
    for (const QChar c : name) {
        if (c != QLatin1Char('.'))
            return false;
    }
    return true;
}

// The deepest existing ancestor resolved through its links, so that a
// symbolic link inside the folder cannot lead out of it.
QString resolvedPath(const QString &path)
{
    QString existing = QDir::cleanPath(QDir(path).absolutePath());
    QString rest;
    while (!existing.isEmpty() && !QFileInfo::exists(existing)) {
        const int slash = existing.lastIndexOf(QLatin1Char('/'));
        if (slash < 0)
            break;
        rest.prepend(existing.mid(slash));
        existing.truncate(slash);
    }
    const QString canonical = QFileInfo(existing.isEmpty() ? QStringLiteral("/") : existing).canonicalFilePath();
    return QDir::cleanPath((canonical.isEmpty() ? existing : canonical) + rest);
}
} // namespace

QString SafeFileName::fromText(const QString &text, const QString &fallback)
{
    QString name;
    name.reserve(text.size());
    int units = 1;
    for (int at = 0; at < text.size(); at += units) {
        if (!isForbidden(codePointAt(text, at, &units)))
            name.append(text.midRef(at, units));
    }
    name = shortened(name.simplified());
    if (isOnlyDots(name))
        return fallback.isEmpty() || fallback == text ? QStringLiteral("download") : fromText(fallback);
    return name;
}

QString SafeFileName::shortened(QString name)
{
    while (name.length() > longestName || name.toUtf8().size() > longestNameBytes) {
        int cutAt = qMin(nameCutAt, qMax(0, name.length() - 10));
        int count = 4;
        // A character beyond the first plane is two units: never keep half of one.
        if (cutAt > 0 && name.at(cutAt).isLowSurrogate())
            --cutAt;
        if (cutAt + count < name.length() && name.at(cutAt + count).isLowSurrogate())
            ++count;
        name.remove(cutAt, count);
    }
    return name;
}

bool SafeFileName::liesInside(const QString &folder, const QString &path)
{
    if (folder.isEmpty() || path.isEmpty() || path.contains(QChar(0)))
        return false;
    const QString root = comparablePath(folder);
    const QString target = comparablePath(path);
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    return target.startsWith(prefix) && target.length() > prefix.length();
}

bool SafeFileName::entryLiesInside(const QString &folder, const QString &path)
{
    if (folder.isEmpty() || path.isEmpty() || path.contains(QChar(0)))
        return false;
    const QFileInfo entry(QDir::cleanPath(QDir(path).absolutePath()));
    const QString name = entry.fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    const QString root = comparablePath(folder);
    const QString holder = comparablePath(entry.absolutePath());
    return holder == root || liesInside(root, holder);
}

QString SafeFileName::comparablePath(const QString &path)
{
    return path.isEmpty() ? QString() : resolvedPath(path);
}

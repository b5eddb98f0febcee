#include "FtpAddressCheck.h"

#include <QUrl>

#include <algorithm>

namespace {

bool holdsControlCharacter(const QString &text)
{
    // C0, DEL and C1 alike: none of them belongs in a command line.
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

} // namespace

QString FtpAddressCheck::problem(const QUrl &url)
{
    if (url.scheme().compare(QLatin1String("ftp"), Qt::CaseInsensitive) != 0)
        return QString();
    if (!url.isValid() || url.host().isEmpty())
        return tr("The FTP address is not valid.");
    if (holdsControlCharacter(url.path(QUrl::FullyDecoded)) || holdsControlCharacter(url.userName(QUrl::FullyDecoded))
        || holdsControlCharacter(url.password(QUrl::FullyDecoded)))
        return tr("The FTP address holds a control character (such as a line break) in its path or login; "
                  "it was not used.");
    // The path is sent whole, so an encoded slash would become a real one and
    // name another file; FTP has no way to ask for a slash inside a name.
    if (url.path(QUrl::FullyEncoded).contains(QLatin1String("%2F"), Qt::CaseInsensitive))
        return tr("The FTP address holds an encoded slash in its path; FTP cannot ask for such a name, "
                  "so it was not used.");
    return QString();
}

QString FtpAddressCheck::problem(const QString &url)
{
    // Read the way the worker reads it: as an encoded address.
    return problem(QUrl::fromEncoded(url.trimmed().toLocal8Bit()));
}

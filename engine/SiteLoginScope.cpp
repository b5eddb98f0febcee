/*
 * Matches a URL against a stored site entry by parsing the entry into scheme, host and port and
 * comparing each part with the URL's.
 */
#include "SiteLoginScope.h"

#include <QUrl>

namespace {
const QString http = QStringLiteral("http");
const QString https = QStringLiteral("https");
const QString ftp = QStringLiteral("ftp");
} // namespace

bool SiteLoginScope::covers(const QString &site, const QUrl &url)
{
    const Scope scope = scopeOf(site);
    const QString scheme = url.scheme().toLower();
    const QString host = hostKey(url);
    // An entry that names no host covers nothing.
    if (scope.host.isEmpty() || host != scope.host)
        return false;
    if (scope.scheme.isEmpty() ? scheme != http && scheme != https && scheme != ftp : scheme != scope.scheme)
        return false;
    const int wantedPort = scope.port >= 0 ? scope.port : defaultPort(scheme);
    return url.port(defaultPort(scheme)) == wantedPort;
}

bool SiteLoginScope::maySaveCookieFrom(const QString &site, const QUrl &url)
{
    if (!covers(site, url))
        return false;
    // A cookie from https is kept only when the entry's own scheme is https.
    return url.scheme().toLower() != https || !reachesPlainText(scopeOf(site));
}

int SiteLoginScope::defaultPort(const QString &scheme)
{
    const QString name = scheme.toLower();
    if (name == http)
        return 80;
    if (name == https)
        return 443;
    if (name == ftp)
        return 21;
    return -1;
}

SiteLoginScope::Scope SiteLoginScope::scopeOf(const QString &site)
{
    // A site typed without a scheme is kept as typed: a host, maybe a port.
    const QString text = site.trimmed();
    const bool hasScheme = text.contains(QLatin1String("://"));
    // Prefixing "//" parses the text as an authority, so "example.com:8080" gives a host and a
    // port, not a scheme.
    const QUrl url(hasScheme ? text : QStringLiteral("//") + text, QUrl::TolerantMode);
    Scope scope;
    if (!url.isValid())
        return scope;
    scope.scheme = hasScheme ? url.scheme().toLower() : QString();
    scope.host = hostKey(url);
    scope.port = url.port();
    return scope;
}

bool SiteLoginScope::reachesPlainText(const Scope &scope)
{
    return scope.scheme != https;
}

QString SiteLoginScope::hostKey(const QUrl &url)
{
    QString host = url.host(QUrl::FullyEncoded).toLower();
    if (host.startsWith(QLatin1String("www.")))
        host.remove(0, 4);
    return host;
}

#ifndef SITELOGINSCOPE_H
#define SITELOGINSCOPE_H

#include <QString>

class QUrl;

// Which download addresses a stored site login is for. An entry written with
// a scheme serves only that scheme, one written with a port only that port;
// a bare host serves http, https and ftp on their usual ports. Hosts compare
// without case and without a leading "www.". Paths play no part.
class SiteLoginScope
{
public:
    static bool covers(const QString &site, const QUrl &url);

    // Whether a cookie that came with a download from url may be kept in the
    // entry: it must cover url, and a cookie given over https is never kept
    // where it would later go out over plain http.
    static bool maySaveCookieFrom(const QString &site, const QUrl &url);

    // 80, 443 or 21; -1 for another scheme.
    static int defaultPort(const QString &scheme);

private:
    struct Scope
    {
        QString scheme; // empty for a bare host
        QString host;   // compared form; empty when the entry names no host
        int port = -1;  // -1 when not written
    };
    static Scope scopeOf(const QString &site);
    static bool reachesPlainText(const Scope &scope);
    static QString hostKey(const QUrl &url);
};

#endif

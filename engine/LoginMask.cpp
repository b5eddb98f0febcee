#include "LoginMask.h"

#include <QByteArray>

#include <cstring>

namespace {
const char hiddenMark = '*';

// The authority of the first address from text on: what follows its "://"
// up to the path, query or fragment. Its login ends at its last "@".
struct Authority {
    char *start = nullptr;
    size_t length = 0;
    char *at = nullptr;
};

Authority authorityOf(char *text)
{
    Authority found;
    char *scheme = std::strstr(text, "://");
    if (!scheme)
        return found;
    found.start = scheme + 3;
    found.length = std::strcspn(found.start, "/?#");
    for (char *c = found.start; c < found.start + found.length; ++c) {
        if (*c == '@')
            found.at = c;
    }
    return found;
}
}

void LoginMask::maskInPlace(char *url)
{
    for (Authority authority = authorityOf(url); authority.start;
         authority = authorityOf(authority.start + authority.length)) {
        if (authority.at)
            std::memset(authority.start, hiddenMark, size_t(authority.at - authority.start));
    }
}

QString LoginMask::masked(const QString &url)
{
    QByteArray bytes = url.toUtf8();
    maskInPlace(bytes.data());
    return QString::fromUtf8(bytes);
}

QString LoginMask::hostAndPort(const QString &url)
{
    QByteArray bytes = url.toUtf8();
    const Authority authority = authorityOf(bytes.data());
    if (!authority.start)
        return QString();
    const char *host = authority.at ? authority.at + 1 : authority.start;
    return QString::fromUtf8(host, int(authority.start + authority.length - host));
}

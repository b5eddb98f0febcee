#include "LoginMask.h"

#include <QByteArray>

#include <cstring>

namespace {
const char hiddenMark = '*';
}

void LoginMask::maskInPlace(char *url)
{
    char *authority = std::strstr(url, "://");
    if (!authority)
        return;
    authority += 3;
    const size_t authorityLength = std::strcspn(authority, "/?#");
    char *at = nullptr;
    for (char *c = authority; c < authority + authorityLength; ++c) {
        if (*c == '@')
            at = c;
    }
    if (at)
        std::memset(authority, hiddenMark, size_t(at - authority));
}

QString LoginMask::masked(const QString &url)
{
    QByteArray bytes = url.toUtf8();
    maskInPlace(bytes.data());
    return QString::fromUtf8(bytes);
}

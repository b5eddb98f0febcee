#include "YoutubeUrlInfo.h"

YoutubeUrlInfo::YoutubeUrlInfo() = default;

bool YoutubeUrlInfo::isPlainAddress(const QString &address)
{
    for (const QChar c : address) {
        const ushort code = c.unicode();
        if (code <= 0x20 || (code >= 0x7f && code <= 0x9f) || code == '<' || code == '>')
            return false;
    }
    return !address.isEmpty();
}

/*
 * Decides whether address text is free of blanks, control characters and angle brackets.
 */
#include "YoutubeUrlInfo.h"

YoutubeUrlInfo::YoutubeUrlInfo() = default;

bool YoutubeUrlInfo::isPlainAddress(const QString &address)
{
    for (const QChar c : address) {
        if (c == QLatin1Char(' ') || isControlOrMarker(c))
            return false;
    }
    return !address.isEmpty();
}

bool YoutubeUrlInfo::isControlOrMarker(QChar c)
{
    const ushort code = c.unicode();
    // 0x7f to 0x9f covers DEL and the C1 range.
    return code < 0x20 || (code >= 0x7f && code <= 0x9f) || code == '<' || code == '>';
}

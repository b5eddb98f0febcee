#include "JsonStringContent.h"

namespace {
int hexDigit(QChar c)
{
    const ushort code = c.unicode();
    if (code >= '0' && code <= '9')
        return code - '0';
    if (code >= 'a' && code <= 'f')
        return code - 'a' + 10;
    if (code >= 'A' && code <= 'F')
        return code - 'A' + 10;
    return -1;
}
} // namespace

bool JsonStringContent::decode(const QString &raw, QString *text)
{
    QString decoded;
    decoded.reserve(raw.size());
    for (int at = 0; at < raw.size(); ++at) {
        const QChar c = raw.at(at);
        // A raw character below 0x20 is invalid inside a JSON string.
        if (c.unicode() < 0x20)
            return false;
        if (c != QLatin1Char('\\')) {
            decoded += c;
            continue;
        }
        // A backslash that ends raw has no escape to finish it.
        if (++at >= raw.size())
            return false;
        switch (raw.at(at).unicode()) {
        case '"': decoded += QLatin1Char('"'); break;
        case '\\': decoded += QLatin1Char('\\'); break;
        case '/': decoded += QLatin1Char('/'); break;
        case 'b': decoded += QLatin1Char('\b'); break;
        case 'f': decoded += QLatin1Char('\f'); break;
        case 'n': decoded += QLatin1Char('\n'); break;
        case 'r': decoded += QLatin1Char('\r'); break;
        case 't': decoded += QLatin1Char('\t'); break;
        case 'u':
            if (!readUnicodeEscape(raw, at, &decoded))
                return false;
            break;
        default:
            return false;
        }
    }
    *text = decoded;
    return true;
}

bool JsonStringContent::readUnicodeEscape(const QString &raw, int &at, QString *text)
{
    ushort code = 0;
    // A low surrogate with no high one before it fails before at moves.
    if (!readHexCode(raw, at + 1, &code) || QChar::isLowSurrogate(code))
        return false;
    at += 4;
    if (!QChar::isHighSurrogate(code)) {
        *text += QChar(code);
        return true;
    }
    // A character beyond the first plane is written as two escapes.
    ushort low = 0;
    if (raw.midRef(at + 1, 2) != QLatin1String("\\u") || !readHexCode(raw, at + 3, &low)
        || !QChar::isLowSurrogate(low))
        return false;
    at += 6;
    *text += QChar(code);
    *text += QChar(low);
    return true;
}

bool JsonStringContent::readHexCode(const QString &raw, int at, ushort *code)
{
    if (at + 4 > raw.size())
        return false;
    ushort value = 0;
    for (int i = at; i < at + 4; ++i) {
        const int digit = hexDigit(raw.at(i));
        if (digit < 0)
            return false;
        // For example, "00e9" builds 0, 0, 14 and then 233.
        value = ushort(value * 16 + digit);
    }
    *code = value;
    return true;
}

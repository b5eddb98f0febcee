/*
 * Pulls the offered file name out of a Content-Disposition value. An extended filename* parameter
 * is preferred when it decodes; otherwise the plain filename parameter is read as UTF-8 when valid
 * and as Latin-1 when not. parameter walks the value part by part, and quotedText reads quoted
 * strings with backslash escapes. The result passes through SafeFileName with the caller's
 * fallback.
 */
#include "ContentDisposition.h"

#include "SafeFileName.h"

#include <QTextCodec>

namespace {
bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

int skipBlanks(const QByteArray &text, int at)
{
    while (at < text.size() && isBlank(text.at(at)))
        ++at;
    return at;
}
} // namespace

QString ContentDisposition::fileName(const QByteArray &value, const QString &fallback)
{
    return SafeFileName::fromText(offeredName(value), fallback);
}

QString ContentDisposition::offeredName(const QByteArray &value)
{
    const QByteArray extended = parameter(value, "filename*");
    // A filename* that is present but does not decode falls back to filename.
    if (!extended.isNull()) {
        const QString name = extendedText(extended);
        if (!name.isEmpty())
            return name;
    }
    return plainText(parameter(value, "filename"));
}

QByteArray ContentDisposition::parameter(const QByteArray &value, const QByteArray &name)
{
    // type *( ";" name "=" ( token / quoted-string ) ); a part without "=",
    // such as the type itself, names no parameter.
    int at = 0;
    while (at < value.size()) {
        const int equals = value.indexOf('=', at);
        const int semicolon = value.indexOf(';', at);
        // No '=' left means no parameter remains.
        if (equals < 0)
            return QByteArray();
        // Example: in 'attachment; filename="a;b.txt"', "attachment" has a ';' before the first
        // '=', so it is skipped. "filename" then reads the quoted "a;b.txt", because quotedText
        // moves past the inner ';'.
        if (semicolon >= 0 && semicolon < equals) {
            at = semicolon + 1;
            continue;
        }
        const QByteArray found = value.mid(at, equals - at).trimmed().toLower();
        at = skipBlanks(value, equals + 1);
        QByteArray text;
        if (at < value.size() && value.at(at) == '"') {
            text = quotedText(value, at);
            const int end = value.indexOf(';', at);
            at = end < 0 ? value.size() : end + 1;
        } else {
            const int end = value.indexOf(';', at);
            text = value.mid(at, end < 0 ? -1 : end - at).trimmed();
            at = end < 0 ? value.size() : end + 1;
        }
        if (found == name)
            return text.isNull() ? QByteArray("") : text;
    }
    return QByteArray();
}

QByteArray ContentDisposition::quotedText(const QByteArray &value, int &at)
{
    // at is on the opening quote; an unclosed quote runs to the end.
    QByteArray text("");
    for (++at; at < value.size(); ++at) {
        const char c = value.at(at);
        if (c == '"') {
            ++at;
            break;
        }
        // A backslash takes the next byte literally; a backslash at the very end is kept.
        if (c == '\\' && at + 1 < value.size())
            ++at;
        text += value.at(at);
    }
    return text;
}

QString ContentDisposition::extendedText(const QByteArray &extValue)
{
    // The value must hold two quotes, as in "UTF-8''na%C3%AFve.txt": charset, language, then
    // percent-encoded bytes.
    const int charsetEnd = extValue.indexOf('\'');
    const int languageEnd = charsetEnd < 0 ? -1 : extValue.indexOf('\'', charsetEnd + 1);
    if (languageEnd < 0)
        return QString();
    const QByteArray charset = extValue.left(charsetEnd).trimmed().toLower();
    const QByteArray bytes = QByteArray::fromPercentEncoding(extValue.mid(languageEnd + 1));
    // Only these two charsets are accepted. Any other charset, or UTF-8 bytes that do not decode
    // cleanly, gives an empty name.
    if (charset == "iso-8859-1")
        return QString::fromLatin1(bytes);
    QString text;
    if (charset == "utf-8" && decodesAsUtf8(bytes, &text))
        return text;
    return QString();
}

QString ContentDisposition::plainText(const QByteArray &bytes)
{
    QString text;
    return decodesAsUtf8(bytes, &text) ? text : QString::fromLatin1(bytes);
}

bool ContentDisposition::decodesAsUtf8(const QByteArray &bytes, QString *text)
{
    QTextCodec::ConverterState state;
    *text = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    // Clean means no invalid sequence and no sequence left unfinished at the end.
    return state.invalidChars == 0 && state.remainingChars == 0;
}

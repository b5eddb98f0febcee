#ifndef CONTENTDISPOSITION_H
#define CONTENTDISPOSITION_H

#include <QByteArray>
#include <QString>

// The file name a server offers in a Content-Disposition header value.
class ContentDisposition
{
public:
    // The offered name made safe for a file name; fallback when the value
    // offers none that is usable.
    static QString fileName(const QByteArray &value, const QString &fallback);

    // The name as offered, not yet cleaned: "filename*" (UTF-8 or ISO-8859-1,
    // percent-encoded) wins over "filename"; empty when neither is usable.
    static QString offeredName(const QByteArray &value);

private:
    // The value of the first parameter of that name (names compare without
    // case), its quotes and backslash escapes removed; null when absent.
    static QByteArray parameter(const QByteArray &value, const QByteArray &name);
    static QByteArray quotedText(const QByteArray &value, int &at);
    // "charset'language'percent-encoded"; empty for another charset or bad bytes.
    static QString extendedText(const QByteArray &extValue);
    // Plain parameter bytes: UTF-8 when they are valid UTF-8, else ISO-8859-1.
    static QString plainText(const QByteArray &bytes);
    static bool decodesAsUtf8(const QByteArray &bytes, QString *text);
};

#endif

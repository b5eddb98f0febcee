/*
 * Picks the version a reply names and checks later answers against it. fromHeaders prefers a
 * quoted ETag over Last-Modified, guardRange sends the pick as If-Range, and namesOtherVersion
 * compares it with the same kind of header in a later answer. isOtherSize and unsatisfiedTotal
 * spot a changed file by its size.
 */
#include "FileValidator.h"

#include <QNetworkReply>
#include <QNetworkRequest>

QByteArray FileValidator::of(const QNetworkReply *reply)
{
    if (!reply)
        return QByteArray();
    return fromHeaders(reply->rawHeader("ETag"), reply->rawHeader("Last-Modified"));
}

QByteArray FileValidator::fromHeaders(const QByteArray &etag, const QByteArray &lastModified)
{
    // A weak tag cannot guard a range, and an unquoted one is no tag a
    // server would compare.
    const QByteArray tag = etag.trimmed();
    // Two characters at least, so a lone quote is no tag; W/"x" fails startsWith('"') and falls
    // back to the date.
    if (tag.size() > 1 && tag.startsWith('"') && tag.endsWith('"'))
        return tag;
    return lastModified.trimmed();
}

void FileValidator::guardRange(QNetworkRequest &request, const QByteArray &validator)
{
    if (!validator.isEmpty())
        request.setRawHeader("If-Range", validator);
}

bool FileValidator::namesOtherVersion(const QNetworkReply *reply, const QByteArray &validator)
{
    return namesOtherVersion(validator, reply->rawHeader("ETag"), reply->rawHeader("Last-Modified"));
}

bool FileValidator::namesOtherVersion(const QByteArray &validator, const QByteArray &etag,
                                      const QByteArray &lastModified)
{
    if (validator.isEmpty())
        return false;
    // Compared with what the same header names now.
    const QByteArray answered = (validator.startsWith('"') ? etag : lastModified).trimmed();
    // An answer lacking that header is not taken as another version.
    return !answered.isEmpty() && answered != validator;
}

bool FileValidator::isOtherSize(qint64 knownSize, qint64 answeredTotal)
{
    // Example: known 1000, answered 1200 gives true; known 0 or answered -1 gives false.
    return knownSize > 0 && answeredTotal >= 0 && answeredTotal != knownSize;
}

qint64 FileValidator::unsatisfiedTotal(const QNetworkReply *reply)
{
    const QByteArray range = reply ? reply->rawHeader("Content-Range").trimmed() : QByteArray();
    if (!range.startsWith("bytes */"))
        return -1;
    bool ok = false;
    const qint64 total = range.mid(8).toLongLong(&ok);
    return ok ? total : -1;
}

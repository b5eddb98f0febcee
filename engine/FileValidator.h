#ifndef FILEVALIDATOR_H
#define FILEVALIDATOR_H

#include <QByteArray>

class QNetworkReply;
class QNetworkRequest;

// The version of the file a download fetches, as its first accepted answer
// named it (a strong ETag, else its Last-Modified date), and the checks that
// tell a later answer about another version. Bytes of two versions must
// never meet in one file.
class FileValidator
{
public:
    // Empty when the answer names no version a range can be guarded by.
    static QByteArray of(const QNetworkReply *reply);
    static QByteArray fromHeaders(const QByteArray &etag, const QByteArray &lastModified);

    // A server that holds another version answers with the whole new file.
    static void guardRange(QNetworkRequest &request, const QByteArray &validator);

    // The answer names a version, and not the one of validator.
    static bool namesOtherVersion(const QNetworkReply *reply, const QByteArray &validator);
    static bool namesOtherVersion(const QByteArray &validator, const QByteArray &etag,
                                  const QByteArray &lastModified);

    // A total the answer gives that is not the size known so far; an
    // unknown one on either side tells nothing.
    static bool isOtherSize(qint64 knownSize, qint64 answeredTotal);
    // The total of a 416's "bytes */total"; -1 without one.
    static qint64 unsatisfiedTotal(const QNetworkReply *reply);
};

#endif

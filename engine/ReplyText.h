#ifndef REPLYTEXT_H
#define REPLYTEXT_H

#include <QByteArray>
#include <QString>

class QNetworkReply;
class QNetworkRequest;

// What the small text clients (page fetcher, video lookup) share: a request
// that always ends and follows only safe redirects, and a body read as text
// in the charset it was written in.
class ReplyText
{
public:
    static const int mostRedirects = 10;

    // A transfer time-out, and redirects followed while they keep the
    // security of the first address (never https to http), at most mostRedirects.
    static void prepare(QNetworkRequest &request, int transferTimeoutMs);

    // Why a reply was cut short by bound(); None when it was not.
    enum class Cut { None, TooLarge, TooLong };
    // Aborts the reply once it brought more than largestBytes, or once it ran
    // for wholeTransferMs: the transfer time-out alone lets a server that
    // drips a byte now and then keep the client busy for good.
    static void bound(QNetworkReply *reply, qint64 largestBytes, int wholeTransferMs);
    // A reply that passed its bound in its last piece has no error but is cut all the same.
    static Cut cutOf(const QNetworkReply *reply);
    // A byte-order mark, else the declared charset (Content-Type header, else
    // an HTML meta tag), else UTF-8 when the bytes are valid UTF-8, else Latin-1.
    // The text ends at its first zero character.
    static QString decoded(const QByteArray &body, const QByteArray &contentType = QByteArray());
};

#endif

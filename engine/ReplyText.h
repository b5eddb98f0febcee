#ifndef REPLYTEXT_H
#define REPLYTEXT_H

#include <QByteArray>
#include <QString>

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
    // The declared charset (Content-Type header, else a byte-order mark or an
    // HTML meta tag), else UTF-8 when the bytes are valid UTF-8, else Latin-1.
    // The text ends at its first zero character.
    static QString decoded(const QByteArray &body, const QByteArray &contentType = QByteArray());
};

#endif

#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// How TestHttpServer answers one path. The defaults are those of a plain,
// well-behaved server: 200, or 206 for a Range, with Content-Length, in one write.
struct TestHttpRoute
{
    enum class RangeMode {
        Honour,          // 206 with Content-Range; 416 for a range past the end
        IgnoreFullBody,  // 200 with the whole body, as servers without range support answer
        HtmlPage,        // a ranged request gets 200 with a short HTML page (an expired link)
        WrongStart       // 206 whose Content-Range starts at byte 0 instead of the byte asked for
    };
    enum class Framing {
        ContentLength,
        Chunked,         // Transfer-Encoding: chunked, no length
        CloseDelimited   // no Content-Length; the body ends when the server closes
    };

    QByteArray body;          // the body, served from memory ...
    QString filePath;         // ... or, when set, from this file, read piecewise per request
    int status = 0;           // 0: 200 or 206 as the request asks; anything else is sent as is, with `body` as its page
    QByteArray reason;        // reason phrase; empty: the usual one for the status
    QByteArray location;      // Location header (absolute or relative), sent when not empty
    QByteArray contentType = "application/octet-stream";
    QByteArray contentDisposition;
    // Validators of the content, sent when set. A ranged request whose If-Range
    // matches neither (a weak tag never matches) gets 200 with the whole body.
    QByteArray etag;
    QByteArray lastModified;
    QList<QPair<QByteArray, QByteArray>> extraHeaders;
    QByteArray basicUser;     // when set, a request without these Basic credentials gets 401
    QByteArray basicPassword;
    RangeMode rangeMode = RangeMode::Honour;
    Framing framing = Framing::ContentLength;
    qint64 overrunBytes = 0;      // a ranged reply runs this many bytes past the requested end (headers agree)
    int writeSize = 0;            // 0: headers and body in one write; else the body in writes of this size
    qint64 bytesPerSecond = 0;    // throttle per connection; 0 = unlimited
    qint64 dropAfterBytes = -1;   // abort the connection after this many body bytes
    qint64 freezeAfterBytes = -1; // stop sending after this many body bytes; the socket stays open
    bool keepAlive = true;        // false: "Connection: close" and close after the reply
    bool ignoresIfRange = false;  // serves a range even when If-Range names another version
    int endlessHeadMs = 0;        // > 0: the head never ends; a 1 KB header line follows every this many ms

    static TestHttpRoute content(const QByteArray &body);
    static TestHttpRoute file(const QString &path);
    static TestHttpRoute statusOnly(int status, const QByteArray &reason = QByteArray(),
                                    const QByteArray &page = QByteArray());
    // An empty location gives a 3xx without Location.
    static TestHttpRoute redirect(int status, const QByteArray &location);
};

#include "RequestBuilder.h"

#include "FileValidator.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {

// Scheme, host and port: what a login or a cookie was given for.
QString originOf(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    const int defaultPort = scheme == QLatin1String("https") ? 443 : scheme == QLatin1String("ftp") ? 21 : 80;
    return scheme + QLatin1String("://") + url.host().toLower() + QLatin1Char(':')
           + QString::number(url.port(defaultPort));
}

bool sameOrigin(const QUrl &target, const QString &givenFor)
{
    return !givenFor.isEmpty() && originOf(target) == originOf(QUrl::fromEncoded(givenFor.trimmed().toUtf8()));
}

} // namespace

QNetworkRequest RequestBuilder::request(const QString &url) const
{
    QUrl target = QUrl::fromEncoded(url.toLocal8Bit());
    // The network layer asks nobody for an FTP login: when the anonymous one
    // is refused it fails, so the download's own login goes in the address.
    // Only for a download that is FTP from the start: a redirect to another
    // host must not carry a web site's login there.
    if (ftpMode && target.scheme() == QLatin1String("ftp") && target.userName().isEmpty() && !user.isEmpty()
        && sendsLoginTo(target)) {
        target.setUserName(user);
        target.setPassword(password);
    }
    QNetworkRequest request(target);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Ranges and sizes refer to the bytes on the wire: no transparent decoding.
    request.setRawHeader("Accept-Encoding", "identity");
    const QByteArray agent = headerValue(userAgent);
    if (!agent.isEmpty())
        request.setRawHeader("User-Agent", agent);
    const QByteArray referer = headerValue(referrer);
    if (!referer.isEmpty() && referer != "unknown")
        request.setRawHeader("Referer", referer);
    // The cookies were given for the download's own address; a redirect or
    // a mirror elsewhere must not receive them.
    const QByteArray cookieHeader = headerValue(cookie);
    if (!cookieHeader.isEmpty() && sameOrigin(target, startUrl))
        request.setRawHeader("Cookie", cookieHeader);
    return request;
}

bool RequestBuilder::sendsLoginTo(const QUrl &target) const
{
    return sameOrigin(target, loginUrl.isEmpty() ? startUrl : loginUrl);
}

void RequestBuilder::setRange(QNetworkRequest &request, qint64 first, qint64 last) const
{
    request.setRawHeader("Range", "bytes=" + QByteArray::number(first) + '-' + QByteArray::number(last));
    FileValidator::guardRange(request, headerValue(validator));
}

QNetworkReply *RequestBuilder::sendFirst(QNetworkAccessManager *manager, QNetworkRequest &request) const
{
    if (postData.isEmpty())
        return manager->get(request);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    return manager->post(request, postData);
}

QByteArray RequestBuilder::headerValue(const QByteArray &value)
{
    QByteArray clean;
    clean.reserve(value.size());
    for (const char c : value) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u != 0x7f)
            clean.append(c);
    }
    return clean;
}

QByteArray RequestBuilder::cookieFromFile(const QByteArray &cookieFile)
{
    if (cookieFile.isEmpty() || cookieFile.contains("flashgot"))
        return QByteArray();
    QFile file(QString::fromLocal8Bit(cookieFile));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return headerValue(file.readAll().replace('\n', QByteArray()));
}

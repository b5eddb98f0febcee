#ifndef REQUESTBUILDER_H
#define REQUESTBUILDER_H

#include <QByteArray>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QUrl;

// Builds the requests of one download from its parameters: the headers it
// sends, the login and cookies it may send where, its ranges and its form.
class RequestBuilder
{
public:
    QNetworkRequest request(const QString &url) const;
    // The login goes only to the scheme, host and port it was given for.
    bool sendsLoginTo(const QUrl &target) const;
    void setRange(QNetworkRequest &request, qint64 first, qint64 last) const;
    // The first request: the form's POST when there is one, else a GET.
    QNetworkReply *sendFirst(QNetworkAccessManager *manager, QNetworkRequest &request) const;

    // Header values come from pages, cookie files and the command line: strip
    // anything that could end the header line or smuggle another header.
    static QByteArray headerValue(const QByteArray &value);
    // The cookie header held by a cookie file; empty when there is none.
    static QByteArray cookieFromFile(const QByteArray &cookieFile);

    // The download's own address; cookies always belong to it.
    QString startUrl;
    // The address the user and password were given for (its scheme, host and
    // port); empty means the start URL.
    QString loginUrl;
    QString user;
    QString password;
    // A download that is FTP from the start.
    bool ftpMode = false;
    QByteArray userAgent;
    QByteArray referrer;
    QByteArray cookie;
    QByteArray postData;
    // The file's version that guards every range.
    QByteArray validator;
};

#endif

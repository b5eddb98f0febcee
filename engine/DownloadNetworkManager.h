#ifndef DOWNLOADNETWORKMANAGER_H
#define DOWNLOADNETWORKMANAGER_H

#include <QNetworkAccessManager>
#include <QNetworkProxy>

// The network manager of a download segment: FTP goes through our own
// client (FtpReply), everything else through Qt's. A request whose proxy is
// refused (ProxyChoice) fails at once with the reason, and nothing is sent.
class DownloadNetworkManager : public QNetworkAccessManager
{
    Q_OBJECT
public:
    explicit DownloadNetworkManager(QObject *parent = nullptr);

    // Shorter for tests; FtpReply::AnswerTimeoutMs by default.
    void setFtpAnswerTimeout(int milliseconds) { m_ftpAnswerTimeoutMs = milliseconds; }

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request,
                                 QIODevice *outgoingData) override;

private:
    // The one place that decides where a request goes: the first proxy the
    // manager's or the application's factory names for url.
    QNetworkProxy proxyFor(const QUrl &url) const;
    QNetworkReply *refuse(const QNetworkRequest &request, Operation operation, QString reason);

    int m_ftpAnswerTimeoutMs;
};

#endif

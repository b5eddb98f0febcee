#ifndef DOWNLOADNETWORKMANAGER_H
#define DOWNLOADNETWORKMANAGER_H

#include <QNetworkAccessManager>

// The network manager of a download segment: FTP goes through our own
// client (FtpReply), everything else through Qt's.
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
    // The one place that decides whether an FTP request goes through a
    // proxy: only one that fetches FTP for its clients (Qt's backend speaks
    // to it over HTTP); otherwise FTP goes direct.
    bool ftpProxyApplies(const QUrl &url) const;

    int m_ftpAnswerTimeoutMs;
};

#endif

#include "DownloadNetworkManager.h"

#include "FtpReply.h"

#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>
#include <QNetworkRequest>

DownloadNetworkManager::DownloadNetworkManager(QObject *parent)
    : QNetworkAccessManager(parent)
    , m_ftpAnswerTimeoutMs(FtpReply::AnswerTimeoutMs)
{
}

QNetworkReply *DownloadNetworkManager::createRequest(Operation operation, const QNetworkRequest &request,
                                                     QIODevice *outgoingData)
{
    const bool ftp = request.url().scheme().compare(QLatin1String("ftp"), Qt::CaseInsensitive) == 0;
    if (ftp && operation == GetOperation && !ftpProxyApplies(request.url())) {
        auto *reply = new FtpReply(request, this);
        reply->setAnswerTimeout(m_ftpAnswerTimeoutMs);
        return reply;
    }
    return QNetworkAccessManager::createRequest(operation, request, outgoingData);
}

bool DownloadNetworkManager::ftpProxyApplies(const QUrl &url) const
{
    QList<QNetworkProxy> proxies;
    if (proxy().type() != QNetworkProxy::DefaultProxy)
        proxies << proxy();
    else if (proxyFactory())
        proxies = proxyFactory()->queryProxy(QNetworkProxyQuery(url));
    else
        proxies = QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(url));
    return !proxies.isEmpty() && proxies.first().type() == QNetworkProxy::FtpCachingProxy;
}

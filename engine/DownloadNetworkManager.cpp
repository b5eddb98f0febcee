/*
 * Decides each request's route from a single proxy lookup, so the refusal check and the FTP choice
 * see the same answer. A refused route gets a RefusedReply that fails with ProxyNotFoundError, a
 * direct FTP download gets FtpReply with the configured answer timeout, and everything else goes
 * to Qt's manager.
 */
#include "DownloadNetworkManager.h"

#include "FtpReply.h"
#include "ProxyChoice.h"
#include "RefusedReply.h"

#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>
#include <QNetworkRequest>

DownloadNetworkManager::DownloadNetworkManager(QObject *parent)
    : QNetworkAccessManager(parent)
    , m_ftpAnswerTimeoutMs(FtpReply::AnswerTimeoutMs)
{
    ProxyChoice::serve(this);
}

QNetworkReply *DownloadNetworkManager::createRequest(Operation operation, const QNetworkRequest &request,
                                                     QIODevice *outgoingData)
{
    const QUrl url = request.url();
    const QNetworkProxy proxy = proxyFor(url);
    // Nothing is sent, neither to the site nor through another route.
    if (ProxyChoice::refuses(proxy))
        return refuse(request, operation, ProxyChoice::refusalFor(url));
    const bool ftp = url.scheme().compare(QLatin1String("ftp"), Qt::CaseInsensitive) == 0;
    // Only an FTP GET through an FTP caching proxy, or any other FTP operation, is left to Qt's
    // manager.
    if (ftp && operation == GetOperation && proxy.type() != QNetworkProxy::FtpCachingProxy) {
        // Our client speaks to no proxy: it only ever goes direct.
        if (proxy.type() != QNetworkProxy::NoProxy)
            return refuse(request, operation, QString());
        auto *reply = new FtpReply(request, this);
        reply->setAnswerTimeout(m_ftpAnswerTimeoutMs);
        return reply;
    }
    return QNetworkAccessManager::createRequest(operation, request, outgoingData);
}

QNetworkReply *DownloadNetworkManager::refuse(const QNetworkRequest &request, Operation operation, QString reason)
{
    // Empty for the FTP-through-a-proxy case; the message then names the URL's host.
    if (reason.isEmpty())
        reason = tr("The proxy set for %1 cannot be used").arg(request.url().host());
    return new RefusedReply(request, operation, QNetworkReply::ProxyNotFoundError, reason, this);
}

QNetworkProxy DownloadNetworkManager::proxyFor(const QUrl &url) const
{
    QList<QNetworkProxy> proxies;
    // A proxy set on this manager comes first; DefaultProxy means none is set, so the manager's
    // factory, else the application's, is asked.
    if (proxy().type() != QNetworkProxy::DefaultProxy)
        proxies << proxy();
    else if (proxyFactory())
        proxies = proxyFactory()->queryProxy(QNetworkProxyQuery(url));
    else
        proxies = QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(url));
    // An empty list counts as going direct.
    return proxies.value(0, QNetworkProxy(QNetworkProxy::NoProxy));
}

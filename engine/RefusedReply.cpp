/*
 * Builds a reply that never touches the network: it holds its error from the start, and once
 * control is back in the event loop it finishes and emits errorOccurred, then finished.
 */
#include "RefusedReply.h"

RefusedReply::RefusedReply(const QNetworkRequest &request, QNetworkAccessManager::Operation operation,
                           NetworkError error, const QString &reason, QObject *parent)
    : QNetworkReply(parent)
{
    setRequest(request);
    setUrl(request.url());
    setOperation(operation);
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    setError(error, reason);
    // Signals are connected once the reply is handed out.
    QMetaObject::invokeMethod(this, &RefusedReply::refuse, Qt::QueuedConnection);
}

void RefusedReply::refuse()
{
    setFinished(true);
    emit errorOccurred(error());
    emit finished();
}

#include "UpdateThread.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

UpdateThread::UpdateThread(QObject *parent)
    : QObject(parent)
    , manager(new QNetworkAccessManager(this))
{
    connect(manager, &QNetworkAccessManager::finished, this, &UpdateThread::ready);
}

UpdateThread::~UpdateThread() = default;

void UpdateThread::checkForUpdate(bool manual)
{
    this->manual = manual;
}

bool UpdateThread::isCheckDue()
{
    return false;
}

void UpdateThread::ready(QNetworkReply *reply)
{
    reply->deleteLater();
}

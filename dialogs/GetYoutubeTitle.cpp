#include "GetYoutubeTitle.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

GetYoutubeTitle::GetYoutubeTitle(QObject *parent)
    : QObject(parent)
    , manager(new QNetworkAccessManager(this))
{
    connect(manager, &QNetworkAccessManager::finished, this, &GetYoutubeTitle::finished);
}

GetYoutubeTitle::~GetYoutubeTitle() = default;

void GetYoutubeTitle::fetchVideoInfo(const QString &)
{
}

void GetYoutubeTitle::finished(QNetworkReply *reply)
{
    reply->deleteLater();
}

#ifndef GETYOUTUBETITLE_H
#define GETYOUTUBETITLE_H

#include "engine/YoutubeUrlInfo.h"

#include <QList>
#include <QObject>

class QNetworkAccessManager;
class QNetworkReply;

// Looks up the downloadable formats of a video page.
class GetYoutubeTitle : public QObject
{
    Q_OBJECT
public:
    explicit GetYoutubeTitle(QObject *parent = nullptr);
    ~GetYoutubeTitle() override;

    void fetchVideoInfo(const QString &videoId);

    bool busy = false;
    QNetworkAccessManager *manager;
    QList<YoutubeUrlInfo> formats;

signals:
    void titleFound(QList<YoutubeUrlInfo> formats);

public slots:
    void finished(QNetworkReply *reply);
};

#endif

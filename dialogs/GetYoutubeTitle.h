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

    // False when a lookup is in flight: the request is dropped, not sent.
    bool fetchVideoInfo(const QString &videoId);
    QList<YoutubeUrlInfo> formatsOf(const QByteArray &body, const QByteArray &contentType = QByteArray()) const;

    bool busy = false;
    QNetworkAccessManager *manager;
    QList<YoutubeUrlInfo> formats;
    // Host (and port) of the video-information service, reached over HTTP.
    QString serviceHost = QStringLiteral("www.youtube.com");
    // A lookup that never answers would keep the grabber busy for good.
    int transferTimeoutMs = 60000;
    // Nor one that sends a byte now and then.
    int wholeTransferMs = 2 * 60000;
    // An answer lists a few dozen formats in some kilobytes; a larger one is
    // refused, and formats past mostFormats are left out, so that a hostile
    // answer fills neither the memory nor the batch table or grabber menu.
    qint64 largestAnswer = 4 * 1024 * 1024;
    static const int mostFormats = 100;

signals:
    void titleFound(QList<YoutubeUrlInfo> formats);

public slots:
    void finished(QNetworkReply *reply);
};

#endif

#ifndef YOUTUBEURLINFO_H
#define YOUTUBEURLINFO_H

#include <QMetaType>
#include <QString>

// One downloadable format of a video page.
class YoutubeUrlInfo
{
public:
    YoutubeUrlInfo();

    QString url;
    // The download message built when the user picks this format.
    QString downloadMessage;
    QString spare1;
    QString fileName;
    QString quality;
    QString spare2;
    QString mimeType;
};

Q_DECLARE_METATYPE(YoutubeUrlInfo)

#endif

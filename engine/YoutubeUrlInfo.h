#ifndef YOUTUBEURLINFO_H
#define YOUTUBEURLINFO_H

#include <QMetaType>
#include <QString>

// One downloadable format of a video page.
class YoutubeUrlInfo
{
public:
    YoutubeUrlInfo();

    // True when the address can stand in a download message or a batch entry
    // as it is: not empty, and without a marker, blank or control character
    // that would end it there or add an option.
    static bool isPlainAddress(const QString &address);
    // A control character (C0, DEL, C1) or a bracket of the markers: never
    // shown, never part of an address.
    static bool isControlOrMarker(QChar c);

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

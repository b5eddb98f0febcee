#ifndef DOWNLOADMESSAGE_H
#define DOWNLOADMESSAGE_H

#include "engine/DownloadParameters.h"

#include <QString>

// The text that carries a download into the window: "RESTORE", a bare URL, or
// the URL followed by options, each written "<*>" key "==" value.
class DownloadMessage
{
public:
    static DownloadMessage parse(const QString &message);

    bool restore = false;
    QString url;
    // The caller's file name ("-o"), cleaned; empty when none was given.
    QString fileName;
    DownloadParameters parameters;
    // "-s": sizeGiven when the option was there, sizeKnown when it was a number.
    bool sizeGiven = false;
    bool sizeKnown = false;
    quint64 size = 0;
    // "-g": the id of a video page to look up instead of downloading.
    bool hasVideoId = false;
    QString videoId;
};

#endif

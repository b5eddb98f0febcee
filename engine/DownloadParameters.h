#ifndef DOWNLOADPARAMETERS_H
#define DOWNLOADPARAMETERS_H

#include <QString>
#include <QStringList>

// Options of a download being added, filled by the message parser or the New
// Download dialog and copied into the worker when the download starts.
class DownloadParameters
{
public:
    DownloadParameters();

    // Empties every option so that the next download does not inherit them.
    void clear();

    QString cookieString;
    QString cookieFile;
    QString password;
    QString referrer;
    qint32 maxSpeed;
    qint32 checksumType;
    QString userAgent;
    QString user;
    QString postData;
    QString checksum;
    QStringList mirrors;
    bool nameGiven;
};

#endif

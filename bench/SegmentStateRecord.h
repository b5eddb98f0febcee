#pragma once

#include <QByteArray>
#include <QString>

class DownloadThread;

// One record of the segment-state file "dataSegments", written as the main
// window writes it (SegmentRecord), with the line of the file's identity
// when the worker knows its file.
class SegmentStateRecord
{
public:
    // The worker must be idle (paused hard) so that the counts match the file.
    static QByteArray format(const DownloadThread &worker);
    static bool append(const QString &dataFolder, const QByteArray &record);
};

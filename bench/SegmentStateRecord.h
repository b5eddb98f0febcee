#pragma once

#include <QByteArray>
#include <QString>

class DownloadThread;

// One record of the segment-state file "dataSegments", written as the main
// window writes it: a line end, the download id, "<*>", per segment its
// start, end and downloaded count joined by "," and followed by "<*>", the id
// again and a line end; before it, when the worker knows its file, the line
// of the file's identity.
class SegmentStateRecord
{
public:
    // The worker must be idle (paused hard) so that the counts match the file.
    static QByteArray format(const DownloadThread &worker);
    static bool append(const QString &dataFolder, const QByteArray &record);
};

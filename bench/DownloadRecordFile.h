#pragma once

#include <QString>

class DownloadThread;

// What the window's current-list store keeps of a download besides its
// segments, for a restart from the segment-state file: the size and the
// version of the file ("download.ini" in the data folder, keys "filesize"
// and "validator").
class DownloadRecordFile
{
public:
    static bool save(const QString &dataFolder, const DownloadThread &worker);
    // Fills the worker's size and validator; an absent file leaves them alone.
    static void load(const QString &dataFolder, DownloadThread *worker);
};

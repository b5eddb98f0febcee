#ifndef PENDINGBATCH_H
#define PENDINGBATCH_H

#include "DownloadIdSet.h"
#include "engine/CurrentDownloads.h"
#include "engine/DownloadParameters.h"

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

// A batch of links being queued a part at a time between event-loop turns.
// Its records join the list together once the last entry was taken, so the
// rows the window shows meanwhile stay those of the list.
struct PendingBatch
{
    QStringList entries;
    // The next entry to take; entries are taken last first.
    int next = -1;
    bool startNow = false;
    bool isYoutubeUrl = false;
    bool queuedAtExit = false;
    QString saveFolder;
    bool folderPerCategory = false;
    int segments = 0;
    // Handed to the first record queued only, as a single download gets them.
    DownloadParameters parameters;
    // In the order taken: the last one goes to the top of the list.
    QList<CurrentDownloads> records;
    // Made when the batch comes first in line, from the list as it is then.
    QSharedPointer<DownloadIdSet> ids;
};

#endif

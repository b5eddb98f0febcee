/*
 * Tracks by download id the records that no list write has yet put on disk, in three sets:
 * takeForWrite moves notCopied into beingWritten, writeLanded clears them, and writeFailed puts
 * them back into notCopied for the next write. An id counts as stored only when it is in neither
 * set.
 */
#include "UnstoredRecords.h"

void UnstoredRecords::add(const QString &downloadId)
{
    notCopied.insert(downloadId);
}

void UnstoredRecords::startsOver(const QString &downloadId)
{
    add(downloadId);
    startingOver.insert(downloadId);
}

bool UnstoredRecords::isStartingOver(const QString &downloadId) const
{
    return startingOver.contains(downloadId);
}

bool UnstoredRecords::isStored(const QString &downloadId) const
{
    return !notCopied.contains(downloadId) && !beingWritten.contains(downloadId);
}

QSet<QString> UnstoredRecords::takeForWrite()
{
    QSet<QString> copied;
    copied.swap(notCopied);
    beingWritten += copied;
    return copied;
}

void UnstoredRecords::writeLanded(const QSet<QString> &downloadIds)
{
    beingWritten -= downloadIds;
    for (const QString &id : downloadIds) {
        // An id added again while the write ran is still waiting for a later write, so its
        // starting-over mark stays until that write lands.
        if (!notCopied.contains(id))
            startingOver.remove(id);
    }
}

void UnstoredRecords::writeFailed(const QSet<QString> &downloadIds)
{
    beingWritten -= downloadIds;
    notCopied += downloadIds;
}

#include "UnstoredRecords.h"

void UnstoredRecords::add(const QString &downloadId)
{
    notCopied.insert(downloadId);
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
}

void UnstoredRecords::writeFailed(const QSet<QString> &downloadIds)
{
    beingWritten -= downloadIds;
    notCopied += downloadIds;
}

#include "DownloadIdSet.h"

DownloadIdSet::DownloadIdSet(const QList<CurrentDownloads> &records)
{
    used.reserve(records.size());
    for (const CurrentDownloads &record : records)
        used.insert(record.downId);
}

QString DownloadIdSet::claim(const QString &id)
{
    if (!used.contains(id)) {
        used.insert(id);
        return id;
    }
    int suffix = nextSuffix.value(id, 2);
    QString candidate = id + QLatin1Char('_') + QString::number(suffix);
    while (used.contains(candidate))
        candidate = id + QLatin1Char('_') + QString::number(++suffix);
    nextSuffix.insert(id, suffix + 1);
    used.insert(candidate);
    return candidate;
}

#include "DownloadIdSet.h"

#include "engine/SegmentRecord.h"

DownloadIdSet::DownloadIdSet(const QList<CurrentDownloads> &records)
{
    used.reserve(records.size());
    for (const CurrentDownloads &record : records)
        add(record.downId);
}

QString DownloadIdSet::claim(const QString &id)
{
    const QString free = unused(id);
    add(free);
    return free;
}

QString DownloadIdSet::claimLoaded(const QString &id)
{
    // Its own records are its own; a duplicate's new id is kept clear of
    // every record, as a new download's is.
    const QString free = used.contains(id) ? unused(id) : id;
    add(free);
    return free;
}

bool DownloadIdSet::taken(const QString &id) const
{
    return used.contains(id) || SegmentRecord::mayHoldRecordOf(id);
}

QString DownloadIdSet::unused(const QString &id) const
{
    if (!taken(id))
        return id;
    int suffix = nextSuffix.value(id, 2);
    QString candidate = id + QLatin1Char('_') + QString::number(suffix);
    while (taken(candidate))
        candidate = id + QLatin1Char('_') + QString::number(++suffix);
    nextSuffix.insert(id, suffix);
    return candidate;
}

void DownloadIdSet::add(const QString &id)
{
    ++used[id];
}

void DownloadIdSet::remove(const QString &id)
{
    const auto use = used.find(id);
    if (use == used.end())
        return;
    if (--use.value() > 0)
        return;
    used.erase(use);
    // Below its base's next suffix every suffix is taken, this one no more.
    const int mark = id.lastIndexOf(QLatin1Char('_'));
    bool numbered = false;
    const int suffix = mark > 0 ? id.midRef(mark + 1).toInt(&numbered) : 0;
    if (!numbered)
        return;
    const auto next = nextSuffix.find(id.left(mark));
    if (next != nextSuffix.end() && suffix < next.value())
        next.value() = suffix;
}

#ifndef DOWNLOADIDSET_H
#define DOWNLOADIDSET_H

#include "engine/CurrentDownloads.h"

#include <QHash>
#include <QList>
#include <QString>

// The download ids in use, so that a new one is found free without searching
// the whole list: for a batch of links handed out at once, and for the list
// itself, kept up to date as its records come and go.
class DownloadIdSet
{
public:
    DownloadIdSet() = default;
    explicit DownloadIdSet(const QList<CurrentDownloads> &records);

    // The id itself while unused, else the id followed by _2, _3 ...; the id
    // returned counts as used from now on. An id the segment-state file may
    // hold a record of is never given to another download: such a record
    // outlives the download it was written for (removed, ended, or lost to a
    // kill before the list knew of it), and names that one's file.
    QString claim(const QString &id);
    // The same without taking it: it counts once a record that has it is added.
    QString unused(const QString &id) const;
    // claim() for a record loaded from the store: its records in the state
    // file are its own, so its id is kept unless the list already uses it;
    // a duplicate is renamed as claim() would.
    QString claimLoaded(const QString &id);
    bool inUse(const QString &id) const { return used.contains(id); }
    // A record with the id joined or left; two records may share one.
    void add(const QString &id);
    void remove(const QString &id);

private:
    bool taken(const QString &id) const;

    // How many records use each id.
    QHash<QString, int> used;
    // Where the search for a free suffix of an id goes on: every suffix from
    // 2 up to it is taken.
    mutable QHash<QString, int> nextSuffix;
};

#endif

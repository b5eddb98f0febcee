#ifndef DOWNLOADIDSET_H
#define DOWNLOADIDSET_H

#include "engine/CurrentDownloads.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

// The download ids in use, for handing out many new ones at once (a batch of
// links) without searching the whole list for each.
class DownloadIdSet
{
public:
    explicit DownloadIdSet(const QList<CurrentDownloads> &records);

    // The id itself while unused, else the id followed by _2, _3 ...; the id
    // returned counts as used from now on.
    QString claim(const QString &id);

private:
    QSet<QString> used;
    // Where the search for a free suffix of an id goes on.
    QHash<QString, int> nextSuffix;
};

#endif

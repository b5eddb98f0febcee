#ifndef BENCHLIST_H
#define BENCHLIST_H

#include "engine/CurrentDownloads.h"

#include <QString>

class kestRune;

// A long download list as a user's looks after a restart: mostly links
// queued from a batch, some paused part way, a few that failed or were
// cancelled, with non-ASCII names, cookies, referrers, POST data, checksums
// and validators. None waits to be started.
class BenchList
{
public:
    // The record number i of such a list, its file in folder, its address
    // beginning with urlPrefix.
    static CurrentDownloads record(int i, const QString &folder,
                                   const QString &urlPrefix = QStringLiteral("https://downloads.example.org/pub/mirror/"));
    // Puts count such records in place of the window's list.
    static void fill(kestRune &window, int count, const QString &folder, const QString &urlPrefix = QString());
};

#endif

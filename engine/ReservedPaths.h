#ifndef RESERVEDPATHS_H
#define RESERVEDPATHS_H

#include <QHash>
#include <QString>

// The paths that unfinished downloads hold, shared by the window and every
// worker thread: a file on disk says nothing about a download that has not
// written yet, so two downloads would otherwise pick, and truncate, one file.
// Paths are compared in SafeFileName::comparablePath's spelling. The owner
// is a download id; the holder is the worker that claimed for it, so that a
// retired worker of the same download cannot end its successor's holds.
class ReservedPaths
{
public:
    // Holds path for owner through holder; false when another owner holds it.
    static bool claim(const QString &path, const QString &owner, const void *holder);
    // The first name base(n).suffix (n = first, first + 1, ...) in dir that
    // is free on disk and here, held from now on; the holder's earlier
    // claims end.
    static QString claimUnique(const QString &dir, const QString &name, const QString &owner,
                               const void *holder, int first = 1);
    static bool heldByOther(const QString &path, const QString &owner);
    // The same for a path already made comparable.
    static bool comparableHeldByOther(const QString &key, const QString &owner);
    // Ends every hold the holder claimed.
    static void release(const void *holder);
    // The download list's holds, one path per download id, replacing the
    // ones it set before; a path another owner already holds stays theirs.
    static void holdForList(const QHash<QString, QString> &pathOfOwner);
    // The same with each path already made comparable (SafeFileName::comparablePath).
    static void holdComparableForList(const QHash<QString, QString> &keyOfOwner);
    // Only the list's holds that changed, by comparable path: the owner that
    // now holds it, or an empty owner when the list no longer holds it.
    // A path a worker holds stays the worker's until it lets it go.
    static void changeListHolds(const QHash<QString, QString> &ownerOfKey);

    // base(n).suffix as the worker and the window name a renamed file.
    static QString numberedName(const QString &name, int n);
    // The n for which candidate is numberedName(name, n); 0 when none is.
    static int numberedIndex(const QString &candidate, const QString &name);
    // The name candidate is numbered from, with its number; candidate
    // itself and 0 when it bears none.
    static QString unnumbered(const QString &candidate, int *number);
};

#endif

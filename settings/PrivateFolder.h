#ifndef PRIVATEFOLDER_H
#define PRIVATEFOLDER_H

#include <QString>

// A folder only this user may enter: a real folder (not a symlink), owned by
// the effective user, mode 0700. Secrets and the single-instance channel live
// only in such folders, so another local user can neither read nor plant there.
class PrivateFolder
{
public:
    static bool isPrivate(const QString &path);
    // Makes path (and missing parents) when needed and narrows it to 0700;
    // false when something that is not our own folder holds the name.
    static bool make(const QString &path);
    // Why a folder a write needs is missing, as an errno: the first missing
    // folder on its way is made now, and its error (a read-only or full
    // disk, no permission) is the cause; ENOENT when nothing says more.
    static int whyMissing(const QString &path);
    // parent/name after make(); empty when that fails.
    static QString makeUnder(const QString &parent, const QString &name);
};

#endif

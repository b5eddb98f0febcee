#ifndef SAFEFILEOPEN_H
#define SAFEFILEOPEN_H

#include <QString>

class QFile;

// The one way a download's file is opened and its folders are made, so that
// a link another local user planted in a shared folder never decides where
// server data lands. Folders are walked one name at a time from "/" with
// openat: a link on the way is followed only when it belongs to this user or
// to root (as the kernel's protected-symlinks rule would), and a link at the
// file's own name is never followed.
class SafeFileOpen
{
public:
    enum class Outcome {
        Opened,
        // Nothing at the name.
        Missing,
        // Something that is not to be written is at the name: a link, or a
        // file that is not this user's own regular file.
        NameTaken,
        // A folder on the path is a link another user owns.
        UntrustedLink,
        Failed
    };

    // A file that did not exist, write-only: O_CREAT|O_EXCL|O_NOFOLLOW.
    static Outcome createNew(QFile &file, const QString &path);
    // The file written anew from byte 0: this user's own regular file with
    // one link is truncated, nothing at the name makes a new one.
    static Outcome replace(QFile &file, const QString &path);
    // The download's own file again, read-write and kept as it is: only a
    // regular file of this user.
    static Outcome reopen(QFile &file, const QString &path);
    // Makes the folder and its missing parents.
    static Outcome makeFolders(const QString &path);
    // Removes the file at path, reached through trusted folders only.
    static bool remove(const QString &path);
    // Anything at the name counts, a dangling link as well.
    static bool nameTaken(const QString &path);
};

#endif

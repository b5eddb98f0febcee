#ifndef SAFEFILEOPEN_H
#define SAFEFILEOPEN_H

#include <QString>
#include <QtGlobal>

class QFile;

// The one way a download's file is opened and its folders are made, so that
// a link or folder another local user planted in a shared folder never decides
// where server data lands. Folders are walked one name at a time from "/" with
// openat: a link on the way is followed only when it belongs to this user or
// to root (as the kernel's protected-symlinks rule would), a folder on the way
// that another user owns is entered only when no one else may write to it, and
// a link at the file's own name is never followed.
class SafeFileOpen
{
public:
    // Which file a download made: a file reopened to continue must be that
    // very file, not another one put at its name since. An inode number is
    // used again as soon as its file is gone, so it tells nothing alone.
    // Where the file system keeps a birth time, the inode and that time tell
    // the file. Elsewhere its change time and size do, as the download left
    // the file: a file put at the name later gets a later change time, and
    // none can be set back. The device number is only a hint: it may change
    // when the same file system is mounted again (another order of disks, a
    // subvolume, a network share).
    struct Identity {
        Identity() : device(0), inode(0), birthKnown(false), birth(0), changeKnown(false), change(0), size(0) {}

        quint64 device;
        quint64 inode;
        bool birthKnown;
        // Nanoseconds since the epoch.
        qint64 birth;
        // Without a birth time only: the change time (nanoseconds since the
        // epoch) and the size the file had.
        bool changeKnown;
        qint64 change;
        qint64 size;

        bool isKnown() const { return inode != 0; }
        // Whether it can tell its file from one put at the name later: an
        // inode number alone cannot.
        bool provesFile() const { return isKnown() && (birthKnown || changeKnown); }
        bool sameFileAs(const Identity &other) const;
        // Taken while the file is still written: its change time and size
        // move on, so they are dropped and prove nothing later.
        Identity whileWritten() const;
        bool operator==(const Identity &other) const
        {
            return device == other.device && inode == other.inode && birthKnown == other.birthKnown
                && birth == other.birth && changeKnown == other.changeKnown && change == other.change
                && size == other.size;
        }
        bool operator!=(const Identity &other) const { return !(*this == other); }
        // "device,inode" in decimal, then ",birth" when it is known, or
        // ",,change,size" when those are: a reader of the older forms takes
        // the longest one for an unknown file, never a change time for a
        // birth time.
        QByteArray toText() const;
        // Unknown for anything but those forms.
        static Identity fromText(const QString &text);
    };

    enum class Outcome {
        Opened,
        // Nothing at the name.
        Missing,
        // Something that is not to be written is at the name: a link, or a
        // file that is not this user's own regular file.
        NameTaken,
        // A folder on the path is a link another user owns.
        UntrustedLink,
        // A folder on the path belongs to another user and others may write
        // to it: whoever can may swap the file for one of their own.
        UntrustedFolder,
        Failed
    };

    // A file that did not exist, read-write: O_CREAT|O_EXCL|O_NOFOLLOW.
    static Outcome createNew(QFile &file, const QString &path);
    // The file written anew from byte 0: this user's own regular file with
    // one link (and, when known, the expected one) is truncated, nothing at
    // the name makes a new one.
    static Outcome replace(QFile &file, const QString &path, const Identity &expected = Identity());
    // The download's own file again, read-write and kept as it is: only a
    // regular file of this user with one link, and the expected file when
    // its identity is known.
    static Outcome reopen(QFile &file, const QString &path, const Identity &expected = Identity());
    // The name still leads to the open file: this user's regular file of
    // one name, and no other. Opened when it does; nothing is opened.
    static Outcome confirm(const QFile &file, const QString &path);
    // The identity of an open file as it is now; unknown when it cannot be
    // told. Taken once nothing writes the file any more (closed at a pause,
    // synced at the end), it proves the file also where no birth time is kept.
    static Identity identityOf(const QFile &file);
    // The same of a descriptor, which may be one that only names its file.
    static Identity identityOf(int descriptor);
    // Makes the folder and its missing parents.
    static Outcome makeFolders(const QString &path);
    // Removes the file at path, reached through trusted folders only; when
    // the expected identity is known, only that very file.
    static bool remove(const QString &path, const Identity &expected = Identity());
    // Anything at the name counts, a dangling link as well.
    static bool nameTaken(const QString &path);

    // Links and folders on the way are trusted when they belong to this user
    // (the effective user unless set) or to root. A test that cannot give a
    // folder to another user poses as another user instead.
    static uint ownUser();
    static void setOwnUser(uint uid);
};

#endif

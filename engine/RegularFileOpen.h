#ifndef REGULARFILEOPEN_H
#define REGULARFILEOPEN_H

#include <QByteArray>

#include <sys/stat.h>

// Opens what must be this user's own regular file of one name, and nothing
// else. What stands at the name is looked at first through a descriptor that
// only names it (never through a link), and opened only when it is such a
// file; the open is then proven to be that very file. Where /proc is mounted
// the look itself is opened, so nothing put at the name in the instant
// between is ever opened; elsewhere the name is opened without following a
// link or waiting on a pipe, and whatever came there meanwhile is refused.
class RegularFileOpen
{
public:
    enum Outcome {
        // This user's regular file of one name.
        OwnFile,
        // Nothing stands at the name.
        Missing,
        // Something else stands there, or came there before it was opened.
        NotOwnFile,
        // It could be neither looked at nor opened; error() says why.
        Failed
    };

    // Looks at the entry name in folder (a folder's descriptor, or
    // AT_FDCWD for a path).
    RegularFileOpen(int folder, const QByteArray &name);
    ~RegularFileOpen();
    RegularFileOpen(const RegularFileOpen &) = delete;
    RegularFileOpen &operator=(const RegularFileOpen &) = delete;

    Outcome outcome() const;
    // The system's error number behind Failed.
    int error() const;
    // The descriptor that only names what was looked at; -1 when nothing was.
    int lookDescriptor() const;
    // What the look found.
    const struct stat &lookedAt() const;
    // The file looked at, opened for access (O_RDONLY, O_RDWR) and blocking;
    // -1 unless it is this user's own file, with outcome() saying why.
    int open(int access);

    static bool isOwnSingleFile(const struct stat &info);

private:
    int openLook(int access, bool *procMounted) const;
    int openName(int access) const;
    bool isLookedAtFile(int descriptor) const;
    void failWith(int errorNumber);

    const int folder;
    const QByteArray name;
    int look = -1;
    struct stat looked = {};
    Outcome lastOutcome = Failed;
    int lastError = 0;
};

#endif

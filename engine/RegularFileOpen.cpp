#include "RegularFileOpen.h"

#include <cerrno>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/statfs.h>
#include <unistd.h>

RegularFileOpen::RegularFileOpen(int folder, const QByteArray &name)
    : folder(folder)
    , name(name)
{
    // A link at the name is looked at itself, never followed.
    look = openat(folder, name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (look < 0) {
        failWith(errno);
        return;
    }
    if (fstat(look, &looked) != 0) {
        failWith(errno);
        return;
    }
    lastOutcome = isOwnSingleFile(looked) ? OwnFile : NotOwnFile;
}

RegularFileOpen::~RegularFileOpen()
{
    if (look >= 0)
        ::close(look);
}

RegularFileOpen::Outcome RegularFileOpen::outcome() const
{
    return lastOutcome;
}

int RegularFileOpen::error() const
{
    return lastError;
}

int RegularFileOpen::lookDescriptor() const
{
    return look;
}

const struct stat &RegularFileOpen::lookedAt() const
{
    return looked;
}

int RegularFileOpen::open(int access)
{
    if (lastOutcome != OwnFile)
        return -1;
    bool procMounted = false;
    int descriptor = openLook(access, &procMounted);
    if (!procMounted)
        descriptor = openName(access);
    if (descriptor < 0) {
        failWith(errno);
        return -1;
    }
    if (!isLookedAtFile(descriptor)) {
        ::close(descriptor);
        lastOutcome = NotOwnFile;
        return -1;
    }
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return descriptor;
}

// The look's own entry in /proc leads to the very file it names, whatever
// the name holds by now. Only the real /proc is trusted with that.
int RegularFileOpen::openLook(int access, bool *procMounted) const
{
    const int entries = ::open("/proc/self/fd", O_PATH | O_DIRECTORY | O_CLOEXEC);
    struct statfs system = {};
    *procMounted = entries >= 0 && fstatfs(entries, &system) == 0 && system.f_type == PROC_SUPER_MAGIC;
    int descriptor = -1;
    int openError = 0;
    if (*procMounted) {
        descriptor = openat(entries, QByteArray::number(look).constData(), access | O_NOCTTY | O_CLOEXEC);
        openError = errno;
    }
    if (entries >= 0)
        ::close(entries);
    errno = openError;
    return descriptor;
}

// Without /proc only the name is left: a link is not followed, a pipe not
// waited on, and what the open finds is compared with the look.
int RegularFileOpen::openName(int access) const
{
    return openat(folder, name.constData(), access | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

bool RegularFileOpen::isLookedAtFile(int descriptor) const
{
    struct stat opened = {};
    return fstat(descriptor, &opened) == 0 && isOwnSingleFile(opened) && opened.st_dev == looked.st_dev
        && opened.st_ino == looked.st_ino;
}

void RegularFileOpen::failWith(int errorNumber)
{
    lastError = errorNumber;
    // A link put at the name since the look is not followed.
    lastOutcome = errorNumber == ENOENT ? Missing : errorNumber == ELOOP ? NotOwnFile : Failed;
}

// A second name may be one another user made to a file of this user's
// elsewhere.
bool RegularFileOpen::isOwnSingleFile(const struct stat &info)
{
    return S_ISREG(info.st_mode) && info.st_uid == geteuid() && info.st_nlink == 1;
}

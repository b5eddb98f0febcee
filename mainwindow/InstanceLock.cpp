#include "InstanceLock.h"

#include "engine/RegularFileOpen.h"

#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A lock file its holder removed on the way out, between our opening and
// our locking, is opened again; a name that keeps changing is left alone.
const int lockAttempts = 5;

InstanceLock::Failure failureOfOpen(int error)
{
    return (error == ELOOP || error == EISDIR || error == ENXIO) ? InstanceLock::NotALockFile
                                                                 : InstanceLock::CannotOpen;
}

// The lock file at name, opened for access (O_RDONLY or O_RDWR), and made
// when create says so and there is none; -1 with the failure set when
// something else stands there or it cannot be opened, and with none when
// there is nothing.
int openLockFile(const QByteArray &name, int access, bool create, InstanceLock::Failure *failure, int *error)
{
    for (int attempt = 0; attempt < lockAttempts; ++attempt) {
        RegularFileOpen lockFile(AT_FDCWD, name);
        const int descriptor = lockFile.open(access);
        if (descriptor >= 0)
            return descriptor;
        *error = lockFile.error();
        if (lockFile.outcome() == RegularFileOpen::NotOwnFile) {
            *failure = InstanceLock::NotALockFile;
            return -1;
        }
        if (lockFile.outcome() == RegularFileOpen::Failed) {
            *failure = failureOfOpen(*error);
            return -1;
        }
        if (!create) {
            *failure = InstanceLock::NoFailure;
            return -1;
        }
        // Made only where nothing stands, so it is a new file of ours.
        const int made =
            ::open(name.constData(), access | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (made >= 0)
            return made;
        *error = errno;
        if (*error != EEXIST) {
            *failure = failureOfOpen(*error);
            return -1;
        }
    }
    // Something keeps appearing and going at the name.
    *failure = InstanceLock::NotALockFile;
    return -1;
}

// Whether name still leads to the file open at descriptor.
bool namesFile(const QByteArray &name, int descriptor)
{
    struct stat atName = {};
    struct stat opened = {};
    return lstat(name.constData(), &atName) == 0 && fstat(descriptor, &opened) == 0
        && atName.st_dev == opened.st_dev && atName.st_ino == opened.st_ino;
}

// QLockFile compares this with the name the system gives the holder's program.
QByteArray programName()
{
    char target[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", target, sizeof target);
    // Without /proc, the name the program was started by.
    QByteArray path = length > 0 ? QByteArray(target, int(length)) : QByteArray(program_invocation_name);
    const QByteArray removed(" (deleted)");
    if (path.endsWith(removed))
        path.chop(removed.size());
    return path.mid(path.lastIndexOf('/') + 1);
}

// What QLockFile writes into the lock it holds: a build locking with it
// tells a live holder from a dead one by these lines.
QByteArray holderLines()
{
    return QByteArray::number(qint64(getpid())) + '\n' + programName() + '\n'
        + QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n'
        + QSysInfo::bootUniqueId() + '\n';
}

void writeHolder(int descriptor)
{
    const QByteArray lines = holderLines();
    if (ftruncate(descriptor, 0) == 0 && pwrite(descriptor, lines.constData(), size_t(lines.size()), 0) < 0)
        qWarning("The instance lock does not name its holder: %s", std::strerror(errno));
}
}

InstanceLock::InstanceLock(const QString &path)
    : lockPath(path)
{
}

InstanceLock::~InstanceLock()
{
    unlock();
}

bool InstanceLock::tryLock()
{
    if (descriptor >= 0)
        return true;
    const QByteArray name = QFile::encodeName(lockPath);
    lastError = 0;
    for (int attempt = 0; attempt < lockAttempts; ++attempt) {
        const int candidate = openLockFile(name, O_RDWR, true, &lastFailure, &lastError);
        if (candidate < 0)
            return false;
        if (flock(candidate, LOCK_EX | LOCK_NB) != 0) {
            lastError = errno;
            lastFailure = lastError == EWOULDBLOCK ? Held : CannotOpen;
            ::close(candidate);
            return false;
        }
        if (namesFile(name, candidate)) {
            descriptor = candidate;
            lastFailure = NoFailure;
            writeHolder(descriptor);
            return true;
        }
        ::close(candidate);
    }
    lastFailure = Held;
    return false;
}

void InstanceLock::unlock()
{
    if (descriptor < 0)
        return;
    // Removed while still held, and only our own file: a start that opened
    // it meanwhile finds its name gone once it has the lock, and opens anew.
    const QByteArray name = QFile::encodeName(lockPath);
    if (namesFile(name, descriptor))
        ::unlink(name.constData());
    ::close(descriptor);
    descriptor = -1;
}

InstanceLock::Failure InstanceLock::failure() const
{
    return lastFailure;
}

int InstanceLock::error() const
{
    return lastError;
}

QString InstanceLock::path() const
{
    return lockPath;
}

InstanceLock::Failure InstanceLock::probe(const QString &path)
{
    if (path.isEmpty())
        return NoFailure;
    Failure failure = NoFailure;
    int error = 0;
    const int descriptor = openLockFile(QFile::encodeName(path), O_RDONLY, false, &failure, &error);
    if (descriptor < 0)
        return failure;
    // Shared, so that probes at the same moment do not count each other.
    const bool free = flock(descriptor, LOCK_SH | LOCK_NB) == 0;
    ::close(descriptor);
    return free ? NoFailure : Held;
}

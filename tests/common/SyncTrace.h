#ifndef SYNCTRACE_H
#define SYNCTRACE_H

#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QString>

#include <cerrno>
#include <dlfcn.h>
#include <functional>
#include <unistd.h>

// Sees every fsync the test program makes, with the path its descriptor
// names, and may refuse it as a failing disk would. Included by one source
// file of a test program: the program's own fsync comes before the C
// library's, in our code and in Qt's.
namespace SyncTrace {

// Given the synced path (a folder's as well as a file's) on the calling
// thread; returns 0 to sync, or the error the call fails with.
using Rule = std::function<int(const QString &path)>;

struct State
{
    QMutex lock;
    Rule rule;
};

inline State &state()
{
    static State shared;
    return shared;
}

inline void setRule(const Rule &rule)
{
    QMutexLocker locked(&state().lock);
    state().rule = rule;
}

inline QString pathOf(int descriptor)
{
    char target[4096];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(descriptor);
    const ssize_t length = readlink(link.constData(), target, sizeof target);
    return length > 0 ? QFile::decodeName(QByteArray(target, int(length))) : QString();
}

} // namespace SyncTrace

extern "C" int fsync(int descriptor)
{
    using Sync = int (*)(int);
    static const Sync next = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, "fsync"));
    int refusal = 0;
    {
        QMutexLocker locked(&SyncTrace::state().lock);
        if (SyncTrace::state().rule)
            refusal = SyncTrace::state().rule(SyncTrace::pathOf(descriptor));
    }
    if (refusal != 0) {
        errno = refusal;
        return -1;
    }
    return next(descriptor);
}

#endif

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
// names, and may refuse it as a failing disk would; fdatasync the same, by a
// rule of its own, so that a test of fsync sees only those. Included by one
// source file of a test program: the program's own fsync and fdatasync come
// before the C library's, in our code and in Qt's.
namespace SyncTrace {

// Given the synced path (a folder's as well as a file's) on the calling
// thread; returns 0 to sync, or the error the call fails with.
using Rule = std::function<int(const QString &path)>;

struct State
{
    QMutex lock;
    Rule rule;
    Rule dataRule;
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

inline void setDataRule(const Rule &rule)
{
    QMutexLocker locked(&state().lock);
    state().dataRule = rule;
}

inline QString pathOf(int descriptor)
{
    char target[4096];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(descriptor);
    const ssize_t length = readlink(link.constData(), target, sizeof target);
    return length > 0 ? QFile::decodeName(QByteArray(target, int(length))) : QString();
}

using Sync = int (*)(int);

inline int sync(int descriptor, Rule State::*rule, Sync next)
{
    int refusal = 0;
    {
        QMutexLocker locked(&state().lock);
        if (state().*rule)
            refusal = (state().*rule)(pathOf(descriptor));
    }
    if (refusal != 0) {
        errno = refusal;
        return -1;
    }
    return next(descriptor);
}

} // namespace SyncTrace

extern "C" int fsync(int descriptor)
{
    static const auto next = reinterpret_cast<SyncTrace::Sync>(dlsym(RTLD_NEXT, "fsync"));
    return SyncTrace::sync(descriptor, &SyncTrace::State::rule, next);
}

extern "C" int fdatasync(int descriptor)
{
    static const auto next = reinterpret_cast<SyncTrace::Sync>(dlsym(RTLD_NEXT, "fdatasync"));
    return SyncTrace::sync(descriptor, &SyncTrace::State::dataRule, next);
}

#endif

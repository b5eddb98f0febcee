#ifndef RESIZEFAULT_H
#define RESIZEFAULT_H

#include "SyncTrace.h"

#include <sys/types.h>

// Sees every ftruncate the test program makes, with the path its descriptor
// names and the length asked for, and may refuse it as a failing disk would.
// Included (with SyncTrace, which it brings) by one source file of a test
// program: the program's own ftruncate comes before the C library's.
namespace ResizeFault {

// Called on the resizing thread; returns 0 to resize, or the error the call
// fails with.
using Rule = std::function<int(const QString &path, qint64 length)>;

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

} // namespace ResizeFault

extern "C" int ftruncate(int descriptor, off_t length) noexcept
{
    using Resize = int (*)(int, off_t);
    static const auto next = reinterpret_cast<Resize>(dlsym(RTLD_NEXT, "ftruncate"));
    int refusal = 0;
    {
        QMutexLocker locked(&ResizeFault::state().lock);
        if (ResizeFault::state().rule)
            refusal = ResizeFault::state().rule(SyncTrace::pathOf(descriptor), qint64(length));
    }
    if (refusal != 0) {
        errno = refusal;
        return -1;
    }
    return next(descriptor, length);
}

#endif

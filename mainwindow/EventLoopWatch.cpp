/*
 * Measures how long the event loop is held up, for benchmarks. fromEnvironment() opens a fresh log
 * only when the environment names one, and the watch then ticks every few milliseconds, logging
 * each gap between ticks long enough to count as a stall. The watch owns the descriptor and closes
 * it when destroyed.
 */
#include "EventLoopWatch.h"

#include <QDateTime>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

EventLoopWatch *EventLoopWatch::fromEnvironment(QObject *parent)
{
    const QByteArray path = qgetenv("KESTRUNE_STALL_LOG");
    if (path.isEmpty())
        return nullptr;
    // O_EXCL with O_NOFOLLOW refuses any file or link already at the path, so nothing existing is
    // ever appended to.
    const int descriptor =
        ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        qWarning("The event-loop log cannot be made: %s", path.constData());
        return nullptr;
    }
    return new EventLoopWatch(descriptor, parent);
}

EventLoopWatch::EventLoopWatch(int descriptor, QObject *parent)
    : QObject(parent)
    , descriptor(descriptor)
{
    ticker.setInterval(tickMs);
    connect(&ticker, &QTimer::timeout, this, &EventLoopWatch::tick);
    ticker.start();
    // The first tick comes once the loop runs.
    QTimer::singleShot(0, this, [this] {
        writeLine("ready " + QByteArray::number(QDateTime::currentMSecsSinceEpoch()));
        // Until this runs, sinceTick is invalid and tick() returns, so waiting for startup is not
        // logged as a stall.
        sinceTick.start();
    });
}

EventLoopWatch::~EventLoopWatch()
{
    ::close(descriptor);
}

void EventLoopWatch::tick()
{
    if (!sinceTick.isValid())
        return;
    // restart() returns the time since the last tick and resets it: a tick arriving 27 ms after
    // the last gives gap 27, at least 20, so one stall line is written.
    const qint64 gap = sinceTick.restart();
    if (gap >= reportMs)
        writeLine("stall " + QByteArray::number(QDateTime::currentMSecsSinceEpoch()) + ' ' + QByteArray::number(gap));
}

void EventLoopWatch::writeLine(const QByteArray &line)
{
    const QByteArray whole = line + '\n';
    // One short line, written whole or not at all; a log is no reason to stop.
    while (::write(descriptor, whole.constData(), size_t(whole.size())) < 0 && errno == EINTR) {
    }
}

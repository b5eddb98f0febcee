#ifndef EVENTLOOPWATCH_H
#define EVENTLOOPWATCH_H

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

// For benchmarks: how long the event loop was held up. With the environment
// variable KESTRUNE_STALL_LOG naming a file that does not exist yet, the
// file is made (0600) and gets the line "ready <ms>" at the loop's first
// turn, then "stall <ms> <gap>" for every gap of at least reportMs between
// two ticks of a tickMs timer, <ms> being the time since the epoch when the
// gap ended. Without the variable nothing is watched.
class EventLoopWatch : public QObject
{
    Q_OBJECT
public:
    static const int tickMs = 5;
    static const int reportMs = 20;

    // A watch owned by parent when the variable is set; null otherwise.
    static EventLoopWatch *fromEnvironment(QObject *parent);
    ~EventLoopWatch() override;

private:
    EventLoopWatch(int descriptor, QObject *parent);
    void tick();
    void writeLine(const QByteArray &line);

    const int descriptor;
    QTimer ticker;
    QElapsedTimer sinceTick;
};

#endif

#ifndef MANAGERSTART_H
#define MANAGERSTART_H

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QStringList>

#include <sys/types.h>

// Starts the manager with a download on its command line and learns whether
// it took it. The manager's standard output is a pipe to us, which it keeps
// open until the download is safe: then it either exits, with status 0 when
// it took the download, or closes it and runs on as the running instance.
class ManagerStart
{
public:
    enum Outcome { Taken, TooLarge, NotStarted, Refused, TimedOut };

    static constexpr int defaultTimeoutMs = 10000;

    // Starts program, found on the search path, without a shell and in a
    // session of its own (a browser may kill our process group), and waits
    // at most timeoutMs for its answer.
    static Outcome run(const QString &program, const QStringList &arguments, int timeoutMs);

    // True when each element of commandLine fits the system's limit for one
    // argument and all of them, with our environment, fit its total limit
    // with room to spare.
    static bool fitsCommandLine(const QList<QByteArray> &commandLine);

private:
    static Outcome startAndAwait(const QByteArray &path, const QList<QByteArray> &commandLine,
                                 int timeoutMs);
    static Outcome outcomeOfStarted(pid_t child, int output, int execError, int timeoutMs);
    [[noreturn]] static void execInChild(const QByteArray &path, char *const argv[], int output,
                                         int nullDevice, int execError);
    // The errno of a failed exec, or 0 once the program runs.
    static int execErrorOf(int execError);
    static Outcome awaitAnswer(pid_t child, int output, QDeadlineTimer deadline);
    // Reads and drops output until its end; false when the deadline passed first.
    static bool readsToEnd(int output, QDeadlineTimer deadline);
    static Outcome outcomeOfEnded(pid_t child, QDeadlineTimer deadline);
    static bool isExiting(pid_t child);
};

#endif

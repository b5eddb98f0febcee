#include "ManagerStart.h"

#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char **environ;

namespace {
// What the kernel puts beside the arguments (the program's path and its own
// entries) and a margin for a system that counts a little differently.
constexpr qint64 commandLineHeadroom = 16 * 1024;
// The kernel never gives the arguments more than three quarters of its
// 8 MiB stack limit, whatever the resource limit says.
constexpr qint64 kernelCommandLineCap = 6 * 1024 * 1024;
// Set in the flags of /proc/<pid>/stat from the start of a process's exit.
constexpr qulonglong exitingFlag = 0x4;

qint64 longestArgumentBytes()
{
    // Linux takes one argument of at most 32 pages, its NUL included.
    return 32 * qint64(sysconf(_SC_PAGESIZE));
}

qint64 commandLineBudget()
{
    const qint64 argumentMax = sysconf(_SC_ARG_MAX);
    return qMin(argumentMax > 0 ? argumentMax : longestArgumentBytes(), kernelCommandLineCap);
}

void closeIfOpen(int descriptor)
{
    if (descriptor >= 0)
        ::close(descriptor);
}

// In the child before exec. A browser that started us with a standard
// descriptor closed hands its number to the next one we open, and that one
// closes at exec unless told otherwise.
bool placeAt(int descriptor, int target)
{
    if (descriptor == target)
        return fcntl(target, F_SETFD, 0) == 0;
    return dup2(descriptor, target) == target;
}

void pauseBriefly()
{
    const timespec millisecond = { 0, 1000 * 1000 };
    nanosleep(&millisecond, nullptr);
}
} // namespace

ManagerStart::Outcome ManagerStart::run(const QString &program, const QStringList &arguments,
                                        int timeoutMs)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return NotStarted;
    // The manager reads its arguments as UTF-8, whatever the locale.
    QList<QByteArray> commandLine{ QFile::encodeName(program) };
    for (const QString &argument : arguments)
        commandLine << argument.toUtf8();
    if (!fitsCommandLine(commandLine))
        return TooLarge;
    return startAndAwait(QFile::encodeName(path), commandLine, timeoutMs);
}

bool ManagerStart::fitsCommandLine(const QList<QByteArray> &commandLine)
{
    const qint64 longest = longestArgumentBytes();
    qint64 total = commandLineHeadroom;
    for (const QByteArray &argument : commandLine) {
        if (argument.size() + 1 > longest)
            return false;
        total += argument.size() + 1 + qint64(sizeof(char *));
    }
    for (char **entry = environ; entry && *entry; ++entry)
        total += qint64(std::strlen(*entry)) + 1 + qint64(sizeof(char *));
    return total <= commandLineBudget();
}

ManagerStart::Outcome ManagerStart::startAndAwait(const QByteArray &path,
                                                  const QList<QByteArray> &commandLine, int timeoutMs)
{
    // Prepared before the fork: the child does nothing but set up and exec.
    std::vector<char *> argv;
    for (const QByteArray &argument : commandLine)
        argv.push_back(const_cast<char *>(argument.constData()));
    argv.push_back(nullptr);
    int output[2] = { -1, -1 };
    int execError[2] = { -1, -1 };
    const int nullDevice = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    const bool prepared = nullDevice >= 0 && pipe2(output, O_CLOEXEC) == 0
                          && pipe2(execError, O_CLOEXEC) == 0;
    // A browser that ignores SIGCHLD would hand that on to us, and the
    // manager's status would be lost.
    struct sigaction byDefault = {};
    byDefault.sa_handler = SIG_DFL;
    sigaction(SIGCHLD, &byDefault, nullptr);

    const pid_t child = prepared ? fork() : -1;
    if (child == 0)
        execInChild(path, argv.data(), output[1], nullDevice, execError[1]);
    for (const int ours : { nullDevice, output[1], execError[1] })
        closeIfOpen(ours);
    const Outcome outcome = child > 0 ? outcomeOfStarted(child, output[0], execError[0], timeoutMs)
                                      : NotStarted;
    closeIfOpen(output[0]);
    closeIfOpen(execError[0]);
    return outcome;
}

ManagerStart::Outcome ManagerStart::outcomeOfStarted(pid_t child, int output, int execError,
                                                     int timeoutMs)
{
    const int error = execErrorOf(execError);
    if (error == 0)
        return awaitAnswer(child, output, QDeadlineTimer(timeoutMs));
    waitpid(child, nullptr, 0);
    return error == E2BIG ? TooLarge : NotStarted;
}

void ManagerStart::execInChild(const QByteArray &path, char *const argv[], int output, int nullDevice,
                               int execError)
{
    // Only async-signal-safe calls from here on. Nothing of the manager may
    // write into or hold open the browser's channels: the browser may read
    // our standard error, and a manager writing there after the browser
    // closed it would die of SIGPIPE in the middle of its downloads.
    setsid();
    // A manager without its output on our pipe could never answer, and one
    // writing into the browser's channel would break it: it is not started.
    if (placeAt(nullDevice, STDIN_FILENO) && placeAt(output, STDOUT_FILENO)
        && placeAt(nullDevice, STDERR_FILENO)) {
#ifdef CLOSE_RANGE_CLOEXEC
        close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
#endif
        execv(path.constData(), argv);
    }
    const int error = errno;
    const ssize_t reported = write(execError, &error, sizeof error);
    _exit(reported == ssize_t(sizeof error) ? 127 : 126);
}

int ManagerStart::execErrorOf(int execError)
{
    // The pipe closes on a successful exec; a failed one writes its errno.
    int error = 0;
    ssize_t got;
    do {
        got = ::read(execError, &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    return got == ssize_t(sizeof error) ? error : 0;
}

ManagerStart::Outcome ManagerStart::awaitAnswer(pid_t child, int output, QDeadlineTimer deadline)
{
    if (!readsToEnd(output, deadline))
        return TimedOut;
    return outcomeOfEnded(child, deadline);
}

bool ManagerStart::readsToEnd(int output, QDeadlineTimer deadline)
{
    char drained[4096];
    for (;;) {
        pollfd ready = { output, POLLIN, 0 };
        const int polled = poll(&ready, 1, int(qMax<qint64>(0, deadline.remainingTime())));
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled <= 0)
            return false;
        const ssize_t got = ::read(output, drained, sizeof drained);
        if (got == 0)
            return true;
        if (got < 0 && errno != EINTR && errno != EAGAIN)
            return true;
    }
}

ManagerStart::Outcome ManagerStart::outcomeOfEnded(pid_t child, QDeadlineTimer deadline)
{
    // A process closes its files on its way out before its status can be
    // collected, so an ended output alone does not tell an exit from a
    // running instance that closed it.
    for (;;) {
        int status = 0;
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended < 0 && errno == EINTR)
            continue;
        if (ended == child)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Taken : Refused;
        if (ended < 0)
            return Refused;
        if (!isExiting(child))
            return Taken;
        if (deadline.hasExpired())
            return TimedOut;
        pauseBriefly();
    }
}

bool ManagerStart::isExiting(pid_t child)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(child));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    // The name in parentheses may hold blanks and parentheses of its own.
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 1).simplified().split(' ');
    if (fields.size() < 7)
        return false;
    const QByteArray state = fields.at(0);
    return state == "Z" || state == "X" || (fields.at(6).toULongLong() & exitingFlag) != 0;
}

/*
 * Installs SIGABRT and SIGSEGV handlers that, on a crash, point standard error at a private log,
 * run a debugger against the dying process to write its backtrace there, and then raise the signal
 * again under its default action so that the process ends as it would have. install() must run
 * first: it copies the log paths, the executable path, the pid text, the debugger's location and
 * the header into fixed static buffers, because the handler can neither allocate nor call Qt. The
 * primary log is tried first. If it cannot be opened or made, the fallback in the cache folder is
 * used, and a prepared notice naming that file goes to standard error.
 */
#include "CrashHandler.h"

#include "PrivateFolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <csignal>
#include <cstdio>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
const char crashLogPath[] = "/tmp/kestrune.log";

// Filled by install() and only read in the handler; an empty string means that path is
// unavailable.
char primaryLogPath[4096];
char fallbackLogPath[4096];
char fallbackNotice[4200];
size_t fallbackNoticeLength = 0;
char executablePath[512];
char processIdText[24];
char debuggerPath[4096];
char headerLine[640];
size_t headerLength = 0;
// The debugger's argv runs in batch mode without an init file, prints the current thread and its
// backtrace, and is given the executable and pid to attach to; it points into buffers that are
// filled later.
char *debuggerArguments[] = {
    debuggerPath, const_cast<char *>("--batch"), const_cast<char *>("-n"),
    const_cast<char *>("-ex"), const_cast<char *>("thread"),
    const_cast<char *>("-ex"), const_cast<char *>("bt"),
    executablePath, processIdText, nullptr
};

bool copyPath(const QString &path, char *target, size_t capacity)
{
    const QByteArray encoded = QFile::encodeName(path);
    // An empty or too long path leaves an empty string, which openPrivateLog rejects; the + 1 also
    // copies the NUL that QByteArray keeps.
    if (encoded.isEmpty() || size_t(encoded.size()) >= capacity) {
        target[0] = '\0';
        return false;
    }
    std::memcpy(target, encoded.constData(), size_t(encoded.size()) + 1);
    return true;
}

void prepareLogPaths(const QString &log, const QString &fallbackFolder)
{
    copyPath(log, primaryLogPath, sizeof primaryLogPath);
    // Reset first, so a later install without a usable fallback writes no notice.
    fallbackNoticeLength = 0;
    if (!PrivateFolder::make(fallbackFolder)
        || !copyPath(QDir(fallbackFolder).absoluteFilePath(QStringLiteral("kestrune.log")), fallbackLogPath,
                     sizeof fallbackLogPath))
        return;
    const int written = std::snprintf(fallbackNotice, sizeof fallbackNotice, "kestrune: crash log written to %s\n",
                                      fallbackLogPath);
    // snprintf returns the length it wanted; clamping to the buffer minus its NUL keeps a cut-off
    // notice in bounds, and an error gives an empty one.
    fallbackNoticeLength = written > 0 ? qMin(size_t(written), sizeof fallbackNotice - 1) : 0;
}

// Only a regular file of ours, with one name and no access for others.
bool isPrivateLog(int descriptor)
{
    struct stat info = {};
    // A link count above 1 means the file has another name as well, and it is refused.
    return fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid()
        && info.st_nlink == 1 && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// Async-signal-safe. Never waits on open (a planted FIFO), never follows a
// symlink; whatever else holds the name is removed and the file made anew.
int openPrivateLog(const char *path)
{
    if (path[0] == '\0')
        return -1;
    int log = open(path, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (log >= 0) {
        if (isPrivateLog(log) && ftruncate(log, 0) == 0) {
            // Blocking mode returns once the file is known to be regular, so writes to it do not
            // fail with EAGAIN.
            fcntl(log, F_SETFL, fcntl(log, F_GETFL) & ~O_NONBLOCK);
            return log;
        }
        close(log);
    }
    // Even when unlink fails, O_EXCL makes the create fail while anything holds the name, so only
    // a file made here with mode 0600 is written.
    unlink(path);
    return open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
}

void prepareTraceArguments()
{
    // readlink writes no terminating NUL, so one byte is kept spare for it; an error or empty
    // result gives the bare program name.
    const ssize_t length = readlink("/proc/self/exe", executablePath, sizeof executablePath - 1);
    if (length > 0)
        executablePath[length] = '\0';
    else
        std::strcpy(executablePath, "kestrune");
    // The pid is formatted now, because the handler cannot call snprintf.
    std::snprintf(processIdText, sizeof processIdText, "%d", int(getpid()));
    const QByteArray debugger = QStandardPaths::findExecutable(QStringLiteral("gdb")).toLocal8Bit();
    // A debugger not found gives an empty path, which printStackTrace checks before exec; a path
    // too long leaves the buffer unchanged.
    if (size_t(debugger.size()) < sizeof debuggerPath)
        std::memcpy(debuggerPath, debugger.constData(), size_t(debugger.size()) + 1);
    const int written = std::snprintf(headerLine, sizeof headerLine, "stack trace for %s pid=%s\n",
                                      executablePath, processIdText);
    headerLength = written > 0 ? qMin(size_t(written), sizeof headerLine - 1) : 0;
}

void writeAll(int descriptor, const char *data, size_t length)
{
    while (length > 0) {
        const ssize_t written = write(descriptor, data, length);
        // An error, an interruption or a zero-byte write ends the copy rather than looping on.
        if (written <= 0)
            return;
        data += written;
        length -= size_t(written);
    }
}

void traceAndRaise(int signalNumber)
{
    // Defaults come back first, so a fault inside the handler, or the final raise, ends the
    // process instead of entering the handler again.
    signal(SIGABRT, SIG_DFL);
    signal(SIGSEGV, SIG_DFL);
    int log = openPrivateLog(primaryLogPath);
    if (log < 0) {
        log = openPrivateLog(fallbackLogPath);
        if (log >= 0)
            writeAll(STDERR_FILENO, fallbackNotice, fallbackNoticeLength);
    }
    if (log >= 0) {
        // stderr is saved, pointed at the log, and restored afterwards, so the debugger child
        // inherits the log while the process gets its own stderr back.
        const int savedError = dup(STDERR_FILENO);
        dup2(log, STDERR_FILENO);
        close(log);
        printStackTrace();
        if (savedError >= 0) {
            dup2(savedError, STDERR_FILENO);
            close(savedError);
        }
    }
    // With the default action in place, the process is ended by the original signal.
    raise(signalNumber);
}
}

QString CrashHandler::logPath()
{
    // A relative path, or one ending in a slash, gives the default; an unset variable reads as
    // empty, which is not absolute.
    const QString chosen = qEnvironmentVariable("KESTRUNE_CRASH_LOG");
    if (QDir::isAbsolutePath(chosen) && !chosen.endsWith(QLatin1Char('/')))
        return chosen;
    return QString::fromLatin1(crashLogPath);
}

void CrashHandler::install()
{
    install(logPath(),
            QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
                .absoluteFilePath(QStringLiteral("kestrune")));
}

void CrashHandler::install(const QString &log, const QString &fallbackFolder)
{
    // Both finish before the handlers are set, so a crash never finds the buffers still unfilled.
    prepareLogPaths(log, fallbackFolder);
    prepareTraceArguments();
    signal(SIGABRT, abortHandler);
    signal(SIGSEGV, segvHandler);
}

void abortHandler(int)
{
    traceAndRaise(SIGABRT);
}

void segvHandler(int)
{
    traceAndRaise(SIGSEGV);
}

void printStackTrace()
{
    // Yama may forbid a child to attach to its parent unless allowed.
    prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
    // Unlike fork(), takes no allocator lock that the fault may have left held.
    const pid_t child = _Fork();
    // The child writes the header into the log, which it holds as stderr and now as stdout too,
    // before becoming the debugger.
    if (child == 0) {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        writeAll(STDOUT_FILENO, headerLine, headerLength);
        if (debuggerPath[0] != '\0') {
            // The pending alarm survives exec and ends a debugger that hangs.
            alarm(CrashHandler::debuggerTimeLimit);
            execv(debuggerPath, debuggerArguments);
        }
        // Reached when no debugger was found or exec failed; _exit skips atexit handlers and stdio
        // flushing.
        _exit(127);
    }
    // When _Fork fails, no trace is written and the caller goes on to raise the signal.
    if (child > 0) {
        int status = 0;
        // Waiting, and retrying only when interrupted, keeps the process alive and unchanged until
        // the debugger has finished reading it.
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
}

#include "CrashHandler.h"

#include <QByteArray>
#include <QStandardPaths>

#include <csignal>
#include <cstdio>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
const char crashLogPath[] = "/tmp/kestrune.log";

char executablePath[512];
char processIdText[24];
char debuggerPath[4096];
char headerLine[640];
size_t headerLength = 0;
char *debuggerArguments[] = {
    debuggerPath, const_cast<char *>("--batch"), const_cast<char *>("-n"),
    const_cast<char *>("-ex"), const_cast<char *>("thread"),
    const_cast<char *>("-ex"), const_cast<char *>("bt"),
    executablePath, processIdText, nullptr
};

void prepareTraceArguments()
{
    const ssize_t length = readlink("/proc/self/exe", executablePath, sizeof executablePath - 1);
    if (length > 0)
        executablePath[length] = '\0';
    else
        std::strcpy(executablePath, "kestrune");
    std::snprintf(processIdText, sizeof processIdText, "%d", int(getpid()));
    const QByteArray debugger = QStandardPaths::findExecutable(QStringLiteral("gdb")).toLocal8Bit();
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
        if (written <= 0)
            return;
        data += written;
        length -= size_t(written);
    }
}

void traceAndRaise(int signalNumber)
{
    signal(SIGABRT, SIG_DFL);
    signal(SIGSEGV, SIG_DFL);
    // No symlink planted in /tmp may redirect the log, and only we read it.
    const int log = open(crashLogPath, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (log >= 0) {
        const int savedError = dup(STDERR_FILENO);
        dup2(log, STDERR_FILENO);
        close(log);
        printStackTrace();
        if (savedError >= 0) {
            dup2(savedError, STDERR_FILENO);
            close(savedError);
        }
    }
    raise(signalNumber);
}
}

const char *CrashHandler::logPath()
{
    return crashLogPath;
}

void CrashHandler::install()
{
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
    if (child == 0) {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        writeAll(STDOUT_FILENO, headerLine, headerLength);
        if (debuggerPath[0] != '\0') {
            // The pending alarm survives exec and ends a debugger that hangs.
            alarm(CrashHandler::debuggerTimeLimit);
            execv(debuggerPath, debuggerArguments);
        }
        _exit(127);
    }
    if (child > 0) {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
}

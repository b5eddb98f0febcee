#ifndef CRASHHANDLER_H
#define CRASHHANDLER_H

#include <QString>

// On SIGABRT or SIGSEGV, writes a debugger backtrace of the dying process to
// the crash log and lets the signal end the process as usual. Everything the
// handler needs is prepared by install(), so that the handler itself makes
// only async-signal-safe calls.
//
// Nothing planted at the log's path can block or read the log: it is opened
// without waiting and used only when it is a regular file of this user with
// mode 0600; anything else is replaced, and when that is not allowed the log
// goes to the user's own cache folder, and the first line on standard error
// says where.
class CrashHandler
{
public:
    // "/tmp/kestrune.log", unless KESTRUNE_CRASH_LOG names another file by
    // its absolute path (a test gives each program it starts a log of its own).
    static QString logPath();
    // Installs abortHandler for SIGABRT, then segvHandler for SIGSEGV, with
    // the log at logPath() and "kestrune" in the cache folder as fallback.
    static void install();
    static void install(const QString &log, const QString &fallbackFolder);
    // Longest wait for the debugger, in seconds.
    static constexpr unsigned debuggerTimeLimit = 30;
};

void abortHandler(int signalNumber);
void segvHandler(int signalNumber);
void printStackTrace();

#endif

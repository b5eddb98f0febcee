#ifndef CRASHHANDLER_H
#define CRASHHANDLER_H

// On SIGABRT or SIGSEGV, writes a debugger backtrace of the dying process to
// the crash log and lets the signal end the process as usual. Everything the
// handler needs is prepared by install(), so that the handler itself makes
// only async-signal-safe calls.
class CrashHandler
{
public:
    static const char *logPath();
    // Installs abortHandler for SIGABRT, then segvHandler for SIGSEGV.
    static void install();
    // Longest wait for the debugger, in seconds.
    static constexpr unsigned debuggerTimeLimit = 30;
};

void abortHandler(int signalNumber);
void segvHandler(int signalNumber);
void printStackTrace();

#endif

/*
 * Turns SIGHUP and SIGTERM into bytes the GUI thread can wait for: each handler writes one byte to
 * end 0 of its socket pair, and the GUI side watches end 1 through hupReadDescriptor or
 * termReadDescriptor and takes the byte with consumeHup or consumeTerm. createSocketPairs must run
 * before install, so that the handlers have a descriptor to write to.
 */
#include "TerminationSignals.h"

#include <QtGlobal>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int hupPair[2] = { -1, -1 };
int termPair[2] = { -1, -1 };

void notify(int descriptor)
{
    // write may change errno while the interrupted code could be about to read it, so errno is put
    // back before the handler returns.
    const int savedErrno = errno;
    const char byte = 1;
    if (write(descriptor, &byte, sizeof byte) < 0) {
        // Nothing can be reported from a signal handler.
    }
    errno = savedErrno;
}

void consume(int descriptor)
{
    char byte = 0;
    if (read(descriptor, &byte, sizeof byte) < 0) {
        // A spurious wake-up leaves nothing to read.
    }
}

bool installHandler(int signalNumber, void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // With SA_RESTART, slow system calls interrupted by the signal resume instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    return sigaction(signalNumber, &action, nullptr) == 0;
}
}

void TerminationSignals::createSocketPairs()
{
    if (hupPair[0] >= 0)
        return;
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, hupPair))
        qFatal("Couldn't create HUP socketpair");
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, termPair))
        qFatal("Couldn't create TERM socketpair");
}

bool TerminationSignals::install()
{
    const bool hupInstalled = installHandler(SIGHUP, hupSignalHandler);
    const bool termInstalled = installHandler(SIGTERM, termSignalHandler);
    return hupInstalled && termInstalled;
}

int TerminationSignals::hupReadDescriptor()
{
    return hupPair[1];
}

int TerminationSignals::termReadDescriptor()
{
    return termPair[1];
}

void TerminationSignals::consumeHup()
{
    consume(hupPair[1]);
}

void TerminationSignals::consumeTerm()
{
    consume(termPair[1]);
}

void hupSignalHandler(int)
{
    notify(hupPair[0]);
}

void termSignalHandler(int)
{
    notify(termPair[0]);
}

#include "VirtualScreen.h"

#include <QByteArray>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
const int startTimeoutMs = 10000;

// Xvfb has only its built-in "fixed" font; twm's default fonts would stop it.
const char windowManagerSettings[] = "TitleFont \"fixed\"\nResizeFont \"fixed\"\nMenuFont \"fixed\"\n"
                                     "IconFont \"fixed\"\nIconManagerFont \"fixed\"\nUsePPosition \"on\"\n"
                                     "RandomPlacement\nNoGrabServer\n";

void stopChild(pid_t &child)
{
    if (child <= 0)
        return;
    ::kill(child, SIGTERM);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    child = -1;
}

// The display number Xvfb writes once it accepts clients, or -1.
int readDisplayNumber(int fd)
{
    QByteArray number;
    pollfd ready{fd, POLLIN, 0};
    while (::poll(&ready, 1, startTimeoutMs) > 0) {
        char byte = 0;
        if (::read(fd, &byte, 1) != 1)
            break;
        if (byte == '\n')
            return number.isEmpty() ? -1 : number.toInt();
        number += byte;
    }
    return -1;
}
}

VirtualScreen::VirtualScreen(const QSize &size)
{
    int channel[2];
    if (::pipe(channel) != 0) {
        problem = QStringLiteral("no pipe for Xvfb");
        return;
    }
    const QByteArray screen = QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height()) + "x24";
    const QByteArray fd = QByteArray::number(channel[1]);
    const pid_t testProgram = ::getpid();
    server = ::fork();
    if (server == 0) {
        ::close(channel[0]);
        // A test program that crashes or is killed at its time-out runs no
        // destructor: the server ends with it all the same, and never keeps
        // the test's output open.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != testProgram)
            ::_exit(127);
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.constData(), "-screen", "0", screen.constData(), "-nolisten",
                 "tcp", static_cast<char *>(nullptr));
        ::_exit(127);
    }
    ::close(channel[1]);
    const int display = server > 0 ? readDisplayNumber(channel[0]) : -1;
    ::close(channel[0]);
    if (display < 0) {
        problem = QStringLiteral("Xvfb did not start (it comes with the test packages of scripts/install-deps.sh)");
        stop();
        return;
    }
    qputenv("DISPLAY", ":" + QByteArray::number(display));
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_XCB_GL_INTEGRATION", "none");
}

VirtualScreen::~VirtualScreen()
{
    stop();
}

bool VirtualScreen::startWindowManager()
{
    if (server <= 0 || windowManager > 0)
        return windowManager > 0;
    // The settings reach twm through a pipe, so no file is left behind.
    int channel[2];
    if (::pipe(channel) != 0)
        return false;
    const ssize_t length = ssize_t(sizeof windowManagerSettings - 1);
    const bool written = ::write(channel[1], windowManagerSettings, size_t(length)) == length;
    ::close(channel[1]);
    if (!written) {
        ::close(channel[0]);
        return false;
    }
    const QByteArray settings = "/dev/fd/" + QByteArray::number(channel[0]);
    const pid_t testProgram = ::getpid();
    windowManager = ::fork();
    if (windowManager == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != testProgram)
            ::_exit(127);
        // Its complaints about missing character sets are no test output.
        const int quiet = ::open("/dev/null", O_WRONLY);
        if (quiet >= 0)
            ::dup2(quiet, STDERR_FILENO);
        ::execlp("twm", "twm", "-f", settings.constData(), static_cast<char *>(nullptr));
        ::_exit(127);
    }
    ::close(channel[0]);
    return windowManager > 0;
}

void VirtualScreen::stop()
{
    stopChild(windowManager);
    stopChild(server);
}

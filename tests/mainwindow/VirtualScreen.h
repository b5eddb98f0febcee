#ifndef VIRTUALSCREEN_H
#define VIRTUALSCREEN_H

#include <QSize>
#include <QString>

#include <sys/types.h>

// A virtual X screen of a chosen size for one test program: starts Xvfb on a
// free display, points DISPLAY and the Qt platform at it, and stops it again,
// also when the program ends without its destructors.
// Create it in main, before the application object.
class VirtualScreen
{
public:
    explicit VirtualScreen(const QSize &size);
    ~VirtualScreen();
    VirtualScreen(const VirtualScreen &) = delete;
    VirtualScreen &operator=(const VirtualScreen &) = delete;

    bool isRunning() const { return server > 0; }
    // Starts a small reparenting window manager (twm) on the screen, so that
    // windows get a title bar and frame as on a desktop; stopped with the
    // screen. Its windows are placed where they ask to be.
    bool startWindowManager();
    QString error() const { return problem; }
    pid_t serverProcess() const { return server; }

private:
    void stop();

    pid_t server = -1;
    pid_t windowManager = -1;
    QString problem;
};

#endif

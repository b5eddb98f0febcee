#ifndef SYSTEMTRAYPROBE_H
#define SYSTEMTRAYPROBE_H

#include <functional>

// Whether the desktop has a system tray the window can hide in. A hidden
// window with no tray to bring it back is lost, so every hide asks first.
// Tests stand in for desktops with and without a tray host.
class SystemTrayProbe
{
public:
    static bool isAvailable();
    // An empty function brings back the desktop's own answer.
    static void setStandIn(std::function<bool()> probe);

private:
    static std::function<bool()> &standIn();
};

#endif

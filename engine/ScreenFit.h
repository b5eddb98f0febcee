#ifndef SCREENFIT_H
#define SCREENFIT_H

#include <QMargins>
#include <QRect>
#include <QSize>

class QWindow;

// Where a window goes so that all of it, the window manager's title bar and
// frame included, lies within a screen's available area.
class ScreenFit
{
public:
    // The client geometry for a window that wants the given client size:
    // shrunk in the given directions until client and frame fit the area, the
    // frame centred there, or at the area's top and left where it is larger.
    static QRect clientGeometry(const QRect &area, const QSize &wanted, const QMargins &frame,
                                Qt::Orientations shrinking = Qt::Horizontal | Qt::Vertical);
    // The window's frame and its screen's available area, once the window
    // manager made the frame known; false before.
    static bool knownFrame(const QWindow *window, QMargins *frame, QRect *area);
};

#endif

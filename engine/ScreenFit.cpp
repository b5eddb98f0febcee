/*
 * Works out where a window's client area goes so that client and frame fit a screen's available
 * area, taking frame and area from a window once its frame is known.
 */
#include "ScreenFit.h"

#include <QScreen>
#include <QWindow>

QRect ScreenFit::clientGeometry(const QRect &area, const QSize &wanted, const QMargins &frame,
                                Qt::Orientations shrinking)
{
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    // Example: area 1000x800 and frame 20 wide, 40 tall bound wanting 1200x600 to 980x600;
    // expandedTo keeps a frame larger than the area from giving a negative size.
    QSize client = wanted.boundedTo(area.size() - frameSize).expandedTo(QSize(0, 0));
    if (!(shrinking & Qt::Horizontal))
        client.setWidth(wanted.width());
    if (!(shrinking & Qt::Vertical))
        client.setHeight(wanted.height());
    const QSize outer = client + frameSize;
    // Larger than the area where it may not shrink, it keeps its title bar there.
    const QPoint outerTopLeft(qMax(area.left(), area.center().x() - (outer.width() - 1) / 2),
                              qMax(area.top(), area.center().y() - (outer.height() - 1) / 2));
    // The centred point is the frame's corner, so the client starts one frame edge further in.
    return QRect(outerTopLeft + QPoint(frame.left(), frame.top()), client);
}

bool ScreenFit::knownFrame(const QWindow *window, QMargins *frame, QRect *area)
{
    // Null margins mean the window manager has not reported a frame yet.
    if (!window || !window->screen() || window->frameMargins().isNull())
        return false;
    *frame = window->frameMargins();
    *area = window->screen()->availableGeometry();
    return true;
}

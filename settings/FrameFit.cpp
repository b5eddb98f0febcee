#include "FrameFit.h"

#include "engine/ScreenFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

FrameFit::FrameFit(QWidget *window, Qt::Orientations shrinking, Refit refit)
    : QObject(window)
    , window(window)
    , shrinking(shrinking)
    , refit(refit)
{
    window->installEventFilter(this);
}

void FrameFit::centreOnScreen()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        placeWithin(screen->availableGeometry(), QMargins());
}

void FrameFit::placeWithin(const QRect &area, const QMargins &frame)
{
    const QRect client = ScreenFit::clientGeometry(area, window->size(), frame, shrinking);
    if (client.size() != window->size()) {
        // A window of fixed size keeps it fixed, at the size that fits.
        if (window->minimumSize() == window->maximumSize())
            window->setFixedSize(client.size());
        else
            window->resize(client.size());
    }
    // A window's position is its frame's.
    window->move(client.topLeft() - QPoint(frame.left(), frame.top()));
}

void FrameFit::fitOnceFrameKnown()
{
    if (!pending || !window->isVisible() || window->isMinimized())
        return;
    // The window manager sizes a maximised or full-screen window itself.
    if (window->isMaximized() || window->isFullScreen()) {
        pending = false;
        return;
    }
    QMargins frame;
    QRect area;
    if (!ScreenFit::knownFrame(window->windowHandle(), &frame, &area))
        return;
    pending = false;
    if (!area.contains(window->geometry().marginsAdded(frame)))
        placeWithin(area, frame);
}

// The window manager moves a window into its frame, or gives it its size,
// once it has framed it: the frame is known from then on.
bool FrameFit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window) {
        switch (event->type()) {
        case QEvent::Resize:
            if (refit == OnEveryResize)
                pending = true;
            fitOnceFrameKnown();
            break;
        case QEvent::Move:
        case QEvent::WindowStateChange:
            fitOnceFrameKnown();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

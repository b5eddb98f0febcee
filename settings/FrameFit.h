#ifndef FRAMEFIT_H
#define FRAMEFIT_H

#include <QMargins>
#include <QObject>
#include <QRect>

class QWidget;

// Keeps a top-level window within its screen's available area, the title bar
// and frame of the window manager included. The frame is known only once the
// window manager has framed the window; until then it counts as none, and the
// window is fitted again as soon as it is known.
class FrameFit : public QObject
{
public:
    enum Refit {
        // Fitted once after the first showing: the user may move it elsewhere.
        Once,
        // Fitted again whenever its size changes, as when a part of it opens.
        OnEveryResize
    };

    // Watches window, which may give up size in the shrinking directions only.
    FrameFit(QWidget *window, Qt::Orientations shrinking, Refit refit);

    // Centres the window on the primary screen, before its frame is known.
    void centreOnScreen();
    // Fits the window with the given frame margins into area, centred; a
    // window larger than the area keeps its title bar on the screen.
    void placeWithin(const QRect &area, const QMargins &frame);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitOnceFrameKnown();

    QWidget *const window;
    const Qt::Orientations shrinking;
    const Refit refit;
    bool pending = true;
};

#endif

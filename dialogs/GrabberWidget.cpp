/*
 * A frameless, always-on-top label that the user drags with the left button; its corner is saved
 * on every move and restored on construction. A left click without movement pops up the menu, as
 * does a right click, and each left press restarts a timer that closes the label when it fires.
 */
#include "GrabberWidget.h"

#include "FloatingPosition.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

namespace {
const QString storeName = QStringLiteral("GrabberWidget");
const int pressHideDelayMs = 10000;
const double unsetCoordinateFallback = 100;
}

GrabberWidget::GrabberWidget(QWidget *parent)
    : QLabel(parent, Qt::FramelessWindowHint | Qt::SubWindow | Qt::WindowStaysOnTopHint)
    , menu(new QMenu(this))
    , hideTimer(new QTimer(this))
{
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &GrabberWidget::contextMenu);
    menu->setStyleSheet(QStringLiteral("color: white;"));
    closeAction = menu->addAction(tr("Close"));
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
    connect(hideTimer, &QTimer::timeout, this, &GrabberWidget::hideWidget);
    setWindowTitle(tr("Grabber"));

    setStyleSheet(QStringLiteral("border: 1px solid black;background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,"
                                 "stop: 0 gray, stop: .4 rgba(20,20,20,255));"));
    setScaledContents(true);
    setAlignment(Qt::AlignCenter);
    setMaximumSize(300, 30);

    const QPointF stored = FloatingPosition::read(storeName);
    // A stored 0, which is also what a missing entry reads as, opens the label at 100 on that
    // axis.
    posX = stored.x() == 0 ? unsetCoordinateFallback : stored.x();
    posY = stored.y() == 0 ? unsetCoordinateFallback : stored.y();
    setGeometry(int(posX), int(posY), 300, 30);
    setFixedSize(300, 30);
}

void GrabberWidget::hideWidget()
{
    // Stopped first so the timer does not fire again for a label that may be shown once more.
    hideTimer->stop();
    close();
}

void GrabberWidget::contextMenu()
{
    menu->popup(QCursor::pos());
}

void GrabberWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // Keeps the grabbed point under the cursor: pressing at (130,45) on a label whose corner
        // is (100,30) gives (30,15), so moving to (200,90) puts the corner at (170,75).
        dragOffset = event->globalPos() - frameGeometry().topLeft();
        pressPos = event->globalPos();
        hideTimer->start(pressHideDelayMs);
    }
    event->accept();
}

void GrabberWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint corner = event->globalPos() - dragOffset;
    move(corner);
    posX = corner.x();
    posY = corner.y();
    FloatingPosition::write(storeName, corner);
    event->accept();
}

void GrabberWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // Only the press and release points are compared: a drag back to the start
    // still counts as a click.
    if (event->button() == Qt::LeftButton && event->globalPos() == pressPos)
        menu->popup(event->globalPos());
    event->accept();
}

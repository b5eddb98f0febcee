#include "GrabberWidget.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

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
    setAlignment(Qt::AlignCenter);
    setFixedSize(300, 30);
}

void GrabberWidget::hideWidget()
{
    hideTimer->stop();
    close();
}

void GrabberWidget::contextMenu()
{
    menu->popup(QCursor::pos());
}

void GrabberWidget::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
}

void GrabberWidget::mouseMoveEvent(QMouseEvent *event)
{
    QLabel::mouseMoveEvent(event);
}

void GrabberWidget::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
}

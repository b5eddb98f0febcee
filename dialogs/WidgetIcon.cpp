#include "WidgetIcon.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QToolTip>

WidgetIcon::WidgetIcon(QWidget *parent)
    : QLabel(parent, Qt::FramelessWindowHint | Qt::SubWindow | Qt::WindowStaysOnTopHint)
{
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &WidgetIcon::showContextMenu);
    setWindowTitle(tr("kestRune"));
    setPixmap(QPixmap(QStringLiteral(":/icons/icons/kestRune.png")));
    setScaledContents(true);
    setToolTip(QStringLiteral("No active downloads!"));
    setFixedSize(50, 50);
}

QSize WidgetIcon::sizeHint() const
{
    return QSize(50, 50);
}

void WidgetIcon::setStatusText(const QString &text)
{
    if (!toolTipsOn)
        return;
    tipText = text;
    setToolTip(text);
}

void WidgetIcon::showContextMenu(QPoint)
{
    if (menu)
        menu->popup(QCursor::pos());
}

void WidgetIcon::enableToolTip()
{
    toolTipsOn = true;
}

void WidgetIcon::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
}

void WidgetIcon::mouseMoveEvent(QMouseEvent *event)
{
    QLabel::mouseMoveEvent(event);
}

void WidgetIcon::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
}

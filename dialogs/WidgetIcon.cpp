/*
 * A small floating icon whose tool tip carries a status text; it is dragged with the left button
 * and its corner saved on each move. Tool tips are switched off while dragging or while the menu
 * is open, and status texts arriving then are discarded rather than queued.
 */
#include "WidgetIcon.h"

#include "FloatingPosition.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QToolTip>

namespace {
const QString storeName = QStringLiteral("Widget");
}

WidgetIcon::WidgetIcon(QWidget *parent)
    : QLabel(parent, Qt::FramelessWindowHint | Qt::SubWindow | Qt::WindowStaysOnTopHint)
{
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &WidgetIcon::showContextMenu);
    setWindowTitle(tr("kestRune"));
    // Scoped to the icon itself: tooltips shown for it take its style sheet
    // too and would come out dark on dark.
    setStyleSheet(QStringLiteral("WidgetIcon { border: 1px solid black;"
                                 "background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,"
                                 "stop: 0 #999, stop: 0.1 #200); }"));
    setPixmap(QPixmap(QStringLiteral(":/icons/icons/kestRune.png")));
    setScaledContents(true);
    setMaximumSize(50, 50);

    const QPointF stored = FloatingPosition::read(storeName);
    // No fallback: a missing position opens the icon at (0,0).
    posX = stored.x();
    posY = stored.y();
    setGeometry(int(posX), int(posY), 50, 50);

    setToolTip(QStringLiteral("No active downloads!"));
    setFixedSize(50, 50);
    setWindowOpacity(0.92);
    toolTipsOn = true;
}

QSize WidgetIcon::sizeHint() const
{
    return QSize(50, 50);
}

void WidgetIcon::setStatusText(const QString &text)
{
    // Texts that arrive while the icon is dragged or its menu is open are dropped.
    if (!toolTipsOn)
        return;
    tipText = text;
    setToolTip(text);
    // Shown at once instead of waiting for the user to hover.
    QToolTip::showText(pos(), text, this);
}

void WidgetIcon::showContextMenu(QPoint)
{
    // Without a menu a right click does nothing.
    if (!menu)
        return;
    toolTipsOn = false;
    // UniqueConnection keeps repeated openings from stacking connections; tips return when the
    // menu hides.
    connect(menu, &QMenu::aboutToHide, this, &WidgetIcon::enableToolTip, Qt::UniqueConnection);
    menu->popup(QCursor::pos());
}

void WidgetIcon::enableToolTip()
{
    toolTipsOn = true;
}

void WidgetIcon::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        dragOffset = event->globalPos() - frameGeometry().topLeft();
        toolTipsOn = true;
    }
    event->accept();
}

void WidgetIcon::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    toolTipsOn = false;
    // A tip already on screen is hidden so it does not stay behind at the old place.
    QToolTip::hideText();
    const QPoint corner = event->globalPos() - dragOffset;
    move(corner);
    posX = corner.x();
    posY = corner.y();
    FloatingPosition::write(storeName, corner);
    event->accept();
}

void WidgetIcon::mouseReleaseEvent(QMouseEvent *event)
{
    // Any button release turns tips back on, ending the drag state.
    toolTipsOn = true;
    event->accept();
}

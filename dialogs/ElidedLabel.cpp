/*
 * Draws a label's text cut to the width the layout gives, with an ellipsis placed by elideMode,
 * while text() keeps the whole value; when the text is cut and no tool tip was set, hovering shows
 * the full text.
 */
#include "ElidedLabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace {
const int narrowestCharacters = 8;
}

ElidedLabel::ElidedLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    // Ignored width lets the layout shrink or grow the label freely, so a long value never widens
    // its window.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

QString ElidedLabel::shownText() const
{
    return fontMetrics().elidedText(text(), elideMode, contentsRect().width());
}

QSize ElidedLabel::minimumSizeHint() const
{
    return QSize(fontMetrics().averageCharWidth() * narrowestCharacters, QLabel::minimumSizeHint().height());
}

QSize ElidedLabel::sizeHint() const
{
    return QSize(fontMetrics().horizontalAdvance(text()), QLabel::sizeHint().height());
}

bool ElidedLabel::event(QEvent *event)
{
    // Only a cut text gets the automatic tip; an explicit tool tip always wins.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && shownText() != text()) {
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(event);
}

void ElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QString shown = shownText();
    const Qt::Alignment aligned = QStyle::visualAlignment(layoutDirection(), alignment());
    // The value reads in its own direction, as in a plain label: a folder
    // or address in an Arabic window keeps its leading slash at the left.
    const int direction = text().isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
    style()->drawItemText(&painter, contentsRect(), int(aligned) | direction, palette(), isEnabled(), shown,
                          foregroundRole());
}

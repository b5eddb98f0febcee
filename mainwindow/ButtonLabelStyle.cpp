#include "ButtonLabelStyle.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionButton>

namespace {
// The room QPushButton's size hint leaves between icon and text.
const int iconSpacing = 4;

bool needsMirroredLabel(const QStyleOptionButton &button)
{
    return button.direction == Qt::RightToLeft && !button.icon.isNull() && !button.text.isEmpty();
}

// The width text takes once painter draws it. Qt measures a text without its
// mnemonic's underline but draws the underlined letter as a run of its own:
// parted from the letters it joins, they take other, often wider shapes, and
// a rectangle only as wide as the measure cuts them off. So the text is laid
// out by drawing it, with nothing let through (and a pen: without one, Qt
// lays out nothing).
int drawnTextWidth(QPainter *painter, const QRect &room, int flags, const QString &text)
{
    QRect drawn;
    painter->save();
    painter->setPen(QPen());
    painter->setClipRect(QRect(room.topLeft(), QSize(0, 0)), Qt::IntersectClip);
    painter->drawText(room, flags, text, &drawn);
    painter->restore();
    return drawn.width();
}

// How much wider text is drawn than QPushButton's size hint measures it.
int mnemonicWidening(const QStyleOptionButton &button, const QWidget *widget)
{
    if (button.direction != Qt::RightToLeft || !button.text.contains(QLatin1Char('&')))
        return 0;
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    painter.setFont(widget ? widget->font() : QApplication::font());
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
    const int drawn = drawnTextWidth(&painter, QRect(0, 0, QWIDGETSIZE_MAX, 1000), flags, button.text);
    return qMax(0, drawn - button.fontMetrics.size(Qt::TextShowMnemonic, button.text).width());
}
}

ButtonLabelStyle::ButtonLabelStyle(QStyle *base)
    : QProxyStyle(base)
{
}

void ButtonLabelStyle::install(const QString &styleName)
{
    QStyle *base = QStyleFactory::create(styleName);
    if (!base) {
        if (qobject_cast<ButtonLabelStyle *>(QApplication::style()))
            return;
        base = QStyleFactory::create(QApplication::style()->objectName());
    }
    QApplication::setStyle(new ButtonLabelStyle(base));
}

QSize ButtonLabelStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                         const QWidget *widget) const
{
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (type != CT_PushButton || !button)
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    const int widening = mnemonicWidening(*button, widget);
    return QProxyStyle::sizeFromContents(type, option, size + QSize(widening, 0), widget);
}

void ButtonLabelStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                   const QWidget *widget) const
{
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (element == CE_PushButtonLabel && button && needsMirroredLabel(*button))
        drawRightToLeftLabel(*button, painter, widget);
    else
        QProxyStyle::drawControl(element, option, painter, widget);
}

// The base style draws an icon alone and a text alone centred in their
// rectangles, so each part is handed the rectangle it takes in the whole
// label; how either looks (mode, shift when pressed, mnemonic) stays the
// base style's.
void ButtonLabelStyle::drawRightToLeftLabel(const QStyleOptionButton &button, QPainter *painter,
                                            const QWidget *widget) const
{
    int textFlags = Qt::AlignVCenter | Qt::TextShowMnemonic;
    if (!proxy()->styleHint(SH_UnderlineShortcut, &button, widget))
        textFlags |= Qt::TextHideMnemonic;
    const QRect room = button.rect;
    const int iconWidth = button.icon.actualSize(button.iconSize).width();
    const int textWidth = drawnTextWidth(painter, room, textFlags, button.text);
    const int labelWidth = iconWidth + iconSpacing + textWidth;
    const int labelRight = room.right() - (room.width() - labelWidth) / 2;

    QStyleOptionButton iconPart = button;
    iconPart.text.clear();
    iconPart.rect = QRect(labelRight - iconWidth + 1, room.top(), iconWidth, room.height());
    QProxyStyle::drawControl(CE_PushButtonLabel, &iconPart, painter, widget);

    QStyleOptionButton textPart = button;
    textPart.icon = QIcon();
    textPart.features &= ~QStyleOptionButton::HasMenu;
    textPart.rect = QRect(iconPart.rect.left() - iconSpacing - textWidth, room.top(), textWidth, room.height());
    // A label wider than its room is cut where left to right cuts it: at
    // the room's edge, on the text's side.
    painter->save();
    painter->setClipRect(room, Qt::IntersectClip);
    QProxyStyle::drawControl(CE_PushButtonLabel, &textPart, painter, widget);
    painter->restore();
}

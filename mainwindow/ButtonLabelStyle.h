#ifndef BUTTONLABELSTYLE_H
#define BUTTONLABELSTYLE_H

#include <QProxyStyle>

class QStyleOptionButton;

// The application's style, except for the label of a right-to-left push
// button with both an icon and a text: Qt 5's common style mirrors the icon
// but aligns the text twice over, so the text ran against the left frame
// with the icon in the middle. Here icon and text are laid out as one label,
// centred as left to right and mirrored, the icon to the right of the text.
// Every other label is the base style's own.
class ButtonLabelStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Takes ownership of base; without one, the platform's default style.
    explicit ButtonLabelStyle(QStyle *base = nullptr);

    // Makes the named style the application's, drawn through this one. An
    // empty or unknown name keeps the style in use, as QApplication::setStyle
    // does.
    static void install(const QString &styleName = QString());

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
    // A right-to-left button's size holds its text as it is drawn, however
    // much wider a mnemonic makes it than Qt measures it.
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;

private:
    void drawRightToLeftLabel(const QStyleOptionButton &button, QPainter *painter, const QWidget *widget) const;
};

#endif

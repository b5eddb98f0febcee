#ifndef WIDGETICON_H
#define WIDGETICON_H

#include <QLabel>
#include <QPoint>
#include <QString>

class QMenu;

// The floating status icon: a small frameless picture that shows the download
// status as its tool tip and carries the tray menu.
class WidgetIcon : public QLabel
{
    Q_OBJECT
public:
    explicit WidgetIcon(QWidget *parent = nullptr);

    void setStatusText(const QString &text);
    QSize sizeHint() const override;

    QPoint dragOffset;
    double posX = 0;
    double posY = 0;
    // The tray menu, owned by the main window.
    QMenu *menu = nullptr;
    QString tipText;
    bool toolTipsOn = true;

public slots:
    void showContextMenu(QPoint point);
    void enableToolTip();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

#endif

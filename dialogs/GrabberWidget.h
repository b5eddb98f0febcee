#ifndef GRABBERWIDGET_H
#define GRABBERWIDGET_H

#include <QLabel>
#include <QList>
#include <QPoint>

class QAction;
class QMenu;
class QTimer;

// The floating label that offers the formats found for a video page; the main
// window fills its text and menu, and it closes by itself after a while.
class GrabberWidget : public QLabel
{
    Q_OBJECT
public:
    explicit GrabberWidget(QWidget *parent = nullptr);

    QPoint dragOffset;
    QPoint pressPos;
    double posX = 0;
    double posY = 0;
    QMenu *menu;
    QAction *closeAction;
    // Per-format actions that the main window adds to the menu.
    QList<QAction *> formatActions;
    QTimer *hideTimer;

public slots:
    void hideWidget();
    void contextMenu();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

#endif

#ifndef STARTFAILUREBOX_H
#define STARTFAILUREBOX_H

#include <QMessageBox>

// The box that says why a start cannot run. It may open before the main
// window, and a reason that begins with the program's Latin name would set a
// right-to-left sentence left to right: the box and its text take the
// direction of the interface language themselves.
class StartFailureBox : public QMessageBox
{
    Q_OBJECT

public:
    StartFailureBox(const QString &reason, Qt::LayoutDirection direction, QWidget *parent = nullptr);
};

#endif

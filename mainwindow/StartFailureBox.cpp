#include "StartFailureBox.h"

#include <QCoreApplication>

namespace {
// A label sets a plain text in the direction of its first letter; a leading
// mark gives it the language's direction whatever word comes first.
QString inDirection(const QString &text, Qt::LayoutDirection direction)
{
    const QChar rightToLeftMark(0x200F);
    return direction == Qt::RightToLeft ? rightToLeftMark + text : text;
}
}

StartFailureBox::StartFailureBox(const QString &reason, Qt::LayoutDirection direction, QWidget *parent)
    : QMessageBox(QMessageBox::Critical, QCoreApplication::translate("kestRune", "KestRune"),
                  inDirection(reason, direction), QMessageBox::Ok, parent)
{
    setLayoutDirection(direction);
}

#ifndef FLOATINGPOSITION_H
#define FLOATINGPOSITION_H

#include <QPoint>
#include <QPointF>
#include <QString>

// The remembered top-left corner of a floating window, in a small store of its
// own under "KestRune/Settings".
class FloatingPosition
{
public:
    // A missing or unreadable coordinate reads as 0.
    static QPointF read(const QString &storeName);
    static void write(const QString &storeName, QPoint corner);
};

#endif

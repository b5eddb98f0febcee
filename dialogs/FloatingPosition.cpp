/*
 * Saves a window corner as two text coordinates in a settings store named by the caller, and reads
 * them back as numbers.
 */
#include "FloatingPosition.h"

#include <QSettings>

namespace {
const QString organisation = QStringLiteral("KestRune/Settings");
const QString xKey = QStringLiteral("posX");
const QString yKey = QStringLiteral("posY");

QString coordinateText(int value)
{
    // Six significant digits: 1280 is stored as "1280".
    return QString::number(double(value), 'g', 6);
}
}

QPointF FloatingPosition::read(const QString &storeName)
{
    const QSettings store(organisation, storeName);
    return QPointF(store.value(xKey).toString().toDouble(), store.value(yKey).toString().toDouble());
}

void FloatingPosition::write(const QString &storeName, QPoint corner)
{
    QSettings store(organisation, storeName);
    store.setValue(xKey, coordinateText(corner.x()));
    store.setValue(yKey, coordinateText(corner.y()));
}

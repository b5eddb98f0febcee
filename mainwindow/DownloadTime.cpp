/*
 * Writes and reads download moments in one fixed day-first format, so a stamp from stamp() parses
 * back through moment().
 */
#include "DownloadTime.h"

namespace {
const QString stampFormat = QStringLiteral("dd-MM-yyyy hh:mm:ss");
}

QString DownloadTime::stamp(const QDateTime &moment)
{
    return moment.toString(stampFormat);
}

QString DownloadTime::now()
{
    return stamp(QDateTime::currentDateTime());
}

QDateTime DownloadTime::moment(const QString &stamp)
{
    return QDateTime::fromString(stamp, stampFormat);
}

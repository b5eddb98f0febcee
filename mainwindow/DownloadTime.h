#ifndef DOWNLOADTIME_H
#define DOWNLOADTIME_H

#include <QDateTime>
#include <QString>

// How a download's moments are written in its record, its id and the
// history: "dd-MM-yyyy hh:mm:ss", as the stores of every version hold them.
class DownloadTime
{
public:
    static QString stamp(const QDateTime &moment);
    static QString now();
    // The moment a stamp names; invalid when it names none.
    static QDateTime moment(const QString &stamp);
};

#endif

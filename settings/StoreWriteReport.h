#ifndef STOREWRITEREPORT_H
#define STOREWRITEREPORT_H

#include <QObject>
#include <QSet>
#include <QString>

class QSettings;

// Watches the program's store writes. A store whose write fails is reported
// once by writeFailed; it is reported again only after a write of it
// succeeded in between. A failed write leaves the earlier content in place.
class StoreWriteReport : public QObject
{
    Q_OBJECT
public:
    static StoreWriteReport &instance();

    // Syncs store, checks that the file holds what was written, puts the
    // earlier content back when not, and reports a failure; true when written.
    bool finish(QSettings &store, const QString &storeName);
    // For a store written by other means; reason is used when written is false.
    bool record(bool written, const QString &storeName, const QString &path, const QString &reason);

signals:
    void writeFailed(const QString &storeName, const QString &path, const QString &reason);

private:
    // QSettings may replace its file by one cut short when the disk fills up.
    static bool fileHolds(const QString &path, int keyCount);
    static bool putBack(const QString &path, const QByteArray &earlier);
    // The error a write of about bytes next to path meets now, 0 when none.
    static int writeErrorAt(const QString &path, qint64 bytes);

    QSet<QString> failing;
};

#endif

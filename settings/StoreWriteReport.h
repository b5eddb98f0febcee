#ifndef STOREWRITEREPORT_H
#define STOREWRITEREPORT_H

#include <QObject>
#include <QSet>
#include <QString>

class QSettings;

// Watches the program's store writes. A store whose write fails is reported
// once by writeFailed; it is reported again only after a write of it
// succeeded in between. Stores are written atomically, so a failed write
// leaves the earlier content in place.
class StoreWriteReport : public QObject
{
    Q_OBJECT
public:
    static StoreWriteReport &instance();

    // Syncs store and reports a failure; true when the store was written.
    bool finish(QSettings &store, const QString &storeName);
    // For a store written by other means; reason is used when written is false.
    bool record(bool written, const QString &storeName, const QString &path, const QString &reason);

signals:
    void writeFailed(const QString &storeName, const QString &path, const QString &reason);

private:
    QSet<QString> failing;
};

#endif

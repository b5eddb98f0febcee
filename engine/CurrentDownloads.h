#ifndef CURRENTDOWNLOADS_H
#define CURRENTDOWNLOADS_H

#include <QIcon>
#include <QString>

// One download of the current list, kept by value in the main window's list
// and persisted field by field in the current-list store.
class CurrentDownloads
{
public:
    CurrentDownloads();

    // Restores the counters, statuses and defaults of a fresh record while
    // keeping names, URLs, dates, headers, checksum and icon.
    void reset();
    // A new run of this download: a first start, or one from the beginning.
    void beginRun();

    qint32 slotIndex;
    qint32 tsegs;
    qint32 tsegsInit;
    qint32 segsUsed;
    qint64 filesize;
    QString fname;
    QString downId;
    QString oldfname;
    QString fsize;
    QString statusText;
    QString fdownloaded;
    QString speedText;
    QString percent;
    QString chash;
    QString timeLeft;
    QString userAgent;
    QString flocation;
    QString dateStarted;
    QString furl;
    QString dateFinished;
    QString postData;
    QString durl;
    QString referrer;
    QString cookie;
    QString cookieFile;
    // The file's version (strong ETag or Last-Modified) that a resume must find.
    QString validator;
    qint32 speedChoice;
    qint32 speedLimit;
    qint32 hashType = 0;
    qint32 queueNum;
    bool isScheduled;
    QIcon icon;
    qint32 cstatus;
    qint32 schedOrder;
    // This download wrote its file in an earlier run: a later start goes on
    // in that file, while one that never wrote must not take a name where
    // something else stands.
    bool fileWritten = false;
    // The hand-over journal's token of the message that made this download:
    // the next start knows by it that the list on disk already holds it.
    QString handOver;
    // The run this record is in, unique to it; a resume goes on in the same
    // run. The history's entry of the run carries it too, so that the next
    // start knows the run finished even when the list was last saved before.
    QString runId;

    // Not stored: the window's note of the path this record holds, so that a
    // look through a long list recomputes only records that changed. heldKey
    // is the comparable path of heldKeyFor, heldId the id the hold was
    // published under (empty: none).
    QString heldKeyFor;
    QString heldKey;
    uint heldKeyHash = 0;
    int heldKeyRound = 0;
    QString heldId;
};

#endif

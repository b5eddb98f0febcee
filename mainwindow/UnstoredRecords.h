#ifndef UNSTOREDRECORDS_H
#define UNSTOREDRECORDS_H

#include <QSet>
#include <QString>

// The list's records that no list write on disk holds yet, by download id: a
// download the window started (a new one, or a batch's, queued a moment ago)
// makes no file until a synced record names it, its journal entry or the list
// on disk, so that a kill never leaves a file that no record names. A record
// is unstored from the moment it joins the list until a write whose copy
// holds it lands; records loaded from the store are on disk already. One
// write settles all the records it copied, however many a batch brought.
// HandOverLedger owns it, beside the hand-overs' tokens.
class UnstoredRecords
{
public:
    void add(const QString &downloadId);
    // The list on disk holds the record in another form (as ended, its
    // download starting over in the very file, or under another id): a kill
    // must not leave that file, part written over, called complete, nor the
    // download listed twice. A journal entry, which holds only a first run,
    // does not stand in for the list here.
    void startsOver(const QString &downloadId);
    bool isStored(const QString &downloadId) const;
    bool isStartingOver(const QString &downloadId) const;
    // A list copy is taken for a write: the records it holds, which that
    // write stores when it lands.
    QSet<QString> takeForWrite();
    void writeLanded(const QSet<QString> &downloadIds);
    // That write did not reach the disk: the next one holds them.
    void writeFailed(const QSet<QString> &downloadIds);

private:
    QSet<QString> notCopied;
    QSet<QString> beingWritten;
    QSet<QString> startingOver;
};

#endif

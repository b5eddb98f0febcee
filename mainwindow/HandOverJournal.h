#ifndef HANDOVERJOURNAL_H
#define HANDOVERJOURNAL_H

#include <QHash>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// Hand-overs taken but not yet safe in the download list or the history: a
// later start is answered only once its message is on disk here, and the
// next start replays what neither store got. A private file, safe to use from
// any thread.
//
// One line per event: "T token base64(message)" taken, "S token
// base64(record)" a download the window started itself, as its list record
// would hold it (the window needs no message to list it again), "H token" acted on
// (a record was made; the next list save holds it), "W token identity
// base64(path)" its download made that file, "E token identity base64(path)"
// its download ended in that file, whole and synced ("E token" alone in
// journals of earlier versions), "D token" settled (a store on disk holds its
// download as it is, or it made none), "L token" a list on disk holds its
// ended download as still to do. An E line after the D line of its token
// opens the entry again: the list that settled it was copied before the
// download ended. An ended download is settled by a list
// write that shows it ended or no longer holds it, or by a history write
// while no list on disk holds it as still to do.
//
// An entry is what its lines say, read in order by one rule: every change is
// written as a line and goes through that rule, a rewrite writes each open
// entry as the lines the rule reads back as it stands, and the next start
// reads with it. A line it cannot take (a kind, token or field that is not
// one, or longer than any line the journal writes) is passed over.
//
// Who writes it: HandOverListener, on its own thread, appends a later start's
// message and syncs it before that start is answered, and settles one whose
// start left unconfirmed; main() appends the program's own command-line
// download before there is a window; every hand-over the window took, and
// every download the window starts itself, goes through HandOverLedger from
// then on, with the notes of the workers it wires (from their threads), the
// sync its starts wait for (on a thread of its own) and the settling after
// list and history writes (from the writers' threads, through its static
// functions). Nothing else writes it: once the window runs, nothing waits for
// its disk on the window's thread (only the start-up's replay settles with
// a sync there, before the window takes anything).
class HandOverJournal
{
public:
    struct Entry
    {
        QString token;
        // Empty when the entry was opened again by its end (reopened); the
        // record as text for the window's own start.
        QString message;
        // The window's own start: message is its record, not a hand-over.
        bool ownStart = false;
        // Acted on before the end: the list may already hold its download.
        bool handled = false;
        // The file its download made last, and that file's identity
        // (SafeFileOpen::Identity as text); empty when it made none.
        QString filePath;
        QByteArray fileIdentity;
        // That file was whole: its download ended.
        bool ended = false;
        // A list copy taken before the end settled it, and its end opened it
        // again: it has no message, and its record is in the list on disk. A
        // restart of that record since leaves its new file not ended.
        bool reopened = false;
        // A list on disk holds its ended download as still to do: only a
        // list showing the end settles it.
        bool listedToDo = false;
    };

    // The largest message (as UTF-8) a journal line holds; a later start's
    // frame is bounded by it too.
    static const int largestMessageBytes = 16 * 1024 * 1024;

    // The journal kept in folder, which must be private.
    explicit HandOverJournal(const QString &folder);
    ~HandOverJournal();

    // Opens (or creates) the file; false when it cannot be used. It is read
    // whole, a line at a time, whatever its size.
    bool open();
    bool isOpen() const;
    QString path() const;
    // What an earlier run took and never settled, oldest first.
    QVector<Entry> leftOver() const;

    // A token like those of the journal's entries, for a hand-over followed
    // to the list on disk without one.
    static QString newToken();
    // Writes the message; its token, or empty when the write failed or the
    // message is larger than a line holds. Not durable until sync().
    QString append(const QString &message);
    // Makes every append so far durable; false when the disk refused, or when
    // the file is no longer the one at its path, where the next start reads.
    bool sync();
    // A download the window started itself: its record as text, written as
    // taken and acted on at once (the record is listed). Its token, or empty
    // as append(). Not durable until sync().
    QString appendOwnStart(const QString &recordText);
    void markHandled(const QString &token);
    // The download of an open entry made this file: a replay goes on in it
    // rather than fetch the download again beside it. Written, not synced:
    // it answers a kill, which loses nothing written.
    void noteFile(const QString &token, const QString &path, const QByteArray &identity);
    // The download of an entry ended in this file, whole and synced; the
    // identity is the file's as its download left it. The next start keeps
    // that file rather than fetch it again. An entry a list copy settled
    // before the end is open again, until a store settles it as ended.
    // Written, not synced.
    void noteEnded(const QString &token, const QString &path, const QByteArray &identity);
    // Drops those of these entries still open, and says how many; the file
    // is emptied once nothing is open.
    int settle(const QStringList &tokens);
    // The same for a list write, which shows each download as still to do
    // or not (ended, or gone from the list): an entry whose download ended
    // and which the list holds as to do stays open, noted so. Says which of
    // the tokens stay open.
    QStringList settleListed(const QHash<QString, bool> &toDoOfToken);
    // The same for a history write, which holds these downloads as ended:
    // an entry a list on disk holds as still to do stays open.
    int settleEnded(const QStringList &tokens);
    // A list copy holding this ended download as still to do may be on its
    // way to the disk: only a list showing the end settles it now. Not
    // written: after a kill, the next start asks the list on disk itself.
    void awaitList(const QString &token);

    // Run on the syncing thread just before the file is synced: a test slows
    // the disk down with it.
    using SyncHook = std::function<void()>;
    static void setBeforeSync(const SyncHook &hook);

private:
    // One line: what happened to which entry.
    struct Note;
    struct OpenEntry
    {
        Entry entry;
        // When it was taken (or opened again): replay keeps that order.
        quint64 taken = 0;
    };

    // Under the lock: writes these notes and, once they are on the file,
    // applies them; false when the write failed.
    bool record(const QVector<Note> &notes);
    // The one rule of an entry's state: what a line does to it.
    void apply(const Note &note);
    bool writeLines(const QByteArray &lines);
    // Reads the file open at descriptor line by line; false when a read failed.
    bool readLines();
    // Under the lock: writes the D lines of these open entries.
    int settleOpen(const QStringList &tokens);
    // The open entries in the order they were taken.
    QVector<Entry> openInOrder() const;
    void compact();
    bool rewriteOpenEntries();

    const QString folder;
    mutable QMutex mutex;
    int descriptor = -1;
    QVector<Entry> leftOverEntries;
    QHash<QString, OpenEntry> openEntries;
    // Open entries a list copy on its way holds as still to do.
    QSet<QString> awaitingList;
    quint64 takenCount = 0;
    qint64 writtenBytes = 0;
};

#endif

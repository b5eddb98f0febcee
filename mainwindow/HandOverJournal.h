#ifndef HANDOVERJOURNAL_H
#define HANDOVERJOURNAL_H

#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// Hand-overs taken but not yet safe in the download list or the history: a
// later start is answered only once its message is on disk here, and the
// next start replays what neither store got. A private file, safe to use from
// any thread.
//
// One line per event: "T token base64(message)" taken, "H token" acted on
// (a record was made; the next list save holds it), "W token identity
// base64(path)" its download made that file, "E token identity base64(path)"
// its download ended in that file, whole and synced ("E token" alone in
// journals of earlier versions), "D token" settled (a store on disk holds its
// download as it is, or it made none), "L token" a list on disk holds its
// ended download as still to do. An E line after the D line of its token
// opens the entry again: the list that settled it was copied before the
// download ended. An ended download is settled by a list that shows it
// ended, or by the history where no list on disk holds it as still to do.
class HandOverJournal
{
public:
    struct Entry
    {
        QString token;
        QString message;
        // Acted on before the end: the list may already hold its download.
        bool handled = false;
        // The file its download made last, and that file's identity
        // (SafeFileOpen::Identity as text); empty when it made none.
        QString filePath;
        QByteArray fileIdentity;
        // That file was whole: its download ended.
        bool ended = false;
        // Only its end is known: a list copy taken before the end settled
        // it, so it has no message. Its record is in the list on disk.
        bool endedOnly = false;
        // A list on disk holds its ended download as still to do: only a
        // list showing the end settles it.
        bool listedToDo = false;
    };

    // The journal kept in folder, which must be private.
    explicit HandOverJournal(const QString &folder);
    ~HandOverJournal();

    // Opens (or creates) the file; false when it cannot be used.
    bool open();
    bool isOpen() const;
    QString path() const;
    // What an earlier run took and never settled, oldest first.
    QVector<Entry> leftOver() const;

    // A token like those of the journal's entries, for a hand-over followed
    // to the list on disk without one.
    static QString newToken();
    // Writes the message; its token, or empty when the write failed. Not
    // durable until sync().
    QString append(const QString &message);
    // Makes every append so far durable; false when the disk refused, or when
    // the file is no longer the one at its path, where the next start reads.
    bool sync();
    void markHandled(const QString &token);
    // The download of an open entry made this file: a replay goes on in it
    // rather than fetch the download again beside it. Written, not synced:
    // it answers a kill, which loses nothing written.
    void noteFile(const QString &token, const QString &path, const QByteArray &identity);
    // The download of an entry ended in this file, whole and synced; the
    // identity is the file's as its download left it. The next start keeps
    // that file rather than fetch it again. An entry a list copy settled
    // before the end is open again, until the history holds it. Written,
    // not synced.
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
    // way to the disk: only a list showing the end settles it now.
    void awaitList(const QString &token);

    // Run on the syncing thread just before the file is synced: a test slows
    // the disk down with it.
    using SyncHook = std::function<void()>;
    static void setBeforeSync(const SyncHook &hook);

private:
    bool writeLines(const QByteArray &lines);
    // Under the lock: writes the D lines of these open entries.
    int settleOpen(const QStringList &tokens);
    // An E line read back; one of a settled entry opens it again.
    void readEnd(const QList<QByteArray> &parts, const QString &token);
    // The open entries' tokens, each once, in the order they were taken.
    QStringList openInOrder() const;
    void compact();
    bool rewriteOpenEntries();

    const QString folder;
    mutable QMutex mutex;
    int descriptor = -1;
    QVector<Entry> leftOverEntries;
    QHash<QString, Entry> openEntries;
    // Tokens in the order they were taken, settled ones among them until the
    // next rewrite: replay keeps that order.
    QStringList takenOrder;
    qint64 writtenBytes = 0;
};

#endif

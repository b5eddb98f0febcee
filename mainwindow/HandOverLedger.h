#ifndef HANDOVERLEDGER_H
#define HANDOVERLEDGER_H

#include "HandOverJournal.h"
#include "UnstoredRecords.h"
#include "engine/CurrentDownloads.h"
#include "engine/FinishedDownloads.h"

#include <QHash>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QStringList>
#include <QThreadPool>

#include <functional>

class DownloadThread;

// The life of every hand-over the window takes, by its journal token, from
// the moment it is taken until a store on disk holds its download as it is:
// taken in (at once, waiting while the New Download dialog shows another,
// or shown in it), listed (a record carries the token), noted (the file its
// download makes, and its end), stored (a list or history write that holds
// it reached the disk), settled (gone from the journal), and replayed by the
// next start when no store held it. A download that ended is settled by a
// list write that shows it ended or no longer holds it, or by a history
// write while no list on disk holds it as still to do: a list copy taken
// before its end holds it as still to do, and may land after the history.
// Once the window took a hand-over, the journal hears of it only through
// this ledger. The window asks this ledger and tells it what happened; it
// owns no token.
//
// It is also the one owner of what awaits, lands in or fails a list write:
// the tokens above, and the records no list on disk holds yet
// (UnstoredRecords). A download the window starts itself is journaled here
// too, as its record: its start waits for that small synced entry, never
// for a write of the whole list.
class HandOverLedger : public QObject
{
    Q_OBJECT

public:
    // A file an earlier run of a replayed hand-over made, as its journal
    // note has it: its path and identity (SafeFileOpen::Identity as text).
    struct EarlierFile
    {
        QString path;
        QByteArray identity;
    };

    // Null: nothing is journaled, yet a hand-over with a token is kept track
    // of until a store on disk holds it.
    void useJournal(HandOverJournal *journal);
    // Only for settleByList() and settleByHistory(), on a writer's thread.
    HandOverJournal *journal() const;

    // The hand-over being taken in (empty: a message without a token).
    QString intakeToken() const;
    void beginIntake(const QString &token);
    void endIntake();

    // A message that waits, under the intake's token, while the dialog shows
    // another; taken back in the order they came.
    void waitBehindDialog(const QString &message);
    int waitingCount() const;
    QPair<QString, QString> takeWaiting();
    // The dialog shows this hand-over until its answer settles it.
    void showInDialog(const QString &token);
    QString takeDialogToken();
    bool dialogShowsHandOver() const;

    // A new record carries token: the next list write holds it.
    void listed(const QString &token);

    // A hand-over whose message never reached the journal's disk (the
    // program's own, when the journal could not take it): its download waits
    // for the list like a start that is not journaled.
    void notJournaled(const QString &token);
    // A synced journal entry holds the hand-over or start of this token.
    bool holdsInJournal(const QString &token) const;
    // Its journal entry is written and its sync under way or asked for.
    bool awaitsJournalSync(const QString &token) const;
    // The window's own start, its record as text: written to the journal as
    // listed, and synced away from the window's thread with every other
    // start of this turn of the event loop (a batch syncs once). Its token,
    // or empty when there is no journal or it refused the entry.
    QString journalOwnStart(const QString &recordText);
    // An earlier run's own start, listed again from its entry: synced once
    // more before its download writes.
    void restoredOwnStart(const QString &token);

    // Records no list on disk holds yet (see UnstoredRecords).
    void recordAdded(const QString &downloadId);
    // The list on disk holds this record in another form (ended, or under
    // another id): only a list write restates it, never a journal entry.
    void onlyListRestates(const QString &downloadId);
    bool restatedOnlyByList(const QString &downloadId) const;
    bool isRecordStored(const QString &downloadId) const;
    // Nothing was listed for it (restored, refused, cancelled, looked up).
    void settleUnlisted(const QString &token);

    // The download of a record with this token ended: the next list write,
    // which shows it ended, settles it for good. Where a list copy taken
    // since the record was made holds it as still to do, the history alone
    // does not: that copy may land after it, and outlive it past its limit.
    void ended(const QString &token);
    // What a list copy made now holds, for its write: the tokens it
    // settles and the records it stores when it lands.
    struct ListCopy
    {
        QStringList tokens;
        QSet<QString> records;
    };
    ListCopy takeForListWrite();
    // That write did not reach the disk: the next one holds them.
    void listWriteFailed(const ListCopy &copy);
    // What a list write did for the tokens it covered.
    struct ListSettling
    {
        // A store on disk holds their downloads as they are.
        QStringList stored;
        // Ended, yet the copy holds them as still to do: a later list
        // write settles them.
        QStringList stillOpen;
    };
    // Run on a writer's thread once its write is over, before any later
    // write, which may no longer hold the same downloads; synced. copy is
    // the list as written.
    static ListSettling settleByList(HandOverJournal *journal, const QStringList &tokens,
                                     const QVector<CurrentDownloads> &copy, bool written);
    static void settleByHistory(HandOverJournal *journal, const QStringList &tokens, bool written);
    // The list write's outcome, back on the window's thread.
    void listWriteLanded(const ListCopy &copy, const ListSettling &settling);
    // A write that reached the disk holds these: stored now.
    void onDisk(const QStringList &tokens);

    // An entry cut from the history past its limit is carried after it until
    // a store on disk holds its hand-over: till then it is all that keeps
    // the download from being fetched again after a kill.
    void cutFromHistory(const FinishedDownloads &entry);
    const QList<FinishedDownloads> &carried() const;

    // The tokens of the list on disk at start, whether it is shown or not.
    void setStoredInList(const QSet<QString> &tokens);
    // Which of an earlier run's left-over entries need taking again. Those
    // the list or the history on disk holds are settled; an ended one whose
    // file keep() put in the history is settled once a store on disk holds
    // it as ended; keep() is told whether the list on disk holds its record.
    using KeepEnded = std::function<bool(const HandOverJournal::Entry &entry, bool listed)>;
    QVector<HandOverJournal::Entry> replay(const QVector<HandOverJournal::Entry> &entries,
                                           const QList<FinishedDownloads> &history, const KeepEnded &keep);
    // The file the earlier run of a replayed hand-over made, if noted.
    const EarlierFile *earlierFile(const QString &token) const;
    bool isEarlierFile(const QString &token, const QString &path) const;
    // Whether a noted file is the one a download of this name in this folder
    // makes: that name or a numbered form of it, in that very folder.
    static bool noteFits(const QString &notedPath, const QString &folder, const QString &name);

    // Follows a worker of a hand-over's download, before it starts: it goes
    // on in the earlier run's file when fullPath is that file's, and the
    // journal notes the file it makes (while its entry is open) and its end,
    // in the worker's own thread.
    void follow(DownloadThread *worker, const QString &fullPath, const QString &token);

signals:
    // These hand-overs are safe without their journal entries: a store on
    // disk holds their downloads as they are, or they made none.
    void settled(const QStringList &tokens);
    // A journal sync or a list write landed or failed: starts that wait may
    // go on.
    void recordsChanged();
    // A journal sync failed: the starts it held wait for the list instead.
    void journalSyncFailed();

private:
    void scheduleSync();
    void startSync();
    void syncLanded(const QSet<QString> &tokens, bool synced);

    HandOverJournal *handOverJournal = nullptr;
    QString intake;
    QString dialog;
    QList<QPair<QString, QString>> waitingBehindDialog;
    QStringList awaitingSave;
    // List copies taken so far, and the count when each record that is not
    // yet known ended was made: a copy taken since holds it as still to do.
    quint64 listCopies = 0;
    QHash<QString, quint64> listedAtCopy;
    // No store on disk holds their downloads yet.
    QSet<QString> notYetStored;
    QSet<QString> storedInList;
    QHash<QString, EarlierFile> replayedFiles;
    QList<FinishedDownloads> historyCarried;
    UnstoredRecords unstored;
    // Own starts written but not yet synced; of them, those no sync under way
    // covers; and the tokens no synced journal entry holds.
    QSet<QString> awaitingSync;
    QSet<QString> toSync;
    QSet<QString> unjournaled;
    bool syncAsked = false;
    bool syncRunning = false;
    // Last: gone first, waiting for a sync under way.
    QThreadPool syncer;
};

#endif

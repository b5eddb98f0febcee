/*
 * Tracks each hand-over's journal token on the window's side, from intake and listing through list
 * and history writes to settling, and on start picks which left-over journal entries to take
 * again. Own starts are appended to the journal at once, then synced in batches on a one-thread
 * pool, and the result is queued back to the window's thread. A list write runs takeForListWrite,
 * then settleByList on the writer's thread, then listWriteLanded or listWriteFailed. listCopies
 * and listedAtCopy tell ended() whether a list copy taken since a record was listed holds it as
 * still to do.
 */
#include "HandOverLedger.h"

#include "DownloadStatus.h"
#include "engine/DownloadThread.h"
#include "engine/ReservedPaths.h"
#include "engine/SafeFileName.h"
#include "engine/SafeFileOpen.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <utility>

void HandOverLedger::useJournal(HandOverJournal *journal)
{
    handOverJournal = journal;
    // One thread runs syncs one at a time, matching syncRunning; the idle thread expires after two
    // seconds.
    syncer.setMaxThreadCount(1);
    syncer.setExpiryTimeout(2000);
}

HandOverJournal *HandOverLedger::journal() const
{
    return handOverJournal;
}

QString HandOverLedger::intakeToken() const
{
    return intake;
}

void HandOverLedger::beginIntake(const QString &token)
{
    intake = token;
}

void HandOverLedger::endIntake()
{
    intake.clear();
}

void HandOverLedger::waitBehindDialog(const QString &message)
{
    // Pairs the current intake token, possibly empty, with the message; takeWaiting hands pairs
    // back first in, first out, and an empty pair when none wait.
    waitingBehindDialog.append({intake, message});
}

int HandOverLedger::waitingCount() const
{
    return waitingBehindDialog.size();
}

QPair<QString, QString> HandOverLedger::takeWaiting()
{
    return waitingBehindDialog.isEmpty() ? QPair<QString, QString>() : waitingBehindDialog.takeFirst();
}

void HandOverLedger::showInDialog(const QString &token)
{
    dialog = token;
}

QString HandOverLedger::takeDialogToken()
{
    // Takes and clears the token together, so dialogShowsHandOver is false afterwards.
    return std::exchange(dialog, QString());
}

bool HandOverLedger::dialogShowsHandOver() const
{
    return !dialog.isEmpty();
}

void HandOverLedger::listed(const QString &token)
{
    if (handOverJournal)
        handOverJournal->markHandled(token);
    awaitingSave << token;
    notYetStored.insert(token);
    // Stamps the copy count at listing: any copy taken after this, once takeForListWrite raises
    // listCopies, holds the record as still to do.
    listedAtCopy.insert(token, listCopies);
}

void HandOverLedger::notJournaled(const QString &token)
{
    unjournaled.insert(token);
}

bool HandOverLedger::holdsInJournal(const QString &token) const
{
    // True only with a journal and a token whose sync neither waits nor failed.
    return handOverJournal && !token.isEmpty() && !awaitingSync.contains(token) && !unjournaled.contains(token);
}

bool HandOverLedger::awaitsJournalSync(const QString &token) const
{
    return handOverJournal && awaitingSync.contains(token);
}

QString HandOverLedger::journalOwnStart(const QString &recordText)
{
    if (!handOverJournal)
        return QString();
    const QString token = handOverJournal->appendOwnStart(recordText);
    if (token.isEmpty())
        return token;
    awaitingSave << token;
    notYetStored.insert(token);
    listedAtCopy.insert(token, listCopies);
    // awaitingSync holds the token until its sync lands; toSync is the batch no sync has taken
    // yet.
    awaitingSync.insert(token);
    toSync.insert(token);
    scheduleSync();
    return token;
}

void HandOverLedger::restoredOwnStart(const QString &token)
{
    // Listed like a fresh hand-over, then its entry is synced once more before its download may
    // write.
    listed(token);
    if (!handOverJournal)
        return;
    awaitingSync.insert(token);
    toSync.insert(token);
    scheduleSync();
}

void HandOverLedger::scheduleSync()
{
    // Every start of this turn of the event loop, a whole batch's, is in
    // the one sync.
    if (syncAsked)
        return;
    // Coalesces calls: three own starts in one turn of the event loop queue a single startSync,
    // which takes all three tokens.
    syncAsked = true;
    QMetaObject::invokeMethod(this, &HandOverLedger::startSync, Qt::QueuedConnection);
}

void HandOverLedger::startSync()
{
    syncAsked = false;
    // Tokens added while a sync runs stay in toSync; syncLanded schedules them next.
    if (syncRunning || toSync.isEmpty())
        return;
    syncRunning = true;
    const QSet<QString> tokens = std::exchange(toSync, QSet<QString>());
    // The worker gets the journal pointer and a copy of the tokens, and touches the ledger only
    // through the queued call back.
    HandOverJournal *journal = handOverJournal;
    // Never on the window's thread: a busy disk may hold a sync for seconds.
    syncer.start([this, journal, tokens] {
        const bool synced = journal->sync();
        QMetaObject::invokeMethod(
            this, [this, tokens, synced] { syncLanded(tokens, synced); }, Qt::QueuedConnection);
    });
}

void HandOverLedger::syncLanded(const QSet<QString> &tokens, bool synced)
{
    syncRunning = false;
    // Cleared whether the sync held or not; on failure the tokens move to unjournaled, so
    // holdsInJournal says false for them.
    awaitingSync -= tokens;
    // Not on disk: those starts wait for the list instead.
    if (!synced)
        unjournaled += tokens;
    if (!toSync.isEmpty())
        scheduleSync();
    emit recordsChanged();
    if (!synced)
        emit journalSyncFailed();
}

void HandOverLedger::recordAdded(const QString &downloadId)
{
    unstored.add(downloadId);
}

void HandOverLedger::onlyListRestates(const QString &downloadId)
{
    unstored.startsOver(downloadId);
}

bool HandOverLedger::restatedOnlyByList(const QString &downloadId) const
{
    return unstored.isStartingOver(downloadId);
}

bool HandOverLedger::isRecordStored(const QString &downloadId) const
{
    return unstored.isStored(downloadId);
}

void HandOverLedger::settleUnlisted(const QString &token)
{
    if (handOverJournal)
        handOverJournal->settle({token});
    emit settled({token});
}

void HandOverLedger::ended(const QString &token)
{
    if (token.isEmpty())
        return;
    // A record of an earlier run is in the list on disk as still to do.
    const auto listedAt = listedAtCopy.constFind(token);
    // No stamp, as with a record of an earlier run, counts as copied to do. Example: stamped at 2
    // with listCopies at 3, so a copy holds it as to do and the journal waits for a list showing
    // the end; stamped at 3 with listCopies at 3, no copy holds it.
    const bool copiedToDo = listedAt == listedAtCopy.constEnd() || *listedAt < listCopies;
    listedAtCopy.remove(token);
    if (copiedToDo && handOverJournal)
        handOverJournal->awaitList(token);
    // Queued for the next list write, which shows it ended.
    awaitingSave << token;
}

HandOverLedger::ListCopy HandOverLedger::takeForListWrite()
{
    // Raised before the copy, so a record listed after it is stamped with the new count and counts
    // as copied only once a later copy is taken.
    ++listCopies;
    return {std::exchange(awaitingSave, QStringList()), unstored.takeForWrite()};
}

void HandOverLedger::listWriteFailed(const ListCopy &copy)
{
    // The tokens and records go back to wait for the next write.
    awaitingSave += copy.tokens;
    unstored.writeFailed(copy.records);
    emit recordsChanged();
}

HandOverLedger::ListSettling HandOverLedger::settleByList(HandOverJournal *journal, const QStringList &tokens,
                                                          const QVector<CurrentDownloads> &copy, bool written)
{
    ListSettling settling;
    // Nothing settles when the write failed or covered no token.
    if (!written || tokens.isEmpty())
        return settling;
    if (!journal) {
        // Without a journal, every covered token counts as stored.
        settling.stored = tokens;
        return settling;
    }
    // Gone from the copy counts as not to do: nothing of it is left to fetch.
    QHash<QString, bool> toDoOfToken;
    // Example: tokens A and B, with the copy holding A as Completed and not holding B: both map to
    // false. Had A's status been anything else, A maps to true and may stay open.
    for (const QString &token : tokens)
        toDoOfToken.insert(token, false);
    for (const CurrentDownloads &record : copy) {
        const auto covered = toDoOfToken.find(record.handOver);
        if (covered != toDoOfToken.end())
            *covered = record.cstatus != DownloadStatus::Completed;
    }
    settling.stillOpen = journal->settleListed(toDoOfToken);
    // Syncs the settling on the writer's thread, before any later write.
    journal->sync();
    const QSet<QString> open(settling.stillOpen.cbegin(), settling.stillOpen.cend());
    // Stored is the tokens minus those still open, in the order given.
    for (const QString &token : tokens) {
        if (!open.contains(token))
            settling.stored << token;
    }
    return settling;
}

void HandOverLedger::settleByHistory(HandOverJournal *journal, const QStringList &tokens, bool written)
{
    // Syncs only when at least one entry was dropped.
    if (journal && written && journal->settleEnded(tokens) > 0)
        journal->sync();
}

void HandOverLedger::listWriteLanded(const ListCopy &copy, const ListSettling &settling)
{
    unstored.writeLanded(copy.records);
    // Still-open tokens wait for the next list write, which shows the end.
    awaitingSave += settling.stillOpen;
    onDisk(settling.stored);
    emit recordsChanged();
}

void HandOverLedger::onDisk(const QStringList &tokens)
{
    QStringList nowSettled;
    for (const QString &token : tokens) {
        // Only a token still not stored counts, so a second report of it does nothing.
        if (notYetStored.remove(token))
            nowSettled << token;
    }
    if (nowSettled.isEmpty())
        return;
    if (!historyCarried.isEmpty()) {
        // Carried history entries go once their hand-over is stored; those still not stored stay
        // carried.
        historyCarried.erase(std::remove_if(historyCarried.begin(), historyCarried.end(),
                                            [this](const FinishedDownloads &entry) {
                                                return !notYetStored.contains(entry.handOver);
                                            }),
                             historyCarried.end());
    }
    emit settled(nowSettled);
}

void HandOverLedger::cutFromHistory(const FinishedDownloads &entry)
{
    // Only an entry whose hand-over no store holds is carried; the latest cut goes first.
    if (notYetStored.contains(entry.handOver))
        historyCarried.prepend(entry);
}

const QList<FinishedDownloads> &HandOverLedger::carried() const
{
    return historyCarried;
}

void HandOverLedger::setStoredInList(const QSet<QString> &tokens)
{
    storedInList = tokens;
}

QVector<HandOverJournal::Entry> HandOverLedger::replay(const QVector<HandOverJournal::Entry> &entries,
                                                       const QList<FinishedDownloads> &history, const KeepEnded &keep)
{
    // A store on disk holding a hand-over's token is proof that it made its
    // download: the token is random, and only the record it made carries
    // it. Its address alone tells nothing; an earlier download may have had
    // it. An ended download the list holds as still to do is kept as it
    // ended, never left listed to do.
    const QSet<QString> listedOnDisk = std::exchange(storedInList, QSet<QString>());
    QSet<QString> inHistory;
    for (const FinishedDownloads &entry : history) {
        if (!entry.handOver.isEmpty())
            inHistory.insert(entry.handOver);
    }
    QStringList nowSettled;
    QVector<HandOverJournal::Entry> again;
    for (const HandOverJournal::Entry &entry : entries) {
        const bool listed = listedOnDisk.contains(entry.token);
        // The history wins over every other case: its token is proof the download ended and was
        // kept.
        if (inHistory.contains(entry.token)) {
            nowSettled << entry.token;
        } else if (entry.ended && keep(entry, listed)) {
            // Settled by the history, or by the list where it is listed.
            notYetStored.insert(entry.token);
            if (listed && handOverJournal)
                handOverJournal->awaitList(entry.token);
            if (listed)
                awaitingSave << entry.token;
        } else if (listed || entry.reopened) {
            // Its record is in the list on disk, ended or not: a reopened
            // entry, its record started again since its end, is the list's.
            nowSettled << entry.token;
        } else {
            // Taken again, with its earlier file remembered so follow() can go on in it.
            again << entry;
            if (!entry.filePath.isEmpty())
                replayedFiles.insert(entry.token, {entry.filePath, entry.fileIdentity});
        }
    }
    // On disk before this run's saves may drop the records that hold them.
    if (handOverJournal && handOverJournal->settle(nowSettled) > 0)
        handOverJournal->sync();
    return again;
}

const HandOverLedger::EarlierFile *HandOverLedger::earlierFile(const QString &token) const
{
    const auto earlier = replayedFiles.constFind(token);
    return earlier == replayedFiles.constEnd() ? nullptr : &earlier.value();
}

bool HandOverLedger::isEarlierFile(const QString &token, const QString &path) const
{
    // An empty path never matches an earlier file.
    const EarlierFile *earlier = path.isEmpty() ? nullptr : earlierFile(token);
    return earlier && earlier->path == path;
}

bool HandOverLedger::noteFits(const QString &notedPath, const QString &folder, const QString &name)
{
    if (notedPath.isEmpty() || folder.isEmpty() || name.isEmpty())
        return false;
    const QFileInfo noted(notedPath);
    if (SafeFileName::comparablePath(noted.absolutePath()) != SafeFileName::comparablePath(folder))
        return false;
    const QString notedName = noted.fileName();
    // numberedIndex above zero accepts a numbered form of the name; the folders are compared as
    // comparablePath gives them.
    return notedName == name || ReservedPaths::numberedIndex(notedName, name) > 0;
}

void HandOverLedger::follow(DownloadThread *worker, const QString &fullPath, const QString &token)
{
    // Resets what a previous follow may have left on the worker.
    worker->earlierFile = SafeFileOpen::Identity();
    if (isEarlierFile(token, fullPath)) {
        // Taken out, so only one worker goes on in the earlier file.
        const EarlierFile earlier = replayedFiles.take(token);
        worker->earlierFile = SafeFileOpen::Identity::fromText(QString::fromLatin1(earlier.identity));
    }
    worker->fileMade = nullptr;
    worker->fileEnded = nullptr;
    // Whenever it runs, queued or resumed after a store settled it: a list
    // copy taken before its end would have it fetched again after a kill.
    if (!handOverJournal || token.isEmpty())
        return;
    HandOverJournal *journal = handOverJournal;
    // The callbacks capture the journal pointer and token by value and run on the worker's thread;
    // an unknown identity writes no line.
    worker->fileMade = [journal, token](const QString &path, const SafeFileOpen::Identity &file) {
        if (file.isKnown())
            journal->noteFile(token, path, file.toText());
    };
    worker->fileEnded = [journal, token](const QString &path, const SafeFileOpen::Identity &file) {
        if (file.isKnown())
            journal->noteEnded(token, path, file.toText());
    };
}

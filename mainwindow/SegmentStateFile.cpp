/*
 * Reads the download workers' segment state and rewrites the segment-state file from it.
 * readWorkers takes one WorkerState per worker, directly when nothing else can touch the worker,
 * else through a queued call that releases a semaphore, all within one shared deadline. Save turns
 * those states into records and sends a worker with no known file to startedOverIds. Both rewrite
 * overloads take SegmentRecord's writers' lock, and write merges the newest lines of the old file
 * with the extra records before QSaveFile replaces the file.
 */
#include "SegmentStateFile.h"

#include "StoreFile.h"
#include "engine/DownloadThread.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QHash>
#include <QMutexLocker>
#include <QSaveFile>
#include <QSemaphore>
#include <QSharedPointer>
#include <QThread>

namespace {
// Held by a shared pointer that the queued lambda also captures, so a worker answering after the
// wait gave up still writes into live memory.
struct PendingRead {
    QSemaphore done;
    SegmentStateFile::WorkerState state;
};

// Runs where nothing else touches the worker: its own thread, or any thread
// while the worker's thread is not running.
SegmentStateFile::WorkerState readWorker(const DownloadThread *worker)
{
    SegmentStateFile::WorkerState state;
    // A default WorkerState keeps answered false, which is how readWorkers reports a worker that
    // missed the deadline.
    state.answered = true;
    state.targetSegments = worker->targetSegments;
    state.configuredSegments = worker->configuredSegments;
    state.highestSegment = worker->highestSegment;
    state.size = worker->size;
    state.file = worker->fileIdentity();
    state.filePath = worker->ownFilePath();
    state.noteSerial = SegmentRecord::lastNoteOf(worker->downloadId);
    state.ranges = worker->writtenRanges();
    return state;
}
}

SegmentStateFile::SegmentStateFile(const QString &dataFolder)
    : m_path(SegmentRecord::filePath(dataFolder))
{
}

QString SegmentStateFile::path() const
{
    return m_path;
}

QVector<SegmentStateFile::WorkerState> SegmentStateFile::readWorkers(const QList<DownloadThread *> &workers,
                                                                     bool hardPauseFirst, int budgetMs)
{
    QVector<WorkerState> states(workers.size());
    QVector<QSharedPointer<PendingRead>> pending(workers.size());
    for (int i = 0; i < workers.size(); ++i) {
        DownloadThread *worker = workers.at(i);
        const QThread *home = worker->thread();
        // On the calling thread a queued call would only run after this function returns, so the
        // worker is read here at once.
        if (home == QThread::currentThread()) {
            if (hardPauseFirst)
                worker->hardPauseDownload();
            states[i] = readWorker(worker);
        } else if (!home || !home->isRunning()) {
            // Its thread has stopped: nothing moves, nothing is left to pause.
            states[i] = readWorker(worker);
        } else {
            auto request = QSharedPointer<PendingRead>::create();
            QMetaObject::invokeMethod(
                worker,
                [worker, request, hardPauseFirst] {
                    if (hardPauseFirst)
                        worker->hardPauseDownload();
                    request->state = readWorker(worker);
                    request->done.release();
                },
                Qt::QueuedConnection);
            pending[i] = request;
        }
    }
    // One deadline for all waits: with a 500 ms budget and a first answer after 300 ms, every
    // later worker gets at most the remaining 200 ms.
    const QDeadlineTimer deadline(budgetMs);
    for (int i = 0; i < workers.size(); ++i) {
        const QSharedPointer<PendingRead> &request = pending.at(i);
        // An expired deadline, or the -1 of an unbounded one from a negative budget, is clamped to
        // 0, so tryAcquire then only takes an answer already given.
        if (request && request->done.tryAcquire(1, int(qMax<qint64>(0, deadline.remainingTime()))))
            states[i] = request->state;
    }
    return states;
}

QByteArray SegmentStateFile::record(const QString &downloadId, const QVector<Range> &ranges,
                                    const SafeFileOpen::Identity &file, const QString &filePath)
{
    return SegmentRecord::format(downloadId, ranges, file, filePath);
}

void SegmentStateFile::Save::add(const QString &downloadId, const WorkerState &state)
{
    if (!state.file.isKnown()) {
        startedOverIds << downloadId;
        return;
    }
    fresh.insert(downloadId, {record(downloadId, state.ranges, state.file, state.filePath), state.noteSerial});
}

bool SegmentStateFile::rewrite(const QSet<QString> &ids, const Save &save) const
{
    // A worker's note of its file lands before the read or after the
    // rename, never in between, where it would be lost.
    QMutexLocker lock(&SegmentRecord::writeLock());
    // Started-over ids are written as records without segments, never as kept old lines.
    QSet<QString> keptIds = ids - save.startedOverIds;
    QByteArray records;
    for (auto fresh = save.fresh.cbegin(); fresh != save.fresh.cend(); ++fresh) {
        // Example: the save read noteSerial 3 and the worker has since noted 4, so its newer line
        // in the file is kept and this save's record is dropped.
        if (SegmentRecord::lastNoteOf(fresh.key()) > fresh->noteSerial) {
            keptIds.insert(fresh.key());
            continue;
        }
        // Dropped from the kept ids so that the old line is not written as well as the fresh
        // record.
        keptIds.remove(fresh.key());
        records += fresh->record;
    }
    return write(keptIds, records, save.startedOverIds);
}

bool SegmentStateFile::rewrite(const QSet<QString> &keptIds, const QByteArray &extraRecords,
                               const QSet<QString> &startedOverIds) const
{
    QMutexLocker lock(&SegmentRecord::writeLock());
    return write(keptIds, extraRecords, startedOverIds);
}

bool SegmentStateFile::write(const QSet<QString> &keptIds, const QByteArray &extraRecords,
                             const QSet<QString> &startedOverIds) const
{
    const QSet<QString> readIds = keptIds + startedOverIds;
    // Per kept id its newest segment line, and the identity line saved with
    // it when there is one: never another save's.
    QHash<QString, QString> newest;
    QHash<QString, QByteArray> newestFile;
    QFile old(m_path);
    // With no ids to keep, or no old file, nothing of the old file survives.
    if (!readIds.isEmpty() && old.open(QIODevice::ReadOnly)) {
        SegmentRecord::forEachSegmentLine(
            &old, readIds,
            [&](const QString &id, const QString &line, const QString &twoBefore, const QString &lineBefore) {
                newest.insert(id, line);
                // A later segment line without identity lines clears the earlier one, so an
                // identity always comes from the same save as its segment line.
                const QByteArray fileLines = SegmentRecord::fileLinesOf(twoBefore, lineBefore, id);
                if (!fileLines.isEmpty())
                    newestFile.insert(id, fileLines);
                else
                    newestFile.remove(id);
            });
        old.close();
    }
    // Sorted so that the same sets always give the same file.
    const auto inOrder = [](const QSet<QString> &set) {
        QStringList ids = set.values();
        ids.sort();
        return ids;
    };
    QByteArray kept;
    for (const QString &id : inOrder(keptIds)) {
        if (newestFile.contains(id))
            kept += newestFile.value(id);
        if (newest.contains(id))
            kept += '\n' + newest.value(id).toUtf8() + '\n';
    }
    for (const QString &id : inOrder(startedOverIds)) {
        if (newestFile.contains(id))
            kept += newestFile.value(id);
        kept += SegmentRecord::format(id, {});
    }

    // It names the user's downloads: for the user alone, and the replacement
    // takes the mode of the file it replaces.
    StoreFile::keepPrivate(m_path);
    // Unbuffered, so that a full disk shows in the writes themselves and the
    // earlier file stays.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(kept) != kept.size() || file.write(extraRecords) != extraRecords.size()) {
        // Cancelling, then committing, discards the partial file and leaves the earlier one in
        // place; commit then reports false.
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

#include "kestRune.h"
#include "SegmentStateFile.h"
#include "ui_Setting.h"

#include "PrivateFolder.h"
#include "StoreFile.h"
#include "StoreWriteReport.h"
#include "engine/DownloadThread.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSet>
#include <QSettings>
#include <QTimer>

#include <cerrno>
#include <cstring>

namespace {
// Segment counts outside this range are not taken over by the periodic saves.
const int lowestSegmentCount = 1;
const int highestSegmentCount = 499;

bool acceptedSegmentCount(int count)
{
    return count >= lowestSegmentCount && count <= highestSegmentCount;
}
}

int kestRune::delayFromEnvironment(const char *name, int usual)
{
    bool ok = false;
    const int delay = qEnvironmentVariableIntValue(name, &ok);
    return ok && delay > 0 && delay <= 600000 ? delay : usual;
}

int kestRune::periodicSaveInterval()
{
    return delayFromEnvironment("KESTRUNE_SAVE_INTERVAL_MS", 60000);
}

int kestRune::oneShotSaveDelay()
{
    return delayFromEnvironment("KESTRUNE_SAVE_ONCE_DELAY_MS", 30000);
}

kestRune::SlottedWorkers kestRune::slottedWorkers() const
{
    SlottedWorkers slotted;
    for (int i = 0; i < currentList.size(); ++i) {
        const int slot = currentList.at(i).slotIndex;
        if (slot >= 0 && slot < DownloadSlot::count) {
            slotted.records << i;
            slotted.workers << slotWorker[slot];
        }
    }
    return slotted;
}

void kestRune::saveCurrentState()
{
    if (currentDownloads() == 0) {
        saveTimer->stop();
        return;
    }
    if (stateSaveBusy)
        return;

    const SlottedWorkers slotted = slottedWorkers();
    const QList<int> &indices = slotted.records;
    const QVector<SegmentStateFile::WorkerState> states =
        SegmentStateFile::readWorkers(slotted.workers, false, workerStateBudget);

    SegmentStateFile::Save save;
    for (int k = 0; k < indices.size(); ++k) {
        const SegmentStateFile::WorkerState &state = states.at(k);
        // A worker that did not answer keeps its older record as the newest.
        if (!state.answered)
            continue;
        CurrentDownloads &record = currentList[indices.at(k)];
        if (acceptedSegmentCount(state.targetSegments)) {
            record.tsegs = state.targetSegments;
            record.segsUsed = state.highestSegment;
        }
        save.add(record.downId, state);
    }
    const SegmentStateFile stateFile(dataFolder);
    reportSegmentStateWrite(stateFile, stateFile.rewrite(idsWithRecords(), save));

    // The list goes with the segment state it belongs to.
    saveListInBackground();
}

QSet<QString> kestRune::idsWithRecords() const
{
    // Rewritten whole, the file holds one record per listed download however
    // long the session runs, and a download's note of its file goes only
    // with the download: a failed, cancelled or queued one that made its
    // file keeps the proof of it, which its next start needs. A finished
    // one keeps its end note while its history entry stays.
    QSet<QString> ids;
    ids.reserve(currentList.size() + finishedList.size());
    for (const CurrentDownloads &record : qAsConst(currentList))
        ids << record.downId;
    for (const FinishedDownloads &entry : qAsConst(finishedList)) {
        if (!entry.downId.isEmpty())
            ids << entry.downId;
    }
    return ids;
}

void kestRune::keepOnlyNeededRecords()
{
    const SegmentStateFile stateFile(dataFolder);
    if (QFile::exists(stateFile.path()))
        reportSegmentStateWrite(stateFile, stateFile.rewrite(idsWithRecords(), QByteArray()));
}

void kestRune::saveCurrentStateOnce()
{
    if (currentDownloads() == 0)
        return;
    stateSaveBusy = true;
    saveListInBackground();
    // The exit path keeps the flag for good once it has begun.
    stateSaveBusy = exitStarted;
}

void kestRune::reportSegmentStateWrite(const SegmentStateFile &stateFile, bool written)
{
    StoreWriteReport::instance().record(written, tr("segment-state file"), stateFile.path(),
                                        QString::fromLocal8Bit(std::strerror(errno)));
}

void kestRune::createCacheDir()
{
    // It holds the segment-state file, which names the user's downloads.
    PrivateFolder::make(dataFolder);
}

void kestRune::checkDirectory()
{
    const QString home = QDir::homePath();
    const QString downloads = home + QDir::separator() + QStringLiteral("Downloads");
    if (QDir(downloads).exists())
        defaultSaveFolder = downloads + QDir::separator() + QStringLiteral("KestRune");
    else
        defaultSaveFolder = home + QDir::separator() + QStringLiteral("KestRune");
}

int kestRune::savePausedDownloads()
{
    const SegmentStateFile stateFile(dataFolder);
    // A saved download whose resume waits for a slot is stored paused at exit.
    auto waitsAsHardResume = [this](const CurrentDownloads &record) {
        return record.cstatus == DownloadStatus::Queued && queuedHardResumes.contains(record.downId);
    };

    if (currentDownloads() == 0) {
        reportSegmentStateWrite(stateFile, stateFile.rewrite(idsWithRecords(), QByteArray()));
        return 0;
    }
    if (!forceExit) {
        const QMessageBox::StandardButton answer = QMessageBox::warning(
            this, tr("Exit"), tr("You have some unfinished downloads!\nAre you sure you want to exit?"),
            QMessageBox::Yes | QMessageBox::No);
        // A termination signal may have finished the exit while the question was open.
        if (answer != QMessageBox::Yes || exitStarted)
            return 1;
    }
    queuedCount = 0;
    exiting = true;

    const SlottedWorkers slotted = slottedWorkers();
    const QList<int> &indices = slotted.records;
    // The counts are read only once each worker has really stopped, so they
    // never include bytes that did not reach the file.
    const QVector<SegmentStateFile::WorkerState> states =
        SegmentStateFile::readWorkers(slotted.workers, true, workerStateBudget);

    SegmentStateFile::Save save;
    for (int k = 0; k < indices.size(); ++k) {
        CurrentDownloads &record = currentList[indices.at(k)];
        record.cstatus = DownloadStatus::PausedAtExit;
        record.statusText = tr("Paused") + QStringLiteral(" ...");
        const SegmentStateFile::WorkerState &state = states.at(k);
        if (!state.answered)
            continue;
        record.tsegs = state.targetSegments;
        record.tsegsInit = state.configuredSegments;
        record.segsUsed = state.highestSegment;
        record.filesize = state.size;
        save.add(record.downId, state);
    }
    reportSegmentStateWrite(stateFile, stateFile.rewrite(idsWithRecords(), save));

    for (CurrentDownloads &record : currentList) {
        if (waitsAsHardResume(record)) {
            record.cstatus = DownloadStatus::PausedAtExit;
            record.slotIndex = DownloadSlot::none;
            record.statusText = tr("Paused") + QStringLiteral(" ...");
        } else if (record.cstatus == DownloadStatus::Queued || record.cstatus == DownloadStatus::QueuedAtExit) {
            record.cstatus = DownloadStatus::QueuedAtExit;
            record.slotIndex = DownloadSlot::none;
            record.statusText = tr("Queued") + QStringLiteral(" ...");
        }
    }
    actionTreeItem_clicked();
    return 2;
}

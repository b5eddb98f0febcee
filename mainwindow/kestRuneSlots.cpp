#include "kestRune.h"

#include <QPointer>
#include "ui_Setting.h"

#include "engine/DownloadThread.h"

#include <QDeadlineTimer>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>

namespace {
// Longest wait, in all, for the slot threads when the window goes away.
const int threadStopBudgetMs = 4000;
// Longest wait for an idle slot's thread to finish before it serves again.
const int threadEndBudgetMs = 5000;
}

int kestRune::maxConcurrentDownloads() const
{
    return qBound(1, settings.ui->maxconcurr->value(), DownloadSlot::count);
}

int kestRune::findFreeSlot()
{
    const int limit = maxConcurrentDownloads();
    for (int slot = 0; slot < limit; ++slot) {
        if (slotWorker[slot]->free)
            return slot;
    }
    return DownloadSlot::noneFree;
}

int kestRune::currentDownloads()
{
    int busy = 0;
    for (DownloadThread *worker : slotWorker) {
        if (!worker->free)
            ++busy;
    }
    return busy;
}

void kestRune::installFreshWorker(int slot)
{
    auto *worker = new DownloadThread;
    worker->slot = slot;
    worker->setCategories(settings.categories.rule());
    worker->keepAllInOneFolder = settings.ui->AllDownSamDir->isChecked();
    slotWorker[slot] = worker;
}

void kestRune::retireSlotWorker(int slot, bool park)
{
    DownloadThread *old = slotWorker[slot];
    // A cancelled worker removes the file it wrote; a parked one leaves it
    // as the download's own.
    const int row = allRowOfSlot[slot];
    if (old->madeFile && row >= 0 && row < currentList.size())
        currentList[row].fileWritten = park;
    if (park) {
        retiredWorkers << old;
    } else {
        if (!old->free)
            QMetaObject::invokeMethod(old, "cancelDownload", Qt::QueuedConnection);
        // The worker may still report from its cancellation. It is deleted only
        // once the window has handled those reports, so that they are still
        // recognised as coming from a retired worker; the deletion itself runs
        // in the worker's own thread.
        const QPointer<kestRune> window(this);
        retiringWorkers.insert(old);
        QMetaObject::invokeMethod(old, [window, old] {
            if (window) {
                kestRune *owner = window;
                QMetaObject::invokeMethod(owner, [owner, old] {
                    owner->retiringWorkers.remove(old);
                    old->deleteLater();
                    owner->releaseIdleSlotThreads();
                }, Qt::QueuedConnection);
            } else {
                old->deleteLater();
            }
        }, Qt::QueuedConnection);
    }
    installFreshWorker(slot);
    slotAwaitsStore[slot] = false;
    segmentScene[slot].clear();
    for (QGraphicsRectItem *&bar : segmentBars[slot])
        bar = nullptr;
    allRowOfSlot[slot] = DownloadSlot::noRow;
}

void kestRune::deleteFinishedRetiredWorkers()
{
    for (DownloadThread *worker : qAsConst(retiredWorkers))
        worker->deleteLater();
    retiredWorkers.clear();
}

void kestRune::releaseParkedWorkers()
{
    if (!batchResumeRunning)
        deleteFinishedRetiredWorkers();
    releaseIdleSlotThreads();
}

void kestRune::releaseIdleSlotThreads()
{
    // A thread that still hosts a cancelled worker, or a parked one kept
    // while a set of downloads starts, runs on until that worker is deleted:
    // work posted to a stopped thread would wait for its next start.
    QSet<const QThread *> hosting;
    for (const DownloadThread *worker : qAsConst(retiringWorkers))
        hosting << worker->thread();
    for (const DownloadThread *worker : qAsConst(retiredWorkers))
        hosting << worker->thread();
    for (int slot = 0; slot < DownloadSlot::count; ++slot) {
        QThread &thread = slotThread[slot];
        if (!slotWorker[slot] || !slotWorker[slot]->free || !thread.isRunning() || hosting.contains(&thread))
            continue;
        // Deletions posted before are run as the thread ends.
        thread.quit();
        slotThreadEnding[slot] = true;
    }
}

void kestRune::awaitSlotThreadEnd(int slot)
{
    if (!slotThreadEnding[slot])
        return;
    slotThreadEnding[slot] = false;
    // Started while still ending, the thread would stay as it is and then
    // stop with the new worker's first command unrun.
    if (!slotThread[slot].wait(threadEndBudgetMs))
        qWarning("A download thread did not end in time.");
}

void kestRune::removeRecordAt(int index)
{
    if (index < 0 || index >= currentList.size())
        return;
    for (int &row : allRowOfSlot) {
        if (row == index)
            row = DownloadSlot::noRow;
        else if (row > index)
            --row;
    }
    const ListShape before = listShape();
    const CurrentDownloads &leaving = currentList.at(index);
    // Its path is free for others, and its id once no other record has it.
    if (!leaving.heldId.isEmpty()) {
        QSet<QString> changedKeys;
        endListHold(leaving.heldId, &changedKeys);
        publishListHolds(changedKeys);
    }
    if (listIdsShape == before)
        listIds.remove(leaving.downId);
    currentList.removeAt(index);
    if (listIdsShape == before)
        listIdsShape = listShape();
    if (listHoldsShape == before)
        listHoldsShape = listShape();
    if (queueEmptyShape == before)
        queueEmptyShape = listShape();
    if (slotRowsShape == before)
        slotRowsShape = listShape();
}

void kestRune::stopSlotThreads()
{
    QList<DownloadThread *> workers = retiredWorkers;
    retiredWorkers.clear();
    workers += retiringWorkers.values();
    retiringWorkers.clear();
    for (DownloadThread *&worker : slotWorker) {
        if (worker)
            workers << worker;
        worker = nullptr;
    }
    QSet<QThread *> homes;
    for (DownloadThread *worker : qAsConst(workers)) {
        QThread *home = worker->thread();
        if (!home || home == QThread::currentThread()) {
            delete worker;
            continue;
        }
        // Deleted in its own thread, which runs posted deletions as it ends;
        // its timers and replies must not be torn down from here.
        worker->deleteLater();
        homes << home;
    }
    for (QThread *home : qAsConst(homes)) {
        if (!home->isRunning())
            home->start();
    }
    for (QThread &thread : slotThread)
        thread.quit();
    const QDeadlineTimer deadline(threadStopBudgetMs);
    for (QThread &thread : slotThread) {
        if (thread.wait(deadline))
            continue;
        qWarning("A download thread did not stop in time; ending it.");
        thread.terminate();
        thread.wait();
    }
}

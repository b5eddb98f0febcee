/*
 * Carries out the commands on the main window's download rows: pause, resume, cancel, redownload,
 * forced starts, speed limits and segment changes. It also reacts to worker failures, network
 * stalls and batches of added links. Records live in currentList. allRowOfSlot, runningRowOfSlot
 * and pausedRowOfSlot map each worker slot to the row it shows in the All, Running and Paused
 * nodes, and slotWorker holds each slot's DownloadThread. A command changes the record, tells the
 * worker through queued invocations that run in the worker's thread, and redraws the shown node.
 * When a download ends, fails or is cancelled, startNextWork and startQueuedDownload pull the next
 * Queued record. Batches are taken in turns on zero-delay timers, and their records are prepended
 * to the list with file paths that no other record holds.
 */
#include "kestRune.h"
#include "DownloadIdSet.h"
#include "DownloadTime.h"
#include "ui_BatchDownload.h"
#include "ui_Setting.h"
#include "ui_kestRune.h"

#include "engine/DownloadThread.h"
#include "engine/SafeFileName.h"
#include "engine/SafeFileOpen.h"
#include "engine/ReservedPaths.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QTimer>

#include <algorithm>

namespace {
// failedEntry treats a failure reason containing this text as a pause, not a failure, and strips
// the text before showing the rest of the reason.
const char retryMarker[] = "retry_failed";
// speedChoice stored for the "Unlimited!" speed entry; every other entry derives its choice from
// its rate in setSpeedLimit.
const int unlimitedSpeedChoice = 11;

// The number before the first blank of a speed entry such as "300 KB/s".
int leadingNumber(const QString &text)
{
    // Field 0 split on a blank, converted with toInt, which gives 0 when the field is not a
    // number. For example, "300 KB/s" gives 300.
    return text.section(QLatin1Char(' '), 0, 0).toInt();
}

// A question box runs the event loop: downloads may start, end or pass their
// slot on while it is open, so what it asks about is held by download id.
int indexOfDownloadId(const QList<CurrentDownloads> &list, const QString &id)
{
    // Linear scan; the first record with a matching id wins, and -1 means the download has left
    // the list.
    for (int index = 0; index < list.size(); ++index) {
        if (list.at(index).downId == id)
            return index;
    }
    return -1;
}

QString downloadIdOfSlot(const QList<CurrentDownloads> &list, int slot)
{
    // An empty result means no record claims the slot; cancelRowOfSlotNode then keeps the slot it
    // found before the question.
    for (const CurrentDownloads &record : list) {
        if (record.slotIndex == slot)
            return record.downId;
    }
    return QString();
}
}

// ---------------------------------------------------------------- helpers

QList<int> kestRune::selectedTableRows() const
{
    // selectedItems yields one item per selected cell, so a row can appear several times. Sorting
    // and std::unique leave each row once, in ascending order: cells (3,0), (3,1) and (1,2) give
    // [1, 3]. An item no longer in a table gives -1, which callers drop with their range checks.
    QList<int> rows;
    for (const QTableWidgetItem *item : ui->tableWidget->selectedItems())
        rows << (item->tableWidget() ? item->row() : -1);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

QString kestRune::currentNodeText() const
{
    const QTreeWidgetItem *node = ui->treeWidget->currentItem();
    // With no current tree item the text is empty, matches no node name, and the commands below do
    // nothing.
    return node ? node->text(0) : QString();
}

void kestRune::selectTableRow(int row)
{
    ui->tableWidget->setCurrentCell(row, 0);
}

void kestRune::clearSegmentDisplay()
{
    // Hides the segment tab and empties its table, so the progress of a download that no longer
    // runs is not left on screen.
    ui->tabWidget->hide();
    ui->tableWidget_2->clearContents();
}

void kestRune::giveWorkerRate(int slot, int rate)
{
    // The field is set directly, and setDownloadRate is also queued so the worker applies the rate
    // in its own thread. The slot must be valid; callers check it.
    DownloadThread *worker = slotWorker[slot];
    worker->speedLimit = rate;
    QMetaObject::invokeMethod(worker, "setDownloadRate", Qt::QueuedConnection, Q_ARG(int, rate));
}

int kestRune::slotShowingRow(const int *rowOfSlot, int row) const
{
    // Returns the first slot whose mapped row equals the row, or -1 when no slot shows it.
    for (int slot = 0; slot < DownloadSlot::count; ++slot) {
        if (rowOfSlot[slot] == row)
            return slot;
    }
    return -1;
}

int kestRune::pausedNodeRecord(int row) const
{
    // Maps a row of the Paused node to a list index by counting records that isPaused accepts, in
    // list order. The pre-increment makes the first such record row 0. If only indices 1 and 3
    // count as paused, row 1 gives index 3.
    int shown = -1;
    for (int index = 0; index < currentList.size(); ++index) {
        const int status = currentList.at(index).cstatus;
        if (DownloadStatus::isPaused(status) && ++shown == row)
            return index;
    }
    return -1;
}

bool kestRune::anyQueuedInList()
{
    // Each end of a download asks: a long list with none waiting is looked
    // through once, not at every end.
    if (queueKnownEmpty && queueEmptyShape == listShape())
        return false;
    // New downloads are listed first: a waiting one is found near the top.
    const bool any = std::any_of(currentList.cbegin(), currentList.cend(), [](const CurrentDownloads &record) {
        return record.cstatus == DownloadStatus::Queued;
    });
    // Only a "none waiting" answer is reused, and only while listShape is unchanged; a true answer
    // is computed again at each call.
    queueKnownEmpty = !any;
    queueEmptyShape = listShape();
    return any;
}

int kestRune::queuedInList() const
{
    // Counts the Queued records themselves, not the queuedCount counter, so it stays right when
    // that counter drifts.
    return int(std::count_if(currentList.cbegin(), currentList.cend(), [](const CurrentDownloads &record) {
        return record.cstatus == DownloadStatus::Queued;
    }));
}

// ------------------------------------------------------------------ pause

void kestRune::on_actionPause_triggered()
{
    refreshOpen = false;
    const QList<int> rows = selectedTableRows();
    const QString node = currentNodeText();
    // Only the All Downloads and Running nodes show running slots; pausing from any other node
    // does nothing.
    const bool allNode = node == tr("All Downloads");
    if (!allNode && node != tr("Running"))
        return;
    // The row numbers of the visible node are translated to slots through that node's own map.
    const int *rowOfSlot = allNode ? allRowOfSlot : runningRowOfSlot;
    for (int row : rows) {
        const int slot = slotShowingRow(rowOfSlot, row);
        // In the All node a row is a list index, so the record is found through allRowOfSlot
        // whichever node is shown.
        const int index = slot >= 0 ? allRowOfSlot[slot] : -1;
        // A server without ranges cannot continue; such a row keeps running.
        if (index < 0 || index >= currentList.size() || !slotWorker[slot]->resumeSupported)
            continue;
        pauseSlotWorker(slot);
        // The status changes at once, without waiting for the worker to report the pause.
        currentList[index].cstatus = DownloadStatus::Paused;
        currentList[index].statusText = tr("Paused") + QStringLiteral(" ...");
    }
    if (allNode)
        showAllDownloads();
    else
        showRunningDownloads();
    // The redraw loses the selection, so the last selected row is selected again, or row 0 when
    // nothing was selected.
    selectTableRow(rows.isEmpty() ? 0 : rows.last());
    markListChanged();
}

void kestRune::pauseSlotWorker(int slot)
{
    DownloadThread *worker = slotWorker[slot];
    // pausingForStall is true only while stallDownloads pauses. The worker then keeps its stalled
    // flag, which later tells stallDownloads to resume it once the network is back.
    if (!pausingForStall)
        worker->stalled = false;
    QMetaObject::invokeMethod(worker, "pauseDownload", Qt::QueuedConnection);
}

void kestRune::stopAllDownloads()
{
    // Each record is matched against every slot. A download whose worker cannot resume is skipped
    // and keeps running.
    for (int index = 0; index < currentList.size(); ++index) {
        for (int slot = 0; slot < DownloadSlot::count; ++slot) {
            if (allRowOfSlot[slot] != index || !slotWorker[slot]->resumeSupported)
                continue;
            pauseSlotWorker(slot);
            currentList[index].cstatus = DownloadStatus::Paused;
            currentList[index].statusText = tr("Paused") + QStringLiteral(" ...");
        }
    }
    showAllDownloads();
    selectTableRow(0);
}

void kestRune::on_actionPause_All_triggered()
{
    stopAllDownloads();
}

int kestRune::renewalRecordIndex(int id) const
{
    // With refreshIdKind 0 the id is a slot; otherwise it is a list index. When refreshDownloadId
    // is set, the record carrying it is searched. For a slot it must still sit at that slot's
    // index: slot 2 mapped to index 5 and the id found at 5 gives 5, while found at 6 gives -1.
    // For a list index the id's current position is returned even if the record moved.
    const bool bySlot = refreshIdKind == 0;
    if (bySlot && (id < 0 || id >= DownloadSlot::count))
        return -1;
    const int numbered = bySlot ? allRowOfSlot[id] : id;
    // Lists from before download ids existed name the record by number only.
    if (refreshDownloadId.isEmpty())
        return numbered >= 0 && numbered < currentList.size() ? numbered : -1;
    for (int index = 0; index < currentList.size(); ++index) {
        if (currentList.at(index).downId == refreshDownloadId)
            return !bySlot || index == numbered ? index : -1;
    }
    return -1;
}

void kestRune::pauseUpdate(int id)
{
    refreshOpen = false;
    // Only a refresh tied to a slot has a worker to pause.
    if (refreshIdKind != 0)
        return;
    const int row = renewalRecordIndex(id);
    if (row < 0)
        return;
    // Here the id is the slot, as checked above.
    pauseSlotWorker(id);
    currentList[row].cstatus = DownloadStatus::Paused;
    currentList[row].statusText = tr("Paused") + QStringLiteral(" ...");
    showAllDownloads();
    selectTableRow(row);
}

// ----------------------------------------------------------------- resume

void kestRune::resumeUpdate(int id, QString url, QString cookies, QString referrer)
{
    const int row = renewalRecordIndex(id);
    if (row < 0) {
        refreshOpen = false;
        return;
    }
    if (refreshIdKind == 0) {
        // A refresh tied to a slot: the record's worker is still present and gets the new address.
        CurrentDownloads &record = currentList[row];
        DownloadThread *worker = slotWorker[id];
        // The worker waits idle for the new link.
        if (record.speedLimit > 0)
            worker->speedLimit = record.speedLimit;
        record.durl = url;
        // The login stays with the address it was given for, and only the
        // cookies given with the new link go to it.
        if (worker->loginUrl.value().isEmpty())
            worker->loginUrl = worker->startUrl;
        worker->currentUrl = url;
        worker->startUrl = url;
        // The worker keeps cookies and referrer as bytes. An empty new referrer leaves the
        // worker's old one in place, while the record stores the empty value.
        worker->cookie = cookies.toLatin1();
        if (!referrer.isEmpty())
            worker->referrer = referrer.toLatin1();
        record.cookie = cookies;
        record.referrer = referrer;
        // Record and worker now carry the same address, so the resume continues from the new link.
        QMetaObject::invokeMethod(worker, "resume", Qt::QueuedConnection, Q_ARG(int, 0));
        record.cstatus = DownloadStatus::Running;
        record.statusText = tr("Downloading") + QStringLiteral(" ...");
        refreshOpen = false;
        showAllDownloads();
        selectTableRow(row);
    } else if (refreshIdKind == -1) {
        // A refresh tied to a list index has no worker. Only a download paused at the last exit is
        // started again, and it may raise the concurrency limit by one.
        CurrentDownloads &record = currentList[row];
        record.durl = url;
        record.cookie = cookies;
        record.referrer = referrer;
        if (record.cstatus == DownloadStatus::PausedAtExit) {
            resumeSaved(row, true);
            showAllDownloads();
            ui->tableWidget->scrollTo(ui->tableWidget->model()->index(row + 2, 0), QAbstractItemView::PositionAtTop);
            selectTableRow(row);
        }
        refreshOpen = false;
    }
}

void kestRune::resumeDownloadAt(int index)
{
    // Out-of-range indices are ignored. The record's status picks the way it is started again.
    if (index < 0 || index >= currentList.size())
        return;
    CurrentDownloads &record = currentList[index];
    switch (record.cstatus) {
    case DownloadStatus::QueuedAtExit:
        // A download queued at the last exit restarts with the settings' segment count; failed and
        // cancelled ones below keep their own tsegs.
        restartFromBeginning(index, settings.ui->maxsegs->currentText().toInt());
        displaySegments();
        break;
    case DownloadStatus::Paused:
        // A paused record with no slot showing it is left unchanged.
        if (const int slot = slotShowingRow(allRowOfSlot, index); slot >= 0) {
            QMetaObject::invokeMethod(slotWorker[slot], "resume", Qt::QueuedConnection, Q_ARG(int, 0));
            record.cstatus = DownloadStatus::Running;
            record.statusText = tr("Downloading") + QStringLiteral(" ...");
            showRecordRow(index);
        }
        break;
    case DownloadStatus::PausedAtExit:
        // Serves the starts of whole sets (Resume All, the scheduler): beyond
        // the limit a saved download waits in the queue like the others.
        resumeSaved(index, false);
        break;
    case DownloadStatus::Failed:
    case DownloadStatus::Cancelled:
        restartFromBeginning(index, record.tsegs);
        break;
    default:
        break;
    }
}

void kestRune::startAllDownloads(QAction *action)
{
    // Set only for the length of the loop and cleared before the view scrolls.
    batchResumeRunning = true;
    const QString word = action ? action->text() : QString();
    QList<int> statuses;
    // The action's text picks which statuses are started. A null action or unknown text leaves the
    // list empty, and then the loop does not run and only the redraw happens.
    if (word == tr("All Downloads"))
        statuses = {DownloadStatus::QueuedAtExit, DownloadStatus::Paused, DownloadStatus::PausedAtExit,
                    DownloadStatus::Failed, DownloadStatus::Cancelled};
    else if (word == tr("Paused"))
        statuses = {DownloadStatus::Paused, DownloadStatus::PausedAtExit};
    else if (word == tr("Failed"))
        statuses = {DownloadStatus::Failed};
    else if (word == tr("Cancelled"))
        statuses = {DownloadStatus::Cancelled};
    else if (word == tr("Queued"))
        statuses = {DownloadStatus::QueuedAtExit};

    // The loop climbs through the list, so this ends as the highest index handled, where the view
    // scrolls to.
    int lastHandled = -1;
    for (int index = 0; index < currentList.size() && !statuses.isEmpty(); ++index) {
        CurrentDownloads &record = currentList[index];
        if (!statuses.contains(record.cstatus))
            continue;
        lastHandled = index;
        // Every status but Paused goes through resumeDownloadAt.
        if (record.cstatus != DownloadStatus::Paused) {
            resumeDownloadAt(index);
            continue;
        }
        // A paused download is resumed on every slot that serves it.
        for (int slot = 0; slot < DownloadSlot::count; ++slot) {
            if (allRowOfSlot[slot] != index)
                continue;
            QMetaObject::invokeMethod(slotWorker[slot], "resume", Qt::QueuedConnection, Q_ARG(int, 0));
            record.cstatus = DownloadStatus::Running;
            record.statusText = tr("Downloading") + QStringLiteral(" ...");
        }
    }
    showAllDownloads();
    batchResumeRunning = false;
    if (lastHandled >= 0) {
        ui->tableWidget->scrollTo(ui->tableWidget->model()->index(lastHandled, 0), QAbstractItemView::PositionAtTop);
        selectTableRow(lastHandled);
    }
}

// A queued record that the start routine refuses fails there; the next one
// is taken in its place.
void kestRune::startQueuedDownload()
{
    // Cheap exit through the cached "none waiting" answer.
    if (!anyQueuedInList())
        return;
    bool refused = false;
    for (int index = 0; index < currentList.size(); ++index) {
        CurrentDownloads &record = currentList[index];
        if (record.cstatus != DownloadStatus::Queued)
            continue;
        // The counter drops before starting is tried, so a refused record has also left it.
        --queuedCount;
        // Mode 1 with the record's pointer. Whether starting accepted the record is read back from
        // the record's own status.
        starting(record.durl, record.flocation, record.fname, record.tsegs, 1, &record);
        // At most one download starts per call; refused records are stepped over.
        if (record.cstatus != DownloadStatus::Failed)
            break;
        refused = true;
    }
    // A refusal changed a record's status, so the list is marked changed.
    if (refused)
        markListChanged();
}

void kestRune::refuseRecord(CurrentDownloads *record, const QString &reason)
{
    // The record gives up its slot but keeps its path held, so no new record takes its file name.
    record->cstatus = DownloadStatus::Failed;
    record->slotIndex = DownloadSlot::none;
    holdListedPath(*record);
    // An empty reason becomes the generic invalid-URL text, so the row reads "Failed! (The URL
    // provided is invalid...)".
    const QString why = reason.isEmpty() ? tr("The URL provided is invalid. Please check the URL!") : reason;
    record->statusText = tr("Failed!") + QStringLiteral(" (") + why + QLatin1Char(')');
    const int row = indexOfRecord(record);
    // The row is rewritten in place only when shownNode is 1 and the record is still in the list.
    if (shownNode == 1 && row >= 0)
        writeRecordRow(row, *record, true, statusColour(record->cstatus));
}

// ----------------------------------------------------------------- cancel

void kestRune::cancelUpdate(int id)
{
    // The small widget's status and the tray tooltip are cleared first, even when no record is
    // found.
    if (!widgetIcon.isHidden())
        widgetIcon.setStatusText(QString());
    trayIcon->setToolTip(QString());
    const int row = renewalRecordIndex(id);
    if (row < 0) {
        refreshOpen = false;
        return;
    }
    if (refreshIdKind == 0) {
        // With a worker: the record is cancelled, the worker retired, and the freed slot is
        // offered to the next queued download.
        refreshOpen = false;
        CurrentDownloads &record = currentList[row];
        record.cstatus = DownloadStatus::Cancelled;
        record.slotIndex = DownloadSlot::none;
        record.statusText = cancelledStatusText();
        retireSlotWorker(id, false);
        clearSegmentDisplay();
        showAllDownloads();
        selectTableRow(row);
        if (anyQueuedInList())
            startQueuedDownload();
    } else if (refreshIdKind == -1) {
        // Without a worker only the record changes; no slot is freed.
        refreshOpen = false;
        CurrentDownloads &record = currentList[row];
        record.cstatus = DownloadStatus::Cancelled;
        record.slotIndex = DownloadSlot::none;
        record.statusText = cancelledStatusText();
        showAllDownloads();
        selectTableRow(row);
    }
}

// With redownload set, the same routes mark records Redownloading instead of Cancelled and ask no
// question.
void kestRune::on_actionCancel_triggered(bool redownload)
{
    refreshOpen = false;
    // A cancel by hand ends a scheduler run, so startNextWork follows the completion menu
    // afterwards.
    scheduledRun = false;
    if (ui->tableWidget->currentRow() < 0)
        return;
    if (!widgetIcon.isHidden())
        widgetIcon.setStatusText(QString());
    trayIcon->setToolTip(QString());

    const QString node = currentNodeText();
    // Only the All Downloads, Running and Paused nodes can cancel.
    if (node == tr("All Downloads"))
        cancelRowsOfAllNode(redownload);
    else if (node == tr("Running"))
        cancelRowOfSlotNode(true, redownload);
    else if (node == tr("Paused"))
        cancelRowOfSlotNode(false, redownload);
}

bool kestRune::confirmCancel()
{
    // Any answer but Yes, closing the box included, counts as a refusal.
    return QMessageBox::warning(this, tr("Cancel"), tr("Are you sure you want to cancel the download?\n"),
                                QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

QString kestRune::failedStatusText()
{
    // The context string keeps the translation of this row status apart from other uses of the
    // word.
    return tr("Failed", "status of one download in its table row");
}

QString kestRune::cancelledStatusText()
{
    return tr("Cancelled", "status of one download in its table row");
}

namespace {
void markCancelled(CurrentDownloads &record, bool writeTimeLeft)
{
    record.cstatus = DownloadStatus::Cancelled;
    record.slotIndex = DownloadSlot::none;
    record.statusText = kestRune::cancelledStatusText();
    if (writeTimeLeft)
        record.timeLeft = QStringLiteral("---");
}

void markRedownload(CurrentDownloads &record)
{
    record.cstatus = DownloadStatus::Redownloading;
    record.slotIndex = DownloadSlot::none;
    record.statusText = kestRune::tr("Redownloading") + QStringLiteral(" ...");
}
}

void kestRune::cancelRowsOfAllNode(bool redownload)
{
    // A current row past the end of the list means the table and list disagree; nothing is done.
    if (ui->tableWidget->currentRow() >= currentList.size())
        return;
    // Ids are taken before any question, because rows may move while the box is open. Each id is
    // looked up again afterwards.
    QStringList selectedIds;
    for (int row : selectedTableRows()) {
        if (row >= 0 && row < currentList.size())
            selectedIds << currentList.at(row).downId;
    }
    int lastHandled = -1;
    bool asked = false;
    // Asked once, before the first download that needs it, never for a redownload.
    auto confirmed = [&] {
        if (redownload || lastHandled >= 0 || asked)
            return true;
        asked = true;
        return confirmCancel();
    };
    // Running, Queued and QueuedAtExit downloads need the question. A record paused at exit is
    // cancelled without one.
    auto needsQuestion = [&](int row) {
        const int status = currentList.at(row).cstatus;
        return slotShowingRow(allRowOfSlot, row) >= 0 || status == DownloadStatus::Queued
               || status == DownloadStatus::QueuedAtExit;
    };
    for (const QString &id : qAsConst(selectedIds)) {
        int row = indexOfDownloadId(currentList, id);
        if (row < 0)
            continue;
        if (needsQuestion(row)) {
            if (!confirmed())
                return;
            // The box ran the event loop, so the row is found again by id.
            row = indexOfDownloadId(currentList, id);
            if (row < 0)
                continue;
        }
        CurrentDownloads &record = currentList[row];
        const int slot = slotShowingRow(allRowOfSlot, row);
        // A download paused at the last exit has no worker. It is only marked, and a redownload
        // skips it.
        if (slot < 0 && record.cstatus == DownloadStatus::PausedAtExit) {
            if (redownload)
                continue;
            markCancelled(record, true);
        } else if (slot >= 0) {
            // After the first answer confirmed() returns true at once, so the question is asked
            // only once per command.
            if (!confirmed())
                return;
            if (redownload)
                markRedownload(record);
            else
                markCancelled(record, true);
            // The worker is retired with false here, unlike the true passed from failedEntry.
            retireSlotWorker(slot, false);
            if (redownload) {
                // A redownload clears only the segment table and starts no queued download; a
                // cancel also hides the tab and passes the slot on.
                ui->tableWidget_2->clearContents();
            } else {
                clearSegmentDisplay();
                if (anyQueuedInList())
                    startQueuedDownload();
            }
        } else if (record.cstatus == DownloadStatus::Queued || record.cstatus == DownloadStatus::QueuedAtExit) {
            if (!confirmed())
                return;
            // In redownload mode a queued record is left as it is but still counts as handled.
            // Only a Queued record is taken off queuedCount.
            if (!redownload) {
                if (record.cstatus == DownloadStatus::Queued)
                    --queuedCount;
                record.cstatus = DownloadStatus::Cancelled;
                record.statusText = cancelledStatusText();
            }
        } else {
            // Other statuses are neither changed nor counted as handled.
            continue;
        }
        lastHandled = row;
    }
    // The list is redrawn only when some record changed.
    if (lastHandled >= 0) {
        showAllDownloads();
        selectTableRow(lastHandled);
    }
}

void kestRune::cancelRowOfSlotNode(bool runningNode, bool redownload)
{
    // Only the current row is acted on, not the whole selection.
    const int row = ui->tableWidget->currentRow();
    int slot = slotShowingRow(runningNode ? runningRowOfSlot : pausedRowOfSlot, row);
    if (slot < 0) {
        if (runningNode)
            return;
        // Without a slot the row shows a download paused at the last exit.
        const int index = pausedNodeRecord(row);
        // Only a record paused at the last exit is cancelled here, without a question. The node is
        // redrawn either way.
        if (index >= 0 && currentList.at(index).cstatus == DownloadStatus::PausedAtExit)
            markCancelled(currentList[index], true);
        showPausedDownloads();
        return;
    }
    if (!redownload) {
        // If the id is found again after the box, its record's present slot is used; if it lost
        // its slot, nothing happens. An empty id keeps the slot found before the question.
        const QString id = downloadIdOfSlot(currentList, slot);
        if (!confirmCancel())
            return;
        if (!id.isEmpty()) {
            const int index = indexOfDownloadId(currentList, id);
            if (index < 0 || !validSlot(currentList.at(index).slotIndex))
                return;
            slot = currentList.at(index).slotIndex;
        }
    }
    // The first record on the slot is marked. The remaining time is rewritten only from the
    // Running node.
    for (CurrentDownloads &record : currentList) {
        if (record.slotIndex != slot)
            continue;
        if (redownload)
            markRedownload(record);
        else
            markCancelled(record, runningNode);
        break;
    }
    if (runningNode)
        showRunningDownloads();
    else
        showPausedDownloads();
    // The worker is retired after the redraw.
    retireSlotWorker(slot, false);
    clearSegmentDisplay();
    if (!redownload && anyQueuedInList())
        startQueuedDownload();
}

// ---------------------------------------------------------------- failure

void kestRune::failedEntry(int slot, QString reason)
{
    // Signals from a retired worker or an invalid slot are dropped.
    if (!validSlot(slot) || fromRetiredWorker(slot))
        return;
    // An answer from the authentication dialog that no longer matches this slot's request is
    // ignored.
    if (sender() == &authenticationDialog && credentialsAnswerIsStale(slot))
        return;
    const int row = allRowOfSlot[slot];
    if (row < 0 || row >= currentList.size())
        return;
    CurrentDownloads &record = currentList[row];

    if (reason.contains(QLatin1String(retryMarker))) {
        reason.remove(QLatin1String(retryMarker));
        // A retryable failure pauses the download and keeps its slot and worker, so it can be
        // resumed later.
        QMetaObject::invokeMethod(slotWorker[slot], "pauseDownload", Qt::QueuedConnection);
        record.cstatus = DownloadStatus::Paused;
        record.statusText = tr("Paused") + QStringLiteral(" (") + reason + QLatin1Char(')');
        // Only this download's row changed: a long list is not shown again.
        showRecordChange(row);
        selectTableRow(row);
        ui->tabWidget->hide();
        return;
    }
    // A download already cancelled keeps that status when its worker later reports a failure.
    if (record.cstatus == DownloadStatus::Cancelled)
        return;

    record.statusText = tr("Failed!") + QStringLiteral(" (") + reason + QLatin1Char(')');
    record.cstatus = DownloadStatus::Failed;
    // The slot is given up here; the path stays held until ReservedPaths releases the worker
    // below.
    record.slotIndex = DownloadSlot::none;
    holdListedPath(record);
    trayIconMessage(record.fname + QLatin1Char(' ') + tr("download failed") + QStringLiteral("!\n ") + reason,
                    QStringLiteral("ERROR"));
    // A failed download writes nothing more: its name is free for the next one
    // at once, not only when its parked worker is deleted.
    ReservedPaths::release(slotWorker[slot]);
    // The slot's thread keeps running while the next download may take the
    // slot at once; once this turn is over an idle slot lets it go.
    retireSlotWorker(slot, true);
    // A zero-delay timer runs releaseParkedWorkers once the current event is over.
    QTimer::singleShot(0, this, &kestRune::releaseParkedWorkers);
    markListChanged();

    if (!widgetIcon.isHidden())
        widgetIcon.setStatusText(QString());
    trayIcon->setToolTip(QString());
    // When shownNode is 1 only this row is redrawn; when it is 2 the running view is rebuilt.
    if (shownNode == 1) {
        showRecordChange(row);
        selectTableRow(row);
    } else if (shownNode == 2) {
        showRunningDownloads();
    }
    ui->tabWidget->hide();
    selectTableRow(row);
    // The failure freed a slot, so the next waiting download is offered it.
    startNextWork();
}

void kestRune::startNextWork()
{
    // Skips waiting rows that can no longer start, so a run never stalls.
    if (scheduledRun && startNextScheduledDownload())
        return;
    // The list itself says what waits; a counter left stale must not block the queue's end.
    if (anyQueuedInList()) {
        startQueuedDownload();
        return;
    }
    if (currentDownloads() != 0)
        return;

    // The power-off and exit choices come from the scheduler settings during a scheduled run,
    // otherwise from the menu.
    const bool powerOff = scheduledRun ? settings.ui->shutDownCompS->isChecked()
                                       : ui->actionTurn_off_computer->isChecked();
    const bool exitAfter = scheduledRun ? settings.ui->exitDownMan->isChecked()
                                        : ui->actionExit_Download_Manager->isChecked();
    const QString title = scheduledRun ? tr("Scheduler Alert") : tr("All downloads completed");
    if (!scheduledRun)
        saveTimer->stop();
    // The run is over: later ends of the queue follow the completion menu
    // again, not the scheduler's exit or power-off choice.
    scheduledRun = false;
    schedulerStartedNow = false;
    const QString command = settings.ui->execCommand->text().trimmed();
    if (!command.isEmpty()) {
        // splitCommand splits the text as a shell would. For example, player "a b.wav" gives the
        // program player and the single argument "a b.wav". startDetached does not wait for it.
        QStringList words = QProcess::splitCommand(command);
        if (!words.isEmpty())
            QProcess::startDetached(words.takeFirst(), words);
    }
    // Power-off takes precedence over exit.
    if (powerOff)
        announceAutomaticEnd(title, true);
    else if (exitAfter)
        announceAutomaticEnd(title, false);
}

// ------------------------------------------------------------------ batch

void kestRune::startBatchDownload(QStringList urls, bool startNow, bool isYoutubeUrl)
{
    PendingBatch batch;
    batch.entries = urls;
    // Entries are taken from the last one down. Records are built in that order, and each is
    // prepended, so entries [a, b, c] give records [c, b, a] and the list begins a, b, c.
    batch.next = urls.size() - 1;
    batch.startNow = startNow;
    batch.isYoutubeUrl = isYoutubeUrl;
    // The queued flags of both dialogs are taken and reset, so they apply to this batch only.
    batch.queuedAtExit = batchDownload.queued || newDownloadDialog.queued;
    batch.saveFolder = settings.ui->savefilesto->text();
    batch.folderPerCategory = settings.ui->CategDown->isChecked();
    batch.segments = settings.ui->maxsegsB->currentText().toInt();
    // The parameters go to the batch alone and are cleared for whatever is added next.
    batch.parameters = downloadParameters;
    downloadParameters.clear();
    newDownloadDialog.queued = false;
    batchDownload.queued = false;
    pendingBatches.append(batch);
    // A batch behind another waits for its turn, so that it lands above it.
    if (pendingBatches.size() == 1)
        queueBatchPart();
}

void kestRune::queueBatchPart()
{
    if (pendingBatches.isEmpty())
        return;
    PendingBatch &batch = pendingBatches.first();
    // At most batchLinksPerTurn entries are taken per turn: next 249 with 100 per turn gives until
    // 149, taking 249 down to 150.
    takeBatchEntries(&batch, batch.next - batchLinksPerTurn);
    if (batch.next >= 0) {
        // Posts itself again until the batch is taken, so the window keeps responding between
        // turns.
        QTimer::singleShot(0, this, &kestRune::queueBatchPart);
        return;
    }
    const PendingBatch taken = pendingBatches.takeFirst();
    // The records are about to join the list, so ids no longer go through the batch's set.
    batchIds = nullptr;
    addBatchRecords(taken);
    markListChanged();
    showAllDownloads();
    if (!taken.records.isEmpty()) {
        ui->tableWidget->scrollToTop();
        if (taken.startNow && !exitStarted) {
            // Each call starts at most one download, so up to maxconcurrB_2 start.
            for (int k = 0; k < batchDownload.ui->maxconcurrB_2->value(); ++k)
                startQueuedDownload();
        }
    }
    if (!pendingBatches.isEmpty())
        QTimer::singleShot(0, this, &kestRune::queueBatchPart);
}

void kestRune::queueAllPendingBatches()
{
    // Takes every batch whole, with no timers, redraw or starts.
    while (!pendingBatches.isEmpty()) {
        PendingBatch batch = pendingBatches.takeFirst();
        takeBatchEntries(&batch, -1);
        batchIds = nullptr;
        addBatchRecords(batch);
    }
}

// Takes the entries from batch->next down to, not including, until.
void kestRune::takeBatchEntries(PendingBatch *batch, int until)
{
    // Every id handed out while the batch is in line, by any road, goes
    // through its set: its records are not in the list yet.
    if (!batch->ids)
        batch->ids.reset(new DownloadIdSet(currentList));
    // The set is built from the list once per batch and kept across turns.
    batchIds = batch->ids.data();
    for (; batch->next >= 0 && batch->next > until; --batch->next) {
        QString url;
        QString name;
        // Entries that do not split into an address and a name are skipped.
        if (!splitBatchEntry(batch->entries.at(batch->next), batch->isYoutubeUrl, &url, &name))
            continue;
        QString dir = batch->saveFolder;
        if (batch->folderPerCategory)
            dir += QDir::separator() + categoryForFile(name);
        SafeFileOpen::makeFolders(dir);
        // Tested after its creation, so a folder made just now is used.
        const QFileInfo folder(dir);
        if (!folder.isDir() || !folder.isWritable())
            dir = QDir::homePath();
        // A name whose path does not lie inside the folder is skipped.
        if (!SafeFileName::liesInside(dir, dir + QDir::separator() + name))
            continue;
        const DownloadParameters none;
        // Only the first record built, which belongs to the batch's last entry, gets the batch's
        // parameters.
        batch->records.append(queuedRecord(url, dir, name, batch->segments, batch->queuedAtExit,
                                           batch->records.isEmpty() ? batch->parameters : none));
    }
    // The entries are let go as they are taken.
    batch->entries.erase(batch->entries.begin() + (batch->next + 1), batch->entries.end());
}

void kestRune::addBatchRecords(const PendingBatch &batch)
{
    // An empty batch changes nothing, not even the counters.
    const int added = batch.records.size();
    if (added == 0)
        return;
    // Two unfinished downloads never share a file: a record whose path the
    // list or an earlier record of the batch holds takes the next numbered
    // name that nothing holds or stands at.
    holdListedPaths();
    // The shape before the change tells which caches were current and may be updated in place.
    const ListShape before = listShape();
    QSet<QString> batchPaths;
    // Paths are made comparable as the list's own are, each folder resolved
    // once: the keys are those the records hold under below.
    const auto held = [&batchPaths](const QString &key) {
        return batchPaths.contains(key) || ReservedPaths::comparableHeldByOther(key, QString());
    };
    // The record is copied, so renaming it leaves the batch's own record as it was.
    for (CurrentDownloads record : batch.records) {
        QString key = comparableListedPath(record.furl);
        if (held(key)) {
            const QString name = record.fname;
            // Numbers rise from 1 until a name is found that no key holds and no file on disk
            // takes.
            for (int n = 1;; ++n) {
                record.fname = ReservedPaths::numberedName(name, n);
                record.furl = record.flocation + QDir::separator() + record.fname;
                key = comparableListedPath(record.furl);
                if (!held(key) && !SafeFileOpen::nameTaken(record.furl))
                    break;
            }
        }
        // The chosen key is kept, so later records of the batch avoid it.
        batchPaths.insert(key);
        // Each prepend pushes every earlier record down by one.
        currentList.prepend(record);
        handOvers.recordAdded(record.downId);
    }
    ++listRenewals;
    // Its names are held as it joins the list, in the index and in the
    // registry the workers ask: a worker that moves its file to a numbered
    // name takes none of them, and no look through the list is owed.
    QSet<QString> changedKeys;
    for (int index = 0; index < added; ++index)
        holdListedPath(currentList[index], &changedKeys);
    publishListHolds(changedKeys);
    // A cache that was current before is brought up to date; a stale one stays stale and is
    // rebuilt later.
    if (listHoldsShape == before)
        listHoldsShape = listShape();
    if (listIdsShape == before) {
        for (int index = 0; index < added; ++index)
            listIds.add(currentList.at(index).downId);
        listIdsShape = listShape();
    }
    // Rows shown for the list move down with their records.
    if (tableShowsAllRows)
        ui->tableWidget->model()->insertRows(0, added);
    // The rows of the records behind them moved down.
    for (int &row : scheduledRows)
        row += added;
    // Slots showing records keep their rows by moving down; -1 stays unshown.
    for (int &row : allRowOfSlot) {
        if (row >= 0)
            row += added;
    }
    queuedCount += added;
}

// A video entry is the address, the marker and the name. The name is what
// follows the last marker, and an address that still holds one is refused.
bool kestRune::splitBatchEntry(const QString &entry, bool isYoutubeUrl, QString *url, QString *name)
{
    if (entry.isEmpty())
        return false;
    if (!isYoutubeUrl) {
        *url = entry;
        *name = SafeFileName::fromText(generateFileName(entry));
        return true;
    }
    const QString marker = QStringLiteral("<***>");
    const int split = entry.lastIndexOf(marker);
    *url = split < 0 ? entry : entry.left(split);
    if (!YoutubeUrlInfo::isPlainAddress(*url))
        return false;
    const QString videoName = QStringLiteral("videoplayback.flv");
    *name = split < 0 ? videoName : SafeFileName::fromText(entry.mid(split + marker.size()), videoName);
    return true;
}

// ----------------------------------------------------- segments and speed

void kestRune::invokeOnCurrentRowWorker(const char *workerSlot)
{
    const int row = ui->tableWidget->currentRow();
    const QString node = currentNodeText();
    int slot = -1;
    if (node == tr("All Downloads")) {
        // In the All node only a Running record has a worker to ask; other nodes reach no worker.
        if (row >= 0 && row < currentList.size() && currentList.at(row).cstatus == DownloadStatus::Running)
            slot = slotShowingRow(allRowOfSlot, row);
    } else if (node == tr("Running")) {
        slot = slotShowingRow(runningRowOfSlot, row);
    }
    // The worker decides whether a segment can be added or removed.
    if (slot >= 0)
        QMetaObject::invokeMethod(slotWorker[slot], workerSlot, Qt::QueuedConnection);
}

void kestRune::addOneSegment()
{
    invokeOnCurrentRowWorker("addSegment");
}

void kestRune::removeOneSegment()
{
    invokeOnCurrentRowWorker("removeSegment");
}

void kestRune::setSpeedLimit(QAction *action)
{
    if (!action)
        return;
    // When the settings' maxSpeed is 0, unchecking an entry is undone, so one entry always stays
    // checked.
    if (!action->isChecked() && settings.ui->maxSpeed->value() == 0) {
        action->setChecked(true);
        return;
    }
    // The entries are checked by hand as one exclusive group.
    for (QAction *entry : qAsConst(speedActions))
        entry->setChecked(false);
    action->setChecked(true);

    int rate = 0;
    int choice = unlimitedSpeedChoice;
    if (action->text() != tr("Unlimited!")) {
        rate = leadingNumber(action->text());
        // The choice follows the rate: 10 gives 0, 50 gives 1, any other rate gives rate / 100 +
        // 1, so 100 gives 2 and 300 gives 4.
        choice = rate == 10 ? 0 : rate == 50 ? 1 : rate / 100 + 1;
    }

    const int row = ui->tableWidget->currentRow();
    const QString node = currentNodeText();
    if (node == tr("All Downloads")) {
        if (row < 0 || row >= currentList.size())
            return;
        CurrentDownloads &record = currentList[row];
        record.speedChoice = choice;
        record.speedLimit = rate;
        // Only a running record with a valid slot gets the rate now. For the rest it is stored,
        // and resumeInWorker applies a stored limit above 0 later.
        if (record.cstatus == DownloadStatus::Running && record.slotIndex >= 0 && record.slotIndex < DownloadSlot::count)
            giveWorkerRate(record.slotIndex, rate);
    } else if (node == tr("Running")) {
        // The slot shown at this Running row is found, then the record on that slot takes the
        // rate.
        for (int slot = 0; slot < DownloadSlot::count; ++slot) {
            if (runningRowOfSlot[slot] != row)
                continue;
            for (CurrentDownloads &record : currentList) {
                if (record.slotIndex != slot)
                    continue;
                record.speedChoice = choice;
                record.speedLimit = rate;
                giveWorkerRate(slot, rate);
                break;
            }
            break;
        }
    } else if (node == tr("Paused")) {
        // Filtered nodes store the choice through storeSpeedChoice under the node's status.
        storeSpeedChoice(DownloadStatus::Paused, action);
    } else if (node == tr("Completed") || node == tr("Failed") || node == tr("Cancelled")) {
        storeSpeedChoice(node == tr("Completed") ? DownloadStatus::Completed
                                                 : node == tr("Failed") ? DownloadStatus::Failed
                                                                        : DownloadStatus::Cancelled,
                         action);
    }
}

void kestRune::on_actionAll_triggered()
{
    // The first top-level item is made current so the tree agrees with the list shown.
    ui->treeWidget->setCurrentItem(ui->treeWidget->topLevelItem(0));
    showAllDownloads();
}

// ------------------------------------------- resume, force, stall handling

void kestRune::resumeInWorker(int index, int slot)
{
    CurrentDownloads &record = currentList[index];
    DownloadThread *worker = slotWorker[slot];
    // A stored limit of 0 leaves the worker's rate as it is. The address is reset to the record's
    // before resuming.
    if (record.speedLimit > 0)
        worker->speedLimit = record.speedLimit;
    worker->currentUrl = record.durl;
    QMetaObject::invokeMethod(worker, "resume", Qt::QueuedConnection, Q_ARG(int, 0));
    record.cstatus = DownloadStatus::Running;
    record.statusText = tr("Downloading") + QStringLiteral(" ...");
    showRecordRow(index);
}

bool kestRune::resumeSaved(int index, bool mayRaiseLimit)
{
    // The limit grows by one only when allowed and no slot is free, so a download resumed by hand
    // starts at once. It returns whether it grew.
    const bool raise = mayRaiseLimit && findFreeSlot() == DownloadSlot::noneFree;
    if (raise)
        settings.ui->maxconcurr->setValue(settings.ui->maxconcurr->value() + 1);
    CurrentDownloads &record = currentList[index];
    // Marked ResumingSaved before starting, with mode 2, unlike the mode 1 of fresh starts.
    record.cstatus = DownloadStatus::ResumingSaved;
    starting(record.durl, record.flocation, record.fname, record.tsegs, 2, &record);
    return raise;
}

void kestRune::restartFromBeginning(int index, int segments)
{
    CurrentDownloads &record = currentList[index];
    // A run of its own from now on, even while it waits for a slot: the
    // history's entry of the finished run carries the date shown so far.
    // The finished file is written over from its first byte only once the
    // list on disk no longer calls it complete.
    if (record.cstatus == DownloadStatus::Completed) {
        record.dateStarted = DownloadTime::now();
        handOvers.onlyListRestates(record.downId);
    }
    // A queued download has not started the run it waits for; every other
    // start from the beginning is a new run.
    const bool waitingToRun = record.cstatus == DownloadStatus::Queued || record.cstatus == DownloadStatus::QueuedAtExit;
    // A new run id is made unless the record waits for a run it already has an id for.
    if (!waitingToRun || record.runId.isEmpty())
        record.beginRun();
    record.cstatus = DownloadStatus::Redownloading;
    starting(record.durl, record.flocation, record.fname, segments, 1, &record);
}

void kestRune::on_actionResume_triggered()
{
    refreshOpen = false;
    const QList<int> rows = selectedTableRows();
    const QTreeWidgetItem *item = ui->treeWidget->currentItem();
    const QString node = currentNodeText();
    const QString parentNode = item && item->parent() ? item->parent()->text(0) : QString();

    if (node == tr("All Downloads")) {
        const int current = ui->tableWidget->currentRow();
        if (current >= currentList.size())
            return;
        // The limit grows once at most: a saved download resumed by hand
        // starts at once, and the others of the selection wait for a slot.
        bool limitRaised = false;
        for (int row : rows) {
            if (row < 0 || row >= currentList.size())
                continue;
            switch (currentList.at(row).cstatus) {
            case DownloadStatus::PausedAtExit:
                // With three saved downloads selected and no free slot, the first raises the limit
                // and returns true; the others are called without the right to raise and wait for
                // slots.
                limitRaised = resumeSaved(row, !limitRaised) || limitRaised;
                break;
            case DownloadStatus::Paused:
                if (const int slot = slotShowingRow(allRowOfSlot, row); slot >= 0)
                    resumeInWorker(row, slot);
                break;
            case DownloadStatus::Failed:
            case DownloadStatus::Cancelled:
            case DownloadStatus::Queued:
            case DownloadStatus::QueuedAtExit:
                // Every restart here uses the settings' segment count, unlike resumeDownloadAt,
                // where failed and cancelled downloads keep their own.
                restartFromBeginning(row, settings.ui->maxsegs->currentText().toInt());
                break;
            default:
                break;
            }
        }
        showAllDownloads();
        if (current >= 0) {
            ui->tableWidget->scrollTo(ui->tableWidget->model()->index(current, 0), QAbstractItemView::PositionAtTop);
            selectTableRow(current);
        }
    } else if (node == tr("Paused")) {
        bool limitRaised = false;
        // Rows name records as the table shows them, before any of them changes status.
        QList<QPair<int, int>> shown;
        for (int row : rows) {
            const int slot = slotShowingRow(pausedRowOfSlot, row);
            // Each pair is (slot, list index). A row without a slot is mapped through
            // pausedNodeRecord.
            shown << qMakePair(slot, slot >= 0 ? allRowOfSlot[slot] : pausedNodeRecord(row));
        }
        for (const QPair<int, int> &entry : qAsConst(shown)) {
            const int slot = entry.first;
            const int index = entry.second;
            if (index < 0 || index >= currentList.size())
                continue;
            if (slot >= 0)
                resumeInWorker(index, slot);
            else if (currentList.at(index).cstatus == DownloadStatus::PausedAtExit)
                limitRaised = resumeSaved(index, !limitRaised) || limitRaised;
        }
        if (QTreeWidgetItem *all = ui->treeWidget->topLevelItem(0))
            ui->treeWidget->setCurrentItem(all->child(2));
        showPausedDownloads();
    } else if (node == tr("Failed") || node == tr("Cancelled") || node == tr("Finished")
               || parentNode == tr("Finished")) {
        // Failed, Cancelled and Finished nodes, and the children of Finished, redownload instead.
        redownload();
    }
}

void kestRune::forceDownloading()
{
    const int row = ui->tableWidget->currentRow();
    if (row < 0)
        return;
    // Each forced start raises the concurrency limit by one, before the node or row is checked.
    settings.ui->maxconcurr->setValue(settings.ui->maxconcurr->value() + 1);
    const int maxSegments = settings.ui->maxsegs->currentText().toInt();
    // The row-th record of a status, as a filtered node shows them.
    auto restartNth = [this, row](int status, int segments) {
        int seen = -1;
        for (int index = 0; index < currentList.size(); ++index) {
            if (currentList.at(index).cstatus == status && ++seen == row) {
                restartFromBeginning(index, segments < 0 ? currentList.at(index).tsegs : segments);
                return;
            }
        }
    };
    const QString node = currentNodeText();
    if (node == tr("All Downloads")) {
        if (row >= currentList.size())
            return;
        const int status = currentList.at(row).cstatus;
        // A running download is left alone, and a paused one goes through the resume command.
        if (status == DownloadStatus::Running)
            return;
        if (DownloadStatus::isPaused(status)) {
            on_actionResume_triggered();
            return;
        }
        restartFromBeginning(row, maxSegments);
        displaySegments();
    } else if (node == tr("Completed")) {
        restartNth(DownloadStatus::Completed, maxSegments);
    } else if (node == tr("Paused")) {
        on_actionResume_triggered();
    } else if (node == tr("Failed")) {
        restartNth(DownloadStatus::Failed, -1);
    } else if (node == tr("Cancelled")) {
        restartNth(DownloadStatus::Cancelled, -1);
    }
}

void kestRune::stallDownloads(int slot)
{
    if (!validSlot(slot) || fromRetiredWorker(slot))
        return;
    // The worker's stalled flag records that this slot was paused because the network went down.
    DownloadThread *worker = slotWorker[slot];
    // Makes the All node current and selects the slot's row, so the pause and resume commands act
    // on this download.
    auto selectSlotRow = [this, slot] {
        ui->treeWidget->setCurrentItem(ui->treeWidget->topLevelItem(0));
        showAllDownloads();
        selectTableRow(allRowOfSlot[slot]);
    };
    const int index = allRowOfSlot[slot];
    const bool paused = index >= 0 && index < currentList.size()
        && currentList.at(index).cstatus == DownloadStatus::Paused;
    if (isNetworkUp()) {
        // With the network up, only a worker marked stalled is handled. Its flag is cleared, and
        // it is resumed only if the record is still Paused.
        if (!worker->stalled)
            return;
        worker->stalled = false;
        if (!paused)
            return;
        completionMessage = false;
        trayIcon->showMessage(tr("kestRune"), tr("Internet connection working"), QSystemTrayIcon::Warning, 1);
        selectSlotRow();
        on_actionResume_triggered();
    } else if (!worker->stalled) {
        completionMessage = false;
        trayIcon->showMessage(tr("kestRune"), tr("Please check your internet connection"), QSystemTrayIcon::Warning,
                              1000000);
        worker->stalled = true;
        selectSlotRow();
        pausingForStall = true;
        on_actionPause_triggered();
        pausingForStall = false;
    }
}

/*
 * Implements the row commands of the download table: delete (optionally also deleting the file
 * from disk), Delete All, Cancel All, redownload, move, the context menu and the open, copy and
 * info commands. Each command reads the text of the current tree node and turns the table row into
 * a record index. The index is into currentList (unfinished downloads) or finishedList (history).
 * On a filtered node, row n is the n-th record of that status or category. A record that holds a
 * worker slot has that worker retired and its slotIndex set to DownloadSlot::none before it is
 * removed. Removal also updates scheduledRows, queuedHardResumes, the info dialog and the
 * link-renewal dialog's index. Message boxes run the event loop, so commands capture download ids
 * before asking and check the node and ids again afterwards.
 */
#include "kestRune.h"
#include "ui_Setting.h"
#include "ui_kestRune.h"

#include "RowCommandStates.h"
#include "engine/DownloadThread.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QSemaphore>
#include <QSharedPointer>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace {

// The table never shows fewer rows than this, empty filler rows included.
const int leastTableRows = 50;
// Longest wait for cancelled workers before their downloads start again.
const int cancellationBudgetMs = 3000;

// Untranslated history category words. QT_TRANSLATE_NOOP only marks them for translation;
// historyCategoryOf translates them at run time with kestRune::tr, so the node text is compared in
// the user's language.
const char *const historyCategories[] = {
    QT_TRANSLATE_NOOP("kestRune", "Compressed"), QT_TRANSLATE_NOOP("kestRune", "Applications"),
    QT_TRANSLATE_NOOP("kestRune", "Documents"),  QT_TRANSLATE_NOOP("kestRune", "Videos"),
    QT_TRANSLATE_NOOP("kestRune", "Audio"),      QT_TRANSLATE_NOOP("kestRune", "Images"),
    QT_TRANSLATE_NOOP("kestRune", "Others")};

// The stored (untranslated) category word of a file-type node, else empty.
QString historyCategoryOf(const QString &nodeText)
{
    // The untranslated word is returned because it is the key compared with fcategory in
    // historyIndexOfCategory and passed to the category commands.
    for (const char *word : historyCategories) {
        if (nodeText == kestRune::tr(word))
            return QString::fromLatin1(word);
    }
    // Empty means the node is not a category node; every caller tests isEmpty to pick its other
    // branches.
    return QString();
}

// The status a filtered node of the current list shows, else NoStatus.
int statusOfNode(const QString &nodeText)
{
    // Only the five filtered nodes map to a status. "All Downloads", "Finished" and category nodes
    // give NoStatus. The Paused node maps to Paused, though it also shows records paused at exit.
    if (nodeText == kestRune::tr("Completed"))
        return DownloadStatus::Completed;
    if (nodeText == kestRune::tr("Running"))
        return DownloadStatus::Running;
    if (nodeText == kestRune::tr("Paused"))
        return DownloadStatus::Paused;
    if (nodeText == kestRune::tr("Failed"))
        return DownloadStatus::Failed;
    if (nodeText == kestRune::tr("Cancelled"))
        return DownloadStatus::Cancelled;
    return DownloadStatus::NoStatus;
}

// Both queued codes count as queued, for queue counting, Cancel All and the disk-deletion choice.
bool isQueued(int status)
{
    return status == DownloadStatus::Queued || status == DownloadStatus::QueuedAtExit;
}

// The check made before a slot is used to index slotWorker or is retired; a record whose slotIndex
// fails it is treated as having no worker.
bool validSlotIndex(int slot)
{
    return slot >= 0 && slot < DownloadSlot::count;
}

// The n-th record (from 0, in list order) of a status, else -1.
int nthRecordOf(const QList<CurrentDownloads> &list, int status, int n)
{
    // A negative row, such as currentRow on an empty selection, finds nothing.
    if (n < 0)
        return -1;
    for (int index = 0; index < list.size(); ++index) {
        // Only matching records decrement n, because && stops first. Example: statuses [Running,
        // Paused, Running], Running, n = 1: index 0 matches with n 1 → 0, index 1 is skipped,
        // index 2 matches with n 0 → returns 2.
        if (list.at(index).cstatus == status && n-- == 0)
            return index;
    }
    return -1;
}

// Used after one record has just been marked, so that record's index is found without a
// row-to-index mapping.
int firstMarkedRecord(const QList<CurrentDownloads> &list)
{
    for (int index = 0; index < list.size(); ++index) {
        if (list.at(index).cstatus == DownloadStatus::MarkedForRemoval)
            return index;
    }
    return -1;
}

// Top, Up, Down or Bottom of row within a list of n elements; the new row, or -1 when nothing moves.
template <typename T>
int moveWithinList(QList<T> &list, const QString &word, int row)
{
    // An out-of-range row, such as a filler row or -1, moves nothing, and the caller leaves the
    // view unchanged.
    const int n = list.size();
    if (row < 0 || row >= n)
        return -1;
    if (word == kestRune::tr("Top")) {
        // Top and Bottom shift the rows in between by one; Up and Down swap neighbours. Example:
        // Top on row 3 of 5 moves items 0..2 to 1..3.
        list.move(row, 0);
        return 0;
    }
    if (word == kestRune::tr("Up")) {
        // Up on the first row and Down on the last return -1, so no refresh or reselection
        // happens.
        if (row < 1)
            return -1;
        list.swapItemsAt(row, row - 1);
        return row - 1;
    }
    if (word == kestRune::tr("Down")) {
        if (row >= n - 1)
            return -1;
        list.swapItemsAt(row, row + 1);
        return row + 1;
    }
    if (word == kestRune::tr("Bottom")) {
        list.move(row, n - 1);
        return n - 1;
    }
    // An unknown word, including the empty text given for a null action, moves nothing.
    return -1;
}

// A cancelled worker deletes its partial file in its own thread. A download
// restarted under the same name must not have its new file deleted by that
// late cleanup, so the cancellations are run before it starts (bounded).
void awaitCancellations(const QList<DownloadThread *> &workers)
{
    // The semaphore is shared so it outlives this function: a lambda queued to a slow thread may
    // run after the wait has timed out.
    auto done = QSharedPointer<QSemaphore>::create();
    int pending = 0;
    for (DownloadThread *worker : workers) {
        QThread *home = worker->thread();
        // A worker living in this thread gets its posted queued calls (the cancellation among
        // them) delivered now, synchronously, so nothing is left to wait for.
        if (home == QThread::currentThread()) {
            QCoreApplication::sendPostedEvents(worker, QEvent::MetaCall);
        } else if (home && home->isRunning()) {
            // Posted events for one receiver run in order, so this release runs only after the
            // calls already queued to the worker, such as the cancellation.
            QMetaObject::invokeMethod(worker, [done] { done->release(); }, Qt::QueuedConnection);
            ++pending;
        }
    }
    // Waits for one release per counted worker, up to 3000 ms; on timeout only a warning is
    // printed and the restart goes on.
    if (pending > 0 && !done->tryAcquire(pending, cancellationBudgetMs))
        qWarning("A cancelled download did not finish its cleanup in time.");
}

// Deselects the whole row through its column-0 index with the Rows flag, whatever cells were
// selected.
void deselectRow(QTableWidget *table, int row)
{
    table->selectionModel()->select(table->model()->index(row, 0),
                                    QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
}

// The link-renewal window opened for a record of the list (not for a slot)
// names it by its index: the index follows the record, and the window closes
// when the record goes.
bool renewalNamesRecord(const kestRune &window)
{
    // A nonzero callerTag marks a window opened for a list record, and refreshDialog.id then holds
    // that record's index; a window opened for a slot is left alone.
    return window.refreshDialog.isVisible() && window.refreshDialog.callerTag != 0;
}

void followRenewalOnRemoval(kestRune &window, int index)
{
    if (!renewalNamesRecord(window))
        return;
    // The record the window names is going, so the window closes and refreshOpen is cleared to
    // match.
    if (window.refreshDialog.id == index) {
        window.refreshDialog.close();
        window.refreshOpen = false;
    } else if (window.refreshDialog.id > index) {
        // Later indices shift down by one on removal. Example: window on index 5, record 2 removed
        // → id and refreshId both become 4, kept equal.
        window.refreshId = --window.refreshDialog.id;
    }
}

QString renewalDownloadId(const kestRune &window)
{
    const int index = window.refreshDialog.id;
    // Empty when the window names no record or its index is out of range; followRenewalAfterMove
    // then does nothing.
    if (!renewalNamesRecord(window) || index < 0 || index >= window.currentList.size())
        return QString();
    return window.currentList.at(index).downId;
}

void followRenewalAfterMove(kestRune &window, const QString &downloadId)
{
    if (downloadId.isEmpty())
        return;
    // After a move the named record is found again by its id. If no record has that id, the
    // window's index is left unchanged.
    for (int index = 0; index < window.currentList.size(); ++index) {
        if (window.currentList.at(index).downId == downloadId) {
            window.refreshId = window.refreshDialog.id = index;
            return;
        }
    }
}

} // namespace

// ------------------------------------------------------------------ helpers

int kestRune::firstSelectedRow() const
{
    // Selection by index, so that empty filler rows count as well.
    int first = -1;
    // selectedIndexes yields one index per selected cell, so a row appears once per column; taking
    // the minimum makes the repeats harmless. Returns -1 on an empty selection, which ends the
    // deletion loops.
    for (const QModelIndex &index : ui->tableWidget->selectionModel()->selectedIndexes()) {
        if (index.row() >= 0 && (first < 0 || index.row() < first))
            first = index.row();
    }
    return first;
}

// Same n-th counting as nthRecordOf, over finishedList by category: row n of a category node is
// that category's n-th history entry.
int kestRune::historyIndexOfCategory(const QString &category, int n) const
{
    if (n < 0)
        return -1;
    for (int index = 0; index < finishedList.size(); ++index) {
        if (finishedList.at(index).fcategory == category && n-- == 0)
            return index;
    }
    return -1;
}

QStringList kestRune::scheduledDownloadIds() const
{
    // An out-of-range scheduled index yields an empty id, which remapScheduledRows then drops.
    QStringList ids;
    for (int index : scheduledRows)
        ids << (index >= 0 && index < currentList.size() ? currentList.at(index).downId : QString());
    return ids;
}

void kestRune::remapScheduledRows(const QStringList &ids)
{
    // Rebuilt from ids in their order, each taking the first record with that id. Ids that are
    // empty or no longer listed are dropped, so the list may shrink.
    scheduledRows.clear();
    for (const QString &id : ids) {
        for (int index = 0; index < currentList.size(); ++index) {
            if (!id.isEmpty() && currentList.at(index).downId == id) {
                scheduledRows << index;
                break;
            }
        }
    }
}

void kestRune::forgetScheduledRecord(int index)
{
    // The removed record's entry goes and higher indices shift down by one. Example: [1, 4, 7]
    // with index 4 removed → [1, 6].
    scheduledRows.removeAll(index);
    for (int &row : scheduledRows) {
        if (row > index)
            --row;
    }
}

void kestRune::deleteFileFromDisk(const QString &name, const QString &downloadId, OwnFileDeletion::Download download,
                                  const CurrentDownloads *owner)
{
    // diskDeletion is set by on_actionDelete_triggered for the span of that action and cleared
    // when it ends; outside that, or for an empty name, nothing is deleted.
    if (name.isEmpty() || !diskDeletion)
        return;
    // A file another unfinished download writes, or will write, is not ours
    // to delete: its row may not show the name its worker already holds.
    const QString where = diskDeletion->fileOf(downloadId, name);
    holdListedPathsWhenStale();
    if (heldByUnfinishedDownload(where, owner))
        return;
    // A name another download holds is not reported as left: it is that one's.
    diskDeletion->remove(downloadId, heldByUnfinishedDownload(name, owner) ? where : name, where, download);
}

void kestRune::reportFilesLeft(const QStringList &left)
{
    if (left.isEmpty())
        return;
    // The title's trailing spaces are trimmed off the translated text, so they never show.
    auto *box = new QMessageBox(QMessageBox::Information, tr("Delete From Disk       ").trimmed(),
                                tr("These files were left as they are:\n%1").arg(left.join(QLatin1Char('\n'))),
                                QMessageBox::Ok, this);
    // Non-modal and self-deleting on close, so the delete action returns at once and the box,
    // parented to the window, frees itself.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

void kestRune::removeShownRecord(int row, int index)
{
    const CurrentDownloads &record = currentList.at(index);
    // A queued download has not written its file: a file of that name is someone else's.
    if (deleteFromDisk && !isQueued(record.cstatus)) {
        using Download = OwnFileDeletion::Download;
        // Example: a Completed record → Finished; a Paused record with fileWritten → Unfinished; a
        // Failed record that never wrote → NeverWritten.
        const Download download = record.cstatus == DownloadStatus::Completed   ? Download::Finished
                                  : record.cstatus == DownloadStatus::Cancelled ? Download::Cancelled
                                  : record.fileWritten                          ? Download::Unfinished
                                                                                : Download::NeverWritten;
        deleteFileFromDisk(record.furl, record.downId, download, &record);
    }
    // The info dialog is closed before the record goes, so it never shows a removed record.
    if (infoDialog.isBoundTo(record)) {
        infoDialog.resetFields();
        infoDialog.close();
    }
    // The bookkeeping is updated with index before removeRecordAt, because it holds indices of the
    // list as it is before removal. row and index differ on filtered nodes, so the table row and
    // the record are removed separately.
    queuedHardResumes.removeAll(record.downId);
    forgetScheduledRecord(index);
    followRenewalOnRemoval(*this, index);
    ui->tableWidget->removeRow(row);
    removeRecordAt(index);
}

void kestRune::settleTableAfterDeletion(int lastRow)
{
    QTableWidget *table = ui->tableWidget;
    // The table is refilled with filler rows up to 50. The current cell goes one row above the
    // last deleted row, or to 0: lastRow 3 → row 2; lastRow 0 or -1 → row 0.
    if (table->rowCount() < leastTableRows)
        table->setRowCount(leastTableRows);
    table->setCurrentCell(qMax(lastRow - 1, 0), 0);
}

int kestRune::currentRecordIndex() const
{
    const QString node = currentNodeText();
    // Under "All Downloads" the table row is the list index; filler rows past the list give -1.
    if (node == tr("All Downloads")) {
        const int row = ui->tableWidget->currentRow();
        return row >= 0 && row < currentList.size() ? row : -1;
    }
    const int status = statusOfNode(node);
    // Filtered nodes resolve through recordIndexAtRow; nodes with no status, such as history
    // nodes, give -1.
    return status == DownloadStatus::NoStatus ? -1 : recordIndexAtRow(status);
}

int kestRune::currentHistoryIndex() const
{
    const QString node = currentNodeText();
    const int row = ui->tableWidget->currentRow();
    // Under "Finished" the row is the history index; under a category node it is the n-th entry of
    // that category.
    if (node == tr("Finished"))
        return row >= 0 && row < finishedList.size() ? row : -1;
    const QString category = historyCategoryOf(node);
    return category.isEmpty() ? -1 : historyIndexOfCategory(category, row);
}

// ----------------------------------------------------- Cancel All, Delete All

int kestRune::on_actionCancel_All_triggered()
{
    // These flags are cleared before anything else, so even when nothing is unfinished or the user
    // answers No, queueing, the scheduler run and the renewal state stay off. Returns 1 when done
    // or when there is nothing to do, and 0 when declined.
    queuedCount = 0;
    scheduledRun = false;
    schedulerStartedNow = false;
    refreshOpen = false;
    const bool busy = currentDownloads() > 0;
    const bool waiting = std::any_of(currentList.cbegin(), currentList.cend(), [](const CurrentDownloads &record) {
        return record.cstatus == DownloadStatus::PausedAtExit || isQueued(record.cstatus);
    });
    if (!busy && !waiting)
        return 1;
    const QString question = tr("You have some unfinished downloads!") + QLatin1Char('\n')
                             + tr("Are you sure you want to cancel all downloads?");
    if (QMessageBox::question(this, tr("Cancel All"), question, QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return 0;

    // First pass: records holding a worker are cancelled and lose their slot. They are then
    // Cancelled, so the second pass, for paused-at-exit and queued records without workers, does
    // not see them again.
    for (CurrentDownloads &record : currentList) {
        if (!validSlotIndex(record.slotIndex))
            continue;
        record.cstatus = DownloadStatus::Cancelled;
        retireSlotWorker(record.slotIndex, false);
        record.slotIndex = DownloadSlot::none;
        record.statusText = cancelledStatusText();
    }
    for (CurrentDownloads &record : currentList) {
        if (record.cstatus != DownloadStatus::PausedAtExit && !isQueued(record.cstatus))
            continue;
        record.cstatus = DownloadStatus::Cancelled;
        record.slotIndex = DownloadSlot::none;
        record.statusText = cancelledStatusText();
    }
    // No hard resume may act on a cancelled download.
    queuedHardResumes.clear();
    // Stored at once: after a crash the cancelled downloads must not come back as paused ones.
    saveCurrentDownloads();
    // Refills the view of whatever node is current, so the rows show their new status.
    actionTreeItem_clicked();
    if (!widgetIcon.isHidden())
        widgetIcon.setStatusText(QString());
    trayIcon->setToolTip(QString());
    return 1;
}

void kestRune::on_actionDelete_All_triggered()
{
    refreshOpen = false;
    const QString node = currentNodeText();
    // The confirmation is asked only when the cwdf setting is checked; otherwise deleteAll runs at
    // once, where it may still ask its own questions.
    if (settings.ui->cwdf->isChecked()
        && QMessageBox::warning(this, tr("Delete All"), tr("Are you sure you want to delete all downloads?") + QLatin1Char('\n'),
                                QMessageBox::Yes | QMessageBox::No)
               != QMessageBox::Yes)
        return;
    // A download that starts while the question is open switches the view to
    // All Downloads; the answer was about the node shown before.
    if (currentNodeText() != node)
        return;
    deleteAll();
}

namespace {

// The warning and the question share one box, joined by a newline; true only for Yes.
bool confirmDeleteAll(kestRune &window, const QString &warning, const QString &question)
{
    return QMessageBox::warning(&window, kestRune::tr("Delete All"), warning + QLatin1Char('\n') + question,
                                QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

// Cancels the download of a record that holds a slot; the record stays.
void cancelWorkerOf(kestRune &window, CurrentDownloads &record)
{
    // A record without a slot is left as it is; the record itself is never removed here.
    if (!validSlotIndex(record.slotIndex))
        return;
    window.retireSlotWorker(record.slotIndex, false);
    record.slotIndex = DownloadSlot::none;
}

void removeMarkedRecords(kestRune &window)
{
    // Walks backwards so that removeRecordAt shifts only indices already visited, and the
    // scheduled and renewal indices are updated with the index valid at that moment.
    for (int index = window.currentList.size() - 1; index >= 0; --index) {
        const CurrentDownloads &record = window.currentList.at(index);
        if (record.cstatus != DownloadStatus::MarkedForRemoval)
            continue;
        if (window.infoDialog.isBoundTo(record)) {
            window.infoDialog.resetFields();
            window.infoDialog.close();
        }
        window.queuedHardResumes.removeAll(record.downId);
        window.forgetScheduledRecord(index);
        followRenewalOnRemoval(window, index);
        window.removeRecordAt(index);
    }
}

// Marks every record the status node shows, after cancelling the workers of
// running and paused ones; false when the user declined.
QSet<QString> downloadIds(const QList<CurrentDownloads> &list)
{
    // The set of download ids of a list; compared before and after a question to detect downloads
    // that arrived or left meanwhile.
    QSet<QString> ids;
    for (const CurrentDownloads &record : list)
        ids << record.downId;
    return ids;
}

bool shownUnderNode(const CurrentDownloads &record, int nodeStatus)
{
    // The Paused node shows both paused codes, so isPaused decides there; every other node needs
    // an exact status.
    if (nodeStatus == DownloadStatus::Paused)
        return DownloadStatus::isPaused(record.cstatus);
    return record.cstatus == nodeStatus;
}

bool markRecordsOfNode(kestRune &window, int nodeStatus)
{
    // The question runs the event loop: only the downloads the node showed
    // before it are the ones the user agreed to delete.
    QSet<QString> asked;
    for (const CurrentDownloads &record : qAsConst(window.currentList)) {
        if (shownUnderNode(record, nodeStatus))
            asked << record.downId;
    }
    const QString node = window.currentNodeText();
    if (nodeStatus == DownloadStatus::Running
        && !confirmDeleteAll(window, kestRune::tr("Deleting all running downloads would cancel the running downloads!"),
                             kestRune::tr("Are you sure you want to delete all running downloads?")))
        return false;
    if (nodeStatus == DownloadStatus::Paused
        && !confirmDeleteAll(window, kestRune::tr("Deleting all paused downloads would cancel the paused downloads!"),
                             kestRune::tr("Are you sure you want to delete all paused downloads?")))
        return false;
    // The node changed while the question was open, so the answer no longer applies and nothing is
    // marked.
    if (window.currentNodeText() != node)
        return false;
    for (CurrentDownloads &record : window.currentList) {
        if (!shownUnderNode(record, nodeStatus) || !asked.contains(record.downId))
            continue;
        // Only Running and Paused records have their workers cancelled here; the other shown
        // records are marked as they are.
        if (record.cstatus == DownloadStatus::Running || record.cstatus == DownloadStatus::Paused)
            cancelWorkerOf(window, record);
        record.cstatus = DownloadStatus::MarkedForRemoval;
    }
    return true;
}

void refillStatusNode(kestRune &window, int nodeStatus)
{
    // The default covers Cancelled, the only status node left; the caller never passes NoStatus.
    switch (nodeStatus) {
    case DownloadStatus::Running:
        window.showRunningDownloads();
        break;
    case DownloadStatus::Paused:
        window.showPausedDownloads();
        break;
    case DownloadStatus::Completed:
        window.showCompletedDownloads();
        break;
    case DownloadStatus::Failed:
        window.showFailedDownloads();
        break;
    default:
        window.showCancelledDownloads();
        break;
    }
}

} // namespace

void kestRune::deleteAll()
{
    const QString node = currentNodeText();
    const int nodeStatus = statusOfNode(node);
    if (node == tr("All Downloads")) {
        // Ids are taken before the question so that downloads added while it is open can be told
        // apart.
        const QSet<QString> asked = downloadIds(currentList);
        if (currentDownloads() > 0
            && !confirmDeleteAll(*this, tr("Deleting all downloads would cancel the running/paused downloads!"),
                                 tr("Are you sure you want to delete all downloads?")))
            return;
        // A download that started while the question was open stays.
        if (downloadIds(currentList) != asked) {
            // The list changed during the question: only the records that were asked about are
            // cancelled, marked and removed. queuedCount is recounted from what remains.
            for (CurrentDownloads &record : currentList) {
                if (!asked.contains(record.downId))
                    continue;
                cancelWorkerOf(*this, record);
                record.cstatus = DownloadStatus::MarkedForRemoval;
            }
            removeMarkedRecords(*this);
            queuedCount = queuedInList();
            showAllDownloads();
            markListChanged();
            return;
        }
        // Otherwise every record holding a slot is set to Cancelled before its worker is retired,
        // and the whole list is then cleared at once.
        for (CurrentDownloads &record : currentList) {
            if (validSlotIndex(record.slotIndex))
                record.cstatus = DownloadStatus::Cancelled;
            cancelWorkerOf(*this, record);
        }
        if (infoDialog.isBoundToCurrent()) {
            infoDialog.resetFields();
            infoDialog.close();
        }
        if (renewalNamesRecord(*this))
            refreshDialog.close();
        currentList.clear();
        // The wholesale clear is counted in listRenewals; scheduled rows, hard resumes and the
        // queue count all refer to the emptied list.
        ++listRenewals;
        scheduledRows.clear();
        queuedHardResumes.clear();
        queuedCount = 0;
        showAllDownloads();
    } else if (nodeStatus != DownloadStatus::NoStatus) {
        // A decline, or a node change during the question, leaves every record as it was.
        if (!markRecordsOfNode(*this, nodeStatus))
            return;
        removeMarkedRecords(*this);
        refillStatusNode(*this, nodeStatus);
    }
    markListChanged();

    // History nodes are handled after the list branches. For "All Downloads" and status nodes,
    // category is empty and the node is not "Finished", so nothing more happens below.
    const QString category = historyCategoryOf(node);
    if (node == tr("Finished")) {
        if (infoDialog.isBoundToFinished()) {
            infoDialog.resetFields();
            infoDialog.close();
        }
        clearFinishedDownloads();
        actionTreeItem_clicked();
    } else if (!category.isEmpty()) {
        removeFinishedCategory(category);
        actionTreeItem_clicked();
    }
}

// ---------------------------------------------------------------- redownload

namespace {

// On "All Downloads" rows equal list indices. The workers are collected before the cancel, so the
// wait covers exactly the ones being cancelled.
void redownloadRowsOfAllNode(kestRune &window, const QList<int> &rows, int freshSegments)
{
    QList<int> indices;
    QList<DownloadThread *> cancelled;
    for (int row : rows) {
        if (row < 0 || row >= window.currentList.size())
            continue;
        indices << row;
        if (validSlotIndex(window.currentList.at(row).slotIndex))
            cancelled << window.slotWorker[window.currentList.at(row).slotIndex];
    }
    window.on_actionCancel_triggered(true);
    // The wait runs before any restart, so the restarted files are created only after the old
    // workers' cleanup.
    awaitCancellations(cancelled);
    for (int index : qAsConst(indices)) {
        const CurrentDownloads &record = window.currentList.at(index);
        // Still served by a worker: starting it again would give it two.
        if (validSlotIndex(record.slotIndex))
            continue;
        // Judged on each record's status after the cancel: a Running or Paused one keeps its own
        // tsegs, and any other takes the configured maximum.
        const bool ownCount = record.cstatus == DownloadStatus::Running || record.cstatus == DownloadStatus::Paused;
        window.restartFromBeginning(index, ownCount ? record.tsegs : freshSegments);
    }
}

// Under "Running" and "Paused" one row only: the cancel before the restart acts on the current row.
void redownloadRowOfSlotNode(kestRune &window, int nodeStatus, const QList<int> &rows)
{
    for (int row : rows) {
        // Running rows count Running records. Paused rows resolve through pausedNodeRecord, which
        // also covers records paused at exit.
        const int index = nodeStatus == DownloadStatus::Running
                              ? nthRecordOf(window.currentList, DownloadStatus::Running, row)
                              : window.pausedNodeRecord(row);
        if (index < 0)
            continue;
        // A download paused at the last exit has no worker to cancel.
        if (window.currentList.at(index).cstatus != DownloadStatus::PausedAtExit) {
            const int slot = window.currentList.at(index).slotIndex;
            DownloadThread *cancelled = validSlotIndex(slot) ? window.slotWorker[slot] : nullptr;
            // The row is made current so that the Cancel action acts on this download.
            window.ui->tableWidget->setCurrentCell(row, 0);
            window.on_actionCancel_triggered(true);
            if (cancelled)
                awaitCancellations({cancelled});
        }
        // The restart happens only when the cancel has freed the slot.
        if (!validSlotIndex(window.currentList.at(index).slotIndex))
            window.restartFromBeginning(index, window.currentList.at(index).tsegs);
        // Returns after the first row that resolves to a record, so at most one download restarts
        // here.
        return;
    }
}

void redownloadRowsOfStatusNode(kestRune &window, int nodeStatus, const QList<int> &rows, int freshSegments)
{
    // Rows are resolved first: each restart takes its record out of the node's count.
    QList<int> indices;
    // Example: Failed rows 0 and 1 → indices 3 and 5. Resolved after restarting 3, row 1 would
    // count from a list where 3 is no longer Failed and would name a different record.
    for (int row : rows) {
        const int index = nthRecordOf(window.currentList, nodeStatus, row);
        if (index >= 0)
            indices << index;
    }
    for (int index : qAsConst(indices)) {
        // Completed records take the configured maximum segment count; Failed and Cancelled ones
        // keep their own tsegs.
        const int segments = nodeStatus == DownloadStatus::Completed ? freshSegments : window.currentList.at(index).tsegs;
        window.restartFromBeginning(index, segments);
    }
}

} // namespace

void kestRune::redownload()
{
    // Without a current row no command runs, whatever the selection holds.
    if (ui->tableWidget->currentRow() < 0)
        return;
    const QList<int> rows = selectedTableRows();
    const QString node = currentNodeText();
    // QString::toInt gives 0 when the combo text is not a number.
    const int freshSegments = settings.ui->maxsegs->currentText().toInt();
    const int nodeStatus = statusOfNode(node);

    if (node == tr("All Downloads")) {
        redownloadRowsOfAllNode(*this, rows, freshSegments);
    } else if (nodeStatus == DownloadStatus::Running || nodeStatus == DownloadStatus::Paused) {
        redownloadRowOfSlotNode(*this, nodeStatus, rows);
    } else if (nodeStatus != DownloadStatus::NoStatus) {
        redownloadRowsOfStatusNode(*this, nodeStatus, rows, freshSegments);
    } else if (node == tr("Finished")) {
        // A current row on a filler row stops the command, even if other selected rows hold
        // entries.
        if (ui->tableWidget->currentRow() >= finishedList.size())
            return;
        QList<int> indices;
        for (int row : rows) {
            if (row >= 0 && row < finishedList.size())
                indices << row;
        }
        redownloadHistoryEntries(indices);
    } else if (const QString category = historyCategoryOf(node); !category.isEmpty()) {
        actionRedownload(category);
    }
}

void kestRune::redownloadHistoryEntries(const QList<int> &indices)
{
    // Copies: the history may change while the downloads start.
    QList<FinishedDownloads> entries;
    // The callers pass only indices within finishedList.
    for (int index : indices)
        entries << finishedList.at(index);
    const int segments = settings.ui->maxsegs->currentText().toInt();
    for (FinishedDownloads &entry : entries) {
        QString folder = entry.fileLocation;
        // Folder choice: the entry's folder if it is still a directory, else the savefilesto
        // setting, else fallbackSaveFolder; the chosen fallback is created with mkpath.
        if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
            folder = settings.ui->savefilesto->text();
            if (folder.isEmpty())
                folder = fallbackSaveFolder();
            QDir().mkpath(folder);
        }
        // &entry points into the local copy, which lives until the loop ends.
        starting(entry.url, folder, entry.name, segments, 0, nullptr, &entry);
    }
}

// ------------------------------------------------------------------ delete

void kestRune::actionDelete_from_Disk_triggered()
{
    // Set before the call; SpentChoice in on_actionDelete_triggered clears it again when that
    // returns.
    deleteFromDisk = true;
    on_actionDelete_triggered();
}

namespace {

// Ids of the downloads on the selected rows of the "All Downloads" node.
QStringList selectedDownloadIds(kestRune &window)
{
    QStringList ids;
    // Deduplicated, since selectedIndexes gives one index per selected cell.
    for (const QModelIndex &index : window.ui->tableWidget->selectionModel()->selectedIndexes()) {
        const int row = index.row();
        if (row >= 0 && row < window.currentList.size() && !ids.contains(window.currentList.at(row).downId))
            ids << window.currentList.at(row).downId;
    }
    return ids;
}

// Reselects whole rows by id after the question; records past the table's row count are skipped.
void selectDownloads(kestRune &window, const QStringList &ids)
{
    QTableWidget *table = window.ui->tableWidget;
    table->clearSelection();
    for (int index = 0; index < window.currentList.size() && index < table->rowCount(); ++index) {
        if (ids.contains(window.currentList.at(index).downId))
            table->selectionModel()->select(table->model()->index(index, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

// Rows of the "All Downloads" node; false when the user declined.
bool deleteRowsOfAllNode(kestRune &window, int &lastRow, bool (*confirm)(kestRune &))
{
    QTableWidget *table = window.ui->tableWidget;
    bool asked = false;
    // firstSelectedRow is read again on each pass because removing a row shifts the rows below it
    // up. The loop ends when the selection is empty, and filler rows past the list are just
    // removed.
    for (int row = window.firstSelectedRow(); row >= 0; row = window.firstSelectedRow()) {
        lastRow = row;
        if (row >= window.currentList.size()) {
            table->removeRow(row);
            continue;
        }
        const CurrentDownloads &record = window.currentList.at(row);
        const int status = record.cstatus;
        // Redownloading and resuming records hold a worker too.
        const bool active = validSlotIndex(record.slotIndex) || status == DownloadStatus::Running
                            || status == DownloadStatus::Paused || status == DownloadStatus::PausedAtExit;
        // One question per action. After a Yes, continue reruns the loop from the reselected rows
        // rather than the row read before the question.
        if (active && !asked) {
            // The box runs the event loop: downloads may start or leave the
            // list meanwhile, so the selection is held by download id.
            const QStringList ids = selectedDownloadIds(window);
            if (!confirm(window))
                return false;
            asked = true;
            if (window.currentNodeText() != kestRune::tr("All Downloads"))
                return false;
            selectDownloads(window, ids);
            continue;
        }
        // A queued record only lowers queuedCount, never below 0; it has no worker to retire.
        if (isQueued(status)) {
            window.queuedCount = qMax(0, window.queuedCount - 1);
        } else if (active) {
            // Without a slot index on the record, slotShowingRow finds the slot whose All row is
            // this row; when none is found, no worker is retired.
            int slot = validSlotIndex(record.slotIndex) ? record.slotIndex : window.slotShowingRow(window.allRowOfSlot, row);
            if (slot >= 0) {
                window.currentList[row].slotIndex = DownloadSlot::none;
                window.retireSlotWorker(slot, false);
            }
        }
        window.removeShownRecord(row, row);
        // The row-of-slot map is rebuilt after each removal, since later rows have shifted.
        window.mapAllRows();
    }
    return true;
}

// The first record holding the slot, or -1.
int recordOfSlot(const QList<CurrentDownloads> &list, int slot)
{
    for (int index = 0; index < list.size(); ++index) {
        if (list.at(index).slotIndex == slot)
            return index;
    }
    return -1;
}

// Rows of the "Running" or "Paused" node; false when the user declined.
bool deleteRowsOfSlotNode(kestRune &window, bool runningNode, int &lastRow, bool (*confirm)(kestRune &))
{
    QTableWidget *table = window.ui->tableWidget;
    bool asked = false;
    // The row-of-slot map that matches the node being edited.
    const int *rowOfSlot = runningNode ? window.runningRowOfSlot : window.pausedRowOfSlot;
    for (int row = window.firstSelectedRow(); row >= 0; row = window.firstSelectedRow()) {
        const int slot = window.slotShowingRow(rowOfSlot, row);
        int index = -1;
        if (slot >= 0) {
            index = recordOfSlot(window.currentList, slot);
        } else if (!runningNode) {
            index = window.pausedNodeRecord(row);
            if (index >= 0 && window.currentList.at(index).cstatus != DownloadStatus::PausedAtExit)
                index = -1;
        }
        if (index < 0) {
            // Designates no download: out of the selection, so that the loop ends.
            deselectRow(table, row);
            continue;
        }
        if (slot >= 0 && !asked) {
            // The box runs the event loop: the row must still show this download.
            const QString id = window.currentList.at(index).downId;
            const QString node = window.currentNodeText();
            if (!confirm(window))
                return false;
            asked = true;
            if (window.currentNodeText() != node)
                return false;
            // Re-resolved after the question: the slot must still show at this row and its record
            // must keep the same id; otherwise the action stops.
            index = window.slotShowingRow(rowOfSlot, row) == slot ? recordOfSlot(window.currentList, slot) : -1;
            if (index < 0 || window.currentList.at(index).downId != id)
                return false;
        }
        CurrentDownloads &record = window.currentList[index];
        // The mark lets firstMarkedRecord find this record; the node's row map is rebuilt before
        // the row is removed.
        record.cstatus = DownloadStatus::MarkedForRemoval;
        if (slot >= 0) {
            record.slotIndex = DownloadSlot::none;
            window.retireSlotWorker(slot, false);
        }
        if (runningNode)
            window.mapRunningRows();
        else
            window.mapPausedRows();
        window.removeShownRecord(row, firstMarkedRecord(window.currentList));
        window.mapAllRows();
        lastRow = row;
    }
    return true;
}

bool confirmDeletingActive(kestRune &window)
{
    // Asked at most once per action, before the first record that holds a worker.
    return QMessageBox::warning(&window, kestRune::tr("Delete"),
                                kestRune::tr("Deleting the file would Cancel the Download!.\nDo you want to delete the file?"),
                                QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

} // namespace

void kestRune::on_actionDelete_triggered()
{
    // The Delete From Disk choice lives for this one action, whatever happens in it.
    struct SpentChoice {
        bool &choice;
        // The destructor resets the flag on every return path, so a later plain Delete never
        // deletes from disk.
        ~SpentChoice() { choice = false; }
    } spent{deleteFromDisk};

    refreshOpen = false;
    QTableWidget *table = ui->tableWidget;
    if (table->currentRow() < 0)
        return;
    const QString node = currentNodeText();
    const int nodeStatus = statusOfNode(node);
    int lastRow = -1;
    // Files go by what the list says now: a status changed all over it (a
    // Cancel All) reaches the held paths at the next look, taken here once;
    // the notes that prove the downloads' files are read once as well.
    std::unique_ptr<OwnFileDeletion> deletion;
    // The helper exists only for disk deletions, built from dataFolder and the ids that have
    // records.
    if (deleteFromDisk) {
        holdListedPaths();
        deletion.reset(new OwnFileDeletion(dataFolder, idsWithRecords()));
    }
    struct Reported {
        kestRune &window;
        OwnFileDeletion *deletion;
        // reported is declared after deletion, so it is destroyed first, while the helper still
        // exists to report the files left.
        ~Reported()
        {
            window.diskDeletion = nullptr;
            if (deletion)
                window.reportFilesLeft(deletion->left());
        }
    } reported{*this, deletion.get()};
    // Exposes the helper to deleteFileFromDisk for the span of this action.
    diskDeletion = deletion.get();

    // These nodes use confirming loops; a decline returns without settling the table or marking
    // the list changed.
    if (node == tr("All Downloads") || nodeStatus == DownloadStatus::Running || nodeStatus == DownloadStatus::Paused) {
        const bool done = node == tr("All Downloads")
                              ? deleteRowsOfAllNode(*this, lastRow, confirmDeletingActive)
                              : deleteRowsOfSlotNode(*this, nodeStatus == DownloadStatus::Running, lastRow,
                                                     confirmDeletingActive);
        if (!done)
            return;
        // Queued downloads may take the slots just freed.
        settleTableAfterDeletion(lastRow);
        // Only when a slot is free: otherwise the download would just be queued again.
        if (anyQueuedInList() && findFreeSlot() != DownloadSlot::noneFree)
            startQueuedDownload();
    } else if (nodeStatus == DownloadStatus::Completed) {
        // Completed, Cancelled and Failed rows have no workers and go through
        // deleteSelectedRecords, followed by a rebuild of the All row map.
        deleteSelectedRecords(QStringLiteral("Completed"), QStringLiteral("completed"));
        mapAllRows();
    } else if (nodeStatus == DownloadStatus::Cancelled) {
        deleteSelectedRecords(QStringLiteral("Cancelled"), QStringLiteral("cancelled"));
        mapAllRows();
    } else if (nodeStatus == DownloadStatus::Failed) {
        deleteSelectedRecords(QStringLiteral("Failed"), QStringLiteral("failed"));
        mapAllRows();
    } else if (node == tr("Finished")) {
        // The table row and the history entry share the same row number, so removing both at that
        // row keeps the table and finishedList aligned. The info dialog is checked while the entry
        // still exists.
        for (int row = firstSelectedRow(); row >= 0; row = firstSelectedRow()) {
            const bool entry = row < finishedList.size();
            if (entry && deleteFromDisk)
                deleteFileFromDisk(finishedList.at(row).fileUrl, finishedList.at(row).downId,
                                   OwnFileDeletion::Download::Finished);
            table->removeRow(row);
            if (entry) {
                if (infoDialog.isBoundTo(finishedList.at(row))) {
                    infoDialog.resetFields();
                    infoDialog.close();
                }
                finishedList.removeAt(row);
            }
            lastRow = row;
        }
        settleTableAfterDeletion(lastRow);
    } else {
        const QString category = historyCategoryOf(node);
        if (!category.isEmpty())
            deleteSelectedRecords(category, QStringLiteral("finished"));
    }
    markListChanged();
}

// -------------------------------------------------------------------- move

void kestRune::moveToPosition(QAction *action)
{
    // A null action gives an empty word, which matches no direction, so nothing moves.
    const QString word = action ? action->text() : QString();
    const QString node = currentNodeText();
    const int row = ui->tableWidget->currentRow();
    const int nodeStatus = statusOfNode(node);
    // Ids are captured before the move and remapped afterwards, so scheduled rows and the renewal
    // window follow their records to their new indices.
    const QStringList scheduled = scheduledDownloadIds();
    const QString renewal = renewalDownloadId(*this);

    if (node == tr("All Downloads")) {
        const int moved = moveWithinList(currentList, word, row);
        if (moved >= 0) {
            showAllDownloads();
            selectTableRow(moved);
        }
    } else if (node == tr("Finished")) {
        const int moved = moveWithinList(finishedList, word, row);
        if (moved >= 0) {
            on_actionFinished_triggered();
            selectTableRow(moved);
        }
    } else if (nodeStatus != DownloadStatus::NoStatus && nodeStatus != DownloadStatus::Completed) {
        // The Paused node counts both paused codes, so one call moves the record its row shows.
        const int moved = moveCurrentEntry(nodeStatus, action);
        // -2 is taken as "nothing moved"; any other value is the row to select after the node is
        // refilled.
        if (moved != -2) {
            if (nodeStatus == DownloadStatus::Running)
                showRunningDownloads();
            else if (nodeStatus == DownloadStatus::Paused)
                showPausedDownloads();
            else if (nodeStatus == DownloadStatus::Failed)
                showFailedDownloads();
            else
                showCancelledDownloads();
            selectTableRow(moved);
        }
    } else if (const QString category = historyCategoryOf(node); !category.isEmpty()) {
        const int moved = moveFinishedEntry(category, action);
        if (moved != -2) {
            actionTreeItem_clicked();
            selectTableRow(moved);
        }
    }
    // Runs for every node; on history nodes currentList is unchanged, so the map comes back the
    // same.
    remapScheduledRows(scheduled);
    followRenewalAfterMove(*this, renewal);
    markListChanged();
}

// ------------------------------------------------------------ context menu

void kestRune::applyRowMenuStates(int status)
{
    // Statuses with no state set leave the menu entries as they were.
    const std::optional<RowCommandStates> states = RowCommandStates::of(status);
    if (!states)
        return;
    ui->actionResume->setEnabled(states->resume);
    ui->actionPause->setEnabled(states->pause);
    ui->actionCancel->setEnabled(states->cancel);
    openFileAction->setEnabled(states->openFile);
    previewAction->setEnabled(states->preview);
    openDirectoryAction->setEnabled(states->openDirectory);
    advancedMenu->setEnabled(states->advanced);
    // Both the menu and its menu action are set, so the submenu is greyed in its parent as well.
    advancedMenu->menuAction()->setEnabled(states->advanced);
    speedMenu->menuAction()->setEnabled(states->speedLimit);
    forceDownloadAction->setEnabled(states->force);
    refreshDownloadAction->setEnabled(states->refresh);
}

void kestRune::contextMenu()
{
    const QString node = currentNodeText();
    const int row = ui->tableWidget->currentRow();
    const int nodeStatus = statusOfNode(node);
    if (node == tr("All Downloads")) {
        if (row < 0 || row >= currentList.size())
            return;
        const CurrentDownloads &record = currentList.at(row);
        // Redownloading and resuming records leave the menu states as last applied.
        const bool known = record.cstatus != DownloadStatus::Redownloading
                           && record.cstatus != DownloadStatus::ResumingSaved;
        if (known) {
            applyRowMenuStates(record.cstatus);
            tickSpeedEntryOf(record);
        }
    } else if (nodeStatus != DownloadStatus::NoStatus) {
        if (row >= 0) {
            // A row with no record opens no menu; an empty selection still opens it.
            if (recordIndexAtRow(nodeStatus) < 0)
                return;
            markSpeedChoice(nodeStatus);
        }
    } else if (node == tr("Finished") || !historyCategoryOf(node).isEmpty()) {
        // A history row with no entry opens no menu; with no current row the menu still opens.
        if (row >= 0 && currentHistoryIndex() < 0)
            return;
    }
    // The table may be refilled while the menu is open (a download completes,
    // another arrives): the chosen entry acts on the records the menu was opened on.
    const QString currentKey = recordKeyOfRow(row);
    QStringList selectedKeys;
    for (int selected : selectedTableRows())
        selectedKeys << recordKeyOfRow(selected);
    // Keys are copied into the lambda. aboutToHide fires before exec returns, so the chosen action
    // runs on the rows reselected by record.
    const QMetaObject::Connection follow = connect(tableMenu, &QMenu::aboutToHide, this, [=] {
        reselectRecords(currentKey, selectedKeys);
    });
    tableMenu->exec(QCursor::pos());
    // Disconnected after each menu, so connections do not pile up across openings.
    disconnect(follow);
}

QString kestRune::recordKeyOfRow(int row) const
{
    // Empty for no row, which also turns reselection off.
    if (row < 0)
        return QString();
    const QString node = currentNodeText();
    const QString category = historyCategoryOf(node);
    if (node == tr("Finished") || !category.isEmpty()) {
        // History entries are named by their joined fields, list records by downId; rows without
        // an entry give an empty key.
        const int entry = node == tr("Finished") ? (row < finishedList.size() ? row : -1)
                                                 : historyIndexOfCategory(category, row);
        if (entry < 0)
            return QString();
        const FinishedDownloads &shown = finishedList.at(entry);
        return QStringList{shown.name, shown.url, shown.fileUrl, shown.dateStarted, shown.dateFinished}.join(
            QLatin1Char('\n'));
    }
    int index = -1;
    if (node == tr("All Downloads")) {
        index = row < currentList.size() ? row : -1;
    } else if (const int status = statusOfNode(node); status != DownloadStatus::NoStatus) {
        const bool pausedNode = status == DownloadStatus::Paused;
        // Same n-th counting as nthRecordOf, except that the Paused node counts both paused codes.
        for (int i = 0, seen = 0; i < currentList.size() && index < 0; ++i) {
            const int code = currentList.at(i).cstatus;
            const bool shown = pausedNode ? code == DownloadStatus::Paused || code == DownloadStatus::PausedAtExit
                                          : code == status;
            if (shown && seen++ == row)
                index = i;
        }
    }
    return index >= 0 ? currentList.at(index).downId : QString();
}

void kestRune::reselectRecords(const QString &currentKey, const QStringList &selectedKeys)
{
    QTableWidget *table = ui->tableWidget;
    // Nothing to do when the current row still shows the same record.
    if (currentKey.isEmpty() || recordKeyOfRow(table->currentRow()) == currentKey)
        return;
    int currentRow = -1;
    QList<int> selectedRows;
    // Filler rows give empty keys and are skipped.
    for (int row = 0; row < table->rowCount(); ++row) {
        const QString key = recordKeyOfRow(row);
        if (key.isEmpty())
            continue;
        if (key == currentKey)
            currentRow = row;
        if (selectedKeys.contains(key))
            selectedRows << row;
    }
    table->clearSelection();
    // NoUpdate makes the row current without selecting it; the selection is then rebuilt from
    // whole rows only.
    table->selectionModel()->setCurrentIndex(currentRow >= 0 ? table->model()->index(currentRow, 0) : QModelIndex(),
                                             QItemSelectionModel::NoUpdate);
    for (int row : qAsConst(selectedRows))
        table->setRangeSelected(QTableWidgetSelectionRange(row, 0, row, table->columnCount() - 1), true);
}

// ------------------------------------------------------------ row commands

void kestRune::copyDownUrl()
{
    const QString node = currentNodeText();
    const QString category = historyCategoryOf(node);
    if (!category.isEmpty()) {
        copyFinishedUrl(category);
        return;
    }
    QString url;
    if (node == tr("Finished")) {
        if (const int entry = currentHistoryIndex(); entry >= 0)
            url = finishedList.at(entry).url;
    } else if (const int index = currentRecordIndex(); index >= 0) {
        url = currentList.at(index).durl;
    }
    // url stays null when no record or entry is found, and then nothing is copied.
    if (!url.isNull())
        QApplication::clipboard()->setText(url, QClipboard::Clipboard);
}

void kestRune::openfile()
{
    const QString node = currentNodeText();
    const QString category = historyCategoryOf(node);
    if (!category.isEmpty()) {
        openFinishedFile(category);
        return;
    }
    QString path;
    if (node == tr("Finished")) {
        if (const int entry = currentHistoryIndex(); entry >= 0)
            path = finishedList.at(entry).fileUrl;
    } else if (node == tr("All Downloads") || node == tr("Completed")) {
        if (const int index = currentRecordIndex(); index >= 0)
            path = currentList.at(index).furl;
    }
    if (!path.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void kestRune::opendirectory()
{
    const QString node = currentNodeText();
    const QString category = historyCategoryOf(node);
    if (!category.isEmpty()) {
        openFinishedDirectory(category);
        return;
    }
    if (node == tr("Finished")) {
        if (const int entry = currentHistoryIndex(); entry >= 0)
            openDirectoryWithFileSelected(finishedList.at(entry).fileUrl, finishedList.at(entry).fileLocation);
        return;
    }
    const int nodeStatus = statusOfNode(node);
    // Failed and Cancelled nodes open no folder.
    if (nodeStatus == DownloadStatus::Failed || nodeStatus == DownloadStatus::Cancelled)
        return;
    if (const int index = currentRecordIndex(); index >= 0)
        openDirectoryWithFileSelected(currentList.at(index).furl, currentList.at(index).flocation);
}

void kestRune::showInfo()
{
    const QString node = currentNodeText();
    const QString category = historyCategoryOf(node);
    if (!category.isEmpty()) {
        showFinishedInfo(category);
        return;
    }
    if (node == tr("Finished")) {
        if (const int entry = currentHistoryIndex(); entry >= 0) {
            infoDialog.showFinished(finishedList.at(entry));
            infoDialog.show();
        }
        return;
    }
    // The Completed node shows no info.
    if (statusOfNode(node) == DownloadStatus::Completed)
        return;
    if (const int index = currentRecordIndex(); index >= 0) {
        infoDialog.showCurrent(currentList.at(index));
        infoDialog.show();
    }
}

void kestRune::on_tableWidget_doubleClicked(QModelIndex)
{
    // Double-click follows the Open File state last applied by applyRowMenuStates.
    if (openFileAction && openFileAction->isEnabled())
        openfile();
}

/*
 * Fills the download table for the node chosen in the status tree and acts on finished-download
 * history entries. actionTreeItem_clicked clears the table, enables or disables row actions
 * through a NodeActions row, sets shownNode and either writes history rows itself or calls a show
 * method for live download lists. Table rows of a finished category map to finishedList indices
 * through historyIndexOfCategory, which the copy, open, info, redownload and delete methods use;
 * moveFinishedEntry reorders entries only among those of one category. The toolbar triggers select
 * a tree node and then reuse the click handler.
 */
#include "kestRune.h"
#include "ui_kestRune.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMenu>
#include <QUrl>

namespace {

// Which row actions a node allows: 1 on, 0 off, -1 left as it is.
struct NodeActions {
    // One field per row action, read by applyNodeActions in this order; a value of -1 keeps
    // whatever enabled state the action already has.
    int resume, pause, cancel, openFile, openDirectory, preview, speed, move, force, refresh;
};

// Each table is one row of the NodeActions fields: finished history allows only resuming and
// opening the file or folder.
const NodeActions historyActions = {1, 0, 0, 1, 1, 0, 0, 0, 0, 0};
const NodeActions failedActions = {1, 0, 0, 0, 0, 0, 0, 1, -1, 0};
const NodeActions pausedActions = {1, 0, 1, 0, 1, 1, 0, 1, -1, 1};
const NodeActions runningActions = {0, 1, 1, 0, 1, 1, 1, 1, -1, 0};
const NodeActions completedActions = {0, 0, 0, 1, 1, 0, 0, 1, -1, 0};

// Null actions are skipped, so menus not yet built need no check by callers.
void enable(QAction *action, int state)
{
    if (action && state >= 0)
        action->setEnabled(state == 1);
}

QTableWidgetItem *centred(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

void applyNodeActions(kestRune &window, const NodeActions &actions)
{
    enable(window.ui->actionResume, actions.resume);
    enable(window.ui->actionPause, actions.pause);
    enable(window.ui->actionCancel, actions.cancel);
    enable(window.openFileAction, actions.openFile);
    enable(window.openDirectoryAction, actions.openDirectory);
    enable(window.previewAction, actions.preview);
    // The speed and move menus are toggled through their menu actions, and only when the menus
    // exist.
    enable(window.speedMenu ? window.speedMenu->menuAction() : nullptr, actions.speed);
    enable(window.moveMenu ? window.moveMenu->menuAction() : nullptr, actions.move);
    enable(window.forceDownloadAction, actions.force);
    enable(window.refreshDownloadAction, actions.refresh);
}

} // namespace

void kestRune::prepareHistoryView()
{
    applyNodeActions(*this, historyActions);
    // Table growth: with 10 entries and 12 rows, 12 - 3 <= 10 holds, so the table is set to 14
    // rows, keeping spare rows past the entries.
    shownNode = 0;
    ui->tabWidget->hide();
    QTableWidget *table = ui->tableWidget;
    // Rows are added only here, never removed, so a shorter history leaves spare cleared rows.
    if (table->rowCount() - 3 <= finishedList.size())
        table->setRowCount(finishedList.size() + 4);
    clearRecordTable();
    table->setCurrentCell(0, 0);
}

void kestRune::writeHistoryRow(int row, const FinishedDownloads &entry, const QString &statusText)
{
    QTableWidget *table = ui->tableWidget;
    // Grows the table when a row past its end is written, so a caller may write in any order.
    if (table->rowCount() <= row)
        table->setRowCount(row + 1);
    // The icon comes from the file's type; stopIcon is used when none is found.
    QIcon icon = QFileIconProvider().icon(QFileInfo(entry.fileUrl));
    if (icon.isNull())
        icon = stopIcon;
    // Only columns 0, 1, 2, 7 and 8 are set; the progress columns stay empty for history rows.
    table->setItem(row, 0, new QTableWidgetItem(icon, entry.name));
    table->setItem(row, 1, centred(entry.size));
    table->setItem(row, 2, centred(statusText));
    table->setItem(row, 7, centred(entry.dateStarted));
    table->setItem(row, 8, centred(entry.dateFinished));
}

void kestRune::actionTreeItem_clicked()
{
    clearRecordTable();
    const QTreeWidgetItem *item = ui->treeWidget->currentItem();
    if (!item)
        return;
    const QString text = item->text(0);
    // Children of Finished are matched by their translated names, while showFinishedCategory
    // receives the untranslated name stored in fcategory; an unmatched child leaves the prepared
    // table empty.
    if (item->parent() && item->parent()->text(0) == tr("Finished")) {
        prepareHistoryView();
        const QStringList categories = {QStringLiteral("Compressed"), QStringLiteral("Videos"),
                                        QStringLiteral("Audio"),      QStringLiteral("Documents"),
                                        QStringLiteral("Applications"), QStringLiteral("Images"),
                                        QStringLiteral("Others")};
        for (const QString &category : categories) {
            if (text == tr(qPrintable(category))) {
                showFinishedCategory(category);
                return;
            }
        }
        return;
    }
    // Top-level and status nodes are matched by translated text; shownNode is set only for the
    // history, Failed, Cancelled and Completed branches here.
    if (text == tr("Finished")) {
        prepareHistoryView();
        for (int row = 0; row < finishedList.size(); ++row)
            writeHistoryRow(row, finishedList.at(row), tr("Completed"));
    } else if (text == tr("Failed")) {
        applyNodeActions(*this, failedActions);
        shownNode = 4;
        ui->tabWidget->hide();
        showFailedDownloads();
    } else if (text == tr("Cancelled")) {
        applyNodeActions(*this, failedActions);
        shownNode = 5;
        ui->tabWidget->hide();
        showCancelledDownloads();
    } else if (text == tr("Paused")) {
        applyNodeActions(*this, pausedActions);
        showPausedDownloads();
    } else if (text == tr("Running")) {
        applyNodeActions(*this, runningActions);
        showRunningDownloads();
    } else if (text == tr("Completed")) {
        applyNodeActions(*this, completedActions);
        shownNode = 0;
        ui->tabWidget->hide();
        showCompletedDownloads();
    } else if (text == tr("All Downloads")) {
        showAllDownloads();
    }
}

void kestRune::showFinishedCategory(const QString &category)
{
    int row = 0;
    for (const FinishedDownloads &entry : qAsConst(finishedList)) {
        if (entry.fcategory == category)
            writeHistoryRow(row++, entry, tr("Completed") + QLatin1Char('!'));
    }
}

void kestRune::on_actionFinished_triggered()
{
    // Row 1 at top level is the Finished node, which the click handler then shows as full history.
    ui->treeWidget->setCurrentIndex(ui->treeWidget->model()->index(1, 0));
    actionTreeItem_clicked();
}

void kestRune::selectStatusNode(int childRow)
{
    // childRow counts children of the top-level row 0 node: 1 for Running, 3 for Failed and 4 for
    // Cancelled in the triggers below.
    const QModelIndex all = ui->treeWidget->model()->index(0, 0);
    ui->treeWidget->setCurrentIndex(ui->treeWidget->model()->index(childRow, 0, all));
    actionTreeItem_clicked();
}

void kestRune::on_actionRunning_triggered()
{
    selectStatusNode(1);
}

void kestRune::on_actionFailed_triggered()
{
    selectStatusNode(3);
}

void kestRune::on_actionCancelled_triggered()
{
    selectStatusNode(4);
}

void kestRune::actionRedownload(QString category)
{
    const int current = ui->tableWidget->currentRow();
    // A current row past the history's entries means nothing redownloadable is shown.
    if (current >= finishedList.size())
        return;
    QList<int> indices;
    for (int row : selectedTableRows()) {
        // Selected rows whose category has no entry at that row give a negative index and are left
        // out.
        const int index = historyIndexOfCategory(category, row);
        if (index >= 0)
            indices << index;
    }
    redownloadHistoryEntries(indices);
}

void kestRune::removeFinishedCategory(const QString &category)
{
    scheduledRun = false;
    schedulerStartedNow = false;
    // Walked from the end so removeAt does not shift the indices still to be visited.
    for (int index = finishedList.size() - 1; index >= 0; --index) {
        if (finishedList.at(index).fcategory != category)
            continue;
        // An info dialog showing the removed entry is cleared and closed so it does not display a
        // stale record.
        if (infoDialog.isBoundTo(finishedList.at(index))) {
            infoDialog.resetFields();
            infoDialog.close();
        }
        finishedList.removeAt(index);
    }
    saveHistoryInBackground();
}

void kestRune::deleteSelectedRecords(const QString &category, const QString &nodeWord)
{
    refreshOpen = false;
    const bool history = nodeWord == QLatin1String("finished");
    // Any node word other than finished, completed or cancelled is treated as the failed list.
    const int status = nodeWord == QLatin1String("completed")   ? DownloadStatus::Completed
                       : nodeWord == QLatin1String("cancelled") ? DownloadStatus::Cancelled
                                                                : DownloadStatus::Failed;
    QTableWidget *table = ui->tableWidget;
    int lastRow = -1;
    // The first selected row is fetched again after each removal, because removing a row shifts
    // the rows below it; the loop ends when no row is selected.
    for (int row = firstSelectedRow(); row >= 0; row = firstSelectedRow()) {
        lastRow = row;
        if (history) {
            const int index = historyIndexOfCategory(category, row);
            // The file is deleted from disk only when deleteFromDisk is set and the row maps to an
            // entry.
            if (index >= 0 && deleteFromDisk)
                deleteFileFromDisk(finishedList.at(index).fileUrl, finishedList.at(index).downId,
                                   OwnFileDeletion::Download::Finished);
            table->removeRow(row);
            if (index >= 0) {
                if (infoDialog.isBoundTo(finishedList.at(index))) {
                    infoDialog.resetFields();
                    infoDialog.close();
                }
                finishedList.removeAt(index);
            }
            continue;
        }
        int index = -1;
        // Finds the row-th record with the node's status: with statuses Failed, Completed, Failed
        // and row 1 on the failed node, index is 2.
        for (int i = 0, seen = 0; i < currentList.size(); ++i) {
            if (currentList.at(i).cstatus == status && seen++ == row) {
                index = i;
                break;
            }
        }
        if (index >= 0)
            removeShownRecord(row, index);
        else
            table->removeRow(row);
    }
    settleTableAfterDeletion(lastRow);
}

int kestRune::moveFinishedEntry(const QString &category, QAction *action)
{
    // Returns the new row to select, 0 when the word is unknown or a guard fails or the entry went
    // to the top, and noMove when nothing moved.
    const int noMove = -2;
    const QString word = action ? action->text() : QString();
    const int row = ui->tableWidget->currentRow();
    const bool top = word == tr("Top");
    const bool up = word == tr("Up");
    const bool down = word == tr("Down");
    const bool bottom = word == tr("Bottom");
    if (!top && !up && !down && !bottom)
        return 0;
    if (up && row < 1)
        return 0;
    if ((down || bottom) && (row < 0 || row >= finishedList.size()))
        return 0;
    QList<int> members;
    // members lists the finishedList indices of this category in order, so table row n is
    // members[n].
    for (int index = 0; index < finishedList.size(); ++index) {
        if (finishedList.at(index).fcategory == category)
            members << index;
    }
    // A row beyond the category's entries shows nothing to move.
    if (row < 0 || row >= members.size())
        return noMove;
    const int entry = members.at(row);
    if (top) {
        if (members.first() == entry)
            return noMove;
        // With members 2, 5, 7 and row 2, move(7, 2) puts the entry at index 2 and shifts the old
        // first one to 3.
        finishedList.move(entry, members.first());
        return 0;
    }
    if (up) {
        // Up and Down swap with the neighbouring member, leaving entries of other categories in
        // place.
        finishedList.swapItemsAt(entry, members.at(row - 1));
        return row - 1;
    }
    if (down) {
        if (row + 1 >= members.size())
            return noMove;
        finishedList.swapItemsAt(entry, members.at(row + 1));
        return row + 1;
    }
    if (members.last() == entry)
        return noMove;
    // Moving a lower index to the last member's index puts the entry just after that member, which
    // shifts back by one.
    finishedList.move(entry, members.last());
    return members.size() - 1;
}

void kestRune::copyFinishedUrl(const QString &category)
{
    const int index = historyIndexOfCategory(category, ui->tableWidget->currentRow());
    // Each of these row actions ignores a current row with no entry in this category.
    if (index >= 0)
        QApplication::clipboard()->setText(finishedList.at(index).url, QClipboard::Clipboard);
}

void kestRune::openFinishedFile(const QString &category)
{
    const int index = historyIndexOfCategory(category, ui->tableWidget->currentRow());
    if (index >= 0 && !finishedList.at(index).fileUrl.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(finishedList.at(index).fileUrl));
}

void kestRune::openFinishedDirectory(const QString &category)
{
    const int index = historyIndexOfCategory(category, ui->tableWidget->currentRow());
    if (index >= 0)
        openDirectoryWithFileSelected(finishedList.at(index).fileUrl, finishedList.at(index).fileLocation);
}

void kestRune::showFinishedInfo(const QString &category)
{
    const int index = historyIndexOfCategory(category, ui->tableWidget->currentRow());
    if (index < 0)
        return;
    infoDialog.showFinished(finishedList.at(index));
    infoDialog.show();
}

/*
 * Fills and updates the download table from currentList, one tree node at a time. The
 * all-downloads view writes each record at its own list index, while the running, paused,
 * completed, failed and cancelled views write only the matching records, numbered in list order.
 * Per-slot row maps tie worker slots to table rows. Cached maps and sets carry a listShape()
 * stamp, and a stamp that no longer equals listShape() marks them stale. Row commands (copy URL,
 * open directory, info, speed choice, move) turn the table's current row into a list index by
 * counting the node's records the same way. Existing cell items are reused, so a redraw only
 * touches text, colours and icons that changed.
 */
#include "kestRune.h"
#include "ui_Setting.h"
#include "ui_kestRune.h"

#include "engine/DownloadThread.h"

#include <QApplication>
#include <QClipboard>
#include <QSpinBox>

namespace {
// Position of "Unlimited!" in the Speed Limit submenu; also the record's "no choice".
const int unlimitedChoice = 11;

QTableWidgetItem *centred(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

// The Paused node shows statuses 3 and 9 together, so a row there is counted
// over both, whichever of the two the caller names.
bool inNodeOf(int status, int nodeStatus)
{
    if (DownloadStatus::isPaused(nodeStatus))
        return DownloadStatus::isPaused(status);
    return status == nodeStatus;
}

// Sets a cell only where it shows something else, so that showing a long
// list again costs a look at each row, not new items for all of them.
void showText(QTableWidget *table, int row, int column, const QString &text, const QColor &background = QColor())
{
    QTableWidgetItem *item = table->item(row, column);
    if (!item) {
        item = centred(text);
        if (background.isValid())
            item->setBackground(background);
        table->setItem(row, column, item);
        return;
    }
    if (item->text() != text)
        item->setText(text);
    // A QColor that is not valid gives QBrush(), which has no fill, so a cell that lost its status
    // colour is cleared rather than keeping the old one.
    const QBrush brush = background.isValid() ? QBrush(background) : QBrush();
    if (item->background() != brush)
        item->setBackground(brush);
}

void showName(QTableWidget *table, int row, const QIcon &icon, const QString &name)
{
    QTableWidgetItem *item = table->item(row, 0);
    if (!item) {
        table->setItem(row, 0, new QTableWidgetItem(icon, name));
        return;
    }
    if (item->text() != name)
        item->setText(name);
    // Comparing cache keys avoids setting an icon whose image is already shown, which would
    // repaint the cell for nothing.
    if (item->icon().cacheKey() != icon.cacheKey())
        item->setIcon(icon);
}

// Empties the rows after the last record that still show one.
void clearRowsFrom(QTableWidget *table, int first)
{
    for (int row = first; row < table->rowCount(); ++row) {
        bool shown = false;
        for (int column = 0; column < table->columnCount(); ++column) {
            // takeItem hands the item's ownership back, so it must be deleted here or it would
            // leak.
            if (QTableWidgetItem *item = table->takeItem(row, column)) {
                delete item;
                shown = true;
            }
        }
        // Stops at the first row that holds no item at all, taking every row after it to be empty
        // too; the row count itself is left unchanged.
        if (!shown)
            break;
    }
}

} // namespace

// clearContents drops the items but keeps the row count, and clearing the flag makes the next
// all-downloads view clear the table before writing instead of correcting rows in place.
void kestRune::clearRecordTable()
{
    ui->tableWidget->clearContents();
    tableShowsAllRows = false;
}

// Both paused statuses and both queued statuses share one colour; any other status gives an
// invalid colour, which showText treats as no background.
QColor kestRune::statusColour(int status) const
{
    switch (status) {
    case DownloadStatus::Completed:
        return colorCompleted;
    case DownloadStatus::Running:
        return colorRunning;
    case DownloadStatus::Paused:
    case DownloadStatus::PausedAtExit:
        return colorPaused;
    case DownloadStatus::Failed:
        return colorFailed;
    case DownloadStatus::Cancelled:
        return colorCancelled;
    case DownloadStatus::Queued:
    case DownloadStatus::QueuedAtExit:
        return colorQueued;
    default:
        return QColor();
    }
}

// The row count only grows here, never shrinks. Columns 0, 1, 2 and 7 are always written; columns
// 3 to 6 and 8 are written only when allColumns is set, so the failed and cancelled views leave
// them as clearRecordTable left them.
void kestRune::writeRecordRow(int row, const CurrentDownloads &record, bool allColumns, const QColor &colour)
{
    QTableWidget *table = ui->tableWidget;
    if (table->rowCount() <= row)
        table->setRowCount(row + 1);
    showName(table, row, record.icon, record.fname);
    showText(table, row, 1, record.fsize);
    showText(table, row, 2, record.statusText, colour);
    showText(table, row, 7, record.dateStarted);
    if (!allColumns)
        return;
    showText(table, row, 3, record.fdownloaded);
    showText(table, row, 4, record.speedText);
    showText(table, row, 5, record.percent);
    showText(table, row, 6, record.timeLeft);
    showText(table, row, 8, record.dateFinished);
}

void kestRune::fillRecords(int nodeStatus, bool allColumns, const QColor &colour)
{
    // A view made anew follows changes made anywhere in the list (the row
    // commands): the next start looks through its held paths again, and
    // the next end for waiting downloads.
    listHoldsStale = true;
    queueKnownEmpty = false;
    // Row n receives the n-th matching record, which is the same numbering that recordIndexAtRow
    // and the per-slot row maps use.
    int row = 0;
    for (const CurrentDownloads &record : qAsConst(currentList)) {
        if (inNodeOf(record.cstatus, nodeStatus))
            writeRecordRow(row++, record, allColumns, colour);
    }
}

void kestRune::enterAllDownloadsView()
{
    ui->actionResume->setEnabled(true);
    ui->actionPause->setEnabled(true);
    ui->actionCancel->setEnabled(true);
    // The slot map is rebuilt only when allRowsMapped finds it stale, so entering the view
    // repeatedly costs one check.
    if (!allRowsMapped())
        mapAllRows();
    // shownNode 1 tells showRecordRow that a table row equals a list index.
    shownNode = 1;
    ui->tabWidget->hide();
    // Rows the table already shows for this view are only corrected.
    if (!tableShowsAllRows)
        ui->tableWidget->clearContents();
    // Selects the tree's first top-level node.
    ui->treeWidget->setCurrentIndex(ui->treeWidget->model()->index(0, 0));
    ui->tableWidget->setCurrentCell(0, 0);
}

// Every record is written at its own list index with its status colour. Leftover rows are then
// emptied: a list that shrank from 12 to 10 records clears rows 10 and 11.
void kestRune::showAllDownloads()
{
    // As for the other views: the whole list may have changed.
    listHoldsStale = true;
    queueKnownEmpty = false;
    mapAllRows();
    enterAllDownloadsView();
    QTableWidget *table = ui->tableWidget;
    for (int row = 0; row < currentList.size(); ++row) {
        const CurrentDownloads &record = currentList.at(row);
        writeRecordRow(row, record, true, statusColour(record.cstatus));
    }
    clearRowsFrom(table, currentList.size());
    tableShowsAllRows = true;
}

void kestRune::showRecordChange(int index)
{
    // The table shows the list row for record: only the changed row is
    // written, however long the list.
    if (!tableShowsAllRows || index < 0 || index >= currentList.size()
        || ui->tableWidget->rowCount() < currentList.size()) {
        showAllDownloads();
        return;
    }
    enterAllDownloadsView();
    const CurrentDownloads &record = currentList.at(index);
    writeRecordRow(index, record, true, statusColour(record.cstatus));
}

void kestRune::prependRecord(const CurrentDownloads &record)
{
    // The shape before insertion tells which caches were current. Each cache whose stamp matched
    // is updated for just the new record and restamped; a stale one is left for its next full
    // rebuild.
    const ListShape before = listShape();
    currentList.prepend(record);
    handOvers.recordAdded(record.downId);
    // Rows shown for the list move down with their records, and so do the
    // rows the slots and a scheduled run point at.
    if (tableShowsAllRows)
        ui->tableWidget->insertRow(0);
    // Every list index moves up by one; only non-negative entries are shifted, so slots with no
    // row stay unmapped.
    for (int &row : allRowOfSlot) {
        if (row >= 0)
            ++row;
    }
    for (int &row : scheduledRows)
        ++row;
    if (slotRowsShape == before)
        slotRowsShape = listShape();
    if (listIdsShape == before) {
        listIds.add(record.downId);
        listIdsShape = listShape();
    }
    if (listHoldsShape == before) {
        holdListedPath(currentList.first());
        listHoldsShape = listShape();
    }
    // A new queued record makes the queue non-empty. Any other status leaves a known-empty state
    // valid, so its stamp is only moved forward.
    if (record.cstatus == DownloadStatus::Queued)
        queueKnownEmpty = false;
    else if (queueEmptyShape == before)
        queueEmptyShape = listShape();
}

void kestRune::showRunningDownloads()
{
    ui->actionCancel->setEnabled(true);
    if (forceDownloadAction)
        forceDownloadAction->setEnabled(false);
    // shownNode 2 makes showRecordRow find the row through the running row map built next.
    shownNode = 2;
    mapRunningRows();
    clearRecordTable();
    ui->tableWidget->setCurrentCell(0, 0);
    if (ui->tabWidget->isHidden())
        ui->tabWidget->show();
    // The segment tab stays visible only in this view until another view hides it.
    displaySegments();
    fillRecords(DownloadStatus::Running, true, colorRunning);
}

void kestRune::showPausedDownloads()
{
    ui->actionCancel->setEnabled(true);
    if (forceDownloadAction)
        forceDownloadAction->setEnabled(true);
    shownNode = 3;
    mapPausedRows();
    clearRecordTable();
    ui->tableWidget->setCurrentCell(0, 0);
    fillRecords(DownloadStatus::Paused, true, colorPaused);
}

void kestRune::showCompletedDownloads()
{
    clearRecordTable();
    ui->tableWidget->setCurrentCell(0, 0);
    if (forceDownloadAction)
        forceDownloadAction->setEnabled(false);
    fillRecords(DownloadStatus::Completed, true, colorCompleted);
}

void kestRune::showFailedDownloads()
{
    clearRecordTable();
    ui->tableWidget->setCurrentCell(0, 0);
    if (forceDownloadAction)
        forceDownloadAction->setEnabled(true);
    fillRecords(DownloadStatus::Failed, false, colorFailed);
}

void kestRune::showCancelledDownloads()
{
    clearRecordTable();
    ui->tableWidget->setCurrentCell(0, 0);
    if (forceDownloadAction)
        forceDownloadAction->setEnabled(true);
    fillRecords(DownloadStatus::Cancelled, false, colorCancelled);
}

// Clears every slot, then records each record's list index under its slot; if two records name one
// slot, the later index wins. The new stamp marks the map current for allRowsMapped.
void kestRune::mapAllRows()
{
    ++wholeListPasses;
    for (int &row : allRowOfSlot)
        row = DownloadSlot::noRow;
    for (int index = 0; index < currentList.size(); ++index) {
        const CurrentDownloads &record = currentList.at(index);
        // Redownloading and resuming records hold a slot as well as running
        // and paused ones; a record gives its slot back when it leaves it.
        if (record.slotIndex >= 0 && record.slotIndex < DownloadSlot::count)
            allRowOfSlot[record.slotIndex] = index;
    }
    slotRowsShape = listShape();
}

// The map is stale if the list changed shape, if a slot without a row has a busy worker, or if a
// mapped row is out of range or holds a record of another slot.
bool kestRune::allRowsMapped() const
{
    if (slotRowsShape != listShape())
        return false;
    for (int slot = 0; slot < DownloadSlot::count; ++slot) {
        const int row = allRowOfSlot[slot];
        if (row == DownloadSlot::noRow) {
            if (slotWorker[slot] && !slotWorker[slot]->free)
                return false;
            continue;
        }
        if (row < 0 || row >= currentList.size() || currentList.at(row).slotIndex != slot)
            return false;
    }
    return true;
}

// Counts only Running records, matching the running view's rows. For statuses [Completed, Running
// on slot 2, Queued, Running on slot 0], slot 2 maps to row 0 and slot 0 to row 1.
void kestRune::mapRunningRows()
{
    for (int &row : runningRowOfSlot)
        row = DownloadSlot::noRow;
    int shownRow = 0;
    for (const CurrentDownloads &record : qAsConst(currentList)) {
        if (record.cstatus != DownloadStatus::Running)
            continue;
        if (record.slotIndex >= 0 && record.slotIndex < DownloadSlot::count)
            runningRowOfSlot[record.slotIndex] = shownRow;
        ++shownRow;
    }
}

void kestRune::mapPausedRows()
{
    for (int &row : pausedRowOfSlot)
        row = DownloadSlot::noRow;
    int shownRow = 0;
    for (const CurrentDownloads &record : qAsConst(currentList)) {
        if (!inNodeOf(record.cstatus, DownloadStatus::Paused))
            continue;
        if (record.slotIndex >= 0 && record.slotIndex < DownloadSlot::count)
            pausedRowOfSlot[record.slotIndex] = shownRow;
        ++shownRow;
    }
}

// Returns the list index of the row-th record in the node, or -1 when nothing is selected or the
// row lies past the node's records. For example, row 1 in the paused node over [Paused, Running,
// PausedAtExit] gives index 2.
int kestRune::recordIndexAtRow(int status) const
{
    const int row = ui->tableWidget->currentRow();
    if (row < 0)
        return -1;
    int count = 0;
    for (int index = 0; index < currentList.size(); ++index) {
        if (!inNodeOf(currentList.at(index).cstatus, status))
            continue;
        if (count == row)
            return index;
        ++count;
    }
    return -1;
}

void kestRune::markSpeedChoice(int status)
{
    const int index = recordIndexAtRow(status);
    if (index < 0)
        return;
    tickSpeedEntryOf(currentList.at(index));
}

// A record with a set choice keeps its own limit. Otherwise the worker's limit is used only if the
// slot map points at this very element of currentList; the address comparison fails for a copy of
// the record.
int kestRune::appliedSpeedLimit(const CurrentDownloads &record) const
{
    if (record.speedChoice != unlimitedChoice)
        return record.speedLimit;
    // A worker serving the record knows the limit in force; otherwise the
    // record's own choice, else the default limit a start gives it.
    const int slot = record.slotIndex;
    if (slot >= 0 && slot < DownloadSlot::count && allRowOfSlot[slot] >= 0
        && allRowOfSlot[slot] < currentList.size() && &currentList.at(allRowOfSlot[slot]) == &record)
        return slotWorker[slot]->speedLimit;
    return record.speedLimit > 0 ? record.speedLimit : settings.ui->maxSpeed->value();
}

// Maps the limit to a menu position: 10 goes to 0, 50 to 1, and multiples of 100 up to 900 to
// limit/100+1 (300 goes to 4). Zero or less goes to the last entry, and any other limit leaves
// entry at -1, which unchecks every entry.
void kestRune::tickSpeedEntryOf(const CurrentDownloads &record)
{
    const int limit = appliedSpeedLimit(record);
    int entry = -1;
    if (record.speedChoice != unlimitedChoice)
        entry = record.speedChoice;
    else if (limit <= 0)
        entry = speedActions.size() - 1;
    else if (limit == 10)
        entry = 0;
    else if (limit == 50)
        entry = 1;
    else if (limit % 100 == 0 && limit <= 900)
        entry = limit / 100 + 1;
    for (int position = 0; position < speedActions.size(); ++position)
        speedActions.at(position)->setChecked(position == entry);
}

void kestRune::showRecordRow(int index)
{
    if (index < 0 || index >= currentList.size())
        return;
    int row = -1;
    // Views other than 1, 2 and 3 leave row at -1, so nothing is written.
    if (shownNode == 1) {
        row = index;
    } else if (shownNode == 2 || shownNode == 3) {
        // Only records that hold a slot can be found in the running and paused views; others are
        // not updated there.
        if (const int slot = slotShowingRow(allRowOfSlot, index); slot >= 0)
            row = shownRowOfSlot(slot);
    }
    if (row < 0 || row >= ui->tableWidget->rowCount())
        return;
    const CurrentDownloads &record = currentList.at(index);
    writeRecordRow(row, record, true, statusColour(record.cstatus));
}

void kestRune::copyUrlOfRow(int status)
{
    const int index = recordIndexAtRow(status);
    if (index >= 0)
        QApplication::clipboard()->setText(currentList.at(index).durl, QClipboard::Clipboard);
}

void kestRune::openDirectoryOfRow(int status)
{
    const int index = recordIndexAtRow(status);
    if (index >= 0)
        openDirectoryWithFileSelected(currentList.at(index).furl, currentList.at(index).flocation);
}

void kestRune::showInfoOfRow(int status)
{
    const int index = recordIndexAtRow(status);
    if (index < 0)
        return;
    infoDialog.showCurrent(currentList.at(index));
    infoDialog.show();
}

// The limit is read from the entry's first space-separated word, so "300 ..." sets a limit of 300
// and a choice of 4, the same mapping that tickSpeedEntryOf uses; "Unlimited!" stores the
// unlimited choice with a limit of 0.
void kestRune::storeSpeedChoice(int status, QAction *entry)
{
    if (ui->tableWidget->currentRow() < 0 || !entry)
        return;
    const int index = recordIndexAtRow(status);
    if (index < 0)
        return;
    CurrentDownloads &record = currentList[index];
    const QString text = entry->text();
    if (text == tr("Unlimited!")) {
        record.speedChoice = 11;
        record.speedLimit = 0;
        return;
    }
    const int kbps = text.section(QLatin1Char(' '), 0, 0).toInt();
    record.speedLimit = kbps;
    if (kbps == 10)
        record.speedChoice = 0;
    else if (kbps == 50)
        record.speedChoice = 1;
    else
        record.speedChoice = kbps / 100 + 1;
}

// Returns the node row to select afterwards, 0 when the entry is not a move or the selection does
// not allow it, and noMove when the record cannot move. Up and Down swap with the neighbouring
// record of the same node. Top and Bottom use QList::move, which also shifts the records of other
// nodes lying in between.
int kestRune::moveCurrentEntry(int status, QAction *entry)
{
    const int noMove = -2;
    if (!entry)
        return 0;
    const QString text = entry->text();
    const int row = ui->tableWidget->currentRow();
    const bool top = text == tr("Top");
    const bool up = text == tr("Up");
    const bool down = text == tr("Down");
    const bool bottom = text == tr("Bottom");
    if (!top && !up && !down && !bottom)
        return 0;
    if (up && row < 1)
        return 0;
    if ((down || bottom) && (row < 0 || row >= currentList.size()))
        return 0;
    const int from = recordIndexAtRow(status);
    if (from < 0)
        return noMove;

    QList<int> members;
    for (int index = 0; index < currentList.size(); ++index) {
        if (inNodeOf(currentList.at(index).cstatus, status))
            members << index;
    }
    int result = 0;
    if (top) {
        if (members.first() == from)
            return noMove;
        currentList.move(from, members.first());
        result = 0;
    } else if (up) {
        // For members [1, 4, 6] with row 1 selected (from = 4), Up swaps list indices 4 and 1 and
        // returns 0.
        currentList.swapItemsAt(from, members.at(row - 1));
        result = row - 1;
    } else if (down) {
        if (row + 1 >= members.size())
            return noMove;
        currentList.swapItemsAt(from, members.at(row + 1));
        result = row + 1;
    } else {
        if (members.last() == from)
            return noMove;
        currentList.move(from, members.last());
        result = members.size() - 1;
    }
    // The list order changed, so the slot map is rebuilt at once and restamped.
    mapAllRows();
    return result;
}

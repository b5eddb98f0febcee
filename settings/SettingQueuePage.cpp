// The Queue tab of the Scheduler page: the default order and the custom queue.
#include "Setting.h"

#include "ui_Setting.h"

namespace {
// Compared with CurrentDownloads::cstatus by isQueueable; records with any other status are
// listed.
const int statusCompleted = 0;
const int statusRunning = 2;

// Completed and running downloads cannot be queued, so neither view lists them.
bool isQueueable(const CurrentDownloads &record)
{
    return record.cstatus != statusCompleted && record.cstatus != statusRunning;
}

// The table owns the new item once setItem stores it.
QTableWidgetItem *centredItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}
}

void Setting::setQueueButtonsEnabled(bool enabled)
{
    ui->up->setEnabled(enabled);
    ui->down->setEnabled(enabled);
    ui->del->setEnabled(enabled);
    ui->Reset->setEnabled(enabled);
}

// clearContents deletes the items but keeps the rows. Setting the count to 0 lets appendQueueRow
// start again at row 0.
void Setting::clearQueueTable()
{
    ui->tableWidget->clearContents();
    ui->tableWidget->setRowCount(0);
}

void Setting::appendQueueRow(const CurrentDownloads &record)
{
    QTableWidget *table = ui->tableWidget;
    const int row = table->rowCount();
    table->insertRow(row);
    table->setItem(row, 0, new QTableWidgetItem(record.icon, record.fname));
    table->setItem(row, 1, centredItem(record.fsize));
    table->setItem(row, 2, centredItem(record.statusText));
    table->setItem(row, 3, centredItem(record.fdownloaded));
}

// After each swap, removal or refill, schedOrder equals the list position, 0 to n-1, so the stored
// order has no gaps or repeats.
void Setting::renumberCustomQueue()
{
    for (int position = 0; position < customQueue.size(); ++position)
        customQueue[position].schedOrder = position;
}

void Setting::prepareQueuePage()
{
    // Index 0 is the default order, shown read-only with the move buttons off. Any other index
    // shows the editable custom queue.
    if (ui->queueBox->currentIndex() == 0) {
        setQueueButtonsEnabled(false);
        showDefaultQueue();
    } else {
        customQueueChanged = true;
        showCustomQueue();
        setQueueButtonsEnabled(true);
    }
}

void Setting::showDefaultQueue()
{
    clearQueueTable();
    for (const CurrentDownloads &record : qAsConst(defaultQueue)) {
        if (isQueueable(record))
            appendQueueRow(record);
    }
}

void Setting::showCustomQueue()
{
    customQueue.clear();
    // Only index 1 reloads the records marked queueNum 1. For any other index the list stays empty
    // and is refilled below from the whole default queue.
    if (ui->queueBox->currentIndex() == 1) {
        for (const CurrentDownloads &record : qAsConst(defaultQueue)) {
            if (record.queueNum == 1 && isQueueable(record))
                customQueue.append(record);
        }
    }
    // Selection sort by position; a tie keeps the earlier candidate.
    for (int i = 0; i < customQueue.size(); ++i) {
        // Example: schedOrder 4, 1, 1 becomes 1, 4, 1 after the first pass and 1, 1, 4 after the
        // second.
        int candidate = i;
        for (int j = i + 1; j < customQueue.size(); ++j) {
            if (customQueue.at(j).schedOrder < customQueue.at(candidate).schedOrder)
                candidate = j;
        }
        customQueue.swapItemsAt(i, candidate);
    }
    // With nothing marked, every queueable download joins in default order and is marked queueNum
    // 1.
    if (customQueue.isEmpty()) {
        for (const CurrentDownloads &record : qAsConst(defaultQueue)) {
            if (isQueueable(record)) {
                customQueue.append(record);
                customQueue.last().queueNum = 1;
            }
        }
    }
    renumberCustomQueue();
    fillCustomQueueTable();
}

void Setting::fillCustomQueueTable()
{
    customQueueChanged = true;
    clearQueueTable();
    for (const CurrentDownloads &record : qAsConst(customQueue))
        appendQueueRow(record);
    // Selecting row 0 gives the up and down buttons a current row; moveCustomQueueRow then
    // reselects the moved row.
    if (ui->tableWidget->rowCount() > 0)
        ui->tableWidget->setCurrentCell(0, 0);
}

void Setting::on_queueBox_currentIndexChanged(int index)
{
    // The preferences are loaded into the box before any list was put in.
    if (!queuePagePrepared)
        return;
    if (index == 0) {
        setQueueButtonsEnabled(false);
        showDefaultQueue();
    } else {
        setQueueButtonsEnabled(true);
        showCustomQueue();
    }
}

void Setting::moveCustomQueueRow(int row, int targetRow)
{
    // Callers pass rows from 0 up. This guards rows the table shows but customQueue lacks.
    if (row >= customQueue.size() || targetRow >= customQueue.size())
        return;
    customQueueChanged = true;
    customQueue.swapItemsAt(row, targetRow);
    renumberCustomQueue();
    fillCustomQueueTable();
    // fillCustomQueueTable selected row 0, so the moved row is selected again. For example, moving
    // row 2 down leaves row 3 current.
    ui->tableWidget->setCurrentCell(targetRow, 0);
}

void Setting::on_down_clicked()
{
    const int row = ui->tableWidget->currentRow();
    // Ignores -1 when no row is current, and the last row, which has nothing below it.
    if (row < 0 || row >= ui->tableWidget->rowCount() - 1)
        return;
    moveCustomQueueRow(row, row + 1);
}

void Setting::on_up_clicked()
{
    const int row = ui->tableWidget->currentRow();
    if (row <= 0)
        return;
    moveCustomQueueRow(row, row - 1);
}

void Setting::on_del_clicked()
{
    QTableWidget *table = ui->tableWidget;
    QList<QTableWidgetItem *> selected = table->selectedItems();
    if (selected.isEmpty()) {
        table->setCurrentCell(0, 0);
        return;
    }
    int lastRemoved = 0;
    while (!selected.isEmpty()) {
        customQueueChanged = true;
        // Rows are removed one at a time and selectedItems is read again each time. removeRow
        // deletes the items and shifts later rows up, which makes the earlier list stale.
        lastRemoved = selected.first()->row();
        if (lastRemoved < customQueue.size())
            customQueue.removeAt(lastRemoved);
        renumberCustomQueue();
        table->removeRow(lastRemoved);
        selected = table->selectedItems();
    }
    // The row above the last one removed becomes current: deleting row 3 selects row 2, and
    // deleting row 0 selects row 0.
    table->setCurrentCell(lastRemoved > 0 ? lastRemoved - 1 : 0, 0);
}

// Discards the custom order and rebuilds it from every queueable download in default order, as
// showCustomQueue does when nothing is marked.
void Setting::on_Reset_clicked()
{
    customQueueChanged = true;
    customQueue.clear();
    for (const CurrentDownloads &record : qAsConst(defaultQueue)) {
        if (isQueueable(record)) {
            customQueue.append(record);
            customQueue.last().queueNum = 1;
        }
    }
    renumberCustomQueue();
    fillCustomQueueTable();
}

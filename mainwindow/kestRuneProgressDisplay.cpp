/*
 * Turns reports from download workers into table rows, segment bars and tray text. Each worker
 * holds a slot, and allRowOfSlot, runningRowOfSlot and pausedRowOfSlot map that slot to its row in
 * each list view; shownNode selects which of these maps the visible table follows. Most handlers
 * first drop reports whose sender is a retired worker, then update the slot's CurrentDownloads
 * record, and then update the table cells when the row is visible. firstEntry creates or reuses
 * the record when a worker starts; later reports only change it, and markListChanged marks the
 * list for storing.
 */
#include "kestRune.h"
#include "DownloadTime.h"
#include "ui_Setting.h"
#include "ui_kestRune.h"

#include "engine/DownloadSegment.h"
#include "engine/DownloadThread.h"

#include <QCursor>
#include <QDateTime>
#include <QGraphicsRectItem>
#include <QMenu>
#include <QMessageBox>
#include <QSpinBox>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

namespace {

// Height in scene units of every segment bar and of the scene that holds them.
const int barHeight = 20;
// Longer names are cut to this width. For example, a 30-character name becomes its first 17
// characters plus three dots, 20 in all.
const int tipNameLength = 20;

QTableWidgetItem *centred(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

QString tipName(QString name)
{
    if (name.length() > tipNameLength)
        return name.left(tipNameLength - 3) + QStringLiteral("...");
    if (name.length() == tipNameLength)
        return name;
    // Shorter names are padded one blank past the column width.
    while (name.length() <= tipNameLength)
        name += QLatin1Char(' ');
    return name;
}

} // namespace

// Guards the per-slot arrays indexed throughout, such as slotWorker and allRowOfSlot.
bool kestRune::validSlot(int slot) const
{
    return slot >= 0 && slot < DownloadSlot::count;
}

bool kestRune::fromRetiredWorker(int slot) const
{
    // A worker taken out of its slot may still have reports on their way; the
    // download that took the slot after it must not receive them.
    // Only the address is compared: a retired worker may be gone already.
    const QObject *reporter = sender();
    // sender() is null for a direct call, and an object outside connectedWorkers is not a worker,
    // so both count as current. Only a known worker that no longer holds the slot is treated as
    // retired.
    return reporter && connectedWorkers.contains(reporter) && validSlot(slot) && reporter != slotWorker[slot];
}

CurrentDownloads *kestRune::recordOfSlot(int slot)
{
    // The result is null for a slot out of range, for a stale report, or for a mapped row that is
    // negative or past the end of currentList.
    if (!validSlot(slot) || fromRetiredWorker(slot))
        return nullptr;
    const int row = allRowOfSlot[slot];
    if (row < 0 || row >= currentList.size())
        return nullptr;
    return &currentList[row];
}

int kestRune::shownRowOfSlot(int slot) const
{
    if (!validSlot(slot))
        return -1;
    switch (shownNode) {
    case 1:
        return allRowOfSlot[slot];
    case 2:
        return runningRowOfSlot[slot];
    case 3:
        return pausedRowOfSlot[slot];
    // Any other node has no per-slot row, so -1 tells callers to leave the table alone.
    default:
        return -1;
    }
}

void kestRune::drawSegmentBars(int slot)
{
    const DownloadThread *worker = slotWorker[slot];
    const qint64 total = worker->size;
    // A download of unknown size has no scale to draw on.
    if (total <= 0)
        return;
    // The scene spans the view exactly, so that a bar at either end shows.
    segmentScene[slot].setSceneRect(0, 0, ui->graphicsView->viewport()->width(), barHeight);
    const int highest = worker->highestSegment;
    // Walks segments 0 up to highestSegment, capped at MaxSegments. A segment that is not ranged,
    // or that has no bar item, is skipped and keeps what it showed before.
    for (int j = 0; j <= highest && j < DownloadThread::MaxSegments; ++j) {
        const DownloadSegment *segment = worker->segment(j);
        QGraphicsRectItem *bar = segmentBars[slot][j];
        if (!segment || !segment->ranged || !bar)
            continue;
        bar->setBrush(QBrush(segment->gradient.value()));
        placeSegmentBar(bar, segment->start, segment->downloaded, total);
    }
}

void kestRune::placeSegmentBar(QGraphicsRectItem *bar, qint64 start, qint64 received, qint64 total) const
{
    const double width = ui->graphicsView->viewport()->width();
    // Position and length scale by the viewport width. For example, width 400, total 1000, start
    // 250 and received 100 give left 100 and length 40. In right-to-left mode left becomes 400 -
    // 100 - 40 = 260.
    double left = double(start) / double(total) * width;
    const double length = double(received) / double(total) * width;
    // In a right-to-left language the file fills from the right, as the rest
    // of the window reads.
    if (ui->graphicsView->isRightToLeft())
        left = width - left - length;
    bar->setRect(left, 0, length, barHeight);
}

void kestRune::showProgress(QString status, QString speed, QString downloaded, QString host, int segment, int slot)
{
    if (shownNode == 0 || !validSlot(slot) || fromRetiredWorker(slot))
        return;
    DownloadThread *worker = slotWorker[slot];
    // Only the worker whose download is selected has segmentsShown, which displaySegments sets, so
    // reports from other slots do not overwrite the single segment table. The segment number is
    // also its row there.
    if (!worker->segmentsShown || segment < 0 || segment >= DownloadThread::MaxSegments)
        return;
    QTableWidget *table = ui->tableWidget_2;
    table->setItem(segment, 0, centred(downloaded));
    widenSegmentColumnFor(0, downloaded);
    table->setItem(segment, 1, centred(speed));
    table->setItem(segment, 2, centred(status));
    table->setItem(segment, 3, centred(host));

    // removedSegment is read once and then reset to 0 after its bar collapses to zero width.
    // Because of the > 0 test, segment 0 is never collapsed this way.
    const int removed = worker->removedSegment;
    if (removed > 0 && removed < DownloadSlot::barCount) {
        if (QGraphicsRectItem *bar = segmentBars[slot][removed])
            bar->setRect(0, 0, 0, barHeight);
        worker->removedSegment = 0;
    }
    // A negative highestSegment means no segment is known yet, so there is nothing to draw.
    if (worker->highestSegment < 0)
        return;
    drawSegmentBars(slot);
}

void kestRune::displaySegments()
{
    // Only the three list views show segments; any other node hides the tab.
    if (shownNode != 1 && shownNode != 2 && shownNode != 3) {
        ui->tabWidget->hide();
        return;
    }
    ui->tabWidget->show();
    const int limit = maxConcurrentDownloads();
    // Cleared for every slot under the concurrency limit, so that among those slots only the one
    // found below keeps the flag.
    for (int slot = 0; slot < limit; ++slot)
        slotWorker[slot]->segmentsShown = false;

    const int row = ui->tableWidget->currentRow();
    int found = -1;
    // The selected table row is matched against each slot's row in the shown view. With no
    // selection (row -1) the search is skipped.
    for (int slot = 0; slot < limit && row >= 0; ++slot) {
        if (shownRowOfSlot(slot) == row) {
            found = slot;
            break;
        }
    }
    QTableWidget *segments = ui->tableWidget_2;
    if (found < 0) {
        segments->clearContents();
        ui->tabWidget->hide();
        return;
    }
    DownloadThread *worker = slotWorker[found];
    worker->segmentsShown = true;
    // Cleared before refilling so that rows the new selection lacks show nothing. While exiting,
    // the view keeps its current scene.
    segments->clearContents();
    if (exiting)
        return;
    // Each slot owns its scene, so changing the selection only swaps which scene the view shows,
    // and bars already placed stay.
    ui->graphicsView->setScene(&segmentScene[found]);
    const int highest = worker->highestSegment;
    if (highest < 0)
        return;
    for (int j = 0; j <= highest && j < DownloadThread::MaxSegments; ++j) {
        const DownloadSegment *segment = worker->segment(j);
        if (!segment || !segment->ranged)
            continue;
        segments->setItem(j, 0, centred(segment->downloadedText));
        segments->setItem(j, 1, centred(segment->speedText));
        segments->setItem(j, 2, centred(segment->statusText));
        segments->setItem(j, 3, centred(segment->host));
    }
    drawSegmentBars(found);
}

void kestRune::sizeEntry(int slot)
{
    if (!validSlot(slot) || fromRetiredWorker(slot))
        return;
    const qint64 size = slotWorker[slot]->size;
    CurrentDownloads *record = recordOfSlot(slot);
    if (!record)
        return;
    // A size of zero or less shows as unknown. Table cells change only in views 1 and 2, and the
    // status cell takes the running colour.
    record->fsize = size > 0 ? formatSize(size) : tr("unknown");
    record->statusText = tr("Downloading") + QStringLiteral(" ...");
    noteFileWritten(slot, *record);
    if (shownNode != 1 && shownNode != 2)
        return;
    const int row = shownRowOfSlot(slot);
    if (row < 0)
        return;
    ui->tableWidget->setItem(row, 1, centred(record->fsize));
    QTableWidgetItem *status = centred(record->statusText);
    status->setBackground(colorRunning);
    ui->tableWidget->setItem(row, 2, status);
}

void kestRune::noteFileWritten(int slot, CurrentDownloads &record)
{
    // Stored soon, so that a kill does not leave its file taken for another's.
    if (record.fileWritten || !slotWorker[slot]->madeFile)
        return;
    // Set once, so later reports return early and the list is marked changed only on the first
    // report after the worker made its file.
    record.fileWritten = true;
    markListChanged();
}

void kestRune::firstEntry(int slot, int qDownload, CurrentDownloads *record)
{
    if (!validSlot(slot))
        return;
    ui->tabWidget->show();
    const DownloadThread *worker = slotWorker[slot];
    const QString name = worker->fileName;

    // Nothing of an earlier download may show in the new row.
    workingRecord = CurrentDownloads();
    workingRecord.slotIndex = slot;
    workingRecord.fname = name;
    workingRecord.oldfname = worker->oldFileName;
    workingRecord.fsize.clear();
    workingRecord.statusText = tr("Starting") + QStringLiteral(" ...");
    workingRecord.cstatus = DownloadStatus::Running;
    workingRecord.flocation = worker->saveDir;
    workingRecord.furl = worker->fullPath;
    workingRecord.durl = worker->currentUrl;
    workingRecord.icon = fileIconFor(name);
    workingRecord.tsegs = worker->targetSegments;
    workingRecord.userAgent = QString::fromUtf8(worker->userAgent);
    workingRecord.cookie = QString::fromUtf8(worker->cookie.value());
    workingRecord.cookieFile = QString::fromLocal8Bit(worker->cookieFile);
    workingRecord.postData = QString::fromUtf8(worker->postData);
    workingRecord.dateStarted = DownloadTime::now();
    workingRecord.dateFinished = QStringLiteral("---");
    // The id joins the start time with the old file name. It is replaced below when an existing
    // record supplies one, or made unique when prepended.
    workingRecord.downId = workingRecord.dateStarted + workingRecord.oldfname;
    workingRecord.beginRun();
    workingRecord.referrer = worker->referrer.isEmpty() ? QStringLiteral("unknown") : QString::fromUtf8(worker->referrer);

    ui->actionCancel->setEnabled(true);
    ui->actionPause->setEnabled(true);
    ui->actionResume->setEnabled(false);

    int index = -1;
    // qDownload 0 is a fresh start, and its record is prepended. Otherwise a record is looked up:
    // first the caller's own, then the first redownloading or resuming one, then the first queued
    // one.
    if (qDownload != 0) {
        // The caller's own record is the one that starts, whatever its status.
        index = indexOfRecord(record);
        if (index < 0)
            index = firstIndexOfStatus({DownloadStatus::Redownloading, DownloadStatus::ResumingSaved});
        if (index < 0)
            index = firstIndexOfStatus({DownloadStatus::Queued});
    }
    if (index >= 0) {
        // The fields copied here carry over from the old record. Status, sizes and dates stay as
        // the worker just set them, so the replaced row starts its progress anew.
        const CurrentDownloads &previous = currentList.at(index);
        workingRecord.speedChoice = previous.speedChoice;
        workingRecord.speedLimit = previous.speedLimit;
        // A record of a store that kept no id gets one no other record has.
        workingRecord.downId = previous.downId.isEmpty() ? uniqueDownloadId(workingRecord.downId) : previous.downId;
        // It keeps its place in the custom queue and its checksum.
        workingRecord.queueNum = previous.queueNum;
        workingRecord.schedOrder = previous.schedOrder;
        workingRecord.isScheduled = previous.isScheduled;
        workingRecord.chash = previous.chash;
        workingRecord.hashType = previous.hashType;
        workingRecord.fileWritten = previous.fileWritten;
        workingRecord.handOver = previous.handOver;
        // A resume goes on in its run; a start from the beginning began one.
        if (!previous.runId.isEmpty())
            workingRecord.runId = previous.runId;
        // Its hold in the registry is the one it had.
        workingRecord.heldId = previous.heldId;
        if (workingRecord.downId != previous.downId) {
            // The store knows the record by another id, or none.
            handOvers.onlyListRestates(workingRecord.downId);
            // listIds follows the id change only while listIdsShape still equals listShape().
            if (listIdsShape == listShape()) {
                listIds.remove(previous.downId);
                listIds.add(workingRecord.downId);
            }
        }
        currentList[index] = workingRecord;
        allRowOfSlot[slot] = index;
    } else if (qDownload == 0) {
        workingRecord.speedChoice = 11;
        workingRecord.speedLimit = 0;
        workingRecord.downId = uniqueDownloadId(workingRecord.downId);
        // A scheduled run keeps pointing at its own downloads.
        prependRecord(workingRecord);
        index = 0;
        allRowOfSlot[slot] = index;
    }
    showRecordChange(index);
    // A nonzero qDownload that finds no record leaves index -1, so no row is selected and the slot
    // gets no row mapping.
    if (index >= 0) {
        ui->tableWidget->setCurrentCell(index, 0);
        ui->tableWidget->scrollToItem(ui->tableWidget->item(index, 0), QAbstractItemView::PositionAtTop);
    }
    displaySegments();
    markListChanged();
}

int kestRune::firstIndexOfStatus(const QList<int> &statuses) const
{
    // List order wins over the order of the statuses. For example, with a Queued record at 2 and a
    // ResumingSaved one at 5, asking for both returns 2.
    for (int i = 0; i < currentList.size(); ++i) {
        for (const int status : statuses) {
            if (currentList.at(i).cstatus == status)
                return i;
        }
    }
    return -1;
}

QString kestRune::trayToolTip() const
{
    // Built once and reused, so each refresh only appends one rich-text row per running download.
    static const QString header = QStringLiteral(
        "<div style=\"background-color:#EEEEEE;\"><table width=\"100%\" border=\"1\" cellspacing=\"1\" "
        "cellpadding=\"1\" style=\"table-layout:fixed;background-color:#EEEEEE;\"><tbody><strong><span "
        "style=\"color: black;\">File Downloads</span></strong><tr><th>Name</th><th style=\"overflow: "
        "hidden;width: 100px;\">Speed</th><th>Percent</th></tr>");
    static const QString cellStart = QStringLiteral("<td style=\"overflow: hidden;width: 100px;\">");
    static const QString cellEnd = QStringLiteral("</td>");
    // A running download holds a slot: its row is found there, not by a walk
    // through a long list, while the slots' rows stand.
    QList<int> rows;
    if (allRowsMapped()) {
        for (const int row : allRowOfSlot) {
            if (row >= 0)
                rows << row;
        }
        // Sorted so that slot-based rows come out in list order, the same as in the full walk
        // below.
        std::sort(rows.begin(), rows.end());
    } else {
        for (int row = 0; row < currentList.size(); ++row)
            rows << row;
    }
    QString tip = header;
    bool anyRunning = false;
    for (const int row : qAsConst(rows)) {
        const CurrentDownloads &record = currentList.at(row);
        if (record.cstatus != DownloadStatus::Running)
            continue;
        anyRunning = true;
        tip += QStringLiteral("<tr>");
        for (const QString &text : {tipName(record.fname), record.speedText, record.percent})
            tip += cellStart + text + cellEnd;
        tip += QStringLiteral("</tr>");
    }
    // When nothing is running, the whole table is replaced by a one-line notice.
    if (!anyRunning)
        return QStringLiteral("<div style=\"background-color:#EEEEEE;\">No active downloads!</div>");
    return tip + QStringLiteral("</tbody></table></div>");
}

void kestRune::downloadedSize(int slot, QString downloaded, QString percent, QString est)
{
    CurrentDownloads *record = recordOfSlot(slot);
    if (!record)
        return;
    noteFileWritten(slot, *record);
    record->fdownloaded = downloaded;
    // The percent arrives without its sign, so % is added both in the record and in the cell.
    record->percent = percent + QLatin1Char('%');
    record->timeLeft = est;
    // Started on the first report. A timer that is already running is not restarted, so its period
    // is kept.
    if (!trayTipTimer->isActive())
        trayTipTimer->start();

    const int row = shownRowOfSlot(slot);
    if (row < 0)
        return;
    QTableWidget *table = ui->tableWidget;
    table->setItem(row, 3, centred(downloaded));
    table->setItem(row, 5, centred(percent + QLatin1Char('%')));
    // The paused view (node 3) shows --- in place of an estimate.
    table->setItem(row, 6, centred(shownNode == 3 ? QStringLiteral("---") : est));
}

void kestRune::refreshTrayToolTip()
{
    const QString tip = trayToolTip();
    trayIcon->setToolTip(tip);
    const QPoint cursor = QCursor::pos();
    trayTipPoint = cursor;
    const QRect trayArea = trayIcon->geometry();
    // The tip is drawn at the tray icon's centre only while the cursor is over it and the tray
    // menu is closed; otherwise any tip is hidden.
    if (trayArea.contains(cursor) && !(trayMenu && trayMenu->isVisible()))
        QToolTip::showText(trayArea.center(), tip);
    else
        QToolTip::hideText();
    // The floating icon, when visible, gets the same text while the cursor is over it.
    if (!widgetIcon.isHidden()) {
        if (widgetIcon.geometry().contains(cursor))
            widgetIcon.setStatusText(tip);
        else
            QToolTip::hideText();
    }
}

void kestRune::totalSpeed(int slot, QString speed)
{
    CurrentDownloads *record = recordOfSlot(slot);
    if (!record)
        return;
    record->speedText = speed;
    const int row = shownRowOfSlot(slot);
    if (row < 0)
        return;
    // The paused view shows 0 KB/s while the record keeps the reported speed.
    ui->tableWidget->setItem(row, 4, centred(shownNode == 3 ? QStringLiteral("0 KB/s") : speed));
}

void kestRune::calculatingHash(int slot)
{
    if (fromRetiredWorker(slot))
        return;
    if (shownNode == 0) {
        // A history view shows the history, which a hash does not change.
        if (!historyViewShown())
            showCompletedDownloads();
        return;
    }
    // The hash status takes the completed colour, and only in views 1 and 2.
    if (shownNode != 1 && shownNode != 2)
        return;
    const int row = shownRowOfSlot(slot);
    if (row < 0)
        return;
    QTableWidgetItem *item = centred(tr("Computing hash") + QStringLiteral(" ..."));
    item->setBackground(colorCompleted);
    ui->tableWidget->setItem(row, 2, item);
}

void kestRune::hashResult(int slot, QString computed)
{
    if (!validSlot(slot) || fromRetiredWorker(slot))
        return;
    const QString message = tr("     Original Hash:  ") + QString::fromUtf8(slotWorker[slot]->expectedChecksum)
                            + QLatin1Char('\n') + tr("Computed Hash:  ") + computed;
    // Shown without a nested event loop: this runs from a worker's report, and
    // the other workers' reports must not be handled inside it.
    auto *box = new QMessageBox(QMessageBox::Information, tr("Checksum Result"), message, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // hashBoxOpen stays true until the box finishes, and the box deletes itself when it closes.
    hashBoxOpen = true;
    connect(box, &QMessageBox::finished, this, [this] { hashBoxOpen = false; });
    box->open();
}

void kestRune::corrrectionEntry(int slot)
{
    CurrentDownloads *record = recordOfSlot(slot);
    if (!record)
        return;
    const DownloadThread *worker = slotWorker[slot];
    const QString name = worker->fileName;
    // Applies a name or folder the worker chose after it started: the record, its icon and the
    // held path follow the worker's current path.
    record->fname = name;
    record->flocation = worker->saveDir;
    record->furl = worker->fullPath;
    record->icon = fileIconFor(name);
    holdListedPath(*record);
    const int row = shownRowOfSlot(slot);
    if (row >= 0)
        ui->tableWidget->setItem(row, 0, new QTableWidgetItem(record->icon, name));
    // The stored record names the file the download now writes.
    markListChanged();
}

void kestRune::correctAutoResume(int slot)
{
    if (!validSlot(slot) || fromRetiredWorker(slot))
        return;
    // Uses allRowOfSlot rather than the shown row, because the record changes whichever view is on
    // screen.
    const int row = allRowOfSlot[slot];
    if (row < 0 || row >= currentList.size())
        return;
    currentList[row].cstatus = DownloadStatus::Running;
    currentList[row].statusText = tr("Downloading") + QStringLiteral(" ...");
    showRecordChange(row);
    ui->tableWidget->setCurrentCell(row, 0);
}

void kestRune::getAuthentication(int slot)
{
    if (fromRetiredWorker(slot))
        return;
    // The asking worker is stored per slot, so an answer that returns after the slot changed hands
    // is dropped by credentialsAnswerIsStale.
    credentialsAskedBy[slot] = slotWorker[slot];
    // The prompt queues a request that arrives while it is answering another.
    authenticationDialog.requestCredentials(slot);
}

bool kestRune::credentialsAnswerIsStale(int slot)
{
    if (!validSlot(slot))
        return true;
    // Compared by address and then cleared on every answer, so a second answer to the same request
    // is also treated as stale.
    const bool stale = credentialsAskedBy[slot] != slotWorker[slot];
    credentialsAskedBy[slot] = nullptr;
    return stale;
}

void kestRune::setAuthentication(QString user, QString password, int slot)
{
    if (credentialsAnswerIsStale(slot))
        return;
    DownloadThread *worker = slotWorker[slot];
    worker->user = user;
    worker->password = password;
    // The answer is for the server that asked, wherever a redirect led.
    worker->loginUrl = worker->currentUrl.value();
    // A worker that asked from a segment goes on with resume(0), and otherwise the download starts
    // again. Both calls are queued, so they run later from the worker's event loop and not inside
    // this handler.
    if (worker->authFromSegment)
        QMetaObject::invokeMethod(worker, "resume", Qt::QueuedConnection, Q_ARG(int, 0));
    else
        QMetaObject::invokeMethod(worker, "startDownload", Qt::QueuedConnection);
}

void kestRune::updateDownload(int slot, QString reason)
{
    Q_UNUSED(reason)
    if (refreshOpen || !validSlot(slot) || fromRetiredWorker(slot))
        return;
    // refreshOpen allows one renewal dialog at a time. Kind 0 marks refreshId as a slot, while the
    // index overload stores its caller's kind with a list index, for example -1.
    refreshOpen = true;
    refreshIdKind = 0;
    refreshId = slot;
    refreshDialog.id = slot;
    refreshDialog.callerTag = 0;
    const int row = allRowOfSlot[slot];
    // A slot whose row lies outside currentList gets an empty download id.
    refreshDownloadId = row >= 0 && row < currentList.size() ? currentList.at(row).downId : QString();
    const DownloadThread *worker = slotWorker[slot];
    refreshDialog.showDialog(worker->currentUrl, QString::fromUtf8(worker->cookie.value()),
                             QString::fromUtf8(worker->referrer));
}

void kestRune::updateDownload(int index, int kind)
{
    if (refreshOpen || index < 0 || index >= currentList.size())
        return;
    refreshOpen = true;
    refreshId = index;
    refreshIdKind = kind;
    refreshDialog.id = index;
    refreshDialog.callerTag = kind;
    const CurrentDownloads &record = currentList.at(index);
    refreshDownloadId = record.downId;
    refreshDialog.showDialog(record.durl, record.cookie, record.referrer);
}

void kestRune::invokeRefreshDownload()
{
    const int row = ui->tableWidget->currentRow();
    if (row < 0)
        return;
    const QTreeWidgetItem *node = ui->treeWidget->currentItem();
    const QString nodeText = node ? node->text(0) : QString();
    // A running download is found through its slot's row in the shown view. Only when no slot
    // holds the row is a record paused at exit renewed by its list index.
    if (nodeText == tr("All Downloads")) {
        for (int slot = 0; slot < DownloadSlot::count; ++slot) {
            if (allRowOfSlot[slot] == row) {
                updateDownload(slot, QString());
                return;
            }
        }
        if (row < currentList.size() && currentList.at(row).cstatus == DownloadStatus::PausedAtExit)
            updateDownload(row, -1);
    } else if (nodeText == tr("Paused")) {
        for (int slot = 0; slot < DownloadSlot::count; ++slot) {
            if (pausedRowOfSlot[slot] == row) {
                updateDownload(slot, QString());
                return;
            }
        }
        // In the Paused view the record is located through recordIndexAtRow rather than the row
        // itself, and its status is checked again. Other views renew nothing.
        const int index = recordIndexAtRow(DownloadStatus::PausedAtExit);
        if (index >= 0 && currentList.at(index).cstatus == DownloadStatus::PausedAtExit)
            updateDownload(index, -1);
    }
}

/*
 * Keeps the finished-downloads history in a QSettings-located INI store: loads it at start and
 * writes it either on the calling thread or on a background writer. Entries are flat numbered keys
 * such as "0url" and "0size", with the count written last. After each write the hand-over tokens
 * carried by the entries are settled with the HandOverLedger, and handOvers learns which reached
 * disk. Background writes merge: each request replaces the pending snapshot under
 * historyWriteLock, and only one job is queued at a time. doneEntry moves a finished current
 * download to the front of the history, retires its slot's worker and refreshes the shown view.
 */
#include "kestRune.h"
#include "DownloadTime.h"
#include "ui_Setting.h"
#include "ui_kestRune.h"

#include "NumberedRecords.h"
#include "IniStoreWriter.h"
#include "StoreFile.h"
#include "StoreWriteReport.h"
#include "engine/DownloadThread.h"

#include <QCheckBox>
#include <QDateTime>
#include <QMutexLocker>
#include <QSettings>
#include <QTimer>

#include <algorithm>

namespace {

// The QSettings organisation and application names, used both to read the store and to find its
// file path.
const QString historyOrganisation = QStringLiteral("kestRune_FINDOWN");
const QString historyApplication = QStringLiteral("kestRune");
// The cap trimHistory keeps; doneEntry prepends, so trimming drops the oldest entries.
const int historyLimit = 100;
// Every entry's fields, as the writer puts them.
const QStringList historyFields = {QStringLiteral("url"), QStringLiteral("size"), QStringLiteral("fileUrl"),
                                   QStringLiteral("fileLocation"), QStringLiteral("fcategory"),
                                   QStringLiteral("referrer"), QStringLiteral("dateStarted"),
                                   QStringLiteral("dateFinished"), QStringLiteral("userAgent"),
                                   QStringLiteral("name")};

// key(3, "url") gives "3url".
QString key(int index, const char *word)
{
    return QString::number(index) + QLatin1String(word);
}

// Writes the entries as they are, on whichever thread: it touches nothing
// but its arguments.
bool writeHistoryStore(const QString &path, const QList<FinishedDownloads> &entries, QString *error)
{
    // Addresses may carry a user and password: the writer keeps the file private.
    IniStoreWriter store(path);
    for (int i = 0; i < entries.size(); ++i) {
        const FinishedDownloads &entry = entries.at(i);
        store.add(key(i, "url"), entry.url);
        store.add(key(i, "size"), entry.size);
        store.add(key(i, "fileUrl"), entry.fileUrl);
        store.add(key(i, "fileLocation"), entry.fileLocation);
        store.add(key(i, "fcategory"), entry.fcategory);
        store.add(key(i, "referrer"), entry.referrer);
        store.add(key(i, "dateStarted"), entry.dateStarted);
        store.add(key(i, "dateFinished"), entry.dateFinished);
        store.add(key(i, "userAgent"), entry.userAgent);
        store.add(key(i, "name"), entry.name);
        // Added later, so not among the fields every entry has.
        store.add(key(i, "downId"), entry.downId);
        // Written only when set; loading reads a missing key as an empty string.
        if (!entry.runId.isEmpty())
            store.add(key(i, "runId"), entry.runId);
        if (!entry.handOver.isEmpty())
            store.add(key(i, "handOver"), entry.handOver);
    }
    // Last, so that a file cut short loses its count (see the list store).
    store.add(QStringLiteral("finLength"), entries.size());
    // The error text is copied whether or not the commit succeeded, so error must not be null.
    const bool written = store.commit();
    *error = store.errorString();
    return written;
}

// Non-empty hand-over tokens, in entry order; these are the ones a write can put on disk.
QStringList handOversOf(const QList<FinishedDownloads> &entries)
{
    QStringList tokens;
    for (const FinishedDownloads &entry : entries) {
        if (!entry.handOver.isEmpty())
            tokens << entry.handOver;
    }
    return tokens;
}

} // namespace

void kestRune::loadFinishedDownloads()
{
    QSettings store(historyOrganisation, historyApplication);
    // The records check the stored count and the listed fields and give the indices worth reading.
    const NumberedRecords entries(store, QStringLiteral("finLength"), historyFields);
    // Kept aside before the next save writes what could be recovered.
    if (entries.damaged())
        StoreFile::keepDamagedCopy(store.fileName());
    // One entry is reused, but every field is assigned on each pass, so nothing carries over from
    // the previous index.
    FinishedDownloads entry;
    const QList<int> indices = entries.indices();
    for (int i : indices) {
        entry.name = store.value(key(i, "name")).toString();
        entry.url = store.value(key(i, "url")).toString();
        entry.size = store.value(key(i, "size")).toString();
        entry.fileUrl = store.value(key(i, "fileUrl")).toString();
        entry.fileLocation = store.value(key(i, "fileLocation")).toString();
        entry.fcategory = store.value(key(i, "fcategory")).toString();
        entry.referrer = store.value(key(i, "referrer")).toString();
        entry.dateStarted = store.value(key(i, "dateStarted")).toString();
        entry.dateFinished = store.value(key(i, "dateFinished")).toString();
        entry.userAgent = store.value(key(i, "userAgent")).toString();
        entry.downId = store.value(key(i, "downId")).toString();
        entry.runId = store.value(key(i, "runId")).toString();
        entry.handOver = store.value(key(i, "handOver")).toString();
        // Stored order is kept, so index 0 stays the newest entry.
        finishedList.append(entry);
    }
}

QString kestRune::historyStorePath()
{
    // Cached after the first call; QSettings is built here only to learn its file name.
    if (historyStoreFile.isEmpty())
        historyStoreFile = QSettings(historyOrganisation, historyApplication).fileName();
    return historyStoreFile;
}

void kestRune::trimHistory()
{
    // With 101 entries, one is taken off the end and handed to cutFromHistory.
    while (finishedList.size() > historyLimit)
        handOvers.cutFromHistory(finishedList.takeLast());
}

QList<FinishedDownloads> kestRune::historyToStore() const
{
    const QList<FinishedDownloads> &carried = handOvers.carried();
    // Carried entries are written after the history but never join finishedList.
    return carried.isEmpty() ? finishedList : finishedList + carried;
}

void kestRune::saveFinishedDownloads()
{
    // Trimmed first so the file never holds more than the cap plus the carried entries.
    trimHistory();
    // A background write still in line holds an older history.
    historyWriter->waitForDone();
    QString error;
    const QString path = historyStorePath();
    const QList<FinishedDownloads> entries = historyToStore();
    const bool written = writeHistoryStore(path, entries, &error);
    const QStringList held = handOversOf(entries);
    // The ledger is settled whether or not the write succeeded; only success marks the tokens as
    // on disk.
    HandOverLedger::settleByHistory(handOvers.journal(), held, written);
    StoreWriteReport::instance().record(written, tr("download history"), path, error);
    if (written)
        handOvers.onDisk(held);
}

void kestRune::saveHistoryInBackground()
{
    trimHistory();
    const QString path = historyStorePath();
    // The lock guards the pending snapshot, the waiting flag and both counters.
    QMutexLocker locked(&historyWriteLock);
    // The newest snapshot replaces any that is still pending.
    historyToWrite = historyToStore();
    ++historyWritesAsked;
    // A job already queued will take this newer snapshot: three calls before it runs give one
    // write of the third snapshot, with asked equal to 3.
    if (historyWriteWaiting)
        return;
    historyWriteWaiting = true;
    HandOverJournal *journal = handOvers.journal();
    historyWriter->start([this, path, journal] {
        QList<FinishedDownloads> entries;
        quint64 asked = 0;
        {
            QMutexLocker taking(&historyWriteLock);
            // The swap leaves the pending snapshot empty for the next request.
            entries.swap(historyToWrite);
            // Cleared under the lock, so any request after this point queues a fresh job.
            historyWriteWaiting = false;
            asked = historyWritesAsked;
        }
        QString error;
        const bool written = writeHistoryStore(path, entries, &error);
        const QStringList held = handOversOf(entries);
        HandOverLedger::settleByHistory(journal, held, written);
        {
            QMutexLocker over(&historyWriteLock);
            // Records the last request this write covered and wakes every thread waiting on
            // historyWriteOver.
            historyWritesOver = asked;
            historyWriteOver.wakeAll();
        }
        // Dropped by Qt when the window is gone by then.
        QMetaObject::invokeMethod(
            this, [this, written, path, error, held] { historyWriteEnded(written, path, error, held); },
            Qt::QueuedConnection);
    });
}

void kestRune::historyWriteEnded(bool written, const QString &path, const QString &error, const QStringList &held)
{
    // Runs on the window's thread through the queued call and does what saveFinishedDownloads does
    // after its own write.
    StoreWriteReport::instance().record(written, tr("download history"), path, error);
    if (written)
        handOvers.onDisk(held);
}

void kestRune::clearFinishedDownloads()
{
    finishedList.clear();
    saveHistoryInBackground();
}

void kestRune::clearHistory()
{
    clearFinishedDownloads();
    // Redraws the view for the current tree node.
    actionTreeItem_clicked();
}

bool kestRune::historyViewShown() const
{
    const QTreeWidgetItem *item = ui->treeWidget->currentItem();
    if (!item)
        return false;
    const QString finished = tr("Finished");
    // Compared with the translated label, so the Finished node and its children both count.
    return item->text(0) == finished || (item->parent() && item->parent()->text(0) == finished);
}

void kestRune::doneEntry(int slot)
{
    // Signals from an invalid slot or from a worker already retired are ignored.
    if (!validSlot(slot) || fromRetiredWorker(slot))
        return;
    const int row = allRowOfSlot[slot];
    // Guards against a stale or cleared row mapping.
    if (row < 0 || row >= currentList.size())
        return;
    DownloadThread *worker = slotWorker[slot];
    CurrentDownloads &record = currentList[row];

    markCompleted(record);
    // A known size is "unknown" in neither its plain nor its translated form and is not empty;
    // then the downloaded amount is set to it.
    if (record.fsize != QLatin1String("unknown") && record.fsize != tr("unknown") && !record.fsize.isEmpty()) {
        record.fdownloaded = record.fsize;
    } else {
        // From the finished file's own descriptor: a link put at the name
        // since must not lend it another size.
        record.fdownloaded = formatSize(qMax<qint64>(0, worker->finishedSize));
        record.fsize = record.fdownloaded;
    }

    if (widgetIcon.isVisible())
        widgetIcon.setStatusText(QString());
    trayIcon->setToolTip(QString());
    trayIconMessage(record.fname + QStringLiteral("  ") + tr("downloaded successfully!"), QStringLiteral("SUCCESS"),
                    worker->fullPath.value());
    record.dateFinished = DownloadTime::now();

    QTableWidget *table = ui->tableWidget;
    // The table grows by four rows once fewer than three spare rows are left: with 10 rows and 7
    // finished, 10 - 3 <= 7 gives 14 rows.
    if (table->rowCount() - 3 <= finishedList.size())
        table->setRowCount(table->rowCount() + 4);

    // The worker's names are the ones it wrote under.
    FinishedDownloads entry = historyEntryOf(record);
    entry.name = worker->fileName;
    entry.userAgent = QString::fromUtf8(worker->userAgent);
    entry.fileUrl = worker->fullPath;
    entry.fileLocation = worker->saveDir;
    // Recomputed from the worker's name, which may differ from the listed one.
    entry.fcategory = categoryForFile(entry.name);
    // Newest first, which lets trimHistory drop from the end.
    finishedList.prepend(entry);
    handOvers.ended(record.handOver);

    saveHistoryInBackground();
    markListChanged();

    // Captured before the slot is retired, for the running view's refresh.
    const int runningRow = runningRowOfSlot[slot];
    // The slot's thread keeps running while the next download may take the
    // slot at once; once this turn is over an idle slot lets it go.
    retireSlotWorker(slot, true);
    QTimer::singleShot(0, this, &kestRune::releaseParkedWorkers);
    refreshAfterCompletion(row, runningRow);
    ui->tabWidget->hide();

    // Read again after the refresh for the completion dialog's details.
    const CurrentDownloads &done = currentList.at(row);
    // The dialog opens only when the setting is checked, no hash box is open and it is not already
    // showing.
    if (settings.ui->sdcd->isChecked() && !hashBoxOpen && !completeDialog.isVisible()) {
        emit sendDownloadCompleteDetails(done.durl, done.fsize, done.furl, done.flocation);
        completeDialog.show();
    }
    // The slot no longer maps to any row before the next work is started.
    allRowOfSlot[slot] = DownloadSlot::noRow;
    startNextWork();
}

void kestRune::markCompleted(CurrentDownloads &record)
{
    record.statusText = tr("Completed!");
    record.cstatus = DownloadStatus::Completed;
    record.percent = QStringLiteral("100%");
    record.timeLeft = QStringLiteral("---");
    // No slot holds the record any more.
    record.slotIndex = DownloadSlot::none;
    holdListedPath(record);
}

// The slot-independent fields; doneEntry overwrites the name, user agent, paths and category with
// the worker's values.
FinishedDownloads kestRune::historyEntryOf(const CurrentDownloads &record)
{
    FinishedDownloads entry;
    entry.name = record.fname;
    entry.url = record.durl;
    entry.size = record.fsize;
    entry.referrer = record.referrer;
    entry.dateStarted = record.dateStarted;
    entry.userAgent = record.userAgent;
    entry.fileUrl = record.furl;
    entry.fileLocation = record.flocation;
    entry.fcategory = categoryForFile(entry.name);
    entry.dateFinished = record.dateFinished;
    entry.downId = record.downId;
    entry.runId = record.runId;
    entry.handOver = record.handOver;
    return entry;
}

void kestRune::refreshAfterCompletion(int row, int runningRow)
{
    // Each shown node gets its own redraw; any other value changes nothing.
    switch (shownNode) {
    case 0:
        // A history view keeps showing what its tree node says.
        if (historyViewShown())
            actionTreeItem_clicked();
        else
            showCompletedDownloads();
        break;
    case 1:
        showRecordChange(row);
        ui->tableWidget->setCurrentCell(row, 0);
        break;
    case 2: {
        // A negative row means the download has no row in the running table, so no cell is set.
        if (runningRow >= 0) {
            auto *item = new QTableWidgetItem(tr("Completed") + QLatin1Char('!'));
            item->setBackground(colorCompleted);
            item->setTextAlignment(Qt::AlignCenter);
            // Column 2 gets "Completed!" in the completed colour before the running view is
            // rebuilt.
            ui->tableWidget->setItem(runningRow, 2, item);
        }
        showRunningDownloads();
        break;
    }
    default:
        break;
    }
}

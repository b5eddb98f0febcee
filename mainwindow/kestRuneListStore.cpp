#include "kestRune.h"
#include "ui_Setting.h"
#include "ui_kestRune.h"

#include "StoreFile.h"
#include "StoreWriteReport.h"
#include "engine/DownloadThread.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QLineEdit>
#include <QSettings>
#include <QStyle>

namespace {

const QString listOrganisation = QStringLiteral("kestRune_ALLDOWN");
const QString listApplication = QStringLiteral("kestRune");
const int unlimitedSpeedChoice = 11;
// The full save copies a worker's counters only while its target count is sane.
const int largestSavedTarget = 500;

QString key(int index, const char *word)
{
    return QString::number(index) + QLatin1String(word);
}

bool hasWorkLeft(int status)
{
    switch (status) {
    case DownloadStatus::Running:
    case DownloadStatus::Paused:
    case DownloadStatus::Queued:
    case DownloadStatus::Redownloading:
    case DownloadStatus::QueuedAtExit:
    case DownloadStatus::PausedAtExit:
    case DownloadStatus::ResumingSaved:
        return true;
    default:
        return false;
    }
}

} // namespace

int kestRune::storedStatus(const CurrentDownloads &record) const
{
    // A resume of a download saved at exit that waits for a slot still owns
    // its saved segment state; stored as queued it would restart from zero.
    if (record.cstatus == DownloadStatus::Queued && queuedHardResumes.contains(record.downId))
        return DownloadStatus::PausedAtExit;
    return record.cstatus;
}

void kestRune::saveCurrentDownloads()
{
    QSettings store(listOrganisation, listApplication);
    // Records carry cookies and POST data.
    StoreFile::keepPrivate(store);
    store.clear();
    store.setValue(QStringLiteral("currLength"), currentList.size());
    for (CurrentDownloads &record : currentList) {
        if (record.slotIndex < 0 || record.slotIndex >= DownloadSlot::count)
            continue;
        const DownloadThread *worker = slotWorker[record.slotIndex];
        const int target = worker->targetSegments;
        if (target < 1 || target > largestSavedTarget)
            continue;
        record.tsegs = target;
        record.tsegsInit = worker->configuredSegments;
        record.segsUsed = worker->highestSegment;
        record.filesize = worker->size;
    }
    for (int i = 0; i < currentList.size(); ++i) {
        const CurrentDownloads &record = currentList.at(i);
        store.setValue(key(i, "fname"), record.fname);
        store.setValue(key(i, "furl"), record.furl);
        store.setValue(key(i, "fsize"), record.fsize);
        store.setValue(key(i, "durl"), record.durl);
        store.setValue(key(i, "flocation"), record.flocation);
        store.setValue(key(i, "tsegs"), record.tsegs);
        store.setValue(key(i, "tsegsInit"), record.tsegsInit);
        store.setValue(key(i, "segsUsed"), record.segsUsed);
        store.setValue(key(i, "filesize"), qlonglong(record.filesize));
        store.setValue(key(i, "percent"), record.percent);
        store.setValue(key(i, "referrer"), record.referrer);
        store.setValue(key(i, "downId"), record.downId);
        store.setValue(key(i, "oldfname"), record.oldfname);
        store.setValue(key(i, "cstatus"), storedStatus(record));
        store.setValue(key(i, "fdownloaded"), record.fdownloaded);
        store.setValue(key(i, "postData"), record.postData);
        store.setValue(key(i, "cookie"), record.cookie);
        store.setValue(key(i, "dateStarted"), record.dateStarted);
        store.setValue(key(i, "dateFinished"), record.dateFinished);
        store.setValue(key(i, "userAgent"), record.userAgent);
        store.setValue(key(i, "chash"), record.chash);
        store.setValue(key(i, "hashType"), record.hashType);
        store.setValue(key(i, "isScheduled"), record.isScheduled);
        store.setValue(key(i, "queueNum"), record.queueNum);
        store.setValue(key(i, "schedOrder"), record.schedOrder);
    }
    finishListStoreWrite(store);
}

void kestRune::finishListStoreWrite(QSettings &store)
{
    StoreWriteReport::instance().finish(store, tr("download list"));
    StoreFile::keepPrivate(store);
}

void kestRune::loadCurrentDownloads()
{
    QSettings store(listOrganisation, listApplication);
    // A damaged count never makes the loader walk past the keys the store has.
    const int length = qMin(store.value(QStringLiteral("currLength")).toInt(), store.allKeys().size());
    CurrentDownloads record;
    for (int i = 0; i < length; ++i) {
        const int status = store.value(key(i, "cstatus")).toInt();
        if (status == DownloadStatus::Completed)
            continue;
        record.fname = store.value(key(i, "fname")).toString();
        record.furl = store.value(key(i, "furl")).toString();
        record.fsize = store.value(key(i, "fsize")).toString();
        record.durl = store.value(key(i, "durl")).toString();
        record.flocation = store.value(key(i, "flocation")).toString();
        record.tsegs = store.value(key(i, "tsegs")).toInt();
        record.tsegsInit = store.value(key(i, "tsegsInit")).toInt();
        record.segsUsed = store.value(key(i, "segsUsed")).toInt();
        record.filesize = store.value(key(i, "filesize")).toLongLong();
        record.percent = store.value(key(i, "percent")).toString();
        record.referrer = store.value(key(i, "referrer")).toString();
        record.downId = store.value(key(i, "downId")).toString();
        record.oldfname = store.value(key(i, "oldfname")).toString();
        record.fdownloaded = store.value(key(i, "fdownloaded")).toString();
        record.postData = store.value(key(i, "postData")).toString();
        record.cookie = store.value(key(i, "cookie")).toString();
        record.dateStarted = store.value(key(i, "dateStarted")).toString();
        record.dateFinished = store.value(key(i, "dateFinished")).toString();
        record.userAgent = store.value(key(i, "userAgent")).toString();
        record.chash = store.value(key(i, "chash")).toString();
        record.hashType = store.value(key(i, "hashType")).toInt();
        record.isScheduled = store.value(key(i, "isScheduled")).toBool();
        record.queueNum = store.value(key(i, "queueNum")).toInt();
        record.schedOrder = store.value(key(i, "schedOrder")).toInt();
        record.speedChoice = unlimitedSpeedChoice;
        record.speedLimit = 0;
        record.slotIndex = DownloadSlot::none;
        record.cookieFile.clear();
        record.speedText.clear();
        record.timeLeft.clear();
        record.cstatus = status;
        record.statusText.clear();
        record.icon = QIcon();
        switch (status) {
        case DownloadStatus::Cancelled:
            record.statusText = tr("Cancelled");
            record.icon = stopIcon;
            break;
        case DownloadStatus::Failed:
            record.statusText = tr("Failed");
            record.icon = fileIconFor(record.fname);
            break;
        case DownloadStatus::Running:
        case DownloadStatus::Paused:
        case DownloadStatus::PausedAtExit:
            record.cstatus = DownloadStatus::PausedAtExit;
            record.statusText = tr("Paused");
            record.icon = fileIconFor(record.fname);
            break;
        case DownloadStatus::Queued:
        case DownloadStatus::QueuedAtExit:
            record.cstatus = DownloadStatus::QueuedAtExit;
            record.statusText = tr("Queued") + QStringLiteral(" ...");
            record.icon = fileIconFor(record.fname);
            break;
        default:
            record.icon = fileIconFor(record.fname);
            break;
        }
        currentList.append(record);
    }
}

bool kestRune::currentStoreHasUnfinished()
{
    QSettings store(listOrganisation, listApplication);
    const int length = qMin(store.value(QStringLiteral("currLength")).toInt(), store.allKeys().size());
    for (int i = 0; i < length; ++i) {
        if (hasWorkLeft(store.value(key(i, "cstatus")).toInt()))
            return true;
    }
    return false;
}

QString kestRune::uniqueDownloadId(const QString &id) const
{
    const auto taken = [this](const QString &candidate) {
        for (const CurrentDownloads &record : currentList) {
            if (record.downId == candidate)
                return true;
        }
        return false;
    };
    if (!taken(id))
        return id;
    int n = 2;
    while (taken(id + QLatin1Char('_') + QString::number(n)))
        ++n;
    return id + QLatin1Char('_') + QString::number(n);
}

void kestRune::queueDownload(QString url, QString dir, QString name, int segments)
{
    const QString queuedText = tr("Queued") + QStringLiteral(" ...");
    // Nothing of the download started last (its start date, its names) may
    // show in a row that has not started yet.
    workingRecord = CurrentDownloads();
    workingRecord.slotIndex = DownloadSlot::none;
    workingRecord.fname = name;
    workingRecord.statusText = queuedText;
    workingRecord.flocation = dir;
    workingRecord.durl = url;
    workingRecord.furl = dir + QDir::separator() + name;
    workingRecord.tsegs = segments;
    workingRecord.icon = QApplication::style()->standardIcon(QStyle::SP_FileIcon);

    if (newDownloadDialog.queued || batchDownload.queued) {
        workingRecord.cstatus = DownloadStatus::QueuedAtExit;
        newDownloadDialog.queued = false;
    } else {
        workingRecord.cstatus = DownloadStatus::Queued;
    }

    workingRecord.referrer = downloadParameters.referrer;
    workingRecord.userAgent = downloadParameters.userAgent.isEmpty() ? settings.ui->userAgent->text()
                                                                     : downloadParameters.userAgent;
    workingRecord.cookie = downloadParameters.cookieString;
    workingRecord.cookieFile = downloadParameters.cookieFile;
    workingRecord.postData = downloadParameters.postData;
    workingRecord.speedLimit = downloadParameters.maxSpeed;
    workingRecord.chash = downloadParameters.checksum;
    workingRecord.hashType = downloadParameters.checksumType;
    workingRecord.speedChoice = unlimitedSpeedChoice;

    workingRecord.percent = QStringLiteral("0%");
    workingRecord.fsize.clear();
    const QDateTime now = QDateTime::currentDateTime();
    workingRecord.downId = uniqueDownloadId(now.toString(QStringLiteral("dd-MM-yyyy")) + QLatin1Char(' ')
                                            + now.toString(QStringLiteral("hh:mm:ss")) + url.right(6));

    currentList.prepend(workingRecord);
    // The rows of the records behind it moved down by one.
    for (int &row : scheduledRows)
        ++row;
    for (int &row : allRowOfSlot) {
        if (row >= 0)
            ++row;
    }
    downloadParameters.clear();
    workingRecord.reset();

    ui->actionCancel->setEnabled(true);
    ui->actionResume->setEnabled(true);
    ui->actionPause->setEnabled(false);

    QTableWidget *table = ui->tableWidget;
    if (table->rowCount() < 1)
        table->setRowCount(1);
    table->setItem(0, 0, new QTableWidgetItem(currentList.first().icon, name));
    auto *status = new QTableWidgetItem(queuedText);
    status->setTextAlignment(Qt::AlignCenter);
    status->setBackground(colorQueued);
    table->setItem(0, 2, status);
    table->setCurrentCell(0, 0);
    table->scrollToTop();
}

void kestRune::saveQueueChanges(QList<CurrentDownloads> *queue)
{
    for (CurrentDownloads &record : currentList) {
        record.queueNum = 0;
        record.schedOrder = 10000;
    }
    if (!queue)
        return;
    for (const CurrentDownloads &entry : qAsConst(*queue)) {
        for (CurrentDownloads &record : currentList) {
            if (record.downId == entry.downId) {
                record.queueNum = 1;
                record.schedOrder = entry.schedOrder;
                break;
            }
        }
    }
}

#include "kestRune.h"
#include "DownloadTime.h"
#include "DownloadMessage.h"
#include "ui_Setting.h"
#include "ui_refreshDownload.h"
#include "engine/DownloadThread.h"
#include "engine/RegularFileOpen.h"
#include "engine/SafeFileName.h"
#include "engine/SafeFileOpen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>

#include <utility>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

const int startBalloonMs = 5000;

QString hostSection(const QString &url)
{
    return url.section(QLatin1Char('/'), 2, 2);
}

bool usableFolder(const QString &path)
{
    const QFileInfo folder(path);
    return folder.exists() && folder.isDir() && folder.isWritable();
}

// The regular file at path, reached without a link at its name, is the
// expected one; info says what it is now. Only looked at: whatever else
// stands there (a pipe, a device) is never opened.
bool isThatFile(const QString &path, const SafeFileOpen::Identity &expected, struct stat *info)
{
    const RegularFileOpen entry(AT_FDCWD, QFile::encodeName(path));
    *info = entry.lookedAt();
    return entry.outcome() == RegularFileOpen::OwnFile
        && SafeFileOpen::identityOf(entry.lookDescriptor()).sameFileAs(expected);
}

} // namespace

QString kestRune::fallbackSaveFolder() const
{
    const QString home = QDir::homePath();
    const QString downloads = home + QDir::separator() + QStringLiteral("Downloads");
    if (QFileInfo(downloads).isDir())
        return downloads + QDir::separator() + QStringLiteral("KestRune");
    return home + QDir::separator() + QStringLiteral("KestRune");
}

void kestRune::startDownloadFromBrowser(QString message)
{
    receivedSize.clear();
    const DownloadMessage parsed = DownloadMessage::parse(message);
    if (parsed.restore) {
        actionRestore_triggered();
        return;
    }
    QString saveFolder = settings.ui->savefilesto->text();
    if (saveFolder.trimmed().isEmpty())
        saveFolder = fallbackSaveFolder();
    defaultSaveFolder = saveFolder;
    lastUrl = parsed.url;

    if (parsed.hasVideoId) {
        if (grabberOn)
            requestVideoInfo(parsed.videoId);
        return;
    }
    QString fileName = handOverFileName(parsed);
    if (parsed.sizeGiven)
        receivedSize = parsed.sizeKnown ? formatSize(qint64(parsed.size)) : tr("unknown");

    if (refreshDialog.isVisible() && renewalWindowMatches(parsed)) {
        updateRenewalWindow(parsed);
        return;
    }
    if (newDownloadDialog.isVisible()) {
        // The dialog shows one download at a time: the others wait their
        // turn, in the journal too, so that an exit meanwhile keeps them.
        handOvers.waitBehindDialog(message);
        return;
    }

    downloadParameters = parsed.parameters;
    QString folder = handOverFolder(fileName);
    if (settings.ui->CategDown->isChecked())
        SafeFileOpen::makeFolders(folder);
    if (settings.ui->shwstdd->isChecked()) {
        add_Url_triggered(folder, fileName, receivedSize);
        return;
    }
    QDir().mkpath(folder);
    if (!usableFolder(folder))
        folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // Taken again after a kill, it goes on in the file its download made
    // then (the worker writes over that very file only), not beside it:
    // a numbered form of its own name in its own folder, nothing else.
    const HandOverLedger::EarlierFile *earlier = handOvers.earlierFile(handOvers.intakeToken());
    if (earlier && HandOverLedger::noteFits(earlier->path, folder, fileName) && SafeFileOpen::nameTaken(earlier->path))
        fileName = QFileInfo(earlier->path).fileName();
    const int segments = settings.ui->maxsegs->currentText().toInt();
    // A refused address was said so in a box: no balloon says it started.
    if (!starting(parsed.url, folder, fileName, segments, 0, nullptr, nullptr))
        return;
    completionMessage = false;
    trayIcon->showMessage(tr("Download Started!"), fileName, QSystemTrayIcon::Information, startBalloonMs);
}

QString kestRune::handOverFileName(const DownloadMessage &parsed)
{
    return parsed.fileName.isEmpty() ? generateFileName(parsed.url) : parsed.fileName;
}

QString kestRune::handOverFolder(const QString &fileName)
{
    QString folder = settings.ui->savefilesto->text();
    if (folder.trimmed().isEmpty())
        folder = fallbackSaveFolder();
    if (settings.ui->CategDown->isChecked())
        folder += QDir::separator() + categoryForFile(fileName);
    return folder;
}

void kestRune::takeWaitingMessage()
{
    if (handOvers.waitingCount() == 0 || newDownloadDialog.isVisible())
        return;
    const QPair<QString, QString> next = handOvers.takeWaiting();
    takeHandOver(next.first, next.second);
    // A message that started at once leaves the dialog closed for the next.
    if (!newDownloadDialog.isVisible() && handOvers.waitingCount() > 0)
        QMetaObject::invokeMethod(this, &kestRune::takeWaitingMessage, Qt::QueuedConnection);
}

void kestRune::useHandOverJournal(HandOverJournal *journal)
{
    handOvers.useJournal(journal);
}

void kestRune::handOverNotJournaled(const QString &token)
{
    handOvers.notJournaled(token);
}

void kestRune::withdrawHandOver(const QString &token)
{
    // A new record comes first: it is found at once, whatever the list's size.
    // One the New Download dialog still shows is left to the user's answer.
    for (int index = 0; index < currentList.size(); ++index) {
        CurrentDownloads &record = currentList[index];
        if (record.handOver != token)
            continue;
        if (!DownloadStatus::hasWorkLeft(record.cstatus))
            return;
        const int slot = slotShowingRow(allRowOfSlot, index);
        if (slot >= 0)
            retireSlotWorker(slot, false);
        else if (record.cstatus == DownloadStatus::Queued)
            --queuedCount;
        refuseRecord(&record, tr("Its caller stopped waiting before it could be saved, so it was not taken"));
        markListChanged();
        if (slot >= 0) {
            clearSegmentDisplay();
            if (anyQueuedInList())
                startQueuedDownload();
        }
        return;
    }
}

void kestRune::takeDialogAnswer(const QString &url, const QString &dir, const QString &fileName, int segments)
{
    // The shown hand-over is settled by this answer, once the start routine
    // made its record or not, never by the closing that comes first. Closed
    // here, not by the start routine: a download the queue or the scheduler
    // starts meanwhile leaves the dialog to its link.
    const QString token = handOvers.takeDialogToken();
    const QString firstBefore = firstRecordId();
    newDownloadDialog.close();
    handOvers.beginIntake(token);
    starting(url, dir, fileName, segments);
    handOvers.endIntake();
    if (!token.isEmpty())
        settleIntake(token, firstBefore);
}

void kestRune::newDownloadDialogHidden()
{
    // Minimised, it still shows its link and waits for the answer.
    if (newDownloadDialog.isVisible())
        return;
    // Gone without Start or Queue (Cancel, its close button, Escape): nothing
    // was listed. Settled now, before the next message can take the dialog.
    if (handOvers.dialogShowsHandOver())
        handOvers.settleUnlisted(handOvers.takeDialogToken());
    // Not inside the answer: its start routine is still using the window's
    // options, which the next message would replace.
    QMetaObject::invokeMethod(this, &kestRune::takeWaitingMessage, Qt::QueuedConnection);
}

QString kestRune::firstRecordId() const
{
    // A new record always comes first in the list.
    return currentList.isEmpty() ? QString() : currentList.first().downId;
}

void kestRune::takeHandOver(const QString &token, const QString &message)
{
    if (token.isEmpty()) {
        startDownloadFromBrowser(message);
        return;
    }
    const bool dialogWasOpen = newDownloadDialog.isVisible();
    const int waitingBefore = handOvers.waitingCount();
    const QString firstBefore = firstRecordId();
    handOvers.beginIntake(token);
    startDownloadFromBrowser(message);
    handOvers.endIntake();
    if (handOvers.waitingCount() > waitingBefore)
        return;
    if (!dialogWasOpen && newDownloadDialog.isVisible()) {
        handOvers.showInDialog(token);
        return;
    }
    settleIntake(token, firstBefore);
}

QString kestRune::handOverOf(const CurrentDownloads *record) const
{
    return record ? record->handOver : handOvers.intakeToken();
}

bool kestRune::keepEndedHandOver(const HandOverJournal::Entry &entry, int recordIndex)
{
    const SafeFileOpen::Identity noted = SafeFileOpen::Identity::fromText(QString::fromLatin1(entry.fileIdentity));
    struct stat info = {};
    if (!noted.isKnown() || !isThatFile(entry.filePath, noted, &info))
        return false;
    const auto stamp = [](qint64 nanoseconds) {
        return DownloadTime::stamp(QDateTime::fromMSecsSinceEpoch(nanoseconds / 1000000));
    };
    const qint64 modified = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    const QFileInfo file(entry.filePath);
    FinishedDownloads kept;
    if (recordIndex >= 0) {
        // Listed as still to do by a copy older than its end: the record
        // is completed as the window would have, had it seen the end.
        CurrentDownloads &record = currentList[recordIndex];
        if (!DownloadStatus::hasWorkLeft(record.cstatus)
            || !HandOverLedger::noteFits(entry.filePath, record.flocation, record.fname))
            return false;
        record.fname = file.fileName();
        record.furl = entry.filePath;
        record.fsize = formatSize(qint64(info.st_size));
        record.fdownloaded = record.fsize;
        record.dateFinished = stamp(modified);
        markCompleted(record);
        kept = historyEntryOf(record);
        showRecordChange(recordIndex);
    } else if (entry.ownStart) {
        const CurrentDownloads started = recordFromText(entry.message);
        if (entry.reopened || started.durl.isEmpty()
            || !HandOverLedger::noteFits(entry.filePath, started.flocation, started.fname))
            return false;
        kept.url = started.durl;
        kept.referrer = started.referrer.isEmpty() ? QStringLiteral("unknown") : started.referrer;
        kept.dateStarted = started.dateStarted.isEmpty() ? stamp(noted.birthKnown ? noted.birth : modified)
                                                         : started.dateStarted;
        kept.userAgent = started.userAgent.isEmpty() ? settings.ui->userAgent->text() : started.userAgent;
        kept.downId = started.downId;
        kept.size = formatSize(qint64(info.st_size));
        kept.dateFinished = stamp(modified);
    } else {
        const DownloadMessage parsed = DownloadMessage::parse(entry.message);
        const QString name = SafeFileName::fromText(handOverFileName(parsed));
        if (entry.reopened || parsed.url.isEmpty()
            || !HandOverLedger::noteFits(entry.filePath, handOverFolder(name), name))
            return false;
        kept.url = parsed.url;
        kept.referrer =
            parsed.parameters.referrer.isEmpty() ? QStringLiteral("unknown") : parsed.parameters.referrer;
        kept.dateStarted = stamp(noted.birthKnown ? noted.birth : modified);
        kept.userAgent =
            parsed.parameters.userAgent.isEmpty() ? settings.ui->userAgent->text() : parsed.parameters.userAgent;
        kept.size = formatSize(qint64(info.st_size));
        kept.dateFinished = stamp(modified);
    }
    kept.name = file.fileName();
    kept.fileUrl = entry.filePath;
    kept.fileLocation = file.absolutePath();
    kept.fcategory = categoryForFile(kept.name);
    kept.handOver = entry.token;
    finishedList.prepend(kept);
    return true;
}

void kestRune::settleIntake(const QString &token, const QString &firstRecordBefore)
{
    if (firstRecordId() == firstRecordBefore) {
        // Nothing to list: restored, refused, cancelled or looked up.
        handOvers.settleUnlisted(token);
        return;
    }
    currentList.first().handOver = token;
    handOvers.listed(token);
    markListChanged();
}

QVector<HandOverJournal::Entry> kestRune::handOversToReplay(const QVector<HandOverJournal::Entry> &entries)
{
    // The loaded records of ended hand-overs, found in one pass.
    QSet<QString> ended;
    for (const HandOverJournal::Entry &entry : entries) {
        if (entry.ended)
            ended.insert(entry.token);
    }
    QHash<QString, int> recordOf;
    for (int i = 0; !ended.isEmpty() && i < currentList.size(); ++i) {
        if (ended.contains(currentList.at(i).handOver))
            recordOf.insert(currentList.at(i).handOver, i);
    }
    bool kept = false;
    const auto keep = [this, &kept, &recordOf](const HandOverJournal::Entry &entry, bool listed) {
        const bool keptNow = keepEndedHandOver(entry, listed ? recordOf.value(entry.token, -1) : -1);
        kept = kept || keptNow;
        return keptNow;
    };
    const QVector<HandOverJournal::Entry> again = handOvers.replay(entries, finishedList, keep);
    if (kept) {
        saveHistoryInBackground();
        markListChanged();
    }
    // The window's own starts come back as the records they were; only
    // hand-overs are taken in again as messages.
    QVector<HandOverJournal::Entry> messages;
    for (const HandOverJournal::Entry &entry : again) {
        if (entry.ownStart)
            restoreOwnStart(entry);
        else
            messages << entry;
    }
    return messages;
}

void kestRune::restoreOwnStart(const HandOverJournal::Entry &entry)
{
    CurrentDownloads record = recordFromText(entry.message);
    if (record.durl.isEmpty() || record.flocation.isEmpty() || record.fname.isEmpty()) {
        handOvers.settleUnlisted(entry.token);
        return;
    }
    const bool queued = record.cstatus == DownloadStatus::Queued || record.cstatus == DownloadStatus::QueuedAtExit;
    record.downId = uniqueDownloadId(record.downId);
    record.handOver = entry.token;
    record.furl = record.flocation + QDir::separator() + record.fname;
    record.fileWritten = false;
    record.percent = QStringLiteral("0%");
    record.speedChoice = 11;
    record.speedLimit = 0;
    record.slotIndex = DownloadSlot::none;
    record.icon = fileIconFor(record.fname);
    record.cstatus = queued ? record.cstatus : DownloadStatus::QueuedAtExit;
    record.statusText = tr("Queued") + QStringLiteral(" ...");
    prependRecord(record);
    holdListedPath(currentList.first());
    handOvers.restoredOwnStart(entry.token);
    markListChanged();
    showRecordChange(0);
    if (queued)
        return;
    // Started as the user chose, once the window runs: in the file its
    // earlier run noted as its own, if any.
    const QString id = record.downId;
    QMetaObject::invokeMethod(
        this,
        [this, id] {
            for (int index = 0; index < currentList.size(); ++index) {
                const CurrentDownloads &listed = currentList.at(index);
                if (listed.downId == id && listed.cstatus == DownloadStatus::QueuedAtExit) {
                    restartFromBeginning(index, listed.tsegs);
                    return;
                }
            }
        },
        Qt::QueuedConnection);
}

bool kestRune::renewalWindowMatches(const DownloadMessage &parsed) const
{
    const QString shownReferrer = refreshDialog.ui->referrer->text();
    const QString referrer = parsed.parameters.referrer;
    // An empty referrer says nothing about which download the message renews.
    if (!shownReferrer.isEmpty() && !referrer.isEmpty() && shownReferrer == referrer)
        return true;
    return hostSection(parsed.url) == hostSection(refreshDialog.ui->url->text());
}

void kestRune::updateRenewalWindow(const DownloadMessage &parsed)
{
    Ui::refreshDownload *window = refreshDialog.ui;
    refreshDialog.hide();
    window->url->setText(parsed.url);
    window->cookieString->setText(parsed.parameters.cookieString);
    window->referrer->setText(parsed.parameters.referrer);
    window->infoLabel->setText(tr("URL and cookies have been updated. Click resume to start the download!"));
    window->resume->setEnabled(true);
    refreshDialog.show();
}

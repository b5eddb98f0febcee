#include "kestRune.h"
#include "ui_Setting.h"
#include "ui_kestRune.h"

#include "engine/DownloadThread.h"
#include "engine/FtpAddressCheck.h"
#include "engine/SafeFileName.h"
#include "engine/SafeFileOpen.h"
#include "settings/PreferenceChoices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsRectItem>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QUrl>

namespace {

bool isFtp(const QString &url)
{
    return QUrl(url.trimmed()).scheme().compare(QLatin1String("ftp"), Qt::CaseInsensitive) == 0;
}

bool hasSupportedScheme(const QString &url)
{
    const QString scheme = QUrl(url.trimmed()).scheme();
    for (const char *known : {"http", "https", "ftp"}) {
        if (scheme.compare(QLatin1String(known), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// "unknown" is what the list shows for a missing referrer; it is never sent.
QByteArray referrerHeader(const QString &referrer)
{
    if (referrer == QLatin1String("unknown"))
        return QByteArray();
    return referrer.toUtf8();
}

} // namespace

QString kestRune::generateFileName(QString url)
{
    QString name = QFileInfo(url).fileName();
    name = QUrl::fromPercentEncoding(name.toUtf8());
    name = QUrl::fromPercentEncoding(name.toUtf8());
    if (name.contains(QLatin1Char('?')))
        name = name.section(QLatin1Char('?'), 0, 0);
    return SafeFileName::fromText(name);
}

int kestRune::indexOfRecord(const CurrentDownloads *record) const
{
    if (!record)
        return -1;
    for (int i = 0; i < currentList.size(); ++i) {
        if (&currentList.at(i) == record)
            return i;
    }
    return -1;
}

bool kestRune::starting(QString url, QString dir, QString name, int segments, int qDownload, CurrentDownloads *cptr,
                        FinishedDownloads *fptr)
{
    if (cptr && !hasSupportedScheme(url)) {
        // A record of the list fails in its row: a box for each one would
        // hold up the queue behind it.
        downloadParameters.clear();
        refuseRecord(cptr);
        return false;
    }
    if (!hasSupportedScheme(url)) {
        downloadParameters.clear();
        showStartRefusal(tr("The URL provided is invalid. Please check the URL!"));
        return false;
    }
    // Every route in meets this before a worker is given the address.
    const QString ftpRefusal = FtpAddressCheck::problem(url);
    if (!ftpRefusal.isEmpty()) {
        refuseFtpAddress(ftpRefusal, cptr);
        return false;
    }
    // A hard resume that had to wait for a slot is still a hard resume.
    if (qDownload == 1 && cptr && queuedHardResumes.removeAll(cptr->downId) > 0) {
        qDownload = 2;
        cptr->cstatus = DownloadStatus::ResumingSaved;
    }
    // Saved before it wrote its file, a download has nothing to resume: where
    // something else stands at its name it starts anew, under the rules of a
    // file it has not written.
    if (qDownload == 2 && cptr && !cptr->fileWritten && SafeFileOpen::nameTaken(dir + QDir::separator() + name))
        qDownload = 1;
    if (qDownload != 2) {
        const QTreeWidgetItem *current = ui->treeWidget->currentItem();
        if (!current || current->text(0) != tr("All Downloads")) {
            ui->treeWidget->setCurrentIndex(ui->treeWidget->model()->index(0, 0));
            showAllDownloads();
        }
    }
    applyProxySettings();
    if (newDownloadDialog.saveDefaultDir) {
        settings.ui->savefilesto->setText(newDownloadDialog.defaultDownDir);
        settings.saveSettings();
        defaultSaveFolder = settings.ui->savefilesto->text();
        newDownloadDialog.saveDefaultDir = false;
    }
    if (!batchResumeRunning)
        deleteFinishedRetiredWorkers();

    // Cleaned first, so that the existence check sees the name really written:
    // a NUL from "%00" would test one name and open a shorter one.
    if (qDownload != 2)
        name = SafeFileName::fromText(name);
    const QString givenName = name;
    bool mayReplace = false;
    if (!settleTargetName(dir, name, qDownload, cptr, &mayReplace)) {
        downloadParameters.clear();
        return false;
    }

    const QString fullPath = dir + QDir::separator() + name;

    if (newDownloadDialog.queued) {
        queueDownload(url, dir, name, segments);
        holdListedPath(currentList.first());
        journalOwnStart(currentList.first());
        markListChanged();
        showRecordChange(0);
        return true;
    }

    const int slot = findFreeSlot();
    forceExit = false;
    shutdownArmed = false;
    exitWarningBox.close();

    if (slot == DownloadSlot::noneFree) {
        ++queuedCount;
        if (cptr) {
            if (qDownload == 2)
                queuedHardResumes << cptr->downId;
            cptr->cstatus = DownloadStatus::Queued;
            queueKnownEmpty = false;
            cptr->statusText = tr("Queued") + QStringLiteral(" ...");
            // Waiting, it still owns its name.
            holdListedPath(*cptr);
            downloadParameters.clear();
            // Waiting is stored too: a redownload or resume asked for stays asked for.
            markListChanged();
            return true;
        }
        queueDownload(url, dir, name, segments);
        holdListedPath(currentList.first());
        journalOwnStart(currentList.first());
        markListChanged();
        showRecordChange(0);
        return true;
    }

    // Moved to another name, the download's earlier file is not the one it writes.
    if (cptr && name != givenName)
        cptr->fileWritten = false;
    configureWorker(slot, url, dir, name, fullPath, segments, qDownload, cptr, fptr);

    DownloadThread *worker = slotWorker[slot];
    worker->mayReplaceFile = mayReplace;
    worker->mayOwnNotedFile = cptr != nullptr;
    worker->overwriteChosen = settings.ui->Overwrite->isChecked();
    const bool ftp = isFtp(url);
    if (ftp) {
        worker->ftpMode = true;
        worker->targetSegments = 1;
        worker->resumeSupported = false;
    }
    shownNode = 1;
    firstEntry(slot, qDownload, cptr);
    // The worker holds its file under its row's id, which the row's own
    // hold in the registry shares.
    const int row = allRowOfSlot[slot];
    if (row >= 0 && row < currentList.size()) {
        worker->downloadId = currentList.at(row).downId;
        // The rest of the list was looked through when the name was settled.
        holdListedPath(currentList[row]);
    }
    awaitStoredRecord(slot, handOverOf(cptr));
    if (!ftp && qDownload != 2)
        displaySegments();
    awaitSlotThreadEnd(slot);
    worker->moveToThread(&slotThread[slot]);
    slotThread[slot].start(QThread::InheritPriority);
    const char *first = (qDownload == 2 && !ftp) ? "hardResume" : "startDownload";
    QMetaObject::invokeMethod(worker, first, Qt::QueuedConnection);

    shownNode = 1;
    displaySegments();
    saveTimer->start(saveInterval);
    QTimer::singleShot(saveOnceDelay, this, &kestRune::saveCurrentStateOnce);
    return true;
}

void kestRune::refuseFtpAddress(const QString &reason, CurrentDownloads *cptr)
{
    downloadParameters.clear();
    if (cptr) {
        refuseRecord(cptr, reason);
        return;
    }
    showStartRefusal(reason);
}

void kestRune::showStartRefusal(const QString &reason)
{
    // Without a nested event loop: a browser's hand-over may bring it, and
    // the hand-overs behind it must not wait for someone to close the box.
    auto *box = new QMessageBox(QMessageBox::Warning, tr("error"), reason, QMessageBox::Ok, messageBoxParent());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

bool kestRune::settleTargetName(const QString &dir, QString &name, int qDownload, const CurrentDownloads *cptr,
                                bool *mayReplace)
{
    holdListedPathsWhenStale();
    const Ui::Setting *preferences = settings.ui;
    // A hard resume goes on only in the file its record proves its own.
    if (qDownload == 2) {
        *mayReplace = preferences->Overwrite->isChecked();
        return true;
    }
    *mayReplace = false;
    // A link at the name, a dangling one as well, counts as a file there.
    const QString target = dir + QDir::separator() + name;
    // A download that has not written its file yet still owns its name.
    const bool heldByAnother = heldByUnfinishedDownload(target, cptr);
    // A hand-over taken again after a kill goes on in the file it made then.
    if (!heldByAnother && handOvers.isEarlierFile(handOverOf(cptr), target))
        return true;
    if (qDownload != 0) {
        // A listed download never writes into another download's file, goes
        // on only in a file its note proves it wrote itself (that it once
        // wrote one proves nothing: the user may have put another there
        // since), and replaces what else stands at its name only when the
        // user chose to overwrite.
        if (heldByAnother) {
            name = unheldNumberedName(dir, name);
        } else if (SafeFileOpen::nameTaken(target)) {
            if (preferences->Overwrite->isChecked())
                *mayReplace = true;
            else if (!cptr)
                name = unheldNumberedName(dir, name);
            // A listed download keeps its name: its worker goes on in the
            // file it noted there as its own before a kill, and beside
            // anything else.
        }
        return true;
    }
    if (!heldByAnother && !SafeFileOpen::nameTaken(target))
        return true;
    if (preferences->Overwrite->isChecked() && !heldByAnother) {
        *mayReplace = true;
        return true;
    }
    if (preferences->Rename->isChecked()) {
        name = unheldNumberedName(dir, name);
    } else if (preferences->skip->isChecked()) {
        completionMessage = false;
        trayIcon->showMessage(tr("File Exists"), tr("File already exists!         "), QSystemTrayIcon::Information,
                              PreferenceChoices::notificationSeconds(preferences->timeOut->currentIndex()) * 1000);
        return false;
    } else if (heldByAnother) {
        name = unheldNumberedName(dir, name);
    }
    return true;
}

void kestRune::configureWorker(int slot, const QString &url, const QString &dir, const QString &name,
                               const QString &fullPath, int segments, int qDownload, const CurrentDownloads *cptr,
                               const FinishedDownloads *fptr)
{
    DownloadThread *worker = slotWorker[slot];
    const Ui::Setting *preferences = settings.ui;
    worker->free = false;
    connectWorker(worker);

    worker->startUrl = url.trimmed();
    worker->currentUrl = url.trimmed();
    worker->targetSegments = segments;
    worker->configuredSegments = segments;
    worker->saveDir = dir;
    worker->fullPath = fullPath;
    worker->defaultDownloadFolder = preferences->savefilesto->text();
    worker->dataFolder = dataFolder;
    worker->fileName = name;
    worker->oldFileName = name;
    handOvers.follow(worker, fullPath, handOverOf(cptr));

    worker->speedLimit = preferences->maxSpeed->value();
    worker->autoResumeInterval = PreferenceChoices::retryMinutes(preferences->retryeach->currentIndex()) * 60000;

    // A login goes only to the scheme, host and port it was written for.
    const int site = settings.siteLogins.indexOfUrl(url);
    if (site >= 0) {
        const QString user = settings.siteLogins.userAt(site);
        if (!user.isEmpty() && user != QLatin1String("anonymous"))
            worker->user = user;
        const QString stored = settings.siteLogins.passwordAt(site);
        if (!stored.isEmpty()) {
            const QString password = Setting::unscramblePassword(stored);
            if (password != QLatin1String("anonymous"))
                worker->password = password;
        }
        const QString cookie = settings.siteLogins.cookieAt(site);
        if (!cookie.isEmpty())
            worker->cookie = cookie.toUtf8();
    }

    const DownloadParameters &parameters = downloadParameters;
    if (!parameters.cookieString.isEmpty()) {
        worker->cookie = parameters.cookieString.toUtf8();
        if (settings.siteLogins.maySaveCookieAt(site, url)) {
            settings.siteLogins.setCookieAt(site, parameters.cookieString);
            settings.siteLogins.save();
        }
    }
    if (!referrerHeader(parameters.referrer).isEmpty())
        worker->referrer = referrerHeader(parameters.referrer);
    worker->userAgent = (parameters.userAgent.isEmpty() ? preferences->userAgent->text() : parameters.userAgent).toUtf8();
    if (!parameters.user.isEmpty())
        worker->user = parameters.user;
    if (!parameters.password.isEmpty())
        worker->password = parameters.password;
    if (!parameters.postData.isEmpty())
        worker->postData = parameters.postData.toUtf8();
    if (!parameters.cookieFile.isEmpty())
        worker->cookieFile = parameters.cookieFile.toLocal8Bit();
    if (!parameters.checksum.isEmpty()) {
        worker->expectedChecksum = parameters.checksum.toUtf8();
        worker->checksumType = parameters.checksumType;
    }
    if (parameters.maxSpeed != 0)
        worker->speedLimit = parameters.maxSpeed;
    if (!parameters.mirrors.isEmpty())
        worker->mirrors = parameters.mirrors;
    worker->nameFixed = parameters.nameGiven;
    downloadParameters.clear();

    if (cptr && (qDownload == 1 || qDownload == 2)) {
        if (qDownload == 2) {
            worker->targetSegments = cptr->tsegs;
            worker->configuredSegments = cptr->tsegsInit;
            worker->highestSegment = cptr->segsUsed;
            worker->size = cptr->filesize;
            worker->validator = cptr->validator;
            worker->downloadId = cptr->downId;
            worker->hardResumed = true;
            worker->fileName = cptr->fname;
            worker->oldFileName = cptr->oldfname;
            worker->referrer = referrerHeader(cptr->referrer);
        } else if (!referrerHeader(cptr->referrer).isEmpty()) {
            worker->referrer = referrerHeader(cptr->referrer);
        }
        worker->cookie = cptr->cookie.toUtf8();
        worker->cookieFile = cptr->cookieFile.toLocal8Bit();
        worker->userAgent = cptr->userAgent.toUtf8();
        worker->postData = cptr->postData.toUtf8();
        worker->expectedChecksum = cptr->chash.toUtf8();
        worker->checksumType = cptr->hashType;
        if (cptr->speedLimit > 0)
            worker->speedLimit = cptr->speedLimit;
    }
    if (fptr) {
        worker->referrer = referrerHeader(fptr->referrer);
        worker->userAgent = fptr->userAgent.toUtf8();
    }

    worker->setupSegmentGradients(preferences->noColorGrad->isChecked());
    worker->maxRetries = preferences->maxretries->currentText().toInt();

    segmentScene[slot].clear();
    for (QGraphicsRectItem *&bar : segmentBars[slot]) {
        bar = new QGraphicsRectItem;
        segmentScene[slot].addItem(bar);
    }
}

void kestRune::connectWorker(DownloadThread *worker)
{
    connectedWorkers.insert(worker);
    const auto queued = Qt::QueuedConnection;
    connect(worker, &DownloadThread::downloadProgress_t, this, &kestRune::showProgress, queued);
    connect(worker, &DownloadThread::entryReady, this, &kestRune::sizeEntry, queued);
    connect(worker, &DownloadThread::downloadFailed, this, &kestRune::failedEntry, queued);
    connect(worker, &DownloadThread::doneEntry, this, &kestRune::doneEntry, queued);
    connect(worker, &DownloadThread::calculatingHash, this, &kestRune::calculatingHash, queued);
    connect(worker, &DownloadThread::hashResult, this, &kestRune::hashResult, queued);
    connect(worker, &DownloadThread::correctionEntry, this, &kestRune::corrrectionEntry, queued);
    connect(worker, &DownloadThread::dSizeEntry, this, &kestRune::downloadedSize, queued);
    connect(worker, &DownloadThread::totalSpeed, this, &kestRune::totalSpeed, queued);
    connect(worker, &DownloadThread::requestAuthentication, this, &kestRune::getAuthentication, queued);
    connect(worker, &DownloadThread::stall, this, &kestRune::stallDownloads, queued);
    connect(worker, &DownloadThread::refreshDownload, this,
            QOverload<int, QString>::of(&kestRune::updateDownload), queued);
    connect(worker, &DownloadThread::correctDisplay, this, &kestRune::displaySegments, queued);
    connect(worker, &DownloadThread::correctAutoResume, this, &kestRune::correctAutoResume, queued);
}

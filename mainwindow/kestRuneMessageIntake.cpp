#include "kestRune.h"
#include "DownloadTime.h"
#include "DownloadMessage.h"
#include "ui_Setting.h"
#include "ui_refreshDownload.h"
#include "engine/DownloadThread.h"
#include "engine/RegularFileOpen.h"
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
    QString fileName = parsed.fileName.isEmpty() ? generateFileName(parsed.url) : parsed.fileName;
    if (parsed.sizeGiven)
        receivedSize = parsed.sizeKnown ? formatSize(qint64(parsed.size)) : tr("unknown");

    if (refreshDialog.isVisible() && renewalWindowMatches(parsed)) {
        updateRenewalWindow(parsed);
        return;
    }
    if (newDownloadDialog.isVisible()) {
        // The dialog shows one download at a time: the others wait their
        // turn, in the journal too, so that an exit meanwhile keeps them.
        heldMessages << message;
        heldTokens << intakeToken;
        return;
    }

    downloadParameters = parsed.parameters;
    QString folder = saveFolder;
    if (settings.ui->CategDown->isChecked()) {
        folder += QDir::separator() + categoryForFile(fileName);
        SafeFileOpen::makeFolders(folder);
    }
    if (settings.ui->shwstdd->isChecked()) {
        add_Url_triggered(folder, fileName, receivedSize);
        return;
    }
    QDir().mkpath(folder);
    if (!usableFolder(folder))
        folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // Taken again after a kill, it goes on in the file its download made
    // then (the worker writes over that very file only), not beside it.
    const auto earlier = replayedFiles.constFind(intakeToken);
    if (earlier != replayedFiles.constEnd() && SafeFileOpen::nameTaken(earlier->path)) {
        const QFileInfo earlierFile(earlier->path);
        folder = earlierFile.absolutePath();
        fileName = earlierFile.fileName();
    }
    const int segments = settings.ui->maxsegs->currentText().toInt();
    starting(parsed.url, folder, fileName, segments, 0, nullptr, nullptr);
    completionMessage = false;
    trayIcon->showMessage(tr("Download Started!"), fileName, QSystemTrayIcon::Information, startBalloonMs);
}

void kestRune::takeHeldMessage()
{
    if (heldMessages.isEmpty() || newDownloadDialog.isVisible())
        return;
    const QString token = heldTokens.isEmpty() ? QString() : heldTokens.takeFirst();
    takeHandOver(token, heldMessages.takeFirst());
    // A message that started at once leaves the dialog closed for the next.
    if (!newDownloadDialog.isVisible() && !heldMessages.isEmpty())
        QMetaObject::invokeMethod(this, &kestRune::takeHeldMessage, Qt::QueuedConnection);
}

void kestRune::useHandOverJournal(HandOverJournal *journal)
{
    handOverJournal = journal;
}

void kestRune::takeDialogAnswer(const QString &url, const QString &dir, const QString &fileName, int segments)
{
    // The shown hand-over is settled by this answer, once the start routine
    // made its record or not, never by the closing that comes first. Closed
    // here, not by the start routine: a download the queue or the scheduler
    // starts meanwhile leaves the dialog to its link.
    const QString token = std::exchange(dialogToken, QString());
    const QString firstBefore = firstRecordId();
    newDownloadDialog.close();
    intakeToken = token;
    starting(url, dir, fileName, segments);
    intakeToken.clear();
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
    if (!dialogToken.isEmpty())
        settleUnlisted(std::exchange(dialogToken, QString()));
    // Not inside the answer: its start routine is still using the window's
    // options, which the next message would replace.
    QMetaObject::invokeMethod(this, &kestRune::takeHeldMessage, Qt::QueuedConnection);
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
    const int heldBefore = heldMessages.size();
    const QString firstBefore = firstRecordId();
    intakeToken = token;
    startDownloadFromBrowser(message);
    intakeToken.clear();
    if (heldMessages.size() > heldBefore)
        return;
    if (!dialogWasOpen && newDownloadDialog.isVisible()) {
        dialogToken = token;
        return;
    }
    settleIntake(token, firstBefore);
}

bool kestRune::isEarlierFileOf(const CurrentDownloads *record, const QString &path) const
{
    if (replayedFiles.isEmpty())
        return false;
    const auto earlier = replayedFiles.constFind(record ? record->handOver : intakeToken);
    return earlier != replayedFiles.constEnd() && !path.isEmpty() && earlier->path == path;
}

void kestRune::followHandOverFile(DownloadThread *worker, const QString &fullPath, const CurrentDownloads *record)
{
    const QString token = record ? record->handOver : intakeToken;
    worker->earlierFile = SafeFileOpen::Identity();
    if (isEarlierFileOf(record, fullPath)) {
        const EarlierFile earlier = replayedFiles.take(token);
        worker->earlierFile = SafeFileOpen::Identity::fromText(QString::fromLatin1(earlier.identity));
    }
    worker->fileMade = nullptr;
    disconnect(worker, &DownloadThread::doneEntry, worker, nullptr);
    if (!handOverJournal || token.isEmpty() || (record && !followedHandOvers.contains(token)))
        return;
    HandOverJournal *journal = handOverJournal;
    worker->fileMade = [journal, token](const QString &path, const SafeFileOpen::Identity &file) {
        if (file.isKnown())
            journal->noteFile(token, path, file.toText());
    };
    // Heard in the worker's thread as it reports the end, not once the
    // window, busy with other hand-overs, gets to it.
    connect(
        worker, &DownloadThread::doneEntry, worker, [journal, token] { journal->noteEnded(token); },
        Qt::DirectConnection);
}

bool kestRune::keepEndedHandOver(const HandOverJournal::Entry &entry)
{
    const SafeFileOpen::Identity noted = SafeFileOpen::Identity::fromText(QString::fromLatin1(entry.fileIdentity));
    struct stat info = {};
    if (!entry.ended || !noted.isKnown() || !isThatFile(entry.filePath, noted, &info))
        return false;
    const DownloadMessage parsed = DownloadMessage::parse(entry.message);
    const QFileInfo file(entry.filePath);
    const auto stamp = [](qint64 nanoseconds) {
        return DownloadTime::stamp(QDateTime::fromMSecsSinceEpoch(nanoseconds / 1000000));
    };
    const qint64 modified = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    FinishedDownloads kept;
    kept.name = file.fileName();
    kept.url = parsed.url;
    kept.size = formatSize(qint64(info.st_size));
    kept.referrer = parsed.parameters.referrer.isEmpty() ? QStringLiteral("unknown") : parsed.parameters.referrer;
    kept.dateStarted = stamp(noted.birthKnown ? noted.birth : modified);
    kept.userAgent =
        parsed.parameters.userAgent.isEmpty() ? settings.ui->userAgent->text() : parsed.parameters.userAgent;
    kept.fileUrl = entry.filePath;
    kept.fileLocation = file.absolutePath();
    kept.fcategory = categoryForFile(kept.name);
    kept.dateFinished = stamp(modified);
    kept.handOver = entry.token;
    finishedList.prepend(kept);
    // Settled once the history on disk holds it.
    followedHandOvers.insert(entry.token);
    return true;
}

void kestRune::settleIntake(const QString &token, const QString &firstRecordBefore)
{
    if (firstRecordId() == firstRecordBefore) {
        // Nothing to list: restored, refused, cancelled or looked up.
        settleUnlisted(token);
        return;
    }
    currentList.first().handOver = token;
    if (handOverJournal)
        handOverJournal->markHandled(token);
    tokensAwaitingSave << token;
    followedHandOvers.insert(token);
    markListChanged();
}

void kestRune::settleUnlisted(const QString &token)
{
    if (handOverJournal)
        handOverJournal->settle({token});
    emit handOversSettled({token});
}

QVector<HandOverJournal::Entry> kestRune::handOversToReplay(const QVector<HandOverJournal::Entry> &entries)
{
    // The list or the history on disk holding a hand-over's token is proof
    // that it made its download: the token is random, and only the record it
    // made carries it. Its "acted on" line is not asked for, since nothing
    // syncs it before a store holds the token. Its address alone tells
    // nothing; an earlier download may have had it.
    QSet<QString> held = std::exchange(storedHandOvers, QSet<QString>());
    for (const FinishedDownloads &entry : qAsConst(finishedList)) {
        if (!entry.handOver.isEmpty())
            held.insert(entry.handOver);
    }
    QStringList settled;
    QVector<HandOverJournal::Entry> replayed;
    bool kept = false;
    for (const HandOverJournal::Entry &entry : entries) {
        if (held.contains(entry.token)) {
            settled << entry.token;
            continue;
        }
        // Ended before any store held it: its whole file is kept as it is.
        if (keepEndedHandOver(entry)) {
            kept = true;
            continue;
        }
        replayed << entry;
        if (!entry.filePath.isEmpty())
            replayedFiles.insert(entry.token, {entry.filePath, entry.fileIdentity});
    }
    if (kept)
        saveHistoryInBackground();
    // On disk before this run's saves may drop the records that hold them
    // (an ended download is not listed again).
    if (handOverJournal && handOverJournal->settle(settled) > 0)
        handOverJournal->sync();
    return replayed;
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

/*
 * Runs one download on a DownloadThread in m_thread and reports it as text lines. The constructor
 * prepares the data folder and the timers, and start() checks the URL, names the file, configures
 * a worker and invokes its startDownload slot. The worker's signals come back queued to the
 * handlers here, which accept only those sent by the current m_worker. The watch timer can pause
 * and resume the worker, or hard-pause it and go on in a fresh worker built from the saved segment
 * state. finish() prints the single "done" or "failed" line on stdout and emits finished, while
 * progress and notices go to stderr.
 */
#include "BenchRunner.h"

#include "DownloadRecordFile.h"
#include "DownloadSegment.h"
#include "DownloadThread.h"
#include "SafeFileName.h"
#include "SegmentStateRecord.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <cstdio>

namespace {

// Every worker gets this slot number. The handlers receive it but ignore it.
const int slotIndex = 0;
// Written bytes are checked every 20 ms, so a pause or restart point is overshot by at most what
// is written in that time.
const int watchIntervalMs = 20;
const int progressIntervalMs = 1000;

// Each line is flushed at once, so a process reading the pipe sees it without delay.
void printLine(FILE *stream, const QString &line)
{
    std::fputs(line.toLocal8Bit().constData(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

} // namespace

BenchRunner::BenchRunner(const BenchOptions &options, QObject *parent)
    : QObject(parent)
    , m_options(options)
{
    m_thread.setObjectName(QStringLiteral("download"));
    // The temporary folder is created with the runner and removed with it.
    m_dataFolder = m_options.dataDir.isEmpty() ? m_temporaryData.path() : m_options.dataDir;
    // The worker notes its file there before its first byte.
    QDir().mkpath(m_dataFolder);
    m_watchTimer.setInterval(watchIntervalMs);
    connect(&m_watchTimer, &QTimer::timeout, this, &BenchRunner::watchWrittenBytes);
    m_progressTimer.setInterval(progressIntervalMs);
    connect(&m_progressTimer, &QTimer::timeout, this, &BenchRunner::printProgress);
}

BenchRunner::~BenchRunner()
{
    // The worker is detached and given to deleteLater, and only then is its thread stopped; wait()
    // blocks until that thread has ended.
    retireWorker();
    m_thread.quit();
    m_thread.wait();
}

void BenchRunner::start()
{
    const QString &url = m_options.url;
    // The scheme text may appear anywhere in the URL, not only at its start.
    if (!url.contains(QLatin1String("http://")) && !url.contains(QLatin1String("https://"))
        && !url.contains(QLatin1String("ftp://"))) {
        finish(1, QStringLiteral("failed The URL provided is invalid. Please check the URL!"));
        return;
    }
    m_fileName = m_options.name.isEmpty() ? nameFromUrl(url) : m_options.name;
    const QDateTime now = QDateTime::currentDateTime();
    // The id is the date and the time followed directly by the file name, with no separator
    // between time and name.
    m_downloadId = now.toString(QStringLiteral("dd-MM-yyyy")) + QLatin1Char(' ')
        + now.toString(QStringLiteral("hh:mm:ss")) + m_fileName;

    // Fields are written while the worker still lives in this thread, before launch moves it.
    m_worker = createWorker();
    configure(m_worker);
    m_clock.start();
    launch("startDownload");
    // The watch timer runs only when a pause or restart point was asked for.
    if (m_options.pauseAt >= 0 || m_options.restartAt >= 0)
        m_watchTimer.start();
    m_progressTimer.start();
}

DownloadThread *BenchRunner::createWorker()
{
    auto *worker = new DownloadThread;
    worker->slot = slotIndex;
    worker->setCategories(m_categories.rule());
    // The file stays in --dir; no category sub-folder.
    worker->keepAllInOneFolder = true;
    // These connections are queued because the worker emits from m_thread, so the handlers run in
    // this object's thread.
    connect(worker, &DownloadThread::doneEntry, this, &BenchRunner::onDone, Qt::QueuedConnection);
    connect(worker, &DownloadThread::downloadFailed, this, &BenchRunner::onFailed, Qt::QueuedConnection);
    connect(worker, &DownloadThread::requestAuthentication, this, &BenchRunner::onAuthentication,
            Qt::QueuedConnection);
    connect(worker, &DownloadThread::hashResult, this, &BenchRunner::onHashResult, Qt::QueuedConnection);
    connect(worker, &DownloadThread::dSizeEntry, this, &BenchRunner::onSize, Qt::QueuedConnection);
    connect(worker, &DownloadThread::totalSpeed, this, &BenchRunner::onSpeed, Qt::QueuedConnection);
    connect(worker, &DownloadThread::refreshDownload, this, &BenchRunner::onRefresh, Qt::QueuedConnection);
    return worker;
}

void BenchRunner::configure(DownloadThread *worker) const
{
    const BenchOptions &o = m_options;
    worker->free = false;
    worker->startUrl = o.url;
    worker->currentUrl = o.url;
    worker->targetSegments = o.segments;
    worker->configuredSegments = o.segments;
    worker->saveDir = o.dir;
    worker->fileName = m_fileName;
    worker->oldFileName = m_fileName;
    worker->fullPath = o.dir + QLatin1Char('/') + m_fileName;
    worker->speedLimit = o.limitKbps;
    // Nobody would resume a download the worker asked to pause: a retry failure ends the run.
    worker->autoResumeInterval = 0;
    worker->downloadId = m_downloadId;
    worker->dataFolder = m_dataFolder;
    worker->user = o.user;
    worker->password = o.password;
    worker->cookie = o.cookie.toLatin1();
    worker->userAgent = o.userAgent.toLatin1();
    worker->referrer = o.referrer.toLatin1();
    worker->postData = o.postData.toLatin1();
    // md5 maps to 0 and sha1 to 1. The digest is printed by onHashResult rather than compared
    // here.
    if (!o.checksum.isEmpty()) {
        // The worker hashes whenever a checksum is expected; it compares nothing itself.
        worker->expectedChecksum = "-";
        worker->checksumType = o.checksum == QLatin1String("md5") ? 0 : 1;
    }
    worker->nameFixed = !o.name.isEmpty();
    // Any URL that is neither http nor https is run as FTP: one segment and no resume.
    if (!o.url.contains(QLatin1String("http://")) && !o.url.contains(QLatin1String("https://"))) {
        worker->ftpMode = true;
        worker->targetSegments = 1;
        worker->resumeSupported = false;
    }
    worker->setupSegmentGradients(false);
}

void BenchRunner::launch(const char *slotName)
{
    // moveToThread is called from the worker's current thread. A later launch reuses the thread
    // that is already running.
    m_worker->moveToThread(&m_thread);
    if (!m_thread.isRunning())
        m_thread.start();
    // A slot invoked by name with a queued call runs in the worker's thread, not in this one.
    QMetaObject::invokeMethod(m_worker, slotName, Qt::QueuedConnection);
}

void BenchRunner::retireWorker()
{
    if (!m_worker)
        return;
    // Disconnecting stops this worker's signals from reaching the handlers.
    disconnect(m_worker, nullptr, this, nullptr);
    // Deleted in its own thread, which owns its sockets and timers.
    m_worker->deleteLater();
    // Clearing the pointer makes bytesWritten return 0 and makes the pending resume in
    // pauseAndResume do nothing.
    m_worker = nullptr;
}

qint64 BenchRunner::bytesWritten() const
{
    qint64 total = 0;
    // Sums the atomic counters of segments 0 through highestSegment while the worker runs. For
    // example, a highestSegment of 3 adds segments 0 to 3, and the count never goes past
    // MaxSegments.
    for (int j = 0; m_worker && j <= m_worker->highestSegment.load() && j < DownloadThread::MaxSegments; ++j) {
        if (const DownloadSegment *segment = m_worker->segment(j))
            total += segment->downloaded.load();
    }
    return total;
}

void BenchRunner::watchWrittenBytes()
{
    const qint64 written = bytesWritten();
    // The pause and the restart can both fire in one tick; the Done flags keep each one to a
    // single run.
    if (m_options.pauseAt >= 0 && !m_pauseDone && written >= m_options.pauseAt)
        pauseAndResume();
    if (m_options.restartAt >= 0 && !m_restartDone && written >= m_options.restartAt)
        restartFromSavedState();
    if ((m_options.pauseAt < 0 || m_pauseDone) && (m_options.restartAt < 0 || m_restartDone))
        m_watchTimer.stop();
}

void BenchRunner::pauseAndResume()
{
    // The flag is set first, so later ticks do not pause the worker again while the queued call is
    // still pending.
    m_pauseDone = true;
    printLine(stderr, QStringLiteral("paused at %1 bytes").arg(bytesWritten()));
    QMetaObject::invokeMethod(m_worker, "pauseDownload", Qt::QueuedConnection);
    // After one second the current worker is resumed, unless the run has ended or no worker is
    // left.
    QTimer::singleShot(1000, this, [this] {
        if (!m_worker || m_finished)
            return;
        printLine(stderr, QStringLiteral("resuming"));
        QMetaObject::invokeMethod(m_worker, "resume", Qt::QueuedConnection, Q_ARG(int, 0));
    });
}

void BenchRunner::restartFromSavedState()
{
    m_restartDone = true;
    DownloadThread *old = m_worker;
    // Waits until the worker has stopped and flushed, so the record matches the file.
    QMetaObject::invokeMethod(old, "hardPauseDownload", Qt::BlockingQueuedConnection);
    const QByteArray record = SegmentStateRecord::format(*old);
    // The segment record and download.ini are both written before any new worker exists; if either
    // fails, the run ends with exit code 1.
    if (!SegmentStateRecord::append(m_dataFolder, record) || !DownloadRecordFile::save(m_dataFolder, *old)) {
        finish(1, QStringLiteral("failed cannot write the segment-state file in ") + m_dataFolder);
        return;
    }
    printLine(stderr, QStringLiteral("restarting from record: ") + QString::fromUtf8(record.trimmed()));

    DownloadThread *fresh = createWorker();
    configure(fresh);
    // The fresh worker takes the segment layout and the file's name and path from the old one, so
    // a name chosen during the download is kept. Size and validator are then taken from
    // download.ini.
    fresh->targetSegments = old->targetSegments.load();
    fresh->configuredSegments = old->configuredSegments.load();
    fresh->highestSegment = old->highestSegment.load();
    // Size and version come back from the data folder, as the window's come from its store.
    DownloadRecordFile::load(m_dataFolder, fresh);
    fresh->hardResumed = true;
    fresh->saveDir = old->saveDir.value();
    fresh->fileName = old->fileName.value();
    fresh->fullPath = old->fullPath.value();
    fresh->resumeSupported = old->resumeSupported.load();
    // The old worker is retired only after all its fields have been copied.
    retireWorker();
    m_worker = fresh;
    launch("hardResume");
}

void BenchRunner::onDone(int)
{
    // Only the current worker's signals count.
    if (sender() != m_worker)
        return;
    // The size of the file the download wrote, whatever its name leads to now.
    const QFileInfo file(m_worker->fullPath.value());
    // Elapsed seconds with three decimals, for example 2500000000 ns gives "2.500". The line reads
    // "done <size> <seconds> <path>".
    const QString seconds = QString::number(double(m_clock.nsecsElapsed()) / 1e9, 'f', 3);
    const qint64 size = m_worker->finishedSize;
    finish(0, QStringLiteral("done %1 %2 %3").arg(size).arg(seconds, file.absoluteFilePath()));
}

void BenchRunner::onFailed(int, const QString &message)
{
    if (sender() == m_worker)
        finish(1, QStringLiteral("failed ") + message);
}

void BenchRunner::onAuthentication(int)
{
    if (sender() != m_worker)
        return;
    // With no user and no password there is nothing to retry with, so the run fails.
    if (m_options.user.isEmpty() && m_options.password.isEmpty()) {
        finish(1, QStringLiteral("failed Authentication Failed!"));
        return;
    }
    m_worker->user = m_options.user;
    m_worker->password = m_options.password;
    // The retry resumes the segments when the request came from a segment; otherwise the download
    // starts over.
    if (m_worker->authFromSegment.load())
        QMetaObject::invokeMethod(m_worker, "resume", Qt::QueuedConnection, Q_ARG(int, 0));
    else
        QMetaObject::invokeMethod(m_worker, "startDownload", Qt::QueuedConnection);
}

void BenchRunner::onHashResult(int, const QString &digest)
{
    if (sender() == m_worker)
        printLine(stderr, m_options.checksum + QLatin1Char(' ') + digest);
}

void BenchRunner::onSize(int, const QString &downloaded, const QString &percent, const QString &timeLeft)
{
    // For example, "12 MB", "42" and "3 s" give "12 MB 42% left 3 s".
    m_progressLine = downloaded + QLatin1Char(' ') + percent + QStringLiteral("% left ") + timeLeft;
    m_progressChanged = true;
}

void BenchRunner::onSpeed(int, const QString &speed)
{
    m_speed = speed;
    m_progressChanged = true;
}

void BenchRunner::onRefresh(int, const QString &reason)
{
    if (sender() == m_worker)
        finish(1, QStringLiteral("failed the server no longer serves the file (") + reason + QLatin1Char(')'));
}

void BenchRunner::printProgress()
{
    // A line is printed at most once a second, and only when the size or the speed has changed
    // since the last one.
    if (!m_progressChanged)
        return;
    m_progressChanged = false;
    printLine(stderr, QStringLiteral("progress ") + m_progressLine + QStringLiteral(" at ") + m_speed);
}

void BenchRunner::finish(int exitCode, const QString &line)
{
    // Only the first outcome is printed and signalled; later calls do nothing.
    if (m_finished)
        return;
    m_finished = true;
    m_watchTimer.stop();
    m_progressTimer.stop();
    printLine(stdout, line);
    emit finished(exitCode);
}

QString BenchRunner::nameFromUrl(const QString &url)
{
    // The name is the text after the last '/'. It is decoded twice so that doubly encoded text is
    // undone, and the query is cut only after decoding. For example, "a%2520b.zip?x=1" becomes
    // "a%20b.zip?x=1", then "a b.zip?x=1", then "a b.zip".
    QString name = QFileInfo(url).fileName();
    for (int i = 0; i < 2; ++i)
        name = QUrl::fromPercentEncoding(name.toUtf8());
    name = name.section(QLatin1Char('?'), 0, 0);
    return SafeFileName::fromText(name);
}

/*
 * Drives one DownloadThread from a test. configure writes the worker's fields directly, so it
 * comes before start. start moves the worker onto the harness's own QThread and queues a slot.
 * Queued connections carry its signals back to handlers that count or store them. waitFinished
 * pumps events until finished() holds or time runs out. A running thread deletes the worker
 * through deleteLater once it finishes, and a worker that was never started is deleted by the
 * destructor.
 */
#include "WorkerHarness.h"

#include "engine/DownloadSegment.h"
#include "engine/SegmentRecord.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

WorkerHarness::WorkerHarness(QObject *parent)
    : QObject(parent)
    , worker(new DownloadThread)
{
    worker->slot = 7;
    // The worker lives in that thread, so it is deleted there once the thread's loop has ended.
    connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    // Queued, so the handlers run in the harness's thread only while it processes events, such as
    // inside waitFinished.
    connect(worker, &DownloadThread::doneEntry, this, &WorkerHarness::onDone, Qt::QueuedConnection);
    connect(worker, &DownloadThread::downloadFailed, this, &WorkerHarness::onFailed, Qt::QueuedConnection);
    connect(worker, &DownloadThread::requestAuthentication, this, &WorkerHarness::onAuthentication,
            Qt::QueuedConnection);
    connect(worker, &DownloadThread::hashResult, this, &WorkerHarness::onHash, Qt::QueuedConnection);
    connect(worker, &DownloadThread::refreshDownload, this, &WorkerHarness::onRefresh, Qt::QueuedConnection);
    connect(worker, &DownloadThread::dSizeEntry, this, &WorkerHarness::onSize, Qt::QueuedConnection);
    connect(worker, &DownloadThread::stall, this, [this] { ++stalls; }, Qt::QueuedConnection);
    connect(worker, &DownloadThread::correctAutoResume, this, [this] { ++autoResumes; }, Qt::QueuedConnection);
    connect(worker, &DownloadThread::correctionEntry, this, [this] { ++corrections; }, Qt::QueuedConnection);
    connect(worker, &DownloadThread::entryReady, this, [this] { ++entries; }, Qt::QueuedConnection);
    connect(worker, &DownloadThread::totalSpeed, this,
            [this](int, const QString &speed) { speedTexts.append(speed); }, Qt::QueuedConnection);
}

WorkerHarness::~WorkerHarness()
{
    if (thread.isRunning()) {
        thread.quit();
        thread.wait();
    } else {
        delete worker;
    }
}

void WorkerHarness::configure(const QUrl &url, const QString &dir, const QString &name, int segments)
{
    const QString text = url.toString(QUrl::FullyEncoded);
    worker->free = false;
    worker->startUrl = text;
    worker->currentUrl = text;
    worker->saveDir = dir;
    worker->defaultDownloadFolder = dir + QStringLiteral("/unused");
    worker->fileName = name;
    worker->oldFileName = name;
    worker->fullPath = dir + QLatin1Char('/') + name;
    worker->targetSegments = segments;
    worker->configuredSegments = segments;
    worker->autoResumeInterval = 0;
    worker->userAgent = "kestrune-test";
    worker->setupSegmentGradients(false);
    worker->setDisplayInterval(100);
    // Far beyond any wait of a test: a loaded machine must not restart a
    // request and add one the test does not expect. Tests of the idle
    // restart set their own.
    worker->setIdleRestartTicks(600);
    worker->setStallInterval(60000);
    // FTP downloads use one segment and no resume.
    if (url.scheme() == QLatin1String("ftp")) {
        worker->ftpMode = true;
        worker->targetSegments = 1;
        worker->resumeSupported = false;
    }
}

void WorkerHarness::start(const char *slotName)
{
    // The move comes before the thread starts, and the slot is queued rather than called, so it
    // runs in the worker's thread.
    worker->moveToThread(&thread);
    thread.start();
    invoke(slotName);
}

void WorkerHarness::invoke(const char *slotName)
{
    QMetaObject::invokeMethod(worker, slotName, Qt::QueuedConnection);
}

void WorkerHarness::invoke(const char *slotName, int argument)
{
    QMetaObject::invokeMethod(worker, slotName, Qt::QueuedConnection, Q_ARG(int, argument));
}

void WorkerHarness::invokeAndWait(const char *slotName)
{
    // The caller blocks until the slot has returned in the worker's thread.
    QMetaObject::invokeMethod(worker, slotName, Qt::BlockingQueuedConnection);
}

bool WorkerHarness::waitFinished(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // Events are processed in slices of at most 50 ms so queued signals reach the handlers. The
    // final check counts a finish that arrived during the last slice.
    while (!finished() && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return finished();
}

qint64 WorkerHarness::written() const
{
    qint64 total = 0;
    // Adds downloaded over segments 0 to highestSegment, stopping at MaxSegments and skipping any
    // slot with no segment.
    for (int i = 0; i <= worker->highestSegment && i < DownloadThread::MaxSegments; ++i) {
        if (const DownloadSegment *seg = worker->segment(i))
            total += seg->downloaded;
    }
    return total;
}

QString WorkerHarness::stateRecord() const
{
    // The same text SegmentRecord would save for the worker's current ranges, file identity and
    // path.
    return QString::fromUtf8(SegmentRecord::format(worker->downloadId, worker->writtenRanges(), worker->fileIdentity(),
                                                   worker->ownFilePath()));
}

void WorkerHarness::onDone(int)
{
    ++doneCount;
    emit ended();
}

void WorkerHarness::onFailed(int, const QString &message)
{
    failures.append(message);
    emit ended();
}

void WorkerHarness::onAuthentication(int)
{
    ++authRequests;
    // Credentials are set only when the test gave an answer. The download restarts in every case:
    // resume of segment 0 when the request came from a segment, otherwise startDownload.
    if (!answerUser.isEmpty()) {
        worker->user = answerUser;
        worker->password = answerPassword;
        // As the window does: the answer is for the server that asked.
        worker->loginUrl = worker->currentUrl.value();
    }
    if (worker->authFromSegment)
        invoke("resume", 0);
    else
        invoke("startDownload");
}

void WorkerHarness::onHash(int, const QString &digest)
{
    hashes.append(digest);
}

void WorkerHarness::onRefresh(int, const QString &reason)
{
    refreshReasons.append(reason);
}

void WorkerHarness::onSize(int, const QString &downloaded, const QString &percent, const QString &timeLeft)
{
    lastSizeTexts = QStringList{downloaded, percent, timeLeft};
}

#include "DownloadThread.h"

#include "Chunk.h"
#include "ContentDisposition.h"
#include "DownloadSegment.h"
#include "FileValidator.h"
#include "FtpAddressCheck.h"
#include "LoginMask.h"
#include "ProxyChoice.h"
#include "ProgressText.h"
#include "RequestBuilder.h"
#include "ReservedPaths.h"
#include "SafeFileName.h"
#include "SafeFileOpen.h"
#include "SegmentRecord.h"

#include <QAuthenticator>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QVector>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace {

constexpr qint64 UnlimitedShare = 400000000;
constexpr int MaxRedirects = 20;

// A segment's row shows its server, never the login the address may carry.
QString hostOf(const QString &url)
{
    return LoginMask::hostAndPort(url);
}

} // namespace

DownloadThread::DownloadThread(QObject *parent)
    : QObject(parent)
    , m_table(this)
    , m_output(this)
    , m_stallTimer(new QTimer(this))
    , m_autoResumeTimer(new QTimer(this))
    , m_cookieJar(new QNetworkCookieJar(this))
    , m_runningGradient(0, 0, 0, 20)
    , m_pausedGradient(0, 0, 0, 20)
    , m_spareGradient(0, 0, 0, 20)
{
    dataFolder = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).absolutePath();
    connect(m_stallTimer, &QTimer::timeout, this, &DownloadThread::checkFileSize);
    connect(m_autoResumeTimer, &QTimer::timeout, this, &DownloadThread::autoResume);
    connect(this, &DownloadThread::segmentReady, this, &DownloadThread::startSegments);
    connect(this, &DownloadThread::pausedSegmentReady, this, &DownloadThread::resume);
}

DownloadThread::~DownloadThread()
{
    ReservedPaths::release(this);
}

QString DownloadThread::reservationOwner() const
{
    // A download of the list holds its paths under its id; one without an id
    // (a bench run) under this worker.
    if (!downloadId.isEmpty())
        return downloadId;
    return QStringLiteral("worker-%1").arg(quintptr(this), 0, 16);
}

DownloadSegment *DownloadThread::segment(int i) const
{
    return m_table.segment(i);
}

SafeFileOpen::Identity DownloadThread::fileIdentity() const
{
    return m_output.proof();
}

QString DownloadThread::ownFilePath() const
{
    return m_output.path();
}

QVector<SegmentRecord::Range> DownloadThread::writtenRanges() const
{
    QVector<SegmentRecord::Range> ranges;
    const int last = std::min(highestSegment.load(), MaxSegments - 1);
    for (int i = 0; i <= last; ++i) {
        SegmentRecord::Range range;
        if (const DownloadSegment *seg = segment(i)) {
            range.start = seg->start;
            range.end = seg->end;
            range.downloaded = seg->downloaded;
        }
        ranges << range;
    }
    return ranges;
}

void DownloadThread::setStallInterval(int milliseconds)
{
    m_stallIntervalMs = milliseconds;
}

void DownloadThread::setIdleRestartTicks(int ticks)
{
    m_idleRestartTicks = ticks;
}

void DownloadThread::setDisplayInterval(int milliseconds)
{
    m_displayIntervalMs = milliseconds;
}

// ---------------------------------------------------------------- segments

DownloadSegment *DownloadThread::createSegment(int i)
{
    auto *seg = new DownloadSegment(this);
    seg->index = i;
    seg->maxRetries = maxRetries;
    seg->idleRestartTicks = m_idleRestartTicks;
    seg->displayTimer->setInterval(m_displayIntervalMs);
    seg->gradient = m_runningGradient;
    // The jar is shared by every segment's manager, so it stays the worker's.
    seg->manager->setCookieJar(m_cookieJar);
    m_cookieJar->setParent(this);

    connect(seg->manager, &QNetworkAccessManager::authenticationRequired, this, &DownloadThread::authenticate);
    connect(seg, &DownloadSegment::downloadProgress_s, this, &DownloadThread::updateProgress);
    connect(seg, &DownloadSegment::assembleFile, this, &DownloadThread::assembleFile);
    connect(seg, &DownloadSegment::downloadTrig, this, &DownloadThread::segmentReplied);
    connect(seg, &DownloadSegment::handleSegmentErrors, this, &DownloadThread::handleSegmentErrors);
    connect(seg, &DownloadSegment::handleResumeErrors, this, &DownloadThread::handleResumeErrors);
    connect(seg, &DownloadSegment::startFailedSegment, this, &DownloadThread::startFailedSegment,
            Qt::QueuedConnection);
    connect(seg, &DownloadSegment::rangeRefused, this, &DownloadThread::refuseRange);
    connect(seg, &DownloadSegment::fatalError, this, &DownloadThread::failDownload);
    connect(seg, &DownloadSegment::retriesExhausted, this, &DownloadThread::segmentOutOfRetries);
    if (i == 0) {
        connect(seg, &DownloadSegment::invokeSegmentation, this, &DownloadThread::invokeSegmentation);
        connect(seg, &DownloadSegment::removeFile, this, &DownloadThread::removeFile);
        connect(seg, &DownloadSegment::redirectionRequest, this, &DownloadThread::redirectionRequest);
        connect(seg, &DownloadSegment::authenticationRequest, this, &DownloadThread::authenticationRequest);
        connect(seg, &DownloadSegment::downloadFailed, this, &DownloadThread::downloadFail);
    }
    m_table.store(i, seg);
    return seg;
}

RequestBuilder DownloadThread::requests() const
{
    RequestBuilder builder;
    builder.startUrl = startUrl;
    builder.loginUrl = loginUrl;
    builder.user = user;
    builder.password = password;
    builder.ftpMode = ftpMode;
    builder.userAgent = userAgent;
    builder.referrer = referrer;
    builder.cookie = cookie;
    builder.postData = postData;
    builder.validator = validator.value().toLatin1();
    return builder;
}

void DownloadThread::prepareSegmentRequest(DownloadSegment *seg)
{
    const QString url = currentUrl;
    seg->gradient = m_runningGradient;
    seg->host = hostOf(url);
    seg->baseUrl = url;
    seg->ftp = ftpMode;
    seg->file = m_output.device();
    seg->maxRetries = maxRetries;
    seg->rateLimited = speedLimit > 0;
    seg->knownSize = size > 0 ? size.load() : -1;
    seg->validator = RequestBuilder::headerValue(validator.value().toLatin1());
    m_credentialsUsable = 1;
}

void DownloadThread::applyReadBuffer(DownloadSegment *seg, int sharers) const
{
    const int limit = speedLimit;
    if (limit <= 0 || !seg->reply())
        return;
    seg->readBufferLimit = perTick(qint64(limit) * 1024 / std::max(1, sharers));
    seg->reply()->setReadBufferSize(seg->readBufferLimit);
}

void DownloadThread::sendRangedRequest(DownloadSegment *seg, int sharers)
{
    prepareSegmentRequest(seg);
    const RequestBuilder builder = requests();
    QNetworkRequest request = builder.request(currentUrl);
    qint64 firstByte = -1;
    if (seg->end > 0) {
        firstByte = seg->start + seg->downloaded;
        builder.setRange(request, firstByte, seg->end);
    } else {
        // A range of unknown size can only start over.
        seg->downloaded = 0;
    }
    seg->setReply(seg->manager->get(request), firstByte);
    applyReadBuffer(seg, sharers);
    seg->displayTimer->start(m_displayIntervalMs);
}

// ------------------------------------------------------------ first request

void DownloadThread::startDownload()
{
    if (m_stopped || m_assembling)
        return;
    // Refused before anything is sent: it would run commands of its own,
    // or go to the site without the proxy the user named.
    QString refusal = FtpAddressCheck::problem(currentUrl.value());
    if (refusal.isEmpty())
        refusal = ProxyChoice::refusalFor(QUrl::fromEncoded(currentUrl.value().trimmed().toUtf8()));
    if (!refusal.isEmpty()) {
        failDownload(refusal);
        return;
    }
    if (!recordOnDisk) {
        m_waitingForRecord = true;
        return;
    }
    m_waitingForRecord = false;
    DownloadSegment *seg0 = segment(0);
    if (!seg0)
        seg0 = createSegment(0);
    verifyMirrorUrls(mirrors);
    // Held from the first request on: the reply may take its time, and the
    // name must not be given to another download meanwhile.
    claimOutputPath();

    if (cookie.value().isEmpty())
        cookie = RequestBuilder::cookieFromFile(cookieFile);
    const RequestBuilder builder = requests();
    QNetworkRequest request = builder.request(currentUrl);

    prepareSegmentRequest(seg0);
    seg0->file = nullptr;
    seg0->awaitingFirstProgress = true;
    seg0->rateLimited = false;
    QNetworkReply *reply = builder.sendFirst(seg0->manager, request);
    // A form is sent once: it is never split into ranges.
    if (!postData.isEmpty())
        targetSegments = 1;
    // The limit applies once the size is known (invokeSegmentation): a reply
    // of unknown size is not limited at all.
    seg0->setReply(reply, -1);
    seg0->displayTimer->start(m_displayIntervalMs);
    qDebug() << "Sending first GET request...";
}

void DownloadThread::recordStored()
{
    recordOnDisk = true;
    if (m_waitingForRecord && !m_paused && !m_stopped)
        startDownload();
}

void DownloadThread::invokeSegmentation(qint64 total)
{
    if (m_stopped || m_assembling)
        return;
    DownloadSegment *seg0 = segment(0);
    size = total;
    m_redirectCount = 0;
    qDebug() << "Recieved first response...";
    qDebug() << "File Size: " << total;
    if (m_firstReplyPending) {
        m_firstReplyPending = false;
        emit entryReady(slot);
    }
    m_table.setChunk(0, 0, total, seg0->downloaded);

    if (total <= 0)
        targetSegments = std::min(targetSegments.load(), 1);
    else if (total <= 524288)
        targetSegments = 1;
    else if (total <= 1048576)
        targetSegments = std::min(targetSegments.load(), 2);
    seg0->start = 0;
    if (total > 0)
        seg0->end = total;
    seg0->awaitingAllocation = false;
    validator = QString::fromLatin1(FileValidator::of(seg0->reply()));

    // A listed download started again goes on in the file an earlier run of
    // it noted, wherever that stands, rather than under the server's name.
    if (mayOwnNotedFile && !m_output.isOwned() && !m_nameChosenHere && !earlierFile.isKnown())
        takeNotedFile();
    // A restart after the file changed keeps the name the download has.
    if (!nameFixed && !m_output.isOwned() && !earlierFile.isKnown())
        takeNameFromDisposition(seg0);

    claimOutputPath();
    qDebug() << QStringLiteral("\"%1\"").arg(fullPath.value());
    if (!createOutputFile())
        return;
    if (total > 0 && !m_output.reserve(total)) {
        cancelDownload();
        emit downloadFailed(slot, tr("Insufficient disk space!"));
        return;
    }
    seg0->file = m_output.device();
    // From here on a retry or redirect of segment 0 continues its range.
    seg0->ranged = total > 0;
    seg0->rateLimited = speedLimit > 0 && total > 0;
    m_stallTimer->start(m_stallIntervalMs);
    // A download of unknown size is written as it comes: there is no range
    // for the timed writer to work through.
    if (speedLimit > 0 && total > 0)
        setDownloadRate(speedLimit);
    else if (speedLimit > 0)
        seg0->liftRateLimit();

    if (targetSegments < 2) {
        m_allocationPending = false;
        return;
    }
    if (prepareSplitSegment(1) != 0)
        return;
    highestSegment = 1;
    ++m_activeSegments;
    segment(1)->gradient = m_runningGradient;
    qDebug() << "Segmentation started...";
    emit segmentReady(1);
}

// The one rule by which a download's file is made. What stands at its name
// is written only when it is the download's own file (this run's, or the one
// an earlier run noted and that still proves to be that very file) or when
// the user's rule settled the name to be written over; anything else is left
// alone and the download goes beside it under the next numbered name. A name
// this worker chose is always a new file. The window starts the worker only
// once a synced store holds the download, and the file is noted, with where
// it stands, before its first byte.
bool DownloadThread::createOutputFile()
{
    // A restart after the file changed starts its own file over.
    const bool ownFile = m_output.isOwnFileAt(fullPath);
    m_output.close();
    SafeFileOpen::Outcome outcome = SafeFileOpen::Outcome::Missing;
    // Where the earlier file stood at the name, whatever stands there now
    // is not the download's unless it proves so.
    bool earlierAtName = false;
    if (earlierFile.isKnown() && !ownFile) {
        earlierAtName = earlierPath.isEmpty() || earlierPath == fullPath.value();
        outcome = reopenEarlierFile();
    }
    if (outcome != SafeFileOpen::Outcome::Opened && SafeFileName::entryLiesInside(saveDir, fullPath)) {
        if (earlierAtName) {
            if (outcome == SafeFileOpen::Outcome::Missing)
                outcome = m_output.createNew(fullPath);
            else if (outcome == SafeFileOpen::Outcome::NameTaken && mayReplaceFile)
                outcome = m_output.replace(fullPath);
        } else if ((m_nameChosenHere || !mayReplaceFile) && !ownFile) {
            outcome = m_output.createNew(fullPath);
        } else {
            outcome = m_output.replace(fullPath);
        }
        if (outcome == SafeFileOpen::Outcome::NameTaken) {
            // A link, or a file that is not ours, holds the name.
            moveToFreeName();
            outcome = m_output.createNew(fullPath);
        }
    } else if (outcome != SafeFileOpen::Outcome::Opened) {
        outcome = SafeFileOpen::Outcome::Failed;
    }
    if (outcome != SafeFileOpen::Outcome::Opened) {
        cancelDownload();
        emit downloadFailed(slot, fileFailureText(outcome, tr("Unable to create file!")));
        return false;
    }
    // Known as its own from its first byte on, also by a start after a kill.
    if (!noteOwnFile({})) {
        failUnnotedFile(true);
        return false;
    }
    madeFile = true;
    if (fileMade)
        fileMade(fullPath, m_output.proof());
    return true;
}

SafeFileOpen::Outcome DownloadThread::reopenEarlierFile()
{
    const QString path = earlierPath.isEmpty() ? fullPath.value() : std::exchange(earlierPath, QString());
    // Its own file, known by its identity only: written over, never emptied
    // first, and nothing else that stands there now.
    m_output.expect(std::exchange(earlierFile, SafeFileOpen::Identity()));
    return reopenOwnFileAt(path, 0);
}

SafeFileOpen::Outcome DownloadThread::reopenOwnFileAt(const QString &path, qint64 bytesWritten)
{
    // Where a record says the file stands: an absolute path whose last name
    // is a plain entry of its folder.
    const QFileInfo place(path);
    if (!place.isAbsolute() || !SafeFileName::entryLiesInside(place.absolutePath(), path))
        return SafeFileOpen::Outcome::NameTaken;
    const SafeFileOpen::Outcome outcome = m_output.reopen(path, bytesWritten);
    if (outcome == SafeFileOpen::Outcome::Opened && !takeNameOf(path)) {
        m_output.forget();
        return SafeFileOpen::Outcome::NameTaken;
    }
    return outcome;
}

bool DownloadThread::takeNameOf(const QString &path)
{
    if (path == fullPath.value())
        return true;
    if (!ReservedPaths::claim(path, reservationOwner(), this))
        return false;
    const QFileInfo place(path);
    saveDir = place.absolutePath();
    fileName = place.fileName();
    fullPath = path;
    emit correctionEntry(slot);
    return true;
}

bool DownloadThread::noteOwnFile(const QVector<SegmentRecord::Range> &ranges)
{
    // A worker without an id or data folder (a test's) keeps no record: no
    // later start could find one.
    if (dataFolder.isEmpty() || downloadId.isEmpty())
        return true;
    return SegmentRecord::noteFile(dataFolder, downloadId, m_output.proof(), m_output.path(), ranges);
}

void DownloadThread::failUnnotedFile(bool stopSegments)
{
    // Taken first: the calls below may set errno themselves.
    const int cause = errno;
    const QString failure = tr("The file could not be noted in the segment-state file (%1): nothing was "
                               "written to it!")
                                .arg(QString::fromLocal8Bit(std::strerror(cause)));
    // Made just now, it holds nothing to keep; an earlier run's file stays
    // as it is, proven by its earlier note.
    if (m_output.size() == 0) {
        m_output.remove();
    } else {
        m_output.close();
        m_output.forget();
    }
    if (stopSegments)
        cancelDownload();
    emit downloadFailed(slot, failure);
}

QString DownloadThread::fileFailureText(SafeFileOpen::Outcome outcome, const QString &otherwise)
{
    switch (outcome) {
    case SafeFileOpen::Outcome::UntrustedLink:
        return tr("A folder on the way to the file is a link made by another user: nothing was written!");
    case SafeFileOpen::Outcome::UntrustedFolder:
        return tr("A folder on the way to the file belongs to another user and others can write to it: "
                  "nothing was written!");
    default:
        return otherwise;
    }
}

void DownloadThread::takeNameFromDisposition(DownloadSegment *seg)
{
    QNetworkReply *reply = seg->reply();
    if (!reply || !reply->hasRawHeader("Content-Disposition"))
        return;
    // Nothing usable leaves the current name.
    const QString name = ContentDisposition::fileName(reply->rawHeader("Content-Disposition"), fileName.value());
    if (name == fileName.value())
        return;
    prepareDestinationPath(name);
    emit correctionEntry(slot);
}

void DownloadThread::prepareDestinationPath(const QString &name)
{
    QString newName = name;
    QString dir = saveDir;
    const QString parent = QFileInfo(dir).absolutePath();
    if (parent == QDir(defaultDownloadFolder).absolutePath() && !keepAllInOneFolder)
        dir = defaultDownloadFolder + QDir::separator() + categoryForFile(newName);
    // A folder that cannot be made here, or is reached through another
    // user's link, fails the file's creation with the reason.
    SafeFileOpen::makeFolders(dir);
    newName = ReservedPaths::claimUnique(dir, newName, reservationOwner(), this);
    m_nameChosenHere = true;
    saveDir = dir;
    fileName = newName;
    fullPath = dir + QDir::separator() + newName;
}

void DownloadThread::claimOutputPath()
{
    if (ReservedPaths::claim(fullPath, reservationOwner(), this))
        return;
    // Another unfinished download holds the name: never write into its file.
    moveToFreeName();
}

void DownloadThread::moveToFreeName()
{
    // A numbered name (taken from a note of an earlier run, say) goes on to
    // the next number of its own name: NAME(1) to NAME(2), not NAME(1)(1).
    int number = 0;
    const QString unnumbered = ReservedPaths::unnumbered(fileName, &number);
    const QString name = ReservedPaths::claimUnique(saveDir, unnumbered, reservationOwner(), this, number + 1);
    m_nameChosenHere = true;
    fileName = name;
    fullPath = saveDir.value() + QDir::separator() + name;
    emit correctionEntry(slot);
}

// ------------------------------------------------------------- segmentation

int DownloadThread::prepareSplitSegment(int i)
{
    if (i <= 0 || i >= MaxSegments)
        return 1;
    DownloadSegment *seg = segment(i);
    if (!seg)
        seg = createSegment(i);
    m_table.syncChunks(targetSegments);
    const int donorIndex = m_table.largestRemainingChunk(i);
    const qint64 remaining = m_table.chunk(donorIndex)->remaining();
    if (remaining < 0 || remaining <= 600000 || m_fileChanged)
        return 1;
    DownloadSegment *donor = segment(donorIndex);
    if (!donor || double(donor->downloaded) > 0.95 * double(donor->end - donor->start))
        return 1;
    const Chunk *chunk = m_table.chunk(donorIndex);
    seg->start = chunk->start + chunk->downloaded + remaining / 2;
    seg->end = seg->start + (remaining - remaining / 2);
    seg->downloaded = 0;
    seg->done = false;
    seg->ranged = false;
    seg->killed = false;
    seg->paused = false;
    seg->retries = 0;
    seg->awaitingAllocation = true;
    return 0;
}

void DownloadThread::startSegments(int i)
{
    DownloadSegment *seg = segment(i);
    if (!seg || m_stopped || m_assembling)
        return;
    nextMirror();
    prepareSegmentRequest(seg);
    const RequestBuilder builder = requests();
    QNetworkRequest request = builder.request(currentUrl);
    builder.setRange(request, seg->start, seg->end);
    seg->setReply(seg->manager->get(request), seg->start);
    applyReadBuffer(seg, targetSegments);
    // Also lets the idle restart recover a first reply that never comes.
    seg->displayTimer->start(m_displayIntervalMs);
}

void DownloadThread::segmentReplied(qint64 received, qint64 total, int i)
{
    if (m_pausedOnce)
        resumeSegments(received, total, i);
    else if (i > 0)
        segmentAlloc(received, total, i);
}

void DownloadThread::dropSegment(int i)
{
    DownloadSegment *seg = segment(i);
    seg->killed = true;
    seg->stopSegment();
    seg->start = 0;
    seg->end = 0;
    seg->downloaded = 0;
    seg->done = false;
    seg->ranged = false;
    seg->killed = false;
    seg->awaitingAllocation = true;
    m_table.chunk(i)->active = false;
}

// A split whose answer has not come owns no byte: the segment it was split
// from still runs to the end it had.
void DownloadThread::dropUnansweredSplit(int i)
{
    dropSegment(i);
    segment(i)->paused = false;
    --m_activeSegments;
    --highestSegment;
}

void DownloadThread::refuseAllocation(int i, bool otherVersion)
{
    DownloadSegment *seg = segment(i);
    dropSegment(i);
    if (highestSegment == 1) {
        --m_activeSegments;
        highestSegment = 0;
        emit downloadProgress_t(QString(), tr("0 KB/s"), tr("0 KB"), seg->host, i, slot);
        if (!otherVersion) {
            resumeSupported = false;
            segment(0)->watchIdle = false;
            qDebug() << "Resume not supported by the server";
        }
        targetSegments = 1;
        if (speedLimit > 0)
            setDownloadRate(speedLimit);
        continueChain();
        return;
    }
    if (targetSegments > configuredSegments)
        --targetSegments;
    --highestSegment;
    --m_activeSegments;
    m_allocationPending = false;
    if (speedLimit > 0)
        setDownloadRate(speedLimit);
}

void DownloadThread::segmentAlloc(qint64 received, qint64 total, int i)
{
    Q_UNUSED(received)
    DownloadSegment *seg = segment(i);
    if (m_pausedOnce || !seg || !seg->awaitingAllocation)
        return;
    qDebug() << "Segment Allocation of segment: " << i;
    qDebug() << "Segment size: " << total;
    qDebug() << "Expected size: " << seg->end - seg->start;
    seg->awaitingAllocation = false;
    if ((total >= 0 && total < seg->end - seg->start) || total == size) {
        refuseAllocation(i);
        return;
    }
    DownloadSegment *donor = segment(m_table.predecessorOf(i, highestSegment));
    if (donor->start + donor->downloaded < seg->start && seg->reply()) {
        donor->end = seg->start.load();
        m_table.setChunk(i, seg->start, seg->end, seg->downloaded);
        seg->ranged = true;
        m_redirectCount = 0;
    } else {
        qDebug() << "Segment replied too late, needs to be aborted";
        if (m_assembling)
            return;
        dropSegment(i);
        if (targetSegments > configuredSegments)
            --targetSegments;
        --highestSegment;
        --m_activeSegments;
        qDebug() << "Segment: " << i << " aborted";
    }
    continueChain();
    // Each new segment started with a share of the whole target; once the
    // chain has moved, the limit is shared among the segments really running.
    if (speedLimit > 0)
        setDownloadRate(speedLimit);
}

void DownloadThread::continueChain()
{
    const int h = highestSegment;
    if (h >= targetSegments)
        return;
    if (configuredSegments < targetSegments || h >= targetSegments - 1) {
        m_allocationPending = false;
        return;
    }
    if (prepareSplitSegment(h + 1) == 0) {
        ++m_activeSegments;
        highestSegment = h + 1;
        emit segmentReady(h + 1);
    }
}

void DownloadThread::assembleFile()
{
    qDebug() << "Locked: " << (m_assembling ? "true" : "false");
    if (m_assembling || m_stopped)
        return;
    --m_activeSegments;
    if (speedLimit > 0)
        setDownloadRate(speedLimit);
    const qint64 total = size;
    const qint64 covered = m_table.finishedBytes();
    if (total <= 0 || covered >= total) {
        readyToAssemble();
        return;
    }
    if (targetSegments < MaxSegments && !m_pausedOnce) {
        const double d = double(covered);
        if ((total > 54857600 && d < 0.9999 * total) || (total > 5485760 && d < 0.999 * total)
            || (total > 2097152 && d < 0.99 * total))
            addSegment();
    }
}

void DownloadThread::addSegment()
{
    if (m_allocationPending || m_stopped || m_assembling)
        return;
    m_allocationPending = true;
    const int h = highestSegment;
    DownloadSegment *highest = segment(h);
    if (h < MaxSegments - 1 && targetSegments != MaxSegments && !(highest && highest->paused)) {
        if (m_pausedOnce) {
            m_allocationPending = false;
        } else if (h >= targetSegments - 1 && prepareSplitSegment(h + 1) == 0) {
            ++targetSegments;
            ++m_activeSegments;
            highestSegment = h + 1;
            emit segmentReady(h + 1);
        }
    }
}

void DownloadThread::removeSegment()
{
    if (m_stopped || m_assembling)
        return;
    const int h = highestSegment;
    // Only the highest segment can go without leaving a gap in the table.
    DownloadSegment *seg = segment(h);
    if (h <= 0 || !seg || seg->done || !seg->ranged)
        return;
    DownloadSegment *predecessor = segment(m_table.predecessorOf(h, highestSegment));
    if (!predecessor || predecessor->done || predecessor->end != seg->start)
        return;
    predecessor->end = seg->end.load();
    if (!predecessor->paused && !predecessor->reply())
        sendRangedRequest(predecessor, highestSegment);
    dropSegment(h);
    removedSegment = h;
    emit downloadProgress_t(QString(), QString(), QString(), QString(), h, slot);
    --configuredSegments;
    --targetSegments;
    --highestSegment;
    --m_activeSegments;
    qDebug() << slot << " Reply segment perm removed";
}

// ----------------------------------------------------------- pause, resume

void DownloadThread::pauseDownload()
{
    if (m_assembling || m_stopped)
        return;
    m_paused = true;
    m_pausedOnce = true;
    // A download the stall handler paused for lack of network stays watched,
    // so that the next stall report finds the network back and resumes it;
    // one the user paused stays paused.
    if (!stalled)
        m_stallTimer->stop();
    for (int i = 0; i <= highestSegment && i < MaxSegments; ++i) {
        DownloadSegment *seg = segment(i);
        if (!seg || seg->done)
            continue;
        seg->gradient = m_pausedGradient;
        seg->pauseSegment();
        seg->awaitingAllocation = true;
    }
}

void DownloadThread::hardPauseDownload()
{
    m_stallTimer->stop();
    m_autoResumeTimer->stop();
    if (m_assembling || m_stopped)
        return;
    m_paused = true;
    m_pausedOnce = true;
    for (int i = 0; i <= highestSegment && i < MaxSegments; ++i) {
        DownloadSegment *seg = segment(i);
        if (!seg || seg->done)
            continue;
        // Saved as it stands, its range would be fetched twice by the next run.
        if (!seg->ranged && i > 0) {
            dropUnansweredSplit(i);
            continue;
        }
        seg->paused = true;
        seg->awaitingAllocation = true;
        seg->gradient = m_pausedGradient;
        seg->stopSegment();
    }
    // The saved counts must never run ahead of the bytes on disk.
    m_output.close();
}

void DownloadThread::cancelDownload()
{
    m_stallTimer->stop();
    m_autoResumeTimer->stop();
    m_stopped = true;
    for (int i = 0; i < MaxSegments; ++i) {
        DownloadSegment *seg = segment(i);
        if (!seg)
            continue;
        seg->cancelled = true;
        seg->cancelSegment();
    }
    // A finished download's file is the user's now: a late cancel keeps it.
    if (m_assembling)
        m_output.forget();
    else
        m_output.remove();
    ReservedPaths::release(this);
}

SafeFileOpen::Outcome DownloadThread::reopenOutputFile()
{
    const QString path = m_output.path().isEmpty() ? fullPath.value() : m_output.path();
    return m_output.reopen(path, m_table.writtenEnd(highestSegment));
}

void DownloadThread::startOverUnderNewName()
{
    qInfo() << "Another file stands at the download's name: it starts again under a new name";
    // What stands at the old name is not this download's to remove.
    m_output.forget();
    dropSegmentsForNewStart();
    targetSegments = std::max(1, configuredSegments.load());
    m_pausedOnce = false;
    hardResumed = false;
    m_allocationPending = true;
    // The numbered name stays, whatever name the server suggests.
    nameFixed = true;
    moveToFreeName();
    startDownload();
}

void DownloadThread::resume(int first)
{
    if (m_assembling || m_stopped)
        return;
    DownloadSegment *seg0 = segment(0);
    if (!seg0 || seg0->awaitingFirstProgress) {
        // Paused before it was sent or before the server ever answered:
        // nothing to continue.
        m_paused = false;
        if (seg0 || m_waitingForRecord)
            startDownload();
        return;
    }
    const bool wasOpen = m_output.isOpen();
    const SafeFileOpen::Outcome reopened = reopenOutputFile();
    if (reopened == SafeFileOpen::Outcome::NameTaken) {
        startOverUnderNewName();
        return;
    }
    if (reopened != SafeFileOpen::Outcome::Opened) {
        emit downloadFailed(slot, fileFailureText(reopened, tr("File Missing!")));
        return;
    }
    // Written to from now on, the file is no longer what the last note of
    // it says where no birth time is kept.
    if (!wasOpen && !noteOwnFile(writtenRanges())) {
        failUnnotedFile(false);
        return;
    }
    nextMirror();
    m_retryFailureReported = false;
    m_stallTimer->start(m_stallIntervalMs);
    stalled = false;
    bool restarted = false;
    for (int k = first; k <= highestSegment && k < MaxSegments; ++k) {
        DownloadSegment *seg = segment(k);
        if (!seg || seg->done)
            continue;
        if (!seg->ranged && k > 0) {
            dropUnansweredSplit(k);
            continue;
        }
        if (!seg->paused)
            continue;
        m_paused = false;
        seg->paused = false;
        seg->retries = 0;
        seg->resuming = true;
        seg->gradient = m_runningGradient;
        sendRangedRequest(seg, highestSegment + 1);
        restarted = true;
        break;
    }
    if (!restarted)
        m_paused = false;
}

void DownloadThread::resumeSegments(qint64 received, qint64 total, int i)
{
    Q_UNUSED(received)
    DownloadSegment *seg = segment(i);
    if (!seg || !seg->awaitingAllocation || m_stopped || m_assembling)
        return;
    seg->awaitingAllocation = false;
    const qint64 remaining = seg->end - (seg->start + seg->downloaded);
    if (total < 0)
        total = seg->end > 0 ? remaining : 0;
    if (seg->end <= 0 || total >= remaining - 3) {
        seg->resuming = false;
        m_redirectCount = 0;
        if (i < highestSegment)
            emit pausedSegmentReady(i + 1);
        return;
    }
    // Shorter than what is missing: an error page, not the file.
    seg->killed = true;
    seg->stopSegment();
    seg->killed = false;
    seg->awaitingAllocation = true;
    seg->paused = true;
    m_paused = true;
    emit refreshDownload(slot, QStringLiteral("html"));
}

void DownloadThread::refuseRange(int i, qint64 total, bool otherVersion)
{
    DownloadSegment *seg = segment(i);
    if (!seg || m_stopped || m_assembling)
        return;
    if (i > 0 && !m_pausedOnce && seg->awaitingAllocation && !seg->ranged) {
        qDebug() << "Segment Allocation of segment: " << i << "refused";
        seg->awaitingAllocation = false;
        // The running segments keep the version they started with.
        if (otherVersion) {
            qInfo() << "No further segments: file changed on the server";
            m_fileChanged = true;
        }
        refuseAllocation(i, otherVersion);
        return;
    }
    const qint64 remaining = seg->end - (seg->start + seg->downloaded);
    if (total > 0 && total < remaining - 3) {
        seg->paused = true;
        seg->awaitingAllocation = true;
        m_paused = true;
        emit refreshDownload(slot, QStringLiteral("html"));
        return;
    }
    if (otherVersion)
        restartChangedFile();
    else
        restartAsSingleSegment();
}

void DownloadThread::restartChangedFile()
{
    qInfo() << "Download restarts from byte 0: file changed on the server";
    if (++m_changedRestarts > maxRetries) {
        failDownload(tr("The file keeps changing on the server"));
        return;
    }
    m_fileChanged = true;
    dropSegmentsForNewStart();
    targetSegments = 1;
    m_allocationPending = false;
    startDownload();
}

void DownloadThread::dropSegmentsForNewStart()
{
    for (int i = 0; i < MaxSegments; ++i) {
        if (segment(i))
            dropSegment(i);
    }
    if (DownloadSegment *seg0 = segment(0)) {
        seg0->paused = false;
        seg0->resuming = false;
        seg0->retries = 0;
        seg0->watchIdle = true;
    }
    highestSegment = 0;
    m_activeSegments = 0;
    m_paused = false;
    size = 0;
    validator = QString();
    m_firstReplyPending = true;
}

void DownloadThread::restartAsSingleSegment()
{
    qDebug() << "Resume not supported by the server";
    for (int i = 1; i < MaxSegments; ++i) {
        if (segment(i))
            dropSegment(i);
    }
    DownloadSegment *seg0 = segment(0);
    seg0->stopSegment();
    seg0->start = 0;
    seg0->end = size > 0 ? size.load() : 0;
    seg0->downloaded = 0;
    seg0->done = false;
    seg0->paused = false;
    seg0->resuming = false;
    seg0->awaitingAllocation = false;
    seg0->watchIdle = false;
    if (m_restartedWhole)
        ++seg0->retries;
    m_restartedWhole = true;
    m_table.chunk(0)->active = true;
    highestSegment = 0;
    targetSegments = 1;
    m_activeSegments = 0;
    m_paused = false;
    resumeSupported = false;
    if (seg0->retries > maxRetries) {
        segmentOutOfRetries(0, tr("Resume not supported by the server"));
        return;
    }
    sendRangedRequest(seg0, 1);
}

void DownloadThread::startFailedSegment(int i)
{
    DownloadSegment *seg = segment(i);
    // A dropped extra segment has no range left to fetch.
    if (!seg || (seg->end <= 0 && i > 0))
        return;
    qDebug() << "Starting failed segment";
    if (m_stopped || m_assembling)
        return;
    if (m_paused) {
        pauseDownload();
        return;
    }
    if (seg->done || seg->paused)
        return;
    if (i == 0 && seg->awaitingFirstProgress) {
        startDownload();
        return;
    }
    sendRangedRequest(seg, highestSegment + 1);
}

void DownloadThread::downloadFail(QString message, int code)
{
    if (m_assembling || m_stopped)
        return;
    if (code == maxRetries && code > 0) {
        segmentOutOfRetries(0, message);
        return;
    }
    if (highestSegment != 0)
        return;
    stopAll();
    if (size <= 0)
        m_output.remove();
    ReservedPaths::release(this);
    emit downloadFailed(slot, message);
}

void DownloadThread::segmentOutOfRetries(int i, QString text)
{
    Q_UNUSED(i)
    if (m_assembling || m_stopped || m_retryFailureReported)
        return;
    m_retryFailureReported = true;
    if (autoResumeInterval != 0)
        m_autoResumeTimer->start(autoResumeInterval);
    emit downloadFailed(slot, text + QStringLiteral("retry_failed"));
}

void DownloadThread::failDownload(QString message)
{
    if (m_stopped || m_assembling)
        return;
    stopAll();
    ReservedPaths::release(this);
    emit downloadFailed(slot, message);
}

void DownloadThread::stopAll()
{
    m_stopped = true;
    m_stallTimer->stop();
    m_autoResumeTimer->stop();
    for (int i = 0; i < MaxSegments; ++i) {
        if (DownloadSegment *seg = segment(i)) {
            seg->cancelled = true;
            seg->cancelSegment();
        }
    }
    if (!m_output.isOpen())
        return;
    m_output.close();
    // Left as it is, it proves its own also where no birth time is kept:
    // a later start of the download goes on in it.
    noteOwnFile(writtenRanges());
}

void DownloadThread::autoResume()
{
    emit correctAutoResume(slot);
    m_autoResumeTimer->stop();
    resume(0);
}

void DownloadThread::checkFileSize()
{
    m_currentTotal = m_table.downloadedSum(highestSegment);
    if (m_currentTotal == m_previousTotal)
        emit stall(slot);
    m_previousTotal = m_currentTotal;
}

void DownloadThread::nextMirror()
{
    if (mirrors.isEmpty())
        return;
    ++m_mirrorCounter;
    currentUrl = mirrors.at(m_mirrorCounter % mirrors.size());
}

void DownloadThread::handleSegmentErrors(int i, int status)
{
    DownloadSegment *seg = segment(i);
    if (!seg || m_stopped || m_assembling)
        return;
    seg->downloaded = 0;
    seg->end = 0;
    seg->killed = false;
    seg->awaitingAllocation = true;
    m_table.chunk(i)->active = false;
    if (highestSegment == 1) {
        --m_activeSegments;
        highestSegment = 0;
        if (status < 400) {
            resumeSupported = false;
            segment(0)->watchIdle = false;
            qDebug() << "Resume not supported by the server";
        }
        emit downloadProgress_t(QString(), QString(), QString(), QString(), i, slot);
        targetSegments = 1;
        if (speedLimit > 0)
            setDownloadRate(speedLimit);
        if (mirrors.isEmpty()) {
            m_allocationPending = false;
            return;
        }
        resumeSupported = true;
        targetSegments = configuredSegments.load();
    } else if (highestSegment > 1) {
        --highestSegment;
        --m_activeSegments;
        if (speedLimit > 0)
            setDownloadRate(speedLimit);
        if (targetSegments > configuredSegments)
            --targetSegments;
        if (mirrors.isEmpty()) {
            m_allocationPending = false;
            return;
        }
    }
    if (highestSegment == 0 && mirrors.isEmpty()) {
        m_allocationPending = false;
        return;
    }
    const QString current = currentUrl;
    mirrors.removeAll(current);
    if (!mirrors.isEmpty()) {
        ++m_mirrorCounter;
        currentUrl = mirrors.at(m_mirrorCounter % mirrors.size());
    }
    continueChain();
}

void DownloadThread::handleResumeErrors(int i, int status)
{
    DownloadSegment *seg = segment(i);
    if (!seg || m_stopped || m_assembling)
        return;
    QNetworkReply *reply = seg->reply();
    const QString reason = reply ? reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString() : QString();
    const QByteArray location = reply ? reply->rawHeader("Location").trimmed() : QByteArray();
    m_paused = true;
    seg->awaitingAllocation = true;
    int lowestUnfinished = 0;
    for (int j = 0; j < MaxSegments; ++j) {
        const DownloadSegment *other = segment(j);
        if (other && !other->done) {
            lowestUnfinished = j;
            break;
        }
    }
    if (status >= 300 && status < 400) {
        if (status == 307 || !location.isEmpty()) {
            if (location.isEmpty()) {
                emit refreshDownload(slot, reason);
                return;
            }
            seg->displayTimer->stop();
            const QUrl target = QUrl(currentUrl.value()).resolved(QUrl::fromEncoded(location));
            seg->stopSegment();
            redirectionRequest(target.toString(QUrl::FullyEncoded), true);
        } else {
            emit refreshDownload(slot, reason);
        }
        return;
    }
    // The range lies past the end of a file of another size.
    const qint64 total = status == 416 ? FileValidator::unsatisfiedTotal(reply) : -1;
    if (FileValidator::isOtherSize(size, total)) {
        seg->stopSegment();
        restartChangedFile();
        return;
    }
    if ((status == 401 || status == 402) && i == lowestUnfinished) {
        authFromSegment = true;
        seg->stopSegment();
        authenticationRequest();
        return;
    }
    if (status >= 400) {
        seg->stopSegment();
        if (currentUrl.value() != startUrl) {
            seg->displayTimer->stop();
            redirectionRequest(startUrl, true);
            return;
        }
        emit refreshDownload(slot, reason);
    }
}

// --------------------------------------------------- redirects and logins

void DownloadThread::redirectionRequest(QString url, bool resumeMode)
{
    if (m_stopped || m_assembling)
        return;
    if (++m_redirectCount > MaxRedirects) {
        failDownload(tr("Too many redirects!"));
        return;
    }
    currentUrl = url;
    if (resumeMode)
        resume(0);
    else
        startDownload();
}

void DownloadThread::authenticationRequest()
{
    if (m_authCounter < 3) {
            emit requestAuthentication(slot);
        ++m_authCounter;
        m_credentialsUsable = 1;
        return;
    }
    m_authCounter = 0;
    authFromSegment = false;
    emit downloadFailed(slot, m_pausedOnce ? QStringLiteral("Unauthorised! retry_failed")
                                           : QStringLiteral("Unauthorised! "));
}

void DownloadThread::authenticate(QNetworkReply *reply, QAuthenticator *authenticator)
{
    // Another server's question is answered only by the user, through the
    // prompt that its unanswered 401 brings.
    if (!reply || !requests().sendsLoginTo(reply->url()))
        return;
    const QString name = user;
    const QString secret = password;
    if (!name.isEmpty() && !secret.isEmpty() && m_credentialsUsable) {
        authFromSegment = false;
        authenticator->setUser(name);
        authenticator->setPassword(secret);
        m_credentialsUsable = 0;
    }
}

void DownloadThread::removeFile()
{
    // Only a file this download made; never one that was there before.
    m_output.remove();
}

// ------------------------------------------------ completion and progress

void DownloadThread::readyToAssemble()
{
    // Done is reported at the name: it must still lead to the file the
    // segments wrote.
    if (m_output.isOpen()) {
        const SafeFileOpen::Outcome atName = m_output.confirm();
        if (atName == SafeFileOpen::Outcome::NameTaken) {
            startOverUnderNewName();
            return;
        }
        if (atName != SafeFileOpen::Outcome::Opened) {
            failDownload(fileFailureText(atName, tr("File Missing!")));
            return;
        }
    }
    m_assembling = true;
    m_stallTimer->stop();
    for (int i = 0; i < MaxSegments; ++i) {
        DownloadSegment *seg = segment(i);
        if (seg && seg->hasReply() && !seg->done) {
            seg->killed = true;
            qDebug() << "Segment was killed at right place";
            seg->stopSegment();
            seg->start = 0;
            seg->end = 0;
            seg->downloaded = 0;
            seg->awaitingAllocation = true;
            highestSegment = std::max(0, highestSegment - 1);
        }
    }
    assembleFileThread();
}

void DownloadThread::assembleFileThread()
{
    qDebug() << "Download Finished";
    const QString failure = settleFile();
    if (!failure.isEmpty()) {
        failFinishedDownload(failure);
        return;
    }
    finishedSize = m_output.size();
    if (expectedChecksum.isEmpty()) {
        m_output.close();
        noteOwnFile(writtenRanges());
        ReservedPaths::release(this);
        reportEnd();
        return;
    }
    emit calculatingHash(slot);
    const QString digest = hashFile();
    m_output.close();
    noteOwnFile(writtenRanges());
    ReservedPaths::release(this);
    emit hashResult(slot, digest);
    reportEnd();
}

void DownloadThread::reportEnd()
{
    // Closed, the file is known by the identity it was left with, which
    // tells it apart from a later file at its name even without a birth time.
    if (fileEnded)
        fileEnded(fullPath, m_output.proof());
    emit doneEntry(slot);
}

QString DownloadThread::settleFile()
{
    if (!m_output.isOpen())
        return QString();
    const DownloadSegment *seg0 = segment(0);
    const qint64 known = size;
    const qint64 length = known > 0 ? known : (seg0 ? qint64(seg0->downloaded) : -1);
    QString reason;
    // Whatever an earlier, longer attempt left past the end goes.
    if (length >= 0 && m_output.size() > length && !m_output.resize(length, &reason))
        return tr("Unable to cut the file to its size: %1").arg(reason);
    if (!m_output.syncData(&reason))
        return tr("Unable to write the file to the disk: %1").arg(reason);
    return QString();
}

void DownloadThread::failFinishedDownload(const QString &message)
{
    qInfo() << "The finished file could not be settled:" << message;
    stopAll();
    ReservedPaths::release(this);
    emit downloadFailed(slot, message);
}

QString DownloadThread::hashFile() const
{
    // Through the download's own descriptor: whatever stands at its name
    // now is not what it wrote.
    QString failure;
    const QByteArray digest =
        m_output.digest(checksumType == 0 ? QCryptographicHash::Md5 : QCryptographicHash::Sha1, &failure);
    if (!failure.isEmpty())
        return tr("Unable to read the file: %1").arg(failure);
    return QString::fromLatin1(digest.toHex());
}

QString DownloadThread::calc_size(qint64 bytes) const
{
    return ProgressText::size(bytes);
}

QString DownloadThread::formatTimeLeft(float speed, float downloaded) const
{
    return ProgressText::timeLeft(size, speed, downloaded);
}

void DownloadThread::updateProgress(QString status, QString speed, QString downloaded, int index)
{
    const qint64 total = size;
    const float totalSpeed = m_table.rateSum(highestSegment);
    const qint64 sum = m_table.downloadedSum(highestSegment);
    const qint64 shown = total > 0 ? std::min(sum, total) : sum;
    const QString downloadedText = calc_size(shown);
    const QString percentText = ProgressText::percent(float(shown), float(total));
    const QString timeLeftText = formatTimeLeft(totalSpeed, float(sum));
    QString speedText = ProgressText::speed(totalSpeed);
    QString amount = downloadedText;
    const DownloadSegment *seg0 = segment(0);
    if (highestSegment == 0 && seg0 && seg0->reply()) {
        speedText = speed;
        if (seg0->reply()->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() > 300)
            amount = tr("0 bytes");
    }
    if (!resumeSupported) {
        downloaded += tr(" (no resume support)");
        if (index != 0) {
            emit correctDisplay();
            return;
        }
    }
    const DownloadSegment *reporting = segment(index);
    emit dSizeEntry(slot, amount, percentText, timeLeftText);
    emit downloadProgress_t(status, speed, downloaded, reporting ? reporting->host.value() : QString(), index, slot);
    emit this->totalSpeed(slot, speedText);
    if (m_paused) {
        emit dSizeEntry(slot, amount, percentText, QStringLiteral("---"));
        emit this->totalSpeed(slot, tr("0 KB/s"));
    }
}

qint64 DownloadThread::perTick(qint64 bytesPerSecond) const
{
    // Limited segments write once per display tick.
    return std::max<qint64>(1, bytesPerSecond * m_displayIntervalMs / 1000);
}

void DownloadThread::setDownloadRate(int kbps)
{
    qDebug() << "Speed: " << kbps;
    qDebug() << "ActiveSegments: " << m_activeSegments;
    if (m_activeSegments < 0 || kbps < 0)
        return;
    speedLimit = kbps;
    const qint64 bytes = kbps == 0 ? UnlimitedShare : qint64(kbps) * 1024;
    const qint64 share = perTick(bytes / (m_activeSegments + 1));
    for (int i = 0; i <= highestSegment && i < MaxSegments; ++i) {
        DownloadSegment *seg = segment(i);
        if (!seg)
            continue;
        if (kbps == 0 || seg->end <= 0) {
            // Unlimited again: back to writing as bytes arrive, with the
            // usual bounded read buffer, instead of a huge timed share.
            seg->liftRateLimit();
            continue;
        }
        seg->readBufferLimit = share;
        seg->applyReadBuffer = true;
        seg->rateLimited = true;
        // Capped at once, so that the network layer stops buffering ahead.
        if (seg->reply())
            seg->reply()->setReadBufferSize(share);
    }
}

QString DownloadThread::categoryForFile(const QString &name) const
{
    return m_categories.categoryForFile(name);
}

void DownloadThread::setCategories(const CategoryRule &categories)
{
    m_categories = categories;
}

void DownloadThread::setupSegmentGradients(bool flat)
{
    if (flat) {
        m_runningGradient.setStops({{0, QColor(40, 86, 156)}, {1, QColor(40, 86, 156)}});
        m_pausedGradient.setStops({{0, QColor(0, 128, 0)}, {1, QColor(0, 128, 0)}});
    } else {
        m_runningGradient.setStops({{0, Qt::white}, {0.5, QColor(0, 0, 128)}});
        m_pausedGradient.setStops({{0, Qt::white}, {0.5, QColor(0, 128, 0)}});
    }
}

void DownloadThread::verifyMirrorUrls(QStringList &urls)
{
    if (urls.isEmpty())
        return;
    QStringList kept;
    for (const QString &url : qAsConst(urls)) {
        if (url.contains(QLatin1String("ftp://")))
            continue;
        if (!url.contains(QLatin1String("http://")) && !url.contains(QLatin1String("https://")))
            continue;
        kept.append(url);
    }
    urls = kept;
}

// ------------------------------------------------------------ hard resume

void DownloadThread::restartFromZero(const SafeFileOpen::Identity &noted, const QString &notedPath)
{
    qDebug() << "No saved segment state: starting again from byte 0";
    hardResumed = false;
    highestSegment = 0;
    size = 0;
    // The same name is written again, whatever name the server suggests.
    nameFixed = true;
    // Whatever the list says, only a file proven its own is written over.
    earlierFile = noted.provesFile() ? noted : SafeFileOpen::Identity();
    earlierPath = noted.provesFile() ? notedPath : QString();
    mayReplaceFile = false;
    mayOwnNotedFile = false;
    startDownload();
}

void DownloadThread::takeNotedFile()
{
    // Read once: a later file of this worker is made by its own rules.
    mayOwnNotedFile = false;
    const SegmentRecord record = SegmentRecord::read(dataFolder, downloadId, MaxSegments);
    if (!record.file.provesFile())
        return;
    earlierFile = record.file;
    earlierPath = record.fileAt;
    // The list may say the file at the name is the download's; the note
    // knows better.
    mayReplaceFile = overwriteChosen;
}

void DownloadThread::hardResume()
{
    SegmentRecord record = SegmentRecord::read(dataFolder, downloadId, MaxSegments);
    m_output.expect(record.file);
    // Killed before its first save, a download has no segments to continue:
    // it starts again from byte 0, in the file its note names. A state file
    // that cannot be read may hold them: the resume fails instead.
    if (record.state == SegmentRecord::State::Absent) {
        restartFromZero(record.file, record.fileAt);
        return;
    }
    hardResumed = true;
    m_paused = true;
    m_pausedOnce = true;
    emit entryReady(slot);
    if (record.state != SegmentRecord::State::Found) {
        emit downloadFailed(slot, tr("File error!"));
        return;
    }
    // Read-write without truncation: every segment writes at its own offset,
    // in the file where the record says it stands.
    m_output.close();
    const SafeFileOpen::Outcome outcome =
        reopenOwnFileAt(record.fileAt.isEmpty() ? fullPath.value() : record.fileAt, record.writtenEnd());
    if (outcome == SafeFileOpen::Outcome::NameTaken) {
        startOverUnderNewName();
        return;
    }
    if (outcome != SafeFileOpen::Outcome::Opened) {
        const QString otherwise =
            outcome == SafeFileOpen::Outcome::Missing ? tr("File Missing!") : tr("File error!");
        emit downloadFailed(slot, fileFailureText(outcome, otherwise));
        return;
    }
    // Counts past the end of a file that was cut short are not on disk:
    // those bytes are fetched again instead of trusted.
    const qint64 onDisk = m_output.size();
    record.keepWithin(onDisk);
    // Sized and written to from now on, the file is no longer what the
    // record says of it where no birth time is kept: noted first.
    if (!noteOwnFile(record.ranges)) {
        failUnnotedFile(false);
        return;
    }
    madeFile = true;
    if (size <= 0)
        size = record.largestEnd();
    if (size > 0 && onDisk < size && !m_output.resize(size)) {
        emit downloadFailed(slot, tr("Insufficient disk space!"));
        return;
    }
    const QVector<SegmentRecord::Range> &ranges = record.ranges;
    const int count = ranges.size();
    highestSegment = count - 1;
    targetSegments = std::max(targetSegments.load(), count);
    configuredSegments = std::max(configuredSegments.load(), 1);
    m_firstReplyPending = false;
    m_allocationPending = false;
    if (!segment(0))
        createSegment(0);

    bool unfinished = false;
    for (int k = 0; k < count; ++k) {
        DownloadSegment *seg = segment(k) ? segment(k) : createSegment(k);
        const SegmentRecord::Range &range = ranges.at(k);
        seg->file = m_output.device();
        seg->host = hostOf(currentUrl);
        seg->start = range.start;
        seg->end = range.end;
        seg->downloaded = range.downloaded;
        // A range of unknown size (end 0) has nothing to continue from.
        seg->ranged = range.end > 0;
        m_table.setChunk(k, range.start, range.end, range.downloaded);
        if (range.end > 0 && range.end - range.start <= range.downloaded) {
            seg->done = true;
            seg->downloaded = range.end - range.start;
            seg->gradient = m_runningGradient;
            seg->downloadedText = calc_size(range.end - range.start);
            seg->speedText = QStringLiteral("---");
            seg->statusText = tr("Done!");
        } else {
            seg->gradient = m_pausedGradient;
            seg->paused = true;
            seg->awaitingAllocation = true;
            unfinished = true;
            // The speed limit is shared among the extra segments still running.
            if (k > 0)
                ++m_activeSegments;
        }
    }
    if (unfinished) {
        m_stallTimer->start(m_stallIntervalMs);
        resume(0);
    } else {
        assembleFile();
    }
}

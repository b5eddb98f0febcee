#include "DownloadSegment.h"

#include "DownloadNetworkManager.h"
#include "FileValidator.h"
#include "LoginMask.h"
#include "ProgressText.h"

#include <QDebug>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstring>
#include <limits>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Bytes moved from the reply to the file per read; also the bound of what the
// network layer buffers for an unlimited segment.
constexpr qint64 ReadChunk = 256 * 1024;
constexpr qint64 UnlimitedReadBuffer = 512 * 1024;
// Written bytes are handed to the disk in runs of this size while the
// download goes on.
constexpr qint64 WriteBehindRun = 8 * 1024 * 1024;

int httpStatus(const QNetworkReply *reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

QString reasonPhrase(const QNetworkReply *reply)
{
    return reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
}

// The network layer's message names the address it failed on, login and all.
QString shownErrorText(const QNetworkReply *reply)
{
    return LoginMask::masked(reply->errorString());
}

// "bytes A-B/T": the first byte A and the total T (-1 when "*").
bool parseContentRange(const QByteArray &value, qint64 *first, qint64 *total)
{
    const QByteArray text = value.trimmed();
    if (!text.startsWith("bytes "))
        return false;
    const int dash = text.indexOf('-');
    const int slash = text.indexOf('/');
    if (dash < 0 || slash < dash)
        return false;
    bool ok = false;
    *first = text.mid(6, dash - 6).trimmed().toLongLong(&ok);
    if (!ok)
        return false;
    const QByteArray totalText = text.mid(slash + 1).trimmed();
    *total = totalText == "*" ? -1 : totalText.toLongLong(&ok);
    return ok;
}

bool isDiskFull(int error)
{
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

std::atomic<int> headerTimeoutMs{30000};

} // namespace

DownloadSegment::DownloadSegment(QObject *parent)
    : QObject(parent)
    , manager(new DownloadNetworkManager(this))
    , displayTimer(new QTimer(this))
    , gradient(QLinearGradient(0, 0, 0, 20))
    , m_headerTimer(new QTimer(this))
{
    displayTimer->setInterval(1000);
    m_headerTimer->setSingleShot(true);
    connect(m_headerTimer, &QTimer::timeout, this, &DownloadSegment::abandonHeadlessReply);
    connect(displayTimer, &QTimer::timeout, this, &DownloadSegment::enableUpdateDisplay);
    connect(manager, &QNetworkAccessManager::finished, this, &DownloadSegment::downloadFinished);
}

DownloadSegment::~DownloadSegment()
{
    releaseReply();
}

void DownloadSegment::setHeaderTimeout(int milliseconds)
{
    headerTimeoutMs = milliseconds;
}

int DownloadSegment::headerTimeout()
{
    return headerTimeoutMs;
}

void DownloadSegment::setReply(QNetworkReply *newReply, qint64 firstByte)
{
    releaseReply();
    m_requestedFrom = firstByte;
    m_check = ReplyCheck::Unchecked;
    m_replyWritten = 0;
    m_sslErrorText.clear();
    rangeFilled = false;
    ignoreNextFinish = false;
    idleTicks = 0;
    updateDisplay = true;
    if (!newReply)
        return;
    m_reply = newReply;
    m_hasReply = true;
    m_reply->setReadBufferSize(rateLimited && readBufferLimit > 0 ? readBufferLimit : UnlimitedReadBuffer);
    // Whatever comes after the head shows that it ended.
    m_headerTimer->start(headerTimeoutMs);
    connect(m_reply, &QNetworkReply::metaDataChanged, m_headerTimer, &QTimer::stop);
    connect(m_reply, &QNetworkReply::readyRead, m_headerTimer, &QTimer::stop);
    connect(m_reply, &QNetworkReply::downloadProgress, m_headerTimer, &QTimer::stop);
    // Headers alone already tell the size and whether the range was honoured.
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &DownloadSegment::saveToDisk);
    connect(m_reply, &QNetworkReply::readyRead, this, &DownloadSegment::saveToDisk);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &DownloadSegment::showProgress_t);
    connect(m_reply, &QNetworkReply::sslErrors, this, &DownloadSegment::recordSslErrors);
    requestClock.start();
}

void DownloadSegment::releaseReply()
{
    m_headerTimer->stop();
    if (!m_reply)
        return;
    QNetworkReply *old = m_reply;
    m_reply = nullptr;
    m_hasReply = false;
    old->disconnect(this);
    old->abort();
    old->deleteLater();
}

void DownloadSegment::pauseSegment()
{
    paused = true;
    rate = 0;
    if (!m_reply)
        return;
    // What already arrived is valid and costs nothing to keep.
    if (m_check == ReplyCheck::Accepted && file && !cancelled)
        writeAvailable(-1);
    if (!m_reply)
        return;
    releaseReply();
    displayTimer->stop();
    retries = 0;
    statusText = tr("Paused") + QStringLiteral(" ...");
    speedText = tr("0 KB/s");
    emit downloadProgress_s(statusText, speedText, downloadedText, index);
}

void DownloadSegment::stopSegment()
{
    if (!m_reply)
        return;
    if (m_check == ReplyCheck::Accepted && file && !cancelled && !paused)
        writeAvailable(-1);
    releaseReply();
    displayTimer->stop();
    rate = 0;
    if (file)
        file->flush();
}

void DownloadSegment::cancelSegment()
{
    killed = true;
    rate = 0;
    releaseReply();
    displayTimer->stop();
}

void DownloadSegment::liftRateLimit()
{
    rateLimited = false;
    readBufferLimit = 0;
    applyReadBuffer = false;
    if (m_reply) {
        m_reply->setReadBufferSize(UnlimitedReadBuffer);
        // Reading is what lets the network layer fetch more: drain at once.
        if (checkReply() == ReplyCheck::Accepted && file && !paused && !cancelled)
            writeAvailable(-1);
    }
}

QString DownloadSegment::calc_size(qint64 bytes) const
{
    return ProgressText::size(bytes);
}

bool DownloadSegment::replySuccessful() const
{
    if (ftp)
        return m_reply->error() == QNetworkReply::NoError;
    const int status = httpStatus(m_reply);
    return status >= 200 && status < 300;
}

DownloadSegment::ReplyCheck DownloadSegment::checkReply()
{
    if (m_check != ReplyCheck::Unchecked || !m_reply)
        return m_check;
    if (!ftp && !m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        return ReplyCheck::Unchecked;
    if (!replySuccessful()) {
        m_check = ReplyCheck::Failed;
        return m_check;
    }
    // A ranged request may only be written when the server sends exactly
    // that range of the same file; anything else would land at the wrong
    // offset or mix two versions of the file.
    if (m_requestedFrom >= 0) {
        const bool partial = isPartialReply();
        const bool otherVersion = showsOtherVersion();
        qint64 first = -1;
        qint64 total = -1;
        const bool rangeOk = m_requestedFrom == 0
                             || (partial && parseContentRange(m_reply->rawHeader("Content-Range"), &first, &total)
                                 && first == m_requestedFrom);
        if (!rangeOk || otherVersion) {
            m_check = ReplyCheck::Refused;
            const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
            // A part of another version, or an FTP file, is no error page:
            // its length must not read as a short one.
            const bool page = !otherVersion || (!ftp && !partial);
            const qint64 announced = length.isValid() && page ? length.toLongLong() : -1;
            releaseReply();
            rate = 0;
            emit rangeRefused(index, announced, otherVersion);
            return ReplyCheck::Refused;
        }
    }
    m_check = ReplyCheck::Accepted;
    return m_check;
}

bool DownloadSegment::isPartialReply() const
{
    // Our FTP client answers a range it could continue with Content-Range.
    if (ftp)
        return m_reply->hasRawHeader("Content-Range");
    return httpStatus(m_reply) == 206;
}

bool DownloadSegment::showsOtherVersion() const
{
    // FTP names no version, but its size still tells another one.
    if (knownSize > 0) {
        qint64 first = 0;
        qint64 total = -1;
        if (isPartialReply()) {
            parseContentRange(m_reply->rawHeader("Content-Range"), &first, &total);
        } else {
            const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
            total = length.isValid() ? length.toLongLong() : -1;
        }
        if (FileValidator::isOtherSize(knownSize, total))
            return true;
    }
    // A whole-file answer to If-Range comes from a server that ignores
    // ranges or holds another version, and a part may come from one that
    // ignores If-Range: the version the answer names tells which.
    return FileValidator::namesOtherVersion(m_reply, validator);
}

void DownloadSegment::handleFirstReply()
{
    awaitingFirstProgress = false;
    qint64 total = -1;
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid())
        total = length.toLongLong();
    qint64 first = 0;
    qint64 rangeTotal = -1;
    if (!ftp && httpStatus(m_reply) == 206
        && parseContentRange(m_reply->rawHeader("Content-Range"), &first, &rangeTotal) && first == 0)
        total = rangeTotal;
    emit invokeSegmentation(total);
}

bool DownloadSegment::writeAvailable(qint64 maxBytes)
{
    if (!file || !file->isOpen())
        return false;
    qint64 budget = maxBytes < 0 ? std::numeric_limits<qint64>::max() : maxBytes;
    if (m_buffer.size() < ReadChunk)
        m_buffer.resize(ReadChunk);
    while (m_reply && budget > 0) {
        const qint64 available = m_reply->bytesAvailable();
        if (available <= 0)
            break;
        const qint64 rangeEnd = end;
        const qint64 room = rangeEnd > 0 ? rangeEnd - start - downloaded : available;
        if (room <= 0)
            break;
        const qint64 wanted = std::min({available, room, ReadChunk, budget});
        const qint64 got = m_reply->read(m_buffer.data(), wanted);
        if (got <= 0)
            break;
        const qint64 offset = start + downloaded;
        int error = 0;
        const qint64 written = writeAt(offset, m_buffer.constData(), got, &error);
        if (written > 0) {
            downloaded += written;
            m_replyWritten += written;
        }
        if (written != got) {
            qDebug() << "Write failed at offset" << offset << strerror(error);
            releaseReply();
            rate = 0;
            emit fatalError(isDiskFull(error) ? tr("Insufficient disk space!") : tr("File error!"));
            return false;
        }
        budget -= got;
    }
    if (end > 0 && downloaded >= end - start)
        completeRange();
    return true;
}

qint64 DownloadSegment::writeAt(qint64 offset, const char *data, qint64 length, int *error)
{
    // Positioned writes: segments share the file and never rely on its position.
    qint64 done = 0;
    while (done < length) {
        const ssize_t n = ::pwrite(file->handle(), data + done, size_t(length - done), off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            *error = n < 0 ? errno : ENOSPC;
            break;
        }
        done += n;
    }
    writeBehind(offset, done);
    return done;
}

void DownloadSegment::writeBehind(qint64 offset, qint64 length)
{
    if (offset != m_unsentFrom + m_unsentLength) {
        m_unsentFrom = offset;
        m_unsentLength = 0;
    }
    m_unsentLength += length;
    if (m_unsentLength < WriteBehindRun)
        return;
    // Only a start: it waits for nothing, and what it cannot do the sync does.
    ::sync_file_range(file->handle(), off_t(m_unsentFrom), off_t(m_unsentLength), SYNC_FILE_RANGE_WRITE);
    m_unsentFrom += m_unsentLength;
    m_unsentLength = 0;
}

bool DownloadSegment::worthWriting() const
{
    // Small reads are gathered into fewer, larger writes; whatever is left
    // when the reply ends is drained by downloadFinished.
    const qint64 available = m_reply->bytesAvailable();
    const qint64 rangeEnd = end;
    // A small read buffer never holds a whole chunk: half of it will do.
    const qint64 cap = m_reply->readBufferSize();
    const qint64 enough = cap > 0 ? std::min(ReadChunk, cap / 2) : ReadChunk;
    return available >= enough || m_reply->isFinished()
           || (rangeEnd > 0 && available >= rangeEnd - start - downloaded);
}

void DownloadSegment::saveToDisk()
{
    if (!m_reply)
        return;
    idleTicks = 0;
    if (checkReply() != ReplyCheck::Accepted)
        return;
    if (awaitingFirstProgress)
        handleFirstReply();
    if (!m_reply || !file || rangeFilled)
        return;
    if (paused || cancelled) {
        releaseReply();
        return;
    }
    // The worker hears of the accepted range before the first write, which
    // may already complete a short range.
    noticeAcceptedReply();
    if (m_reply && !(rateLimited && end > 0) && worthWriting())
        writeAvailable(-1);
}

void DownloadSegment::noticeAcceptedReply()
{
    // Progress signals are rationed by the network layer; the worker must
    // learn of an accepted range as soon as its first bytes are here.
    if (!m_reply || done || !awaitingAllocation)
        return;
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    resuming = false;
    emit downloadTrig(m_replyWritten + m_reply->bytesAvailable(), length.isValid() ? length.toLongLong() : -1, index);
}

void DownloadSegment::saveToDiskTimed()
{
    if (!m_reply || !file) {
        qDebug() << "Reply segment aborted: " << index;
        return;
    }
    if (checkReply() != ReplyCheck::Accepted) {
        qDebug() << "Reply segment invalid status code: " << index;
        return;
    }
    if (awaitingFirstProgress)
        handleFirstReply();
    if (!m_reply || rangeFilled)
        return;
    if (paused || cancelled) {
        releaseReply();
        qDebug() << "Reply segment paused or cancelled: " << index;
        return;
    }
    const qint64 before = downloaded;
    writeAvailable(readBufferLimit > 0 ? readBufferLimit : -1);
    if (downloaded != before)
        idleTicks = 0;
    if (m_reply && applyReadBuffer) {
        m_reply->setReadBufferSize(readBufferLimit);
        applyReadBuffer = false;
    }
    if (m_reply && m_reply->isFinished() && m_reply->bytesAvailable() == 0)
        downloadFinished(m_reply);
}

void DownloadSegment::updateSpeed(qint64 bytesReceived)
{
    const qint64 elapsed = std::max<qint64>(1, requestClock.isValid() ? requestClock.elapsed() : 1);
    rate = float(bytesReceived) * 1024.0f / float(elapsed);
    speedText = ProgressText::speed(rate);
}

void DownloadSegment::reportTexts(bool force)
{
    if (!force && !updateDisplay && downloaded > 5000)
        return;
    updateDisplay = false;
    emit downloadProgress_s(statusText, speedText, downloadedText, index);
}

void DownloadSegment::showProgress_t(qint64 bytesReceived, qint64 bytesTotal)
{
    if (!m_reply)
        return;
    idleTicks = 0;
    if (checkReply() != ReplyCheck::Accepted)
        return;
    if (awaitingFirstProgress)
        handleFirstReply();
    if (!m_reply || done)
        return;
    updateSpeed(bytesReceived);
    downloadedText = calc_size(downloaded);
    resuming = false;
    if (awaitingAllocation)
        emit downloadTrig(bytesReceived, bytesTotal, index);
    if (!m_reply || done)
        return;
    statusText = tr("Downloading") + QStringLiteral(" ...");
    reportTexts(false);
}

void DownloadSegment::completeRange()
{
    if (done)
        return;
    rangeFilled = true;
    killed = true;
    done = true;
    rate = 0;
    releaseReply();
    displayTimer->stop();
    if (downloaded > end - start)
        downloaded = end - start;
    statusText = tr("Done") + QStringLiteral("!");
    downloadedText = calc_size(downloaded);
    qDebug() << "assembling: " << index;
    emit downloadProgress_s(statusText, speedText, downloadedText, index);
    emit assembleFile();
}

void DownloadSegment::completeUnknownSize()
{
    killed = true;
    done = true;
    rate = 0;
    releaseReply();
    displayTimer->stop();
    updateDisplay = true;
    statusText = tr("Done") + QStringLiteral("!");
    downloadedText = calc_size(downloaded);
    emit downloadProgress_s(statusText, speedText, downloadedText, index);
    emit assembleFile();
}

void DownloadSegment::downloadFinished(QNetworkReply *finishedReply)
{
    if (!m_reply || finishedReply != m_reply)
        return;
    idleTicks = 0;
    const int status = ftp ? 0 : httpStatus(m_reply);
    if (status >= 300) {
        const bool redirect = status < 400;
        if (resuming || (ranged && redirect)) {
            // The worker reads the reply's reason and Location before it goes.
            paused = true;
            displayTimer->stop();
            statusText = reasonPhrase(m_reply);
            emit handleResumeErrors(index, status);
            if (finishedReply == m_reply)
                releaseReply();
            return;
        }
        if (index != 0 && !ranged) {
            releaseReply();
            emit handleSegmentErrors(index, status);
            return;
        }
        if (index == 0 && !ranged) {
            const QString reason = reasonPhrase(m_reply);
            if (status == 401 || status == 402) {
                downloaded = 0;
                releaseReply();
                emit authenticationRequest();
            } else if (status >= 400) {
                releaseReply();
                displayTimer->stop();
                emit removeFile();
                emit downloadFailed(reason, 0);
            } else {
                handleRedirect(status);
            }
            return;
        }
        // A ranged request answered with an error status is retried below.
    } else if (checkReply() == ReplyCheck::Accepted) {
        if (awaitingFirstProgress)
            handleFirstReply();
        noticeAcceptedReply();
        // Under a speed limit the timed writer works through what is left
        // and comes back here once the reply is empty.
        if (m_reply && rateLimited && end > 0 && !paused && !cancelled
            && m_reply->error() == QNetworkReply::NoError && m_reply->bytesAvailable() > 0)
            return;
        if (m_reply && file && !paused && !cancelled)
            writeAvailable(-1);
    }
    // A refused answer may already have made the worker send a new request.
    if (m_reply != finishedReply || done)
        return;

    const QNetworkReply::NetworkError error = m_reply->error();
    if (error == QNetworkReply::NoError) {
        if (m_check != ReplyCheck::Accepted) {
            handleNetworkError();
        } else if (end <= 0 && index == 0) {
            completeUnknownSize();
        } else if (paused) {
            releaseReply();
            displayTimer->stop();
            statusText = tr("Paused") + QStringLiteral(" ...");
            speedText = tr("0 KB/s");
            emit downloadProgress_s(statusText, speedText, downloadedText, index);
        } else {
            restartAfterEarlyEnd();
        }
        return;
    }
    if (error == QNetworkReply::ProxyNotFoundError) {
        // A proxy that cannot be used stays so: retrying changes nothing.
        const QString text = shownErrorText(m_reply);
        releaseReply();
        displayTimer->stop();
        statusText = text;
        emit downloadProgress_s(statusText, tr("0 KB/s"), downloadedText, index);
        emit fatalError(text);
        return;
    }
    if (!m_sslErrorText.isEmpty() || error == QNetworkReply::SslHandshakeFailedError) {
        const QString text = m_sslErrorText.isEmpty() ? shownErrorText(m_reply) : m_sslErrorText;
        releaseReply();
        displayTimer->stop();
        statusText = text;
        emit downloadProgress_s(statusText, tr("0 KB/s"), downloadedText, index);
        emit fatalError(tr("SSL error: ") + text);
        return;
    }
    handleNetworkError();
}

void DownloadSegment::handleRedirect(int status)
{
    const QString reason = reasonPhrase(m_reply);
    const QByteArray location = m_reply->rawHeader("Location");
    const QUrl target = QUrl(baseUrl).resolved(QUrl::fromEncoded(location.trimmed()));
    const QString scheme = target.scheme().toLower();
    releaseReply();
    displayTimer->stop();
    if (location.trimmed().isEmpty()) {
        emit removeFile();
        emit downloadFailed(reason.isEmpty() ? tr("Redirect without a target (HTTP %1)").arg(status) : reason, 0);
        return;
    }
    if (!target.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")
                              && scheme != QLatin1String("ftp"))) {
        emit fatalError(tr("Unsupported redirect target: %1").arg(LoginMask::masked(QString::fromLatin1(location))));
        return;
    }
    downloaded = 0;
    emit redirectionRequest(target.toString(QUrl::FullyEncoded), false);
}

void DownloadSegment::handleNetworkError()
{
    const QString errorText = shownErrorText(m_reply);
    QString reason = reasonPhrase(m_reply);
    if (reason.isEmpty())
        reason = errorText;
    releaseReply();
    countFailedAttempt(errorText, reason);
}

void DownloadSegment::abandonHeadlessReply()
{
    if (!m_reply || m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        return;
    qDebug() << "No complete head within" << headerTimeoutMs << "ms: segment" << index;
    if (awaitingFirstProgress) {
        restartSilentFirstRequest();
        return;
    }
    const QString text = tr("The server did not finish its headers in time");
    releaseReply();
    countFailedAttempt(text, text);
}

void DownloadSegment::countFailedAttempt(const QString &errorText, const QString &reason)
{
    rate = 0;
    speedText = tr("0 KB/s");
    if (!killed && end > 0 && retries <= maxRetries) {
        if (!ranged)
            downloaded = 0;
        statusText = reason + tr(" (Retry Attempt: ") + QString::number(retries) + QStringLiteral(")");
        ++retries;
        killed = false;
        emit downloadProgress_s(statusText, speedText, downloadedText, index);
        emit startFailedSegment(index);
        return;
    }
    displayTimer->stop();
    if (!killed && end > 0) {
        if (!ranged)
            downloaded = 0;
        statusText = reason + tr("Paused... (Retry Attempts exceeded: ") + QString::number(retries)
                     + QStringLiteral(")");
        // Left paused so that a later resume continues it.
        paused = true;
        awaitingAllocation = true;
        emit downloadProgress_s(statusText, speedText, downloadedText, index);
        emit retriesExhausted(index, errorText);
        return;
    }
    statusText = reason;
    emit downloadProgress_s(statusText, speedText, downloadedText, index);
    if (retries > maxRetries)
        emit downloadFailed(errorText, maxRetries);
    else if (index == 0)
        emit downloadFailed(errorText, 0);
}

void DownloadSegment::restartAfterEarlyEnd()
{
    // A reply that brought bytes is simply continued; one that brought none
    // counts as a failed attempt, so a server that keeps closing early ends
    // in the retry limit instead of a request loop.
    const bool progressed = m_replyWritten > 0;
    if (!progressed && retries > maxRetries) {
        handleNetworkError();
        return;
    }
    if (!progressed)
        ++retries;
    releaseReply();
    rate = 0;
    statusText = tr("Retrying ...");
    emit startFailedSegment(index);
}

void DownloadSegment::enableUpdateDisplay()
{
    updateDisplay = true;
    if (!paused && watchIdle)
        ++idleTicks;
    else
        idleTicks = 1;
    if (rateLimited && end > 0)
        saveToDiskTimed();
    else if (m_reply && m_check == ReplyCheck::Accepted && file && !paused && !cancelled)
        writeAvailable(-1); // a slow reply's gathered bytes wait one tick at most
    if (idleTicks < idleRestartTicks)
        return;
    idleTicks = 0;
    if (awaitingFirstProgress && !paused && !cancelled) {
        restartSilentFirstRequest();
        return;
    }
    if (killed || done || end <= 0 || retries > maxRetries || cancelled || !stallRestart || paused)
        return;
    releaseReply();
    rate = 0;
    if (!ranged)
        downloaded = 0;
    statusText = tr("Retrying ...");
    killed = false;
    emit downloadProgress_s(statusText, tr("0 KB/s"), downloadedText, index);
    emit startFailedSegment(index);
}

void DownloadSegment::restartSilentFirstRequest()
{
    // A server that never answers the first request must not leave the
    // download waiting for ever: it is asked again, then given up.
    const QString errorText = tr("No answer from the server");
    releaseReply();
    if (retries >= maxRetries) {
        displayTimer->stop();
        statusText = errorText;
        emit downloadProgress_s(statusText, tr("0 KB/s"), downloadedText, index);
        emit downloadFailed(errorText, 0);
        return;
    }
    ++retries;
    // The abandoned request's connection may never come free: the retry
    // would wait behind it instead of asking the server again.
    manager->clearConnectionCache();
    statusText = tr("Retrying ...");
    emit startFailedSegment(index);
}

void DownloadSegment::recordSslErrors(const QList<QSslError> &errors)
{
    // Certificates are verified: the errors are kept for the failure message
    // and the handshake is left to fail.
    if (!errors.isEmpty())
        m_sslErrorText = errors.first().errorString();
}

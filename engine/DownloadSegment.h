#ifndef DOWNLOADSEGMENT_H
#define DOWNLOADSEGMENT_H

#include "Guarded.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QLinearGradient>
#include <QList>
#include <QObject>
#include <QSslError>
#include <QString>

#include <atomic>

class QFile;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// One request of a download: a GET or POST for one byte range, written
// straight into the worker's shared output file at the range's own offset.
// Lives in its worker's thread; the GUI thread only reads the published
// fields (atomics and guarded texts).
class DownloadSegment : public QObject
{
    Q_OBJECT
public:
    explicit DownloadSegment(QObject *parent = nullptr);
    ~DownloadSegment() override;

    // How long a request may wait for the whole head of its reply (30 s):
    // a server that never ends its headers would otherwise grow them in
    // memory for ever. Tests shorten it.
    static void setHeaderTimeout(int milliseconds);
    static int headerTimeout();

    // The current reply; worker thread only.
    QNetworkReply *reply() const { return m_reply; }
    // Replaces the current reply (the old one is scheduled for deletion) and
    // prepares the checks of its first bytes: firstByte is the offset the
    // request asked for, -1 when it carries no Range header.
    void setReply(QNetworkReply *newReply, qint64 firstByte);
    // Safe from any thread: a reply is outstanding.
    bool hasReply() const { return m_hasReply.load(); }

    void pauseSegment();
    void stopSegment();
    void cancelSegment();
    // Back to writing as bytes arrive, with the usual bounded read buffer.
    void liftRateLimit();
    QString calc_size(qint64 bytes) const;

    // The shared output file, not owned.
    QFile *file = nullptr;
    QElapsedTimer requestClock;
    QNetworkAccessManager *manager = nullptr;

    Guarded<QString> statusText;
    Guarded<QString> speedText;
    Guarded<QString> downloadedText;
    Guarded<QString> host;
    QString baseUrl;

    // Bytes start to end - 1 belong to the segment; end 0 = size unknown.
    std::atomic<qint64> start{0};
    std::atomic<qint64> end{0};
    std::atomic<qint64> downloaded{0};
    std::atomic<bool> done{false};
    std::atomic<bool> ranged{false};

    bool cancelled = false;
    bool rateLimited = false;
    bool stallRestart = true;
    bool awaitingAllocation = true;
    bool killed = false;
    bool updateDisplay = true;
    bool rangeFilled = false;
    bool paused = false;
    int index = 0;
    int retries = 0;
    qint64 readBufferLimit = 0;
    qint64 idleTicks = 0;
    bool applyReadBuffer = false;
    bool awaitingFirstProgress = false;
    bool resuming = false;
    bool ftp = false;
    bool watchIdle = true;
    bool ignoreNextFinish = false;
    QTimer *displayTimer = nullptr;
    Guarded<QLinearGradient> gradient;
    float rate = 0;

    // Set by the worker: retries allowed after network errors, and the
    // number of silent display ticks after which the request is restarted.
    int maxRetries = 40;
    int idleRestartTicks = 81;
    // Set by the worker before each request: what the download knows of the
    // file (its size, -1 when unknown, and its validator), against which a
    // ranged answer is checked so that no other version's bytes are written.
    qint64 knownSize = -1;
    QByteArray validator;

signals:
    void segmentFinished(int index);
    void downloadProgress_s(QString status, QString speed, QString downloaded, int index);
    void assembleFile();
    void segmentSuccess();
    void downloadTrig(qint64 bytesReceived, qint64 bytesTotal, int index);
    void downloadFailed(QString text, int code);
    void startFailedSegment(int index);
    void invokeSegmentation(qint64 bytesTotal);
    void removeFile();
    void redirectionRequest(QString location, bool resumeMode);
    void authenticationRequest();
    void handleResumeErrors(int index, int status);
    void handleSegmentErrors(int index, int status);
    // A request that asked for a range got another answer; nothing of it
    // was written. bytesTotal is the length the reply announced (-1: none);
    // otherVersion: the answer shows that the file changed on the server.
    void rangeRefused(int index, qint64 bytesTotal, bool otherVersion);
    // The download cannot go on: a write failed, TLS failed, or a redirect
    // could not be followed.
    void fatalError(QString message);
    // Every retry after a network error is used up (the text is the error).
    void retriesExhausted(int index, QString text);

public slots:
    void downloadFinished(QNetworkReply *finishedReply);
    void saveToDisk();
    void saveToDiskTimed();
    void showProgress_t(qint64 bytesReceived, qint64 bytesTotal);
    void enableUpdateDisplay();
    void recordSslErrors(const QList<QSslError> &errors);

private:
    enum class ReplyCheck { Unchecked, Accepted, Failed, Refused };

    ReplyCheck checkReply();
    bool replySuccessful() const;
    bool isPartialReply() const;
    bool showsOtherVersion() const;
    void handleFirstReply();
    void noticeAcceptedReply();
    bool writeAvailable(qint64 maxBytes);
    qint64 writeAt(qint64 offset, const char *data, qint64 length, int *error);
    // Starts writing the bytes just written to the disk in the background,
    // a large run at a time, so that the sync at the end has little left.
    void writeBehind(qint64 offset, qint64 length);
    bool worthWriting() const;
    void completeRange();
    void completeUnknownSize();
    void reportTexts(bool force);
    void updateSpeed(qint64 bytesReceived);
    void handleRedirect(int status);
    void handleNetworkError();
    // One failed attempt under the retry rules; the reply is already gone.
    void countFailedAttempt(const QString &errorText, const QString &reason);
    void abandonHeadlessReply();
    void restartAfterEarlyEnd();
    void restartSilentFirstRequest();
    void releaseReply();

    QNetworkReply *m_reply = nullptr;
    QTimer *m_headerTimer = nullptr;
    std::atomic<bool> m_hasReply{false};
    qint64 m_requestedFrom = -1;
    ReplyCheck m_check = ReplyCheck::Unchecked;
    qint64 m_replyWritten = 0;
    // The run of written bytes whose write-back is not started yet.
    qint64 m_unsentFrom = 0;
    qint64 m_unsentLength = 0;
    QString m_sslErrorText;
    QByteArray m_buffer;
};

#endif

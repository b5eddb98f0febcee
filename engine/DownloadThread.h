#ifndef DOWNLOADTHREAD_H
#define DOWNLOADTHREAD_H

#include "CategoryRule.h"
#include "Guarded.h"
#include "OutputFile.h"
#include "SafeFileOpen.h"
#include "SegmentRecord.h"
#include "SegmentTable.h"

#include <QByteArray>
#include <QLinearGradient>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

class DownloadSegment;
class QAuthenticator;
class QNetworkCookieJar;
class QNetworkReply;
class QTimer;
class RequestBuilder;

// The worker of one download: fetches one URL in up to 32 ranged segments
// into one pre-sized file. It lives in its slot's QThread, is commanded only
// by queued invocations of its slots by name and reports only by signals.
//
// The window writes the configuration fields below while the worker is idle,
// before it moves the worker to its thread. Fields the worker changes while
// it runs and the window reads are atomics or Guarded values.
class DownloadThread : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaxSegments = SegmentTable::Size;

    explicit DownloadThread(QObject *parent = nullptr);
    ~DownloadThread() override;

    // Safe from any thread; null until the worker created segment i.
    DownloadSegment *segment(int i) const;

    // What proves the file the download made and writes (OutputFile::proof),
    // where that file stands, and the ranges of segments 0 to the highest as
    // they are; read in the worker's thread or while the worker stands still.
    // Unknown and empty before the file exists.
    SafeFileOpen::Identity fileIdentity() const;
    QString ownFilePath() const;
    QVector<SegmentRecord::Range> writtenRanges() const;

    void setCategories(const CategoryRule &categories);
    void setupSegmentGradients(bool flat);
    QString categoryForFile(const QString &name) const;
    QString formatTimeLeft(float speed, float downloaded) const;

    // Shorter intervals for tests; the defaults are 40 s and 81 ticks of 1 s.
    void setStallInterval(int milliseconds);
    void setIdleRestartTicks(int ticks);
    void setDisplayInterval(int milliseconds);

    // --- configuration written by the window before a start ---
    QString startUrl;
    Guarded<QString> currentUrl;
    Guarded<QString> saveDir;
    Guarded<QString> fileName;
    QString oldFileName;
    Guarded<QString> fullPath;
    // Total size; 0 or negative while unknown. Hard resume takes it from the record.
    std::atomic<qint64> size{0};
    std::atomic<int> targetSegments{0};
    std::atomic<int> configuredSegments{0};
    std::atomic<int> highestSegment{0};
    int maxRetries = 40;
    int slot = -1;
    bool segmentsShown = true;
    bool free = true;
    std::atomic<bool> resumeSupported{true};
    bool hardResumed = false;
    QString defaultDownloadFolder;
    QString downloadId;
    QString dataFolder;
    Guarded<QString> user;
    Guarded<QString> password;
    // The address the user and password were given for (its scheme, host and
    // port); empty means the start URL. Cookies always belong to the start URL.
    Guarded<QString> loginUrl;
    QStringList mirrors;
    int autoResumeInterval = 60000;
    std::atomic<int> removedSegment{0};
    Guarded<QByteArray> cookie;
    QByteArray userAgent;
    QByteArray referrer;
    QByteArray cookieFile;
    QByteArray postData;
    bool keepAllInOneFolder = false;
    // Set by the window's stall handler before it pauses the download for
    // lack of network; such a pause keeps the stall timer running.
    std::atomic<bool> stalled{false};
    std::atomic<bool> authFromSegment{false};
    std::atomic<int> speedLimit{0};
    int checksumType = 0;
    QByteArray expectedChecksum;
    bool ftpMode = false;
    bool nameFixed = false;
    // The file's version as the first accepted answer named it: its strong
    // ETag, else its Last-Modified; empty when it had neither. Every later
    // ranged request carries it in If-Range. Written by the window before a
    // hard resume, read by it for the current-list store.
    Guarded<QString> validator;
    // Set by the window before the start: whatever stands at the settled
    // name may be written over (the user chose to, or it is this download's
    // own file). Otherwise the file is made new, and a name taken meanwhile
    // moves the download to the next numbered name.
    bool mayReplaceFile = true;
    // The worker opened its file for writing: the file is this download's.
    std::atomic<bool> madeFile{false};
    // Set by the window before the start, for a download whose hand-over is
    // not yet safe in a store: told, in the worker's thread, of each file it
    // makes as soon as it made it, before any byte is written.
    std::function<void(const QString &path, const SafeFileOpen::Identity &file)> fileMade;
    // Set with fileMade: told, in the worker's thread, of the file it ended
    // in (cut, synced, and hashed when asked) and its identity as the worker
    // left it, just before doneEntry.
    std::function<void(const QString &path, const SafeFileOpen::Identity &file)> fileEnded;
    // Set by the window before the start: the file an earlier run of this
    // download made (a run a kill ended) stands at earlierPath, or at
    // fullPath when that is empty. Written over when it is still that very
    // file, which the download then goes on under; anything else there is
    // left alone.
    SafeFileOpen::Identity earlierFile;
    QString earlierPath;
    // Set by the window before a start of a listed download: the file noted
    // for its id in the segment-state file, which an earlier run made (and a
    // kill may have ended before the list knew of it), is taken as
    // earlierFile, wherever the note says it stands, when the note can prove
    // it. Whatever else stands at the download's name is written over only
    // when the user chose to overwrite.
    bool mayOwnNotedFile = false;
    bool overwriteChosen = false;
    // The size of the finished file, read from its own descriptor before
    // doneEntry; -1 until then.
    std::atomic<qint64> finishedSize{-1};
    // Cleared by the window before the start of a download that no synced
    // store holds yet: the worker then sends nothing and makes no file until
    // recordStored() tells it that one does, so that a kill never leaves a
    // file no record names.
    std::atomic<bool> recordOnDisk{true};

signals:
    void downloadProgress_t(QString status, QString speed, QString downloaded, QString host, int segment, int slot);
    void segmentReady(int index);
    void entryReady(int slot);
    void doneEntry(int slot);
    void calculatingHash(int slot);
    void hashResult(int slot, QString digest);
    void dSizeEntry(int slot, QString downloaded, QString percent, QString timeLeft);
    void totalSpeed(int slot, QString speed);
    void downloadFailed(int slot, QString message);
    void pausedSegmentReady(int index);
    void correctionEntry(int slot);
    void requestAuthentication(int slot);
    void stall(int slot);
    void refreshDownload(int slot, QString reason);
    void correctDisplay();
    void correctAutoResume(int slot);

public slots:
    void startDownload();
    // A synced store holds the download now: a start that waited for it goes
    // on, unless the download was paused or ended meanwhile.
    void recordStored();
    void hardResume();
    void cancelDownload();
    void pauseDownload();
    void hardPauseDownload();
    void invokeSegmentation(qint64 total);
    void startSegments(int i);
    void assembleFile();
    void segmentAlloc(qint64 received, qint64 total, int i);
    void updateProgress(QString status, QString speed, QString downloaded, int index);
    QString calc_size(qint64 bytes) const;
    void downloadFail(QString message, int code);
    void addSegment();
    void resume(int first);
    void startFailedSegment(int i);
    void resumeSegments(qint64 received, qint64 total, int i);
    void readyToAssemble();
    void checkFileSize();
    void authenticate(QNetworkReply *reply, QAuthenticator *authenticator);
    void assembleFileThread();
    // Tells fileEnded, then the window, that the download ended in its file.
    void reportEnd();
    void removeFile();
    void redirectionRequest(QString url, bool resumeMode);
    void authenticationRequest();
    void handleResumeErrors(int i, int status);
    void handleSegmentErrors(int i, int status);
    void autoResume();
    void verifyMirrorUrls(QStringList &urls);
    void setDownloadRate(int kbps);
    void removeSegment();

private slots:
    void segmentReplied(qint64 received, qint64 total, int i);
    void refuseRange(int i, qint64 total, bool otherVersion);
    void failDownload(QString message);
    void segmentOutOfRetries(int i, QString text);

private:
    DownloadSegment *createSegment(int i);
    // Built from the parameters as they are now: the window may change the
    // login while the download runs.
    RequestBuilder requests() const;
    void prepareSegmentRequest(DownloadSegment *seg);
    // Continues seg from start + downloaded (or from 0 when its size is unknown).
    void sendRangedRequest(DownloadSegment *seg, int sharers);
    void applyReadBuffer(DownloadSegment *seg, int sharers) const;
    void takeNameFromDisposition(DownloadSegment *seg);
    void prepareDestinationPath(const QString &name);
    // Holds the output path in the shared registry, or moves to a free name
    // when another unfinished download holds it.
    void claimOutputPath();
    // The next free numbered name in the same folder, held from now on.
    void moveToFreeName();
    // Creates (or writes over) the output file at the full path, or goes on
    // in the earlier run's file, or fails the download; the only way the
    // file is opened for a first write.
    bool createOutputFile();
    // The earlier run's file, reopened to be written from byte 0 when it is
    // still that very file; Missing or NameTaken when it is not there.
    SafeFileOpen::Outcome reopenEarlierFile();
    // The download's own file at path, reopened without truncation, under
    // whose name it then goes on; NameTaken when something else stands
    // there or another unfinished download holds that name.
    SafeFileOpen::Outcome reopenOwnFileAt(const QString &path, qint64 bytesWritten);
    // The download goes on in its own file at path, under path's name;
    // false when another unfinished download holds that name.
    bool takeNameOf(const QString &path);
    // Notes the file in the segment-state file as it is now, with ranges;
    // false when the note could not be written (errno tells why).
    bool noteOwnFile(const QVector<SegmentRecord::Range> &ranges);
    // A file no note names is given no byte: a start after a kill could
    // not tell it from another file put at its name. The file is closed as
    // it is (removed when it was just made and is still empty), the
    // segments stopped when asked, and the download fails with the
    // system's reason (errno).
    void failUnnotedFile(bool stopSegments);
    // Why the file could not be opened, for the user: a folder on the way
    // that another user controls, or else otherwise.
    static QString fileFailureText(SafeFileOpen::Outcome outcome, const QString &otherwise);
    QString reservationOwner() const;
    int prepareSplitSegment(int i);
    void continueChain();
    void dropSegment(int i);
    void dropUnansweredSplit(int i);
    void refuseAllocation(int i, bool otherVersion = false);
    void restartAsSingleSegment();
    // The server holds another version of the file: everything starts over
    // from byte 0 in one segment, as a new download into the same file.
    void restartChangedFile();
    // Every segment dropped and the first one readied to fetch from byte 0:
    // the window shows a new download from its first reply on.
    void dropSegmentsForNewStart();
    void nextMirror();
    // The download's own file again, to continue it, or still at its name
    // while it is open; the only way it is reopened.
    SafeFileOpen::Outcome reopenOutputFile();
    // Something else stands at the name now: the download starts again from
    // byte 0 under the next free numbered name and leaves that thing alone.
    void startOverUnderNewName();
    // Killed before any save of its progress, the download starts again
    // from byte 0: into the file it noted as its own when that still stands
    // where it was noted, else into a new file, beside whatever stands there.
    void restartFromZero(const SafeFileOpen::Identity &noted, const QString &notedPath);
    // The file noted for this download's id becomes earlierFile when the
    // note can prove it.
    void takeNotedFile();
    // Cuts the finished file to its size and brings its data to the disk, on
    // this thread; the failure's text for the user, empty once it is done.
    QString settleFile();
    // The last step failed: the download is reported failed, never done.
    void failFinishedDownload(const QString &message);
    QString hashFile() const;
    qint64 perTick(qint64 bytesPerSecond) const;
    void stopAll();

    SegmentTable m_table;
    OutputFile m_output;
    // The current name was picked by this worker, not by the window.
    bool m_nameChosenHere = false;
    QTimer *m_stallTimer = nullptr;
    QTimer *m_autoResumeTimer = nullptr;
    QNetworkCookieJar *m_cookieJar = nullptr;
    QLinearGradient m_runningGradient;
    QLinearGradient m_pausedGradient;
    QLinearGradient m_spareGradient;
    CategoryRule m_categories;
    QString m_dispositionName;
    qint64 m_previousTotal = 0;
    qint64 m_currentTotal = 0;
    int m_activeSegments = 0;
    int m_authCounter = 0;
    int m_credentialsUsable = 1;
    int m_mirrorCounter = 0;
    int m_redirectCount = 0;
    int m_stallIntervalMs = 40000;
    int m_idleRestartTicks = 81;
    int m_displayIntervalMs = 1000;
    bool m_paused = false;
    bool m_pausedOnce = false;
    bool m_allocationPending = true;
    bool m_assembling = false;
    bool m_firstReplyPending = true;
    bool m_restartedWhole = false;
    // Another version was seen: no more splits, they would only be refused.
    bool m_fileChanged = false;
    int m_changedRestarts = 0;
    bool m_retryFailureReported = false;
    // Cancelled or failed: every later event is ignored.
    bool m_stopped = false;
    // The start waits for recordStored().
    bool m_waitingForRecord = false;
};

#endif

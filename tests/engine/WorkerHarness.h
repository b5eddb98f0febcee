#ifndef WORKERHARNESS_H
#define WORKERHARNESS_H

#include "engine/DownloadThread.h"

#include <QObject>
#include <QStringList>
#include <QThread>
#include <QUrl>

// Runs one DownloadThread in its own QThread the way the main window does:
// fields written while idle, moved to the thread, commanded by queued calls,
// its signals received queued on the test's thread.
class WorkerHarness : public QObject
{
    Q_OBJECT
public:
    explicit WorkerHarness(QObject *parent = nullptr);
    ~WorkerHarness() override;

    // Target folder, file name and segments; the worker shortens its long
    // intervals so that recovery tests stay fast.
    void configure(const QUrl &url, const QString &dir, const QString &name, int segments);
    void start(const char *slotName = "startDownload");
    void invoke(const char *slotName);
    void invoke(const char *slotName, int argument);
    // Runs the slot in the worker's thread and returns once it has finished.
    void invokeAndWait(const char *slotName);
    bool waitFinished(int timeoutMs = 20000);
    bool finished() const { return doneCount > 0 || !failures.isEmpty(); }
    // Bytes written so far, summed over the segments.
    qint64 written() const;
    // The download's block of the segment-state file, as the window writes it
    // (with the line of its file's identity once the file exists).
    QString stateRecord() const;

    DownloadThread *worker = nullptr;
    QThread thread;
    // Credentials handed over on each credentials request; an empty user
    // retries with whatever the worker has.
    QString answerUser;
    QString answerPassword;

    int doneCount = 0;
    QStringList failures;
    QStringList hashes;
    QStringList refreshReasons;
    QStringList lastSizeTexts;
    QStringList speedTexts;
    int authRequests = 0;
    int stalls = 0;
    int autoResumes = 0;
    int corrections = 0;
    int entries = 0;

signals:
    void ended();

private slots:
    void onDone(int slot);
    void onFailed(int slot, const QString &message);
    void onAuthentication(int slot);
    void onHash(int slot, const QString &digest);
    void onRefresh(int slot, const QString &reason);
    void onSize(int slot, const QString &downloaded, const QString &percent, const QString &timeLeft);
};

#endif

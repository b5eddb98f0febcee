#pragma once

#include "BenchOptions.h"

#include <Categories.h>

#include <QElapsedTimer>
#include <QObject>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

class DownloadThread;

// Drives one download the way the main window does: writes the worker's
// fields while it is idle, moves it to its own thread, invokes its slots by
// name with queued calls and listens to its queued signals.
class BenchRunner : public QObject
{
    Q_OBJECT
public:
    explicit BenchRunner(const BenchOptions &options, QObject *parent = nullptr);
    ~BenchRunner() override;

    void start();

signals:
    // After the "done" or "failed" line is out.
    void finished(int exitCode);

private slots:
    void onDone(int slot);
    void onFailed(int slot, const QString &message);
    void onAuthentication(int slot);
    void onHashResult(int slot, const QString &digest);
    void onSize(int slot, const QString &downloaded, const QString &percent, const QString &timeLeft);
    void onSpeed(int slot, const QString &speed);
    void onRefresh(int slot, const QString &reason);
    void watchWrittenBytes();
    void printProgress();

private:
    DownloadThread *createWorker();
    void configure(DownloadThread *worker) const;
    void launch(const char *slotName);
    void retireWorker();
    qint64 bytesWritten() const;
    void pauseAndResume();
    void restartFromSavedState();
    void finish(int exitCode, const QString &line);
    static QString nameFromUrl(const QString &url);

    BenchOptions m_options;
    Categories m_categories;
    QTemporaryDir m_temporaryData;
    QString m_dataFolder;
    QString m_fileName;
    QString m_downloadId;
    QThread m_thread;
    DownloadThread *m_worker = nullptr;
    QElapsedTimer m_clock;
    QTimer m_watchTimer;
    QTimer m_progressTimer;
    QString m_progressLine;
    QString m_speed;
    bool m_progressChanged = false;
    bool m_pauseDone = false;
    bool m_restartDone = false;
    bool m_finished = false;
};

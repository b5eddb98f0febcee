/*
 * Handles every way out of the program: the Exit action, closing the window, forced exits, and
 * timed automatic exit or shutdown. Each route goes through on_actionExit_triggered, which saves,
 * may stop or ask for confirmation, and then calls app_close. exitStarted makes sure app_close's
 * teardown runs only once. That teardown stops hand-overs and timed saves, queues pending batches,
 * prunes the list as the settings say, writes settings and lists, stops worker threads within one
 * shared deadline and exits. When a shutdown is armed, it also asks ConsoleKit to stop the machine
 * before ending the process at once.
 */
#include "kestRune.h"
#include "SingleApplication.h"
#include "ui_Setting.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {
// Longest wait, in all, for the download threads to stop at exit.
const int threadStopBudgetMs = 4000;
}

void kestRune::on_actionExit_triggered()
{
    if (exitStarted)
        return;
    saveCurrentState();
    const int outcome = savePausedDownloads();
    // Checked again so that the teardown is not repeated if it began while the saves ran.
    if (exitStarted)
        return;
    // Outcome 1 stops the exit unless it is forced. Outcome 0 asks for confirmation when the scdoc
    // setting is on. Any other outcome continues straight to app_close.
    if (outcome == 1 && !forceExit)
        return;
    if (outcome == 0 && settings.ui->scdoc->isChecked() && !forceExit) {
        const QMessageBox::StandardButton answer =
            QMessageBox::information(this, tr("KestRune"), tr("Are you sure you want to exit KestRune?"),
                                     QMessageBox::Yes | QMessageBox::No);
        // The question box runs a modal loop in which autoExit or autoShutdown may already have
        // run app_close, hence the second check.
        if (answer != QMessageBox::Yes || exitStarted)
            return;
    }
    app_close();
}

void kestRune::app_close()
{
    if (exitStarted)
        return;
    // Set before any work, so any re-entry during the teardown returns at once.
    exitStarted = true;
    // Nothing may be acknowledged after the last save; what was taken before
    // is in the journal and comes back at the next start.
    if (auto *application = qobject_cast<SingleApplication *>(QCoreApplication::instance()))
        application->stopTakingHandOvers();
    stateSaveBusy = true;
    // Stopping the timer keeps a periodic save from firing during the final writes.
    saveTimer->stop();
    // Links the user queued are kept even when their batch is still in line.
    queueAllPendingBatches();

    // With an empty list, hasPausedEntries keeps its earlier value.
    if (!currentList.isEmpty()) {
        hasPausedEntries = std::any_of(currentList.cbegin(), currentList.cend(), [](const CurrentDownloads &record) {
            return DownloadStatus::hasWorkLeft(record.cstatus);
        });
    }
    if (!settings.ui->remcomdown->isChecked())
        clearFinishedDownloads();
    // Walks backwards so removeRecordAt does not shift records not yet visited. With remcancdown
    // checked, only Completed records go. Otherwise, if any record has work left, ended records
    // go. If neither applies, every record goes.
    for (int i = currentList.size() - 1; i >= 0; --i) {
        const int status = currentList.at(i).cstatus;
        bool drop = true;
        if (settings.ui->remcancdown->isChecked())
            drop = status == DownloadStatus::Completed;
        else if (hasPausedEntries)
            drop = DownloadStatus::hasEnded(status);
        if (drop)
            removeRecordAt(i);
    }
    keepOnlyNeededRecords();

    writeInterfaceSettings();
    saveCurrentDownloads();
    if (listWriteFailing)
        reportDownloadsLostAtExit();
    saveFinishedDownloads();

    for (QThread &thread : slotThread)
        thread.quit();
    // One deadline serves all the waits, so together they take at most 4000 ms. If the first
    // thread takes 3 s, the rest share the remaining 1 s, and threads still running then are not
    // waited for.
    const QDeadlineTimer deadline(threadStopBudgetMs);
    for (QThread &thread : slotThread)
        thread.wait(deadline);

    trayIcon->hide();
    // _exit ends the process at once, without destructors or atexit handlers, so C stdio buffers
    // are flushed by hand first.
    if (shutdownArmed) {
        QProcess::startDetached(QStringLiteral("dbus-send"),
                                {QStringLiteral("--system"), QStringLiteral("--print-reply"),
                                 QStringLiteral("--dest=org.freedesktop.ConsoleKit"),
                                 QStringLiteral("/org/freedesktop/ConsoleKit/Manager"),
                                 QStringLiteral("org.freedesktop.ConsoleKit.Manager.Stop")});
        QCoreApplication::exit(0);
        std::fflush(nullptr);
        ::_exit(0);
    }
    QCoreApplication::exit(0);
}

void kestRune::handleForceExitWindows()
{
    // forceExit skips both the outcome-1 stop and the confirmation question.
    forceExit = true;
    on_actionExit_triggered();
}

void kestRune::announceAutomaticEnd(const QString &title, bool powerOff)
{
    // The boxes run no event loop of their own: this comes when a download
    // ends or a timer fires, and hand-overs and downloads go on meanwhile.
    if (powerOff) {
        shutdownArmed = true;
        QTimer::singleShot(autoExitDelay, this, &kestRune::autoShutdown);
        auto *box = new QMessageBox(QMessageBox::Warning, title, tr("The computer will be Shutdown in one minute!"),
                                    QMessageBox::Abort, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        connect(box, &QMessageBox::finished, this, [this](int answer) {
            if (answer == QMessageBox::Abort)
                shutdownArmed = false;
        });
        box->open();
        return;
    }
    forceExit = true;
    QTimer::singleShot(autoExitDelay, this, &kestRune::autoExit);
    exitWarningBox.setText(title);
    exitWarningBox.open();
}

void kestRune::autoShutdown()
{
    // An Abort in the warning box clears shutdownArmed, so the timer then does nothing.
    if (!shutdownArmed)
        return;
    forceExit = true;
    on_actionExit_triggered();
}

void kestRune::autoExit()
{
    if (!forceExit)
        return;
    // Cleared so app_close only exits and does not ask ConsoleKit to stop the machine.
    shutdownArmed = false;
    on_actionExit_triggered();
}

void kestRune::closeEvent(QCloseEvent *event)
{
    // The close is always refused here. The window either goes to the tray, when ctti is checked,
    // or ends through the exit path.
    event->ignore();
    if (settings.ui->ctti->isChecked())
        hideToTray(isMaximized());
    else
        on_actionExit_triggered();
}

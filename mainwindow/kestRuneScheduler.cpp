/*
 * Schedules the automatic start and pause of downloads from the Setting dialog's choices.
 * startScheduler and stopScheduler work out the next moment for each side and arm one single-shot
 * precise timer per side through armSchedulerTimer, which also records the moment in
 * scheduledStartAt or scheduledStopAt. When a timer fires, its due handler re-arms it if the
 * moment is still ahead; otherwise it arms the next occurrence and then starts or pauses
 * downloads. A start collects list rows into scheduledRows and sets up to maxconcurrS of them
 * going; startNextScheduledDownload takes the rows one at a time from the front.
 */
#include "kestRune.h"
#include "ui_Setting.h"
#include "ui_kestRune.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QMessageBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QTimer>

#include <algorithm>

namespace {
const int balloonMilliseconds = 10000;
// Index of queueBox that picks the custom queue; defaultQueue is index 0.
const int customQueue = 1;
const int defaultQueue = 0;

// Statuses a scheduled start can set going; the others already run or are done.
bool canStartScheduled(int status)
{
    switch (status) {
    case DownloadStatus::Paused:
    case DownloadStatus::Failed:
    case DownloadStatus::Cancelled:
    case DownloadStatus::Queued:
    case DownloadStatus::QueuedAtExit:
    case DownloadStatus::PausedAtExit:
        return true;
    default:
        return false;
    }
}
}

// Only marks the start side as changed; nothing is armed here.
void kestRune::setStartSched()
{
    // Turning the group off must reach the armed start too, or it still fires.
    if (settings.ui->startSched->isChecked() || sender() == settings.ui->startSched)
        startSchedDirty = true;
}

void kestRune::setStopSched()
{
    if (settings.ui->stopSched->isChecked() || sender() == settings.ui->stopSched)
        stopSchedDirty = true;
}

// Returns an invalid QDateTime when the start group is off or no moment is left.
QDateTime kestRune::nextScheduledStart(const QDateTime &now) const
{
    const Ui::Setting *preferences = settings.ui;
    if (!preferences->startSched->isChecked())
        return QDateTime();
    if (preferences->once->isChecked()) {
        // A start missed by less than a day comes at the same time the next day.
        QDateTime at = preferences->startTimeDate->dateTime();
        if (at < now)
            at = at.addDays(1);
        // Example: a moment set for 09:00 yesterday with now at 10:00 today becomes 09:00
        // tomorrow. One more than a day old is still behind now and gives no start.
        return at < now ? QDateTime() : at;
    }
    // Weekdays by number, Monday first: the locale's day names play no part.
    const QCheckBox *days[] = {preferences->monday,   preferences->tuesday, preferences->wednesday,
                               preferences->thursday, preferences->friday,  preferences->saturday,
                               preferences->sunday};
    const QTime time = preferences->startTime->time();
    // Eight days, 0 to 7, so that today's weekday at an earlier time is found again a week on.
    // Example: on Monday at 10:00, with 09:00 and only Monday ticked, ahead 0 is past and ahead 7
    // gives next Monday.
    for (int ahead = 0; ahead <= 7; ++ahead) {
        const QDate day = now.date().addDays(ahead);
        const QDateTime at(day, time);
        // dayOfWeek runs from 1 for Monday to 7 for Sunday, so subtracting 1 indexes days.
        if (at >= now && days[day.dayOfWeek() - 1]->isChecked())
            return at;
    }
    return QDateTime();
}

QDateTime kestRune::nextScheduledStop(const QDateTime &now) const
{
    if (!settings.ui->stopSched->isChecked())
        return QDateTime();
    // A stop time equal to now is returned as it is; only one already past moves to tomorrow.
    QDateTime at(now.date(), settings.ui->stopTime->time());
    if (at < now)
        at = at.addDays(1);
    return at;
}

// The timer is created and connected to due only on its first call; later calls reuse that
// connection. An invalid at stops the timer and leaves armedAt invalid, which the due handlers
// treat as disarmed.
void kestRune::armSchedulerTimer(QTimer *&timer, QDateTime &armedAt, const QDateTime &at, void (kestRune::*due)())
{
    armedAt = at;
    if (!timer) {
        timer = new QTimer(this);
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        connect(timer, &QTimer::timeout, this, due);
    }
    if (!at.isValid()) {
        timer->stop();
        return;
    }
    // A timer takes an int of milliseconds: far moments are reached in steps.
    const qint64 left = QDateTime::currentDateTime().msecsTo(at);
    // A moment already past gives 0, so the timer fires at once. One further off than
    // schedulerStepMs fires early, and the due handler re-arms it for the rest of the wait.
    timer->start(int(qBound<qint64>(0, left, schedulerStepMs)));
}

void kestRune::showSchedulerBalloon(const QString &title, const QString &text)
{
    completionMessage = false;
    trayIcon->showMessage(title, text, QSystemTrayIcon::Information, balloonMilliseconds);
}

// Arms even when the group is off: an invalid moment then stops a timer armed before.
void kestRune::startScheduler()
{
    const Ui::Setting *preferences = settings.ui;
    const QDateTime at = nextScheduledStart(QDateTime::currentDateTime());
    armSchedulerTimer(scheduledStartTimer, scheduledStartAt, at, &kestRune::scheduledStartDue);
    if (!preferences->startSched->isChecked())
        return;
    const bool once = preferences->once->isChecked();
    // A one-time start with no moment left is unticked and saved, so it is not offered again.
    if (!at.isValid()) {
        if (once) {
            preferences->startSched->setChecked(false);
            settings.saveSettings();
        }
        return;
    }
    QString text = preferences->queueBox->currentIndex() == customQueue
                       ? tr("All downloads in custom queue would start at ")
                       : tr("All paused and queued downloads would start at ");
    if (once)
        text += at.toString(QStringLiteral("hh:mm AP")) + QStringLiteral(" on ")
                + at.toString(QStringLiteral("ddd MMMM d"));
    else
        text += preferences->startTime->time().toString(QStringLiteral("hh:mm AP"));
    showSchedulerBalloon(tr("Scheduler running"), text);
}

void kestRune::stopScheduler()
{
    const QDateTime at = nextScheduledStop(QDateTime::currentDateTime());
    armSchedulerTimer(scheduledStopTimer, scheduledStopAt, at, &kestRune::scheduledStopDue);
    // Invalid only when the stop group is off; the timer was stopped just above.
    if (!at.isValid())
        return;
    showSchedulerBalloon(QStringLiteral("Scheduler running"),
                         QStringLiteral("All running downloads would be paused at ")
                             + settings.ui->stopTime->time().toString(QStringLiteral("hh:mm AP")));
}

void kestRune::scheduledStartDue()
{
    // A timer armed before the side was turned off does nothing.
    if (!scheduledStartAt.isValid())
        return;
    if (QDateTime::currentDateTime() < scheduledStartAt) {
        armSchedulerTimer(scheduledStartTimer, scheduledStartAt, scheduledStartAt, &kestRune::scheduledStartDue);
        return;
    }
    Ui::Setting *preferences = settings.ui;
    if (preferences->once->isChecked()) {
        // Done once: a later start of the program must not run it again.
        armSchedulerTimer(scheduledStartTimer, scheduledStartAt, QDateTime(), &kestRune::scheduledStartDue);
        preferences->startSched->setChecked(false);
        startSchedDirty = false;
        settings.saveSettings();
    } else {
        // One second on, so the moment just reached, which satisfies at >= now, is not chosen
        // again.
        armSchedulerTimer(scheduledStartTimer, scheduledStartAt, nextScheduledStart(scheduledStartAt.addSecs(1)),
                          &kestRune::scheduledStartDue);
    }
    // The timer is re-armed before downloads start, so the next occurrence is set whatever the
    // start does.
    startAllScheduledDownloads();
}

void kestRune::scheduledStopDue()
{
    if (!scheduledStopAt.isValid())
        return;
    // An early firing from a stepped wait only waits again for the same moment.
    if (QDateTime::currentDateTime() < scheduledStopAt) {
        armSchedulerTimer(scheduledStopTimer, scheduledStopAt, scheduledStopAt, &kestRune::scheduledStopDue);
        return;
    }
    // The stop time is a time of day: it comes again tomorrow.
    armSchedulerTimer(scheduledStopTimer, scheduledStopAt, nextScheduledStop(scheduledStopAt.addSecs(1)),
                      &kestRune::scheduledStopDue);
    stopAllScheduledDownloads();
}

// Rows are taken from the front. Out-of-range rows and rows whose status cannot start are dropped,
// and each row taken loses its isScheduled mark. Returns true as soon as one row has been handed
// to starting or resumeDownloadAt, and false when the list runs out.
bool kestRune::startNextScheduledDownload()
{
    while (!scheduledRows.isEmpty()) {
        const int index = scheduledRows.takeFirst();
        if (index < 0 || index >= currentList.size())
            continue;
        CurrentDownloads &record = currentList[index];
        record.isScheduled = false;
        if (!canStartScheduled(record.cstatus))
            continue;
        // A queued download leaves the queue count and begins anew with mode 1; a paused, failed
        // or cancelled one is resumed in its row.
        if (record.cstatus == DownloadStatus::Queued) {
            --queuedCount;
            starting(record.durl, record.flocation, record.fname, record.tsegs, 1, &record);
        } else {
            resumeDownloadAt(index);
        }
        return true;
    }
    return false;
}

void kestRune::startAllScheduledDownloads()
{
    Ui::Setting *preferences = settings.ui;
    // While this is set, starting leaves retired workers undeleted.
    batchResumeRunning = true;
    scheduledRun = true;
    schedulerStartedNow = true;
    scheduledRows.clear();

    const int queue = preferences->queueBox->currentIndex();
    for (int index = 0; index < currentList.size(); ++index) {
        CurrentDownloads &record = currentList[index];
        // The custom queue takes every row with queueNum 1, whatever its status, and marks it. The
        // default choice takes each row that is neither completed nor running.
        if (queue == customQueue && record.queueNum == 1) {
            scheduledRows << index;
            record.isScheduled = true;
        } else if (queue == defaultQueue && record.cstatus != DownloadStatus::Completed
                   && record.cstatus != DownloadStatus::Running) {
            scheduledRows << index;
        }
    }
    if (queue == customQueue) {
        // A stable sort keeps list order among rows with equal schedOrder.
        std::stable_sort(scheduledRows.begin(), scheduledRows.end(), [this](int left, int right) {
            return currentList.at(left).schedOrder < currentList.at(right).schedOrder;
        });
    }

    // Free slots are sought only below maxconcurr. Example: with maxconcurr 2 and maxconcurrS 4,
    // maxconcurr is raised to 4 so that four can start.
    if (preferences->maxconcurr->value() < preferences->maxconcurrS->value())
        preferences->maxconcurr->setValue(preferences->maxconcurrS->value());
    showSchedulerBalloon(tr("Scheduler running"), tr("All paused and queued downloads are being resumed!"));

    // Only downloads that really start take one of the run's places.
    int started = 0;
    while (started < preferences->maxconcurrS->value() && startNextScheduledDownload())
        ++started;
    // A run that set nothing going has no end to wait for; left on, it would
    // hand later downloads the scheduler's exit and power-off choice.
    if (started == 0) {
        scheduledRun = false;
        schedulerStartedNow = false;
    }

    showAllDownloads();
    batchResumeRunning = false;
}

void kestRune::stopAllScheduledDownloads()
{
    showSchedulerBalloon(tr("Scheduler running"), tr("All running downloads are being paused!"));
    // No waiting download of the run may start after the stop time.
    scheduledRun = false;
    schedulerStartedNow = false;
    scheduledRows.clear();
    stopAllDownloads();

    const Ui::Setting *preferences = settings.ui;
    // When both are ticked, turning off the computer is chosen over exiting.
    if (preferences->shutDownCompS->isChecked())
        announceAutomaticEnd(tr("Scheduler Alert"), true);
    else if (preferences->exitDownMan->isChecked())
        announceAutomaticEnd(tr("Scheduler Alert"), false);
}

// Only ends the current run; timers already armed stay armed.
void kestRune::on_actionStop_Scheduler_triggered()
{
    scheduledRun = false;
    schedulerStartedNow = false;
}

// The three end actions behave as one exclusive choice: each handler ticks itself and unticks the
// other two.
void kestRune::on_actionDo_nothing_triggered()
{
    ui->actionDo_nothing->setChecked(true);
    ui->actionTurn_off_computer->setChecked(false);
    ui->actionExit_Download_Manager->setChecked(false);
}

void kestRune::on_actionTurn_off_computer_triggered()
{
    ui->actionDo_nothing->setChecked(false);
    ui->actionTurn_off_computer->setChecked(true);
    ui->actionExit_Download_Manager->setChecked(false);
}

void kestRune::on_actionExit_Download_Manager_triggered()
{
    ui->actionDo_nothing->setChecked(false);
    ui->actionTurn_off_computer->setChecked(false);
    ui->actionExit_Download_Manager->setChecked(true);
}

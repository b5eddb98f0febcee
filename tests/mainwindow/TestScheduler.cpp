/*
 * Tests the window's scheduler. They cover computing the next start and stop moments from the
 * preferences dialog's controls, arming and disarming the start and stop timers, and what a
 * scheduled run does to the download list. A run starts records up to the scheduled concurrency
 * limit and keeps the rest in scheduledRows. It starts the next one as each download ends and,
 * after the last one or on the stop, announces the chosen exit in a message box. Each test builds
 * its own kestRune after init clears the stores and seeds the preferences, and BoxAnswerer answers
 * the boxes and records their texts.
 */
#include "PersistenceTestSupport.h"
#include "ui_Setting.h"
#include "ui_kestRune.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>

using namespace PersistenceTestSupport;

namespace {
// Saturday 12 December 2026; the 14th is a Monday.
const QDate saturday(2026, 12, 12);
// Day numbers in these tests follow QDate::dayOfWeek, where Monday is 1 and Sunday is 7. tickDays
// uses the same numbering.
const QDate monday(2026, 12, 14);
}

class TestScheduler : public QObject
{
    Q_OBJECT

private:
    // Handed to isolate once, before any test constructs a window.
    QTemporaryDir home;

    static void tickDays(kestRune &window, const QList<int> &days)
    {
        const Ui::Setting *preferences = window.settings.ui;
        const QList<QCheckBox *> boxes = {preferences->monday,   preferences->tuesday, preferences->wednesday,
                                          preferences->thursday, preferences->friday,  preferences->saturday,
                                          preferences->sunday};
        // Every box is set, so an unlisted day is unticked and an empty list clears all seven. Day
        // n maps to boxes.at(n - 1).
        for (int day = 1; day <= 7; ++day)
            boxes.at(day - 1)->setChecked(days.contains(day));
    }

    static void addQueueMember(kestRune &window, const QString &name, int slot, int order)
    {
        // Queue members are paused, slotted records in queue 1. Their schedOrder, not their list
        // index, decides which starts first.
        const int index = addSlottedRecord(window, name, DownloadStatus::Paused, slot);
        window.currentList[index].queueNum = 1;
        window.currentList[index].schedOrder = order;
    }

    static bool storedStartSched()
    {
        // Reads the flag back from the persisted settings rather than the checkbox, so tests can
        // see what was written to the store.
        QSettings preferences(QStringLiteral("kestRune Settings"), QStringLiteral("kestRune"));
        return preferences.value(QStringLiteral("startSched")).toBool();
    }

private slots:
    void initTestCase() { isolate(home); }

    void init()
    {
        // No window is built here, so a test can seed extra preferences before constructing its
        // own, as the stored-schedule test does.
        clearStores();
        seedPreferences();
    }

    void nextStartFollowsTheChosenDaysAndDate_data()
    {
        QTest::addColumn<bool>("once");
        QTest::addColumn<QDateTime>("setting");
        QTest::addColumn<QList<int>>("days");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("expected");

        const QDateTime mondayNine(monday, QTime(9, 0));
        const QDateTime eight(monday, QTime(8, 0));
        // Daily mode takes the first ticked day whose start time is after now. At 9:00 Monday with
        // 8:00 set, Monday has passed, so Tuesday 8:00 is next, or the following Monday when only
        // Monday is ticked.
        QTest::newRow("daily, time passed, tomorrow ticked")
            << false << eight << QList<int>{1, 2} << mondayNine << QDateTime(monday.addDays(1), QTime(8, 0));
        QTest::newRow("daily, time passed, only today ticked: next week")
            << false << eight << QList<int>{1} << mondayNine << QDateTime(monday.addDays(7), QTime(8, 0));
        QTest::newRow("daily, later today") << false << QDateTime(monday, QTime(10, 0)) << QList<int>{1}
                                            << mondayNine << QDateTime(monday, QTime(10, 0));
        // From Saturday 9:00 with only Wednesday (3) ticked, Sunday to Tuesday are skipped, giving
        // Wednesday 8:00, two days after the monday constant.
        QTest::newRow("daily, today not ticked: the next ticked day")
            << false << eight << QList<int>{3} << QDateTime(saturday, QTime(9, 0)) << QDateTime(monday.addDays(2), QTime(8, 0));
        // With no day ticked there is nothing to arm, shown as an invalid QDateTime.
        QTest::newRow("daily, no day ticked") << false << eight << QList<int>{} << mondayNine << QDateTime();
        QTest::newRow("once, ahead") << true << QDateTime(monday.addDays(3), QTime(7, 30)) << QList<int>{}
                                     << mondayNine << QDateTime(monday.addDays(3), QTime(7, 30));
        // A one-time start from the day before at a later time of day moves ahead one day: 10:00
        // yesterday becomes 10:00 today, after 9:00. From two days back the result is invalid.
        QTest::newRow("once, yesterday a little later: moved one day")
            << true << QDateTime(monday.addDays(-1), QTime(10, 0)) << QList<int>{} << mondayNine
            << QDateTime(monday, QTime(10, 0));
        QTest::newRow("once, two days back") << true << QDateTime(monday.addDays(-2), QTime(10, 0)) << QList<int>{}
                                             << mondayNine << QDateTime();
    }

    void nextStartFollowsTheChosenDaysAndDate()
    {
        QFETCH(bool, once);
        QFETCH(QDateTime, setting);
        QFETCH(QList<int>, days);
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, expected);

        kestRune window;
        Ui::Setting *preferences = window.settings.ui;
        preferences->startSched->setChecked(true);
        (once ? preferences->once : preferences->daily)->setChecked(true);
        // Both edits are set, because daily mode reads the time edit and one-time mode the
        // date-time edit.
        preferences->startTimeDate->setDateTime(setting);
        preferences->startTime->setTime(setting.time());
        tickDays(window, days);
        // The current moment is passed in, so the expected values do not depend on the real clock.
        QCOMPARE(window.nextScheduledStart(now), expected);
    }

    void nextStopIsTheNextTimeOfDay_data()
    {
        QTest::addColumn<QTime>("stop");
        QTest::addColumn<QTime>("now");
        QTest::addColumn<int>("seconds");
        // The stop is the next occurrence of its time of day. From 23:00 to 1:00 crosses midnight,
        // 7200 seconds; from 9:00 to 10:00 is 3600.
        QTest::newRow("past midnight") << QTime(1, 0) << QTime(23, 0) << 7200;
        QTest::newRow("later today") << QTime(10, 0) << QTime(9, 0) << 3600;
    }

    void nextStopIsTheNextTimeOfDay()
    {
        QFETCH(QTime, stop);
        QFETCH(QTime, now);
        QFETCH(int, seconds);
        kestRune window;
        window.settings.ui->stopSched->setChecked(true);
        window.settings.ui->stopTime->setTime(stop);
        const QDateTime moment(saturday, now);
        QCOMPARE(moment.secsTo(window.nextScheduledStop(moment)), qint64(seconds));
    }

    void theWindowArmsTheStoredScheduleWhenItOpens()
    {
        // Seeded before construction, with times stored as "HH:mm:ss" text, so the constructor
        // itself must load and arm the schedule.
        seedPreferences({{QStringLiteral("startSched"), true},
                         {QStringLiteral("daily"), true},
                         {QStringLiteral("once"), false},
                         {QStringLiteral("monday"), true},
                         {QStringLiteral("startTime"), QStringLiteral("06:30:00")},
                         {QStringLiteral("stopSched"), true},
                         {QStringLiteral("stopTime"), QStringLiteral("07:45:00")}});
        kestRune window;
        QCOMPARE(window.scheduledStartAt.time(), QTime(6, 30));
        // Only Monday is ticked, so the armed start falls on weekday 1.
        QCOMPARE(window.scheduledStartAt.date().dayOfWeek(), 1);
        QCOMPARE(window.scheduledStopAt.time(), QTime(7, 45));
        QVERIFY(window.scheduledStartTimer->isActive());
        QVERIFY(window.scheduledStopTimer->isActive());
        // Loading the preferences is no change: confirming them later re-arms nothing.
        QVERIFY(!window.startSchedDirty);
        QVERIFY(!window.stopSchedDirty);
    }

    void aOneTimeStartLongPastTurnsTheSchedulerOff()
    {
        kestRune window;
        Ui::Setting *preferences = window.settings.ui;
        preferences->startSched->setChecked(true);
        preferences->once->setChecked(true);
        // Two days back is past the one-day shift. The scheduler must untick startSched, store
        // false, and leave the start moment invalid.
        preferences->startTimeDate->setDateTime(QDateTime::currentDateTime().addDays(-2));
        window.startScheduler();
        QVERIFY(!preferences->startSched->isChecked());
        QVERIFY(!storedStartSched());
        QVERIFY(!window.scheduledStartAt.isValid());
    }

    void armingAgainReplacesTheEarlierMomentAndTurningOffDisarms()
    {
        kestRune window;
        Ui::Setting *preferences = window.settings.ui;
        const QDateTime later = QDateTime::currentDateTime().addDays(1);
        preferences->startSched->setChecked(true);
        preferences->once->setChecked(true);
        preferences->startTimeDate->setDateTime(later);
        // Applying the preferences arms the start timer from the one-time date-time set just
        // before.
        window.apply_settings();
        QVERIFY(window.scheduledStartTimer->isActive());

        preferences->startTimeDate->setDateTime(later.addDays(1));
        window.apply_settings();
        // The second apply must replace the armed moment with the new date-time instead of keeping
        // the first.
        QCOMPARE(window.scheduledStartAt, preferences->startTimeDate->dateTime());

        preferences->stopSched->setChecked(true);
        window.apply_settings();
        QVERIFY(window.scheduledStopTimer->isActive());
        preferences->startSched->setChecked(false);
        preferences->stopSched->setChecked(false);
        // With both schedules off, applying stops both timers and clears the start moment to
        // invalid.
        window.apply_settings();
        QVERIFY(!window.scheduledStartTimer->isActive());
        QVERIFY(!window.scheduledStopTimer->isActive());
        QVERIFY(!window.scheduledStartAt.isValid());
    }

    void aFarMomentIsReachedInSteps()
    {
        kestRune window;
        // A QTimer interval is an int of milliseconds, and 30 days, about 2.59 billion ms, is
        // beyond that range. With 20 ms steps the timer must keep firing and rearming without
        // starting a run.
        window.schedulerStepMs = 20;
        window.armSchedulerTimer(window.scheduledStartTimer, window.scheduledStartAt,
                                 QDateTime::currentDateTime().addDays(30), &kestRune::scheduledStartDue);
        // The spy is attached after arming, so it counts only the steps taken afterwards.
        QSignalSpy steps(window.scheduledStartTimer, &QTimer::timeout);
        QTRY_VERIFY_WITH_TIMEOUT(steps.count() >= 2, 20000);
        QVERIFY(window.scheduledStartTimer->isActive());
        QVERIFY(!window.scheduledRun);
    }

    void aOneTimeStartRunsOnceAndADailyStartComesAgain()
    {
        kestRune window;
        Ui::Setting *preferences = window.settings.ui;
        addSlottedRecord(window, QStringLiteral("paused.iso"), DownloadStatus::Paused, 0);
        preferences->startSched->setChecked(true);
        preferences->once->setChecked(true);
        // Armed 50 ms ahead with scheduledStartDue as the member to call when due. QTRY then
        // processes events until it runs.
        window.armSchedulerTimer(window.scheduledStartTimer, window.scheduledStartAt,
                                 QDateTime::currentDateTime().addMSecs(50), &kestRune::scheduledStartDue);
        QTRY_VERIFY_WITH_TIMEOUT(window.scheduledRun, 20000);
        QCOMPARE(window.currentList.at(0).cstatus, int(DownloadStatus::Running));
        // After a one-time run the scheduler turns itself off in the dialog and in the store, and
        // the timer stays stopped.
        QVERIFY(!preferences->startSched->isChecked());
        QVERIFY(!storedStartSched());
        QVERIFY(!window.scheduledStartTimer->isActive());

        addSlottedRecord(window, QStringLiteral("next.iso"), DownloadStatus::Paused, 1);
        preferences->startSched->setChecked(true);
        preferences->daily->setChecked(true);
        tickDays(window, {1, 2, 3, 4, 5, 6, 7});
        const QDateTime soon = QDateTime::currentDateTime().addMSecs(50);
        // The start time is set to soon's time of day, so the rearmed moment can be computed for
        // the check below.
        preferences->startTime->setTime(soon.time());
        // Cleared so the next QTRY waits for the second run, not the first.
        window.scheduledRun = false;
        window.armSchedulerTimer(window.scheduledStartTimer, window.scheduledStartAt, soon,
                                 &kestRune::scheduledStartDue);
        QTRY_VERIFY_WITH_TIMEOUT(window.scheduledRun, 20000);
        QVERIFY(preferences->startSched->isChecked());
        QCOMPARE(window.currentList.at(1).cstatus, int(DownloadStatus::Running));
        // Every day is ticked, so a daily start rearms for tomorrow at the same start time and the
        // timer stays active.
        QCOMPARE(window.scheduledStartAt, QDateTime(soon.date().addDays(1), preferences->startTime->time()));
        QVERIFY(window.scheduledStartTimer->isActive());
    }

    void theCustomQueueStartsInItsOrderUpToTheRunsLimit()
    {
        kestRune window;
        Ui::Setting *preferences = window.settings.ui;
        preferences->queueBox->setCurrentIndex(1);
        // The scheduled limit of 2 is above the general limit of 1. The run raises the general
        // limit to 2, as checked below.
        preferences->maxconcurrS->setValue(2);
        preferences->maxconcurr->setValue(1);
        addQueueMember(window, QStringLiteral("a.iso"), 0, 3);
        addQueueMember(window, QStringLiteral("b.iso"), 1, 1);
        addQueueMember(window, QStringLiteral("c.iso"), 2, 2);
        addSlottedRecord(window, QStringLiteral("outside.iso"), DownloadStatus::Paused, 3);

        // In schedOrder, b (order 1) and c (order 2) fill the two places. a (order 3) waits as
        // scheduledRows entry 0 and is marked isScheduled. outside.iso, in no queue, stays paused.
        window.startAllScheduledDownloads();
        QVERIFY(window.scheduledRun);
        QCOMPARE(window.currentList.at(1).cstatus, int(DownloadStatus::Running));
        QCOMPARE(window.currentList.at(2).cstatus, int(DownloadStatus::Running));
        QCOMPARE(window.currentList.at(0).cstatus, int(DownloadStatus::Paused));
        QCOMPARE(window.currentList.at(3).cstatus, int(DownloadStatus::Paused));
        QCOMPARE(window.scheduledRows, QList<int>{0});
        QVERIFY(window.currentList.at(0).isScheduled);
        QVERIFY(!window.currentList.at(1).isScheduled);
        QCOMPARE(preferences->maxconcurr->value(), 2);
        QVERIFY(!window.batchResumeRunning);
    }

    void eachEndedDownloadOfTheRunStartsTheNextAndTheLastArmsTheSchedulersExit()
    {
        kestRune window;
        Ui::Setting *preferences = window.settings.ui;
        preferences->queueBox->setCurrentIndex(1);
        preferences->maxconcurrS->setValue(1);
        preferences->exitDownMan->setChecked(true);
        // "Do nothing" is chosen for completion, so any exit box here comes from the scheduler's
        // exit option alone.
        window.ui->actionDo_nothing->trigger();
        addQueueMember(window, QStringLiteral("first.iso"), 0, 1);
        addQueueMember(window, QStringLiteral("second.iso"), 1, 2);

        window.startAllScheduledDownloads();
        QCOMPARE(window.scheduledRows, QList<int>{1});
        // Answers each message box with Cancel and collects its title text.
        BoxAnswerer answerer(QMessageBox::Cancel);
        // The first end starts the waiting record and empties scheduledRows. No box appears,
        // because the run still has a download going.
        window.failedEntry(0, QStringLiteral("Not Found"));
        QCOMPARE(window.currentList.at(1).cstatus, int(DownloadStatus::Running));
        QVERIFY(window.scheduledRows.isEmpty());
        QVERIFY(answerer.texts.isEmpty());

        // Ending the last download of the run offers the scheduler's exit. The box may appear
        // after a few event-loop turns, hence QTRY.
        window.failedEntry(1, QStringLiteral("Not Found"));
        QTRY_COMPARE(answerer.texts, QStringList{QStringLiteral("Scheduler Alert")});

        // The run has ended: a later end of the queue follows the completion
        // menu ("Do nothing") and no longer the scheduler's exit.
        QVERIFY(!window.scheduledRun);
        window.startNextWork();
        // A box would show within a few turns of the event loop.
        QTest::qWait(100);
        // Still only the one box from the scheduled run.
        QCOMPARE(answerer.texts.size(), 1);
    }

    void aDownloadAddedDuringARunLeavesItsWaitingRowsInPlace()
    {
        kestRune window;
        Ui::Setting *preferences = window.settings.ui;
        preferences->queueBox->setCurrentIndex(1);
        preferences->maxconcurrS->setValue(1);
        addQueueMember(window, QStringLiteral("first.iso"), 0, 1);
        addQueueMember(window, QStringLiteral("second.iso"), 1, 2);
        window.startAllScheduledDownloads();
        QCOMPARE(window.scheduledRows.size(), 1);
        // The waiting record is remembered by downId, because its index may move.
        const QString waiting = window.currentList.at(window.scheduledRows.first()).downId;

        // New downloads enter the list at its top.
        window.queueDownload(QStringLiteral("http://127.0.0.1:1/new.iso"), home.path(), QStringLiteral("new.iso"), 1);
        // Adding at the top shifts every index, so scheduledRows must be shifted to keep pointing
        // at the same record.
        QCOMPARE(window.currentList.at(window.scheduledRows.first()).downId, waiting);
    }

    void aScheduledStartNeverLowersTheLimit()
    {
        kestRune window;
        window.settings.ui->maxconcurr->setValue(5);
        window.settings.ui->maxconcurrS->setValue(3);
        window.startAllScheduledDownloads();
        // A scheduled limit of 3 below the general 5 leaves the general limit at 5.
        QCOMPARE(window.settings.ui->maxconcurr->value(), 5);
    }

    void onlyDownloadsThatStartTakeThePlacesOfTheDefaultQueue()
    {
        kestRune window;
        // With queueBox at 0 and one place, the Completed record and the Redownloading one take no
        // place. first.iso (index 2) starts and second.iso (index 3) waits.
        window.settings.ui->queueBox->setCurrentIndex(0);
        window.settings.ui->maxconcurrS->setValue(1);
        window.currentList << record(QStringLiteral("done.iso"), DownloadStatus::Completed);
        addSlottedRecord(window, QStringLiteral("busy.iso"), DownloadStatus::Redownloading, 0);
        addSlottedRecord(window, QStringLiteral("first.iso"), DownloadStatus::Paused, 1);
        addSlottedRecord(window, QStringLiteral("second.iso"), DownloadStatus::Paused, 2);

        window.startAllScheduledDownloads();
        QCOMPARE(window.currentList.at(2).cstatus, int(DownloadStatus::Running));
        QCOMPARE(window.currentList.at(3).cstatus, int(DownloadStatus::Paused));
        QCOMPARE(window.scheduledRows, QList<int>{3});
        QVERIFY(window.scheduledRun);
    }

    void aRunWithNothingToStartEndsAtOnce()
    {
        kestRune window;
        window.currentList << record(QStringLiteral("done.iso"), DownloadStatus::Completed);
        // With no startable record the run ends at once and leaves nothing waiting.
        window.startAllScheduledDownloads();
        QVERIFY(!window.scheduledRun);
        QVERIFY(window.scheduledRows.isEmpty());
    }

    void theStopPausesEndsTheRunAndArmsTheChosenExit_data()
    {
        QTest::addColumn<bool>("powerOff");
        QTest::addColumn<bool>("exit");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("boxText");
        // Power off is answered with Abort on the shutdown notice, and exit with Cancel on
        // "Scheduler Alert". The third row chooses neither, so no box shows.
        QTest::newRow("power off") << true << true << int(QMessageBox::Abort)
                                   << QStringLiteral("The computer will be Shutdown in one minute!");
        QTest::newRow("exit") << false << true << int(QMessageBox::Cancel) << QStringLiteral("Scheduler Alert");
        QTest::newRow("nothing") << false << false << int(QMessageBox::Cancel) << QString();
    }

    void theStopPausesEndsTheRunAndArmsTheChosenExit()
    {
        QFETCH(bool, powerOff);
        QFETCH(bool, exit);
        QFETCH(int, answer);
        QFETCH(QString, boxText);

        kestRune window;
        window.settings.ui->shutDownCompS->setChecked(powerOff);
        window.settings.ui->exitDownMan->setChecked(exit);
        addSlottedRecord(window, QStringLiteral("run.iso"), DownloadStatus::Running, 0);
        window.currentList << record(QStringLiteral("waiting.iso"), DownloadStatus::PausedAtExit);
        // A run is simulated with the PausedAtExit record waiting as row 1.
        window.scheduledRun = true;
        window.scheduledRows = {1};

        BoxAnswerer answerer{QMessageBox::StandardButton(answer)};
        // The stop pauses the running record, ends the run and drops the waiting rows before any
        // box is answered.
        window.stopAllScheduledDownloads();
        QCOMPARE(window.currentList.at(0).cstatus, int(DownloadStatus::Paused));
        QVERIFY(!window.scheduledRun);
        QVERIFY(window.scheduledRows.isEmpty());
        // The box appears after event-loop turns, so its text is polled for.
        QTRY_COMPARE(answerer.texts, boxText.isEmpty() ? QStringList() : QStringList{boxText});
        // The answer disarmed what the box announced.
        QTRY_VERIFY(!window.shutdownArmed);
        QTRY_VERIFY(!window.forceExit);
    }

    void theCompletionChoiceIsOneOfThree()
    {
        kestRune window;
        const QList<QAction *> choices = {window.ui->actionDo_nothing, window.ui->actionTurn_off_computer,
                                          window.ui->actionExit_Download_Manager};
        for (QAction *chosen : choices) {
            // Triggering the checked entry again keeps it chosen.
            chosen->trigger();
            chosen->trigger();
            // After each pass exactly one of the three is checked, the one just chosen, whichever
            // was checked before.
            for (QAction *choice : choices)
                QCOMPARE(choice->isChecked(), choice == chosen);
        }
    }
};

// Supplies main with an application object, which the windows, timers and message boxes need.
QTEST_MAIN(TestScheduler)
#include "TestScheduler.moc"

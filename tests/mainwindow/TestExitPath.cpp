/*
 * Tests how the download manager exits: which downloads it pauses or queues at exit, what it
 * writes to the segment state file, when it asks before quitting, how it prunes the list on close,
 * and how the power-off action orders saving, thread shutdown and the system call. The same
 * executable has two roles. Run normally, main hands control to QTest and the private slots below.
 * Run with the power-off variable set, main runs one scripted failure that powers off, while a
 * parent test watches it through a fake dbus-send placed first on PATH. Each slot starts from an
 * isolated home, emptied stores and seeded preferences.
 */
#include "PersistenceTestSupport.h"
#include "ui_Setting.h"
#include "ui_kestRune.h"

#include "mainwindow/SegmentStateFile.h"

#include <QAction>
#include <QCheckBox>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <QTimer>

using namespace PersistenceTestSupport;

namespace {
// Set in the environment of the copy of this program that powers off.
const char powerOffRun[] = "KESTRUNE_TEST_POWER_OFF_RUN";
// Names the variable that carries the marker file path to the child run; the child's slow thread
// writes there and the fake dbus-send reads it.
const char threadMarker[] = "KESTRUNE_TEST_THREAD_MARKER";

// The last download fails with "Turn off computer" chosen for the end of the
// queue; the armed power-off fires while its warning box is open. A download
// saved at an earlier exit must be in the stores before "dbus-send" runs, and
// a slot thread that takes its time to end must have ended.
int powerOffAfterTheLastFailure()
{
    // Runs only in the child process. Its own exit code is what the parent test checks.
    kestRune window;
    window.autoExitDelay = 50;
    // With cancelled downloads not remembered, the failed download leaves the list on close, so
    // the store the fake dbus-send captures holds just the download saved earlier.
    window.settings.ui->remcancdown->setChecked(false);
    window.ui->actionTurn_off_computer->setChecked(true);
    window.currentList << record(QStringLiteral("saved.iso"), DownloadStatus::PausedAtExit);
    addSlottedRecord(window, QStringLiteral("last.iso"), DownloadStatus::Running, 0);
    const QString marker = qEnvironmentVariable(threadMarker);
    // Slot 7 has no download added to it. It only stands for a worker thread that is slow to end.
    QThread &slowThread = window.slotThread[7];
    // Connected without a context object, the lambda runs directly in the ending thread, so
    // anything that waits on that thread also waits out the sleep and the marker write. The marker
    // therefore reads "ended" only if the exit waited for the thread.
    QObject::connect(&slowThread, &QThread::finished, [marker] {
        QThread::msleep(300);
        writeFile(marker, "ended");
    });
    slowThread.start();
    window.failedEntry(0, QStringLiteral("Not Found"));
    // The power-off path ends the process itself, from the event loop.
    QTimer::singleShot(10000, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    // Reached only if the fallback timer quits the loop. The non-zero code then fails the parent's
    // exit code check.
    return 3;
}
}

class TestExitPath : public QObject
{
    Q_OBJECT

private:
    // Serves as the isolated home for every store the tests touch; initTestCase points the program
    // at it once.
    QTemporaryDir home;

    // The segment state file that every record check reads and writes.
    QString stateFilePath(const kestRune &window) const { return window.dataFolder + QStringLiteral("/dataSegments"); }
    static const QList<CurrentDownloads> &list(const kestRune &window) { return window.currentList; }
    // Builds a fixed file identity, so a record written with it here matches what the program
    // writes back for the same download, byte for byte.
    static SafeFileOpen::Identity ownFile()
    {
        SafeFileOpen::Identity file;
        file.device = 2049;
        file.inode = 77;
        file.birthKnown = true;
        file.birth = 1765000000000000000;
        return file;
    }

private slots:
    void initTestCase() { isolate(home); }

    // Runs before each test, so no store or preference carries over from an earlier test.
    void init()
    {
        clearStores();
        seedPreferences();
    }

    // A failed download's record proves its file for its next start as
    // much as a paused one's: every listed download keeps its newest record.
    void nothingRunningKeepsTheNewestRecordOfEachListedDownload()
    {
        kestRune window;
        window.currentList << record(QStringLiteral("kept.iso"), DownloadStatus::PausedAtExit)
                           << record(QStringLiteral("failed.iso"), DownloadStatus::Failed);
        // Three records go in: two for the kept download, where the later one is newer, and one
        // for the failed download.
        const QString keptId = window.currentList.at(0).downId;
        const QByteArray older = SegmentStateFile::record(keptId, {{0, 100, 10}});
        const QByteArray newest = SegmentStateFile::record(keptId, {{0, 100, 60}});
        const QByteArray other = SegmentStateFile::record(window.currentList.at(1).downId, {{0, 50, 5}});
        writeFile(stateFilePath(window), older + other + newest);

        BoxAnswerer answerer(QMessageBox::No);
        // With nothing running, no question is asked and the return is 0. The older duplicate is
        // dropped, and the survivors come out in the order other, then newest.
        QCOMPARE(window.savePausedDownloads(), 0);
        QVERIFY(answerer.texts.isEmpty());
        QCOMPARE(readAll(stateFilePath(window)), other + newest);

        window.currentList.clear();
        // An empty list leaves no record at all, so the file ends up empty.
        QCOMPARE(window.savePausedDownloads(), 0);
        QCOMPARE(readAll(stateFilePath(window)), QByteArray());
    }

    void decliningTheQuestionLeavesEverythingRunning()
    {
        kestRune window;
        addSlottedRecord(window, QStringLiteral("run.iso"), DownloadStatus::Running, 0);
        window.currentList << record(QStringLiteral("wait.iso"), DownloadStatus::Queued);
        // Counts the one queued entry, so the test can check that a declined exit leaves the queue
        // counter alone.
        window.queuedCount = 1;
        const QByteArray before = SegmentStateFile::record(window.currentList.at(0).downId, {{0, 10, 1}});
        writeFile(stateFilePath(window), before);

        {
            BoxAnswerer answerer(QMessageBox::No);
            // Declining returns 1 and shows exactly one question. The file keeps its old bytes and
            // no status changes.
            QCOMPARE(window.savePausedDownloads(), 1);
            QCOMPARE(answerer.texts, QStringList{QStringLiteral("You have some unfinished downloads!\nAre you sure you want to exit?")});
        }
        QCOMPARE(readAll(stateFilePath(window)), before);
        QCOMPARE(window.currentList.at(0).cstatus, int(DownloadStatus::Running));
        QCOMPARE(window.currentList.at(1).cstatus, int(DownloadStatus::Queued));
        QCOMPARE(window.queuedCount, 1);
        QVERIFY(!window.exiting);

        // The periodic save goes on after a declined exit.
        {
            BoxAnswerer answerer(QMessageBox::No);
            window.on_actionExit_triggered();
        }
        // A declined exit must clear both flags; a flag left set would stop the periodic save that
        // follows.
        QVERIFY(!window.exitStarted);
        QVERIFY(!window.stateSaveBusy);
        // The newest record replaces the older ones: one line for the download.
        window.saveCurrentState();
        const QByteArray saved = readAll(stateFilePath(window));
        // Shows that the running download's state was written anew and did not keep the seeded
        // record.
        QVERIFY(saved != before);
        QCOMPARE(saved.count(window.currentList.at(0).downId.toUtf8()), 2);
    }

    void confirmedExitPausesAndSavesTheRunningDownloads()
    {
        kestRune window;
        window.currentList << record(QStringLiteral("earlier.iso"), DownloadStatus::Running);
        addSlottedRecord(window, QStringLiteral("paused.iso"), DownloadStatus::Paused, 3);
        addSlottedRecord(window, QStringLiteral("run.iso"), DownloadStatus::Running, 7);
        window.currentList << record(QStringLiteral("wait.iso"), DownloadStatus::Queued)
                           << record(QStringLiteral("failed.iso"), DownloadStatus::Failed);
        // This entry says Running but holds no slot. It is not among the two downloads saved
        // below, and its record does not appear in the file.
        window.currentList[0].slotIndex = DownloadSlot::none;
        // A limit below the busy slot must not hide it.
        window.settings.ui->maxconcurr->setValue(2);
        // These worker values must be copied into the paused entry: tsegs 4, tsegsInit 2 and the
        // 5000000000-byte size.
        window.slotWorker[7]->targetSegments = 4;
        window.slotWorker[7]->configuredSegments = 2;
        window.slotWorker[7]->highestSegment = -1;
        window.slotWorker[7]->size = 5000000000LL;
        window.slotWorker[3]->highestSegment = -1;
        // A download no longer listed loses its record; a queued or failed
        // one keeps the note of the file an earlier run of it made.
        const QByteArray queuedNote = SegmentStateFile::record(list(window).at(3).downId, {}, ownFile(),
                                                               QStringLiteral("/d/wait.iso"));
        const QByteArray failedNote = SegmentStateFile::record(list(window).at(4).downId, {{0, 50, 5}}, ownFile());
        writeFile(stateFilePath(window),
                  queuedNote + SegmentStateFile::record(QStringLiteral("stale"), {{0, 1, 0}}) + failedNote);

        BoxAnswerer answerer(QMessageBox::Yes);
        // Confirming returns 2, one for each slotted download that was paused: the user-paused one
        // in slot 3 and the running one in slot 7.
        QCOMPARE(window.savePausedDownloads(), 2);
        QCOMPARE(answerer.texts.size(), 1);

        const QList<CurrentDownloads> &list = window.currentList;
        QCOMPARE(list.at(1).cstatus, int(DownloadStatus::PausedAtExit));
        QCOMPARE(list.at(2).cstatus, int(DownloadStatus::PausedAtExit));
        QCOMPARE(list.at(2).statusText, QStringLiteral("Paused ..."));
        QCOMPARE(list.at(2).tsegs, 4);
        QCOMPARE(list.at(2).tsegsInit, 2);
        QCOMPARE(list.at(2).filesize, 5000000000LL);
        // A queued entry becomes QueuedAtExit, while a failed entry keeps its Failed status.
        QCOMPARE(list.at(3).cstatus, int(DownloadStatus::QueuedAtExit));
        QCOMPARE(list.at(3).statusText, QStringLiteral("Queued ..."));
        QCOMPARE(list.at(4).cstatus, int(DownloadStatus::Failed));
        QVERIFY(window.exiting);
        // The stale record is dropped. The failed and queued notes survive, failed first, and then
        // come fresh records for the two paused downloads.
        QCOMPARE(readAll(stateFilePath(window)), failedNote + queuedNote + SegmentStateFile::record(list.at(1).downId, {})
                                                     + SegmentStateFile::record(list.at(2).downId, {}));
    }

    void aSavedDownloadWaitingForASlotKeepsItsStateAtExit_data()
    {
        QTest::addColumn<bool>("othersRunning");
        QTest::newRow("nothing running") << false;
        QTest::newRow("another download running") << true;
    }

    void aSavedDownloadWaitingForASlotKeepsItsStateAtExit()
    {
        QFETCH(bool, othersRunning);
        kestRune window;
        if (othersRunning)
            addSlottedRecord(window, QStringLiteral("run.iso"), DownloadStatus::Running, 0);
        window.currentList << record(QStringLiteral("saved.iso"), DownloadStatus::Queued);
        const int index = window.currentList.size() - 1;
        const QString id = window.currentList.at(index).downId;
        // Marks the queued download as waiting to resume from its saved state instead of starting
        // over.
        window.queuedHardResumes << id;
        const QByteArray saved = SegmentStateFile::record(id, {{0, 100, 40}});
        writeFile(stateFilePath(window), saved);

        // Skips the question, so the data rows differ only in whether a running download is
        // present.
        window.forceExit = true;
        // With another download running, 2 are saved: the running one and this waiting one. With
        // nothing running, the result is 0.
        QCOMPARE(window.savePausedDownloads(), othersRunning ? 2 : 0);
        // The seeded record must stay at the start of the file, whatever gets appended after it.
        QVERIFY(readAll(stateFilePath(window)).startsWith(saved));
        // Paused at exit, not queued at exit: the next start resumes it instead of starting over.
        if (othersRunning) {
            QCOMPARE(window.currentList.at(index).cstatus, int(DownloadStatus::PausedAtExit));
            QCOMPARE(window.currentList.at(index).statusText, QStringLiteral("Paused ..."));
        }
    }

    void terminationAsksNothing()
    {
        kestRune window;
        window.settings.ui->scdoc->setChecked(true);
        addSlottedRecord(window, QStringLiteral("run.iso"), DownloadStatus::Running, 0);
        // A forced exit skips the question even though the preference asks for one. It starts the
        // exit, marks a state save as busy and pauses the running download.
        window.forceExit = true;
        BoxAnswerer answerer(QMessageBox::No);
        window.on_actionExit_triggered();
        QVERIFY(answerer.texts.isEmpty());
        QVERIFY(window.exitStarted);
        QVERIFY(window.stateSaveBusy);
        QCOMPARE(window.currentList.at(0).cstatus, int(DownloadStatus::PausedAtExit));
        clearQuitRequest();
    }

    void nothingRunningAsksOnceWhenThePreferenceSaysSo()
    {
        kestRune window;
        // Asks for confirmation even when nothing is unfinished.
        window.settings.ui->scdoc->setChecked(true);
        window.currentList << record(QStringLiteral("done.iso"), DownloadStatus::Completed);
        {
            BoxAnswerer answerer(QMessageBox::No);
            window.on_actionExit_triggered();
            QCOMPARE(answerer.texts, QStringList{QStringLiteral("Are you sure you want to exit KestRune?")});
        }
        // Declining starts no exit and leaves the completed entry listed.
        QVERIFY(!window.exitStarted);
        QCOMPARE(window.currentList.size(), 1);

        BoxAnswerer answerer(QMessageBox::Yes);
        window.on_actionExit_triggered();
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY(window.exitStarted);
        // Confirming starts the exit, and with only a completed entry listed, the list ends empty.
        QVERIFY(window.currentList.isEmpty());
        clearQuitRequest();
    }

    void aTerminationDuringTheQuestionEndsTheExitOnce()
    {
        kestRune window;
        addSlottedRecord(window, QStringLiteral("run.iso"), DownloadStatus::Running, 0);
        window.settings.ui->scdoc->setChecked(true);
        int questions = 0;
        QTimer poll;
        // Fires while the exit question's modal loop is running. It imitates a forced exit
        // arriving at that moment.
        connect(&poll, &QTimer::timeout, this, [&] {
            // The post-increment lets only the first poll that finds a message box go further. On
            // that poll questions is 0, so the check passes and questions becomes 1. Every later
            // poll returns at once, so the nested exit runs only once.
            if (!qobject_cast<QMessageBox *>(QApplication::activeModalWidget()) || questions++)
                return;
            // What the termination slot does while the question is open.
            window.forceExit = true;
            window.on_actionExit_triggered();
        });
        poll.start(10);
        window.on_actionExit_triggered();
        poll.stop();
        // The outer question ran once, and the nested forced exit took over from it.
        QCOMPARE(questions, 1);
        QVERIFY(window.exitStarted);
        QCOMPARE(window.currentList.at(0).cstatus, int(DownloadStatus::PausedAtExit));
        QCOMPARE(readAll(stateFilePath(window)).count('\n'), 2);
        clearQuitRequest();
    }

    void powerOffSavesAndStopsTheThreadsBeforeAskingTheSystem()
    {
        QTemporaryDir bin;
        const QString log = bin.path() + QStringLiteral("/dbus-send.log");
        const QString marker = bin.path() + QStringLiteral("/thread-ended");
        // Records its arguments, the current-list store and the thread marker as it finds them.
        writeFile(bin.path() + QStringLiteral("/dbus-send"),
                  "#!/bin/sh\n"
                  "{ printf '%s\\n' \"$@\"; echo ==; cat \"$XDG_CONFIG_HOME/kestRune_ALLDOWN/kestRune.conf\";"
                  " echo ==; cat \"$KESTRUNE_TEST_THREAD_MARKER\"; } > \"$0.tmp\"\n"
                  "mv \"$0.tmp\" \"$0.log\"\n");
        // The fake dbus-send must be executable by its owner, or it could not run from PATH.
        QVERIFY(QFile::setPermissions(bin.path() + QStringLiteral("/dbus-send"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Putting the temporary bin first on PATH means the child finds the fake dbus-send before
        // any real one.
        environment.insert(QStringLiteral("PATH"), bin.path() + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
        environment.insert(QString::fromLatin1(powerOffRun), QStringLiteral("1"));
        environment.insert(QString::fromLatin1(threadMarker), marker);
        QProcess run;
        run.setProcessEnvironment(environment);
        // The child's output is forwarded, so its failures show up in this test's output.
        run.setProcessChannelMode(QProcess::ForwardedChannels);
        run.start(QCoreApplication::applicationFilePath(), QStringList());
        // Twenty seconds covers the child's own ten-second fallback quit.
        QVERIFY(run.waitForFinished(20000));
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 0);

        // The script writes to a temporary file and then renames it, so the log appears only once
        // it is complete.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(log), 10000);
        const QByteArray record = readAll(log);
        const int firstSeparator = record.indexOf("==\n");
        const int secondSeparator = record.indexOf("==\n", firstSeparator + 3);
        // The log has three parts: the arguments, then the store, then the marker, split by two
        // "==" lines.
        QVERIFY(firstSeparator > 0 && secondSeparator > firstSeparator);
        // The arguments must be the ConsoleKit Stop call on the system bus.
        QCOMPARE(record.left(firstSeparator),
                 QByteArray("--system\n--print-reply\n--dest=org.freedesktop.ConsoleKit\n"
                            "/org/freedesktop/ConsoleKit/Manager\norg.freedesktop.ConsoleKit.Manager.Stop\n"));
        const QByteArray store = record.mid(firstSeparator + 3, secondSeparator - firstSeparator - 3);
        // The store must already hold one listed entry with the status code checked here, so it
        // was written before dbus-send ran.
        QVERIFY2(store.contains("currLength=1\n") && store.contains("0cstatus=9\n"), store.constData());
        // Reading "ended" shows the slow thread had finished before the power-off request was
        // sent.
        QCOMPARE(record.mid(secondSeparator + 3), QByteArray("ended"));
    }

    void closingPrunesTheListAsThePreferencesSay_data()
    {
        QTest::addColumn<bool>("rememberCancelled");
        QTest::addColumn<QList<int>>("statuses");
        QTest::addColumn<QList<int>>("kept");
        QTest::addColumn<bool>("pausedEntries");
        using S = DownloadStatus::Code;
        // Row 2 works through this list: with cancelled downloads not remembered and unfinished
        // ones present, Completed, Failed and Cancelled go, while PausedAtExit and QueuedAtExit
        // stay.
        const QList<int> mixed = {S::Completed, S::Failed, S::PausedAtExit, S::Cancelled, S::QueuedAtExit};
        QTest::newRow("remember cancelled: only completed go")
            << true << mixed << QList<int>{S::Failed, S::PausedAtExit, S::Cancelled, S::QueuedAtExit} << true;
        QTest::newRow("unfinished left: ended ones go")
            << false << mixed << QList<int>{S::PausedAtExit, S::QueuedAtExit} << true;
        QTest::newRow("a download the user paused counts as unfinished")
            << false << QList<int>{S::Paused, S::Failed} << QList<int>{S::Paused} << true;
        // When nothing is unfinished, even Failed and Cancelled entries go, and no paused entries
        // remain.
        QTest::newRow("nothing unfinished: everything goes")
            << false << QList<int>{S::Completed, S::Failed, S::Cancelled} << QList<int>{} << false;
    }

    void closingPrunesTheListAsThePreferencesSay()
    {
        QFETCH(bool, rememberCancelled);
        QFETCH(QList<int>, statuses);
        QFETCH(QList<int>, kept);
        QFETCH(bool, pausedEntries);

        kestRune window;
        window.settings.ui->remcancdown->setChecked(rememberCancelled);
        // Completed downloads leave the list in every row, even though this preference is on.
        window.settings.ui->remcomdown->setChecked(true);
        for (int status : statuses)
            window.currentList << record(QStringLiteral("f%1").arg(window.currentList.size()), status);
        // Each one's record; one of a download removed earlier; and the end
        // note of a finished one the history still holds, which Delete From
        // Disk needs, as it does a listed finished one's.
        QStringList ids = {QStringLiteral("removed earlier"), QStringLiteral("in the history")};
        for (const CurrentDownloads &download : qAsConst(window.currentList))
            ids << download.downId;
        QByteArray records;
        for (const QString &id : qAsConst(ids))
            records += SegmentStateFile::record(id, {{0, 10, 10}}, ownFile(), QStringLiteral("/d/") + id);
        writeFile(stateFilePath(window), records);
        FinishedDownloads ended;
        ended.downId = QStringLiteral("in the history");
        window.finishedList << ended;
        window.app_close();
        clearQuitRequest();

        QSet<QString> recorded = {ended.downId};
        for (const CurrentDownloads &download : qAsConst(window.currentList))
            recorded << download.downId;
        for (const QString &id : qAsConst(ids)) {
            const SegmentRecord kept = SegmentRecord::read(window.dataFolder, id, 32);
            // A record survives only for a download still listed or held in the finished history.
            // The one removed earlier loses its record.
            QCOMPARE(kept.state == SegmentRecord::State::Found, recorded.contains(id));
            if (recorded.contains(id))
                QCOMPARE(kept.fileAt, QStringLiteral("/d/") + id);
        }

        QList<int> left;
        for (const CurrentDownloads &download : qAsConst(window.currentList))
            left << download.cstatus;
        QCOMPARE(left, kept);
        // hasPausedEntries is true exactly when some unfinished entry stays, and the interface
        // store must hold the same value.
        QCOMPARE(window.hasPausedEntries, pausedEntries);
        QSettings interfaceStore(QStringLiteral("kestRune Interface"), QStringLiteral("kestRune"));
        QCOMPARE(interfaceStore.value(QStringLiteral("hasPausedEntries")).toBool(), pausedEntries);
        // Closing must leave no slot thread running.
        for (const QThread &thread : window.slotThread)
            QVERIFY(!thread.isRunning());
    }
};

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // This variable is set only for the child started by the power-off test, so the scripted run
    // replaces the test suite.
    if (qEnvironmentVariableIsSet(powerOffRun))
        return powerOffAfterTheLastFailure();
    TestExitPath test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "TestExitPath.moc"

/*
 * Drives the download window's row commands (pause, resume, cancel, force, speed limits, link
 * renewal and batch queueing) and its handlers for worker reports (failures, stalls, checksums),
 * then checks record statuses, slot numbers, workers and stored settings. Each test builds its own
 * kestRune on the stack, after init has cleared the stores and seeded preferences inside the
 * temporary home that initTestCase isolates once. Records either enter a worker slot through
 * addSlottedRecord or are appended straight to currentList. A tree node and the matching show call
 * decide which records the table lists, and selectRows or setCurrentCell picks the rows a command
 * acts on. BoxAnswerer answers message boxes and collects their texts.
 */
#include "PersistenceTestSupport.h"
#include "TestHttpServer.h"
#include "TestPayload.h"
#include "ui_Setting.h"
#include "ui_kestRune.h"

#include <QAction>
#include <QCryptographicHash>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

using namespace PersistenceTestSupport;

// QtTest runs each private slot as a test, calling init before every test and before every data
// row, so no test sees records or settings left by another.
class TestRowCommands : public QObject
{
    Q_OBJECT

private:
    // Kept as a member so the isolated home lives for the whole run and is removed only when the
    // test object is destroyed.
    QTemporaryDir home;

    // Reads cstatus in currentList order, so comparisons cover every record, including those the
    // current node hides from the table.
    static QList<int> statuses(const kestRune &window)
    {
        QList<int> codes;
        for (const CurrentDownloads &download : window.currentList)
            codes << download.cstatus;
        return codes;
    }

    // Setting the current cell first and then clearing leaves the current row at first, while the
    // selection is exactly rows first to last across every column.
    static void selectRows(kestRune &window, int first, int last)
    {
        QTableWidget *table = window.ui->tableWidget;
        table->setCurrentCell(first, 0);
        table->clearSelection();
        table->setRangeSelected(QTableWidgetSelectionRange(first, 0, last, table->columnCount() - 1), true);
    }

    // Picks a child of the first top-level tree item; the tests pair child 0 with completed, 1
    // with running, 2 with paused and 3 with failed downloads.
    static void showNode(kestRune &window, int child)
    {
        window.ui->treeWidget->setCurrentItem(window.ui->treeWidget->topLevelItem(0)->child(child));
    }

    // A linear search by visible text; it returns null when no entry matches, which the caller
    // checks before use.
    static QAction *speedEntry(kestRune &window, const QString &text)
    {
        for (QAction *entry : qAsConst(window.speedActions)) {
            if (entry->text() == text)
                return entry;
        }
        return nullptr;
    }

private slots:
    // Runs once, before any window exists, so every window in the run reads and writes under the
    // temporary home.
    void initTestCase() { isolate(home); }

    void init()
    {
        clearStores();
        seedPreferences();
    }

    // The checksum result arrives from a worker: its box must not run a nested
    // event loop inside that report, and it holds the completion notice back
    // only while it is open.
    void checksumResultBoxDoesNotBlock()
    {
        kestRune window;
        addSlottedRecord(window, QStringLiteral("sum.iso"), DownloadStatus::Running, 0);
        // The expected and reported sums are equal, so the box reports a match for slot 0.
        window.slotWorker[0]->expectedChecksum = "abc";
        window.hashResult(0, QStringLiteral("abc"));
        QVERIFY(window.hashBoxOpen);
        // The box is found right after hashResult returns, which is only possible if showing it
        // did not wait in a nested loop for an answer.
        QMessageBox *box = window.findChild<QMessageBox *>();
        QVERIFY(box);
        QVERIFY(box->text().contains(QStringLiteral("abc")));
        // Accepting closes the box, and the flag that holds the completion notice back must drop
        // with it.
        box->accept();
        QVERIFY(!window.hashBoxOpen);
    }

    void pauseSkipsRowsThatCannotResumeAndSavesTheOthers()
    {
        kestRune window;
        // Three running downloads fill slots 0 to 2; only slot 1's worker then reports that it
        // cannot resume.
        for (int slot = 0; slot < 3; ++slot)
            addSlottedRecord(window, QStringLiteral("f%1.iso").arg(slot), DownloadStatus::Running, slot);
        window.slotWorker[1]->resumeSupported = false;
        window.showAllDownloads();
        selectRows(window, 0, 2);

        window.on_actionPause_triggered();
        // Slot 1's record keeps 2, the running status it was given, while the other two take 3,
        // shown as "Paused ...".
        QCOMPARE(statuses(window), (QList<int>{3, 2, 3}));
        QCOMPARE(window.currentList.at(2).statusText, QStringLiteral("Paused ..."));
        // Polled because the store may be written after the command returns; the third record's
        // saved status must also read 3.
        QTRY_COMPARE(QSettings(QStringLiteral("kestRune_ALLDOWN"), QStringLiteral("kestRune"))
                         .value(QStringLiteral("2cstatus"))
                         .toInt(),
                     3);
    }

    void pauseUnderRunningFindsTheRowAmongRunningDownloads()
    {
        kestRune window;
        // The Running node lists only a.iso and c.iso, so table row 1 is c.iso at list index 2,
        // not the failed b.iso at index 1.
        addSlottedRecord(window, QStringLiteral("a.iso"), DownloadStatus::Running, 0);
        window.currentList << record(QStringLiteral("b.iso"), DownloadStatus::Failed);
        addSlottedRecord(window, QStringLiteral("c.iso"), DownloadStatus::Running, 4);
        showNode(window, 1);
        window.showRunningDownloads();
        selectRows(window, 1, 1);

        window.on_actionPause_triggered();
        // a.iso keeps 2 (running), b.iso keeps 4 (failed), and only c.iso becomes 3 (paused).
        QCOMPARE(statuses(window), (QList<int>{2, 4, 3}));
    }

    void resumeContinuesInTheWorkerOrFromTheSavedState()
    {
        kestRune window;
        // With the limit at 1 and slot 0 held by the paused record, no free slot remains for the
        // saved one.
        window.settings.ui->maxconcurr->setValue(1);
        addSlottedRecord(window, QStringLiteral("paused.iso"), DownloadStatus::Paused, 0);
        window.currentList << record(QStringLiteral("saved.iso"), DownloadStatus::PausedAtExit);
        window.showAllDownloads();
        selectRows(window, 0, 1);

        window.on_actionResume_triggered();
        // The record that still has a worker resumes in place and reads "Downloading ...".
        QCOMPARE(window.currentList.at(0).cstatus, int(DownloadStatus::Running));
        QCOMPARE(window.currentList.at(0).statusText, QStringLiteral("Downloading ..."));
        // No slot was free below the limit: the limit grows so that it starts at once.
        QCOMPARE(window.settings.ui->maxconcurr->value(), 2);
        // After the limit has grown from 1 to 2, the saved record gets slot 1 and leaves the
        // PausedAtExit state.
        QCOMPARE(window.currentList.at(1).slotIndex, 1);
        QVERIFY(window.currentList.at(1).cstatus != DownloadStatus::PausedAtExit);
    }

    void resumeUnderPausedTakesTheRowsAmongPausedDownloads()
    {
        kestRune window;
        window.settings.ui->maxconcurr->setValue(5);
        addSlottedRecord(window, QStringLiteral("run.iso"), DownloadStatus::Running, 0);
        addSlottedRecord(window, QStringLiteral("paused.iso"), DownloadStatus::Paused, 1);
        window.currentList << record(QStringLiteral("failed.iso"), DownloadStatus::Failed)
                           << record(QStringLiteral("saved.iso"), DownloadStatus::PausedAtExit);
        // The Paused node lists paused.iso and saved.iso (list indices 1 and 3), so table rows 0
        // and 1 select exactly those two.
        showNode(window, 2);
        window.showPausedDownloads();
        selectRows(window, 0, 1);

        window.on_actionResume_triggered();
        QCOMPARE(window.currentList.at(1).cstatus, int(DownloadStatus::Running));
        // Slots 0 and 1 are taken, so the saved record must start in slot 2 or higher.
        QVERIFY(window.currentList.at(3).slotIndex >= 2);
        // The failed record is not listed under Paused and must be left as it was.
        QCOMPARE(window.currentList.at(2).cstatus, int(DownloadStatus::Failed));
        QCOMPARE(window.currentNodeText(), QStringLiteral("Paused"));
    }

    // Node 1 is the Running node and node 2 the Paused node; timeLeft is what the cancelled row
    // should show afterwards: "---" when it was running, its old "1 min" when it was paused.
    void cancelUnderRunningOrPausedEndsTheDownloadOfThatRow_data()
    {
        QTest::addColumn<int>("node");
        QTest::addColumn<QString>("timeLeft");
        QTest::newRow("running") << 1 << QStringLiteral("---");
        QTest::newRow("paused") << 2 << QStringLiteral("1 min");
    }

    void cancelUnderRunningOrPausedEndsTheDownloadOfThatRow()
    {
        QFETCH(int, node);
        QFETCH(QString, timeLeft);
        const int status = node == 1 ? DownloadStatus::Running : DownloadStatus::Paused;
        kestRune window;
        window.settings.ui->maxconcurr->setValue(5);
        // slot 0 holds a download of the other status, which the node does not list, while
        // first.iso and second.iso sit in slots 1 and 2 under the node.
        addSlottedRecord(window, QStringLiteral("other.iso"), node == 1 ? DownloadStatus::Paused : DownloadStatus::Running, 0);
        addSlottedRecord(window, QStringLiteral("first.iso"), status, 1);
        addSlottedRecord(window, QStringLiteral("second.iso"), status, 2);
        for (CurrentDownloads &download : window.currentList)
            download.timeLeft = QStringLiteral("1 min");
        window.currentList << record(QStringLiteral("wait.iso"), DownloadStatus::Queued);
        showNode(window, node);
        if (node == 1)
            window.showRunningDownloads();
        else
            window.showPausedDownloads();
        // Table row 1 under either node is second.iso, which is list index 2 and slot 2.
        window.ui->tableWidget->setCurrentCell(1, 0);
        // A guarded pointer, so the later check sees null once the retired worker is deleted
        // instead of reading freed memory.
        QPointer<DownloadThread> old = window.slotWorker[2];

        BoxAnswerer answerer(QMessageBox::Yes);
        window.on_actionCancel_triggered();
        QCOMPARE(answerer.texts.size(), 1);
        // The first record must keep its own status, first.iso keeps the node's status, and only
        // second.iso becomes 5 (cancelled).
        QCOMPARE(statuses(window).mid(0, 3), (QList<int>{window.currentList.at(0).cstatus, status, 5}));
        QCOMPARE(window.currentList.at(2).timeLeft, timeLeft);
        // Cancelling clears the record's slot link.
        QCOMPARE(window.currentList.at(2).slotIndex, int(DownloadSlot::none));
        // The queued download takes the freed slot, with a new worker.
        QVERIFY(window.slotWorker[2] != old);
        QCOMPARE(window.currentList.at(3).slotIndex, 2);
        // Deleted once the window has handled what the cancellation reported.
        QTRY_VERIFY(old.isNull());
    }

    void cancelAsksOnceAndRetiresTheWorker()
    {
        kestRune window;
        // One running download in slot 2, one saved at exit and one queued; queuedCount is set to
        // 1 to match the single queued record.
        addSlottedRecord(window, QStringLiteral("run.iso"), DownloadStatus::Running, 2);
        window.currentList << record(QStringLiteral("saved.iso"), DownloadStatus::PausedAtExit)
                           << record(QStringLiteral("wait.iso"), DownloadStatus::Queued);
        window.queuedCount = 1;
        window.showAllDownloads();
        selectRows(window, 0, 2);
        QPointer<DownloadThread> old = window.slotWorker[2];

        {
            BoxAnswerer answerer(QMessageBox::No);
            window.on_actionCancel_triggered();
            QCOMPARE(answerer.texts.size(), 1);
        }
        // Answering No leaves all three as they were: 2 running, 9 saved at exit, 6 queued.
        QCOMPARE(statuses(window), (QList<int>{2, 9, 6}));

        // The same three rows are selected again before the second cancel.
        selectRows(window, 0, 2);
        BoxAnswerer answerer(QMessageBox::Yes);
        window.on_actionCancel_triggered();
        // Three selected rows still bring up a single question.
        QCOMPARE(answerer.texts, QStringList{QStringLiteral("Are you sure you want to cancel the download?\n")});
        // Running, saved and queued records all end as 5, cancelled.
        QCOMPARE(statuses(window), (QList<int>{5, 5, 5}));
        const CurrentDownloads &cancelled = window.currentList.at(0);
        QCOMPARE(cancelled.statusText, QStringLiteral("Cancelled"));
        QCOMPARE(cancelled.timeLeft, QStringLiteral("---"));
        QCOMPARE(cancelled.slotIndex, int(DownloadSlot::none));
        // The queued record was cancelled, so the queued counter falls from 1 to 0.
        QCOMPARE(window.queuedCount, 0);
        QVERIFY(window.slotWorker[2] != old);
        // Slot 2 gets a fresh, free worker in place of the retired one.
        QVERIFY(window.slotWorker[2]->free);
        // Deleted once the window has handled what the cancellation reported.
        QTRY_VERIFY(old.isNull());
    }

    void aWorkerCancelledJustBeforeTheWindowClosesGoesWithIt()
    {
        // Declared outside the window's scope so it can be checked after the window is destroyed.
        QPointer<DownloadThread> old;
        {
            kestRune window;
            addSlottedRecord(window, QStringLiteral("run.iso"), DownloadStatus::Running, 1);
            old = window.slotWorker[1];
            // Retiring takes the worker out of slot 1 but does not delete it at once, as the next
            // check shows.
            window.retireSlotWorker(1, false);
            QVERIFY(!old.isNull());
        }
        // Destroying the window deletes the retired worker it still held.
        QVERIFY(old.isNull());
    }

    void cancelForRedownloadAsksNothing()
    {
        kestRune window;
        addSlottedRecord(window, QStringLiteral("run.iso"), DownloadStatus::Running, 0);
        window.showAllDownloads();
        selectRows(window, 0, 0);
        // The answerer would refuse if asked; the empty text list shows no question was asked at
        // all.
        BoxAnswerer answerer(QMessageBox::No);
        // The true argument marks a cancel made for a redownload: no question, and the record
        // becomes Redownloading with a free worker in its slot.
        window.on_actionCancel_triggered(true);
        QVERIFY(answerer.texts.isEmpty());
        QCOMPARE(window.currentList.at(0).cstatus, int(DownloadStatus::Redownloading));
        QCOMPARE(window.currentList.at(0).statusText, QStringLiteral("Redownloading ..."));
        QVERIFY(window.slotWorker[0]->free);
    }

    void cancelUnderAllCancelsTheSelectedDownloadsThoughTheListChangedMeanwhile()
    {
        kestRune window;
        // With the limit at 1, the running download holds the only slot and the other waits
        // queued.
        window.settings.ui->maxconcurr->setValue(1);
        addSlottedRecord(window, QStringLiteral("run.iso"), DownloadStatus::Running, 0);
        window.currentList << record(QStringLiteral("wait.iso"), DownloadStatus::Queued);
        window.queuedCount = 1;
        window.showAllDownloads();
        selectRows(window, 0, 1);

        BoxAnswerer answerer(QMessageBox::Yes);
        // While the question is open, new.iso is inserted at the front of the list in slot 3,
        // which moves the selected records to indices 1 and 2.
        whileTheBoxIsOpen(answerer, [&window] { startedMeanwhile(window, QStringLiteral("new.iso"), 3); });
        window.on_actionCancel_triggered();
        QCOMPARE(answerer.texts.size(), 1);
        QCOMPARE(window.currentList.at(0).fname, QStringLiteral("new.iso"));
        // The cancel still reaches run.iso and wait.iso at their new places, and new.iso keeps
        // running.
        QCOMPARE(statuses(window), (QList<int>{DownloadStatus::Running, DownloadStatus::Cancelled,
                                               DownloadStatus::Cancelled}));
        // The newcomer's slot is not touched by the cancel.
        QCOMPARE(window.currentList.at(0).slotIndex, 3);
    }

    void cancelUnderRunningLeavesTheSlotAloneWhenItsDownloadEndedMeanwhile()
    {
        kestRune window;
        window.settings.ui->maxconcurr->setValue(5);
        addSlottedRecord(window, QStringLiteral("first.iso"), DownloadStatus::Running, 1);
        addSlottedRecord(window, QStringLiteral("second.iso"), DownloadStatus::Running, 2);
        // The Running node lists first.iso in slot 1 and second.iso in slot 2; table row 1 targets
        // second.iso.
        showNode(window, 1);
        window.showRunningDownloads();
        window.ui->tableWidget->setCurrentCell(1, 0);

        BoxAnswerer answerer(QMessageBox::Yes);
        whileTheBoxIsOpen(answerer, [&window] {
            // second.iso completes and a new download takes its slot.
            CurrentDownloads &second = window.currentList[1];
            second.cstatus = DownloadStatus::Completed;
            second.slotIndex = DownloadSlot::none;
            // The second argument is true here, unlike the retire without deletion in the test
            // above.
            window.retireSlotWorker(2, true);
            startedMeanwhile(window, QStringLiteral("late.iso"), 2);
        });
        window.on_actionCancel_triggered();
        QCOMPARE(answerer.texts.size(), 1);
        // late.iso is now at the front, and its slot 2 is the one the pending cancel first pointed
        // at.
        QCOMPARE(window.currentList.at(0).fname, QStringLiteral("late.iso"));
        // late.iso and first.iso keep running, and second.iso stays completed rather than being
        // cancelled.
        QCOMPARE(statuses(window), (QList<int>{DownloadStatus::Running, DownloadStatus::Running,
                                               DownloadStatus::Completed}));
        QCOMPARE(window.currentList.at(0).slotIndex, 2);
        // The worker in slot 2 belongs to late.iso and must not be freed.
        QVERIFY(!window.slotWorker[2]->free);
    }

    void cancelUnderPausedDropsADownloadSavedAtExitWithoutAsking()
    {
        kestRune window;
        window.currentList << record(QStringLiteral("done.iso"), DownloadStatus::Completed)
                           << record(QStringLiteral("saved.iso"), DownloadStatus::PausedAtExit);
        // The Paused node lists only saved.iso, so table row 0 is list index 1.
        showNode(window, 2);
        window.showPausedDownloads();
        window.ui->tableWidget->setCurrentCell(0, 0);
        BoxAnswerer answerer(QMessageBox::No);
        window.on_actionCancel_triggered();
        QVERIFY(answerer.texts.isEmpty());
        // The saved record becomes 5 (cancelled) without a question although the answer would have
        // been No; the completed record keeps 0.
        QCOMPARE(statuses(window), (QList<int>{0, 5}));
    }

    void aRetryReportPausesTheDownload()
    {
        kestRune window;
        addSlottedRecord(window, QStringLiteral("run.iso"), DownloadStatus::Running, 0);
        window.currentList << record(QStringLiteral("wait.iso"), DownloadStatus::Queued);
        window.queuedCount = 1;
        DownloadThread *worker = window.slotWorker[0];

        // The message ends in "retry_failed"; the record is paused instead of failed, and its
        // status text shows the message without that ending.
        window.failedEntry(0, QStringLiteral("Connection refusedretry_failed"));
        // 3 (paused) for the running record, while the queued one stays 6, because a pause keeps
        // the slot.
        QCOMPARE(statuses(window), (QList<int>{3, 6}));
        QCOMPARE(window.currentList.at(0).statusText, QStringLiteral("Paused (Connection refused)"));
        // The worker stays in the slot and the queued counter stays at 1.
        QCOMPARE(window.slotWorker[0], worker);
        QCOMPARE(window.queuedCount, 1);
    }

    void aFailureFreesTheSlotAndStartsTheNextQueuedDownload()
    {
        kestRune window;
        addSlottedRecord(window, QStringLiteral("run.iso"), DownloadStatus::Running, 0);
        window.currentList << record(QStringLiteral("wait.iso"), DownloadStatus::Queued);
        window.queuedCount = 1;
        // A message without the retry ending counts as a failure.
        window.failedEntry(0, QStringLiteral("Not Found"));
        const CurrentDownloads &failed = window.currentList.at(0);
        QCOMPARE(failed.cstatus, int(DownloadStatus::Failed));
        QCOMPARE(failed.statusText, QStringLiteral("Failed! (Not Found)"));
        // The failed record gives up its slot, so slot 0 is free for the queue.
        QCOMPARE(failed.slotIndex, int(DownloadSlot::none));
        // The queued download took the slot the failure freed, with a new worker.
        QCOMPARE(window.currentList.at(1).slotIndex, 0);
        QVERIFY(window.currentList.at(1).cstatus != DownloadStatus::Queued);
        // Starting the queued record uses up the counter from 1 to 0.
        QCOMPARE(window.queuedCount, 0);

        // Its worker runs in the slot's thread: it gets as far as its own failure.
        QTRY_VERIFY_WITH_TIMEOUT(window.currentList.at(1).cstatus == DownloadStatus::Failed, 10000);
    }

    void reportsOfAWorkerThatLeftTheSlotReachNoDownload()
    {
        kestRune window;
        addSlottedRecord(window, QStringLiteral("next.iso"), DownloadStatus::Running, 0);
        DownloadThread *current = window.slotWorker[0];
        // Connecting the slot's own worker so its reports reach the window like the stray one's.
        window.connectWorker(current);
        // A worker taken out of the slot whose reports were still on their way.
        auto *former = new DownloadThread;
        window.connectWorker(former);
        // former reports for slot 0 but is not the worker in it; the window must ignore both the
        // failure and the stall.
        emit former->downloadFailed(0, QStringLiteral("Not Found"));
        emit former->stall(0);
        // Delivers the queued slot calls posted to the window at once, so the checks after it see
        // their effect.
        QCoreApplication::sendPostedEvents(&window, QEvent::MetaCall);
        // Deleted only after its reports were handled, so they are judged while the sender still
        // exists.
        delete former;
        QCOMPARE(window.currentList.at(0).cstatus, int(DownloadStatus::Running));
        QCOMPARE(window.slotWorker[0], current);
        QVERIFY(!current->stalled);

        // The same report from the slot's current worker is applied and fails the record.
        emit current->downloadFailed(0, QStringLiteral("Not Found"));
        QCoreApplication::sendPostedEvents(&window, QEvent::MetaCall);
        QCOMPARE(window.currentList.at(0).cstatus, int(DownloadStatus::Failed));
    }

    void aReportForACancelledDownloadChangesNothing()
    {
        kestRune window;
        addSlottedRecord(window, QStringLiteral("run.iso"), DownloadStatus::Cancelled, 0);
        // A failure report for a record that is already cancelled changes neither its status nor
        // its slot.
        window.failedEntry(0, QStringLiteral("late"));
        QCOMPARE(window.currentList.at(0).cstatus, int(DownloadStatus::Cancelled));
        QCOMPARE(window.currentList.at(0).slotIndex, 0);
    }

    void theLastFailureArmsTheExitChosenForTheQueuesEnd()
    {
        kestRune window;
        // The delay and the Cancel answer below keep the armed exit from going through during the
        // test.
        window.autoExitDelay = 60000;
        window.ui->actionExit_Download_Manager->setChecked(true);
        addSlottedRecord(window, QStringLiteral("run.iso"), DownloadStatus::Running, 0);
        // A counter left stale by earlier commands must not hold the queue's end back.
        window.queuedCount = 3;
        BoxAnswerer answerer(QMessageBox::Cancel);
        window.failedEntry(0, QStringLiteral("Not Found"));
        // Polled because the notice can come after failedEntry returns; its text is the only box
        // expected.
        QTRY_COMPARE(answerer.texts, QStringList{QStringLiteral("All downloads completed")});
        // The Cancel answer must leave forceExit unset.
        QTRY_VERIFY(!window.forceExit);
    }

    void aFailureWhileAnotherDownloadRunsAboveALoweredLimitArmsNothing()
    {
        kestRune window;
        window.ui->actionTurn_off_computer->setChecked(true);
        addSlottedRecord(window, QStringLiteral("run.iso"), DownloadStatus::Running, 0);
        // The second download sits in slot 6 and only then is the limit lowered to 2, so a
        // download above the limit is still running.
        addSlottedRecord(window, QStringLiteral("other.iso"), DownloadStatus::Running, 6);
        window.settings.ui->maxconcurr->setValue(2);
        BoxAnswerer answerer(QMessageBox::Abort);
        window.failedEntry(0, QStringLiteral("Not Found"));
        // While another download runs, the failure brings no box and arms no shutdown, though an
        // Abort answer was ready.
        QVERIFY(answerer.texts.isEmpty());
        QVERIFY(!window.shutdownArmed);
    }

    void speedEntriesStoreTheirChoiceAndRate_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("rate");
        QTest::newRow("10") << "10 KB/s" << 0 << 10;
        QTest::newRow("50") << "50 KB/s" << 1 << 50;
        QTest::newRow("300") << "300 KB/s" << 4 << 300;
        QTest::newRow("900") << "900 KB/s" << 10 << 900;
        QTest::newRow("unlimited") << "Unlimited!" << 11 << 0;
    }

    void speedEntriesStoreTheirChoiceAndRate()
    {
        QFETCH(QString, entry);
        QFETCH(int, choice);
        QFETCH(int, rate);
        kestRune window;
        // 77 matches none of the entries, so the final check proves the worker's limit was
        // overwritten.
        window.slotWorker[0]->speedLimit = 77;
        addSlottedRecord(window, QStringLiteral("run.iso"), DownloadStatus::Running, 0);
        window.showAllDownloads();
        window.ui->tableWidget->setCurrentCell(0, 0);
        QAction *action = speedEntry(window, entry);
        QVERIFY(action);
        // The entry is checked before the call, as a click would leave it when setSpeedLimit runs.
        action->setChecked(true);
        window.setSpeedLimit(action);
        QCOMPARE(window.currentList.at(0).speedChoice, choice);
        QCOMPARE(window.currentList.at(0).speedLimit, rate);
        // The record and the worker in its slot both carry the same rate.
        QCOMPARE(window.slotWorker[0]->speedLimit.load(), rate);
        // The speed entries act as one choice: only the chosen entry stays checked.
        for (QAction *other : qAsConst(window.speedActions))
            QCOMPARE(other->isChecked(), other == action);
    }

    void linkRenewalCommandsActOnTheDownloadTheyWereOpenedFor()
    {
        kestRune window;
        addSlottedRecord(window, QStringLiteral("run.iso"), DownloadStatus::Running, 0);
        window.currentList << record(QStringLiteral("saved.iso"), DownloadStatus::PausedAtExit);
        DownloadThread *worker = window.slotWorker[0];
        // Kind 0 with the window marked open stands for a renewal window opened for slot 0.
        window.refreshIdKind = 0;
        window.refreshOpen = true;
        const QString renewed = QStringLiteral("http://127.0.0.1:1/renewed.iso");
        // Resuming with a new address updates the record and its worker's URL and cookie, and
        // closes the renewal window.
        window.resumeUpdate(0, renewed, QStringLiteral("k=v"), QStringLiteral("http://127.0.0.1:1/page"));
        QVERIFY(!window.refreshOpen);
        QCOMPARE(window.currentList.at(0).durl, renewed);
        QCOMPARE(window.currentList.at(0).cookie, QStringLiteral("k=v"));
        QCOMPARE(worker->currentUrl.value(), renewed);
        QCOMPARE(worker->cookie.value(), QByteArray("k=v"));
        QCOMPARE(window.currentList.at(0).statusText, QStringLiteral("Downloading ..."));

        window.pauseUpdate(0);
        QCOMPARE(window.currentList.at(0).cstatus, int(DownloadStatus::Paused));
        // Cancelling through renewal retires the old worker and leaves a fresh, free one in slot
        // 0.
        window.cancelUpdate(0);
        QCOMPARE(window.currentList.at(0).cstatus, int(DownloadStatus::Cancelled));
        QVERIFY(window.slotWorker[0] != worker && window.slotWorker[0]->free);

        // Opened for a record of the list rather than a slot.
        window.refreshIdKind = -1;
        window.cancelUpdate(1);
        QCOMPARE(window.currentList.at(1).cstatus, int(DownloadStatus::Cancelled));
    }

    // A page's message may put its own address into the renewal window: what
    // was given for the old address must not follow the user's resume there.
    void linkRenewedElsewhereLeavesTheOldLoginAndCookiesBehind()
    {
        kestRune window;
        addSlottedRecord(window, QStringLiteral("run.iso"), DownloadStatus::Running, 0);
        DownloadThread *worker = window.slotWorker[0];
        worker->startUrl = QStringLiteral("http://127.0.0.1:1/run.iso");
        worker->user = QStringLiteral("owner");
        worker->password = QStringLiteral("given");
        worker->cookie = "SID=old";
        window.refreshIdKind = 0;
        window.refreshOpen = true;
        window.resumeUpdate(0, QStringLiteral("http://localhost:2/run.iso"), QString(), QString());
        // The login stays bound to the old start address instead of moving to the new host.
        QCOMPARE(worker->loginUrl.value(), QStringLiteral("http://127.0.0.1:1/run.iso"));
        // The old cookie is cleared both in the worker and in the record.
        QVERIFY(worker->cookie.value().isEmpty());
        QVERIFY(window.currentList.at(0).cookie.isEmpty());
    }

    // The renewal window stays open while the list changes behind it: its
    // answer goes to the download it was opened for, wherever that now is,
    // and to no other download once that one has left its slot.
    void linkRenewalAnswerFollowsItsDownloadById()
    {
        const QString renewed = QStringLiteral("http://127.0.0.1:1/renewed.iso");
        kestRune window;
        window.currentList << record(QStringLiteral("saved.iso"), DownloadStatus::PausedAtExit);
        // Opened for the saved record by list index; -1 picks the record kind instead of a slot.
        window.updateDownload(0, -1);
        // Prepending moves the saved record to index 1, so the 0 passed to cancelUpdate no longer
        // names it by position.
        window.currentList.prepend(record(QStringLiteral("newcomer.iso"), DownloadStatus::QueuedAtExit));
        window.cancelUpdate(0);
        // The cancellation lands on the saved record, and the newcomer keeps its QueuedAtExit
        // status.
        QCOMPARE(statuses(window), (QList<int>{DownloadStatus::QueuedAtExit, DownloadStatus::Cancelled}));
        QVERIFY(!window.refreshOpen);

        kestRune slotted;
        addSlottedRecord(slotted, QStringLiteral("first.iso"), DownloadStatus::Paused, 0);
        // This time the renewal window is opened for slot 0, which holds first.iso.
        slotted.updateDownload(0, QString());
        QVERIFY(slotted.refreshOpen);
        // The download is cancelled; a new one takes its slot before the answer.
        slotted.currentList[0].cstatus = DownloadStatus::Cancelled;
        slotted.currentList[0].slotIndex = DownloadSlot::none;
        // The slot's row link is cleared as well, as a real cancellation would leave it.
        slotted.allRowOfSlot[0] = DownloadSlot::noRow;
        addSlottedRecord(slotted, QStringLiteral("second.iso"), DownloadStatus::Paused, 0);
        // Every answer names slot 0, which now belongs to second.iso; none of them may reach it.
        slotted.resumeUpdate(0, renewed, QStringLiteral("k=v"), QString());
        slotted.pauseUpdate(0);
        slotted.cancelUpdate(0);
        // first.iso stays cancelled and second.iso stays paused, with no renewed URL in any record
        // or in the worker.
        QCOMPARE(statuses(slotted), (QList<int>{DownloadStatus::Cancelled, DownloadStatus::Paused}));
        for (const CurrentDownloads &download : qAsConst(slotted.currentList))
            QVERIFY(download.durl != renewed);
        QVERIFY(slotted.slotWorker[0]->currentUrl.value() != renewed);
        QVERIFY(!slotted.refreshOpen);
    }

    void resumeAllStartsTheRecordsOfTheChosenNode_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QList<int>>("touched");
        // The list: paused in a slot, paused at exit, failed, cancelled, queued, queued at exit.
        QTest::newRow("all") << "All Downloads" << QList<int>{0, 1, 2, 3, 5};
        QTest::newRow("paused") << "Paused" << QList<int>{0, 1};
        QTest::newRow("failed") << "Failed" << QList<int>{2};
        QTest::newRow("cancelled") << "Cancelled" << QList<int>{3};
        QTest::newRow("queued leaves the waiting ones alone") << "Queued" << QList<int>{5};
    }

    void resumeAllStartsTheRecordsOfTheChosenNode()
    {
        QFETCH(QString, entry);
        QFETCH(QList<int>, touched);
        kestRune window;
        // A limit of 10 leaves room to start every touched record at once.
        window.settings.ui->maxconcurr->setValue(10);
        addSlottedRecord(window, QStringLiteral("paused.iso"), DownloadStatus::Paused, 0);
        for (int status : {DownloadStatus::PausedAtExit, DownloadStatus::Failed, DownloadStatus::Cancelled,
                           DownloadStatus::Queued, DownloadStatus::QueuedAtExit})
            window.currentList << record(QStringLiteral("f%1.iso").arg(status), status);
        const QList<int> before = statuses(window);
        QAction action(entry);
        // A stack action stands in for the menu entry; only its text picks the node.
        window.startAllDownloads(&action);

        // Collects the indices whose status differs from before, to compare with the expected
        // ones.
        QList<int> changed;
        for (int i = 0; i < before.size(); ++i) {
            if (window.currentList.at(i).cstatus != before.at(i))
                changed << i;
        }
        QCOMPARE(changed, touched);
        // The batch resume flag must be cleared again once the call returns.
        QVERIFY(!window.batchResumeRunning);
    }

    void forceRaisesTheLimitAndRestartsWithTheNodesSegmentCount()
    {
        kestRune window;
        // A limit of 3; each force below raises it by one.
        window.settings.ui->maxconcurr->setValue(3);
        // "8" segments
        window.settings.ui->maxsegs->setCurrentIndex(3);
        addSlottedRecord(window, QStringLiteral("run.iso"), DownloadStatus::Running, 0);
        window.currentList << record(QStringLiteral("done.iso"), DownloadStatus::Completed)
                           << record(QStringLiteral("failed.iso"), DownloadStatus::Failed);
        // tsegs differ from the 8 set in the settings, so the restarts show whose count each node
        // uses.
        window.currentList[1].tsegs = 7;
        window.currentList[2].tsegs = 5;
        window.showAllDownloads();
        window.ui->tableWidget->setCurrentCell(0, 0);

        // Forcing the running record raises the limit from 3 to 4, and every status stays as it
        // was: 2, 0, 4.
        window.forceDownloading();
        QCOMPARE(window.settings.ui->maxconcurr->value(), 4);
        QCOMPARE(statuses(window), (QList<int>{2, 0, 4}));

        showNode(window, 3);
        window.showFailedDownloads();
        window.ui->tableWidget->setCurrentCell(0, 0);
        window.forceDownloading();
        const int failedSlot = window.currentList.at(2).slotIndex;
        QVERIFY(failedSlot >= 0);
        // The failed record restarts with its own count, 5.
        QCOMPARE(window.slotWorker[failedSlot]->configuredSegments.load(), 5);

        showNode(window, 0);
        window.showCompletedDownloads();
        window.ui->tableWidget->setCurrentCell(0, 0);
        window.forceDownloading();
        const int completedSlot = window.currentList.at(1).slotIndex;
        QVERIFY(completedSlot >= 0);
        // The completed record restarts with the settings' 8, not its own 7.
        QCOMPARE(window.slotWorker[completedSlot]->configuredSegments.load(), 8);
        // Three forces raised the limit 3 to 4 to 5 to 6.
        QCOMPARE(window.settings.ui->maxconcurr->value(), 6);
    }

    // Runs on the network this machine has; the next test repeats it without one.
    void stallReportsPauseOfflineAndResumeOnceTheNetworkIsBack()
    {
        kestRune window;
        addSlottedRecord(window, QStringLiteral("run.iso"), DownloadStatus::Running, 0);
        window.showAllDownloads();
        DownloadThread *worker = window.slotWorker[0];
        CurrentDownloads &download = window.currentList[0];

        // The branch follows the network this machine has, so one run checks only one side.
        if (window.isNetworkUp()) {
            // Not paused for lack of network: left alone.
            window.stallDownloads(0);
            QCOMPARE(download.cstatus, int(DownloadStatus::Running));
            QVERIFY(!worker->stalled);

            download.cstatus = DownloadStatus::Paused;
            worker->stalled = true;
            // A download that the stall handler paused resumes once the network is up, and its
            // stalled mark clears.
            window.stallDownloads(0);
            QCOMPARE(download.cstatus, int(DownloadStatus::Running));
            QCOMPARE(download.statusText, QStringLiteral("Downloading ..."));
            QVERIFY(!worker->stalled);
        } else {
            // Offline, a stall report pauses the download and marks its worker stalled.
            window.stallDownloads(0);
            QCOMPARE(download.cstatus, int(DownloadStatus::Paused));
            QVERIFY(worker->stalled);

            // Later reports while still offline do not pause again.
            download.cstatus = DownloadStatus::Running;
            // The worker is still marked stalled, so this report does not pause the download
            // again.
            window.stallDownloads(0);
            QCOMPARE(download.cstatus, int(DownloadStatus::Running));
            QVERIFY(worker->stalled);
        }
    }

    void stallReportsWithoutANetwork()
    {
        // unshare with -rn runs a command in a new user and network namespace; the probe checks
        // that this works here.
        const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
        QProcess probe;
        probe.start(unshare, {QStringLiteral("-rn"), QStringLiteral("true")});
        if (unshare.isEmpty() || !probe.waitForFinished(5000) || probe.exitCode() != 0)
            QSKIP("no private network namespace here; the run above covered the online side only");

        QProcess offline;
        offline.setProcessChannelMode(QProcess::ForwardedChannels);
        // Reruns this test binary on the previous test alone inside a namespace without network,
        // so its offline branch runs.
        offline.start(unshare, {QStringLiteral("-rn"), QCoreApplication::applicationFilePath(),
                                QStringLiteral("stallReportsPauseOfflineAndResumeOnceTheNetworkIsBack")});
        // The child's exit code carries its pass or fail back to this test.
        QVERIFY(offline.waitForFinished(30000));
        QCOMPARE(offline.exitCode(), 0);
    }

    // The network goes while a download runs and comes back later: the
    // download the stall handler paused resumes by itself and completes; one
    // the user paused meanwhile stays paused.
    void stallPausedDownloadResumesWhenTheNetworkIsBack_data()
    {
        QTest::addColumn<bool>("userPausesToo");
        QTest::newRow("paused by the stall handler") << false;
        QTest::newRow("then paused by the user") << true;
    }

    void stallPausedDownloadResumesWhenTheNetworkIsBack()
    {
        QFETCH(bool, userPausesToo);
        QTemporaryDir downloads;
        // 400000 bytes; the route freezes after 100000 of them, so the transfer stalls partway
        // through.
        const QByteArray payload = TestPayload::bytes(400000, 29);
        TestHttpServer server;
        QVERIFY(server.start());
        TestHttpRoute gone = TestHttpRoute::content(payload);
        gone.freezeAfterBytes = 100000;
        server.setRoute("/net.bin", gone);
        const QString url = server.url(QStringLiteral("/net.bin")).toString();
        const QString path = QDir(downloads.path()).filePath(QStringLiteral("net.bin"));

        kestRune window;
        bool networkUp = true;
        // The window asks this lambda instead of the real network, so the test switches the
        // network off and on through one flag.
        window.networkProbe = [&networkUp] { return networkUp; };
        window.currentList << record(QStringLiteral("net.bin"), DownloadStatus::Running);
        window.currentList[0].durl = url;
        window.currentList[0].furl = path;
        occupySlot(window, 0, url, path);
        DownloadThread *worker = window.slotWorker[0];
        // One segment means one request, so the request count checked later tells whether the
        // download restarted.
        worker->targetSegments = 1;
        worker->configuredSegments = 1;
        // Stall checks every 200 ms, so the pause comes well inside the 10 s wait.
        worker->setStallInterval(200);
        worker->setIdleRestartTicks(100000);
        window.connectWorker(worker);
        window.showAllDownloads();
        // The network is switched off before the download starts, so the first stall finds no
        // network.
        networkUp = false;
        launch(window, "startDownload");

        const CurrentDownloads &download = window.currentList.at(0);
        QTRY_VERIFY_WITH_TIMEOUT(worker->stalled && download.cstatus == DownloadStatus::Paused, 10000);
        if (userPausesToo) {
            window.showAllDownloads();
            selectRows(window, 0, 0);
            // The user's pause on an already stall-paused download must take ownership of the
            // pause.
            window.on_actionPause_triggered();
        }
        // The new route serves the whole payload without freezing, and the network is back.
        server.setRoute("/net.bin", TestHttpRoute::content(payload));
        networkUp = true;

        if (userPausesToo) {
            QTest::qWait(1000);
            QCOMPARE(download.cstatus, int(DownloadStatus::Paused));
            // After a second, the download is still paused and the server has seen only the first
            // request.
            QCOMPARE(server.requests("/net.bin").size(), 1);
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(download.cstatus == DownloadStatus::Completed, 10000);
        // The finished file must match the payload byte for byte, compared by SHA-1.
        QCOMPARE(QCryptographicHash::hash(readAll(path), QCryptographicHash::Sha1),
                 QCryptographicHash::hash(payload, QCryptographicHash::Sha1));
    }

    void batchQueuesFromTheLastEntryIntoFoldersItCreates()
    {
        QTemporaryDir downloads;
        kestRune window;
        // The root folder does not exist yet, so the batch has to create it along with the
        // category folders.
        const QString root = downloads.path() + QStringLiteral("/new");
        window.settings.ui->savefilesto->setText(root);
        window.settings.ui->CategDown->setChecked(true);
        // The empty middle entry yields no record, so three entries make two downloads.
        window.startBatchDownload({QStringLiteral("http://127.0.0.1:1/a.zip"), QString(),
                                   QStringLiteral("http://127.0.0.1:1/b.mp3")},
                                  false);
        QCOMPARE(window.currentList.size(), 2);
        QCOMPARE(window.currentList.at(0).fname, QStringLiteral("a.zip"));
        QCOMPARE(window.currentList.at(1).fname, QStringLiteral("b.mp3"));
        // With category folders on, a.zip goes under Compressed and b.mp3 under Audio.
        QCOMPARE(window.currentList.at(0).flocation, root + QStringLiteral("/Compressed"));
        QCOMPARE(window.currentList.at(1).flocation, root + QStringLiteral("/Audio"));
        QVERIFY(QFileInfo(root + QStringLiteral("/Audio")).isDir());
        // Both downloads wait as 6, queued, and the queued counter counts both.
        QCOMPARE(statuses(window), (QList<int>{6, 6}));
        QCOMPARE(window.queuedCount, 2);
    }
};

// Builds main with an application object; the .moc include is needed because the Q_OBJECT class is
// declared in this source file.
QTEST_MAIN(TestRowCommands)
#include "TestRowCommands.moc"

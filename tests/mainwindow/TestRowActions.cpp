/*
 * Qt Test suite for the main window's row commands: Cancel All, Delete All, Delete, Delete From
 * Disk, Redownload, Move, the row context menu and the tree filters. init() builds a fresh
 * kestRune for each test, after the stores are cleared and preferences seeded; cleanup() drains
 * posted and deferred-delete events before destroying it. A test fills currentList or finishedList
 * directly, shows a tree node, selects table rows and calls the slot under test. It then checks
 * the lists, the slot workers, allRowOfSlot and the QSettings stores. OpenedUrls and MenuCloser
 * catch desktop URL opening and popup menus, and a BoxAnswerer from the support header answers
 * message boxes, so nothing waits on a person.
 */
#include "PersistenceTestSupport.h"
#include "engine/ReservedPaths.h"
#include "engine/SafeFileOpen.h"
#include "engine/SegmentRecord.h"
#include "ui_DownInfoDialog.h"
#include "ui_Setting.h"
#include "ui_kestRune.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QSpinBox>
#include <QTest>
#include <QUrl>

using namespace PersistenceTestSupport;

// Receives what the program hands to the desktop's URL handler.
class OpenedUrls : public QObject
{
    Q_OBJECT
public:
    // Registers this object as the desktop handler for the "file" scheme, calling its open slot by
    // name, so openfile and opendirectory land in urls instead of launching another program.
    OpenedUrls() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    // The handler is unregistered on destruction, so a later test never reaches an object that no
    // longer exists; one OpenedUrls per test is the intended use.
    ~OpenedUrls() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    // The URLs in the order the window handed them over; tests compare the whole list, so both the
    // count and the order matter.
    QList<QUrl> urls;
public slots:
    // Invoked by name through QDesktopServices, which is why it has to be a slot.
    void open(const QUrl &url) { urls << url; }
};

// Closes every popup menu that opens while it lives and counts them.
class MenuCloser : public QObject
{
public:
    // A menu shown by exec runs its own event loop, so this timer keeps firing while the menu is
    // up, and closing the popup lets the caller's exec return.
    MenuCloser()
    {
        // The lambda is bound to this object, so it stops running once the closer is destroyed at
        // the end of a test.
        connect(&poll, &QTimer::timeout, this, [this] {
            // Each tick that finds an active popup counts it and closes it; a test that opens no
            // menu leaves opened at zero.
            if (QWidget *popup = QApplication::activePopupWidget()) {
                ++opened;
                popup->close();
            }
        });
        // Polls every 5 ms, quickly enough that a test never waits long on an open menu.
        poll.start(5);
    }
    // The number of popups found and closed; tests compare it after each contextMenu call to tell
    // whether a menu appeared at all.
    int opened = 0;

private:
    // A member, so polling ends when the closer goes out of scope.
    QTimer poll;
};

// Each test works on the window in current, rebuilt by init(); tests that need files on disk
// create their own temporary folders so the files go when the test ends.
class TestRowActions : public QObject
{
    Q_OBJECT

private:
    // Serves as the isolated home folder for the whole run; initTestCase points the program at it
    // once.
    QTemporaryDir home;
    // A scoped pointer, so cleanup() can destroy the window at a chosen moment, after the events
    // that still refer to it have been delivered.
    QScopedPointer<kestRune> current;

    // Download names in list order, so a comparison checks both which records remain and where
    // they stand.
    static QStringList names(const kestRune &window)
    {
        QStringList list;
        for (const CurrentDownloads &download : window.currentList)
            list << download.fname;
        return list;
    }

    // History entry names in finishedList order, used the same way as names().
    static QStringList historyNames(const kestRune &window)
    {
        QStringList list;
        for (const FinishedDownloads &entry : window.finishedList)
            list << entry.name;
        return list;
    }

    // Looks the node up by exact text at any depth, then calls the tree's click handler directly,
    // as a click would, so the table is refilled for that node.
    static void showNode(kestRune &window, const QString &text)
    {
        QTreeWidget *tree = window.ui->treeWidget;
        const QList<QTreeWidgetItem *> items = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        // The node text has to match exactly one item; "Paused" and "Running" each name a single
        // node.
        QVERIFY(items.size() == 1);
        // The current item has to be set before the handler is called, because the handler reads
        // the node from the tree.
        tree->setCurrentItem(items.first());
        window.actionTreeItem_clicked();
    }

    // Selects whole rows exactly as listed; rows must hold at least one entry because the first
    // one becomes the current cell.
    static void selectRows(kestRune &window, const QList<int> &rows)
    {
        QTableWidget *table = window.ui->tableWidget;
        // Setting the current cell also selects that cell, so the selection is cleared afterwards
        // and rebuilt from the list alone.
        table->setCurrentCell(rows.first(), 0);
        table->clearSelection();
        // Each row is selected across every column, as a click on the row would select it.
        for (int row : rows)
            table->setRangeSelected(QTableWidgetSelectionRange(row, 0, row, table->columnCount() - 1), true);
    }

    // A history entry whose URL is a loopback address plus the name; tests compare clipboard text
    // against this URL.
    static FinishedDownloads entry(const QString &name, const QString &category, const QString &folder = QString())
    {
        FinishedDownloads finished;
        finished.name = name;
        finished.url = QStringLiteral("http://127.0.0.1:1/") + name;
        finished.fcategory = category;
        // An empty folder leaves fileLocation empty and fileUrl as "/" plus the name.
        finished.fileLocation = folder;
        // fileUrl is the folder joined to the name with one slash, e.g. "/tmp/x" and "a.mp4" give
        // "/tmp/x/a.mp4".
        finished.fileUrl = folder + QLatin1Char('/') + name;
        return finished;
    }

    // A record whose file lies in folder.
    static CurrentDownloads fileRecord(const QString &folder, const QString &name, int status)
    {
        // Starts from the support header's record and only adds where its file lies.
        CurrentDownloads download = record(name, status);
        download.flocation = folder;
        // furl is the full path that Delete From Disk acts on; tests overwrite it to spell the
        // same file another way.
        download.furl = folder + QLatin1Char('/') + name;
        return download;
    }

    // One that made its file before it stopped (by an earlier version: no note).
    static CurrentDownloads writtenRecord(const QString &folder, const QString &name, int status)
    {
        CurrentDownloads download = fileRecord(folder, name, status);
        // Set only here, marking that the download wrote its file while having no note in the
        // segment record.
        download.fileWritten = true;
        return download;
    }

    // Reads one key from the store named by the organisation with application "kestRune"; -1 means
    // the key was never written, which deleteUnderTheHistoryTakesTheEntryTheRowShows relies on.
    static int storedLength(const char *organisation, const char *key)
    {
        QSettings store(QString::fromLatin1(organisation), QStringLiteral("kestRune"));
        // A fresh QSettings each call, so every poll in QTRY_COMPARE reads the store again.
        return store.value(QString::fromLatin1(key), -1).toInt();
    }

private slots:
    // Runs once: all later stores and data folders live under this temporary home.
    void initTestCase() { isolate(home); }

    // Runs before each test so every test starts from empty stores and a new window.
    void init()
    {
        // Cleared on every test, so a length key in the store comes only from the test that is
        // running.
        clearStores();
        // Deleting files asks only where a test turns the question on.
        seedPreferences({{QStringLiteral("cwdf"), false}});
        // Built only after the stores are cleared and seeded, so whatever the window reads from
        // them when it is constructed belongs to this test.
        current.reset(new kestRune);
    }

    // Ends each test by draining events before the window goes, so no queued call reaches a
    // destroyed window.
    void cleanup()
    {
        // Retired workers report back to the window once more before they go.
        for (int round = 0; round < 4; ++round) {
            // Delivers queued calls and posted events, which may post further events in turn.
            QCoreApplication::sendPostedEvents();
            // sendPostedEvents with no event type leaves DeferredDelete events alone, so they are
            // asked for by type; this is where retired workers are actually deleted.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // Destroys the window only after four rounds have let pending calls and deletions finish.
        current.reset();
    }

    // ---------------------------------------------------------- Cancel All

    void cancelAllWithNothingUnfinishedAsksNothing()
    {
        // Cancel All when every record has already ended.
        kestRune &window = *current;
        // Completed and failed records are not unfinished, so there is nothing to confirm.
        window.currentList << record(QStringLiteral("done.iso"), DownloadStatus::Completed)
                           << record(QStringLiteral("failed.iso"), DownloadStatus::Failed);
        // Set so the test can show that Cancel All clears it even when there is nothing to cancel.
        window.scheduledRun = true;
        BoxAnswerer answerer(QMessageBox::No);
        // Returns 1 when the command goes through, here without asking anything; the next test
        // shows 0 when the user declines.
        QCOMPARE(window.on_actionCancel_All_triggered(), 1);
        QVERIFY(answerer.texts.isEmpty());
        // The scheduled run is stopped whether or not a question was asked.
        QVERIFY(!window.scheduledRun);
    }

    void cancelAllCancelsEveryUnfinishedDownloadOnlyWhenConfirmed()
    {
        kestRune &window = *current;
        // Running on slot 3, so the slot's worker has to be retired by the cancel.
        addSlottedRecord(window, QStringLiteral("run.iso"), DownloadStatus::Running, 3);
        // Queued and paused-at-exit records count as unfinished and get cancelled; the completed
        // one stays as it is.
        window.currentList << record(QStringLiteral("wait.iso"), DownloadStatus::Queued)
                           << record(QStringLiteral("saved.iso"), DownloadStatus::PausedAtExit)
                           << record(QStringLiteral("done.iso"), DownloadStatus::Completed);
        // Matches the single queued record; cancelling it has to bring the count to 0.
        window.queuedCount = 1;
        // A QPointer, so the test can tell later whether the old worker was deleted.
        QPointer<DownloadThread> old = window.slotWorker[3];
        {
            // The No answerer lives only in this block; once it is destroyed, the Yes answerer
            // below is the only one answering.
            BoxAnswerer answerer(QMessageBox::No);
            QCOMPARE(window.on_actionCancel_All_triggered(), 0);
            QCOMPARE(answerer.texts.size(), 1);
        }
        // Declining changes nothing: the running record keeps its status and slot 3 keeps its
        // worker.
        QCOMPARE(window.currentList.at(0).cstatus, int(DownloadStatus::Running));
        QCOMPARE(window.slotWorker[3], old.data());
        // The list as the last periodic save left it.
        window.saveCurrentDownloads();

        // Confirming cancels the first three records, the running one included.
        BoxAnswerer answerer(QMessageBox::Yes);
        QCOMPARE(window.on_actionCancel_All_triggered(), 1);
        QCOMPARE(answerer.texts,
                 QStringList{QStringLiteral("You have some unfinished downloads!\nAre you sure you want to cancel all downloads?")});
        // Each cancelled record also loses its slot.
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(window.currentList.at(i).cstatus, int(DownloadStatus::Cancelled));
            QCOMPARE(window.currentList.at(i).statusText, QStringLiteral("Cancelled"));
            QCOMPARE(window.currentList.at(i).slotIndex, int(DownloadSlot::none));
        }
        QCOMPARE(window.currentList.at(3).cstatus, int(DownloadStatus::Completed));
        QCOMPARE(window.queuedCount, 0);
        // Slot 3 gets a new, free worker instead of keeping the old one.
        QVERIFY(window.slotWorker[3] != old && window.slotWorker[3]->free);
        // The slot no longer maps to any row, so a late report from it updates no record.
        QCOMPARE(window.allRowOfSlot[3], int(DownloadSlot::noRow));
        // The old worker is deleted later through the event loop, so the test polls until the
        // pointer clears.
        QTRY_VERIFY(old.isNull());

        // Saved at once: a crash now must not bring them back as paused downloads.
        QSettings store(QStringLiteral("kestRune_ALLDOWN"), QStringLiteral("kestRune"));
        // Reads back the stored status of each stored record, currLength of them.
        QList<int> stored;
        for (int i = 0; i < store.value(QStringLiteral("currLength")).toInt(); ++i)
            stored << store.value(QString::number(i) + QStringLiteral("cstatus")).toInt();
        // Four records stored: the three cancelled ones as 5 and the completed one as 0, matching
        // the statuses left in the list.
        QCOMPARE(stored, (QList<int>{5, 5, 5, 0}));
        // No unfinished download is left in the store that a restart could bring back.
        QVERIFY(!window.currentStoreHasUnfinished());
    }

    // ---------------------------------------------------------- Delete All

    void deleteAllRemovesTheRecordsOfTheShownNode_data()
    {
        // The node whose rows Delete All takes.
        QTest::addColumn<QString>("node");
        // The names expected to remain, in list order.
        QTest::addColumn<QStringList>("left");
        // How many questions are expected; unfinished rows are asked about, finished ones are not.
        QTest::addColumn<int>("questions");
        // The slots whose worker has to be replaced: slot 0 runs "run", slot 1 holds "paused".
        QTest::addColumn<QList<int>>("freedSlots");
        // Same order as the list the test builds, so without() keeps the expected order.
        const QStringList all = {"done", "run", "paused", "saved", "failed", "cancelled", "wait"};
        // Removes each name in gone from a copy of all; the rest keep their order.
        auto without = [all](const QStringList &gone) {
            QStringList left = all;
            for (const QString &name : gone)
                left.removeAll(name);
            return left;
        };
        // All Downloads takes every record and frees both slots, with one question.
        QTest::newRow("All Downloads") << "All Downloads" << QStringList() << 1 << QList<int>{0, 1};
        QTest::newRow("Running") << "Running" << without({"run"}) << 1 << QList<int>{0};
        // The Paused node shows both Paused and PausedAtExit records, so both go and only slot 1
        // is freed.
        QTest::newRow("Paused, both kinds") << "Paused" << without({"paused", "saved"}) << 1 << QList<int>{1};
        // Finished nodes delete without a question and free no slot.
        QTest::newRow("Completed") << "Completed" << without({"done"}) << 0 << QList<int>{};
        QTest::newRow("Failed") << "Failed" << without({"failed"}) << 0 << QList<int>{};
        QTest::newRow("Cancelled") << "Cancelled" << without({"cancelled"}) << 0 << QList<int>{};
        // A history category deletes history entries only, so the download list keeps every
        // record.
        QTest::newRow("a history category leaves the list") << "Videos" << all << 0 << QList<int>{};
    }

    void deleteAllRemovesTheRecordsOfTheShownNode()
    {
        QFETCH(QString, node);
        QFETCH(QStringList, left);
        QFETCH(int, questions);
        QFETCH(QList<int>, freedSlots);
        kestRune &window = *current;
        window.currentList << record(QStringLiteral("done"), DownloadStatus::Completed);
        addSlottedRecord(window, QStringLiteral("run"), DownloadStatus::Running, 0);
        addSlottedRecord(window, QStringLiteral("paused"), DownloadStatus::Paused, 1);
        window.currentList << record(QStringLiteral("saved"), DownloadStatus::PausedAtExit)
                           << record(QStringLiteral("failed"), DownloadStatus::Failed)
                           << record(QStringLiteral("cancelled"), DownloadStatus::Cancelled)
                           << record(QStringLiteral("wait"), DownloadStatus::Queued);
        // The workers are captured before the command, so any replacement can be seen afterwards.
        const QList<DownloadThread *> workers = {window.slotWorker[0], window.slotWorker[1]};
        showNode(window, node);

        BoxAnswerer answerer(QMessageBox::Yes);
        window.on_actionDelete_All_triggered();
        QCOMPARE(answerer.texts.size(), questions);
        QCOMPARE(names(window), left);
        // A slot's worker differs afterwards exactly when that slot's record was deleted.
        for (int slot : {0, 1})
            QCOMPARE(window.slotWorker[slot] != workers.at(slot), freedSlots.contains(slot));
        // A download that runs on still reports to its own record.
        const int running = left.indexOf(QStringLiteral("run"));
        // When "run" survives, slot 0 has to map to its new row, since deletions above it shift
        // its index.
        if (running >= 0)
            QCOMPARE(window.allRowOfSlot[0], running);
        // Saved with the next coalesced list save.
        QTRY_COMPARE(storedLength("kestRune_ALLDOWN", "currLength"), left.size());
    }

    void deleteAllOnRunningAsksEvenWithNothingRunning()
    {
        // Under Running, Delete All asks even when no running record is shown.
        kestRune &window = *current;
        window.currentList << record(QStringLiteral("done"), DownloadStatus::Completed);
        // The only record is completed, so the Running node shows no rows.
        showNode(window, QStringLiteral("Running"));
        {
            // Declining removes nothing.
            BoxAnswerer answerer(QMessageBox::No);
            window.on_actionDelete_All_triggered();
            QCOMPARE(answerer.texts.size(), 1);
        }
        // The list as the last periodic save left it.
        window.saveCurrentDownloads();
        // Confirming on an empty Running view removes nothing either, and the store is still
        // written.
        BoxAnswerer answerer(QMessageBox::Yes);
        window.on_actionDelete_All_triggered();
        QCOMPARE(names(window), QStringList{"done"});
        // The stored length follows the list, one record.
        QTRY_COMPARE(storedLength("kestRune_ALLDOWN", "currLength"), 1);
    }

    void deleteAllAsksFirstWhenThePreferenceSaysSo()
    {
        kestRune &window = *current;
        // cwdf, which init() seeds as off, is turned on so that deleting asks first.
        window.settings.ui->cwdf->setChecked(true);
        window.currentList << record(QStringLiteral("done"), DownloadStatus::Completed);
        showNode(window, QStringLiteral("All Downloads"));
        {
            BoxAnswerer answerer(QMessageBox::No);
            window.on_actionDelete_All_triggered();
            // The question text ends with a newline.
            QCOMPARE(answerer.texts, QStringList{QStringLiteral("Are you sure you want to delete all downloads?\n")});
        }
        // Declining keeps the single record.
        QCOMPARE(window.currentList.size(), 1);
        BoxAnswerer answerer(QMessageBox::Yes);
        window.on_actionDelete_All_triggered();
        // Confirming asks once more and then deletes.
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY(window.currentList.isEmpty());
    }

    // A download started while the question is open has to survive the Delete All it arrived
    // during.
    void deleteAllKeepsADownloadThatStartedWhileItAsked()
    {
        kestRune &window = *current;
        addSlottedRecord(window, QStringLiteral("run"), DownloadStatus::Running, 0);
        showNode(window, QStringLiteral("All Downloads"));
        BoxAnswerer answerer(QMessageBox::Yes);
        // whileTheBoxIsOpen runs the lambda while the question is showing; startedMeanwhile puts
        // "new" in the list on slot 3.
        whileTheBoxIsOpen(answerer, [&window] { startedMeanwhile(window, QStringLiteral("new"), 3); });
        window.on_actionDelete_All_triggered();
        QCOMPARE(answerer.texts.size(), 1);
        // Only the records present before the question are deleted; "new" stays and is now the
        // only record.
        QCOMPARE(names(window), QStringList{"new"});
        QCOMPARE(window.currentList.at(0).slotIndex, 3);
        // The new download keeps its worker, while the deleted one's slot 0 is freed.
        QVERIFY(!window.slotWorker[3]->free);
        QVERIFY(window.slotWorker[0]->free);
    }

    // Under Running, a paused record resumed during the question is not taken, because it was not
    // shown when the question was asked.
    void deleteAllOnRunningKeepsADownloadResumedWhileItAsked()
    {
        kestRune &window = *current;
        addSlottedRecord(window, QStringLiteral("run"), DownloadStatus::Running, 0);
        addSlottedRecord(window, QStringLiteral("paused"), DownloadStatus::Paused, 1);
        showNode(window, QStringLiteral("Running"));
        BoxAnswerer answerer(QMessageBox::Yes);
        // Index 1 is "paused"; it turns Running while the box is open.
        whileTheBoxIsOpen(answerer, [&window] { window.currentList[1].cstatus = DownloadStatus::Running; });
        window.on_actionDelete_All_triggered();
        QCOMPARE(answerer.texts.size(), 1);
        // Only "run" was shown when the command began, so only "run" goes.
        QCOMPARE(names(window), QStringList{"paused"});
        // The resumed record keeps its worker on slot 1.
        QVERIFY(!window.slotWorker[1]->free);
    }

    // If the shown node changes while the question is open, Delete All deletes nothing.
    void deleteAllDeletesNothingWhenTheViewChangedWhileItAsked()
    {
        kestRune &window = *current;
        window.settings.ui->cwdf->setChecked(true);
        window.currentList << record(QStringLiteral("done"), DownloadStatus::Completed);
        addSlottedRecord(window, QStringLiteral("run"), DownloadStatus::Running, 0);
        // Completed was shown when the question came up.
        showNode(window, QStringLiteral("Completed"));
        BoxAnswerer answerer(QMessageBox::Yes);
        // A download started meanwhile brings All Downloads up, as the start routine does.
        whileTheBoxIsOpen(answerer, [&window] { showNode(window, QStringLiteral("All Downloads")); });
        window.on_actionDelete_All_triggered();
        QCOMPARE(answerer.texts.size(), 1);
        // Both records remain, including the one shown by neither node.
        QCOMPARE(names(window), (QStringList{"done", "run"}));
        // The running download keeps its worker.
        QVERIFY(!window.slotWorker[0]->free);
    }

    // Delete All under a history node takes only the entries that node shows and stores the
    // history.
    void deleteAllOnTheHistory()
    {
        kestRune &window = *current;
        window.finishedList << entry(QStringLiteral("a.mp4"), QStringLiteral("Videos"))
                            << entry(QStringLiteral("b.zip"), QStringLiteral("Compressed"))
                            << entry(QStringLiteral("c.mp4"), QStringLiteral("Videos"));
        // Cleared by Delete All under the history too.
        window.scheduledRun = true;
        showNode(window, QStringLiteral("Videos"));
        window.on_actionDelete_All_triggered();
        // Only the entry of another category remains.
        QCOMPARE(historyNames(window), QStringList{"b.zip"});
        QVERIFY(!window.scheduledRun);
        // Written to the history store, whose length counts one entry.
        QTRY_COMPARE(storedLength("kestRune_FINDOWN", "finLength"), 1);

        // The Finished node shows every history entry, so it empties the history.
        showNode(window, QStringLiteral("Finished"));
        window.on_actionDelete_All_triggered();
        QVERIFY(window.finishedList.isEmpty());
        // The stored length drops to 0.
        QTRY_COMPARE(storedLength("kestRune_FINDOWN", "finLength"), 0);
    }

    // -------------------------------------------------------------- Delete

    void deleteAsksOnceForActiveRowsAndKeepsRunningDownloadsOnTheirRecords()
    {
        // List order is done, run1, keep, run2; the table under All Downloads shows the same
        // order.
        kestRune &window = *current;
        window.currentList << record(QStringLiteral("done"), DownloadStatus::Completed);
        addSlottedRecord(window, QStringLiteral("run1"), DownloadStatus::Running, 0);
        addSlottedRecord(window, QStringLiteral("keep"), DownloadStatus::Running, 2);
        addSlottedRecord(window, QStringLiteral("run2"), DownloadStatus::Running, 1);
        // Captured so that replaced and kept workers can be told apart.
        const QList<DownloadThread *> workers = {window.slotWorker[0], window.slotWorker[1], window.slotWorker[2]};
        window.showAllDownloads();
        // Rows 0, 1 and 3 are done, run1 and run2; keep, on row 2, is left out.
        selectRows(window, {0, 1, 3});

        BoxAnswerer answerer(QMessageBox::Yes);
        window.on_actionDelete_triggered();
        // One question for all the active rows selected, not one per row.
        QCOMPARE(answerer.texts,
                 QStringList{QStringLiteral("Deleting the file would Cancel the Download!.\nDo you want to delete the file?")});
        QCOMPARE(names(window), QStringList{"keep"});
        // The workers of both deleted running records are replaced.
        QVERIFY(window.slotWorker[0] != workers.at(0) && window.slotWorker[1] != workers.at(1));
        // keep's worker is the same object, so its download goes on.
        QCOMPARE(window.slotWorker[2], workers.at(2));
        // keep moves from row 2 to row 0 after three rows are removed, and slot 2 follows it.
        QCOMPARE(window.allRowOfSlot[2], 0);
        // The row above the last one handled (row 1) becomes current.
        QCOMPARE(window.ui->tableWidget->currentRow(), 0);
        // The table keeps filler rows up to at least 50, however short the list becomes.
        QVERIFY(window.ui->tableWidget->rowCount() >= 50);
        QTRY_COMPARE(storedLength("kestRune_ALLDOWN", "currLength"), 1);
    }

    // Delete acts on the records that were selected, even after a new record shifts their rows.
    void deleteTakesTheSelectedDownloadsThoughTheListChangedMeanwhile()
    {
        kestRune &window = *current;
        window.currentList << record(QStringLiteral("done"), DownloadStatus::Completed);
        addSlottedRecord(window, QStringLiteral("run"), DownloadStatus::Running, 0);
        window.currentList << record(QStringLiteral("other"), DownloadStatus::Completed);
        window.showAllDownloads();
        // Rows 1 and 2 are run and other.
        selectRows(window, {1, 2});

        BoxAnswerer answerer(QMessageBox::Yes);
        // "new" is put at index 0 on slot 3, so run and other move down a row.
        whileTheBoxIsOpen(answerer, [&window] { startedMeanwhile(window, QStringLiteral("new"), 3); });
        window.on_actionDelete_triggered();
        QCOMPARE(answerer.texts.size(), 1);
        // run and other are gone; new and done, once rows 0 and 2, remain.
        QCOMPARE(names(window), (QStringList{"new", "done"}));
        QCOMPARE(window.currentList.at(0).slotIndex, 3);
        // The new download's slot maps to its row after the deletion.
        QCOMPARE(window.allRowOfSlot[3], 0);
        // run's slot 0 is freed.
        QVERIFY(window.slotWorker[0]->free);
    }

    // Under Running, nothing is deleted when the selected row no longer shows the same record once
    // the question is answered.
    void deleteUnderRunningStopsWhenTheRowShowsAnotherDownloadAfterTheQuestion()
    {
        kestRune &window = *current;
        addSlottedRecord(window, QStringLiteral("first"), DownloadStatus::Running, 1);
        addSlottedRecord(window, QStringLiteral("second"), DownloadStatus::Running, 2);
        showNode(window, QStringLiteral("Running"));
        // Row 1 under Running is "second".
        selectRows(window, {1});

        BoxAnswerer answerer(QMessageBox::Yes);
        whileTheBoxIsOpen(answerer, [&window] {
            // second completes, and its row under Running now shows another download.
            CurrentDownloads &second = window.currentList[1];
            second.cstatus = DownloadStatus::Completed;
            // second stops holding a slot, as a completed record does.
            second.slotIndex = DownloadSlot::none;
            // Retires slot 2's worker; second no longer has one.
            window.retireSlotWorker(2, true);
            // late takes index 0 with slot 5, so every record shifts down one.
            window.currentList.prepend(record(QStringLiteral("late"), DownloadStatus::Running, 5));
            // Marked busy, as a started worker would be.
            window.slotWorker[5]->free = false;
            // Rebuilds the slot-to-row map after the list has changed.
            window.mapAllRows();
            // Under Running, row 1 now shows first rather than second.
            window.showRunningDownloads();
        });
        window.on_actionDelete_triggered();
        QCOMPARE(answerer.texts.size(), 1);
        // None of the three records is deleted.
        QCOMPARE(names(window), (QStringList{"late", "first", "second"}));
        QCOMPARE(window.currentList.at(0).slotIndex, 5);
        // first still holds slot 1; it was never deleted in second's place.
        QCOMPARE(window.currentList.at(1).slotIndex, 1);
        // late's worker stays busy.
        QVERIFY(!window.slotWorker[5]->free);
    }

    // Declining the question about a running row still deletes the finished rows and their files,
    // and the disk choice applies only to that one command.
    void declinedDeleteKeepsWhatWasDoneAndSpendsTheDiskChoice()
    {
        QTemporaryDir files;
        kestRune &window = *current;
        window.currentList << fileRecord(files.path(), QStringLiteral("done.iso"), DownloadStatus::Completed);
        addSlottedRecord(window, QStringLiteral("run.iso"), DownloadStatus::Running, 0);
        window.currentList << fileRecord(files.path(), QStringLiteral("later.iso"), DownloadStatus::Completed);
        // Both files exist, so it can be seen which one is deleted.
        for (const QString &name : {"done.iso", "later.iso"})
            writeFile(files.filePath(name), "data");
        window.showAllDownloads();
        // Rows 0 and 1 are done.iso and run.iso.
        selectRows(window, {0, 1});
        {
            // No keeps the running row but not the deletion of the finished one.
            BoxAnswerer answerer(QMessageBox::No);
            window.actionDelete_from_Disk_triggered();
            QCOMPARE(answerer.texts.size(), 1);
        }
        // done.iso is removed from the list, and later.iso, never selected, stays.
        QCOMPARE(names(window), (QStringList{"run.iso", "later.iso"}));
        // done.iso's file is deleted from disk even though the question was declined.
        QVERIFY(!QFileInfo::exists(files.filePath("done.iso")));
        // The flag is reset after the command, so the next plain Delete keeps files.
        QVERIFY(!window.deleteFromDisk);
        // The list as the last periodic save left it.
        window.saveCurrentDownloads();

        // Row 1 is now later.iso.
        selectRows(window, {1});
        window.on_actionDelete_triggered();
        QCOMPARE(names(window), QStringList{"run.iso"});
        // A plain Delete removes the record but not its file.
        QVERIFY(QFileInfo::exists(files.filePath("later.iso")));
    }

    // Delete From Disk removes every selected row and the files of those whose file is theirs.
    void deleteFromDiskDeletesTheFilesOfEverySelectedRowItOwns()
    {
        QTemporaryDir files;
        kestRune &window = *current;
        // Files exist under all four names, the queued record's name included.
        for (const QString &name : {"a.iso", "b.iso", "c.iso", "wait.iso"})
            writeFile(files.filePath(name), "data");
        window.currentList << fileRecord(files.path(), QStringLiteral("a.iso"), DownloadStatus::Completed)
                           << fileRecord(files.path(), QStringLiteral("b.iso"), DownloadStatus::Completed)
                           << fileRecord(files.path(), QStringLiteral("c.iso"), DownloadStatus::Completed)
                           // Queued: the file of that name was never written by it.
                           << fileRecord(files.path(), QStringLiteral("wait.iso"), DownloadStatus::QueuedAtExit);
        window.showAllDownloads();
        // No answerer is set up: none of these statuses leads to a question, and one would block
        // the test.
        selectRows(window, {0, 1, 2, 3});
        window.actionDelete_from_Disk_triggered();
        QVERIFY(window.currentList.isEmpty());
        for (const QString &name : {"a.iso", "b.iso", "c.iso"})
            QVERIFY2(!QFileInfo::exists(files.filePath(name)), qPrintable(name));
        // The queued record's row is removed, but the file at its name is left alone.
        QVERIFY(QFileInfo::exists(files.filePath("wait.iso")));
        // Reset once the command is over.
        QVERIFY(!window.deleteFromDisk);
    }

    void deleteFromDiskSparesTheFileOfADownloadStillRunning_data()
    {
        // The same path spelled another way, with %1 standing for the folder.
        QTest::addColumn<QString>("runningSpelling");
        // Whether the deleted row is a history entry or a failed list record.
        QTest::addColumn<bool>("historyRow");
        // %1 is the folder, "link" a symbolic link to it.
        for (const bool history : {false, true}) {
            const char *where = history ? "history" : "list";
            // A doubled slash.
            QTest::addRow("%s, double slash", where) << QStringLiteral("%1//a.bin") << history;
            // A "." component.
            QTest::addRow("%s, dot", where) << QStringLiteral("%1/./a.bin") << history;
            // A ".." that steps back out of sub.
            QTest::addRow("%s, dot-dot", where) << QStringLiteral("%1/sub/../a.bin") << history;
            // A ".." that leaves d and comes back in through the link.
            QTest::addRow("%s, linked folder", where) << QStringLiteral("%1/../link/a.bin") << history;
        }
    }

    void deleteFromDiskSparesTheFileOfADownloadStillRunning()
    {
        QFETCH(QString, runningSpelling);
        QFETCH(bool, historyRow);
        QTemporaryDir root;
        // Folder d holds sub, so sub/.. is a real path.
        const QString folder = QDir(root.path()).filePath(QStringLiteral("d"));
        QVERIFY(QDir().mkpath(QDir(folder).filePath(QStringLiteral("sub"))));
        // "link" in root points at d, so root/link/a.bin is the same file as d/a.bin.
        QVERIFY(QFile::link(folder, QDir(root.path()).filePath(QStringLiteral("link"))));
        const QString file = QDir(folder).filePath(QStringLiteral("a.bin"));
        // The file both records point at, with content that can be checked.
        writeFile(file, "partial");

        kestRune &window = *current;
        // The same file under another spelling, written by a download that runs on.
        CurrentDownloads running = fileRecord(folder, QStringLiteral("a.bin"), DownloadStatus::Paused);
        // The paused download holds the same file under the tested spelling.
        running.furl = runningSpelling.arg(folder);
        // History case: the paused record is on the list and the history entry for a.bin is the
        // one shown and selected.
        if (historyRow) {
            window.currentList << running;
            window.finishedList << entry(QStringLiteral("a.bin"), QStringLiteral("Others"), folder);
            showNode(window, QStringLiteral("Finished"));
            selectRows(window, {0});
        } else {
            // List case: a failed record that wrote a.bin comes first, and it is the one selected.
            window.currentList << writtenRecord(folder, QStringLiteral("a.bin"), DownloadStatus::Failed) << running;
            window.showAllDownloads();
            selectRows(window, {0});
        }
        window.actionDelete_from_Disk_triggered();
        // The selected row is removed; only the paused record remains.
        QCOMPARE(window.currentList.size(), 1);
        QVERIFY(window.finishedList.isEmpty());
        // The file keeps its content, because a download that is still paused holds it.
        QCOMPARE(readAll(file), QByteArray("partial"));

        // Once it no longer runs, the file is the deleted row's to take.
        window.currentList[0].cstatus = DownloadStatus::Failed;
        if (historyRow) {
            window.finishedList << entry(QStringLiteral("a.bin"), QStringLiteral("Others"), folder);
            showNode(window, QStringLiteral("Finished"));
        } else {
            window.currentList << writtenRecord(folder, QStringLiteral("a.bin"), DownloadStatus::Failed);
            window.showAllDownloads();
        }
        // History entries are shown alone, so the new entry is row 0; in the list, the new failed
        // record comes after the one left, on row 1.
        selectRows(window, {historyRow ? 0 : 1});
        window.actionDelete_from_Disk_triggered();
        // With nothing holding it, the same file is deleted.
        QVERIFY(!QFileInfo::exists(file));
    }

    void deleteFromDiskDeletesOnlyTheFileItsDownloadsNoteProves_data()
    {
        // Status of the deleted row's download.
        QTest::addColumn<int>("status");
        // true when the row is a history entry rather than a list record.
        QTest::addColumn<bool>("historyRow");
        // Where its download made its file, and what happened since.
        QTest::addColumn<QString>("madeAt");
        // Changes made after the note: "removed" deletes the made file, "the user's" writes at the
        // download's name, "appended" adds bytes to the made file, and "category" shows the entry
        // under its category node.
        QTest::addColumn<QString>("since");
        // Names expected to be deleted.
        QTest::addColumn<QStringList>("gone");
        // Names expected to remain and be named in the notice.
        QTest::addColumn<QStringList>("left");
        using S = DownloadStatus::Code;
        // Empty name lists, so a row can say "nothing".
        const QStringList none;
        const QStringList name = {QStringLiteral("a.iso")};
        // The numbered name the download used because its name was taken.
        const QStringList beside = {QStringLiteral("a(1).iso")};
        QTest::newRow("cancelled, the user's file put at its name")
            << int(S::Cancelled) << false << "a.iso" << "removed, the user's put there" << none << name;
        QTest::newRow("failed, its partial file replaced by the user's")
            << int(S::Failed) << false << "a.iso" << "removed, the user's put there" << none << name;
        // It made no file (and has no note): what stands at its name is another's.
        QTest::newRow("failed before its first byte, the user's file at its name")
            << int(S::Failed) << false << "" << "the user's put there" << none << name;
        // A paused-at-exit download's own, unchanged file is deleted.
        QTest::newRow("paused at exit, its own file") << int(S::PausedAtExit) << false << "a.iso" << "" << name << none;
        // Made beside the user's file: the numbered file goes and the user's file at the plain
        // name stays.
        QTest::newRow("paused beside the user's file, its row not told")
            << int(S::Paused) << false << "a(1).iso" << "the user's at the name" << beside << name;
        // Completed and untouched: deleted.
        QTest::newRow("completed, as it ended") << int(S::Completed) << false << "a.iso" << "" << name << none;
        // Grown since the note, so it no longer matches and is kept.
        QTest::newRow("completed, changed since") << int(S::Completed) << false << "a.iso" << "appended" << none << name;
        // A history entry whose unchanged file is deleted.
        QTest::newRow("history, as it ended") << int(S::Completed) << true << "a.iso" << "" << name << none;
        QTest::newRow("history, the user's file put at its name")
            << int(S::Completed) << true << "a.iso" << "removed, the user's put there" << none << name;
        // Shown under its category's node rather than Finished.
        QTest::newRow("history category, as it ended") << int(S::Completed) << true << "a.iso" << "category" << name
                                                       << none;
        QTest::newRow("history category, changed since")
            << int(S::Completed) << true << "a.iso" << "category, appended" << none << name;
    }

    // Delete From Disk deletes the file its download's note proves its own,
    // wherever it stands, and tells which file at the name it left.
    void deleteFromDiskDeletesOnlyTheFileItsDownloadsNoteProves()
    {
        // Cases are listed in the _data function above.
        QFETCH(int, status);
        QFETCH(bool, historyRow);
        QFETCH(QString, madeAt);
        QFETCH(QString, since);
        QFETCH(QStringList, gone);
        QFETCH(QStringList, left);
        QTemporaryDir files;
        kestRune &window = *current;
        // Removes any earlier segment record, so the only note is the one this test writes.
        QFile::remove(SegmentRecord::filePath(window.dataFolder));
        // The download is always named a.iso; madeAt may differ.
        const CurrentDownloads download = fileRecord(files.path(), QStringLiteral("a.iso"), status);
        // An empty madeAt gives the folder itself, which is used only when something was made.
        const QString own = files.filePath(madeAt);
        // 3000 bytes, so the noted range 0 to 3000 covers the whole file as written.
        const QByteArray bytes(3000, 'd');
        if (!madeAt.isEmpty()) {
            // Writes the file and notes its identity, path and the full range as done, as a
            // finished download would.
            writeFile(own, bytes);
            SafeFileOpen::Identity identity;
            {
                QFile made(own);
                QVERIFY(made.open(QIODevice::ReadOnly));
                // The identity is read while the file is open, before the later changes.
                identity = SafeFileOpen::identityOf(made);
            }
            // Ties the note to this record's downId, which the history entry below shares.
            QVERIFY(SegmentRecord::noteFile(window.dataFolder, download.downId, identity, own, {{0, 3000, 3000}}));
        }
        const QByteArray users = "the user's own file";
        // "removed" applies only where madeAt is non-empty; deleting the made file leaves the name
        // free.
        if (since.startsWith(QLatin1String("removed")))
            QVERIFY(QFile::remove(own));
        // Writes the user's content at the download's own name, which may be where the made file
        // stood.
        if (since.contains(QLatin1String("the user's")))
            writeFile(download.furl, users);
        // The same bytes plus four more, so the file no longer matches what was noted.
        if (since.endsWith(QLatin1String("appended")))
            writeFile(own, bytes + "more");
        if (historyRow) {
            FinishedDownloads finished = entry(QStringLiteral("a.iso"), QStringLiteral("Others"), files.path());
            // The history entry carries the download's id, so the same note applies to it.
            finished.downId = download.downId;
            window.finishedList << finished;
            // "category" cases use the category node; the rest use Finished.
            showNode(window, since.startsWith(QLatin1String("category")) ? QStringLiteral("Others")
                                                                         : QStringLiteral("Finished"));
        } else {
            window.currentList << download;
            window.showAllDownloads();
        }
        selectRows(window, {0});
        // A paused download is asked about first.
        BoxAnswerer answerer(QMessageBox::Yes);
        // Every case removes its row, whichever files are kept.
        window.actionDelete_from_Disk_triggered();
        QVERIFY(window.currentList.isEmpty() && window.finishedList.isEmpty());

        for (const QString &name : gone)
            QVERIFY2(!QFileInfo::exists(files.filePath(name)), qPrintable(name));
        QString told;
        // The notice about files left behind shows as a top-level box titled "Delete From Disk"
        // that the command does not wait on; its text is read and the box closed.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            if (box && box->isVisible() && box->windowTitle() == QLatin1String("Delete From Disk")) {
                told = box->text();
                box->close();
            }
        }
        // Every kept file must exist and be named by its full path in the notice.
        for (const QString &name : left) {
            QVERIFY2(QFileInfo::exists(files.filePath(name)), qPrintable(name));
            QVERIFY2(told.contains(files.filePath(name)), qPrintable(told));
        }
        // When nothing was kept, no notice appears.
        if (left.isEmpty())
            QCOMPARE(told, QString());
        // The user's own file is never touched.
        if (since.contains(QLatin1String("the user's")))
            QCOMPARE(readAll(download.furl), users);
    }

    // A worker that moved its download to a numbered name holds that name
    // before its row shows it: the file there is not the deleted row's.
    void deleteFromDiskSparesAFileAWorkerHoldsForAnotherDownload()
    {
        QTemporaryDir files;
        kestRune &window = *current;
        // The numbered name a running worker has moved to.
        const QString path = files.filePath(QStringLiteral("a(1).iso"));
        int worker = 0;
        // Reserves the path, with the address of a local int as the holder, as a worker would.
        QVERIFY(ReservedPaths::claim(path, QStringLiteral("a download that runs on"), &worker));
        // Content that the failed record never wrote.
        writeFile(path, "written by the worker");
        // It failed before it wrote a byte, while the name was free.
        window.currentList << fileRecord(files.path(), QStringLiteral("a(1).iso"), DownloadStatus::Failed);
        window.showAllDownloads();
        selectRows(window, {0});
        // No question for a failed row, so no answerer is needed.
        window.actionDelete_from_Disk_triggered();
        // Released only after the command, so the reservation is in force while it runs.
        ReservedPaths::release(&worker);
        QVERIFY(window.currentList.isEmpty());
        // The worker's file keeps its content.
        QCOMPARE(readAll(path), QByteArray("written by the worker"));
    }

    // Deleting a redownloading record retires its worker and unbinds the information window.
    void deletingARedownloadingRecordEndsItsWorker()
    {
        kestRune &window = *current;
        // Redownloading on slot 6.
        addSlottedRecord(window, QStringLiteral("again.iso"), DownloadStatus::Redownloading, 6);
        QPointer<DownloadThread> old = window.slotWorker[6];
        window.showAllDownloads();
        window.ui->tableWidget->setCurrentCell(0, 0);
        // Opens the information window on row 0, binding it to that record.
        window.showInfo();
        QVERIFY(window.infoDialog.isBoundTo(window.currentList.at(0)));

        selectRows(window, {0});
        // Redownloading counts as active, so there is one question.
        BoxAnswerer answerer(QMessageBox::Yes);
        window.on_actionDelete_triggered();
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY(window.currentList.isEmpty());
        // Slot 6 gets a new free worker.
        QVERIFY(window.slotWorker[6] != old && window.slotWorker[6]->free);
        // The information window no longer points at the removed record.
        QVERIFY(!window.infoDialog.isBoundToCurrent());
        // The old worker is deleted through the event loop.
        QTRY_VERIFY(old.isNull());
    }

    // The link renewal window keeps following its record as rows are deleted and moved, and closes
    // when that record goes.
    void theLinkRenewalWindowFollowsItsRecord()
    {
        kestRune &window = *current;
        for (const QString &name : {"a.iso", "b.iso", "c.iso"})
            window.currentList << record(name, DownloadStatus::PausedAtExit);
        window.showAllDownloads();
        // Opens the renewal window for row 2, c.iso.
        window.updateDownload(2, -1);
        QVERIFY(window.refreshDialog.isVisible());

        selectRows(window, {0});
        BoxAnswerer answerer(QMessageBox::Yes);
        window.on_actionDelete_triggered();
        // Deleting row 0 moves c.iso from row 2 to row 1, and the window's id follows.
        QCOMPARE(window.refreshDialog.id, 1);
        // refreshId is the list index of the record the window belongs to.
        QCOMPARE(window.currentList.at(window.refreshId).fname, QStringLiteral("c.iso"));

        QAction top(QStringLiteral("Top"));
        // Moves c.iso, now on row 1, to the top.
        window.ui->tableWidget->setCurrentCell(1, 0);
        window.moveToPosition(&top);
        // After the move the id becomes 0.
        QCOMPARE(window.refreshDialog.id, 0);
        QCOMPARE(window.currentList.at(window.refreshId).fname, QStringLiteral("c.iso"));

        selectRows(window, {0});
        // Row 0 is c.iso itself; deleting it closes the window.
        window.on_actionDelete_triggered();
        QVERIFY(!window.refreshDialog.isVisible());
        // The open flag is cleared together with the window.
        QVERIFY(!window.refreshOpen);
    }

    // Deleting a queued row frees a place in the queue for the next one.
    void deletingAQueuedRowStartsTheNextQueuedOne()
    {
        kestRune &window = *current;
        // Two concurrent downloads allowed: run.iso uses one place, one more may start.
        window.settings.ui->maxconcurr->setValue(2);
        addSlottedRecord(window, QStringLiteral("run.iso"), DownloadStatus::Running, 0);
        window.currentList << record(QStringLiteral("first.iso"), DownloadStatus::Queued)
                           << record(QStringLiteral("second.iso"), DownloadStatus::Queued);
        // Matches the two queued records.
        window.queuedCount = 2;
        window.showAllDownloads();
        // Row 1 is first.iso.
        selectRows(window, {1});
        window.on_actionDelete_triggered();
        QCOMPARE(names(window), (QStringList{"run.iso", "second.iso"}));
        // second.iso starts on slot 1.
        QCOMPARE(window.currentList.at(1).slotIndex, 1);
        // 2 queued, one deleted and one started, leaves 0.
        QCOMPARE(window.queuedCount, 0);
    }

    // Under Paused, Delete removes both Paused and PausedAtExit rows selected, and skips filler
    // rows.
    void deleteUnderPausedTakesBothKinds()
    {
        kestRune &window = *current;
        addSlottedRecord(window, QStringLiteral("run.iso"), DownloadStatus::Running, 0);
        window.currentList << record(QStringLiteral("saved.iso"), DownloadStatus::PausedAtExit);
        addSlottedRecord(window, QStringLiteral("paused.iso"), DownloadStatus::Paused, 4);
        DownloadThread *pausedWorker = window.slotWorker[4];
        // The Paused node shows saved.iso on row 0 and paused.iso on row 1.
        showNode(window, QStringLiteral("Paused"));
        // Row 5 is a filler row and selects nothing.
        selectRows(window, {0, 1, 5});
        BoxAnswerer answerer(QMessageBox::Yes);
        window.on_actionDelete_triggered();
        QCOMPARE(answerer.texts.size(), 1);
        QCOMPARE(names(window), QStringList{"run.iso"});
        // The paused download's slot 4 gets a new worker.
        QVERIFY(window.slotWorker[4] != pausedWorker);
        // run.iso moves to row 0 and slot 0 follows it.
        QCOMPARE(window.allRowOfSlot[0], 0);
    }

    // Under a category, a row maps to that category's entry, not to the same index in
    // finishedList.
    void deleteUnderTheHistoryTakesTheEntryTheRowShows()
    {
        QTemporaryDir files;
        kestRune &window = *current;
        window.finishedList << entry(QStringLiteral("a.mp4"), QStringLiteral("Videos"), files.path())
                            << entry(QStringLiteral("b.zip"), QStringLiteral("Compressed"), files.path())
                            << entry(QStringLiteral("c.mp4"), QStringLiteral("Videos"), files.path());
        // Only c.mp4 has a file on disk.
        writeFile(files.filePath("c.mp4"), "data");
        showNode(window, QStringLiteral("Videos"));
        // Under Videos, row 1 is c.mp4, index 2 in finishedList.
        selectRows(window, {1});
        window.actionDelete_from_Disk_triggered();
        QCOMPARE(historyNames(window), (QStringList{"a.mp4", "b.zip"}));
        // Its file is deleted with the entry.
        QVERIFY(!QFileInfo::exists(files.filePath("c.mp4")));
        // Single history rows reach the store at its next save.
        QTRY_COMPARE(storedLength("kestRune_FINDOWN", "finLength"), -1);

        showNode(window, QStringLiteral("Finished"));
        // Under Finished, row 1 is b.zip; row 7 is filler.
        selectRows(window, {1, 7});
        window.on_actionDelete_triggered();
        // Only b.zip is removed.
        QCOMPARE(historyNames(window), QStringList{"a.mp4"});
        // The table stays padded with filler rows.
        QVERIFY(window.ui->tableWidget->rowCount() >= 50);
    }

    // ---------------------------------------------------------- Redownload

    void redownloadRestartsInPlace()
    {
        // Room for every download to start at once.
        kestRune &window = *current;
        window.settings.ui->maxconcurr->setValue(10);
        window.settings.ui->maxsegs->setCurrentIndex(3); // "8"
        window.currentList << record(QStringLiteral("first.iso"), DownloadStatus::Failed)
                           << record(QStringLiteral("done.iso"), DownloadStatus::Completed);
        addSlottedRecord(window, QStringLiteral("run.iso"), DownloadStatus::Running, 5);
        // run.iso's worker, which the redownload has to replace.
        DownloadThread *old = window.slotWorker[5];
        window.showAllDownloads();
        // Rows 1 and 2 are done.iso and run.iso.
        selectRows(window, {1, 2});

        // No question is expected; the No answerer catches any that appears.
        BoxAnswerer answerer(QMessageBox::No);
        window.redownload();
        QVERIFY(answerer.texts.isEmpty());
        // Records restart in place, keeping their list order.
        QCOMPARE(names(window), (QStringList{"first.iso", "done.iso", "run.iso"}));
        // The failed record, not selected, stays failed.
        QCOMPARE(window.currentList.at(0).cstatus, int(DownloadStatus::Failed));
        for (int index : {1, 2}) {
            const int slot = window.currentList.at(index).slotIndex;
            QVERIFY(slot >= 0);
            // Both restart with the preference's segment count.
            QCOMPARE(window.slotWorker[slot]->configuredSegments.load(), 8);
            // The running download is restarted on a new worker.
            QVERIFY(window.slotWorker[slot] != old);
        }
    }

    void redownloadUnderFilteredNodes_data()
    {
        // The node whose rows are redownloaded.
        QTest::addColumn<QString>("node");
        // Rows selected under that node.
        QTest::addColumn<QList<int>>("rows");
        // List indices expected to restart.
        QTest::addColumn<QList<int>>("restarted");
        // Segments expected for each restarted index, in the same order.
        QTest::addColumn<QList<int>>("segments");
        // The list: failed (3 segments), paused at exit (5), failed (6), running (7), completed (2).
        QTest::newRow("Failed, each with its own count") << "Failed" << QList<int>{0, 1} << QList<int>{0, 2}
                                                         << QList<int>{3, 6};
        QTest::newRow("Paused at exit, without cancel") << "Paused" << QList<int>{0} << QList<int>{1}
                                                        << QList<int>{5};
        // The running record, index 3, keeps its 7 after being cancelled.
        QTest::newRow("Running, after its cancel") << "Running" << QList<int>{0} << QList<int>{3} << QList<int>{7};
        // A completed record takes the preference's 16 instead of its 2.
        QTest::newRow("Completed, the preference's count") << "Completed" << QList<int>{0} << QList<int>{4}
                                                           << QList<int>{16};
        // Row 5 under Failed is filler: nothing restarts.
        QTest::newRow("a filler row") << "Failed" << QList<int>{5} << QList<int>{} << QList<int>{};
    }

    void redownloadUnderFilteredNodes()
    {
        QFETCH(QString, node);
        QFETCH(QList<int>, rows);
        QFETCH(QList<int>, restarted);
        QFETCH(QList<int>, segments);
        kestRune &window = *current;
        window.settings.ui->maxconcurr->setValue(10);
        window.settings.ui->maxsegs->setCurrentIndex(4); // "16"
        window.currentList << record(QStringLiteral("f1.iso"), DownloadStatus::Failed)
                           << record(QStringLiteral("saved.iso"), DownloadStatus::PausedAtExit)
                           << record(QStringLiteral("f2.iso"), DownloadStatus::Failed);
        addSlottedRecord(window, QStringLiteral("run.iso"), DownloadStatus::Running, 0);
        window.currentList << record(QStringLiteral("done.iso"), DownloadStatus::Completed);
        // tsegs per index, in list order.
        const QList<int> counts = {3, 5, 6, 7, 2};
        for (int i = 0; i < counts.size(); ++i)
            window.currentList[i].tsegs = counts.at(i);
        DownloadThread *runningWorker = window.slotWorker[0];
        showNode(window, node);
        selectRows(window, rows);

        BoxAnswerer answerer(QMessageBox::No);
        window.redownload();
        QVERIFY(answerer.texts.isEmpty());
        for (int i = 0; i < window.currentList.size(); ++i) {
            const int slot = window.currentList.at(i).slotIndex;
            // k is the position of index i in the expected lists, -1 when i is not restarted.
            const int k = restarted.indexOf(i);
            if (k < 0) {
                // A record not restarted holds a slot only if it is the running one, index 3.
                QCOMPARE(slot >= 0, i == 3);
                continue;
            }
            QVERIFY2(slot >= 0, qPrintable(window.currentList.at(i).fname));
            // No restarted record keeps the old running worker.
            QVERIFY(window.slotWorker[slot] != runningWorker);
            QCOMPARE(window.slotWorker[slot]->configuredSegments.load(), segments.at(k));
        }
    }

    void redownloadOfHistoryEntriesStartsNewDownloads()
    {
        QTemporaryDir files;
        kestRune &window = *current;
        window.settings.ui->maxconcurr->setValue(10);
        // The default save folder the started download falls back to.
        window.settings.ui->savefilesto->setText(files.path());
        // A folder that does not exist, given to c.mp4.
        const QString gone = files.path() + QStringLiteral("/deleted");
        window.finishedList << entry(QStringLiteral("a.mp4"), QStringLiteral("Videos"), files.path())
                            << entry(QStringLiteral("b.zip"), QStringLiteral("Compressed"), files.path())
                            << entry(QStringLiteral("c.mp4"), QStringLiteral("Videos"), gone)
                            << entry(QStringLiteral("d.mp4"), QStringLiteral("Videos"), files.path());
        // Carried into the new download.
        window.finishedList[2].referrer = QStringLiteral("http://127.0.0.1:1/page");
        showNode(window, QStringLiteral("Videos"));
        // Under Videos, row 1 is c.mp4 and row 5 is filler.
        selectRows(window, {1, 5});
        window.on_actionResume_triggered();
        // Resume on a history row starts a new download from it.
        QCOMPARE(names(window), QStringList{"c.mp4"});
        const CurrentDownloads &started = window.currentList.first();
        // The recorded folder no longer exists, so the download goes to the save folder.
        QCOMPARE(started.flocation, files.path());
        QCOMPARE(started.referrer, QStringLiteral("http://127.0.0.1:1/page"));
        // The history entry is kept.
        QCOMPARE(window.finishedList.size(), 4);

        showNode(window, QStringLiteral("Finished"));
        // Row 6 under Finished is filler, so nothing starts.
        selectRows(window, {6});
        window.redownload();
        QCOMPARE(window.currentList.size(), 1);

        // Rows 0 and 1 under Finished are a.mp4 and b.zip.
        selectRows(window, {0, 1});
        window.redownload();
        // A new download enters the list at the top.
        QCOMPARE(names(window), (QStringList{"b.zip", "a.mp4", "c.mp4"}));
    }

    // ---------------------------------------------------------------- Move

    void moveUnderAllDownloads_data()
    {
        // The action's text chooses the move.
        QTest::addColumn<QString>("word");
        // The row that is current when the move runs.
        QTest::addColumn<int>("row");
        // The names 0 to 5 expected afterwards.
        QTest::addColumn<QString>("order");
        // The current row expected afterwards; -1 skips the check.
        QTest::addColumn<int>("currentRow");
        // Moving row 3 to the top gives 3,0,1,2,4,5, and the current row follows it to 0.
        QTest::newRow("top") << "Top" << 3 << "301245" << 0;
        QTest::newRow("bottom") << "Bottom" << 1 << "023451" << 5;
        QTest::newRow("up") << "Up" << 2 << "021345" << 1;
        QTest::newRow("down") << "Down" << 2 << "013245" << 3;
        // Moves that cannot happen leave the order unchanged.
        QTest::newRow("up on the first row") << "Up" << 0 << "012345" << -1;
        QTest::newRow("down on the last row") << "Down" << 5 << "012345" << -1;
        // A filler row moves nothing.
        QTest::newRow("a filler row") << "Top" << 7 << "012345" << -1;
    }

    void moveUnderAllDownloads()
    {
        QFETCH(QString, word);
        QFETCH(int, row);
        QFETCH(QString, order);
        QFETCH(int, currentRow);
        kestRune &window = *current;
        for (int i = 0; i < 5; ++i)
            window.currentList << record(QString::number(i), DownloadStatus::Completed);
        // Record "5" runs on slot 9, so the slot-to-row mapping has to follow moves.
        addSlottedRecord(window, QStringLiteral("5"), DownloadStatus::Running, 9);
        // A scheduled row index has to keep pointing at record "3" after the move.
        window.scheduledRows = {3};
        window.showAllDownloads();
        window.ui->tableWidget->setCurrentCell(row, 0);
        QAction move(word);
        window.moveToPosition(&move);
        QCOMPARE(names(window).join(QString()), order);
        if (currentRow >= 0)
            QCOMPARE(window.ui->tableWidget->currentRow(), currentRow);
        // The running download keeps reporting to its own record.
        QCOMPARE(window.allRowOfSlot[9], int(order.indexOf(QLatin1Char('5'))));
        // The index follows record "3" to its new row.
        QCOMPARE(window.currentList.at(window.scheduledRows.value(0)).fname, QStringLiteral("3"));
        // The list is stored after the move.
        QTRY_COMPARE(storedLength("kestRune_ALLDOWN", "currLength"), 6);
    }

    void moveWithinAHistoryCategory()
    {
        kestRune &window = *current;
        // Videos entries sit at indices 0, 3 and 4, among other categories.
        window.finishedList << entry(QStringLiteral("v1"), QStringLiteral("Videos"))
                            << entry(QStringLiteral("z1"), QStringLiteral("Compressed"))
                            << entry(QStringLiteral("z2"), QStringLiteral("Compressed"))
                            << entry(QStringLiteral("v2"), QStringLiteral("Videos"))
                            << entry(QStringLiteral("v3"), QStringLiteral("Videos"));
        QAction up(QStringLiteral("Up"));
        QAction top(QStringLiteral("Top"));
        QAction bottom(QStringLiteral("Bottom"));
        // Under Videos the rows are v1, v2 and v3.
        showNode(window, QStringLiteral("Videos"));
        window.ui->tableWidget->setCurrentCell(1, 0);
        // Up on v2: v2 takes v1's place at index 0 and v1 takes index 3, while the Compressed
        // entries stay put.
        window.moveToPosition(&up);
        QCOMPARE(historyNames(window), (QStringList{"v2", "z1", "z2", "v1", "v3"}));
        QCOMPARE(window.ui->tableWidget->currentRow(), 0);
        // The table is refilled to match the new order.
        QCOMPARE(window.ui->tableWidget->item(0, 0)->text(), QStringLiteral("v2"));

        window.ui->tableWidget->setCurrentCell(0, 0);
        // Top on the first row moves nothing and returns -2.
        QCOMPARE(window.moveFinishedEntry(QStringLiteral("Videos"), &top), -2);
        window.ui->tableWidget->setCurrentCell(2, 0);
        // Row 2 is v3; moved to the top, it comes before every entry, with 0 returned.
        QCOMPARE(window.moveFinishedEntry(QStringLiteral("Videos"), &top), 0);
        QCOMPARE(historyNames(window), (QStringList{"v3", "v2", "z1", "z2", "v1"}));
        // A row beyond the category's entries moves nothing of another category.
        window.ui->tableWidget->setCurrentCell(3, 0);
        // Row 3 holds no Videos entry: -2 and no change.
        QCOMPARE(window.moveFinishedEntry(QStringLiteral("Videos"), &bottom), -2);
        QCOMPARE(historyNames(window), (QStringList{"v3", "v2", "z1", "z2", "v1"}));
    }

    void moveUnderFilteredNodes()
    {
        kestRune &window = *current;
        QAction top(QStringLiteral("Top"));
        window.currentList << record(QStringLiteral("f1"), DownloadStatus::Failed)
                           << record(QStringLiteral("done"), DownloadStatus::Completed)
                           << record(QStringLiteral("f2"), DownloadStatus::Failed)
                           << record(QStringLiteral("done2"), DownloadStatus::Completed);
        // Under Failed the rows are f1 and f2.
        showNode(window, QStringLiteral("Failed"));
        window.ui->tableWidget->setCurrentCell(1, 0);
        window.moveToPosition(&top);
        // f2 moves ahead of f1 in the full list as well.
        QCOMPARE(names(window), (QStringList{"f2", "f1", "done", "done2"}));
        QCOMPARE(window.ui->tableWidget->currentRow(), 0);

        showNode(window, QStringLiteral("Completed"));
        window.ui->tableWidget->setCurrentCell(1, 0);
        // Under Completed the same Top leaves the list as it was.
        window.moveToPosition(&top);
        QCOMPARE(names(window), (QStringList{"f2", "f1", "done", "done2"}));
        // The list is still stored, with four records.
        QTRY_COMPARE(storedLength("kestRune_ALLDOWN", "currLength"), 4);
    }

    // -------------------------------------------------------- context menu

    void contextMenuFollowsTheRowsDownload()
    {
        kestRune &window = *current;
        // Row 0 is running and row 1 is paused.
        addSlottedRecord(window, QStringLiteral("run.iso"), DownloadStatus::Running, 0);
        addSlottedRecord(window, QStringLiteral("paused.iso"), DownloadStatus::Paused, 1);
        window.currentList << record(QStringLiteral("again.iso"), DownloadStatus::Redownloading);
        // The paused record's speed setting, shown as the fifth speed entry.
        window.currentList[1].speedChoice = 4;
        window.showAllDownloads();
        // Closes each menu and counts it.
        MenuCloser closer;

        window.ui->tableWidget->setCurrentCell(1, 0);
        window.contextMenu();
        // One menu was shown and closed.
        QCOMPARE(closer.opened, 1);
        // Force and Refresh are enabled for a paused row.
        QVERIFY(window.forceDownloadAction->isEnabled() && window.refreshDownloadAction->isEnabled());
        QVERIFY(window.speedActions.at(4)->isChecked());
        // Only the record's own speed entry is checked.
        QCOMPARE(window.speedActions.at(11)->isChecked(), false);

        window.ui->tableWidget->setCurrentCell(0, 0);
        window.contextMenu();
        // A running row turns Force and Refresh off and allows Pause but not Resume.
        QVERIFY(!window.forceDownloadAction->isEnabled() && !window.refreshDownloadAction->isEnabled());
        QVERIFY(window.ui->actionPause->isEnabled() && !window.ui->actionResume->isEnabled());
        // The running record's speed entry, index 11, is checked.
        QVERIFY(window.speedActions.at(11)->isChecked());

        // A redownloading row opens the menu as it was left.
        window.ui->tableWidget->setCurrentCell(2, 0);
        window.contextMenu();
        // A redownloading row opens a menu; the count reaches 3.
        QCOMPARE(closer.opened, 3);
        // Entries stay as the previous row left them.
        QVERIFY(window.ui->actionPause->isEnabled() && !window.forceDownloadAction->isEnabled());

        // An empty filler row: no menu.
        window.ui->tableWidget->setCurrentCell(3, 0);
        window.contextMenu();
        // The count does not change.
        QCOMPARE(closer.opened, 3);

        showNode(window, QStringLiteral("Videos"));
        window.ui->tableWidget->setCurrentCell(0, 0);
        window.contextMenu();
        // The Videos category has no entries, so row 0 is empty and no menu is shown.
        QCOMPARE(closer.opened, 3);
    }

    void contextMenuEnablesTheEntriesOfTheStatus_data()
    {
        // Status of the single record.
        QTest::addColumn<int>("status");
        // Resume, Pause, Cancel, Open File, Preview, Open Directory, Advanced,
        // Speed Limit, Force, Refresh; then Advanced as a press alone leaves it.
        QTest::addColumn<QString>("inMenu");
        // Whether a press on the cell alone enables Advanced.
        QTest::addColumn<bool>("advancedOnPress");
        // Each character is one entry in the order listed above: running leaves Resume, Open File
        // and the last two off, for example.
        QTest::newRow("running") << int(DownloadStatus::Running) << "0110111100" << true;
        QTest::newRow("paused") << int(DownloadStatus::Paused) << "1010111111" << false;
        QTest::newRow("paused at exit") << int(DownloadStatus::PausedAtExit) << "1010111111" << false;
        QTest::newRow("failed") << int(DownloadStatus::Failed) << "1000001110" << true;
        QTest::newRow("cancelled") << int(DownloadStatus::Cancelled) << "1000001110" << true;
        QTest::newRow("queued") << int(DownloadStatus::Queued) << "1010010110" << false;
        QTest::newRow("queued at exit") << int(DownloadStatus::QueuedAtExit) << "1010010110" << false;
        QTest::newRow("completed") << int(DownloadStatus::Completed) << "0001011100" << true;
        // These match the starting pattern, so these statuses change no entry.
        QTest::newRow("redownloading leaves all") << int(DownloadStatus::Redownloading) << "0101010101" << false;
        QTest::newRow("resuming saved leaves all") << int(DownloadStatus::ResumingSaved) << "0101010101" << false;
    }

    // The menu's entries by the row's status; a press alone differs only in Advanced.
    void contextMenuEnablesTheEntriesOfTheStatus()
    {
        QFETCH(int, status);
        QFETCH(QString, inMenu);
        QFETCH(bool, advancedOnPress);
        kestRune &window = *current;
        // Same order as the characters of inMenu.
        const QList<QAction *> entries = {window.ui->actionResume,       window.ui->actionPause,
                                          window.ui->actionCancel,       window.openFileAction,
                                          window.previewAction,          window.openDirectoryAction,
                                          window.advancedMenu->menuAction(), window.speedMenu->menuAction(),
                                          window.forceDownloadAction,    window.refreshDownloadAction};
        window.currentList << record(QStringLiteral("row.iso"), status);
        window.showAllDownloads();
        window.ui->tableWidget->setCurrentCell(0, 0);
        // A recognisable pattern, to see which entries a status leaves alone.
        for (int entry = 0; entry < entries.size(); ++entry)
            entries.at(entry)->setEnabled(entry % 2 == 1);
        // Off before the press, so the press alone decides it.
        window.advancedMenu->setEnabled(false);

        // A press sets Advanced only; the menu sets the rest.
        window.on_tableWidget_cellPressed(0, 0);
        QCOMPARE(window.advancedMenu->isEnabled(), advancedOnPress);
        MenuCloser closer;
        window.contextMenu();
        // The menu was shown once.
        QCOMPARE(closer.opened, 1);
        // Each entry is checked against its character, with the index and text in the failure
        // message.
        for (int entry = 0; entry < entries.size(); ++entry)
            QVERIFY2(entries.at(entry)->isEnabled() == (inMenu.at(entry) == QLatin1Char('1')),
                     qPrintable(QStringLiteral("%1: %2").arg(entry).arg(entries.at(entry)->text())));
    }

    void contextMenuCommandActsOnTheRowItWasOpenedOn()
    {
        kestRune &window = *current;
        window.currentList << record(QStringLiteral("a.iso"), DownloadStatus::Completed)
                           << record(QStringLiteral("b.iso"), DownloadStatus::Completed);
        window.showAllDownloads();
        window.ui->tableWidget->setCurrentCell(1, 0);
        // Cleared so a copy can be detected.
        QApplication::clipboard()->clear();

        // A download starts while the menu is open; then Copy URL is clicked.
        QTimer click;
        // Bound to the window, and it acts only once tableMenu is the active popup.
        connect(&click, &QTimer::timeout, &window, [&window, &click] {
            QMenu *menu = window.tableMenu;
            if (QApplication::activePopupWidget() != menu)
                return;
            click.stop();
            // A new record at the top pushes b.iso from row 1 to row 2 while the menu is open.
            startedMeanwhile(window, QStringLiteral("new.iso"), 3);
            const QPoint entry = menu->actionGeometry(window.copyUrlAction).center();
            // Clicks Copy URL at its place in the menu.
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, entry);
        });
        click.start(5);
        window.contextMenu();
        // The menu still acts on b.iso, where it was opened.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("http://127.0.0.1:1/b.iso"));
        // The current row follows b.iso to row 2.
        QCOMPARE(window.ui->tableWidget->currentRow(), 2);
    }

    void doubleClickOpensOnlyAFinishedFile()
    {
        kestRune &window = *current;
        // Installed first, so any opening is caught.
        OpenedUrls opened;
        addSlottedRecord(window, QStringLiteral("run.iso"), DownloadStatus::Running, 0);
        window.currentList << record(QStringLiteral("done.iso"), DownloadStatus::Completed);
        window.showAllDownloads();
        // Closes the menus contextMenu opens.
        MenuCloser closer;

        window.ui->tableWidget->setCurrentCell(0, 0);
        // The menu is opened on the row first, so the double-click acts on that row.
        window.contextMenu();
        window.on_tableWidget_doubleClicked(QModelIndex());
        // A running download's file is not opened.
        QVERIFY(opened.urls.isEmpty());

        window.ui->tableWidget->setCurrentCell(1, 0);
        window.contextMenu();
        window.on_tableWidget_doubleClicked(QModelIndex());
        // The completed record's file path is opened as a local URL.
        QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(window.currentList.at(1).furl)});
    }

    void rowCommandsActOnTheRecordTheRowShows()
    {
        QTemporaryDir files;
        kestRune &window = *current;
        OpenedUrls opened;
        window.currentList << record(QStringLiteral("failed.iso"), DownloadStatus::Failed)
                           << record(QStringLiteral("done.iso"), DownloadStatus::Completed);
        window.finishedList << entry(QStringLiteral("a.zip"), QStringLiteral("Compressed"), files.path())
                            << entry(QStringLiteral("b.mp4"), QStringLiteral("Videos"), files.path());

        showNode(window, QStringLiteral("Videos"));
        // Row 0 under Videos is b.mp4, index 1 in finishedList.
        window.ui->tableWidget->setCurrentCell(0, 0);
        window.copyDownUrl();
        QCOMPARE(QApplication::clipboard()->text(), window.finishedList.at(1).url);
        window.openfile();
        window.opendirectory();
        // Open File gives the entry's fileUrl, and Open Directory its folder.
        QCOMPARE(opened.urls, (QList<QUrl>{QUrl::fromLocalFile(window.finishedList.at(1).fileUrl),
                                           QUrl::fromLocalFile(files.path())}));
        window.showInfo();
        // Information binds to the history entry.
        QVERIFY(window.infoDialog.isBoundTo(window.finishedList.at(1)));
        // Closes the information window, so the next check starts unbound.
        window.infoDialog.on_buttonBox_rejected();

        showNode(window, QStringLiteral("Completed"));
        // Row 0 under Completed is done.iso, index 1 in the list.
        window.ui->tableWidget->setCurrentCell(0, 0);
        window.copyDownUrl();
        // The list record's durl is copied.
        QCOMPARE(QApplication::clipboard()->text(), window.currentList.at(1).durl);
        window.showInfo();
        // Information on a completed record leaves the window bound to no current record.
        QVERIFY(!window.infoDialog.isBoundToCurrent());

        showNode(window, QStringLiteral("Failed"));
        window.ui->tableWidget->setCurrentCell(0, 0);
        // Cleared so only the failed row's openings are checked.
        opened.urls.clear();
        window.openfile();
        window.opendirectory();
        // A failed record opens neither a file nor a folder.
        QVERIFY(opened.urls.isEmpty());
        window.showInfo();
        // Information binds to the failed record, index 0.
        QVERIFY(window.infoDialog.isBoundTo(window.currentList.at(0)));
        window.infoDialog.on_buttonBox_rejected();
    }

    // The table is refilled while the row menu is open: the chosen entry acts
    // on the record the menu was opened on, or on nothing once it has gone.
    void rowMenuActsOnTheRecordItWasOpenedOn_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("copied");
        // A record put in front moves b.iso to row 2; the copy still gets b.iso's URL.
        QTest::newRow("a download arrives in front") << "arrive" << "http://127.0.0.1:1/b.iso";
        // Once b.iso is removed, the copy puts nothing on the clipboard.
        QTest::newRow("the record goes") << "remove" << "";
    }

    void rowMenuActsOnTheRecordItWasOpenedOn()
    {
        QFETCH(QString, change);
        QFETCH(QString, copied);
        kestRune &window = *current;
        window.currentList << record(QStringLiteral("a.iso"), DownloadStatus::Failed)
                           << record(QStringLiteral("b.iso"), DownloadStatus::Failed);
        window.showAllDownloads();
        selectRows(window, {1});
        // An empty clipboard, so "nothing copied" reads as empty text.
        QApplication::clipboard()->setText(QString());

        QTimer chooser;
        // Waits until a menu is showing, then changes the list and picks Copy URL.
        connect(&chooser, &QTimer::timeout, this, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            chooser.stop();
            // arrive puts a record at the front; remove drops b.iso, index 1.
            if (change == QLatin1String("arrive"))
                window.currentList.prepend(record(QStringLiteral("new.iso"), DownloadStatus::Failed));
            else
                window.currentList.removeAt(1);
            // A completion refills the table and moves the current row.
            window.showAllDownloads();
            // Row 0 becomes current, as a refill can leave it.
            window.ui->tableWidget->setCurrentCell(0, 0);
            // Highlights Copy URL so Return triggers it.
            menu->setActiveAction(window.copyUrlAction);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        chooser.start(5);
        window.contextMenu();
        // The timer stopped, so the menu was really shown and used.
        QVERIFY(!chooser.isActive());
        QCOMPARE(QApplication::clipboard()->text(), copied);
    }

    // The history cap drops the entry the information window shows while a
    // download completes behind it: OK then writes into nothing.
    void informationOnAnEntryTheHistoryCapDropsWritesNothing()
    {
        QTemporaryDir files;
        kestRune &window = *current;
        // 100 entries, so one more drops the oldest.
        for (int i = 0; i < 100; ++i)
            window.finishedList << entry(QStringLiteral("old%1.zip").arg(i), QStringLiteral("Compressed"), files.path());
        addSlottedRecord(window, QStringLiteral("new.iso"), DownloadStatus::Running, 2);
        DownloadThread *worker = window.slotWorker[2];
        // Set so the completed entry carries this name and folder.
        worker->fileName = QStringLiteral("new.iso");
        worker->saveDir = files.path();
        worker->fullPath = QDir(files.path()).filePath(QStringLiteral("new.iso"));

        showNode(window, QStringLiteral("Finished"));
        // Row 99 is old99.zip, the entry that gets dropped.
        window.ui->tableWidget->setCurrentCell(99, 0);
        window.showInfo();
        QVERIFY(window.infoDialog.isVisible());
        // The window shows that entry.
        QCOMPARE(window.infoDialog.ui->nameLabel->text(), QStringLiteral("old99.zip"));

        // Completes slot 2: new.iso enters at the front.
        window.doneEntry(2);
        // 100 + 1 − 1: the cap keeps the size at 100.
        QCOMPARE(window.finishedList.size(), 100);
        QCOMPARE(window.finishedList.first().name, QStringLiteral("new.iso"));
        const QString typed = QStringLiteral("http://127.0.0.1:1/typed");
        // A URL typed into the open window.
        window.infoDialog.ui->urlLabel->setText(typed);
        window.infoDialog.on_buttonBox_accepted();
        // No surviving entry takes the typed URL.
        for (const FinishedDownloads &kept : qAsConst(window.finishedList))
            QVERIFY(kept.url != typed);
    }

    // --------------------------------------------------------- tree filter

    void historyNodesSetTheirRowActions()
    {
        kestRune &window = *current;
        window.finishedList << entry(QStringLiteral("a.zip"), QStringLiteral("Compressed"));
        // Running first, so switching to a history node has a different state to change.
        showNode(window, QStringLiteral("Running"));
        showNode(window, QStringLiteral("Images"));
        // History rows allow Resume but not Pause or Cancel.
        QVERIFY(window.ui->actionResume->isEnabled());
        QVERIFY(!window.ui->actionPause->isEnabled() && !window.ui->actionCancel->isEnabled());
        // Open File is on and Move is off under history nodes.
        QVERIFY(window.openFileAction->isEnabled() && !window.moveMenu->menuAction()->isEnabled());
        QVERIFY(window.ui->tabWidget->isHidden());
        // History nodes set shownNode to 0.
        QCOMPARE(window.shownNode, 0);
        // Images holds no entry, so row 0 is empty.
        QVERIFY(window.ui->tableWidget->item(0, 0) == nullptr);
        // Filler rows go beyond the history's size.
        QVERIFY(window.ui->tableWidget->rowCount() > window.finishedList.size());

        showNode(window, QStringLiteral("Failed"));
        // Failed turns Move on and Open Directory off.
        QVERIFY(window.moveMenu->menuAction()->isEnabled() && !window.openDirectoryAction->isEnabled());
        // Failed is node 4.
        QCOMPARE(window.shownNode, 4);
    }

    void menuEntriesSelectTheirNodes()
    {
        kestRune &window = *current;
        window.currentList << record(QStringLiteral("x.iso"), DownloadStatus::Cancelled);
        // The menu entry selects its node and refills the table.
        window.on_actionCancelled_triggered();
        QCOMPARE(window.currentNodeText(), QStringLiteral("Cancelled"));
        // The cancelled record is shown on row 0.
        QCOMPARE(window.ui->tableWidget->item(0, 0)->text(), QStringLiteral("x.iso"));
        window.on_actionFinished_triggered();
        QCOMPARE(window.currentNodeText(), QStringLiteral("Finished"));
        window.on_actionRunning_triggered();
        // Running is node 2, Failed node 4.
        QCOMPARE(window.shownNode, 2);
        window.on_actionFailed_triggered();
        QCOMPARE(window.shownNode, 4);
    }
};

// Runs the suite with a QApplication, which the widgets, menus and clipboard need.
QTEST_MAIN(TestRowActions)
#include "TestRowActions.moc"

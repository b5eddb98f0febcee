#include "PersistenceTestSupport.h"

#include "TestHttpServer.h"
#include "TestPayload.h"
#include "ui_BatchDownload.h"
#include "ui_Setting.h"
#include "ui_kestRune.h"
#include "settings/IniStoreWriter.h"
#include "mainwindow/HandOverJournal.h"
#include "engine/SafeFileOpen.h"

#include "SyncTrace.h"

#include <QAbstractButton>
#include <QAction>
#include <QTimer>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHideEvent>
#include <QLineEdit>
#include <QMutex>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTest>

#include <algorithm>
#include <sys/inotify.h>
#include <unistd.h>

using namespace PersistenceTestSupport;

// A download's life across the list: one that ended just before the program
// was killed stays finished, starts of many downloads at once keep to the
// limit of simultaneous downloads, and ended downloads give back their threads.
class TestListLifecycle : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;
    QTemporaryDir downloads;

    static int threadCount()
    {
        return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
    }

    void prepareWindow(kestRune &window, int limit) { downloadQuietlyInto(window, downloads.path(), limit); }

    static int statusCount(const kestRune &window, int status)
    {
        return int(std::count_if(window.currentList.cbegin(), window.currentList.cend(),
                                 [status](const CurrentDownloads &download) { return download.cstatus == status; }));
    }

    static bool allEnded(const kestRune &window, int count)
    {
        return window.currentList.size() == count
               && statusCount(window, DownloadStatus::Completed) + statusCount(window, DownloadStatus::Failed) == count;
    }

private slots:
    void initTestCase()
    {
        isolate(home);
        QCoreApplication::setApplicationName(QStringLiteral("kestrune"));
    }

    void init()
    {
        clearStores();
        seedPreferences();
    }

    // The stores as a kill between the history's save and the list's leaves
    // them: the history holds the download's entry, the list still has it
    // running. Beside it, a download of the same name started in the same
    // second into another folder, and an earlier run of the same file, stay
    // unfinished.
    void aDownloadEndedJustBeforeAKillStaysFinished()
    {
        const QByteArray payload = TestPayload::bytes(1500000, 9);
        TestHttpServer server;
        server.setRoute("/done.bin", TestHttpRoute::content(payload));
        server.setRoute("/twin/done.bin", TestHttpRoute::content(payload));
        QVERIFY(server.start());
        const QString url = server.url(QStringLiteral("/done.bin")).toString();
        const QString path = downloads.path() + QStringLiteral("/done.bin");
        const QString otherFolder = downloads.path() + QStringLiteral("/other");
        QDir().mkpath(otherFolder);
        writeFile(path, payload);
        const QString startedAt = QStringLiteral("12-12-2026 09:59:58");
        {
            kestRune window;
            window.currentList.clear();
            window.finishedList.clear();
            auto unfinished = [&](const QString &link, const QString &folder, const QString &dateStarted, int status) {
                CurrentDownloads download = record(QStringLiteral("done.bin"), status);
                download.downId = dateStarted + folder + QStringLiteral("done.bin");
                download.durl = link;
                download.flocation = folder;
                download.furl = folder + QStringLiteral("/done.bin");
                download.dateStarted = dateStarted;
                download.filesize = payload.size();
                return download;
            };
            window.currentList << unfinished(url, downloads.path(), startedAt, DownloadStatus::Running)
                               << unfinished(server.url(QStringLiteral("/twin/done.bin")).toString(), otherFolder,
                                             startedAt, DownloadStatus::Paused)
                               << unfinished(url, downloads.path(), QStringLiteral("11-12-2026 08:00:00"),
                                             DownloadStatus::Failed);
            window.saveCurrentDownloads();
            FinishedDownloads entry;
            entry.name = QStringLiteral("done.bin");
            entry.url = url;
            entry.size = QStringLiteral("1.43 MB");
            entry.fileUrl = path;
            entry.fileLocation = downloads.path();
            entry.fcategory = QStringLiteral("Others");
            entry.dateStarted = startedAt;
            entry.dateFinished = QStringLiteral("12-12-2026 10:00:03");
            window.finishedList << entry;
            window.saveFinishedDownloads();
            QFile::remove(window.dataFolder + QStringLiteral("/dataSegments"));
        }

        kestRune window;
        prepareWindow(window, 5);
        QCOMPARE(window.finishedList.size(), 1);
        QCOMPARE(window.currentList.size(), 2);
        QCOMPARE(window.currentList.at(0).flocation, otherFolder);
        QCOMPARE(window.currentList.at(0).cstatus, int(DownloadStatus::PausedAtExit));
        QCOMPARE(window.currentList.at(1).cstatus, int(DownloadStatus::Failed));
        QTreeWidget *tree = window.ui->treeWidget;
        tree->setCurrentItem(tree->topLevelItem(1));
        window.actionTreeItem_clicked();
        QCOMPARE(window.ui->tableWidget->item(0, 0)->text(), QStringLiteral("done.bin"));
        QCOMPARE(window.ui->tableWidget->item(0, 2)->text(), QStringLiteral("Completed"));
        QVERIFY(!window.ui->tableWidget->item(1, 0));

        // What is paused resumes; the finished download is not fetched again.
        tree->setCurrentItem(tree->topLevelItem(0));
        window.showAllDownloads();
        QAction paused(QStringLiteral("Paused"));
        window.startAllDownloads(&paused);
        QTRY_VERIFY_WITH_TIMEOUT(window.currentList.at(0).cstatus == DownloadStatus::Completed, 30000);
        QVERIFY(server.requests("/done.bin").isEmpty());
        QVERIFY(readAll(path) == payload);
        QVERIFY(readAll(otherFolder + QStringLiteral("/done.bin")) == payload);
        QCOMPARE(window.finishedList.size(), 2);
        QCOMPARE(window.finishedList.at(0).fileUrl, otherFolder + QStringLiteral("/done.bin"));
        QCOMPARE(window.finishedList.at(1).fileUrl, path);
        QTRY_VERIFY(!window.listSavePending());
        QSettings history(QStringLiteral("kestRune_FINDOWN"), QStringLiteral("kestRune"));
        QCOMPARE(history.value(QStringLiteral("finLength")).toInt(), 2);
    }

    // A download that started and finished within one second, killed
    // between the history's save and the list's: the list on disk still has
    // it running, in the second its history entry says it started and ended.
    // Known by its run, it stays finished. A redownload asked in that very
    // second and killed while it runs is a run of its own and stays listed.
    void aOneSecondDownloadKilledBeforeTheListsSaveStaysFinished_data()
    {
        QTest::addColumn<bool>("redownloaded");
        QTest::newRow("its only run") << false;
        QTest::newRow("redownloaded in that second") << true;
    }

    void aOneSecondDownloadKilledBeforeTheListsSaveStaysFinished()
    {
        QFETCH(bool, redownloaded);
        const QByteArray payload = TestPayload::bytes(1024 * 1024, 14);
        TestHttpServer server;
        TestHttpRoute steady = TestHttpRoute::content(payload);
        // Long enough for a list save while it runs.
        steady.bytesPerSecond = 1000000;
        server.setRoute("/second.bin", steady);
        QVERIFY(server.start());
        const QString folder = downloads.path() + QStringLiteral("/second-") + QString::number(redownloaded);
        QVERIFY(QDir().mkpath(folder));
        QString list;
        QByteArray listWhileRunning;
        {
            kestRune window;
            prepareWindow(window, 5);
            window.settings.ui->savefilesto->setText(folder);
            window.currentList.clear();
            window.finishedList.clear();
            list = window.listStorePath();
            const auto storedRunning = [&list] { return readAll(list).contains("\n0cstatus=2\n"); };
            window.startDownloadFromBrowser(server.url(QStringLiteral("/second.bin")).toString());
            QTRY_VERIFY_WITH_TIMEOUT(storedRunning(), 10000);
            listWhileRunning = readAll(list);
            QTRY_VERIFY_WITH_TIMEOUT(allEnded(window, 1), 20000);
            QCOMPARE(window.currentList.at(0).cstatus, int(DownloadStatus::Completed));
            QTRY_VERIFY_WITH_TIMEOUT(!window.listSavePending(), 10000);
            if (redownloaded) {
                window.showAllDownloads();
                window.selectTableRow(0);
                window.redownload();
                QTRY_VERIFY_WITH_TIMEOUT(storedRunning(), 10000);
                listWhileRunning = readAll(list);
            }
        }
        // As the kill left them: the list as saved while it ran, the history
        // with the run started and ended in the second the list shows.
        writeFile(list, listWhileRunning);
        const QString startedAt = QSettings(list, QSettings::IniFormat).value(QStringLiteral("0dateStarted")).toString();
        QVERIFY(!startedAt.isEmpty());
        {
            QSettings history(QStringLiteral("kestRune_FINDOWN"), QStringLiteral("kestRune"));
            QCOMPARE(history.value(QStringLiteral("finLength")).toInt(), 1);
            history.setValue(QStringLiteral("0dateStarted"), startedAt);
            history.setValue(QStringLiteral("0dateFinished"), startedAt);
        }

        kestRune window;
        QCOMPARE(window.finishedList.size(), 1);
        QCOMPARE(window.currentList.size(), redownloaded ? 1 : 0);
        if (redownloaded)
            QCOMPARE(window.currentList.at(0).cstatus, int(DownloadStatus::PausedAtExit));
    }

    // The list saved while the download still waited (no start date, the
    // name before the server renamed it), the history written when it ended:
    // its id and address in the history mark it finished. Another address
    // under the same id is another download.
    void aDownloadKnownByItsIdInTheHistoryStaysFinished()
    {
        const QString id = QStringLiteral("13-12-2026 01:02:03ne.bin");
        {
            kestRune window;
            window.currentList.clear();
            CurrentDownloads waiting = record(QStringLiteral("get"), DownloadStatus::Queued);
            waiting.downId = id;
            waiting.durl = QStringLiteral("http://127.0.0.1:1/done.bin");
            waiting.dateStarted.clear();
            CurrentDownloads other = waiting;
            other.durl = QStringLiteral("http://127.0.0.1:1/other/done.bin");
            window.currentList << waiting << other;
            window.saveCurrentDownloads();
            FinishedDownloads entry;
            entry.name = QStringLiteral("renamed.bin");
            entry.url = waiting.durl;
            entry.fileUrl = downloads.path() + QStringLiteral("/renamed.bin");
            entry.dateStarted = QStringLiteral("13-12-2026 01:02:04");
            entry.downId = id;
            window.finishedList << entry;
            window.saveFinishedDownloads();
        }
        kestRune window;
        QCOMPARE(window.finishedList.size(), 1);
        QCOMPARE(window.finishedList.at(0).downId, id);
        QCOMPARE(window.currentList.size(), 1);
        QCOMPARE(window.currentList.at(0).durl, QStringLiteral("http://127.0.0.1:1/other/done.bin"));
    }

    // A redownload keeps the download's id, yet it is a run of its own: one
    // cut short by an exit, a kill or a failure stays listed at the next
    // start, and the history shows only the runs that finished.
    void aRedownloadCutShortStaysListed_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("exit") << "exit";
        QTest::newRow("kill") << "kill";
        QTest::newRow("failure") << "failure";
    }

    void aRedownloadCutShortStaysListed()
    {
        QFETCH(QString, end);
        seedPreferences({{QStringLiteral("remcancdown"), true}});
        const QByteArray payload = TestPayload::bytes(4 * 1024 * 1024, 8);
        TestHttpServer server;
        server.setRoute("/again.bin", TestHttpRoute::content(payload));
        QVERIFY(server.start());
        const QString url = server.url(QStringLiteral("/again.bin")).toString();
        const QString folder = downloads.path() + QLatin1Char('/') + QString::fromLatin1(QTest::currentDataTag());
        QVERIFY(QDir().mkpath(folder));
        {
            kestRune window;
            prepareWindow(window, 5);
            window.settings.ui->savefilesto->setText(folder);
            window.currentList.clear();
            window.finishedList.clear();
            window.startDownloadFromBrowser(url);
            QTRY_VERIFY_WITH_TIMEOUT(allEnded(window, 1), 30000);
            QCOMPARE(window.finishedList.size(), 1);

            TestHttpRoute slow = TestHttpRoute::content(payload);
            slow.bytesPerSecond = 400000;
            server.setRoute("/again.bin", slow);
            window.showAllDownloads();
            window.selectTableRow(0);
            window.redownload();
            const auto writing = [&window] {
                const int slot = window.currentList.at(0).slotIndex;
                return slot >= 0 && slot < DownloadSlot::count && window.slotWorker[slot]->madeFile;
            };
            QTRY_VERIFY_WITH_TIMEOUT(writing(), 20000);
            QCOMPARE(window.currentList.at(0).downId, window.finishedList.at(0).downId);
            if (end == QLatin1String("exit")) {
                window.forceExit = true;
                window.app_close();
                clearQuitRequest();
            } else {
                if (end == QLatin1String("failure"))
                    window.failedEntry(window.currentList.at(0).slotIndex, QStringLiteral("Connection closed"));
                // What the list's save left on disk when the program was killed.
                window.saveCurrentDownloads();
            }
        }

        kestRune window;
        prepareWindow(window, 5);
        QCOMPARE(window.finishedList.size(), 1);
        QCOMPARE(window.currentList.size(), 1);
        const int expected = end == QLatin1String("failure") ? DownloadStatus::Failed : DownloadStatus::PausedAtExit;
        QCOMPARE(window.currentList.at(0).cstatus, expected);

        // Resumed, it finishes once more: two runs, each listed once.
        server.setRoute("/again.bin", TestHttpRoute::content(payload));
        QAction all(QStringLiteral("All Downloads"));
        window.startAllDownloads(&all);
        QTRY_VERIFY_WITH_TIMEOUT(allEnded(window, 1) && window.currentList.at(0).cstatus == DownloadStatus::Completed,
                                 30000);
        QVERIFY(readAll(folder + QStringLiteral("/again.bin")) == payload);
        QCOMPARE(window.finishedList.size(), 2);
    }

    // A redownload of a finished download that waits for a slot is still a
    // run of its own: saved while it waits (as a kill leaves it), it is
    // listed at the next start, although its earlier run lies in the history
    // under the date and the run the record showed.
    void aQueuedRedownloadStaysListed()
    {
        const QString path = downloads.path() + QStringLiteral("/waits.bin");
        const QString startedAt = QStringLiteral("12-12-2026 09:00:00");
        {
            kestRune window;
            prepareWindow(window, 1);
            window.currentList.clear();
            window.finishedList.clear();
            CurrentDownloads done = record(QStringLiteral("waits.bin"), DownloadStatus::Completed);
            done.flocation = downloads.path();
            done.furl = path;
            done.dateStarted = startedAt;
            done.dateFinished = QStringLiteral("12-12-2026 09:05:00");
            done.downId = startedAt + QStringLiteral("waits.bin");
            // The run that finished, as the record and its entry both carry it.
            done.beginRun();
            FinishedDownloads entry;
            entry.name = done.fname;
            entry.url = done.durl;
            entry.fileUrl = path;
            entry.fileLocation = downloads.path();
            entry.dateStarted = done.dateStarted;
            entry.dateFinished = done.dateFinished;
            entry.downId = done.downId;
            entry.runId = done.runId;
            window.currentList << done;
            window.finishedList << entry;
            window.saveFinishedDownloads();
            // The only slot is busy.
            addSlottedRecord(window, QStringLiteral("busy.bin"), DownloadStatus::Running, 0);
            window.mapAllRows();
            window.showAllDownloads();
            window.selectTableRow(0);
            window.redownload();
            QCOMPARE(window.currentList.at(0).cstatus, int(DownloadStatus::Queued));
            QTRY_VERIFY_WITH_TIMEOUT(!window.listSavePending(), 10000);
            QCOMPARE(QSettings(window.listStorePath(), QSettings::IniFormat).value(QStringLiteral("0cstatus")).toInt(),
                     int(DownloadStatus::Queued));
            window.slotWorker[0]->free = true;
        }
        kestRune window;
        QCOMPARE(window.finishedList.size(), 1);
        QVERIFY(!window.currentList.isEmpty());
        QCOMPARE(window.currentList.at(0).fname, QStringLiteral("waits.bin"));
        QCOMPARE(window.currentList.at(0).cstatus, int(DownloadStatus::QueuedAtExit));
    }

    // A download that has not written its file leaves a file the user put at
    // its name alone, whichever way it was queued or restored, unless the
    // user chose to overwrite; and no two listed downloads share a path.
    void aDownloadThatNeverWroteLeavesTheUsersFile_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("overwrite");
        QTest::newRow("batch queue, resumed") << "batch resume" << false;
        QTest::newRow("batch queue, resumed, overwrite") << "batch resume" << true;
        QTest::newRow("batch queue, scheduled") << "batch scheduler" << false;
        QTest::newRow("queued at exit, restored") << "store queued" << false;
        QTest::newRow("queued at exit, restored, overwrite") << "store queued" << true;
        QTest::newRow("paused before it started, restored") << "store paused" << false;
        QTest::newRow("paused before it started, restored, overwrite") << "store paused" << true;
    }

    void aDownloadThatNeverWroteLeavesTheUsersFile()
    {
        QFETCH(QString, route);
        QFETCH(bool, overwrite);
        const QByteArray payload = TestPayload::bytes(300000, 12);
        const QByteArray mine("the user's own bytes");
        TestHttpServer server;
        server.setRoute("/a/solo1.bin", TestHttpRoute::content(payload));
        server.setRoute("/b/solo1.bin", TestHttpRoute::content(payload));
        QVERIFY(server.start());
        const QStringList links = {server.url(QStringLiteral("/a/solo1.bin")).toString(),
                                   server.url(QStringLiteral("/b/solo1.bin")).toString()};
        const QString folder =
            downloads.path() + QStringLiteral("/never-") + QString::number(qHash(QString::fromLatin1(QTest::currentDataTag())));
        QVERIFY(QDir().mkpath(folder));
        const QString users = folder + QStringLiteral("/solo1.bin");
        const bool fromStore = route.startsWith(QLatin1String("store"));
        if (fromStore) {
            kestRune window;
            window.currentList.clear();
            for (const QString &link : links) {
                CurrentDownloads download = record(QStringLiteral("solo1.bin"),
                                                   route == QLatin1String("store queued") ? DownloadStatus::QueuedAtExit
                                                                                          : DownloadStatus::PausedAtExit);
                download.downId += link;
                download.durl = link;
                download.flocation = folder;
                download.furl = users;
                window.currentList << download;
            }
            window.saveCurrentDownloads();
            QFile::remove(window.dataFolder + QStringLiteral("/dataSegments"));
        }
        // Put there by the user after the downloads were listed.
        writeFile(users, mine);

        kestRune window;
        prepareWindow(window, 5);
        window.settings.ui->savefilesto->setText(folder);
        window.settings.ui->Overwrite->setChecked(overwrite);
        window.settings.ui->Rename->setChecked(!overwrite);
        if (!fromStore) {
            window.currentList.clear();
            window.batchDownload.queued = true;
            window.startBatchDownload(links, false);
            QTRY_COMPARE(window.currentList.size(), 2);
            QCOMPARE(window.currentList.at(0).cstatus, int(DownloadStatus::QueuedAtExit));
        }
        QCOMPARE(window.currentList.size(), 2);
        if (!fromStore)
            QVERIFY(window.currentList.at(0).furl != window.currentList.at(1).furl);
        window.showAllDownloads();
        if (route.endsWith(QLatin1String("scheduler"))) {
            window.startAllScheduledDownloads();
        } else {
            QAction all(QStringLiteral("All Downloads"));
            window.startAllDownloads(&all);
        }
        QTRY_VERIFY_WITH_TIMEOUT(allEnded(window, 2), 30000);
        QCOMPARE(statusCount(window, DownloadStatus::Completed), 2);
        QVERIFY(window.currentList.at(0).furl != window.currentList.at(1).furl);
        for (const CurrentDownloads &download : qAsConst(window.currentList))
            QVERIFY2(readAll(download.furl) == payload, qPrintable(download.furl));
        const bool replaced = std::any_of(window.currentList.cbegin(), window.currentList.cend(),
                                          [&users](const CurrentDownloads &download) { return download.furl == users; });
        QCOMPARE(replaced, overwrite);
        if (!overwrite)
            QCOMPARE(readAll(users), mine);
    }

    // A finished download's history entry is written by a writer of its
    // own, off the window's thread, so a slow disk holds no completion up;
    // the exit save still writes both stores at once.
    void theHistoryIsWrittenOffTheWindowsThread()
    {
        TestHttpServer server;
        for (int i = 0; i < 3; ++i)
            server.setRoute(QStringLiteral("/h-%1.bin").arg(i).toLatin1(),
                            TestHttpRoute::content(TestPayload::bytes(50000, i)));
        QVERIFY(server.start());
        kestRune window;
        prepareWindow(window, 5);
        window.currentList.clear();
        window.finishedList.clear();
        const QString history = window.historyStorePath();
        QMutex lock;
        QList<QPair<QString, QThread *>> syncs;
        IniStoreWriter::setBeforeSync([&](const QString &path) {
            {
                QMutexLocker locked(&lock);
                syncs << qMakePair(path, QThread::currentThread());
            }
            // A slow disk.
            if (path == history)
                QThread::msleep(300);
        });
        for (int i = 0; i < 3; ++i)
            window.startDownloadFromBrowser(server.url(QStringLiteral("/h-%1.bin").arg(i)).toString());
        QTRY_VERIFY_WITH_TIMEOUT(allEnded(window, 3), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!window.listSavePending(), 10000);
        {
            QMutexLocker locked(&lock);
            const auto historyWrites = std::count_if(syncs.cbegin(), syncs.cend(),
                                                     [&history](const QPair<QString, QThread *> &sync) {
                                                         return sync.first == history;
                                                     });
            QVERIFY(historyWrites >= 1);
            for (const auto &sync : qAsConst(syncs))
                QVERIFY2(sync.second != window.thread(), qPrintable(sync.first));
            syncs.clear();
        }
        QCOMPARE(QSettings(history, QSettings::IniFormat).value(QStringLiteral("finLength")).toInt(), 3);

        window.saveCurrentDownloads();
        window.saveFinishedDownloads();
        IniStoreWriter::setBeforeSync(nullptr);
        QCOMPARE(syncs.size(), 2);
        QCOMPARE(syncs.at(0).first, window.listStorePath());
        QCOMPARE(syncs.at(1).first, history);
        QCOMPARE(syncs.at(0).second, window.thread());
        QCOMPARE(syncs.at(1).second, window.thread());
    }

    // Many downloads starting and ending close together are written in a
    // few saves, not two per download, and the last save holds them all.
    void aBurstOfDownloadsIsSavedInFewWrites()
    {
        const int count = 24;
        TestHttpServer server;
        for (int i = 0; i < count; ++i)
            server.setRoute(QStringLiteral("/burst-%1.bin").arg(i).toLatin1(),
                            TestHttpRoute::content(TestPayload::bytes(20000, i)));
        QVERIFY(server.start());
        kestRune window;
        prepareWindow(window, 8);
        window.listSaveDelay = 500;
        window.saveCurrentDownloads();
        const QString list = window.listStorePath();
        const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(watch >= 0);
        QVERIFY(inotify_add_watch(watch, QFile::encodeName(QFileInfo(list).absolutePath()).constData(), IN_MOVED_TO)
                >= 0);
        for (int i = 0; i < count; ++i)
            window.startDownloadFromBrowser(server.url(QStringLiteral("/burst-%1.bin").arg(i)).toString());
        QTRY_VERIFY_WITH_TIMEOUT(allEnded(window, count), 30000);
        QCOMPARE(statusCount(window, DownloadStatus::Completed), count);
        QTRY_VERIFY_WITH_TIMEOUT(!window.listSavePending(), 5000);
        int writes = 0;
        char events[4096];
        for (ssize_t got; (got = read(watch, events, sizeof events)) > 0;) {
            for (char *at = events; at < events + got;) {
                const auto *event = reinterpret_cast<const inotify_event *>(at);
                writes += event->len > 0 && QFile::decodeName(event->name) == QFileInfo(list).fileName();
                at += sizeof(inotify_event) + event->len;
            }
        }
        close(watch);
        QVERIFY2(writes >= 1 && writes < count / 2, qPrintable(QStringLiteral("%1 writes").arg(writes)));
        QSettings store(list, QSettings::IniFormat);
        QCOMPARE(store.value(QStringLiteral("currLength")).toInt(), count);
        for (int i = 0; i < count; ++i)
            QCOMPARE(store.value(QString::number(i) + QStringLiteral("cstatus")).toInt(), int(DownloadStatus::Completed));
    }

    // Downloads handed over into a long list shown under All Downloads: each
    // writes its own row only, and the table still shows the list row for
    // row, through a switch to another view and back.
    void handOversIntoALongListTouchOnlyTheirRows()
    {
        const int listed = 400;
        const int handOvers = 3;
        TestHttpServer server;
        server.setRoute("/small.bin", TestHttpRoute::content(TestPayload::bytes(30000, 5)));
        QVERIFY(server.start());
        kestRune window;
        prepareWindow(window, 5);
        window.currentList.clear();
        for (int i = 0; i < listed; ++i)
            window.currentList << record(QStringLiteral("listed%1.iso").arg(i), DownloadStatus::QueuedAtExit);
        window.showAllDownloads();
        QSignalSpy cellChanges(window.ui->tableWidget->model(), &QAbstractItemModel::dataChanged);
        for (int i = 0; i < handOvers; ++i)
            window.startDownloadFromBrowser(server.url(QStringLiteral("/small.bin")).toString());
        QTRY_VERIFY_WITH_TIMEOUT(statusCount(window, DownloadStatus::Completed) == handOvers, 20000);
        // A few cells per download and state, not a rewrite of every row.
        QVERIFY2(cellChanges.count() < 40 * handOvers, qPrintable(QString::number(cellChanges.count())));

        auto tableShowsList = [&window] {
            QTableWidget *table = window.ui->tableWidget;
            for (int row = 0; row < window.currentList.size(); ++row) {
                const CurrentDownloads &shown = window.currentList.at(row);
                if (!table->item(row, 0) || table->item(row, 0)->text() != shown.fname
                    || !table->item(row, 2) || table->item(row, 2)->text() != shown.statusText)
                    return false;
            }
            return !table->item(window.currentList.size(), 0);
        };
        QCOMPARE(window.currentList.size(), listed + handOvers);
        QVERIFY(tableShowsList());
        window.showRunningDownloads();
        window.showAllDownloads();
        QVERIFY(tableShowsList());
        window.removeRecordAt(1);
        window.showAllDownloads();
        QVERIFY(tableShowsList());
    }

    // A page's hand-over of an address that cannot be downloaded is refused
    // in a box that waits for nobody: the hand-overs behind it still start.
    void aRefusedHandOverHoldsUpNoOther()
    {
        TestHttpServer server;
        server.setRoute("/after.bin", TestHttpRoute::content(TestPayload::bytes(20000, 6)));
        QVERIFY(server.start());
        kestRune window;
        prepareWindow(window, 5);
        window.currentList.clear();
        // The box itself may stay open; the watchdog runs during a hand-over
        // only if the box holds it in an event loop of its own.
        bool handingOver = false;
        bool heldUp = false;
        QTimer watchdog;
        QObject::connect(&watchdog, &QTimer::timeout, [&handingOver, &heldUp] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                heldUp |= handingOver;
                modal->close();
            }
        });
        watchdog.start(200);
        handingOver = true;
        window.startDownloadFromBrowser(QStringLiteral("javascript:alert(1)"));
        window.startDownloadFromBrowser(server.url(QStringLiteral("/after.bin")).toString());
        handingOver = false;
        QVERIFY(!heldUp);
        QTRY_VERIFY_WITH_TIMEOUT(statusCount(window, DownloadStatus::Completed) == 1, 20000);
        QCOMPARE(window.currentList.size(), 1);
    }

    // A hand-over the journal kept from an earlier run is taken again unless
    // the list or the history on disk holds the download it made, known by
    // its journal token: whether or not that list is shown at start, however
    // many earlier downloads of the same address it lists, and whether or
    // not the journal's unsynced line saying it was acted on survived.
    void aJournaledHandOverIsListedOnce_data()
    {
        QTest::addColumn<bool>("actedOn");
        QTest::addColumn<QString>("listed");
        QTest::addColumn<bool>("replayed");
        QTest::newRow("acted on, its download paused on disk") << true << "own paused" << false;
        QTest::newRow("acted on, its download failed, list not shown") << true << "own failed" << false;
        QTest::newRow("acted on, an earlier download of the address listed") << true << "earlier" << true;
        QTest::newRow("acted on, never listed") << true << "nothing" << true;
        QTest::newRow("taken, not acted on") << false << "nothing" << true;
        QTest::newRow("acted-on line lost, its download paused on disk") << false << "own paused" << false;
        QTest::newRow("acted on, ended: only the history holds it") << true << "history" << false;
        QTest::newRow("acted-on line lost, ended: only the history holds it") << false << "history" << false;
        QTest::newRow("acted on, an earlier download of the address in the history") << true << "history earlier"
                                                                                       << true;
    }

    void aJournaledHandOverIsListedOnce()
    {
        QFETCH(bool, actedOn);
        QFETCH(QString, listed);
        QFETCH(bool, replayed);
        // A list of ended downloads alone is then not shown at start.
        seedPreferences({{QStringLiteral("remcancdown"), false}});
        QTemporaryDir journalFolder;
        const QString url = QStringLiteral("http://127.0.0.1:1/journaled.bin");
        QString token;
        {
            HandOverJournal journal(journalFolder.path());
            QVERIFY(journal.open());
            token = journal.append(url);
            QVERIFY(!token.isEmpty());
            if (actedOn)
                journal.markHandled(token);
            QVERIFY(journal.sync());
        }
        if (listed.startsWith(QLatin1String("history"))) {
            // As a history write leaves it: the entry of the ended download.
            QSettings history(QStringLiteral("kestRune_FINDOWN"), QStringLiteral("kestRune"));
            for (const char *word : {"url", "size", "fileUrl", "fileLocation", "fcategory", "referrer",
                                     "dateStarted", "dateFinished", "userAgent", "name"})
                history.setValue(QStringLiteral("0") + QLatin1String(word), QStringLiteral("journaled.bin"));
            history.setValue(QStringLiteral("0url"), url);
            if (listed == QLatin1String("history"))
                history.setValue(QStringLiteral("0handOver"), token);
            history.setValue(QStringLiteral("finLength"), 1);
        } else {
            kestRune window;
            window.currentList.clear();
            if (listed != QLatin1String("nothing")) {
                const bool failed = listed == QLatin1String("own failed");
                CurrentDownloads download =
                    record(QStringLiteral("journaled.bin"), failed ? DownloadStatus::Failed : DownloadStatus::Paused);
                download.durl = url;
                if (listed != QLatin1String("earlier"))
                    download.handOver = token;
                window.currentList << download;
            }
            window.saveCurrentDownloads();
        }

        HandOverJournal journal(journalFolder.path());
        QVERIFY(journal.open());
        QCOMPARE(journal.leftOver().size(), 1);
        kestRune window;
        prepareWindow(window, 5);
        QCOMPARE(window.currentList.isEmpty(), listed != QLatin1String("own paused") && listed != QLatin1String("earlier"));
        window.useHandOverJournal(&journal);
        const QVector<HandOverJournal::Entry> again = window.handOversToReplay(journal.leftOver());
        QCOMPARE(again.size(), replayed ? 1 : 0);
        if (!replayed) {
            HandOverJournal reopened(journalFolder.path());
            QVERIFY(reopened.open());
            QVERIFY(reopened.leftOver().isEmpty());
            return;
        }

        // Taken again, the list's next save holds it under its token and
        // settles it.
        window.currentList.clear();
        window.takeHandOver(again.at(0).token, again.at(0).message);
        QVERIFY(!window.currentList.isEmpty());
        QCOMPARE(window.currentList.first().handOver, token);
        window.saveCurrentDownloads();
        QCOMPARE(QSettings(window.listStorePath(), QSettings::IniFormat).value(QStringLiteral("0handOver")).toString(),
                 token);
        HandOverJournal reopened(journalFolder.path());
        QVERIFY(reopened.open());
        QVERIFY(reopened.leftOver().isEmpty());
    }

    // Links handed over while the New Download dialog shows another wait
    // their turn, and each is settled by its own answer (Cancel: nothing
    // listed; Start or Queue: listed once), whatever waits behind it. An exit
    // with the dialog open keeps the unanswered ones, and only those, for the
    // next start, which asks about them again. "start" is another download
    // starting while the dialog waits: it leaves the dialog to its link.
    void handOversBehindTheDialogAreSettledByTheirOwnAnswers_data()
    {
        QTest::addColumn<QStringList>("firstRun");
        QTest::addColumn<QStringList>("afterRestart");
        QTest::newRow("two: cancel, start") << QStringList{"cancel", "ok"} << QStringList();
        QTest::newRow("two: start, cancel") << QStringList{"ok", "cancel"} << QStringList();
        QTest::newRow("three: queue, cancel, start") << QStringList{"queue", "cancel", "ok"} << QStringList();
        QTest::newRow("three: another download starts meanwhile")
            << QStringList{"ok", "start", "cancel", "queue"} << QStringList();
        QTest::newRow("two: cancel, exit with one open; start") << QStringList{"cancel"} << QStringList{"ok"};
        QTest::newRow("three: start, exit with one open and one held; queue, cancel")
            << QStringList{"ok"} << QStringList{"queue", "cancel"};
        QTest::newRow("three: exit before any answer; cancel, start, queue")
            << QStringList() << QStringList{"cancel", "ok", "queue"};
        // A minimised dialog still shows its link: only its answer settles it.
        QTest::newRow("two: minimised, then start; cancel") << QStringList{"minimise", "ok", "cancel"} << QStringList();
    }

    void handOversBehindTheDialogAreSettledByTheirOwnAnswers()
    {
        QFETCH(QStringList, firstRun);
        QFETCH(QStringList, afterRestart);
        QTemporaryDir journalFolder;
        QTemporaryDir saveFolder;
        TestHttpServer server;
        QStringList answers = firstRun + afterRestart;
        answers.removeAll(QStringLiteral("start"));
        answers.removeAll(QStringLiteral("minimise"));
        for (int i = 0; i < answers.size(); ++i) {
            server.setRoute("/link" + QByteArray::number(i) + ".bin",
                            TestHttpRoute::content(TestPayload::bytes(20000, i)));
        }
        server.setRoute("/other.bin", TestHttpRoute::content(TestPayload::bytes(20000, 7)));
        QVERIFY(server.start());
        QStringList urls;
        for (int i = 0; i < answers.size(); ++i)
            urls << server.url(QStringLiteral("/link%1.bin").arg(i)).toString();

        auto openWindow = [&](kestRune &window, HandOverJournal &journal) {
            prepareWindow(window, 5);
            window.settings.ui->savefilesto->setText(saveFolder.path());
            window.settings.ui->shwstdd->setChecked(true);
            window.useHandOverJournal(&journal);
        };
        // Answers the dialog step by step; the tokens it answered, in order.
        auto answerInTurn = [&](kestRune &window, const QStringList &steps, const QStringList &tokens, int first) {
            QStringList answered;
            for (const QString &step : steps) {
                QTRY_VERIFY(window.newDownloadDialog.isVisible());
                const int shown = first + answered.size();
                QCOMPARE(window.newDownloadDialog.findChild<QLineEdit *>(QStringLiteral("lineEdit"))->text(),
                         urls.at(shown));
                if (step == QLatin1String("start")) {
                    window.starting(server.url(QStringLiteral("/other.bin")).toString(), saveFolder.path(),
                                    QStringLiteral("other.bin"), 1);
                    QVERIFY(window.newDownloadDialog.isVisible());
                    continue;
                }
                if (step == QLatin1String("minimise")) {
                    // What the window system sends a window it minimises.
                    QHideEvent minimised;
                    QCoreApplication::sendEvent(&window.newDownloadDialog, &minimised);
                    QVERIFY(window.newDownloadDialog.isVisible());
                    continue;
                }
                window.newDownloadDialog.findChild<QAbstractButton *>(step)->click();
                answered << tokens.at(shown);
            }
            QTRY_VERIFY(statusCount(window, DownloadStatus::Running) == 0);
            // Listed once by Start or Queue, not at all by Cancel.
            for (int i = 0; i < answered.size(); ++i) {
                const int listed = int(std::count_if(window.currentList.cbegin(), window.currentList.cend(),
                                                     [&](const CurrentDownloads &download) {
                                                         return download.handOver == answered.at(i);
                                                     }));
                QCOMPARE(listed, answers.at(first + i) == QLatin1String("cancel") ? 0 : 1);
            }
        };
        auto leftOverTokens = [&journalFolder] {
            HandOverJournal journal(journalFolder.path());
            QStringList tokens;
            if (journal.open()) {
                for (const HandOverJournal::Entry &entry : journal.leftOver())
                    tokens << entry.token;
            }
            return tokens;
        };

        QStringList tokens;
        const int answeredFirst = firstRun.size() - firstRun.count(QStringLiteral("start"))
                                  - firstRun.count(QStringLiteral("minimise"));
        {
            HandOverJournal journal(journalFolder.path());
            QVERIFY(journal.open());
            kestRune window;
            window.currentList.clear();
            openWindow(window, journal);
            for (const QString &url : qAsConst(urls)) {
                tokens << journal.append(url);
                window.takeHandOver(tokens.last(), url);
            }
            QVERIFY(journal.sync());
            answerInTurn(window, firstRun, tokens, 0);
            if (QTest::currentTestFailed())
                return;
            window.app_close();
        }
        QCOMPARE(leftOverTokens(), tokens.mid(answeredFirst));

        {
            HandOverJournal journal(journalFolder.path());
            QVERIFY(journal.open());
            kestRune window;
            openWindow(window, journal);
            const QVector<HandOverJournal::Entry> again = window.handOversToReplay(journal.leftOver());
            QCOMPARE(again.size(), answers.size() - answeredFirst);
            for (const HandOverJournal::Entry &entry : again)
                window.takeHandOver(entry.token, entry.message);
            answerInTurn(window, afterRestart, tokens, answeredFirst);
            if (QTest::currentTestFailed())
                return;
            window.app_close();
        }
        QVERIFY(leftOverTokens().isEmpty());
        // Nothing was fetched twice under a numbered name.
        QStringList expected;
        for (int i = 0; i < answers.size(); ++i) {
            if (answers.at(i) == QLatin1String("ok"))
                expected << QStringLiteral("link%1.bin").arg(i);
        }
        if (firstRun.contains(QStringLiteral("start")))
            expected << QStringLiteral("other.bin");
        QStringList files = QDir(saveFolder.path()).entryList(QDir::Files);
        files.sort();
        expected.sort();
        QCOMPARE(files, expected);
    }

    // A hand-over is settled only once the list's new name is on disk: the
    // list's folder is synced before the journal hears of it, and a folder
    // the disk refuses to sync leaves the hand-over in the journal until a
    // later save gets through.
    void aHandOverIsSettledOnlyOnceTheListIsOnDisk()
    {
        QTemporaryDir journalFolder;
        HandOverJournal journal(journalFolder.path());
        QVERIFY(journal.open());
        const QString url = QStringLiteral("http://127.0.0.1:1/synced.bin");
        const QString token = journal.append(url);
        QVERIFY(journal.sync());
        const auto stillOpen = [&journalFolder] {
            HandOverJournal reopened(journalFolder.path());
            return reopened.open() ? reopened.leftOver().size() : -1;
        };

        kestRune window;
        prepareWindow(window, 5);
        window.currentList.clear();
        window.useHandOverJournal(&journal);
        // As the descriptor names it, whether or not the folder is there yet.
        const QFileInfo listFolderName(QFileInfo(window.listStorePath()).absolutePath());
        const QString listFolder =
            QFileInfo(listFolderName.absolutePath()).canonicalFilePath() + QLatin1Char('/') + listFolderName.fileName();
        QMutex lock;
        int folderError = EIO;
        int folderSyncs = 0;
        QByteArray journalAtFolderSync;
        // Gone with the test's locals, whatever check fails first.
        const auto noRuleLeft = qScopeGuard([] { SyncTrace::setRule(nullptr); });
        SyncTrace::setRule([&](const QString &path) {
            if (path != listFolder)
                return 0;
            QMutexLocker locked(&lock);
            ++folderSyncs;
            journalAtFolderSync = readAll(journal.path());
            return folderError;
        });
        const auto syncsSeen = [&] {
            QMutexLocker locked(&lock);
            return folderSyncs;
        };
        window.takeHandOver(token, url);
        QCOMPARE(window.currentList.first().handOver, token);
        QTRY_VERIFY_WITH_TIMEOUT(syncsSeen() >= 1 && !window.listSavePending(), 10000);
        QCOMPARE(stillOpen(), 1);

        const int refused = syncsSeen();
        {
            QMutexLocker locked(&lock);
            folderError = 0;
        }
        window.markListChanged();
        QTRY_VERIFY_WITH_TIMEOUT(syncsSeen() > refused && !window.listSavePending(), 10000);
        QVERIFY(!journalAtFolderSync.contains("D " + token.toLatin1()));
        QCOMPARE(stillOpen(), 0);
    }

    // More hand-overs end than the history keeps, before the list is saved
    // and while the writer is still busy with an earlier write, so that the
    // first of them leave the history before any write holds them: the
    // history on disk holds them all the same, each is settled by it once,
    // and none is left for the next start to fetch again.
    void handOversEndingBeyondTheHistorysLimitAreSettledByIt()
    {
        const int count = 110;
        TestHttpServer server;
        QStringList urls;
        for (int i = 0; i < count; ++i) {
            server.setRoute(QStringLiteral("/many-%1.bin").arg(i).toLatin1(),
                            TestHttpRoute::content(TestPayload::bytes(3000, i)));
        }
        QVERIFY(server.start());
        for (int i = 0; i < count; ++i)
            urls << server.url(QStringLiteral("/many-%1.bin").arg(i)).toString();
        QTemporaryDir journalFolder;
        QStringList tokens;
        QString historyPath;
        {
            HandOverJournal journal(journalFolder.path());
            QVERIFY(journal.open());
            kestRune window;
            prepareWindow(window, 16);
            window.currentList.clear();
            window.listSaveDelay = 3600000;
            window.useHandOverJournal(&journal);
            historyPath = window.historyStorePath();
            QSignalSpy settled(&window, &kestRune::handOversSettled);
            QSemaphore writerFree;
            window.historyWriter->start([&writerFree] { writerFree.acquire(); });
            for (const QString &url : qAsConst(urls))
                tokens << journal.append(url);
            QVERIFY(journal.sync());
            for (int i = 0; i < count; ++i)
                window.takeHandOver(tokens.at(i), urls.at(i));
            QTRY_VERIFY_WITH_TIMEOUT(statusCount(window, DownloadStatus::Completed) == count, 30000);
            QCOMPARE(window.finishedList.size(), 100);
            writerFree.release();
            QTRY_VERIFY_WITH_TIMEOUT(settled.size() > 0 && window.historyWriter->activeThreadCount() == 0, 10000);
            QCoreApplication::processEvents();
            QStringList settledTokens;
            for (const QList<QVariant> &signal : qAsConst(settled))
                settledTokens += signal.at(0).toStringList();
            settledTokens.sort();
            QStringList expected = tokens;
            expected.sort();
            QCOMPARE(settledTokens, expected);
            // The list was never saved; ended as a kill ends it, with no exit save.
            QCOMPARE(QSettings(window.listStorePath(), QSettings::IniFormat).value(QStringLiteral("currLength")).toInt(),
                     0);
        }
        HandOverJournal reopened(journalFolder.path());
        QVERIFY(reopened.open());
        QCOMPARE(reopened.leftOver().size(), 0);
        const QSettings history(historyPath, QSettings::IniFormat);
        QSet<QString> held;
        for (int i = 0; i < history.value(QStringLiteral("finLength")).toInt(); ++i)
            held << history.value(QString::number(i) + QStringLiteral("handOver")).toString();
        QCOMPARE(held, QSet<QString>(tokens.cbegin(), tokens.cend()));
    }

    // The journal hears of the file a hand-over's download makes as soon as
    // it is made, long before it ends, and of its end from the worker, not
    // once the window and a store got to it: a kill at any moment after
    // leaves the next start the file to go on in, or to keep.
    void aHandOversFileAndItsEndAreNotedAtOnce()
    {
        TestHttpServer server;
        const QByteArray payload = TestPayload::bytes(300000, 4);
        TestHttpRoute slow = TestHttpRoute::content(payload);
        slow.bytesPerSecond = 100000;
        server.setRoute("/noted.bin", slow);
        QVERIFY(server.start());
        QTemporaryDir journalFolder;
        HandOverJournal journal(journalFolder.path());
        QVERIFY(journal.open());
        const QString url = server.url(QStringLiteral("/noted.bin")).toString();
        const QString token = journal.append(url);
        QVERIFY(journal.sync());
        // Outlives the window, which waits for the writer it holds up.
        QSemaphore writerFree;
        kestRune window;
        prepareWindow(window, 5);
        window.currentList.clear();
        window.listSaveDelay = 3600000;
        window.useHandOverJournal(&journal);
        // No store gets it meanwhile.
        window.historyWriter->start([&writerFree] { writerFree.acquire(); });
        const auto freeWriter = qScopeGuard([&writerFree] { writerFree.release(); });
        window.takeHandOver(token, url);
        const QByteArray note = "W " + token.toLatin1() + ' ';
        QTRY_VERIFY_WITH_TIMEOUT(readAll(journal.path()).contains(note), 10000);
        const QString path = downloads.filePath(QStringLiteral("noted.bin"));
        QVERIFY(readAll(journal.path()).contains(' ' + path.toUtf8().toBase64() + '\n'));
        QCOMPARE(statusCount(window, DownloadStatus::Running), 1);
        QVERIFY(readAll(path) != payload);
        QVERIFY(!readAll(journal.path()).contains("E " + token.toLatin1()));
        QTRY_VERIFY_WITH_TIMEOUT(readAll(journal.path()).contains(' ' + path.toUtf8().toBase64() + '\n')
                                     && readAll(journal.path()).contains("E " + token.toLatin1() + ' '),
                                 20000);
        QCOMPARE(readAll(path), payload);
    }

    // A hand-over whose download a kill caught before any store held it
    // goes on in the file the journal noted for it: that very file is
    // written over, never fetched again beside it, or, when the journal says
    // it ended, kept as it is and put in the history; another file that
    // stands at its name since is left alone, and so is a noted file that
    // is not where the download puts it (another folder, another name).
    void aReplayedHandOverGoesOnInTheFileItMade_data()
    {
        QTest::addColumn<QString>("atItsName");
        QTest::addColumn<bool>("ended");
        QTest::newRow("its own file, whole") << "own whole" << false;
        QTest::newRow("its own file, cut short") << "own short" << false;
        QTest::newRow("another file") << "other" << false;
        QTest::newRow("nothing") << "nothing" << false;
        QTest::newRow("ended in its own file") << "own whole" << true;
        QTest::newRow("ended, another file there since") << "other" << true;
        QTest::newRow("ended, nothing there since") << "nothing" << true;
        QTest::newRow("noted in another folder") << "outside" << false;
        QTest::newRow("ended, noted in another folder") << "outside" << true;
        QTest::newRow("noted under another name") << "renamed" << false;
        QTest::newRow("ended, noted under another name") << "renamed" << true;
    }

    void aReplayedHandOverGoesOnInTheFileItMade()
    {
        QFETCH(QString, atItsName);
        QFETCH(bool, ended);
        const QByteArray payload = TestPayload::bytes(50000, 3);
        TestHttpServer server;
        server.setRoute("/replayed.bin", TestHttpRoute::content(payload));
        QVERIFY(server.start());
        QTemporaryDir saveFolder;
        QTemporaryDir elsewhere;
        const QString path = saveFolder.filePath(QStringLiteral("replayed.bin"));
        const QByteArray users = "the user's own file";
        QByteArray identity = "1,1";
        const auto identityOf = [](const QString &file) {
            QFile opened(file);
            return opened.open(QIODevice::ReadOnly) ? SafeFileOpen::identityOf(opened).toText() : QByteArray();
        };
        if (atItsName.startsWith(QLatin1String("own"))) {
            writeFile(path, atItsName == QLatin1String("own whole") ? payload : payload.left(7000));
            identity = identityOf(path);
        } else if (atItsName == QLatin1String("other")) {
            writeFile(elsewhere.filePath(QStringLiteral("made.bin")), payload);
            identity = identityOf(elsewhere.filePath(QStringLiteral("made.bin")));
            writeFile(path, users);
        }
        // The note names a file of the user's, with its very identity.
        QString noted = path;
        if (atItsName == QLatin1String("outside"))
            noted = elsewhere.filePath(QStringLiteral("replayed.bin"));
        else if (atItsName == QLatin1String("renamed"))
            noted = saveFolder.filePath(QStringLiteral("notes.txt"));
        if (noted != path) {
            writeFile(noted, users);
            identity = identityOf(noted);
        }
        QTemporaryDir journalFolder;
        const QString url = server.url(QStringLiteral("/replayed.bin")).toString();
        {
            HandOverJournal journal(journalFolder.path());
            QVERIFY(journal.open());
            const QString token = journal.append(url);
            journal.markHandled(token);
            journal.noteFile(token, noted, identity);
            if (ended)
                journal.noteEnded(token, noted, identity);
            QVERIFY(journal.sync());
        }

        HandOverJournal journal(journalFolder.path());
        QVERIFY(journal.open());
        const QString token = journal.leftOver().value(0).token;
        kestRune window;
        prepareWindow(window, 5);
        window.settings.ui->savefilesto->setText(saveFolder.path());
        window.currentList.clear();
        window.finishedList.clear();
        window.useHandOverJournal(&journal);
        QSignalSpy settled(&window, &kestRune::handOversSettled);
        const QVector<HandOverJournal::Entry> again = window.handOversToReplay(journal.leftOver());
        if (ended && atItsName == QLatin1String("own whole")) {
            // Kept as it is: nothing fetched, the history holds it, and its
            // write settles the hand-over.
            QVERIFY(again.isEmpty());
            QCOMPARE(window.finishedList.size(), 1);
            QCOMPARE(window.finishedList.first().fileUrl, path);
            QCOMPARE(window.finishedList.first().url, url);
            QCOMPARE(window.finishedList.first().handOver, token);
            QTRY_COMPARE_WITH_TIMEOUT(settled.size(), 1, 10000);
            QCOMPARE(settled.first().at(0).toStringList(), QStringList{token});
            HandOverJournal reopened(journalFolder.path());
            QVERIFY(reopened.open());
            QVERIFY(reopened.leftOver().isEmpty());
            QCOMPARE(readAll(path), payload);
            QCOMPARE(server.requestCount(), 0);
            return;
        }
        QCOMPARE(again.size(), 1);
        window.takeHandOver(again.at(0).token, again.at(0).message);
        QTRY_VERIFY_WITH_TIMEOUT(statusCount(window, DownloadStatus::Completed) == 1, 20000);

        const QString numbered = saveFolder.filePath(QStringLiteral("replayed(1).bin"));
        if (noted != path) {
            QCOMPARE(readAll(noted), users);
            QCOMPARE(readAll(path), payload);
            QVERIFY(!QFileInfo::exists(numbered));
            QCOMPARE(QDir(saveFolder.path()).entryList(QDir::Files).size(), atItsName == QLatin1String("renamed") ? 2 : 1);
            return;
        }
        if (atItsName == QLatin1String("other")) {
            QCOMPARE(readAll(path), users);
            QCOMPARE(readAll(numbered), payload);
        } else {
            QCOMPARE(readAll(path), payload);
            QVERIFY(!QFileInfo::exists(numbered));
        }
        QCOMPARE(QDir(saveFolder.path()).entryList(QDir::Files).size(), atItsName == QLatin1String("other") ? 2 : 1);
    }

    // A kill caught a hand-over's download ended, its file whole and synced,
    // while the list on disk, copied before the end, still holds it as to do
    // and the history no longer does: the next start completes that record
    // as it ended, puts it in the history and fetches nothing, whether the
    // end came before that list write landed or after it settled the entry.
    // Where the noted file is gone, is another file, or is not where the
    // record puts it, the record stays as it was listed and nothing else is
    // touched; so too where the record was started again since its end, its
    // new file unfinished, and the journal was written anew since.
    void anEndedDownloadListedToDoIsCompletedAtTheNextStart_data()
    {
        QTest::addColumn<bool>("endedAfterTheList");
        QTest::addColumn<QString>("atItsName");
        QTest::newRow("ended before the list landed") << false << "own";
        QTest::newRow("ended after the list settled it") << true << "own";
        QTest::newRow("ended, another file there since") << false << "other";
        QTest::newRow("ended after, nothing there since") << true << "nothing";
        QTest::newRow("ended, noted in another folder") << false << "outside";
        QTest::newRow("ended after the list settled it, restarted since") << true << "restarted";
    }

    void anEndedDownloadListedToDoIsCompletedAtTheNextStart()
    {
        QFETCH(bool, endedAfterTheList);
        QFETCH(QString, atItsName);
        TestHttpServer server;
        const QByteArray payload = TestPayload::bytes(40000, 6);
        server.setRoute("/ended.bin", TestHttpRoute::content(payload));
        QVERIFY(server.start());
        QTemporaryDir elsewhere;
        const QString url = server.url(QStringLiteral("/ended.bin")).toString();
        const QString path = downloads.filePath(QStringLiteral("ended.bin"));
        QFile::remove(path);
        const QString noted = atItsName == QLatin1String("outside") ? elsewhere.filePath(QStringLiteral("ended.bin")) : path;
        writeFile(noted, payload);
        QFile file(noted);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray identity = SafeFileOpen::identityOf(file).toText();
        file.close();
        if (atItsName == QLatin1String("other")) {
            QVERIFY(QFile::remove(path));
            writeFile(path, "the user's own file");
        } else if (atItsName == QLatin1String("nothing")) {
            QVERIFY(QFile::remove(path));
        }
        QByteArray restartedIdentity;
        if (atItsName == QLatin1String("restarted")) {
            QVERIFY(QFile::remove(path));
            writeFile(path, payload.left(10000));
            QFile restarted(path);
            QVERIFY(restarted.open(QIODevice::ReadOnly));
            restartedIdentity = SafeFileOpen::identityOf(restarted).toText();
        }
        const QByteArray before = readAll(path);

        QTemporaryDir journalFolder;
        QString token;
        {
            HandOverJournal journal(journalFolder.path());
            QVERIFY(journal.open());
            token = journal.append(url);
            journal.markHandled(token);
            journal.noteFile(token, noted, identity);
            if (!endedAfterTheList)
                journal.noteEnded(token, noted, identity);
            QVERIFY(journal.settleListed({{token, true}}).size() == (endedAfterTheList ? 0 : 1));
            if (endedAfterTheList)
                journal.noteEnded(token, noted, identity);
            if (!restartedIdentity.isEmpty()) {
                journal.noteFile(token, path, restartedIdentity);
                const QString large = QStringLiteral("http://127.0.0.1:1/") + QString(1024 * 1024, QLatin1Char('x'));
                for (int i = 0; i < 6; ++i)
                    journal.settle({journal.append(large)});
            }
            QVERIFY(journal.sync());
        }
        {
            // As that list copy left it: running, before its file was made.
            kestRune window;
            window.currentList.clear();
            CurrentDownloads download = record(QStringLiteral("ended.bin"), DownloadStatus::Running);
            download.durl = url;
            download.flocation = downloads.path();
            download.furl = path;
            download.handOver = token;
            window.currentList << download;
            window.finishedList.clear();
            window.saveCurrentDownloads();
            window.saveFinishedDownloads();
        }

        HandOverJournal journal(journalFolder.path());
        QVERIFY(journal.open());
        kestRune window;
        prepareWindow(window, 5);
        QCOMPARE(window.currentList.size(), 1);
        window.useHandOverJournal(&journal);
        QVERIFY(window.handOversToReplay(journal.leftOver()).isEmpty());
        const bool kept = atItsName == QLatin1String("own");
        QCOMPARE(window.currentList.first().cstatus, kept ? int(DownloadStatus::Completed) : int(DownloadStatus::PausedAtExit));
        QCOMPARE(window.finishedList.size(), kept ? 1 : 0);
        if (kept) {
            QCOMPARE(window.finishedList.first().handOver, token);
            QCOMPARE(window.finishedList.first().fileUrl, path);
            QCOMPARE(window.finishedList.first().url, url);
            // Settled once the list on disk shows it ended.
            QTRY_VERIFY_WITH_TIMEOUT(!window.listSavePending(), 10000);
            HandOverJournal reopened(journalFolder.path());
            QVERIFY(reopened.open());
            QVERIFY(reopened.leftOver().isEmpty());
        }
        QCOMPARE(readAll(path), before);
        QCOMPARE(readAll(noted), atItsName == QLatin1String("own") || atItsName == QLatin1String("outside") ? payload : before);
        QCOMPARE(server.requestCount(), 0);
    }

    // A save made at once (as at exit) while a background write of an older
    // copy still runs has the last word, and a change made during a
    // background write is saved after it.
    void theNewestListIsTheOneOnDisk()
    {
        kestRune window;
        window.currentList.clear();
        for (int i = 0; i < 20000; ++i)
            window.currentList << record(QStringLiteral("long%1.iso").arg(i), DownloadStatus::QueuedAtExit);
        const QString path = window.listStorePath();
        auto storedCount = [&path] { return QSettings(path, QSettings::IniFormat).value(QStringLiteral("currLength")).toInt(); };

        window.saveListInBackground();
        window.currentList.removeLast();
        window.saveCurrentDownloads();
        QVERIFY(!window.listSavePending());
        QTest::qWait(200);
        QCOMPARE(storedCount(), 19999);

        window.saveListInBackground();
        window.currentList.removeLast();
        window.markListChanged();
        window.saveListInBackground();
        QTRY_VERIFY_WITH_TIMEOUT(!window.listSavePending(), 10000);
        QCOMPARE(storedCount(), 19998);
    }

    // Its run is known by its file: a name the server gives reaches the
    // store with the next list save, not only with the periodic one.
    void aRenamedDownloadIsStoredUnderItsNewName()
    {
        TestHttpServer server;
        TestHttpRoute named = TestHttpRoute::content(TestPayload::bytes(2000000, 4));
        named.contentDisposition = "attachment; filename=\"named.bin\"";
        named.bytesPerSecond = 500000;
        server.setRoute("/get", named);
        QVERIFY(server.start());
        kestRune window;
        prepareWindow(window, 5);
        window.startDownloadFromBrowser(server.url(QStringLiteral("/get")).toString());
        QTRY_VERIFY_WITH_TIMEOUT(window.currentList.at(0).fname.startsWith(QLatin1String("named")), 20000);
        QVERIFY(window.currentList.at(0).cstatus != DownloadStatus::Completed);
        QTRY_COMPARE(QSettings(QStringLiteral("kestRune_ALLDOWN"), QStringLiteral("kestRune"))
                         .value(QStringLiteral("0furl"))
                         .toString(),
                     window.currentList.at(0).furl);
        QSettings list(QStringLiteral("kestRune_ALLDOWN"), QStringLiteral("kestRune"));
        QCOMPARE(list.value(QStringLiteral("0fname")).toString(), window.currentList.at(0).fname);
    }

    void startsOfManyDownloadsKeepToTheLimit_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("limit");
        // The limit a command leaves: a resume by hand lets one saved download
        // start at once, whole sets wait for slots.
        QTest::addColumn<int>("limitAfter");
        // Every download was paused at exit, else they were stopped in all ways.
        QTest::addColumn<bool>("savedOnly");
        QTest::newRow("resume all, limit 2") << "All Downloads" << 2 << 2 << false;
        QTest::newRow("resume all, limit 5") << "All Downloads" << 5 << 5 << false;
        QTest::newRow("resume all paused") << "Paused" << 2 << 2 << true;
        QTest::newRow("scheduled start") << "scheduler" << 2 << 2 << true;
        QTest::newRow("resume of a selection") << "selection" << 2 << 3 << false;
        QTest::newRow("batch started at once") << "batch" << 2 << 2 << false;
    }

    void startsOfManyDownloadsKeepToTheLimit()
    {
        QFETCH(QString, command);
        QFETCH(int, limit);
        QFETCH(int, limitAfter);
        QFETCH(bool, savedOnly);
        const int count = 10;
        TestHttpServer server;
        TestHttpRoute slow = TestHttpRoute::content(TestPayload::bytes(200000, 3));
        slow.bytesPerSecond = 1000000;
        slow.writeSize = 8192;
        server.setRoute("/file.bin", slow);
        for (int i = 0; i < count; ++i)
            server.setRoute(QStringLiteral("/set-%1.bin").arg(i).toLatin1(), slow);
        QVERIFY(server.start());
        const QString url = server.url(QStringLiteral("/file.bin")).toString();

        kestRune window;
        prepareWindow(window, limit);
        window.settings.ui->queueBox->setCurrentIndex(0);
        window.settings.ui->maxconcurrS->setValue(limit);
        // One download runs already and counts towards the limit.
        window.startDownloadFromBrowser(url);
        const QList<int> stopped = {DownloadStatus::PausedAtExit, DownloadStatus::QueuedAtExit, DownloadStatus::Failed,
                                    DownloadStatus::Cancelled};
        // A batch brings its links; the other commands find stopped downloads.
        const bool batch = command == QLatin1String("batch");
        QStringList links;
        for (int i = 0; i < count; ++i) {
            const QString name = QStringLiteral("set-%1.bin").arg(i);
            const QString link = server.url(QLatin1Char('/') + name).toString();
            if (batch) {
                links << link;
                continue;
            }
            CurrentDownloads download = record(name, savedOnly ? int(DownloadStatus::PausedAtExit) : stopped.at(i % 4));
            download.durl = link;
            download.flocation = downloads.path();
            download.furl = downloads.path() + QLatin1Char('/') + name;
            window.currentList << download;
        }
        window.showAllDownloads();

        int most = 0;
        QTimer watch;
        connect(&watch, &QTimer::timeout, &window, [&] { most = std::max(most, window.currentDownloads()); });
        watch.start(1);
        if (command == QLatin1String("scheduler")) {
            window.startAllScheduledDownloads();
        } else if (batch) {
            window.batchDownload.ui->maxconcurrB_2->setValue(count);
            window.startBatchDownload(links, true);
        } else if (command == QLatin1String("selection")) {
            QTableWidget *table = window.ui->tableWidget;
            table->setCurrentCell(0, 0);
            table->setRangeSelected(QTableWidgetSelectionRange(0, 0, count, table->columnCount() - 1), true);
            window.on_actionResume_triggered();
        } else {
            QAction entry(command);
            window.startAllDownloads(&entry);
        }
        most = std::max(most, window.currentDownloads());
        QCOMPARE(window.settings.ui->maxconcurr->value(), limitAfter);
        QCOMPARE(most, limitAfter);
        // The others wait, queued or still stopped.
        QCOMPARE(statusCount(window, DownloadStatus::Running), limitAfter);

        QTRY_VERIFY_WITH_TIMEOUT(statusCount(window, DownloadStatus::Completed) == count + 1, 60000);
        QCOMPARE(most, limitAfter);
        for (const CurrentDownloads &download : qAsConst(window.currentList))
            QCOMPARE(QFileInfo(download.furl).size(), qint64(200000));
    }

    // Completed and failed downloads, more than the slots serve at once, so
    // that slots pass from one download to the next and fall idle at the end.
    void endedDownloadsGiveBackTheirThreads()
    {
        TestHttpServer server;
        server.setRoute("/part.bin", TestHttpRoute::content(TestPayload::bytes(3 * 1024 * 1024, 5)));
        server.setRoute("/gone.bin", TestHttpRoute::statusOnly(404));
        QVERIFY(server.start());
        kestRune window;
        prepareWindow(window, 5);

        // One download first, so that what the network layer keeps for the
        // whole program is there before the idle figure is taken.
        window.startDownloadFromBrowser(server.url(QStringLiteral("/part.bin")).toString());
        QTRY_VERIFY_WITH_TIMEOUT(allEnded(window, 1), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!window.slotThread[0].isRunning(), 5000);
        const int idle = threadCount();

        const int count = 20;
        for (int i = 0; i < count; ++i) {
            const QString path = i % 4 == 3 ? QStringLiteral("/gone.bin") : QStringLiteral("/part.bin");
            window.startDownloadFromBrowser(server.url(path).toString());
        }
        QTRY_VERIFY_WITH_TIMEOUT(allEnded(window, count + 1), 60000);
        QCOMPARE(statusCount(window, DownloadStatus::Failed), count / 4);
        QTRY_VERIFY_WITH_TIMEOUT(threadCount() <= idle + 1, 10000);
        QVERIFY(window.retiredWorkers.isEmpty());

        // A slot whose thread ended serves the next download.
        window.startDownloadFromBrowser(server.url(QStringLiteral("/part.bin")).toString());
        QTRY_VERIFY_WITH_TIMEOUT(allEnded(window, count + 2), 30000);
        QCOMPARE(window.currentList.first().cstatus, int(DownloadStatus::Completed));
    }
};

QTEST_MAIN(TestListLifecycle)
#include "TestListLifecycle.moc"

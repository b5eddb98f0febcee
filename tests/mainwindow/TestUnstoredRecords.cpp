#include "PersistenceTestSupport.h"

#include "TestHttpServer.h"
#include "TestPayload.h"
#include "engine/SafeFileOpen.h"
#include "engine/SegmentRecord.h"
#include "mainwindow/HandOverJournal.h"
#include "mainwindow/UnstoredRecords.h"
#include "settings/IniStoreWriter.h"
#include "ui_BatchDownload.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTest>

#include <algorithm>

using namespace PersistenceTestSupport;

// No download the window starts makes a file before a synced record names
// it, the hand-over journal's or the list's: after a kill at any moment there
// is either no file, or a download the next start lists once and goes on in
// it. With the journal, a start waits for its own small entry's sync, never
// for a write of the whole list; a batch syncs once, not once per link.
class TestUnstoredRecords : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;
    QTemporaryDir downloads;
    QTemporaryDir journals;
    TestHttpServer server;

    // What the list's writes found, each as it was about to be synced.
    struct ListSyncs
    {
        QMutex lock;
        int count = 0;
        // At the first write: files in the download folder, requests served.
        int filesAtFirst = -1;
        int requestsAtFirst = -1;
        // The window's own starts the journal held at its first sync.
        int ownStartsAtFirst = -1;
    };

    static void noteSync(TestHttpServer &server, const QString &folder, ListSyncs *syncs)
    {
        QMutexLocker locked(&syncs->lock);
        if (syncs->count++ == 0) {
            syncs->filesAtFirst = QDir(folder).entryList(QDir::Files).size();
            syncs->requestsAtFirst = server.requestCount();
        }
    }

    void watchListSyncs(kestRune &window, const QString &folder, ListSyncs *syncs)
    {
        const QString list = window.listStorePath();
        IniStoreWriter::setBeforeSync([this, list, folder, syncs](const QString &path) {
            if (path == list)
                noteSync(server, folder, syncs);
        });
    }

    // Every sync of a record, the journal's as well as the list's.
    void watchRecordSyncs(kestRune &window, const QString &folder, ListSyncs *syncs)
    {
        watchListSyncs(window, folder, syncs);
        HandOverJournal::setBeforeSync([this, folder, syncs] { noteSync(server, folder, syncs); });
    }

    // A journal of its own for each test, in a private folder.
    QString journalFolder(const QString &name)
    {
        const QString folder = journals.path() + QLatin1Char('/') + name;
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return folder;
    }

    // The list's folder made a file: no list write reaches the disk.
    static QString blockListWrites(kestRune &window)
    {
        const QString storeFolder = QFileInfo(window.listStorePath()).absolutePath();
        QDir(storeFolder).removeRecursively();
        writeFile(storeFolder, "not a folder");
        return storeFolder;
    }

    // One start of each way the window starts a download.
    void startOneWay(kestRune &window, const QString &way, const QString &url, const QString &folder)
    {
        if (way == QLatin1String("finished")) {
            window.restartFromBeginning(0, 2);
        } else if (way == QLatin1String("new")) {
            window.starting(url, folder, QStringLiteral("file.bin"), 2);
        } else if (way == QLatin1String("message")) {
            window.startDownloadFromBrowser(url);
        } else if (way == QLatin1String("batch")) {
            window.batchDownload.ui->maxconcurrB_2->setValue(1);
            window.startBatchDownload({url}, true);
        } else if (way == QLatin1String("queued")) {
            window.newDownloadDialog.queued = true;
            window.starting(url, folder, QStringLiteral("file.bin"), 2);
            QAction all(QStringLiteral("All Downloads"));
            window.startAllDownloads(&all);
        } else {
            FinishedDownloads entry;
            entry.url = url;
            entry.name = QStringLiteral("file.bin");
            entry.fileLocation = folder;
            window.starting(url, folder, entry.name, 2, 0, nullptr, &entry);
        }
    }

    // A finished row whose file the list on disk calls complete.
    void listFinishedRow(kestRune &window, const QString &url, const QString &folder)
    {
        writeFile(folder + QStringLiteral("/file.bin"), "the finished file of an earlier run");
        CurrentDownloads finished = record(QStringLiteral("file.bin"), DownloadStatus::Completed);
        finished.durl = url;
        finished.flocation = folder;
        finished.furl = folder + QStringLiteral("/file.bin");
        window.currentList << finished;
        window.saveCurrentDownloads();
        // Its end noted it as the download left it.
        QFile left(finished.furl);
        QVERIFY(left.open(QIODevice::ReadOnly));
        QVERIFY(SegmentRecord::noteFile(window.dataFolder, finished.downId, SafeFileOpen::identityOf(left),
                                        finished.furl));
    }

    static int completed(const kestRune &window)
    {
        return int(std::count_if(window.currentList.cbegin(), window.currentList.cend(),
                                 [](const CurrentDownloads &download) {
                                     return download.cstatus == DownloadStatus::Completed;
                                 }));
    }

private slots:
    void initTestCase()
    {
        isolate(home);
        QCoreApplication::setApplicationName(QStringLiteral("kestrune"));
        server.setRoute("/file.bin", TestHttpRoute::content(TestPayload::bytes(200000, 5)));
        for (int i = 0; i < 100; ++i)
            server.setRoute(QStringLiteral("/batch-%1.bin").arg(i).toLatin1(),
                            TestHttpRoute::content(TestPayload::bytes(20000, i)));
        QVERIFY(server.start());
    }

    void init()
    {
        clearStores();
        seedPreferences();
        server.clearRequests();
    }

    void cleanup()
    {
        IniStoreWriter::setBeforeSync(nullptr);
        HandOverJournal::setBeforeSync(nullptr);
    }

    void noFileBeforeASyncedRecordNamesTheDownload_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("journaled");
        const QList<QPair<const char *, const char *>> ways = {
            {"New Download", "new"},
            {"a message", "message"},
            {"a batch started at once", "batch"},
            {"queued, then started from the list", "queued"},
            {"Redownload of a history entry", "history"},
            // Its finished file is written over only once the list on disk
            // no longer calls it complete.
            {"Redownload of a finished row", "finished"},
        };
        for (const auto &way : ways) {
            QTest::addRow("%s, list only", way.first) << way.second << false;
            QTest::addRow("%s, journal", way.first) << way.second << true;
        }
    }

    void noFileBeforeASyncedRecordNamesTheDownload()
    {
        QFETCH(QString, way);
        QFETCH(bool, journaled);
        const QString folder = downloads.path() + QLatin1Char('/') + way + (journaled ? "-j" : "");
        QVERIFY(QDir().mkpath(folder));
        const QString url = server.url(QStringLiteral("/file.bin")).toString();
        HandOverJournal journal(journalFolder(QStringLiteral("synced")));
        QVERIFY(journal.open());
        kestRune window;
        if (journaled)
            window.useHandOverJournal(&journal);
        downloadQuietlyInto(window, folder, 20);
        window.currentList.clear();
        window.finishedList.clear();
        if (way == QLatin1String("finished"))
            listFinishedRow(window, url, folder);
        const int filesBefore = QDir(folder).entryList(QDir::Files).size();
        ListSyncs syncs;
        watchRecordSyncs(window, folder, &syncs);

        startOneWay(window, way, url, folder);
        QTRY_VERIFY_WITH_TIMEOUT(window.currentList.size() == 1 && completed(window) == 1 && syncs.count >= 1,
                                 30000);
        QCOMPARE(readAll(folder + QStringLiteral("/file.bin")), TestPayload::bytes(200000, 5));
        QMutexLocker locked(&syncs.lock);
        // Nothing was asked of the server, nor made, before the first sync
        // of a record that holds the download.
        QCOMPARE(syncs.filesAtFirst, filesBefore);
        QCOMPARE(syncs.requestsAtFirst, 0);
    }

    // With the journal, a start from the window needs no list write: it goes
    // on though none reaches the disk. A finished row started over in its
    // own file still waits for the list, which alone unsays its "complete".
    void aJournaledStartNeedsNoListWrite_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("goesOn");
        QTest::newRow("New Download") << "new" << true;
        QTest::newRow("a batch started at once") << "batch" << true;
        QTest::newRow("queued, then started from the list") << "queued" << true;
        QTest::newRow("Redownload of a history entry") << "history" << true;
        QTest::newRow("Redownload of a finished row") << "finished" << false;
    }

    void aJournaledStartNeedsNoListWrite()
    {
        QFETCH(QString, way);
        QFETCH(bool, goesOn);
        const QString folder = downloads.path() + QStringLiteral("/unlisted-") + way;
        QVERIFY(QDir().mkpath(folder));
        const QString url = server.url(QStringLiteral("/file.bin")).toString();
        HandOverJournal journal(journalFolder(QStringLiteral("unlisted")));
        QVERIFY(journal.open());
        kestRune window;
        window.useHandOverJournal(&journal);
        downloadQuietlyInto(window, folder, 20);
        window.currentList.clear();
        window.finishedList.clear();
        if (way == QLatin1String("finished"))
            listFinishedRow(window, url, folder);
        const QString storeFolder = blockListWrites(window);
        const auto restoreStore = qScopeGuard([&storeFolder] { QFile::remove(storeFolder); });

        startOneWay(window, way, url, folder);
        if (goesOn) {
            QTRY_VERIFY_WITH_TIMEOUT(completed(window) == 1, 30000);
            QCOMPARE(readAll(folder + QStringLiteral("/file.bin")), TestPayload::bytes(200000, 5));
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(window.lastStoreWriteFailure.contains(QLatin1String("download list")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!window.listSavePending(), 10000);
        QCOMPARE(server.requestCount(), 0);
        QCOMPARE(readAll(folder + QStringLiteral("/file.bin")), QByteArray("the finished file of an earlier run"));
    }

    // Nor does it hasten one: however long the list, its start costs one
    // short line and its sync, not a copy of the list on the window's thread.
    void aJournaledStartAsksForNoWriteOfTheList()
    {
        const QString folder = downloads.path() + QStringLiteral("/unhurried");
        QVERIFY(QDir().mkpath(folder));
        HandOverJournal journal(journalFolder(QStringLiteral("unhurried")));
        QVERIFY(journal.open());
        kestRune window;
        window.useHandOverJournal(&journal);
        downloadQuietlyInto(window, folder, 20);
        window.currentList.clear();
        window.listSaveDelay = 3600000;
        window.saveOnceDelay = 3600000;
        ListSyncs syncs;
        watchListSyncs(window, folder, &syncs);
        window.starting(server.url(QStringLiteral("/file.bin")).toString(), folder, QStringLiteral("file.bin"), 2);
        QTRY_VERIFY_WITH_TIMEOUT(server.requestCount() > 0, 10000);
        QVERIFY(!window.listWriteRunning);
        QMutexLocker locked(&syncs.lock);
        QCOMPARE(syncs.count, 0);
    }

    // A batch of a hundred links, twenty of them started at once: one write
    // of the list, or with the journal one sync of it (the list not written
    // at all), lets them all make their files.
    void aBatchWaitsForOneRecord_data()
    {
        QTest::addColumn<bool>("journaled");
        QTest::newRow("list only") << false;
        QTest::newRow("journal") << true;
    }

    void aBatchWaitsForOneRecord()
    {
        QFETCH(bool, journaled);
        const QString folder = downloads.path() + QStringLiteral("/hundred") + (journaled ? "-j" : "");
        QVERIFY(QDir().mkpath(folder));
        HandOverJournal journal(journalFolder(QStringLiteral("hundred")));
        QVERIFY(journal.open());
        kestRune window;
        if (journaled)
            window.useHandOverJournal(&journal);
        downloadQuietlyInto(window, folder, 20);
        window.currentList.clear();
        ListSyncs syncs;
        QString storeFolder;
        if (journaled) {
            storeFolder = blockListWrites(window);
            const QString journalFile = journal.path();
            HandOverJournal::setBeforeSync([this, folder, journalFile, &syncs] {
                noteSync(server, folder, &syncs);
                QMutexLocker locked(&syncs.lock);
                if (syncs.ownStartsAtFirst < 0)
                    syncs.ownStartsAtFirst = int((QByteArray("\n") + readAll(journalFile)).count("\nS "));
            });
        } else {
            watchListSyncs(window, folder, &syncs);
        }
        const auto restoreStore = qScopeGuard([&storeFolder] {
            if (!storeFolder.isEmpty())
                QFile::remove(storeFolder);
        });
        QStringList links;
        for (int i = 0; i < 100; ++i)
            links << server.url(QStringLiteral("/batch-%1.bin").arg(i)).toString();
        window.batchDownload.ui->maxconcurrB_2->setValue(20);
        window.startBatchDownload(links, true);
        QCOMPARE(window.currentDownloads(), 20);
        const auto waiting = [&window] {
            return std::count(std::begin(window.slotAwaitsStore), std::end(window.slotAwaitsStore), true);
        };
        QCOMPARE(waiting(), 20);
        QTRY_COMPARE_WITH_TIMEOUT(waiting(), 0, 30000);
        {
            QMutexLocker locked(&syncs.lock);
            QCOMPARE(syncs.filesAtFirst, 0);
            QCOMPARE(syncs.requestsAtFirst, 0);
            if (journaled) {
                // The first sync held all twenty.
                QCOMPARE(syncs.ownStartsAtFirst, 20);
            } else {
                // The one write that held them, and at most the next one
                // begun since its end was heard.
                QVERIFY2(syncs.count <= 2, qPrintable(QString::number(syncs.count)));
            }
        }
        QTRY_VERIFY_WITH_TIMEOUT(completed(window) == 100, 30000);
    }

    // Killed before any list write, a start from the window is listed again
    // by the next start from its journal entry, once, in its folder under its
    // name, started or queued as it was, and goes on in the file it made.
    void aKilledOwnStartIsListedOnceAsItWas()
    {
        const QString folder = downloads.path() + QStringLiteral("/killed");
        QVERIFY(QDir().mkpath(folder));
        const QString journalAt = journalFolder(QStringLiteral("killed"));
        const QString url = server.url(QStringLiteral("/file.bin")).toString();
        {
            HandOverJournal journal(journalAt);
            QVERIFY(journal.open());
            kestRune window;
            window.useHandOverJournal(&journal);
            downloadQuietlyInto(window, folder, 20);
            window.currentList.clear();
            const QString storeFolder = blockListWrites(window);
            const auto restoreStore = qScopeGuard([&storeFolder] { QFile::remove(storeFolder); });
            window.newDownloadDialog.queued = true;
            QVERIFY(window.starting(url, folder, QStringLiteral("queued.bin"), 3));
            QVERIFY(window.starting(url, folder, QStringLiteral("started.bin"), 2));
            // Its worker waits for the sync, which the window has not begun:
            // the kill comes now.
            QCOMPARE(window.currentList.size(), 2);
            QCOMPARE(server.requestCount(), 0);
            window.currentList.clear();
        }
        HandOverJournal journal(journalAt);
        QVERIFY(journal.open());
        QCOMPARE(journal.leftOver().size(), 2);
        {
            kestRune window;
            downloadQuietlyInto(window, folder, 20);
            window.useHandOverJournal(&journal);
            // Nothing to take in as a message, and no question to the user.
            QVERIFY(window.handOversToReplay(journal.leftOver()).isEmpty());
            QCOMPARE(window.currentList.size(), 2);
            const CurrentDownloads &queued = window.currentList.at(1);
            QCOMPARE(queued.fname, QStringLiteral("queued.bin"));
            QCOMPARE(queued.flocation, folder);
            QCOMPARE(queued.tsegs, 3);
            QCOMPARE(queued.cstatus, int(DownloadStatus::QueuedAtExit));
            QTRY_VERIFY_WITH_TIMEOUT(completed(window) == 1, 30000);
            const CurrentDownloads &started = window.currentList.at(0);
            QCOMPARE(started.fname, QStringLiteral("started.bin"));
            QCOMPARE(readAll(folder + QStringLiteral("/started.bin")), TestPayload::bytes(200000, 5));
            QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("started.bin")});
            window.saveCurrentDownloads();
        }
        // The list on disk holds them now: the next start lists them from
        // the list alone.
        HandOverJournal after(journalAt);
        QVERIFY(after.open());
        kestRune window;
        window.useHandOverJournal(&after);
        window.currentList.clear();
        window.loadCurrentDownloads(true);
        QVERIFY(window.handOversToReplay(after.leftOver()).isEmpty());
        QCOMPARE(window.currentList.size(), 1);
        QCOMPARE(window.currentList.at(0).fname, QStringLiteral("queued.bin"));
    }

    // A hand-over whose journal entry never reached the disk (the program's
    // own download, its journal's disk full) waits for the list like any
    // start that is not journaled: its token alone proves nothing.
    void anUnjournaledHandOverWaitsForTheList()
    {
        const QString folder = downloads.path() + QStringLiteral("/unjournaled");
        QVERIFY(QDir().mkpath(folder));
        HandOverJournal journal(journalFolder(QStringLiteral("unjournaled")));
        QVERIFY(journal.open());
        kestRune window;
        window.useHandOverJournal(&journal);
        downloadQuietlyInto(window, folder, 20);
        window.currentList.clear();
        const QString storeFolder = blockListWrites(window);
        const QString token = HandOverJournal::newToken();
        window.handOverNotJournaled(token);
        window.takeHandOver(token, server.url(QStringLiteral("/file.bin")).toString());
        QCOMPARE(window.currentList.size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(window.lastStoreWriteFailure.contains(QLatin1String("download list")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!window.listSavePending(), 10000);
        QCOMPARE(server.requestCount(), 0);
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList());

        QVERIFY(QFile::remove(storeFolder));
        window.saveCurrentState();
        QTRY_VERIFY_WITH_TIMEOUT(completed(window) == 1, 30000);
    }

    // Where the list cannot be written, the download waits, sends nothing
    // and makes no file; a later write that reaches the disk lets it go on.
    void aStartWaitsWhileTheListCannotBeWritten()
    {
        const QString folder = downloads.path() + QStringLiteral("/unwritten");
        QVERIFY(QDir().mkpath(folder));
        kestRune window;
        downloadQuietlyInto(window, folder, 20);
        window.currentList.clear();
        const QString storeFolder = blockListWrites(window);

        window.starting(server.url(QStringLiteral("/file.bin")).toString(), folder, QStringLiteral("file.bin"), 2);
        const int slot = window.currentList.at(0).slotIndex;
        QVERIFY(slot >= 0);
        QTRY_VERIFY_WITH_TIMEOUT(window.lastStoreWriteFailure.contains(QLatin1String("download list")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!window.listSavePending(), 10000);
        QVERIFY(window.slotAwaitsStore[slot]);
        QCOMPARE(server.requestCount(), 0);
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList());
        QCOMPARE(window.currentList.at(0).statusText, QStringLiteral("Starting ..."));

        QVERIFY(QFile::remove(storeFolder));
        // What the periodic save does.
        window.saveCurrentState();
        QTRY_VERIFY_WITH_TIMEOUT(completed(window) == 1, 30000);
        QCOMPARE(readAll(folder + QStringLiteral("/file.bin")), TestPayload::bytes(200000, 5));
    }

    // A start that has to wait for a list that cannot be written is told so
    // in a box (a second start while it is open brings no second box, one
    // after it was closed does), and the list is tried again within
    // seconds: the start goes on once the folder takes it, with no save of
    // its own asked for. An exit that cannot keep a waiting download says so.
    void aWaitingStartIsToldAndRetried()
    {
        const QString folder = downloads.path() + QStringLiteral("/told");
        QVERIFY(QDir().mkpath(folder));
        kestRune window;
        downloadQuietlyInto(window, folder, 20);
        window.currentList.clear();
        window.storeRetryInterval = 50;
        // Only the retries may write the list.
        window.saveTimer->setInterval(3600000);
        window.saveOnceDelay = 3600000;
        const QString storeFolder = blockListWrites(window);
        const auto restoreStore = qScopeGuard([&storeFolder] { QFile::remove(storeFolder); });

        const QString url = server.url(QStringLiteral("/file.bin")).toString();
        window.starting(url, folder, QStringLiteral("first.bin"), 2);
        QTRY_VERIFY_WITH_TIMEOUT(window.startsWaitBox, 10000);
        const QPointer<QMessageBox> first = window.startsWaitBox;
        QVERIFY(first->text().contains(window.listWriteError));
        QVERIFY(!window.listWriteError.isEmpty());
        window.starting(url, folder, QStringLiteral("second.bin"), 2);
        QCOMPARE(window.startsWaitBox, first);
        first->close();
        QTRY_VERIFY(!window.startsWaitBox);
        window.starting(url, folder, QStringLiteral("third.bin"), 2);
        QTRY_VERIFY_WITH_TIMEOUT(window.startsWaitBox, 10000);
        QCOMPARE(server.requestCount(), 0);

        QVERIFY(QFile::remove(storeFolder));
        QTRY_VERIFY_WITH_TIMEOUT(completed(window) == 3, 30000);
        QCOMPARE(readAll(folder + QStringLiteral("/first.bin")), TestPayload::bytes(200000, 5));
        window.startsWaitBox->close();
    }

    void anExitThatLosesWaitingStartsSaysSo()
    {
        const QString folder = downloads.path() + QStringLiteral("/lost");
        QVERIFY(QDir().mkpath(folder));
        kestRune window;
        downloadQuietlyInto(window, folder, 20);
        window.currentList.clear();
        const QString storeFolder = blockListWrites(window);
        const auto restoreStore = qScopeGuard([&storeFolder] { QFile::remove(storeFolder); });
        window.starting(server.url(QStringLiteral("/file.bin")).toString(), folder, QStringLiteral("lost.bin"), 2);
        QTRY_VERIFY_WITH_TIMEOUT(window.listWriteFailing, 10000);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^kestrune: .*\\nlost\\.bin$")));
        window.app_close();
        clearQuitRequest();
        QCOMPARE(server.requestCount(), 0);
    }

    void recordsAreStoredOnlyByAWriteThatCopiedThem()
    {
        UnstoredRecords records;
        records.add(QStringLiteral("a"));
        QVERIFY(!records.isStored(QStringLiteral("a")));
        QVERIFY(records.isStored(QStringLiteral("loaded")));
        const QSet<QString> first = records.takeForWrite();
        // Added while that write runs: the next one holds it.
        records.add(QStringLiteral("b"));
        records.writeLanded(first);
        QVERIFY(records.isStored(QStringLiteral("a")));
        QVERIFY(!records.isStored(QStringLiteral("b")));
        const QSet<QString> second = records.takeForWrite();
        records.writeFailed(second);
        QVERIFY(!records.isStored(QStringLiteral("b")));
        records.writeLanded(records.takeForWrite());
        QVERIFY(records.isStored(QStringLiteral("b")));
    }
};

QTEST_MAIN(TestUnstoredRecords)
#include "TestUnstoredRecords.moc"

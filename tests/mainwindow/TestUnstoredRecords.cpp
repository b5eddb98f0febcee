#include "PersistenceTestSupport.h"

#include "TestHttpServer.h"
#include "TestPayload.h"
#include "engine/SafeFileOpen.h"
#include "engine/SegmentRecord.h"
#include "mainwindow/UnstoredRecords.h"
#include "settings/IniStoreWriter.h"
#include "ui_BatchDownload.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTest>

#include <algorithm>

using namespace PersistenceTestSupport;

// No download the window starts makes a file before a list on disk names
// it: after a kill at any moment there is either no file, or a listed
// download that goes on in it. Downloads the hand-over journal holds need no
// list write first; a batch waits for one write, not one per link.
class TestUnstoredRecords : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;
    QTemporaryDir downloads;
    TestHttpServer server;

    // What the list's writes found, each as it was about to be synced.
    struct ListSyncs
    {
        QMutex lock;
        int count = 0;
        // At the first write: files in the download folder, requests served.
        int filesAtFirst = -1;
        int requestsAtFirst = -1;
    };

    void watchListSyncs(kestRune &window, const QString &folder, ListSyncs *syncs)
    {
        const QString list = window.listStorePath();
        IniStoreWriter::setBeforeSync([this, list, folder, syncs](const QString &path) {
            if (path != list)
                return;
            QMutexLocker locked(&syncs->lock);
            if (syncs->count++ == 0) {
                syncs->filesAtFirst = QDir(folder).entryList(QDir::Files).size();
                syncs->requestsAtFirst = server.requestCount();
            }
        });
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

    void cleanup() { IniStoreWriter::setBeforeSync(nullptr); }

    void noFileBeforeAListOnDiskNamesTheDownload_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("New Download") << "new";
        QTest::newRow("a message, without a journal") << "message";
        QTest::newRow("a batch started at once") << "batch";
        QTest::newRow("queued, then started from the list") << "queued";
        QTest::newRow("Redownload of a history entry") << "history";
        // Its finished file is written over only once the list on disk no
        // longer calls it complete.
        QTest::newRow("Redownload of a finished row") << "finished";
    }

    void noFileBeforeAListOnDiskNamesTheDownload()
    {
        QFETCH(QString, way);
        const QString folder = downloads.path() + QLatin1Char('/') + way;
        QVERIFY(QDir().mkpath(folder));
        const QString url = server.url(QStringLiteral("/file.bin")).toString();
        kestRune window;
        downloadQuietlyInto(window, folder, 20);
        window.currentList.clear();
        window.finishedList.clear();
        const QByteArray earlier = "the finished file of an earlier run";
        if (way == QLatin1String("finished")) {
            writeFile(folder + QStringLiteral("/file.bin"), earlier);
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
        const int filesBefore = QDir(folder).entryList(QDir::Files).size();
        ListSyncs syncs;
        watchListSyncs(window, folder, &syncs);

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
        QTRY_VERIFY_WITH_TIMEOUT(window.currentList.size() == 1 && completed(window) == 1 && syncs.count >= 1,
                                 30000);
        QCOMPARE(readAll(folder + QStringLiteral("/file.bin")), TestPayload::bytes(200000, 5));
        QMutexLocker locked(&syncs.lock);
        // Nothing was asked of the server, nor made, before the first write
        // of the list that holds the download reached its sync.
        QCOMPARE(syncs.filesAtFirst, filesBefore);
        QCOMPARE(syncs.requestsAtFirst, 0);
    }

    // A batch of a hundred links, twenty of them started at once: one write
    // of the list lets them all make their files.
    void aBatchWaitsForOneWrite()
    {
        const QString folder = downloads.path() + QStringLiteral("/hundred");
        QVERIFY(QDir().mkpath(folder));
        kestRune window;
        downloadQuietlyInto(window, folder, 20);
        window.currentList.clear();
        ListSyncs syncs;
        watchListSyncs(window, folder, &syncs);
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
            // The one write that held them, and at most the next one begun
            // since its end was heard.
            QMutexLocker locked(&syncs.lock);
            QCOMPARE(syncs.filesAtFirst, 0);
            QVERIFY2(syncs.count <= 2, qPrintable(QString::number(syncs.count)));
        }
        QTRY_VERIFY_WITH_TIMEOUT(completed(window) == 100, 30000);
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
        const QString storeFolder = QFileInfo(window.listStorePath()).absolutePath();
        QDir(storeFolder).removeRecursively();
        writeFile(storeFolder, "not a folder");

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

/*
 * Runs DownloadThread workers through WorkerHarness against a local TestHttpServer to check what
 * happens once a download's bytes are in: the reported checksum, the file kept after a later
 * cancel, the file cut to its size and synced before done, the speed limit, and the progress
 * texts. The server starts once in initTestCase, and each test sets its own routes. init gives
 * each test a fresh temporary folder for its files. The SyncTrace and ResizeFault rules, set
 * through static functions, let a test watch the worker's sync and resize calls on a file, or make
 * them fail with an errno.
 */
#include "EngineTestEnvironment.h"
#include "ResizeFault.h"
#include "TestHttpServer.h"
#include "TestPayload.h"
#include "WorkerHarness.h"

#include "engine/SafeFileOpen.h"
#include "engine/SegmentRecord.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

class TestDownloadCompletion : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void checksumOfKnownFile_data();
    void checksumOfKnownFile();
    void unreadableFileGivesNoDigest();
    void cancelAfterCompletionKeepsTheFile();
    void finishedFileIsCutAndSyncedBeforeDone_data();
    void finishedFileIsCutAndSyncedBeforeDone();
    void speedLimitHoldsAndCanBeLifted_data();
    void speedLimitHoldsAndCanBeLifted();
    void unknownSizeIgnoresTheLimit();
    void progressTextsStayReadable();

private:
    EngineTestEnvironment m_environment;
    TestHttpServer m_server;
    // Replaced in init, so each test starts in an empty folder; QTemporaryDir removes the old
    // folder when it is destroyed.
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestDownloadCompletion::initTestCase()
{
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
}

void TestDownloadCompletion::init()
{
    m_dir.reset(new QTemporaryDir);
}

void TestDownloadCompletion::checksumOfKnownFile_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("digest");
    // These are the known MD5 and SHA-1 digests of the three bytes abc that the route serves; type
    // 0 asks for MD5 and type 1 for SHA-1.
    QTest::newRow("MD5") << 0 << "900150983cd24fb0d6963f7d28e17f72";
    QTest::newRow("SHA-1") << 1 << "a9993e364706816aba3e25717850c26c9cd0d89d";
}

void TestDownloadCompletion::checksumOfKnownFile()
{
    QFETCH(int, type);
    QFETCH(QString, digest);
    m_server.setRoute("/abc.txt", TestHttpRoute::content("abc"));
    WorkerHarness harness;
    harness.configure(m_server.url(QStringLiteral("/abc.txt")), m_dir->path(), QStringLiteral("abc.txt"), 1);
    harness.worker->checksumType = type;
    // The worker only computes; the window compares with what the user gave.
    harness.worker->expectedChecksum = "anything";
    harness.start();
    QVERIFY(harness.waitFinished());
    QCOMPARE(harness.failures, QStringList());
    QCOMPARE(harness.hashes, QStringList{digest});
}

void TestDownloadCompletion::unreadableFileGivesNoDigest()
{
    // Driven directly on the test's thread, with no server: assembleFileThread is pointed at a
    // path that was never made.
    DownloadThread worker;
    worker.slot = 3;
    worker.expectedChecksum = "d41d8cd98f00b204e9800998ecf8427e";
    worker.fullPath = m_dir->filePath(QStringLiteral("gone.bin"));
    QSignalSpy hashes(&worker, &DownloadThread::hashResult);
    QSignalSpy done(&worker, &DownloadThread::doneEntry);
    worker.assembleFileThread();
    // A file that cannot be read still gives exactly one hash report, which holds the reason in
    // place of a digest, and one done report.
    QCOMPARE(hashes.size(), 1);
    const QString text = hashes.first().at(1).toString();
    QVERIFY2(text.startsWith(QStringLiteral("Unable to read the file")), qPrintable(text));
    QCOMPARE(done.size(), 1);
}

void TestDownloadCompletion::cancelAfterCompletionKeepsTheFile()
{
    m_server.setRoute("/kept.bin", TestHttpRoute::content("complete"));
    WorkerHarness harness;
    harness.configure(m_server.url(QStringLiteral("/kept.bin")), m_dir->path(), QStringLiteral("kept.bin"), 1);
    harness.start();
    QVERIFY(harness.waitFinished());
    QCOMPARE(harness.doneCount, 1);
    // The file is read only after the cancel call has been waited for, so a cancel that removed or
    // emptied the finished file would show here.
    harness.invokeAndWait("cancelDownload");
    QCOMPARE(EngineTestEnvironment::readFile(m_dir->filePath(QStringLiteral("kept.bin"))), QByteArray("complete"));
}

void TestDownloadCompletion::finishedFileIsCutAndSyncedBeforeDone_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("failure");
    // Each text is the worker's reason followed by the text of EIO, the errno the rules below
    // return.
    const QString cutFailed = QStringLiteral("Unable to cut the file to its size: Input/output error");
    const QString syncFailed = QStringLiteral("Unable to write the file to the disk: Input/output error");
    QTest::newRow("fetched in four segments") << "fetched" << "" << "";
    // An earlier, longer attempt left bytes past the end of the file.
    QTest::newRow("size known, file longer") << "finished record" << "" << "";
    // Chunked framing sends no Content-Length, so the size is not known ahead, and the longer
    // earlier file must still be cut to what arrived.
    QTest::newRow("size unknown, file longer") << "unsized" << "" << "";
    QTest::newRow("size known, the cut fails") << "finished record" << "cut" << cutFailed;
    QTest::newRow("size unknown, the cut fails") << "unsized" << "cut" << cutFailed;
    QTest::newRow("fetched, the sync fails") << "fetched" << "sync" << syncFailed;
    QTest::newRow("size unknown, the sync fails") << "unsized" << "sync" << syncFailed;
}

// Done is reported only once the file holds exactly its bytes and they are
// on the disk: synced through its own descriptor, on the worker's thread.
void TestDownloadCompletion::finishedFileIsCutAndSyncedBeforeDone()
{
    QFETCH(QString, start);
    QFETCH(QString, fault);
    QFETCH(QString, failure);
    const QByteArray payload = TestPayload::bytes(3000000, 89);
    const QString path = m_dir->filePath(QStringLiteral("file.bin"));
    const QString dataFolder = m_dir->filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(dataFolder));
    if (start != QLatin1String("fetched")) {
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        // The earlier file is 2000 bytes longer than the payload, so a done report without a cut
        // would leave a tail of x bytes after the payload.
        QCOMPARE(earlier.write(payload + QByteArray(2000, 'x')), qint64(payload.size() + 2000));
        earlier.flush();
        // The earlier run's own file, as it noted it before its first byte.
        if (start == QLatin1String("unsized"))
            QVERIFY(SegmentRecord::noteFile(dataFolder, QStringLiteral("id"), SafeFileOpen::identityOf(earlier)));
    }
    if (start == QLatin1String("finished record")) {
        QFile state(dataFolder + QStringLiteral("/dataSegments"));
        QVERIFY(state.open(QIODevice::WriteOnly));
        // Two ranges, each of the form start,end,downloaded and each fully downloaded (0 to
        // 1500000 and 1500000 to 3000000), so the resume has nothing left to fetch.
        state.write("\nid<*>0,1500000,1500000<*>1500000,3000000,1500000<*>id\n");
    }
    TestHttpRoute route = TestHttpRoute::content(payload);
    if (start == QLatin1String("unsized"))
        route.framing = TestHttpRoute::Framing::Chunked;
    // Each row gets a path of its own, made from the hash of its data tag, so a late request from
    // an earlier row's worker is not served this row's route.
    const QByteArray served = "/settled-" + QByteArray::number(qHash(QByteArray(QTest::currentDataTag()))) + ".bin";
    m_server.setRoute(served, route);

    WorkerHarness harness;
    harness.configure(m_server.url(QString::fromLatin1(served)), m_dir->path(), QStringLiteral("file.bin"), 4);
    harness.worker->dataFolder = dataFolder;
    harness.worker->downloadId = QStringLiteral("id");
    if (start == QLatin1String("finished record"))
        harness.worker->size = payload.size();

    // As the descriptor names it.
    const QString filePath = QFileInfo(m_dir->path()).canonicalFilePath() + QStringLiteral("/file.bin");
    // The sync rule and the done slot run on the worker's thread while the test reads these
    // values, so all of them are guarded by this one mutex.
    QMutex lock;
    int syncs = 0;
    qint64 sizeAtSync = -1;
    bool syncedOnWorkerThread = false;
    int syncsAtDone = -1;
    // The guard clears both static rules when the function returns, also after a failed check, so
    // later rows and tests run with no rule.
    const auto noRuleLeft = qScopeGuard([] {
        SyncTrace::setDataRule(nullptr);
        ResizeFault::setRule(nullptr);
    });
    SyncTrace::setDataRule([&](const QString &synced) {
        // A sync of any other path is let through and not counted.
        if (synced != filePath)
            return 0;
        QMutexLocker locked(&lock);
        ++syncs;
        // The file's size at the moment of the sync; it must already equal the payload's, which
        // shows the cut came before the sync.
        sizeAtSync = QFileInfo(filePath).size();
        syncedOnWorkerThread = QThread::currentThread() == &harness.thread;
        return fault == QLatin1String("sync") ? EIO : 0;
    });
    ResizeFault::setRule([&](const QString &resized, qint64 length) {
        // Only a resize to exactly the payload's length fails, so any other resize the worker
        // makes on the file still succeeds.
        return fault == QLatin1String("cut") && resized == filePath && length == payload.size() ? EIO : 0;
    });
    // A DirectConnection runs the lambda on the worker's thread as done is emitted, so syncsAtDone
    // holds the number of syncs made before done.
    connect(harness.worker, &DownloadThread::doneEntry, harness.worker, [&] {
        QMutexLocker locked(&lock);
        syncsAtDone = syncs;
    }, Qt::DirectConnection);

    const auto doneRecorded = [&] {
        QMutexLocker locked(&lock);
        return syncsAtDone != -1;
    };

    // The rows with an earlier file start through hardResume, which continues in that file; the
    // fetched row starts a new download.
    harness.start(start == QLatin1String("fetched") ? "startDownload" : "hardResume");
    QVERIFY(harness.waitFinished(30000));
    // The harness hears of the end queued, before the slot above has run on
    // the worker's thread.
    if (harness.doneCount > 0)
        QTRY_VERIFY_WITH_TIMEOUT(doneRecorded(), 10000);
    QMutexLocker locked(&lock);
    // A failed cut or sync must give exactly its reason and no done report, and the done slot must
    // never have run.
    if (!failure.isEmpty()) {
        QCOMPARE(harness.failures, QStringList{failure});
        QCOMPARE(harness.doneCount, 0);
        QCOMPARE(syncsAtDone, -1);
        return;
    }
    QCOMPARE(harness.failures, QStringList());
    QCOMPARE(harness.doneCount, 1);
    // Exactly one sync of the file had happened by the time done was emitted, and it ran on the
    // worker's own thread.
    QCOMPARE(syncsAtDone, 1);
    QVERIFY(syncedOnWorkerThread);
    QCOMPARE(sizeAtSync, qint64(payload.size()));
    QCOMPARE(harness.worker->finishedSize.load(), qint64(payload.size()));
    QVERIFY(EngineTestEnvironment::readFile(path) == payload);
}

void TestDownloadCompletion::speedLimitHoldsAndCanBeLifted_data()
{
    QTest::addColumn<int>("segments");
    QTest::addColumn<int>("size");
    QTest::newRow("one segment") << 1 << 3000000;
    QTest::newRow("four segments") << 4 << 3000000;
    // Too small for eight: the limit is shared among the segments that run.
    QTest::newRow("eight segments asked, four made") << 8 << 1536000;
    QTest::newRow("small file in one of eight") << 8 << 600000;
}

void TestDownloadCompletion::speedLimitHoldsAndCanBeLifted()
{
    QFETCH(int, segments);
    QFETCH(int, size);
    const QByteArray payload = TestPayload::bytes(size, 73);
    m_server.setRoute("/limited.bin", TestHttpRoute::content(payload));
    WorkerHarness harness;
    harness.configure(m_server.url(QStringLiteral("/limited.bin")), m_dir->path(), QStringLiteral("file.bin"), segments);
    // The 102400 used below shows the limit is counted in KiB a second: 100 * 1024.
    harness.worker->speedLimit = 100;
    // Lifting the limit must restart the flow by itself, not by an idle restart.
    harness.worker->setIdleRestartTicks(100000);
    harness.start();
    // Waits for the first bytes, then 500 ms more, so connection set-up falls outside the measured
    // window.
    QTRY_VERIFY(harness.written() > 0);
    QTest::qWait(500);

    const qint64 before = harness.written();
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(2500);
    // The bytes written in the window are scaled by the real elapsed time rather than the 2500 ms
    // asked for, since a loaded machine can wait longer.
    const double rate = double(harness.written() - before) * 1000.0 / double(clock.elapsed());
    // A loaded machine delays the ticks that hand out the shares: the rate
    // may fall short of the limit, but a limit divided among segments that
    // do not run would halve it.
    QVERIFY2(rate > 0.65 * 102400 && rate < 1.15 * 102400, qPrintable(QString::number(rate)));
    // At the limit, even the smallest row of 600000 bytes needs almost 6 s, so no row can have
    // ended by now.
    QVERIFY(!harness.finished());

    // A rate of 0 lifts the limit; with idle restarts pushed far off, the download can finish
    // within 10 s only if lifting the limit alone restarts the flow.
    harness.invoke("setDownloadRate", 0);
    QVERIFY(harness.waitFinished(10000));
    QCOMPARE(harness.failures, QStringList());
    QVERIFY(EngineTestEnvironment::readFile(m_dir->filePath(QStringLiteral("file.bin"))) == payload);
}

void TestDownloadCompletion::unknownSizeIgnoresTheLimit()
{
    const QByteArray payload = TestPayload::bytes(2000000, 103);
    TestHttpRoute route = TestHttpRoute::content(payload);
    route.framing = TestHttpRoute::Framing::Chunked;
    m_server.setRoute("/unsized.bin", route);
    WorkerHarness harness;
    harness.configure(m_server.url(QStringLiteral("/unsized.bin")), m_dir->path(), QStringLiteral("file.bin"), 4);
    // A limit of 10 on a chunked body of unknown size: at 10240 bytes a second, 2000000 bytes
    // would take about 195 s.
    harness.worker->speedLimit = 10;
    harness.worker->setIdleRestartTicks(100000);
    harness.start();
    // At 10 KB/s this would take minutes.
    QVERIFY(harness.waitFinished(10000));
    QCOMPARE(harness.failures, QStringList());
    QVERIFY(EngineTestEnvironment::readFile(m_dir->filePath(QStringLiteral("file.bin"))) == payload);
}

void TestDownloadCompletion::progressTextsStayReadable()
{
    const QByteArray payload = TestPayload::bytes(3000000, 79);
    TestHttpRoute route = TestHttpRoute::content(payload);
    // Served at about 3000000 bytes a second, so the 3000000-byte download takes about a second
    // instead of ending at once.
    route.bytesPerSecond = 3000000;
    m_server.setRoute("/texts.bin", route);
    WorkerHarness harness;
    QStringList texts;
    // Queued, so the list is appended on the test object's thread and not on the worker's.
    connect(harness.worker, &DownloadThread::dSizeEntry, this,
            [&texts](int, const QString &downloaded, const QString &percent, const QString &timeLeft) {
                texts << downloaded << percent << timeLeft;
            }, Qt::QueuedConnection);
    harness.configure(m_server.url(QStringLiteral("/texts.bin")), m_dir->path(), QStringLiteral("file.bin"), 4);
    harness.start();
    QVERIFY(harness.waitFinished());
    QCOMPARE(harness.failures, QStringList());
    QVERIFY(!texts.isEmpty());
    const QStringList shown = texts + harness.speedTexts;
    for (const QString &text : shown) {
        // A rate or a time left worked out from zero bytes or a zero span would print as inf or
        // nan, so no text shown may hold either.
        QVERIFY2(!text.contains(QLatin1String("inf")) && !text.contains(QLatin1String("nan")), qPrintable(text));
    }
    // 3000000 bytes is 2.861 MiB, so the downloaded text must read 2.8 MB: one decimal, cut off
    // rather than rounded up to 2.9.
    QVERIFY(texts.contains(QStringLiteral("2.8 MB")));
}

QTEST_GUILESS_MAIN(TestDownloadCompletion)
#include "TestDownloadCompletion.moc"

#include "EngineTestEnvironment.h"
#include "TestHttpServer.h"
#include "TestPayload.h"
#include "WorkerHarness.h"

#include <QElapsedTimer>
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
    void speedLimitHoldsAndCanBeLifted_data();
    void speedLimitHoldsAndCanBeLifted();
    void unknownSizeIgnoresTheLimit();
    void progressTextsStayReadable();

private:
    EngineTestEnvironment m_environment;
    TestHttpServer m_server;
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
    DownloadThread worker;
    worker.slot = 3;
    worker.expectedChecksum = "d41d8cd98f00b204e9800998ecf8427e";
    worker.fullPath = m_dir->filePath(QStringLiteral("gone.bin"));
    QSignalSpy hashes(&worker, &DownloadThread::hashResult);
    QSignalSpy done(&worker, &DownloadThread::doneEntry);
    worker.assembleFileThread();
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
    harness.invokeAndWait("cancelDownload");
    QCOMPARE(EngineTestEnvironment::readFile(m_dir->filePath(QStringLiteral("kept.bin"))), QByteArray("complete"));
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
    harness.worker->speedLimit = 100;
    // Lifting the limit must restart the flow by itself, not by an idle restart.
    harness.worker->setIdleRestartTicks(100000);
    harness.start();
    QTRY_VERIFY(harness.written() > 0);
    QTest::qWait(500);

    const qint64 before = harness.written();
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(2500);
    const double rate = double(harness.written() - before) * 1000.0 / double(clock.elapsed());
    QVERIFY2(rate > 0.85 * 102400 && rate < 1.15 * 102400, qPrintable(QString::number(rate)));
    QVERIFY(!harness.finished());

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
    route.bytesPerSecond = 3000000;
    m_server.setRoute("/texts.bin", route);
    WorkerHarness harness;
    QStringList texts;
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
        QVERIFY2(!text.contains(QLatin1String("inf")) && !text.contains(QLatin1String("nan")), qPrintable(text));
    }
    QVERIFY(texts.contains(QStringLiteral("2.8 MB")));
}

QTEST_GUILESS_MAIN(TestDownloadCompletion)
#include "TestDownloadCompletion.moc"

#include "EngineTestEnvironment.h"
#include "FtpServerFixture.h"
#include "TestHttpServer.h"
#include "TestPayload.h"
#include "WorkerHarness.h"

#include "engine/DownloadSegment.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

const QByteArray oldTag = "\"v1\"";
const QByteArray newTag = "\"v2\"";
const QByteArray oldDate = "Tue, 01 Dec 2026 10:00:00 GMT";
const QByteArray newDate = "Wed, 02 Dec 2026 10:00:00 GMT";
const char restartLine[] = "Download restarts from byte 0: file changed on the server";
const char downloadId[] = "12-12-2026 10:00:00file.bin";

} // namespace

// A file that the server replaces while it is being downloaded: the download
// ends with one whole version, never with the bytes of two.
class TestReplacedFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void replacedWhilePaused_data();
    void replacedWhilePaused();
    void shorterFileWithoutValidator_data();
    void shorterFileWithoutValidator();
    void serverIgnoringIfRange();
    void unchangedFileKeepsItsRanges();
    void restartKeepsTheNameTheServerGave();
    void replacedBeforeTheSplit_data();
    void replacedBeforeTheSplit();
    void droppedConnectionAfterReplace();
    void replacedBeforeHardResume_data();
    void replacedBeforeHardResume();
    void ftpFileOfOtherSizeBeforeHardResume_data();
    void ftpFileOfOtherSizeBeforeHardResume();

private:
    TestHttpRoute versionRoute(const QByteArray &payload, const QByteArray &etag, const QByteArray &date,
                               qint64 bytesPerSecond = 1500000) const;
    void startAndRunTo(WorkerHarness &harness, const QByteArray &path, int segments, qint64 bytes);
    // A new worker that resumes the saved download of a known size, as after an exit.
    void prepareHardResume(WorkerHarness &harness, const QUrl &url, int segments, qint64 size);
    void pauseAndSettle(WorkerHarness &harness);
    QString filePath() const { return m_dir->filePath(QStringLiteral("file.bin")); }
    QString dataFolder() const { return m_dir->filePath(QStringLiteral("data")); }

    EngineTestEnvironment m_environment;
    TestHttpServer m_server;
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestReplacedFile::initTestCase()
{
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
}

void TestReplacedFile::init()
{
    m_dir.reset(new QTemporaryDir);
    QDir().mkpath(dataFolder());
    m_server.clearRequests();
}

TestHttpRoute TestReplacedFile::versionRoute(const QByteArray &payload, const QByteArray &etag,
                                             const QByteArray &date, qint64 bytesPerSecond) const
{
    TestHttpRoute route = TestHttpRoute::content(payload);
    route.etag = etag;
    route.lastModified = date;
    route.bytesPerSecond = bytesPerSecond;
    return route;
}

void TestReplacedFile::startAndRunTo(WorkerHarness &harness, const QByteArray &path, int segments, qint64 bytes)
{
    harness.configure(m_server.url(QString::fromLatin1(path)), m_dir->path(), QStringLiteral("file.bin"), segments);
    harness.worker->dataFolder = dataFolder();
    harness.worker->downloadId = QString::fromLatin1(downloadId);
    harness.start();
    QTRY_VERIFY_WITH_TIMEOUT(harness.written() >= bytes, 20000);
}

void TestReplacedFile::prepareHardResume(WorkerHarness &harness, const QUrl &url, int segments, qint64 size)
{
    harness.configure(url, m_dir->path(), QStringLiteral("file.bin"), segments);
    harness.worker->dataFolder = dataFolder();
    harness.worker->downloadId = QString::fromLatin1(downloadId);
    harness.worker->hardResumed = true;
    harness.worker->size = size;
}

void TestReplacedFile::pauseAndSettle(WorkerHarness &harness)
{
    harness.invokeAndWait("pauseDownload");
    const qint64 pausedAt = harness.written();
    QTest::qWait(300);
    QCOMPARE(harness.written(), pausedAt);
}

void TestReplacedFile::replacedWhilePaused_data()
{
    QTest::addColumn<QByteArray>("etag");
    QTest::addColumn<QByteArray>("date");
    QTest::addColumn<QByteArray>("nextEtag");
    QTest::addColumn<QByteArray>("nextDate");
    QTest::addColumn<int>("nextSize");
    QTest::addColumn<QByteArray>("ifRange");

    QTest::newRow("strong ETag, same size") << oldTag << oldDate << newTag << newDate << 4000000 << oldTag;
    QTest::newRow("Last-Modified only, same size") << QByteArray() << oldDate << QByteArray() << newDate << 4000000
                                                   << oldDate;
    QTest::newRow("weak ETag only, larger") << QByteArray("W/\"v1\"") << QByteArray() << QByteArray("W/\"v2\"")
                                            << QByteArray() << 4500000 << QByteArray();
    QTest::newRow("no validator, smaller") << QByteArray() << QByteArray() << QByteArray() << QByteArray() << 3000000
                                           << QByteArray();
}

void TestReplacedFile::replacedWhilePaused()
{
    QFETCH(QByteArray, etag);
    QFETCH(QByteArray, date);
    QFETCH(QByteArray, nextEtag);
    QFETCH(QByteArray, nextDate);
    QFETCH(int, nextSize);
    QFETCH(QByteArray, ifRange);
    const QByteArray first = TestPayload::bytes(4000000, 3);
    const QByteArray second = TestPayload::bytes(nextSize, 4);
    m_server.setRoute("/nightly.bin", versionRoute(first, etag, date));
    WorkerHarness harness;
    startAndRunTo(harness, "/nightly.bin", 4, 1000000);
    pauseAndSettle(harness);
    QCOMPARE(harness.worker->validator.value(), QString::fromLatin1(ifRange));

    m_server.replaceContent("/nightly.bin", second, nextEtag, nextDate);
    m_server.clearRequests();
    QTest::ignoreMessage(QtInfoMsg, restartLine);
    harness.invoke("resume", 0);
    QVERIFY(harness.waitFinished(30000));
    QCOMPARE(harness.failures, QStringList());
    QVERIFY(EngineTestEnvironment::readFile(filePath()) == second);
    QCOMPARE(harness.worker->size.load(), qint64(nextSize));
    // The row is told the new size, as for a new download.
    QTRY_COMPARE(harness.entries, 2);

    // One refused resume, then the whole new file from byte 0.
    const QList<TestHttpRequest> requests = m_server.requests("/nightly.bin");
    QCOMPARE(requests.size(), 2);
    QVERIFY(requests.at(0).header("Range").startsWith("bytes="));
    QCOMPARE(requests.at(0).header("If-Range"), ifRange);
    QVERIFY(!requests.at(1).hasHeader("Range"));
    QVERIFY(!requests.at(1).hasHeader("If-Range"));
    QCOMPARE(harness.worker->validator.value(), QString::fromLatin1(nextEtag.startsWith('"') ? nextEtag : nextDate));
}

void TestReplacedFile::shorterFileWithoutValidator_data()
{
    QTest::addColumn<bool>("pastTheEnd");
    QTest::newRow("resumed range cut short by the new end") << false;
    QTest::newRow("resumed range past the new end (416)") << true;
}

void TestReplacedFile::shorterFileWithoutValidator()
{
    // Only the new total tells the new version; a short part of it is no
    // error page, and a range past its end no reason to stop.
    QFETCH(bool, pastTheEnd);
    m_server.setRoute("/short.bin", versionRoute(TestPayload::bytes(4000000, 16), QByteArray(), QByteArray()));
    WorkerHarness harness;
    startAndRunTo(harness, "/short.bin", 4, 1000000);
    pauseAndSettle(harness);
    const qint64 resumeFrom = harness.worker->segment(0)->downloaded;
    QVERIFY(resumeFrom > 2);
    const QByteArray second = TestPayload::bytes(pastTheEnd ? resumeFrom / 2 : resumeFrom + 1000, 17);
    m_server.replaceContent("/short.bin", second, QByteArray());
    m_server.clearRequests();
    QTest::ignoreMessage(QtInfoMsg, restartLine);
    harness.invoke("resume", 0);
    QVERIFY(harness.waitFinished(30000));
    QCOMPARE(harness.failures, QStringList());
    QVERIFY(EngineTestEnvironment::readFile(filePath()) == second);
    QCOMPARE(m_server.requests("/short.bin").size(), 2);
}

void TestReplacedFile::serverIgnoringIfRange()
{
    // A server that sends the range of its new version anyway still names
    // that version: its tag is not the one the download started with.
    const QByteArray second = TestPayload::bytes(4000000, 19);
    TestHttpRoute route = versionRoute(TestPayload::bytes(4000000, 18), oldTag, QByteArray());
    route.ignoresIfRange = true;
    m_server.setRoute("/careless.bin", route);
    WorkerHarness harness;
    startAndRunTo(harness, "/careless.bin", 4, 1000000);
    pauseAndSettle(harness);
    m_server.replaceContent("/careless.bin", second, newTag);
    m_server.clearRequests();
    QTest::ignoreMessage(QtInfoMsg, restartLine);
    harness.invoke("resume", 0);
    QVERIFY(harness.waitFinished(30000));
    QCOMPARE(harness.failures, QStringList());
    QVERIFY(EngineTestEnvironment::readFile(filePath()) == second);
    QCOMPARE(m_server.requests("/careless.bin").size(), 2);
}

void TestReplacedFile::restartKeepsTheNameTheServerGave()
{
    // The worker chose this name itself: the restart must write into its
    // own file again, not treat it as someone else's.
    const QByteArray first = TestPayload::bytes(4000000, 12);
    const QByteArray second = TestPayload::bytes(3000000, 13);
    TestHttpRoute route = versionRoute(first, oldTag, QByteArray());
    route.contentDisposition = "attachment; filename=\"nightly.iso\"";
    m_server.setRoute("/named", route);
    WorkerHarness harness;
    startAndRunTo(harness, "/named", 4, 1000000);
    pauseAndSettle(harness);
    const QString named = harness.worker->fullPath;
    QVERIFY2(QFileInfo(named).fileName().startsWith(QLatin1String("nightly")), qPrintable(named));

    m_server.replaceContent("/named", second, newTag);
    QTest::ignoreMessage(QtInfoMsg, restartLine);
    harness.invoke("resume", 0);
    QVERIFY(harness.waitFinished(30000));
    QCOMPARE(harness.failures, QStringList());
    QCOMPARE(harness.worker->fullPath.value(), named);
    QVERIFY(EngineTestEnvironment::readFile(named) == second);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{QFileInfo(named).fileName()});
}

void TestReplacedFile::unchangedFileKeepsItsRanges()
{
    const QByteArray payload = TestPayload::bytes(4000000, 5);
    m_server.setRoute("/stable.bin", versionRoute(payload, oldTag, oldDate));
    WorkerHarness harness;
    startAndRunTo(harness, "/stable.bin", 4, 1000000);
    pauseAndSettle(harness);
    int unfinished = 0;
    for (int i = 0; i <= harness.worker->highestSegment; ++i) {
        const DownloadSegment *seg = harness.worker->segment(i);
        if (seg && !seg->done)
            ++unfinished;
    }
    const QList<TestHttpRequest> before = m_server.requests("/stable.bin");
    m_server.clearRequests();
    harness.invoke("resume", 0);
    QVERIFY(harness.waitFinished(30000));
    QCOMPARE(harness.failures, QStringList());
    QVERIFY(EngineTestEnvironment::readFile(filePath()) == payload);
    QCOMPARE(harness.entries, 1);

    // Every ranged request, splits and resumes alike, names the version.
    QVERIFY(!before.first().hasHeader("If-Range"));
    const QList<TestHttpRequest> after = m_server.requests("/stable.bin");
    QCOMPARE(after.size(), unfinished);
    for (const TestHttpRequest &request : before.mid(1) + after) {
        QVERIFY2(request.header("Range").startsWith("bytes="), request.header("Range").constData());
        QCOMPARE(request.header("If-Range"), oldTag);
    }
}

void TestReplacedFile::replacedBeforeTheSplit_data()
{
    QTest::addColumn<QByteArray>("etag");
    QTest::addColumn<int>("nextSize");
    QTest::newRow("other total in Content-Range") << QByteArray() << 5000000;
    QTest::newRow("whole new file for If-Range") << oldTag << 4000000;
}

void TestReplacedFile::replacedBeforeTheSplit()
{
    QFETCH(QByteArray, etag);
    QFETCH(int, nextSize);
    const QByteArray first = TestPayload::bytes(4000000, 6);
    const QByteArray second = TestPayload::bytes(nextSize, 7);
    // The first answer comes from the old version; by the split the server holds the new one.
    m_server.setRouteOnce("/latest.bin", versionRoute(first, etag, QByteArray(), 2000000));
    m_server.setRoute("/latest.bin", versionRoute(second, etag.isEmpty() ? QByteArray() : newTag, QByteArray(), 0));
    WorkerHarness harness;
    harness.configure(m_server.url(QStringLiteral("/latest.bin")), m_dir->path(), QStringLiteral("file.bin"), 4);
    harness.start();
    QVERIFY(harness.waitFinished(30000));
    QCOMPARE(harness.failures, QStringList());
    // The running segment goes on with the version it started with; the split is dropped.
    QVERIFY(EngineTestEnvironment::readFile(filePath()) == first);
    QVERIFY(harness.worker->resumeSupported);
    const QList<TestHttpRequest> requests = m_server.requests("/latest.bin");
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(1).header("If-Range"), etag);
}

void TestReplacedFile::droppedConnectionAfterReplace()
{
    const QByteArray first = TestPayload::bytes(4000000, 8);
    const QByteArray second = TestPayload::bytes(4000000, 9);
    m_server.setRoute("/dropped.bin", versionRoute(first, oldTag, QByteArray(), 500000));
    // Segment 0 breaks off within its range, after the file was replaced.
    TestHttpRoute breaking = versionRoute(first, oldTag, QByteArray(), 500000);
    breaking.dropAfterBytes = 700000;
    m_server.setRouteOnce("/dropped.bin", breaking);
    WorkerHarness harness;
    harness.configure(m_server.url(QStringLiteral("/dropped.bin")), m_dir->path(), QStringLiteral("file.bin"), 4);
    harness.start();
    QTRY_VERIFY_WITH_TIMEOUT(m_server.requests("/dropped.bin").size() >= 4, 20000);
    m_server.setRoute("/dropped.bin", versionRoute(second, newTag, QByteArray(), 0));
    QVERIFY(harness.waitFinished(30000));
    QCOMPARE(harness.failures, QStringList());
    QVERIFY(EngineTestEnvironment::readFile(filePath()) == second);
    const QList<TestHttpRequest> requests = m_server.requests("/dropped.bin");
    QVERIFY(requests.size() >= 6);
    QCOMPARE(requests.at(4).header("If-Range"), oldTag);
    QVERIFY(!requests.last().hasHeader("Range"));
}

void TestReplacedFile::replacedBeforeHardResume_data()
{
    QTest::addColumn<bool>("keepValidator");
    QTest::addColumn<int>("nextSize");
    QTest::newRow("stored ETag, same size") << true << 6000000;
    QTest::newRow("older record without validator, other size") << false << 6500000;
}

void TestReplacedFile::replacedBeforeHardResume()
{
    QFETCH(bool, keepValidator);
    QFETCH(int, nextSize);
    const QByteArray first = TestPayload::bytes(6000000, 10);
    const QByteArray second = TestPayload::bytes(nextSize, 11);
    m_server.setRoute("/exit.bin", versionRoute(first, oldTag, QByteArray()));
    QString stored;
    {
        WorkerHarness before;
        startAndRunTo(before, "/exit.bin", 4, 2000000);
        before.invokeAndWait("hardPauseDownload");
        QFile state(dataFolder() + QStringLiteral("/dataSegments"));
        QVERIFY(state.open(QIODevice::WriteOnly | QIODevice::Append));
        state.write(before.stateRecord().toUtf8());
        stored = before.worker->validator;
    }
    QCOMPARE(stored, QString::fromLatin1(oldTag));
    m_server.replaceContent("/exit.bin", second, newTag);
    m_server.clearRequests();

    WorkerHarness after;
    prepareHardResume(after, m_server.url(QStringLiteral("/exit.bin")), 4, first.size());
    if (keepValidator)
        after.worker->validator = stored;
    after.start("hardResume");
    QVERIFY(after.waitFinished(30000));
    QCOMPARE(after.failures, QStringList());
    QVERIFY(EngineTestEnvironment::readFile(filePath()) == second);
    const QList<TestHttpRequest> requests = m_server.requests("/exit.bin");
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.first().header("If-Range"), keepValidator ? oldTag : QByteArray());
    QVERIFY(!requests.last().hasHeader("Range"));
}

void TestReplacedFile::ftpFileOfOtherSizeBeforeHardResume_data()
{
    QTest::addColumn<int>("nextSize");
    QTest::newRow("larger") << 5000000;
    QTest::newRow("smaller") << 2500000;
}

void TestReplacedFile::ftpFileOfOtherSizeBeforeHardResume()
{
    // FTP knows no If-Range: the size the server reports is all that tells
    // another version, and the whole of it must end up in the file.
    QFETCH(int, nextSize);
    const qint64 oldSize = 4000000;
    QTemporaryDir root;
    QVERIFY(TestPayload::writeFile(root.filePath(QStringLiteral("file.bin")), nextSize, 15));
    QVERIFY(TestPayload::writeFile(filePath(), oldSize, 14));
    FtpServerFixture ftp(root.path());
    QVERIFY2(ftp.start(), qPrintable(ftp.errorString()));

    WorkerHarness harness;
    prepareHardResume(harness, ftp.url(QStringLiteral("/file.bin")), 1, oldSize);
    harness.worker->maxRetries = 3;
    QFile state(dataFolder() + QStringLiteral("/dataSegments"));
    QVERIFY(state.open(QIODevice::WriteOnly));
    state.write(QByteArray("\n") + downloadId + "<*>0,4000000,1500000<*>" + downloadId + '\n');
    state.close();
    harness.start("hardResume");
    QVERIFY(harness.waitFinished(30000));
    QCOMPARE(harness.failures, QStringList());
    QVERIFY(EngineTestEnvironment::readFile(filePath()) == TestPayload::bytes(nextSize, 15));
}

QTEST_GUILESS_MAIN(TestReplacedFile)
#include "TestReplacedFile.moc"

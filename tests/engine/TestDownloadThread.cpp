/*
 * Runs the download worker against local HTTP, HTTPS and FTP test servers, then checks the file it
 * writes, the requests it sends and the failures it reports. Each test sets routes on a
 * TestHttpServer and runs the worker through a WorkerHarness until it ends. It then compares the
 * harness's recorded failures, done count, prompts and name corrections with the file on disk and
 * the server's request log. initTestCase starts the shared server once, and init gives every test
 * a fresh folder and an empty request log. Two tests change process-wide state: one trusts a test
 * certificate authority and one sets a file size limit.
 */
#include "EngineTestEnvironment.h"
#include "FtpServerFixture.h"
#include "TestCertificateAuthority.h"
#include "TestHttpServer.h"
#include "TestPayload.h"
#include "WorkerHarness.h"

#include "engine/CategoryRule.h"
#include "engine/DownloadSegment.h"
#include "engine/ReservedPaths.h"

#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

// QtTest runs each private slot as a test, and a slot with a _data twin runs once per row that
// twin adds, reading the row through QFETCH.
class TestDownloadThread : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void categoryOfName_data();
    void categoryOfName();
    void mirrorFilter();
    void uniqueName_data();
    void uniqueName();

    void sizeMatrix_data();
    void sizeMatrix();
    void splitChainAsksExactRanges();
    void refusedRangeFallsBackToOneSegment_data();
    void refusedRangeFallsBackToOneSegment();
    void extraSegmentAnsweredWithError();
    void droppedConnectionContinuesAtRightByte();
    void removedSegmentHandsItsRangeOnAtOnce();
    void addedSegmentTakesHalfOfTheLargestRange();
    void postRunsInOneSegment();
    void mirrorsShareTheSegments();
    void redirects_data();
    void redirects();
    void basicAuthentication_data();
    void basicAuthentication();
    void contentDispositionNames_data();
    void contentDispositionNames();
    void dispositionNameGoesToCategoryFolder_data();
    void dispositionNameGoesToCategoryFolder();
    void ftpDownload_data();
    void ftpDownload();
    void httpsVerifiesCertificates_data();
    void httpsVerifiesCertificates();
    void failedFirstRequestKeepsExistingFile();
    void headerValuesLoseControlCharacters();
    void fullDiskFailsTheDownload_data();
    void fullDiskFailsTheDownload();
    void credentialsStayWithTheirOrigin_data();
    void credentialsStayWithTheirOrigin();

private:
    // Starts one download and returns whether it ended within 30 seconds; whether it succeeded is
    // left to the caller's checks on the harness.
    bool download(WorkerHarness &harness, const QString &path, const QString &name, int segments);

    EngineTestEnvironment m_environment;
    TestHttpServer m_server;
    // Replaced in init, so each test gets a new empty folder and the previous QTemporaryDir
    // deletes the old one with its files.
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestDownloadThread::initTestCase()
{
    // If this fails, QtTest runs none of the test functions, since every one of them needs the
    // shared server.
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
}

void TestDownloadThread::init()
{
    m_dir.reset(new QTemporaryDir);
    // Without this, requests logged by earlier tests would count in this test's request-count
    // checks.
    m_server.clearRequests();
}

void TestDownloadThread::categoryOfName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("category");
    // Only the last suffix decides, and "GZ" matches the lowercase "gz" in the list, so the case
    // of a suffix does not matter.
    QTest::newRow("last suffix, any case") << "backup.TAR.GZ" << "Compressed";
    QTest::newRow("video") << "clip.mkv" << "Videos";
    QTest::newRow("document") << "report.pdf" << "Documents";
    // A name without a suffix and an unlisted suffix both fall back to Others.
    QTest::newRow("no suffix") << "README" << "Others";
    QTest::newRow("unknown suffix") << "data.xyz" << "Others";
}

void TestDownloadThread::categoryOfName()
{
    QFETCH(QString, name);
    QFETCH(QString, category);
    CategoryRule categories;
    categories.compressed = QStringList{QStringLiteral("zip"), QStringLiteral("gz")};
    categories.videos = QStringList{QStringLiteral("mkv")};
    categories.docs = QStringList{QStringLiteral("pdf")};
    // The worker is never started here; categoryForFile is asked on an idle worker that only has
    // the rule set.
    DownloadThread worker;
    worker.setCategories(categories);
    QCOMPARE(worker.categoryForFile(name), category);
}

void TestDownloadThread::mirrorFilter()
{
    DownloadThread worker;
    // Only the two lowercase http and https addresses survive. The ftp and gopher schemes are
    // dropped, and so are the uppercase HTTP scheme and the http address that carries an ftp
    // address in its query.
    QStringList urls{QStringLiteral("http://a/f"), QStringLiteral("ftp://b/f"),
                     QStringLiteral("http://c/?u=ftp://d"), QStringLiteral("HTTP://E/f"),
                     QStringLiteral("https://g/f"), QStringLiteral("gopher://h")};
    // The list is edited in place, not returned.
    worker.verifyMirrorUrls(urls);
    QCOMPARE(urls, (QStringList{QStringLiteral("http://a/f"), QStringLiteral("https://g/f")}));
}

void TestDownloadThread::uniqueName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("unique");
    // Even when nothing is taken, the claimed name carries a counter: the first candidate is
    // name(1).
    QTest::newRow("plain name free") << "report.pdf" << QStringList() << "report(1).pdf";
    // The counter goes before the whole .tar.gz, not between .tar and .gz.
    QTest::newRow("tar suffix kept") << "data.tar.gz" << QStringList() << "data(1).tar.gz";
    // A name without a suffix still gets a trailing dot after the counter.
    QTest::newRow("no suffix keeps dot") << "README" << QStringList() << "README(1).";
    // Counting goes up past names that exist as files: (1) and (2) are taken, so (3) is returned.
    QTest::newRow("skips taken") << "a.bin" << QStringList{"a(1).bin", "a(2).bin"} << "a(3).bin";
}

void TestDownloadThread::uniqueName()
{
    QFETCH(QString, name);
    QFETCH(QStringList, existing);
    QFETCH(QString, unique);
    QTemporaryDir dir;
    // Opening each taken name for writing creates it as an empty file in the row's folder.
    for (const QString &taken : existing) {
        QFile file(dir.filePath(taken));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The address of holder identifies who owns the claimed name; release must get the same
    // pointer, so the name is not left reserved for later rows.
    const char holder = 0;
    QCOMPARE(ReservedPaths::claimUnique(dir.path(), name, QStringLiteral("unique"), &holder), unique);
    ReservedPaths::release(&holder);
}

bool TestDownloadThread::download(WorkerHarness &harness, const QString &path, const QString &name, int segments)
{
    harness.configure(m_server.url(path), m_dir->path(), name, segments);
    harness.start();
    return harness.waitFinished(30000);
}

void TestDownloadThread::sizeMatrix_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("chunked");
    QTest::addColumn<int>("segments");
    QTest::addColumn<int>("writeSize");
    // Sizes run from one byte to just over 10 MiB, with some at or below the 524288 limit checked
    // at the end and some above it. Crossing them with framing, segment count and write size gives
    // 5 × 2 × 2 × 2 = 40 rows.
    const qint64 sizes[] = {1, 4096, 600001, 3000000, 10 * 1024 * 1024 + 17};
    for (const qint64 size : sizes) {
        for (const bool chunked : {false, true}) {
            for (const int segments : {1, 8}) {
                for (const int writeSize : {0, 4096}) {
                    QTest::addRow("%lld bytes, %s, %d segments, writes of %d", size,
                                  chunked ? "chunked" : "with length", segments, writeSize)
                        << size << chunked << segments << writeSize;
                }
            }
        }
    }
}

void TestDownloadThread::sizeMatrix()
{
    QFETCH(qint64, size);
    QFETCH(bool, chunked);
    QFETCH(int, segments);
    QFETCH(int, writeSize);
    // The seed follows the size, so rows of different sizes get different bytes.
    const QByteArray payload = TestPayload::bytes(size, quint32(size));
    TestHttpRoute route = TestHttpRoute::content(payload);
    route.framing = chunked ? TestHttpRoute::Framing::Chunked : TestHttpRoute::Framing::ContentLength;
    route.writeSize = writeSize;
    // A path of its own per row: a late request of the row before, still on
    // its way when that download completed, must not count here.
    static int row = 0;
    // Static, so the counter keeps rising across rows: the first row uses /matrix1.bin, the next
    // /matrix2.bin, and so on.
    const QString path = QStringLiteral("/matrix%1.bin").arg(++row);
    m_server.setRoute(path.toLatin1(), route);

    WorkerHarness harness;
    QVERIFY(download(harness, path, QStringLiteral("matrix.bin"), segments));
    // No failure and exactly one done signal: a download must not report completion twice.
    QCOMPARE(harness.failures, QStringList());
    QCOMPARE(harness.doneCount, 1);
    const QByteArray written = EngineTestEnvironment::readFile(m_dir->filePath(QStringLiteral("matrix.bin")));
    // Sizes are compared first, so a mismatch shows two lengths instead of printing megabytes of
    // data.
    QCOMPARE(written.size(), payload.size());
    QVERIFY(written == payload);
    // A chunked reply gives no length to split, and payloads of up to 524288 bytes must come in
    // one request. Larger payloads with a length may be split, so their request count is not
    // checked.
    if (chunked || size <= 524288)
        QCOMPARE(m_server.requests(path.toLatin1()).size(), 1);
}

void TestDownloadThread::splitChainAsksExactRanges()
{
    // Every connection stops after one byte, too little to be written, so
    // each split halves the largest untouched range: ties go to the lower index.
    TestHttpRoute route = TestHttpRoute::content(TestPayload::bytes(8000000));
    route.freezeAfterBytes = 1;
    m_server.setRoute("/chain.bin", route);

    WorkerHarness harness;
    harness.configure(m_server.url(QStringLiteral("/chain.bin")), m_dir->path(), QStringLiteral("chain.bin"), 4);
    // A very large idle restart count keeps the stalled connections from being restarted, so the
    // log holds only the four split requests.
    harness.worker->setIdleRestartTicks(100000);
    harness.start();
    QTRY_COMPARE_WITH_TIMEOUT(m_server.requests("/chain.bin").size(), 4, 10000);
    const QList<TestHttpRequest> requests = m_server.requests("/chain.bin");
    // The first request asks for the whole file, with no Range header.
    QVERIFY(!requests.at(0).hasHeader("Range"));
    // The first split halves 0–8000000 at 4000000, and segment 2 asks from there to the end.
    QCOMPARE(requests.at(1).header("Range"), QByteArray("bytes=4000000-8000000"));
    // Now 0–4000000 and 4000000–8000000 are equally large, and the tie goes to the lower index, so
    // the first range is halved at 2000000.
    QCOMPARE(requests.at(2).header("Range"), QByteArray("bytes=2000000-4000000"));
    // The remaining 4000000–8000000 is now the largest at 4000000 bytes against two of 2000000, so
    // it is halved at 6000000.
    QCOMPARE(requests.at(3).header("Range"), QByteArray("bytes=6000000-8000000"));
    // The file already has its full size though almost nothing has been written, so the worker
    // sizes it up front when the length is known.
    QCOMPARE(QFileInfo(m_dir->filePath(QStringLiteral("chain.bin"))).size(), qint64(8000000));

    // Cancelling must remove the partial file without reporting a failure.
    harness.invoke("cancelDownload");
    QTRY_VERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("chain.bin"))));
    QVERIFY(harness.failures.isEmpty());
}

void TestDownloadThread::refusedRangeFallsBackToOneSegment_data()
{
    QTest::addColumn<int>("mode");
    // The server answers a range request with the whole body, status and all.
    QTest::newRow("whole body for a range") << int(TestHttpRoute::RangeMode::IgnoreFullBody);
    // The server answers with a range that starts at another byte than the one asked for.
    QTest::newRow("range from the wrong byte") << int(TestHttpRoute::RangeMode::WrongStart);
}

void TestDownloadThread::refusedRangeFallsBackToOneSegment()
{
    QFETCH(int, mode);
    const QByteArray payload = TestPayload::bytes(3000000, 7);
    TestHttpRoute route = TestHttpRoute::content(payload);
    route.rangeMode = TestHttpRoute::RangeMode(mode);
    // At 6000000 bytes per second the 3000000-byte body takes about half a second, long enough for
    // a second segment to send its range request first.
    route.bytesPerSecond = 6000000;
    m_server.setRoute("/norange.bin", route);

    WorkerHarness harness;
    harness.configure(m_server.url(QStringLiteral("/norange.bin")), m_dir->path(), QStringLiteral("norange.bin"), 8);
    // Taken on this thread, in order with the end the harness hears of.
    QList<QStringList> droppedRows;
    connect(harness.worker, &DownloadThread::downloadProgress_t, this,
            [&droppedRows](const QString &status, const QString &speed, const QString &downloaded, const QString &,
                           int segment, int) {
                // Segment indexes start at 0, so segment 1 is the second connection, the one whose
                // range reply is refused.
                if (segment == 1)
                    droppedRows << QStringList{status, speed, downloaded};
            }, Qt::QueuedConnection);
    harness.start();
    QVERIFY(harness.waitFinished(30000));
    QCOMPARE(harness.failures, QStringList());
    QVERIFY(EngineTestEnvironment::readFile(m_dir->filePath(QStringLiteral("norange.bin"))) == payload);
    // One request for the whole file and one refused range request; after the refusal no further
    // segment is tried.
    QCOMPARE(m_server.requests("/norange.bin").size(), 2);
    QVERIFY(!harness.worker->resumeSupported);
    // The worker gives up ranges and lowers its target to a single segment.
    QCOMPARE(harness.worker->targetSegments.load(), 1);

    // The dropped segment's row reads as nothing downloaded, each text in its
    // own column: status, speed, downloaded.
    bool droppedRowShown = false;
    for (const QStringList &row : qAsConst(droppedRows)) {
        // The status column of the dropped row must never show a size.
        QVERIFY2(!row.at(0).contains(QStringLiteral("KB")), qPrintable(row.at(0)));
        // At least one row must show the dropped segment as 0 KB/s and 0 KB, in the speed and
        // downloaded columns.
        droppedRowShown |= row.at(1) == QLatin1String("0 KB/s") && row.at(2) == QLatin1String("0 KB");
    }
    QVERIFY(droppedRowShown);
}

void TestDownloadThread::extraSegmentAnsweredWithError()
{
    const QByteArray payload = TestPayload::bytes(3000000, 97);
    // Any request the route set once below does not catch is answered with 403 and no body.
    m_server.setRoute("/forbidden.bin", TestHttpRoute::statusOnly(403, "Forbidden"));
    TestHttpRoute first = TestHttpRoute::content(payload);
    first.bytesPerSecond = 6000000;
    // The first request gets the real body, slowed so that extra segments ask while it is still
    // running.
    m_server.setRouteOnce("/forbidden.bin", first);

    WorkerHarness harness;
    QVERIFY(download(harness, QStringLiteral("/forbidden.bin"), QStringLiteral("forbidden.bin"), 4));
    QCOMPARE(harness.failures, QStringList());
    QVERIFY(EngineTestEnvironment::readFile(m_dir->filePath(QStringLiteral("forbidden.bin"))) == payload);
    // The 403 answer to the extra segment is not a failure: the first connection finishes the file
    // and the target drops to one segment.
    QCOMPARE(m_server.requests("/forbidden.bin").size(), 2);
    QCOMPARE(harness.worker->targetSegments.load(), 1);
}

void TestDownloadThread::droppedConnectionContinuesAtRightByte()
{
    const QByteArray payload = TestPayload::bytes(2000000, 3);
    m_server.setRoute("/drop.bin", TestHttpRoute::content(payload));
    TestHttpRoute dropping = TestHttpRoute::content(payload);
    // The first reply breaks after 300000 bytes, sent in writes of 16384 bytes; later requests get
    // the full route set above.
    dropping.dropAfterBytes = 300000;
    dropping.writeSize = 16384;
    m_server.setRouteOnce("/drop.bin", dropping);

    WorkerHarness harness;
    QVERIFY(download(harness, QStringLiteral("/drop.bin"), QStringLiteral("drop.bin"), 1));
    QCOMPARE(harness.failures, QStringList());
    QVERIFY(EngineTestEnvironment::readFile(m_dir->filePath(QStringLiteral("drop.bin"))) == payload);
    // The retry continues where the dropped reply stopped; the network layer
    // may have resent the first request on its own before that.
    const QList<TestHttpRequest> requests = m_server.requests("/drop.bin");
    QList<QByteArray> ranges;
    for (const TestHttpRequest &request : requests) {
        if (request.hasHeader("Range"))
            ranges.append(request.header("Range"));
    }
    // Exactly one ranged request is allowed, however many unranged resends came before it.
    QCOMPARE(ranges.size(), 1);
    const QByteArray range = ranges.first();
    QVERIFY2(range.startsWith("bytes=") && range.endsWith("-2000000"), range.constData());
    // In "bytes=300000-2000000" the start runs from index 6, just after "bytes=", up to the dash.
    const qint64 resumedAt = range.mid(6, range.indexOf('-') - 6).toLongLong();
    // Every byte of the dropped reply was written before the retry was sent.
    QVERIFY2(resumedAt == 300000, range.constData());
}

void TestDownloadThread::removedSegmentHandsItsRangeOnAtOnce()
{
    const QByteArray payload = TestPayload::bytes(4000000, 11);
    TestHttpRoute route = TestHttpRoute::content(payload);
    // The throttle keeps this 4000000-byte download running for several seconds, so the segment
    // change happens while all three are still fetching.
    route.bytesPerSecond = 400000;
    m_server.setRoute("/remove.bin", route);

    WorkerHarness harness;
    harness.configure(m_server.url(QStringLiteral("/remove.bin")), m_dir->path(), QStringLiteral("remove.bin"), 3);
    // Without an immediate follow-up request the download would wait for the idle restart.
    harness.worker->setIdleRestartTicks(100000);
    harness.start();
    // Waits until all three connections are open and the third segment is marked ranged, so
    // removing it has a range to hand back.
    QTRY_COMPARE_WITH_TIMEOUT(m_server.requests("/remove.bin").size(), 3, 10000);
    QTRY_VERIFY(harness.worker->segment(2) && harness.worker->segment(2)->ranged);
    harness.invoke("removeSegment");
    QVERIFY(harness.waitFinished(30000));
    QCOMPARE(harness.failures, QStringList());
    // After the removal only segments 0 and 1 remain, and the file must still be complete.
    QCOMPARE(harness.worker->highestSegment.load(), 1);
    QVERIFY(EngineTestEnvironment::readFile(m_dir->filePath(QStringLiteral("remove.bin"))) == payload);
}

void TestDownloadThread::addedSegmentTakesHalfOfTheLargestRange()
{
    const QByteArray payload = TestPayload::bytes(4000000, 101);
    TestHttpRoute route = TestHttpRoute::content(payload);
    route.bytesPerSecond = 400000;
    m_server.setRoute("/add.bin", route);

    WorkerHarness harness;
    harness.configure(m_server.url(QStringLiteral("/add.bin")), m_dir->path(), QStringLiteral("add.bin"), 2);
    harness.start();
    // The second segment must be ranged before another is added, so there are two ranges to choose
    // from.
    QTRY_VERIFY_WITH_TIMEOUT(harness.worker->segment(1) && harness.worker->segment(1)->ranged, 10000);
    harness.invoke("addSegment");
    QTRY_COMPARE(m_server.requests("/add.bin").size(), 3);
    // Adding raises the target count as well as opening a third connection.
    QCOMPARE(harness.worker->targetSegments.load(), 3);
    const QByteArray range = m_server.requests("/add.bin").at(2).header("Range");
    // The third request must not start at byte 0; it takes over part of a range already being
    // fetched.
    QVERIFY2(range.startsWith("bytes=") && !range.startsWith("bytes=0-"), range.constData());
    QVERIFY(harness.waitFinished(30000));
    QCOMPARE(harness.failures, QStringList());
    QVERIFY(EngineTestEnvironment::readFile(m_dir->filePath(QStringLiteral("add.bin"))) == payload);
}

void TestDownloadThread::postRunsInOneSegment()
{
    const QByteArray payload = TestPayload::bytes(3000000, 5);
    m_server.setRoute("/post.bin", TestHttpRoute::content(payload));
    WorkerHarness harness;
    // A POST body is set before configure and start.
    harness.worker->postData = "a=1&b=2";
    QVERIFY(download(harness, QStringLiteral("/post.bin"), QStringLiteral("post.bin"), 8));
    QCOMPARE(harness.failures, QStringList());
    const QList<TestHttpRequest> requests = m_server.requests("/post.bin");
    // Although 8 segments are allowed, the POST is sent only once and fetches the whole 3000000
    // bytes.
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.at(0).method, QByteArray("POST"));
    QCOMPARE(requests.at(0).body, QByteArray("a=1&b=2"));
    QVERIFY(EngineTestEnvironment::readFile(m_dir->filePath(QStringLiteral("post.bin"))) == payload);
}

void TestDownloadThread::mirrorsShareTheSegments()
{
    const QByteArray payload = TestPayload::bytes(4000000, 83);
    TestHttpRoute route = TestHttpRoute::content(payload);
    route.bytesPerSecond = 4000000;
    m_server.setRoute("/origin.bin", route);
    m_server.setRoute("/mirror.bin", route);
    WorkerHarness harness;
    // The ftp mirror is dropped by the mirror filter, which keeps only http and https addresses.
    harness.worker->mirrors = QStringList{m_server.url(QStringLiteral("/mirror.bin")).toString(),
                                          QStringLiteral("ftp://127.0.0.1/unused.bin")};
    QVERIFY(download(harness, QStringLiteral("/origin.bin"), QStringLiteral("mirrored.bin"), 4));
    QCOMPARE(harness.failures, QStringList());
    QVERIFY(EngineTestEnvironment::readFile(m_dir->filePath(QStringLiteral("mirrored.bin"))) == payload);
    // The http mirror must serve at least one request, so segments are spread over the origin and
    // the mirror.
    QVERIFY(!m_server.requests("/mirror.bin").isEmpty());
    QCOMPARE(harness.worker->mirrors.size(), 1);
}

void TestDownloadThread::redirects_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("location");
    QTest::addColumn<QString>("failure");
    // ABSOLUTE is replaced below by the server's full address, which is known only once the server
    // runs.
    QTest::newRow("absolute") << 302 << QByteArray("ABSOLUTE") << QString();
    QTest::newRow("relative path") << 301 << QByteArray("/files/target.bin") << QString();
    // Resolved against /from/start.bin, ../files/target.bin becomes /files/target.bin.
    QTest::newRow("relative to the folder") << 302 << QByteArray("../files/target.bin") << QString();
    // A redirect status without a Location header fails, with the status text as the failure.
    QTest::newRow("307 without Location") << 307 << QByteArray() << QStringLiteral("Temporary Redirect");
    QTest::newRow("302 without Location") << 302 << QByteArray() << QStringLiteral("Found");
    // The route redirects to itself, so the worker stops at its redirect limit with this message.
    QTest::newRow("loop") << 302 << QByteArray("/from/start.bin") << QStringLiteral("Too many redirects!");
}

void TestDownloadThread::redirects()
{
    QFETCH(int, status);
    QFETCH(QByteArray, location);
    QFETCH(QString, failure);
    const QByteArray payload = TestPayload::bytes(700000, 9);
    m_server.setRoute("/files/target.bin", TestHttpRoute::content(payload));
    // toEncoded gives the full address with scheme, host and port, ready to use as a header value.
    if (location == "ABSOLUTE")
        location = m_server.url(QStringLiteral("/files/target.bin")).toEncoded();
    m_server.setRoute("/from/start.bin", TestHttpRoute::redirect(status, location));

    WorkerHarness harness;
    QVERIFY(download(harness, QStringLiteral("/from/start.bin"), QStringLiteral("target.bin"), 2));
    if (failure.isEmpty()) {
        QCOMPARE(harness.failures, QStringList());
        QVERIFY(EngineTestEnvironment::readFile(m_dir->filePath(QStringLiteral("target.bin"))) == payload);
        // currentUrl follows the redirect to the final address instead of keeping the one
        // configured.
        QCOMPARE(harness.worker->currentUrl.value(), m_server.url(QStringLiteral("/files/target.bin")).toString());
    } else {
        QCOMPARE(harness.failures, QStringList{failure});
        QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("target.bin"))));
    }
}

void TestDownloadThread::basicAuthentication_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("prompts");
    QTest::addColumn<QString>("failure");
    // A right answer needs one prompt only.
    QTest::newRow("right password on the first prompt") << "secret" << 1 << QString();
    // With a wrong answer the worker asks three times, then fails with this text, trailing space
    // included.
    QTest::newRow("wrong password three times") << "wrong" << 3 << QStringLiteral("Unauthorised! ");
}

void TestDownloadThread::basicAuthentication()
{
    QFETCH(QString, answer);
    QFETCH(int, prompts);
    QFETCH(QString, failure);
    const QByteArray payload = TestPayload::bytes(1500000, 13);
    TestHttpRoute route = TestHttpRoute::content(payload);
    route.basicUser = "kestrune";
    route.basicPassword = "secret";
    m_server.setRoute("/private.bin", route);

    WorkerHarness harness;
    // The harness gives this user and password whenever the worker asks for a login.
    harness.answerUser = QStringLiteral("kestrune");
    harness.answerPassword = answer;
    QVERIFY(download(harness, QStringLiteral("/private.bin"), QStringLiteral("private.bin"), 4));
    QCOMPARE(harness.authRequests, prompts);
    if (failure.isEmpty()) {
        QCOMPARE(harness.failures, QStringList());
        QVERIFY(EngineTestEnvironment::readFile(m_dir->filePath(QStringLiteral("private.bin"))) == payload);
    } else {
        QCOMPARE(harness.failures, QStringList{failure});
    }
}

void TestDownloadThread::contentDispositionNames_data()
{
    QTest::addColumn<QByteArray>("disposition");
    QTest::addColumn<QString>("expected");
    // Every name gets a counter, like the names that claimUnique returns.
    QTest::newRow("quoted") << QByteArray("attachment; filename=\"report.pdf\"") << "report(1).pdf";
    // The filename* form with UTF-8 and an empty language is accepted, and the counter goes before
    // .tar.gz.
    QTest::newRow("UTF-8 tar") << QByteArray("attachment; filename*=UTF-8''data.tar.gz") << "data(1).tar.gz";
    QTest::newRow("no suffix") << QByteArray("attachment; filename=README") << "README(1).";
    // When both forms are given, the percent-encoded UTF-8 value of filename* is used instead of
    // filename.
    QTest::newRow("UTF-8 extended wins")
        << QByteArray("attachment; filename=\"report.pdf\"; filename*=UTF-8''%D0%BE%D1%82%D1%87%D1%91%D1%82.pdf")
        << QString::fromUtf8("отчёт(1).pdf");
    // Slashes are removed but the dots stay, so ../../etc/evil.sh becomes ....etcevil.sh before
    // the counter.
    QTest::newRow("path stripped") << QByteArray("attachment; filename=\"../../etc/evil.sh\"") << "....etcevil(1).sh";
    // The bytes \x01 and \x7f and the tab are all removed from the name.
    QTest::newRow("control characters removed") << QByteArray("attachment; filename=\"a\x01" "b\x7f" "\tc.txt\"")
                                                << "abc(1).txt";
    // Cut as a name from an address is; at its full length it failed the download.
    QTest::newRow("long name shortened")
        << QByteArray("attachment; filename=\"" + QByteArray(300, 'n') + ".iso\"")
        << QString(236, QLatin1Char('n')) + QStringLiteral("(1).iso");
}

void TestDownloadThread::contentDispositionNames()
{
    QFETCH(QByteArray, disposition);
    QFETCH(QString, expected);
    const QByteArray payload = TestPayload::bytes(1000, 17);
    TestHttpRoute route = TestHttpRoute::content(payload);
    route.contentDisposition = disposition;
    m_server.setRoute("/named", route);

    WorkerHarness harness;
    QVERIFY(download(harness, QStringLiteral("/named"), QStringLiteral("named"), 1));
    QCOMPARE(harness.failures, QStringList());
    // One name correction is reported for each row.
    QCOMPARE(harness.corrections, 1);
    QCOMPARE(harness.worker->fileName.value(), expected);
    // The folder holds only the renamed file, hidden files included, so nothing is left under the
    // configured name "named".
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{expected});
    QVERIFY(EngineTestEnvironment::readFile(m_dir->filePath(expected)) == payload);
}

void TestDownloadThread::dispositionNameGoesToCategoryFolder_data()
{
    QTest::addColumn<bool>("oneFolder");
    QTest::newRow("sorted by category") << false;
    QTest::newRow("everything in one folder") << true;
}

void TestDownloadThread::dispositionNameGoesToCategoryFolder()
{
    QFETCH(bool, oneFolder);
    TestHttpRoute route = TestHttpRoute::content("%PDF");
    route.contentDisposition = "attachment; filename=\"report.pdf\"";
    m_server.setRoute("/doc", route);
    const QString othersDir = m_dir->filePath(QStringLiteral("Others"));
    // The download is configured into Others, which must exist first.
    QVERIFY(QDir().mkpath(othersDir));
    CategoryRule categories;
    categories.docs = QStringList{QStringLiteral("pdf")};

    WorkerHarness harness;
    harness.worker->setCategories(categories);
    harness.configure(m_server.url(QStringLiteral("/doc")), othersDir, QStringLiteral("doc"), 1);
    // Category folders are made under defaultDownloadFolder, not under the configured folder.
    harness.worker->defaultDownloadFolder = m_dir->path();
    // If set, the header's pdf name stays in Others; if not, it moves to Documents under the
    // default folder.
    harness.worker->keepAllInOneFolder = oneFolder;
    harness.start();
    QVERIFY(harness.waitFinished());
    QCOMPARE(harness.failures, QStringList());
    const QString expected = oneFolder ? othersDir + QStringLiteral("/report(1).pdf")
                                       : m_dir->filePath(QStringLiteral("Documents/report(1).pdf"));
    QCOMPARE(harness.worker->fullPath.value(), expected);
    QCOMPARE(EngineTestEnvironment::readFile(expected), QByteArray("%PDF"));
}

void TestDownloadThread::ftpDownload_data()
{
    QTest::addColumn<bool>("anonymous");
    QTest::addColumn<bool>("credentialsInUrl");
    QTest::addColumn<bool>("credentialsOfDownload");
    QTest::addColumn<bool>("succeeds");
    // The server lets anonymous users in only in this row.
    QTest::newRow("anonymous") << true << false << false << true;
    // The server below lets no anonymous user in.
    QTest::newRow("user and password in the address") << false << true << false << true;
    QTest::newRow("user and password of the download") << false << false << true << true;
    // With no login of any kind the server refuses the connection, so the download must fail.
    QTest::newRow("no login") << false << false << false << false;
}

void TestDownloadThread::ftpDownload()
{
    QFETCH(bool, anonymous);
    QFETCH(bool, credentialsInUrl);
    QFETCH(bool, credentialsOfDownload);
    QFETCH(bool, succeeds);
    QTemporaryDir root;
    const QByteArray payload = TestPayload::bytes(1200000, 19);
    // The served file uses the same seed 19 as the expected payload, so both hold the same bytes.
    QVERIFY(TestPayload::writeFile(root.filePath(QStringLiteral("file.bin")), payload.size(), 19));
    FtpServerFixture ftp(root.path());
    ftp.setAnonymousAllowed(anonymous);
    QVERIFY2(ftp.start(), qPrintable(ftp.errorString()));

    WorkerHarness harness;
    // The second argument decides whether the user and password are placed in the address.
    harness.configure(ftp.url(QStringLiteral("/file.bin"), credentialsInUrl), m_dir->path(),
                      QStringLiteral("file.bin"), 8);
    if (credentialsOfDownload) {
        harness.worker->user = ftp.user();
        harness.worker->password = ftp.password();
    }
    harness.start();
    QVERIFY(harness.waitFinished(30000));
    const QString path = m_dir->filePath(QStringLiteral("file.bin"));
    if (succeeds) {
        QCOMPARE(harness.failures, QStringList());
        QVERIFY(EngineTestEnvironment::readFile(path) == payload);
    } else {
        // A refused login gives exactly one failure and leaves no file behind.
        QCOMPARE(harness.failures.size(), 1);
        QVERIFY(!QFile::exists(path));
    }
}

void TestDownloadThread::httpsVerifiesCertificates_data()
{
    QTest::addColumn<bool>("trusted");
    QTest::newRow("certificate from the trusted test authority") << true;
    QTest::newRow("self-signed certificate") << false;
}

void TestDownloadThread::httpsVerifiesCertificates()
{
    QFETCH(bool, trusted);
    // Static, so the authority is built once and both rows use it; trustByDefault is still called
    // on every row.
    static TestCertificateAuthority authority;
    QVERIFY2(authority.isValid(), qPrintable(authority.errorString()));
    authority.trustByDefault();
    TestHttpServer server;
    // The trusted row serves the certificate issued by the authority; the other serves an
    // untrusted self-signed pair.
    QVERIFY2(trusted ? server.startTls(authority.serverCertificatePath(), authority.serverKeyPath())
                     : server.startTls(authority.untrustedCertificatePath(), authority.untrustedKeyPath()),
             qPrintable(server.errorString()));
    const QByteArray payload = TestPayload::bytes(1500000, 23);
    server.setRoute("/tls.bin", TestHttpRoute::content(payload));

    WorkerHarness harness;
    harness.configure(server.url(QStringLiteral("/tls.bin")), m_dir->path(), QStringLiteral("tls.bin"), 4);
    harness.start();
    QVERIFY(harness.waitFinished(30000));
    if (trusted) {
        QCOMPARE(harness.failures, QStringList());
        QVERIFY(EngineTestEnvironment::readFile(m_dir->filePath(QStringLiteral("tls.bin"))) == payload);
    } else {
        QCOMPARE(harness.failures.size(), 1);
        // The message must start with "SSL error: ", and either spelling of self-signed is
        // accepted in it.
        QVERIFY2(harness.failures.first().startsWith(QStringLiteral("SSL error: ")),
                 qPrintable(harness.failures.first()));
        QVERIFY2(harness.failures.first().contains(QStringLiteral("self signed"), Qt::CaseInsensitive)
                     || harness.failures.first().contains(QStringLiteral("self-signed"), Qt::CaseInsensitive),
                 qPrintable(harness.failures.first()));
        // A failed TLS check must leave no file behind.
        QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("tls.bin"))));
    }
}

void TestDownloadThread::failedFirstRequestKeepsExistingFile()
{
    // A 404 with an HTML body: the body must not be written to the target file.
    m_server.setRoute("/missing.bin", TestHttpRoute::statusOnly(404, "Not Found", "<html>gone</html>"));
    const QString path = m_dir->filePath(QStringLiteral("precious.bin"));
    QFile existing(path);
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("keep me");
    existing.close();

    WorkerHarness harness;
    // The target name is the same as the existing file's.
    QVERIFY(download(harness, QStringLiteral("/missing.bin"), QStringLiteral("precious.bin"), 4));
    QCOMPARE(harness.failures, QStringList{QStringLiteral("Not Found")});
    // The existing file is neither emptied nor replaced when the first reply is an error.
    QCOMPARE(EngineTestEnvironment::readFile(path), QByteArray("keep me"));
}

void TestDownloadThread::headerValuesLoseControlCharacters()
{
    m_server.setRoute("/headers.bin", TestHttpRoute::content("x"));
    const QString cookieFile = m_dir->filePath(QStringLiteral("cookies.txt"));
    QFile file(cookieFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The cookie file holds a CR LF and a trailing LF, which must not reach the Cookie header.
    file.write("session=1\r\nX-From-File: 1\n");
    file.close();

    WorkerHarness harness;
    harness.configure(m_server.url(QStringLiteral("/headers.bin")), m_dir->path(), QStringLiteral("headers.bin"), 1);
    harness.worker->cookieFile = cookieFile.toLocal8Bit();
    // The referrer and user agent also carry line breaks, to check the stripping on every header
    // the worker builds.
    harness.worker->referrer = "http://ref\r\nX-Injected: 1";
    harness.worker->userAgent = "agent\nX-Agent: 1";
    harness.start();
    QVERIFY(harness.waitFinished());
    QCOMPARE(harness.failures, QStringList());
    const TestHttpRequest request = m_server.requests("/headers.bin").first();
    // Line breaks are removed and the text around them is joined, so no new header line can begin.
    QCOMPARE(request.header("Cookie"), QByteArray("session=1X-From-File: 1"));
    QCOMPARE(request.header("Referer"), QByteArray("http://refX-Injected: 1"));
    QCOMPARE(request.header("User-Agent"), QByteArray("agentX-Agent: 1"));
    // None of the header names hidden after the line breaks may appear as headers of their own.
    QVERIFY(!request.hasHeader("X-Injected"));
    QVERIFY(!request.hasHeader("X-Agent"));
    QVERIFY(!request.hasHeader("X-From-File"));
}

void TestDownloadThread::fullDiskFailsTheDownload_data()
{
    QTest::addColumn<bool>("chunked");
    QTest::newRow("size known: reserving the file fails") << false;
    QTest::newRow("size unknown: a write fails") << true;
}

void TestDownloadThread::fullDiskFailsTheDownload()
{
    QFETCH(bool, chunked);
    TestHttpRoute route = TestHttpRoute::content(TestPayload::bytes(3000000, 29));
    route.framing = chunked ? TestHttpRoute::Framing::Chunked : TestHttpRoute::Framing::ContentLength;
    m_server.setRoute("/big.bin", route);

    // A file size limit makes writes past 1 MB fail as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit limited = previous;
    // The limit of 1000000 bytes is below the 3000000-byte body, so both reserving the full size
    // and plain writing fail.
    limited.rlim_cur = 1000000;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
    WorkerHarness harness;
    const bool ended = download(harness, QStringLiteral("/big.bin"), QStringLiteral("big.bin"), 4);
    // The old limit is restored before any check, since a failed check returns at once and would
    // leave later tests limited.
    setrlimit(RLIMIT_FSIZE, &previous);
    QVERIFY(ended);
    // A disk error must bring no done signal and exactly this one failure.
    QCOMPARE(harness.doneCount, 0);
    QCOMPARE(harness.failures, QStringList{QStringLiteral("Insufficient disk space!")});
}

void TestDownloadThread::credentialsStayWithTheirOrigin_data()
{
    QTest::addColumn<bool>("elsewhere");
    QTest::addColumn<bool>("targetAsks");
    QTest::addColumn<QString>("otherHost");
    // A relative redirect keeps the cookie and login on the first server.
    QTest::newRow("redirect on the same server") << false << false << "localhost";
    // The target sits on a second server and does not ask for a login.
    QTest::newRow("redirect to another host and port") << true << false << "localhost";
    QTest::newRow("the other host asks for a login") << true << true << "localhost";
    // A different port counts as another origin even though the host is the same.
    QTest::newRow("another port of the same host") << true << true << "127.0.0.1";
}

void TestDownloadThread::credentialsStayWithTheirOrigin()
{
    QFETCH(bool, elsewhere);
    QFETCH(bool, targetAsks);
    QFETCH(QString, otherHost);
    TestHttpServer other;
    QVERIFY2(other.start(), qPrintable(other.errorString()));
    // In the first row the target sits on the shared server; in the others it sits on the second
    // server.
    TestHttpServer &targetServer = elsewhere ? other : m_server;
    const QByteArray payload = TestPayload::bytes(1000, 21);
    TestHttpRoute target = TestHttpRoute::content(payload);
    if (targetAsks) {
        target.basicUser = "visitor";
        target.basicPassword = "asked";
    }
    targetServer.setRoute("/target.bin", target);
    // Either an absolute address with the row's host and the second server's port, or a relative
    // path on the same server.
    const QByteArray location = elsewhere ? "http://" + otherHost.toLatin1() + ':' + QByteArray::number(other.port()) + "/target.bin"
                                          : QByteArray("/target.bin");
    m_server.setRoute("/login/start.bin", TestHttpRoute::redirect(302, location));

    WorkerHarness harness;
    harness.configure(m_server.url(QStringLiteral("/login/start.bin")), m_dir->path(), QStringLiteral("target.bin"), 1);
    // The cookie, user and password belong to the first server; the harness answers prompts with
    // the visitor login only.
    harness.worker->cookie = "SID=kept";
    harness.worker->user = QStringLiteral("owner");
    harness.worker->password = QStringLiteral("given");
    harness.answerUser = QStringLiteral("visitor");
    harness.answerPassword = QStringLiteral("asked");
    harness.start();
    QVERIFY(harness.waitFinished(30000));
    QCOMPARE(harness.failures, QStringList());
    QVERIFY(EngineTestEnvironment::readFile(m_dir->filePath(QStringLiteral("target.bin"))) == payload);

    // The first server always gets the download's cookie.
    QCOMPARE(m_server.requests("/login/start.bin").first().header("Cookie"), QByteArray("SID=kept"));
    const QList<TestHttpRequest> reached = targetServer.requests("/target.bin");
    QVERIFY(!reached.isEmpty());
    if (!elsewhere) {
        QCOMPARE(reached.first().header("Cookie"), QByteArray("SID=kept"));
        // On the same server the cookie must come along too, and nothing else is checked.
        return;
    }
    // The download's own login encoded as a Basic header, to check that it never reaches the other
    // server.
    const QByteArray givenLogin = "Basic " + QByteArray("owner:given").toBase64();
    for (const TestHttpRequest &request : reached) {
        QVERIFY(!request.hasHeader("Cookie"));
        // No request to the other server may carry the cookie or the download's own login.
        QVERIFY(request.header("Authorization") != givenLogin);
    }
    // Only the user answers another server's question.
    QCOMPARE(harness.authRequests, targetAsks ? 1 : 0);
    if (targetAsks)
        QCOMPARE(reached.last().header("Authorization"), "Basic " + QByteArray("visitor:asked").toBase64());
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, so no GUI is needed.
QTEST_GUILESS_MAIN(TestDownloadThread)
#include "TestDownloadThread.moc"

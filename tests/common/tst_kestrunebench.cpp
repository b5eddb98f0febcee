/*
 * Drives the benchmark binary as a child process against an in-process TestHttpServer. It checks
 * what the tool leaves behind: its stdout line, its exit code, the downloaded bytes, its saved
 * state and the requests the server recorded. The server starts once in initTestCase with a shared
 * route for the payload. init gives each case a fresh temporary directory and an empty request
 * log, so request checks see only that case. runBench points HOME and the XDG directories into
 * that directory and collects both output streams.
 */
#include "TestHttpServer.h"
#include "TestPayload.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The outcome of one run. exitCode stays -1 on a crash or a timeout.
struct BenchRun {
    int exitCode = -1;
    QString out;
    QString err;
};

} // namespace

// The benchmark tool as its users and scripts see it: command line, result
// line, exit code, and the resume from a segment-state record.
class TestKestruneBench : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void downloadsByteIdentical_data();
    void downloadsByteIdentical();
    void failuresGiveOneLineAndExitOne_data();
    void failuresGiveOneLineAndExitOne();
    void answersCredentialsOnlyWhenGiven();
    void credentialsStayWithTheStartServer();
    void printsTheDigest_data();
    void printsTheDigest();
    void pauseAtResumesToAnIdenticalFile();
    void restartAtResumesFromTheSavedOffsets();
    void restartAtAfterTheFileWasReplaced();

private:
    BenchRun runBench(const QStringList &arguments, int timeoutMs = 60000);
    QByteArray downloadedFile(const QString &name) const;

    QString m_bench;
    TestHttpServer m_server;
    QScopedPointer<QTemporaryDir> m_dir;
    // Built once per test object: 3 MiB plus 17 bytes, served as /files/data.bin and used as the
    // expected content by most cases.
    const QByteArray m_content = TestPayload::bytes(3 * 1024 * 1024 + 17);
};

void TestKestruneBench::initTestCase()
{
    // Test mode sends QStandardPaths lookups in this process to test locations.
    QStandardPaths::setTestModeEnabled(true);
    // The tool's path comes from an environment variable, so the test stops here when that
    // variable does not name a build holding the tool.
    m_bench = qEnvironmentVariable("KESTRUNE_BINARY_DIR") + QStringLiteral("/bench/kestrune-bench");
    QVERIFY2(QFileInfo(m_bench).isExecutable(), qPrintable(m_bench));
    QVERIFY(m_server.start());
    m_server.setRoute("/files/data.bin", TestHttpRoute::content(m_content));
}

void TestKestruneBench::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    // Routes set by earlier cases stay in place; only their requests are cleared.
    m_server.clearRequests();
}

BenchRun TestKestruneBench::runBench(const QStringList &arguments, int timeoutMs)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Keep the user's own settings out of reach.
    environment.insert(QStringLiteral("HOME"), m_dir->path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir->filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_dir->filePath(QStringLiteral("data")));
    process.setProcessEnvironment(environment);
    process.start(m_bench, arguments);
    BenchRun run;
    // On timeout the child is killed, and the run reports exit code -1 with "timed out" as its
    // error output, so the caller's check fails showing that text.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(5000);
        run.err = QStringLiteral("timed out");
        return run;
    }
    // A crash counts as -1 rather than as whatever code Qt reports for it.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

QByteArray TestKestruneBench::downloadedFile(const QString &name) const
{
    QFile file(m_dir->filePath(name));
    // A missing file reads as empty, which never equals the payload.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestKestruneBench::downloadsByteIdentical_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("expectedName");
    QTest::newRow("8 segments, name from the URL") << QStringList() << QStringLiteral("data.bin");
    QTest::newRow("1 segment, fixed name") << QStringList{QStringLiteral("--segments"), QStringLiteral("1"),
                                                          QStringLiteral("--name"), QStringLiteral("fixed.bin")}
                                           << QStringLiteral("fixed.bin");
    QTest::newRow("32 segments") << QStringList{QStringLiteral("--segments"), QStringLiteral("32")}
                                 << QStringLiteral("data.bin");
}

void TestKestruneBench::downloadsByteIdentical()
{
    QFETCH(QStringList, options);
    QFETCH(QString, expectedName);
    const BenchRun run = runBench(QStringList{QStringLiteral("--dir"), m_dir->path()} + options
                                  + QStringList{m_server.url(QStringLiteral("/files/data.bin")).toString()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
    const QString path = QFileInfo(m_dir->filePath(expectedName)).absoluteFilePath();
    // The output must be exactly one line, such as "done 3145745 1.42 /tmp/x/data.bin". It holds
    // the size, a decimal figure and the absolute path, which is escaped so its characters match
    // literally.
    const QRegularExpression doneLine(QStringLiteral("^done %1 \\d+\\.\\d+ %2\\n$")
                                          .arg(m_content.size()).arg(QRegularExpression::escape(path)));
    QVERIFY2(doneLine.match(run.out).hasMatch(), qPrintable(run.out));
    QVERIFY(downloadedFile(expectedName) == m_content);
}

void TestKestruneBench::failuresGiveOneLineAndExitOne_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("line");
    QTest::newRow("not found") << QStringList{QStringLiteral("/missing")} << QStringLiteral("failed Not Found\n");
    QTest::newRow("no scheme") << QStringList{QStringLiteral("example.bin")}
                               << QStringLiteral("failed The URL provided is invalid. Please check the URL!\n");
    QTest::newRow("FTP address carrying a command")
        << QStringList{QStringLiteral("ftp://127.0.0.1:1/a.bin%0D%0ADELE%20/home/bob/important.txt")}
        << QStringLiteral("failed The FTP address holds a control character (such as a line break) in its path or "
                          "login; it was not used.\n");
    QTest::newRow("too many segments") << QStringList{QStringLiteral("--segments"), QStringLiteral("33"),
                                                      QStringLiteral("/files/data.bin")}
                                       << QStringLiteral("failed --segments must be 1 to 32\n");
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--fast"), QStringLiteral("/files/data.bin")}
                                    << QStringLiteral("failed Unknown option 'fast'.\n");
}

void TestKestruneBench::failuresGiveOneLineAndExitOne()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, line);
    // Paths stand for URLs of the test server.
    if (arguments.last().startsWith(QLatin1Char('/')))
        arguments.last() = m_server.url(arguments.last()).toString();
    // --dir comes first and each row's own arguments follow it, so the URL stays last.
    const BenchRun run = runBench(QStringList{QStringLiteral("--dir"), m_dir->path()} + arguments);
    // Standard output must be exactly the one failure line and nothing more.
    QCOMPARE(run.out, line);
    QCOMPARE(run.exitCode, 1);
}

void TestKestruneBench::answersCredentialsOnlyWhenGiven()
{
    TestHttpRoute route = TestHttpRoute::content(m_content);
    // The route demands these basic credentials. The first run gives none and must fail with the
    // authentication line.
    route.basicUser = "ann";
    route.basicPassword = "secret";
    m_server.setRoute("/private/data.bin", route);
    const QString url = m_server.url(QStringLiteral("/private/data.bin")).toString();

    const BenchRun refused = runBench({QStringLiteral("--dir"), m_dir->path(), url});
    QCOMPARE(refused.out, QStringLiteral("failed Authentication Failed!\n"));
    QCOMPARE(refused.exitCode, 1);

    const BenchRun accepted = runBench({QStringLiteral("--dir"), m_dir->path(), QStringLiteral("--user"),
                                        QStringLiteral("ann"), QStringLiteral("--password"),
                                        QStringLiteral("secret"), url});
    QVERIFY2(accepted.exitCode == 0, qPrintable(accepted.out + accepted.err));
    // The file is named after the last segment of the URL.
    QVERIFY(downloadedFile(QStringLiteral("data.bin")) == m_content);
}

void TestKestruneBench::credentialsStayWithTheStartServer()
{
    TestHttpServer other;
    QVERIFY2(other.start(), qPrintable(other.errorString()));
    other.setRoute("/data.bin", TestHttpRoute::content(m_content));
    m_server.setRoute("/away.bin", TestHttpRoute::redirect(302, "http://localhost:" + QByteArray::number(other.port())
                                                                     + "/data.bin"));
    const BenchRun run = runBench({QStringLiteral("--dir"), m_dir->path(), QStringLiteral("--user"),
                                   QStringLiteral("ann"), QStringLiteral("--password"), QStringLiteral("secret"),
                                   QStringLiteral("--cookie"), QStringLiteral("SID=1"),
                                   m_server.url(QStringLiteral("/away.bin")).toString()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
    // The file is named after the URL given on the command line, not after the redirect target.
    QVERIFY(downloadedFile(QStringLiteral("away.bin")) == m_content);
    // The cookie from the command line must reach the first server. No request to the second
    // server may carry the cookie or an Authorization header.
    QCOMPARE(m_server.requests("/away.bin").first().header("Cookie"), QByteArray("SID=1"));
    const QList<TestHttpRequest> elsewhere = other.requests("/data.bin");
    QVERIFY(!elsewhere.isEmpty());
    for (const TestHttpRequest &request : elsewhere) {
        QVERIFY(!request.hasHeader("Cookie"));
        QVERIFY(!request.hasHeader("Authorization"));
    }
}

void TestKestruneBench::printsTheDigest_data()
{
    QTest::addColumn<QString>("type");
    // The algorithm is kept as an int column and cast back to the enum in the test.
    QTest::addColumn<int>("algorithm");
    QTest::newRow("md5") << QStringLiteral("md5") << int(QCryptographicHash::Md5);
    QTest::newRow("sha1") << QStringLiteral("sha1") << int(QCryptographicHash::Sha1);
}

void TestKestruneBench::printsTheDigest()
{
    QFETCH(QString, type);
    QFETCH(int, algorithm);
    const BenchRun run = runBench({QStringLiteral("--dir"), m_dir->path(), QStringLiteral("--checksum"), type,
                                   m_server.url(QStringLiteral("/files/data.bin")).toString()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
    const QByteArray digest = QCryptographicHash::hash(m_content, QCryptographicHash::Algorithm(algorithm)).toHex();
    // The digest goes to standard error as the type name, a space and the lowercase hex digest.
    QVERIFY2(run.err.contains(type + QLatin1Char(' ') + QString::fromLatin1(digest) + QLatin1Char('\n')),
             qPrintable(run.err));
}

void TestKestruneBench::pauseAtResumesToAnIdenticalFile()
{
    TestHttpRoute slow = TestHttpRoute::content(m_content);
    // The route is throttled so the transfer lasts long enough for the pause at 500000 bytes to
    // happen mid-download.
    slow.bytesPerSecond = 1024 * 1024;
    m_server.setRoute("/slow/data.bin", slow);
    const BenchRun run = runBench({QStringLiteral("--dir"), m_dir->path(), QStringLiteral("--segments"),
                                   QStringLiteral("4"), QStringLiteral("--pause-at"), QStringLiteral("500000"),
                                   m_server.url(QStringLiteral("/slow/data.bin")).toString()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
    // The pause must show up on standard error, and the finished file must still equal the
    // payload.
    QVERIFY(run.err.contains(QLatin1String("paused at ")));
    QVERIFY(downloadedFile(QStringLiteral("data.bin")) == m_content);
}

void TestKestruneBench::restartAtResumesFromTheSavedOffsets()
{
    TestHttpRoute slow = TestHttpRoute::content(m_content);
    slow.bytesPerSecond = 1024 * 1024;
    m_server.setRoute("/slow/data.bin", slow);
    const QString data = m_dir->filePath(QStringLiteral("state"));
    const BenchRun run = runBench({QStringLiteral("--dir"), m_dir->path(), QStringLiteral("--segments"),
                                   QStringLiteral("4"), QStringLiteral("--restart-at"), QStringLiteral("1000000"),
                                   QStringLiteral("--data"), data,
                                   m_server.url(QStringLiteral("/slow/data.bin")).toString()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
    QVERIFY(downloadedFile(QStringLiteral("data.bin")) == m_content);

    // --data names the directory where the tool keeps its state, and the segment record is read
    // from its dataSegments file.
    QFile stateFile(data + QStringLiteral("/dataSegments"));
    QVERIFY(stateFile.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = stateFile.readAll().split('\n');
    // Empty lines are dropped before searching, including the one after the final newline.
    lines.removeAll(QByteArray());
    // The record saved at the restart is the first with ranges, after the
    // file's identity; the resumed run's notes of its file follow it.
    int recordAt = 0;
    // Skips "file:" lines and any line without a comma, so recordAt stops at the first range
    // record.
    while (recordAt < lines.size() && (lines.at(recordAt).startsWith("file:") || !lines.at(recordAt).contains(',')))
        ++recordAt;
    QVERIFY(recordAt > 0 && recordAt < lines.size());
    QVERIFY(lines.at(recordAt - 1).startsWith("file:"));
    QVERIFY(lines.at(recordAt).endsWith("data.bin"));

    // Each triple is start, end and downloaded between <*> separators. The lookahead leaves the
    // closing separator to open the next match, so adjacent triples all match. With
    // <*>0,786436,400000<*> the segment is unfinished and must resume with bytes=400000-.
    const QRegularExpression triple(QStringLiteral("<\\*>(\\d+),(\\d+),(\\d+)(?=<\\*>)"));
    QStringList resumedRanges;
    qint64 saved = 0;
    for (auto it = triple.globalMatch(QString::fromUtf8(lines.at(recordAt))); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const qint64 start = m.captured(1).toLongLong();
        const qint64 end = m.captured(2).toLongLong();
        const qint64 downloaded = m.captured(3).toLongLong();
        saved += downloaded;
        if (downloaded < end - start)
            resumedRanges << QStringLiteral("bytes=%1-").arg(start + downloaded);
    }
    // The saved counts together must reach the restart point of 1000000 bytes.
    QVERIFY(saved >= 1000000);
    QVERIFY(!resumedRanges.isEmpty());
    QStringList requestedRanges;
    for (const TestHttpRequest &request : m_server.requests("/slow/data.bin"))
        requestedRanges << QString::fromLatin1(request.header("Range"));
    // Each unfinished segment continues where its saved count ends.
    for (const QString &range : qAsConst(resumedRanges)) {
        // This is a prefix match, so a requested bytes=400000-786435 satisfies the expected
        // bytes=400000-.
        const bool requested = std::any_of(requestedRanges.cbegin(), requestedRanges.cend(),
                                           [&](const QString &r) { return r.startsWith(range); });
        QVERIFY2(requested, qPrintable(range + QLatin1String(" not in ") + requestedRanges.join(QLatin1Char(' '))));
    }
}

void TestKestruneBench::restartAtAfterTheFileWasReplaced()
{
    // The old version serves the first answer and the splits; by the restart
    // the server holds a new version of the same size.
    TestHttpRoute old = TestHttpRoute::content(m_content);
    old.etag = "\"v1\"";
    old.bytesPerSecond = 1024 * 1024;
    // The old version is used for four requests, and every later request gets the permanent new
    // version.
    m_server.setRouteOnce("/nightly/data.bin", old, 4);
    // Seed 2 gives different content of the same size.
    const QByteArray replacement = TestPayload::bytes(m_content.size(), 2);
    TestHttpRoute current = TestHttpRoute::content(replacement);
    current.etag = "\"v2\"";
    m_server.setRoute("/nightly/data.bin", current);
    const QString data = m_dir->filePath(QStringLiteral("state"));
    const BenchRun run = runBench({QStringLiteral("--dir"), m_dir->path(), QStringLiteral("--segments"),
                                   QStringLiteral("4"), QStringLiteral("--restart-at"), QStringLiteral("1000000"),
                                   QStringLiteral("--data"), data,
                                   m_server.url(QStringLiteral("/nightly/data.bin")).toString()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
    QVERIFY(downloadedFile(QStringLiteral("data.bin")) == replacement);
    // The saved record must still hold the old validator and the old size.
    const QSettings record(data + QStringLiteral("/download.ini"), QSettings::IniFormat);
    QCOMPARE(record.value(QStringLiteral("validator")).toString(), QStringLiteral("\"v1\""));
    QCOMPARE(record.value(QStringLiteral("filesize")).toLongLong(), qint64(m_content.size()));
    bool askedForTheOldVersion = false;
    for (const TestHttpRequest &request : m_server.requests("/nightly/data.bin"))
        askedForTheOldVersion = askedForTheOldVersion || request.header("If-Range") == "\"v1\"";
    QVERIFY(askedForTheOldVersion);
    // The final request carried no Range header, so the last fetch asked for the whole new file,
    // which is what ends up on disk.
    QVERIFY(!m_server.requests("/nightly/data.bin").last().hasHeader("Range"));
}

// Builds main around a QCoreApplication, since the tests need no GUI.
QTEST_GUILESS_MAIN(TestKestruneBench)
#include "tst_kestrunebench.moc"

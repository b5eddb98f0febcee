#include "WindowTestEnvironment.h"

#include "TestPayload.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

#include <csignal>
#include <memory>

// The real program interrupted while it downloads, by SIGTERM and by kill -9,
// then started again and told to resume as a user would (through the Actions
// menu on a virtual display): the file ends byte-identical and the server is
// asked only for the bytes the saved state says are missing.
class TestExitEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void terminationSavesThePausedDownloadForTheNextStart();
    void killedProgramResumesFromTheLastPeriodicSave();

private:
    QString statePath() const;
    QString downloadedPath() const { return downloads.path() + QStringLiteral("/payload.bin"); }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/payload.bin").arg(port); }
    QStringList serverLog() const;
    // start + downloaded of every unfinished segment in the newest complete record.
    QSet<qint64> missingOffsets() const;
    bool downloadRunning() const;
    void startDownloading(const QProcessEnvironment &environment);
    void resumeOnVirtualDisplay(const QSet<qint64> &expectedOffsets);
    static void stop(QProcess &process);

    std::unique_ptr<WindowTestEnvironment> environment;
    QTemporaryDir served;
    QTemporaryDir downloads;
    QProcess server;
    QProcess program;
    QByteArray payload;
    quint16 port = 0;
};

void TestExitEndToEnd::initTestCase()
{
    environment.reset(new WindowTestEnvironment);
    QVERIFY(served.isValid() && downloads.isValid());
    payload = TestPayload::bytes(3 * 1024 * 1024 + 517, 23);
    QFile source(served.path() + QStringLiteral("/payload.bin"));
    QVERIFY(source.open(QIODevice::WriteOnly) && source.write(payload) == payload.size());
    source.close();

    const QString serverPath =
        QString::fromLocal8Bit(qgetenv("KESTRUNE_BINARY_DIR")) + QStringLiteral("/tests/common/kestrune-testserver");
    server.start(serverPath, {QStringLiteral("--root"), served.path(), QStringLiteral("--rate"),
                              QStringLiteral("150000"), QStringLiteral("--log"), served.path() + QStringLiteral("/log")});
    QVERIFY2(server.waitForStarted(5000), qPrintable(server.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(server.canReadLine(), 5000);
    const QByteArray line = server.readLine().trimmed();
    QVERIFY2(line.startsWith("port "), line.constData());
    port = quint16(line.mid(5).toUInt());
}

void TestExitEndToEnd::cleanupTestCase()
{
    stop(program);
    stop(server);
}

void TestExitEndToEnd::init()
{
    environment->clearStores();
    environment->seedPreferences({{QStringLiteral("firstTime"), 22},
                                  {QStringLiteral("checkUpdate"), false},
                                  {QStringLiteral("shwstdd"), false},
                                  {QStringLiteral("sdcd"), false},
                                  {QStringLiteral("scdoc"), true},
                                  {QStringLiteral("remcomdown"), true},
                                  {QStringLiteral("savefilesto"), downloads.path()},
                                  {QStringLiteral("AllDownSamDir"), true},
                                  // "4" segments
                                  {QStringLiteral("maxsegs"), 2},
                                  {QStringLiteral("maxconcurr"), 5}});
    QFile::remove(downloadedPath());
    QFile::remove(statePath());
}

void TestExitEndToEnd::stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(15000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

QString TestExitEndToEnd::statePath() const
{
    return environment->dataHome() + QStringLiteral("/kestrune/dataSegments");
}

QStringList TestExitEndToEnd::serverLog() const
{
    QFile log(served.path() + QStringLiteral("/log"));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QSet<qint64> TestExitEndToEnd::missingOffsets() const
{
    QFile file(statePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString newest;
    const QRegularExpression complete(QStringLiteral("^(.+payload\\.bin)<\\*>(.*)<\\*>\\1$"));
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QRegularExpressionMatch match = complete.match(QString::fromUtf8(line));
        if (match.hasMatch())
            newest = match.captured(2);
    }
    QSet<qint64> offsets;
    for (const QString &triple : newest.split(QStringLiteral("<*>"), Qt::SkipEmptyParts)) {
        const QStringList numbers = triple.split(QLatin1Char(','));
        if (numbers.size() != 3)
            return {};
        const qint64 start = numbers.at(0).toLongLong();
        const qint64 done = numbers.at(2).toLongLong();
        if (done < numbers.at(1).toLongLong() - start)
            offsets << start + done;
    }
    return offsets;
}

bool TestExitEndToEnd::downloadRunning() const
{
    // The first request and at least two segment requests have reached the server.
    return serverLog().size() >= 3 && QFileInfo(downloadedPath()).size() == payload.size();
}

void TestExitEndToEnd::startDownloading(const QProcessEnvironment &processEnvironment)
{
    program.setProcessEnvironment(processEnvironment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(WindowTestEnvironment::programPath(), {url()});
    QVERIFY2(program.waitForStarted(5000), qPrintable(program.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(downloadRunning(), 20000);
}

void TestExitEndToEnd::resumeOnVirtualDisplay(const QSet<qint64> &expectedOffsets)
{
    // Both come with the test packages of scripts/install-deps.sh; without
    // them the resume, the core of this test, would go unchecked.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty()
                 && !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(),
             "xvfb-run and xdotool are needed to resume as a user does");

    const int logBefore = serverLog().size();
    // Alt opens the menu bar; Actions is its third menu and Resume its first
    // entry. Keys can be lost while the window settles, so the menu is tried
    // again until the server sees the resumed requests; another Resume of a
    // download already resuming changes nothing.
    const QString script = QStringLiteral(
        "\"$0\" --autorun & pid=$!\n"
        "echo \"pid $pid\"\n"
        "w=$(timeout 20 xdotool search --sync --onlyvisible --name 'Kestrune Download Manager' | head -n 1)\n"
        "[ -n \"$w\" ] || { kill $pid; exit 3; }\n"
        "for try in 1 2 3 4 5 6 7 8 9 10; do\n"
        "  [ \"$(wc -l < \"$1\")\" -gt \"$2\" ] && break\n"
        "  xdotool windowactivate --sync \"$w\" 2>/dev/null || xdotool windowfocus --sync \"$w\"\n"
        "  xdotool key --delay 200 Escape Escape alt Right Right Down Return\n"
        "  sleep 2\n"
        "done\n"
        "wait $pid\n"
        "echo \"exit $?\"\n");
    QProcessEnvironment processEnvironment = environment->processEnvironment();
    processEnvironment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // The window draws nothing with OpenGL; loading the software GL driver
    // only brings its leaks into the sanitized run.
    processEnvironment.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
    program.setProcessEnvironment(processEnvironment);
    program.setProcessChannelMode(QProcess::SeparateChannels);
    program.start(QStringLiteral("xvfb-run"),
                  {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1280x1024x24"),
                   QStringLiteral("bash"), QStringLiteral("-c"), script, WindowTestEnvironment::programPath(),
                   served.path() + QStringLiteral("/log"), QString::number(logBefore)});
    QVERIFY2(program.waitForStarted(5000), qPrintable(program.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(program.canReadLine(), 10000);
    const QByteArray pidLine = program.readLine().trimmed();
    QVERIFY2(pidLine.startsWith("pid "), pidLine.constData());
    const qint64 pid = pidLine.mid(4).toLongLong();

    const QString history = environment->configHome() + QStringLiteral("/kestRune_FINDOWN/kestRune.conf");
    QTRY_VERIFY_WITH_TIMEOUT(QSettings(history, QSettings::IniFormat).value(QStringLiteral("finLength")).toInt() == 1,
                             60000);
    QFile downloaded(downloadedPath());
    QVERIFY(downloaded.open(QIODevice::ReadOnly));
    QVERIFY2(downloaded.readAll() == payload, "the resumed file differs from the served one");

    QSet<qint64> askedFrom;
    const QRegularExpression range(QStringLiteral("bytes=(\\d+)-"));
    for (const QString &line : serverLog().mid(logBefore)) {
        const QRegularExpressionMatch match = range.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        askedFrom << match.captured(1).toLongLong();
    }
    QCOMPARE(askedFrom, expectedOffsets);

    QVERIFY(::kill(pid_t(pid), SIGTERM) == 0);
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.readAll().trimmed(), QByteArray("exit 0"));
}

void TestExitEndToEnd::terminationSavesThePausedDownloadForTheNextStart()
{
    startDownloading(environment->processEnvironment());
    // The confirmation on exit is on: a termination still asks nothing.
    program.terminate();
    QVERIFY(program.waitForFinished(15000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);

    const QSettings list(environment->configHome() + QStringLiteral("/kestRune_ALLDOWN/kestRune.conf"),
                         QSettings::IniFormat);
    QCOMPARE(list.value(QStringLiteral("currLength")).toInt(), 1);
    QCOMPARE(list.value(QStringLiteral("0cstatus")).toInt(), 9);
    const QSettings interfaceStore(environment->configHome() + QStringLiteral("/kestRune Interface/kestRune.conf"),
                                   QSettings::IniFormat);
    QVERIFY(interfaceStore.value(QStringLiteral("hasPausedEntries")).toBool());
    const QSet<qint64> offsets = missingOffsets();
    QVERIFY(!offsets.isEmpty());

    resumeOnVirtualDisplay(offsets);
}

void TestExitEndToEnd::killedProgramResumesFromTheLastPeriodicSave()
{
    QProcessEnvironment processEnvironment = environment->processEnvironment();
    processEnvironment.insert(QStringLiteral("KESTRUNE_SAVE_INTERVAL_MS"), QStringLiteral("700"));
    startDownloading(processEnvironment);
    QTRY_VERIFY_WITH_TIMEOUT(!missingOffsets().isEmpty(), 10000);
    program.kill();
    QVERIFY(program.waitForFinished(5000));

    resumeOnVirtualDisplay(missingOffsets());
}

QTEST_GUILESS_MAIN(TestExitEndToEnd)
#include "TestExitEndToEnd.moc"

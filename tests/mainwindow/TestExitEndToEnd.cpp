#include "WindowTestEnvironment.h"

#include "TestPayload.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <memory>

// The real program interrupted while it downloads, by SIGTERM and by kill -9,
// then started again and told to resume as a user would (through the Actions
// menu on a virtual display): the file ends byte-identical and the server is
// asked only for the bytes the saved state says are missing. Killed before
// any save of its progress, a download goes on only in the file it made,
// never in one put at its name since.
class TestExitEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void terminationSavesThePausedDownloadForTheNextStart();
    void killedProgramResumesFromTheLastPeriodicSave();
    void killedBeforeAnySaveLeavesAFilePutAtItsNameAlone();
    void killedRightAfterAQueuedStartMadeItsFileGoesOnInIt();

private:
    QString statePath() const;
    QString downloadedPath() const { return downloads.path() + QStringLiteral("/payload.bin"); }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/payload.bin").arg(port); }
    QStringList serverLog() const;
    // start + downloaded of every unfinished segment in the newest complete record.
    QSet<qint64> missingOffsets() const;
    bool downloadRunning() const;
    void startDownloading(const QProcessEnvironment &environment);
    // Resumes as a user does and waits until the history holds the
    // download of that name; the server's log lines of the resumed run.
    void resumeOnVirtualDisplay(const QString &finishedName, QStringList *resumedLog);
    bool historyHolds(const QString &name) const;
    void resumeOnVirtualDisplay(const QSet<qint64> &expectedOffsets);
    // Saves of the download's progress only after a minute; the list's
    // saves after delay milliseconds.
    QProcessEnvironment withoutProgressSaves(int listSaveDelay) const;
    QString listValue(int index, const QString &field) const;
    // The file at path holds the served bytes.
    bool holdsThePayload(const QString &path) const;
    // kill -9 the moment the file at path is made and given its size, all
    // zeros yet.
    void killOnceReserved(const QString &path, qint64 size);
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
    // What an earlier test left, beside names included.
    const QStringList left = QDir(downloads.path()).entryList(QDir::Files);
    for (const QString &name : left)
        QFile::remove(downloads.filePath(name));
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

void TestExitEndToEnd::resumeOnVirtualDisplay(const QString &finishedName, QStringList *resumedLog)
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
    // A failed check leaves no instance behind to take the next test's starts.
    const auto leaveNoInstance = qScopeGuard([this, pid] {
        if (QTest::currentTestFailed()) {
            ::kill(pid_t(pid), SIGKILL);
            stop(program);
        }
    });

    QTRY_VERIFY_WITH_TIMEOUT(historyHolds(finishedName), 60000);
    *resumedLog = serverLog().mid(logBefore);

    QVERIFY(::kill(pid_t(pid), SIGTERM) == 0);
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.readAll().trimmed(), QByteArray("exit 0"));
}

void TestExitEndToEnd::resumeOnVirtualDisplay(const QSet<qint64> &expectedOffsets)
{
    QStringList resumedLog;
    resumeOnVirtualDisplay(QStringLiteral("payload.bin"), &resumedLog);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(holdsThePayload(downloadedPath()), "the resumed file differs from the served one");

    QSet<qint64> askedFrom;
    const QRegularExpression range(QStringLiteral("bytes=(\\d+)-"));
    for (const QString &line : qAsConst(resumedLog)) {
        const QRegularExpressionMatch match = range.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        askedFrom << match.captured(1).toLongLong();
    }
    QCOMPARE(askedFrom, expectedOffsets);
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

bool TestExitEndToEnd::holdsThePayload(const QString &path) const
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll() == payload;
}

bool TestExitEndToEnd::historyHolds(const QString &name) const
{
    const QSettings history(environment->configHome() + QStringLiteral("/kestRune_FINDOWN/kestRune.conf"),
                            QSettings::IniFormat);
    const int count = history.value(QStringLiteral("finLength")).toInt();
    for (int i = 0; i < count; ++i) {
        if (history.value(QString::number(i) + QStringLiteral("name")).toString() == name)
            return true;
    }
    return false;
}

QProcessEnvironment TestExitEndToEnd::withoutProgressSaves(int listSaveDelay) const
{
    QProcessEnvironment processEnvironment = environment->processEnvironment();
    processEnvironment.insert(QStringLiteral("KESTRUNE_SAVE_INTERVAL_MS"), QStringLiteral("60000"));
    processEnvironment.insert(QStringLiteral("KESTRUNE_SAVE_ONCE_DELAY_MS"), QStringLiteral("60000"));
    processEnvironment.insert(QStringLiteral("KESTRUNE_LIST_SAVE_DELAY_MS"), QString::number(listSaveDelay));
    return processEnvironment;
}

QString TestExitEndToEnd::listValue(int index, const QString &field) const
{
    return QSettings(environment->configHome() + QStringLiteral("/kestRune_ALLDOWN/kestRune.conf"),
                     QSettings::IniFormat)
        .value(QString::number(index) + field)
        .toString();
}

void TestExitEndToEnd::killOnceReserved(const QString &path, qint64 size)
{
    QElapsedTimer waited;
    waited.start();
    // Looked for without pause: the kill must come before the program's
    // next save, however loaded the machine.
    while (QFileInfo(path).size() != size && waited.elapsed() < 60000 && program.state() == QProcess::Running)
        QThread::yieldCurrentThread();
    program.kill();
    QVERIFY(program.waitForFinished(5000));
    QCOMPARE(QFileInfo(path).size(), size);
}

void TestExitEndToEnd::killedBeforeAnySaveLeavesAFilePutAtItsNameAlone()
{
    program.setProcessEnvironment(withoutProgressSaves(300));
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(WindowTestEnvironment::programPath(), {url()});
    QVERIFY2(program.waitForStarted(5000), qPrintable(program.errorString()));
    // The list on disk holds it running in a file it made; no save of its
    // progress came yet.
    QTRY_VERIFY_WITH_TIMEOUT(listValue(0, QStringLiteral("fileWritten")) == QLatin1String("true"), 20000);
    program.kill();
    QVERIFY(program.waitForFinished(5000));
    QVERIFY(missingOffsets().isEmpty());

    // The user puts a file of their own at the name.
    const QByteArray users = "the user's own file";
    QVERIFY(QFile::remove(downloadedPath()));
    QFile own(downloadedPath());
    QVERIFY(own.open(QIODevice::WriteOnly) && own.write(users) == users.size());
    own.close();

    QStringList resumedLog;
    resumeOnVirtualDisplay(QStringLiteral("payload(1).bin"), &resumedLog);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(own.open(QIODevice::ReadOnly));
    QCOMPARE(own.readAll(), users);
    QVERIFY2(holdsThePayload(downloads.path() + QStringLiteral("/payload(1).bin")),
             "the download beside the user's file differs from the served one");
}

void TestExitEndToEnd::killedRightAfterAQueuedStartMadeItsFileGoesOnInIt()
{
    // One download at a time: the second waits in the queue until the first,
    // a short one, ends.
    environment->seedPreferences({{QStringLiteral("maxconcurr"), 1}});
    const QString firstPath = downloads.path() + QStringLiteral("/first.bin");
    QFile::remove(firstPath);
    QFile first(served.path() + QStringLiteral("/first.bin"));
    QVERIFY(first.open(QIODevice::WriteOnly) && first.write(TestPayload::bytes(400 * 1024, 29)) == 400 * 1024);
    first.close();

    program.setProcessEnvironment(withoutProgressSaves(1000));
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(WindowTestEnvironment::programPath(),
                  {QStringLiteral("http://127.0.0.1:%1/first.bin").arg(port)});
    QVERIFY2(program.waitForStarted(5000), qPrintable(program.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(firstPath), 20000);
    QProcess later;
    later.setProcessEnvironment(environment->processEnvironment());
    later.start(WindowTestEnvironment::programPath(), {url()});
    QVERIFY(later.waitForFinished(20000));
    QCOMPARE(later.exitCode(), 0);
    // Listed as queued on disk, so that its hand-over is settled and only
    // the list knows of it.
    QTRY_VERIFY_WITH_TIMEOUT(listValue(0, QStringLiteral("fname")) == QLatin1String("payload.bin")
                                 && listValue(0, QStringLiteral("cstatus")) == QLatin1String("6"),
                             20000);
    QVERIFY(!QFileInfo::exists(downloadedPath()));
    killOnceReserved(downloadedPath(), payload.size());
    // The list on disk never learned that it made its file.
    QVERIFY(listValue(0, QStringLiteral("fileWritten")) != QLatin1String("true"));

    QStringList resumedLog;
    resumeOnVirtualDisplay(QStringLiteral("payload.bin"), &resumedLog);
    if (QTest::currentTestFailed())
        return;
    // Its own file, whole; no file of zeros beside it.
    QVERIFY2(holdsThePayload(downloadedPath()), "the resumed file differs from the served one");
    QVERIFY(!QFileInfo::exists(downloads.path() + QStringLiteral("/payload(1).bin")));
}

QTEST_GUILESS_MAIN(TestExitEndToEnd)
#include "TestExitEndToEnd.moc"

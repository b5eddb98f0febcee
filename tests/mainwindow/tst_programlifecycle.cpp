#include "FileEvents.h"
#include "ProgramTestSupport.h"
#include "WindowTestEnvironment.h"
#include "mainwindow/DownloadStatus.h"
#include "mainwindow/HandOverConnection.h"
#include "mainwindow/SingleApplication.h"
#include "settings/IniStoreWriter.h"

#include <QDir>
#include <QHash>
#include <QProcess>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QLockFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QSettings>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <memory>
#include <unistd.h>
#include <vector>

using ProgramTestSupport::historyUrls;
using ProgramTestSupport::listedUrls;

// The real program from start to end: orderly exit on a termination signal,
// crash log on a fault.
class TestProgramLifecycle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void terminationSignalsExitInOrder_data();
    void terminationSignalsExitInOrder();
    void faultWritesCrashLogAndEndsBySignal_data();
    void faultWritesCrashLogAndEndsBySignal();
    void plantedSymlinkDoesNotRedirectCrashLog();
    void videoIdStartEndsAtOnceWhileTheGrabberIsOff();
    void refusedHandOverLeavesTheManagerRunning_data();
    void refusedHandOverLeavesTheManagerRunning();
    void burstOfLaterStartsIsTakenWhole();
    void laterStartThatExitedZeroSurvivesTheInstanceEnd_data();
    void laterStartThatExitedZeroSurvivesTheInstanceEnd();
    void endedDownloadsOfAKilledBurstAreKeptOnce_data();
    void endedDownloadsOfAKilledBurstAreKeptOnce();
    void silentClientsUnderALowDescriptorLimitLeaveTheInstanceAnswering();
    void secretsLeaveTheVisibleCommandLine();
    void browserHostAnswersOnlyForADownloadThatSurvivesAKill_data();
    void browserHostAnswersOnlyForADownloadThatSurvivesAKill();
    void withoutAJournalTheHostIsAnsweredOnceTheListHoldsTheDownload_data();
    void withoutAJournalTheHostIsAnsweredOnceTheListHoldsTheDownload();
    void aDownloadNoStoreHeldIsNotTakenAtTheEnd();
    void anUnjournaledOwnDownloadWaitsForTheList();
    void aDownloadItsHostGaveUpOnIsNeverFetched();

private:
    // Starts kestrune through a shell that reports how it ended; returns its pid
    // once the program catches the signal a test is about to send.
    qint64 startProgram(QProcess &shell, int signalNumber, const QString &shellPrefix = QString());
    // "exit N" or "signal N" as the shell saw it; a program that hangs is killed.
    QString waitForEnd(QProcess &shell, qint64 pid);

    // Its programs write their crash log into it, not to the one fixed path
    // that other runs of this test would share.
    std::unique_ptr<WindowTestEnvironment> environment;
};

void TestProgramLifecycle::initTestCase()
{
    environment.reset(new WindowTestEnvironment);
}

void TestProgramLifecycle::init()
{
    environment->clearStores();
    environment->seedCurrentSchema();
}

namespace {
// Longest wait for a start to catch its signals: one that loads a long list
// takes over half a minute beside other copies of this test on a loaded machine.
const int startBoundMs = 180000;

// How long the running instance takes to acknowledge a hand-over, which is
// not confirmed and so not acted on; a large number when it never answers.
qint64 unconfirmedHandOverMs()
{
    QElapsedTimer clock;
    clock.start();
    QLocalSocket probe;
    probe.connectToServer(SingleApplication::channelName());
    if (!probe.waitForConnected(5000))
        return 1000000;
    probe.write(HandOverClient::frame(QStringLiteral("http://127.0.0.1:1/probe")));
    if (!probe.waitForReadyRead(5000))
        return 1000000;
    return clock.elapsed();
}

// Folders put where stores are written (the hand-over journal, the list on
// disk), so that none of them can be; false when one cannot be put there.
bool plantFoldersAt(const QStringList &paths)
{
    return std::all_of(paths.cbegin(), paths.cend(), [](const QString &path) {
        QFile::remove(path);
        return QDir().mkpath(path);
    });
}

// The process that holds the instance lock; 0 when none does.
qint64 lockHolder()
{
    qint64 pid = 0;
    QString hostName;
    QString application;
    return QLockFile(SingleApplication::lockFilePath()).getLockInfo(&pid, &hostName, &application) ? pid : 0;
}

}

qint64 TestProgramLifecycle::startProgram(QProcess &shell, int signalNumber, const QString &shellPrefix)
{
    shell.setProcessEnvironment(environment->processEnvironment());
    shell.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"),
                 shellPrefix + QStringLiteral("\"$0\" --autorun & child=$!; echo \"pid $child\"; wait $child; status=$?; "
                                "if [ $status -gt 128 ]; then echo \"signal $((status - 128))\"; "
                                "else echo \"exit $status\"; fi"),
                 WindowTestEnvironment::programPath()});
    if (!shell.waitForStarted(5000) || !shell.waitForReadyRead(5000))
        return -1;
    const qint64 pid = QString::fromLatin1(shell.readLine()).section(QLatin1Char(' '), 1).trimmed().toLongLong();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < startBoundMs) {
        if (ProgramTestSupport::catchesSignal(pid, signalNumber))
            return pid;
        QTest::qWait(20);
    }
    // Nothing is left behind to answer the next test in its place.
    if (pid > 0) {
        ::kill(pid_t(pid), SIGKILL);
        shell.waitForFinished(10000);
    }
    return -1;
}

QString TestProgramLifecycle::waitForEnd(QProcess &shell, qint64 pid)
{
    if (!shell.waitForFinished(60000)) {
        ::kill(pid_t(pid), SIGKILL);
        shell.waitForFinished(5000);
        return QStringLiteral("still running");
    }
    return QString::fromLatin1(shell.readAllStandardOutput()).trimmed();
}

void TestProgramLifecycle::terminationSignalsExitInOrder_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

void TestProgramLifecycle::terminationSignalsExitInOrder()
{
    QFETCH(int, signalNumber);
    // Confirmation on close is on: a signal still asks nothing.
    environment->seedPreferences({{QStringLiteral("scdoc"), true}});
    QProcess shell;
    const qint64 pid = startProgram(shell, signalNumber);
    QVERIFY(pid > 0);
    QCOMPARE(::kill(pid_t(pid), signalNumber), 0);
    QCOMPARE(waitForEnd(shell, pid), QStringLiteral("exit 0"));
    QVERIFY(!QString::fromLocal8Bit(shell.readAllStandardError()).contains(QLatin1String("QThread: Destroyed")));

    // The exit path saved the window state.
    QSettings interface(QStringLiteral("kestRune Interface"), QStringLiteral("kestRune"));
    QVERIFY(interface.contains(QStringLiteral("appWidth")));
}

void TestProgramLifecycle::faultWritesCrashLogAndEndsBySignal_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGSEGV") << int(SIGSEGV);
    QTest::newRow("SIGABRT") << int(SIGABRT);
}

void TestProgramLifecycle::faultWritesCrashLogAndEndsBySignal()
{
    QFETCH(int, signalNumber);
    QFile::remove(environment->crashLog());
    QProcess shell;
    const qint64 pid = startProgram(shell, signalNumber);
    QVERIFY(pid > 0);
    QCOMPARE(::kill(pid_t(pid), signalNumber), 0);
    QCOMPARE(waitForEnd(shell, pid), QStringLiteral("signal %1").arg(signalNumber));

    QFile log(environment->crashLog());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString firstLine = QString::fromLocal8Bit(log.readLine());
    const QString program = QFileInfo(WindowTestEnvironment::programPath()).canonicalFilePath();
    QCOMPARE(firstLine, QStringLiteral("stack trace for %1 pid=%2\n").arg(program).arg(pid));
    QCOMPARE(log.permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
}

void TestProgramLifecycle::plantedSymlinkDoesNotRedirectCrashLog()
{
    const QString logPath = environment->crashLog();
    QFile::remove(logPath);
    QTemporaryDir victimDir;
    const QString victim = victimDir.filePath(QStringLiteral("victim"));
    QFile victimFile(victim);
    QVERIFY(victimFile.open(QIODevice::WriteOnly));
    victimFile.write("keep me");
    victimFile.close();
    QVERIFY(QFile::link(victim, logPath));
    const auto removeLink = qScopeGuard([&logPath] { QFile::remove(logPath); });

    QProcess shell;
    const qint64 pid = startProgram(shell, SIGSEGV);
    QVERIFY(pid > 0);
    QCOMPARE(::kill(pid_t(pid), SIGSEGV), 0);
    QCOMPARE(waitForEnd(shell, pid), QStringLiteral("signal %1").arg(SIGSEGV));
    QVERIFY(victimFile.open(QIODevice::ReadOnly));
    QCOMPARE(victimFile.readAll(), QByteArray("keep me"));
}

void TestProgramLifecycle::videoIdStartEndsAtOnceWhileTheGrabberIsOff()
{
    environment->seedPreferences({{QStringLiteral("autoStartGrabber"), false}});
    QProcess program;
    program.setProcessEnvironment(environment->processEnvironment());
    program.start(WindowTestEnvironment::programPath(),
                  {QStringLiteral("http://127.0.0.1:1/watch"), QStringLiteral("-g"), QStringLiteral("abcdefghijk")});
    const bool ended = program.waitForFinished(10000);
    if (!ended) {
        program.kill();
        program.waitForFinished(5000);
    }
    QVERIFY2(ended, "a video-id start with the grabber off must not open the window");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

void TestProgramLifecycle::refusedHandOverLeavesTheManagerRunning_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("blob") << "blob:http://127.0.0.1/1f2e";
    QTest::newRow("unknown scheme") << "bogus://x";
    QTest::newRow("no scheme") << "www.example.com/f.iso";
}

void TestProgramLifecycle::refusedHandOverLeavesTheManagerRunning()
{
    QFETCH(QString, address);
    // Started at once, so that the start routine refuses the address with its box.
    environment->seedPreferences({{QStringLiteral("shwstdd"), false}});
    QProcess shell;
    const qint64 pid = startProgram(shell, SIGTERM);
    QVERIFY(pid > 0);

    // The box opened inside the channel's read handler; once the later start
    // went away, the box's event loop deleted the connection under it.
    const auto handOver = [&](const QStringList &arguments) {
        QProcess later;
        later.setProcessEnvironment(environment->processEnvironment());
        later.start(WindowTestEnvironment::programPath(), arguments);
        return later.waitForFinished(15000) && later.exitStatus() == QProcess::NormalExit && later.exitCode() == 0;
    };
    QVERIFY(handOver({address}));
    // Read while the box is open: the manager still answers.
    QVERIFY(handOver({}));
    QVERIFY(handOver({address}));
    QCOMPARE(::kill(pid_t(pid), SIGTERM), 0);
    QCOMPARE(waitForEnd(shell, pid), QStringLiteral("exit 0"));
}

void TestProgramLifecycle::burstOfLaterStartsIsTakenWhole()
{
    // A browser handing over a page's links starts the program once per link,
    // all at the same moment.
    const int starts = 200;
    QTemporaryDir served;
    QTemporaryDir downloads;
    QSet<QString> urls;
    QProcess server;
    const quint16 port = ProgramTestSupport::startTestServer(server, served.path());
    QVERIFY(port != 0);
    const auto stopServer = qScopeGuard([&server] { ProgramTestSupport::stop(server); });
    for (int i = 0; i < starts; ++i) {
        const QString name = QStringLiteral("f%1.bin").arg(i, 3, 10, QLatin1Char('0'));
        QFile file(served.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(1024, char('a' + i % 26)));
        urls << QStringLiteral("http://127.0.0.1:%1/%2").arg(port).arg(name);
    }
    // Started at once: with the New Download dialog, every link after the
    // first would be dropped while it is open.
    environment->seedPreferences({{QStringLiteral("shwstdd"), false},
                                  {QStringLiteral("sdcd"), false},
                                  {QStringLiteral("savefilesto"), downloads.path()},
                                  {QStringLiteral("maxconcurr"), 5}});
    QProcess shell;
    const qint64 pid = startProgram(shell, SIGTERM);
    QVERIFY(pid > 0);
    // A failed check leaves no instance behind to answer the next test.
    const auto endInstance = qScopeGuard([&shell, pid] {
        if (shell.state() != QProcess::NotRunning) {
            ::kill(pid_t(pid), SIGKILL);
            shell.waitForFinished(10000);
        }
    });

    std::vector<std::unique_ptr<QProcess>> later;
    for (const QString &url : qAsConst(urls)) {
        later.emplace_back(new QProcess);
        later.back()->setProcessEnvironment(environment->processEnvironment());
        later.back()->start(WindowTestEnvironment::programPath(), {url});
    }
    int taken = 0;
    for (const std::unique_ptr<QProcess> &start : later) {
        if (start->waitForFinished(60000) && start->exitStatus() == QProcess::NormalExit && start->exitCode() == 0)
            ++taken;
        else
            qWarning() << start->exitCode() << start->readAllStandardError();
    }
    QCOMPARE(taken, starts);

    const QString listPath = environment->configHome() + QStringLiteral("/kestRune_ALLDOWN/kestRune.conf");
    const auto listedUrls = [&listPath] { return ProgramTestSupport::listedUrls(listPath); };
    // While it works through them, the instance still answers at once. A
    // loaded machine may hold up this test or the instance now and then: most
    // answers come soon, and none waits behind a stall.
    QList<qint64> answerMs;
    const int answersAsked = 10;
    const auto answeredWhileListing = [&] {
        answerMs << unconfirmedHandOverMs();
        return listedUrls() == urls && answerMs.size() >= answersAsked;
    };
    QTRY_VERIFY_WITH_TIMEOUT(answeredWhileListing(), 60000);
    std::sort(answerMs.begin(), answerMs.end());
    QStringList shown;
    for (qint64 ms : qAsConst(answerMs))
        shown << QString::number(ms);
    const QString answers = QStringLiteral("answers in ms: ") + shown.join(QLatin1Char(' '));
    QVERIFY2(answerMs.at(answerMs.size() / 2) < 500, qPrintable(answers));
    QVERIFY2(answerMs.last() < 3000, qPrintable(answers));
    QCOMPARE(::kill(pid_t(pid), SIGTERM), 0);
    QCOMPARE(waitForEnd(shell, pid), QStringLiteral("exit 0"));
}

void TestProgramLifecycle::laterStartThatExitedZeroSurvivesTheInstanceEnd_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGKILL") << int(SIGKILL);
}

void TestProgramLifecycle::laterStartThatExitedZeroSurvivesTheInstanceEnd()
{
    QFETCH(int, signalNumber);
    // Nothing answers there: each download fails at once and stays listed.
    environment->seedPreferences({{QStringLiteral("shwstdd"), false},
                                  {QStringLiteral("sdcd"), false},
                                  {QStringLiteral("remcancdown"), true}});
    QProcess shell;
    const qint64 pid = startProgram(shell, SIGTERM);
    QVERIFY(pid > 0);

    // The instance ends in the middle of a burst of later starts.
    const int starts = 120;
    std::vector<std::unique_ptr<QProcess>> later;
    QSignalSpy firstEnded(&shell, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished));
    for (int i = 0; i < starts; ++i) {
        later.emplace_back(new QProcess);
        later.back()->setProcessEnvironment(environment->processEnvironment());
        later.back()->start(WindowTestEnvironment::programPath(),
                            {QStringLiteral("http://127.0.0.1:1/burst-%1.bin").arg(i)});
        if (i == starts / 3)
            QCOMPARE(::kill(pid_t(pid), signalNumber), 0);
    }
    QVERIFY(shell.waitForFinished(30000));

    // A later start that found no instance any more became the next one.
    QSet<QString> taken;
    QProcess *nextInstance = nullptr;
    for (int i = 0; i < starts; ++i) {
        QProcess &start = *later.at(size_t(i));
        const QString url = QStringLiteral("http://127.0.0.1:1/burst-%1.bin").arg(i);
        if (!start.waitForFinished(15000)) {
            QVERIFY2(!nextInstance, "two instances run on one configuration folder");
            nextInstance = &start;
            taken << url;
        } else if (start.exitStatus() == QProcess::NormalExit && start.exitCode() == 0) {
            taken << url;
        }
    }
    QVERIFY(!taken.isEmpty());
    QProcess restarted;
    qint64 instancePid = 0;
    const auto endRestarted = qScopeGuard([&restarted, &instancePid] {
        if (restarted.state() != QProcess::NotRunning && instancePid > 0) {
            ::kill(pid_t(instancePid), SIGKILL);
            restarted.waitForFinished(10000);
        }
    });
    if (nextInstance) {
        instancePid = nextInstance->processId();
    } else {
        instancePid = startProgram(restarted, SIGTERM);
        QVERIFY(instancePid > 0);
    }
    QTRY_VERIFY_WITH_TIMEOUT(ProgramTestSupport::catchesSignal(instancePid, SIGTERM), 15000);
    const QString listPath = environment->configHome() + QStringLiteral("/kestRune_ALLDOWN/kestRune.conf");
    QTRY_VERIFY_WITH_TIMEOUT(listedUrls(listPath).contains(taken), 30000);
    QCOMPARE(::kill(pid_t(instancePid), SIGTERM), 0);
    if (nextInstance)
        QVERIFY(nextInstance->waitForFinished(30000));
    else
        QCOMPARE(waitForEnd(restarted, instancePid), QStringLiteral("exit 0"));
    const QSet<QString> listed = listedUrls(listPath);
    QVERIFY(listed.contains(taken));
    // Each once: the journal's replay never lists a download twice.
    const QSettings list(listPath, QSettings::IniFormat);
    QCOMPARE(list.value(QStringLiteral("currLength")).toInt(), listed.size());
}

namespace {
// A stored list of paused downloads nobody serves, long enough that each
// save of it takes the writer a while.
bool seedLongList(const QString &path, int count)
{
    IniStoreWriter store(path);
    const QStringList texts{QStringLiteral("fname"), QStringLiteral("furl"), QStringLiteral("fsize"),
                            QStringLiteral("durl"), QStringLiteral("flocation"), QStringLiteral("filesize"),
                            QStringLiteral("percent"), QStringLiteral("referrer"), QStringLiteral("downId"),
                            QStringLiteral("oldfname"), QStringLiteral("fdownloaded"), QStringLiteral("postData"),
                            QStringLiteral("cookie"), QStringLiteral("dateStarted"), QStringLiteral("dateFinished"),
                            QStringLiteral("userAgent"), QStringLiteral("chash")};
    const QStringList numbers{QStringLiteral("tsegs"), QStringLiteral("tsegsInit"), QStringLiteral("segsUsed"),
                              QStringLiteral("hashType"), QStringLiteral("isScheduled"), QStringLiteral("queueNum"),
                              QStringLiteral("schedOrder")};
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("stored%1.iso").arg(i);
        for (const QString &word : texts)
            store.add(i, word, QString());
        store.add(i, QStringLiteral("fname"), name);
        store.add(i, QStringLiteral("oldfname"), name);
        store.add(i, QStringLiteral("furl"), QStringLiteral("/nonexistent/") + name);
        store.add(i, QStringLiteral("flocation"), QStringLiteral("/nonexistent"));
        store.add(i, QStringLiteral("durl"), QStringLiteral("http://127.0.0.1:1/") + name);
        store.add(i, QStringLiteral("downId"), QStringLiteral("01-12-2026 10:00:00 ") + name);
        store.add(i, QStringLiteral("percent"), QStringLiteral("0%"));
        for (const QString &word : numbers)
            store.add(i, word, 0);
        store.add(i, QStringLiteral("cstatus"), 3);
    }
    store.add(QStringLiteral("currLength"), count);
    return store.commit();
}

// The downloads a stored list holds as still to do: the status of each, by
// its address.
QHash<QString, int> listedToDo(const QString &listPath)
{
    const QString count = QStringLiteral("currLength");
    const QString status = QStringLiteral("cstatus");
    const QString url = QStringLiteral("durl");
    const QHash<QString, QString> texts = ProgramTestSupport::storedTexts(
        listPath, [&](const QString &key) { return key == count || key.endsWith(status) || key.endsWith(url); });
    QHash<QString, int> toDo;
    const int entries = texts.value(count).toInt();
    for (int i = 0; i < entries; ++i) {
        const int listed = texts.value(QString::number(i) + status).toInt();
        if (!DownloadStatus::hasEnded(listed))
            toDo.insert(texts.value(QString::number(i) + url), listed);
    }
    return toDo;
}

// The addresses of the hand-overs a journal says ended.
QSet<QString> endedInJournal(const QString &journalPath)
{
    QFile journal(journalPath);
    if (!journal.open(QIODevice::ReadOnly))
        return {};
    QHash<QByteArray, QString> urlOfToken;
    QSet<QByteArray> endedTokens;
    for (const QByteArray &line : journal.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() >= 3 && fields.at(0) == "T") {
            const QString message = QString::fromUtf8(QByteArray::fromBase64(fields.at(2)));
            urlOfToken.insert(fields.at(1), message.section(QStringLiteral("<*>"), 0, 0));
        } else if (fields.size() >= 2 && fields.at(0) == "E") {
            endedTokens.insert(fields.at(1));
        }
    }
    QSet<QString> urls;
    for (const QByteArray &token : qAsConst(endedTokens))
        urls << urlOfToken.value(token);
    return urls;
}

// How many whole copies of each served file a folder holds, under its own
// name or a numbered one ("f007(1).bin"), by the served name.
QHash<QString, int> wholeCopies(const QString &folder, const QHash<QString, QByteArray> &served)
{
    QHash<QString, int> copies;
    const QStringList names = QDir(folder).entryList(QDir::Files);
    for (const QString &name : names) {
        QString servedName = name;
        servedName.remove(QRegularExpression(QStringLiteral("\\(\\d+\\)(?=\\.bin$)")));
        QFile file(QDir(folder).filePath(name));
        if (served.contains(servedName) && file.open(QIODevice::ReadOnly) && file.readAll() == served.value(servedName))
            ++copies[servedName];
    }
    return copies;
}
}

void TestProgramLifecycle::endedDownloadsOfAKilledBurstAreKeptOnce_data()
{
    QTest::addColumn<int>("starts");
    // Downloads ended before the kill -9, while later starts still come;
    // 0: once every start ended.
    QTest::addColumn<int>("killAfter");
    // Downloads the stored list holds before; 0: the list is never saved.
    QTest::addColumn<int>("storedEntries");
    QTest::newRow("killed during the burst") << 90 << 30 << 0;
    QTest::newRow("killed right after the burst") << 80 << 0 << 0;
    QTest::newRow("more ended than the history holds") << 160 << 110 << 0;
    QTest::newRow("long list, killed as a save landed") << 150 << 40 << 100000;
}

// Small files handed over by a burst of later starts, the instance killed
// with none of them in the list on disk, or, with a long list whose every
// save takes a while, right after a save landed that was copied while most
// of them still ran: each acknowledged download is whole once after the next
// start, none fetched again beside the copy that ended, none listed to do;
// only one the saved list held to do, and not ended at the kill, may wait
// again, queued or paused.
void TestProgramLifecycle::endedDownloadsOfAKilledBurstAreKeptOnce()
{
    QFETCH(int, starts);
    QFETCH(int, killAfter);
    QFETCH(int, storedEntries);
    QTemporaryDir served;
    QTemporaryDir downloads;
    QProcess server;
    const quint16 port = ProgramTestSupport::startTestServer(server, served.path());
    QVERIFY(port != 0);
    const auto stopServer = qScopeGuard([&server] { ProgramTestSupport::stop(server); });
    QHash<QString, QByteArray> content;
    QStringList urls;
    for (int i = 0; i < starts; ++i) {
        const QString name = QStringLiteral("f%1.bin").arg(i, 3, 10, QLatin1Char('0'));
        content.insert(name, QByteArray::number(i).repeated(4000 / (QByteArray::number(i).size())));
        QFile file(served.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content.value(name)) == content.value(name).size());
        urls << QStringLiteral("http://127.0.0.1:%1/%2").arg(port).arg(name);
    }
    environment->seedPreferences({{QStringLiteral("shwstdd"), false},
                                  {QStringLiteral("sdcd"), false},
                                  {QStringLiteral("remcancdown"), true},
                                  {QStringLiteral("savefilesto"), downloads.path()},
                                  {QStringLiteral("AllDownSamDir"), true},
                                  {QStringLiteral("CategDown"), false},
                                  {QStringLiteral("maxconcurr"), 8}});
    // Without a stored list, the list is not saved before the kill, however
    // long a loaded machine takes for the burst (the saves that follow a
    // start wait too): what ended is known by the history alone. With one,
    // it is saved as soon as it changed, over and over.
    const QString listPath = environment->configHome() + QStringLiteral("/kestRune_ALLDOWN/kestRune.conf");
    QVERIFY(QDir().mkpath(QFileInfo(listPath).absolutePath()));
    QVERIFY(storedEntries == 0 || seedLongList(listPath, storedEntries));
    QProcessEnvironment unsaved = environment->processEnvironment();
    unsaved.insert(QStringLiteral("KESTRUNE_LIST_SAVE_DELAY_MS"),
                   storedEntries == 0 ? QStringLiteral("600000") : QStringLiteral("50"));
    if (storedEntries == 0) {
        unsaved.insert(QStringLiteral("KESTRUNE_SAVE_INTERVAL_MS"), QStringLiteral("600000"));
        unsaved.insert(QStringLiteral("KESTRUNE_SAVE_ONCE_DELAY_MS"), QStringLiteral("600000"));
    }
    QProcess shell;
    shell.setProcessEnvironment(unsaved);
    shell.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("\"$0\" --autorun & echo \"pid $!\"; wait"),
                 WindowTestEnvironment::programPath()});
    QVERIFY(shell.waitForStarted(5000) && shell.waitForReadyRead(5000));
    const qint64 pid = QString::fromLatin1(shell.readLine()).section(QLatin1Char(' '), 1).trimmed().toLongLong();
    QVERIFY(pid > 0);
    // A failed check leaves no instance behind to answer the next test.
    const auto endInstance = qScopeGuard([&shell, pid] {
        if (shell.state() != QProcess::NotRunning) {
            ::kill(pid_t(pid), SIGKILL);
            shell.waitForFinished(10000);
        }
    });
    QTRY_VERIFY_WITH_TIMEOUT(ProgramTestSupport::catchesSignal(pid, SIGTERM), startBoundMs);

    std::vector<std::unique_ptr<QProcess>> later;
    for (const QString &url : qAsConst(urls)) {
        later.emplace_back(new QProcess);
        later.back()->setProcessEnvironment(environment->processEnvironment());
        later.back()->start(WindowTestEnvironment::programPath(), {url});
    }
    const auto allEnded = [&later] {
        return std::all_of(later.cbegin(), later.cend(), [](const std::unique_ptr<QProcess> &start) {
            return start->state() == QProcess::NotRunning;
        });
    };
    FileEvents listSaves(listPath, IN_MOVED_TO, FileEvents::ItsName);
    if (killAfter > 0)
        QTRY_VERIFY_WITH_TIMEOUT(wholeCopies(downloads.path(), content).size() >= killAfter, 60000);
    else
        QTRY_VERIFY_WITH_TIMEOUT(allEnded(), 60000);
    if (storedEntries > 0) {
        // Right after the next save landed, however long it took.
        const int landed = listSaves.count();
        QElapsedTimer waited;
        waited.start();
        while (listSaves.count() == landed && waited.elapsed() < 120000)
            usleep(1000);
        QVERIFY(listSaves.count() > landed);
    }
    QCOMPARE(::kill(pid_t(pid), SIGKILL), 0);
    QVERIFY(shell.waitForFinished(10000));
    QVERIFY2(storedEntries > 0 || listedUrls(listPath).isEmpty(), "the list was saved before the kill");
    // Queued or running when the list on disk was copied, and not yet ended
    // when the kill came, a download comes back queued or paused, as after
    // an exit, even one whose last bytes were written. Read before the next
    // instance, which first loads the long list, changes either store.
    const QString journalPath =
        QFileInfo(SingleApplication::lockFilePath()).absoluteDir().filePath(QStringLiteral("handover.journal"));
    const QSet<QString> endedAtKill =
        endedInJournal(journalPath)
        + historyUrls(environment->configHome() + QStringLiteral("/kestRune_FINDOWN/kestRune.conf"));
    const QHash<QString, int> toDoAtKill = listedToDo(listPath);

    // A later start that found no instance any more became the next one:
    // it holds the lock; every other start ends.
    QProcess *nextInstance = nullptr;
    const auto startsSettled = [&] {
        nextInstance = nullptr;
        const qint64 holder = lockHolder();
        for (const std::unique_ptr<QProcess> &start : later) {
            if (start->state() == QProcess::NotRunning)
                continue;
            if (nextInstance || start->processId() != holder || !ProgramTestSupport::catchesSignal(holder, SIGTERM))
                return false;
            nextInstance = start.get();
        }
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(startsSettled(), 60000);
    QSet<QString> taken;
    for (int i = 0; i < starts; ++i) {
        const QProcess &start = *later.at(size_t(i));
        if (&start == nextInstance || (start.exitStatus() == QProcess::NormalExit && start.exitCode() == 0))
            taken << urls.at(i);
    }
    QProcess restarted;
    qint64 instancePid = 0;
    const auto endRestarted = qScopeGuard([&restarted, &instancePid] {
        if (restarted.state() != QProcess::NotRunning && instancePid > 0) {
            ::kill(pid_t(instancePid), SIGKILL);
            restarted.waitForFinished(10000);
        }
    });
    if (nextInstance) {
        instancePid = nextInstance->processId();
    } else {
        instancePid = startProgram(restarted, SIGTERM);
        QVERIFY(instancePid > 0);
    }
    QTRY_VERIFY_WITH_TIMEOUT(ProgramTestSupport::catchesSignal(instancePid, SIGTERM), startBoundMs);
    // What a taken download still lacks: "" once it is whole and not listed
    // to do, or, listed to do and not ended at the kill, waits queued or
    // paused. A download whose whole file the kill left unnoted is fetched
    // again over it: it is over once the list on disk no longer holds it to
    // do.
    const auto lacks = [&](const QString &url, const QHash<QString, int> &copies, const QHash<QString, int> &toDo) {
        const bool whole = copies.value(url.section(QLatin1Char('/'), -1)) > 0;
        const int listed = toDo.value(url, DownloadStatus::Completed);
        const bool waits = listed == DownloadStatus::QueuedAtExit || listed == DownloadStatus::PausedAtExit;
        if (waits && toDoAtKill.contains(url) && !endedAtKill.contains(url))
            return QString();
        if (!whole)
            return QStringLiteral("no whole copy of ") + url;
        return toDo.contains(url) ? url + QStringLiteral(" whole, yet listed to do") : QString();
    };
    const auto stillOpen = [&] {
        const QHash<QString, int> copies = wholeCopies(downloads.path(), content);
        const QHash<QString, int> toDo = listedToDo(listPath);
        QStringList open;
        for (const QString &url : qAsConst(taken)) {
            const QString lack = lacks(url, copies, toDo);
            if (!lack.isEmpty())
                open << lack;
        }
        if (QFileInfo(journalPath).size() != 0)
            open << QStringLiteral("a journal of %1 bytes").arg(QFileInfo(journalPath).size());
        return open.join(QStringLiteral("; "));
    };
    // Each look reads the whole long list: waited for by the clock.
    QDeadlineTimer settling(90000);
    QString open = stillOpen();
    while (!open.isEmpty() && !settling.hasExpired()) {
        QTest::qWait(50);
        open = stillOpen();
    }
    QVERIFY2(open.isEmpty(), qPrintable(open));
    QCOMPARE(::kill(pid_t(instancePid), SIGTERM), 0);
    if (nextInstance)
        QVERIFY(nextInstance->waitForFinished(30000));
    else
        QCOMPARE(waitForEnd(restarted, instancePid), QStringLiteral("exit 0"));

    const QHash<QString, int> copies = wholeCopies(downloads.path(), content);
    for (auto copy = copies.cbegin(); copy != copies.cend(); ++copy)
        QVERIFY2(copy.value() == 1, qPrintable(copy.key() + QStringLiteral(" fetched again beside its copy")));
    const QSet<QString> stored =
        listedUrls(listPath) + historyUrls(environment->configHome() + QStringLiteral("/kestRune_FINDOWN/kestRune.conf"));
    const QHash<QString, int> toDo = listedToDo(listPath);
    for (const QString &url : qAsConst(taken)) {
        const QString lack = lacks(url, copies, toDo);
        QVERIFY2(lack.isEmpty(), qPrintable(lack));
        // The history keeps the newest 100, and a download that ended is
        // not listed again at the next start.
        if (starts <= 100)
            QVERIFY2(stored.contains(url), qPrintable(url));
    }
}

void TestProgramLifecycle::silentClientsUnderALowDescriptorLimitLeaveTheInstanceAnswering()
{
    environment->seedPreferences({{QStringLiteral("shwstdd"), false},
                                  {QStringLiteral("sdcd"), false},
                                  {QStringLiteral("remcancdown"), true}});
    QProcess shell;
    const qint64 pid = startProgram(shell, SIGTERM, QStringLiteral("ulimit -n 256 && "));
    QVERIFY(pid > 0);

    // More connections than the instance has descriptors, none of which writes.
    const QByteArray path = QFile::encodeName(SingleApplication::channelName());
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    std::vector<int> silent;
    const auto closeSilent = qScopeGuard([&silent] {
        for (int descriptor : silent)
            ::close(descriptor);
    });
    for (int i = 0; i < 300; ++i) {
        const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        QVERIFY(descriptor >= 0);
        silent.push_back(descriptor);
        ::connect(descriptor, reinterpret_cast<sockaddr *>(&address), sizeof address);
        // One by one, as the instance takes them.
        if (i % 10 == 9)
            QTest::qWait(10);
    }

    const auto handOver = [this](const QString &url) {
        QProcess later;
        later.setProcessEnvironment(environment->processEnvironment());
        later.start(WindowTestEnvironment::programPath(), {url});
        return later.waitForFinished(15000) && later.exitStatus() == QProcess::NormalExit && later.exitCode() == 0;
    };
    QVERIFY(handOver(QStringLiteral("http://127.0.0.1:1/behind-silent.bin")));
    QVERIFY(QFileInfo::exists(SingleApplication::channelName()));
    // However long they stay, the instance keeps listening.
    QTest::qWait(2 * HandOverConnection::frameDeadlineMs);
    QVERIFY(handOver(QStringLiteral("http://127.0.0.1:1/after-silent.bin")));
    // Taken by the window, not only journaled: a termination before that
    // leaves it to the next start's replay.
    const QString listPath = environment->configHome() + QStringLiteral("/kestRune_ALLDOWN/kestRune.conf");
    QTRY_VERIFY_WITH_TIMEOUT(listedUrls(listPath).contains(QStringLiteral("http://127.0.0.1:1/after-silent.bin")),
                             60000);

    QCOMPARE(::kill(pid_t(pid), SIGTERM), 0);
    QCOMPARE(waitForEnd(shell, pid), QStringLiteral("exit 0"));
    const QSet<QString> listed = listedUrls(listPath);
    QVERIFY(listed.contains(QStringLiteral("http://127.0.0.1:1/behind-silent.bin")));
    QVERIFY(listed.contains(QStringLiteral("http://127.0.0.1:1/after-silent.bin")));
}

void TestProgramLifecycle::secretsLeaveTheVisibleCommandLine()
{
    QProcess program;
    program.setProcessEnvironment(environment->processEnvironment());
    program.start(WindowTestEnvironment::programPath(),
                  {QStringLiteral("http://someone:url-secret@127.0.0.1:1/f.iso"), QStringLiteral("-c"),
                   QStringLiteral("session=cookie-secret"), QStringLiteral("-a"), QStringLiteral("login:login-secret"),
                   QStringLiteral("-d"), QStringLiteral("form=post-secret"), QStringLiteral("-r"),
                   QStringLiteral("http://referer-user:referer-secret@127.0.0.1:1/page?kept-token=1"),
                   QStringLiteral("-o"), QStringLiteral("kept-name.iso")});
    QVERIFY(program.waitForStarted(5000));
    const qint64 pid = program.processId();
    QTRY_VERIFY_WITH_TIMEOUT(ProgramTestSupport::catchesSignal(pid, SIGTERM), 15000);

    // Any local user may read this file while the instance runs.
    QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(pid));
    QVERIFY(commandLine.open(QIODevice::ReadOnly));
    const QByteArray shown = commandLine.readAll();
    for (const char *secret : {"someone", "url-secret", "cookie-secret", "login-secret", "post-secret",
                               "referer-user", "referer-secret"})
        QVERIFY2(!shown.contains(secret), secret);
    QVERIFY(shown.contains("@127.0.0.1:1/f.iso"));
    QVERIFY(shown.contains("@127.0.0.1:1/page?kept-token=1"));
    QVERIFY(shown.contains("kept-name.iso"));

    QCOMPARE(::kill(pid_t(pid), SIGTERM), 0);
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
}


namespace {
// The browser's side of one native message: the host's reply, or empty.
QByteArray runBrowserHost(const QProcessEnvironment &environment, const QByteArray &request, qint64 *tookMs)
{
    QProcess host;
    host.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    host.start(QString::fromLocal8Bit(qgetenv("KESTRUNE_BINARY_DIR")) + QStringLiteral("/host/kestrune-host"),
               {QStringLiteral("chrome-extension://abcdefghijklmnop/")});
    if (!host.waitForStarted(5000))
        return QByteArray();
    QByteArray header(4, Qt::Uninitialized);
    qToLittleEndian(quint32(request.size()), header.data());
    host.write(header + request);
    host.closeWriteChannel();
    if (!host.waitForFinished(20000)) {
        host.kill();
        host.waitForFinished(5000);
        return QByteArray();
    }
    *tookMs = clock.elapsed();
    return host.readAllStandardOutput().mid(4);
}

// What kestrune-host runs with: the program under test found on its search
// path through a link in bin, and the host's wait shortened when given.
// Empty when the link cannot be made.
QProcessEnvironment hostEnvironmentIn(const QProcessEnvironment &base, const QTemporaryDir &bin,
                                      int startTimeoutMs = 0)
{
    if (!QFile::link(WindowTestEnvironment::programPath(), bin.filePath(QStringLiteral("kestrune"))))
        return QProcessEnvironment();
    QProcessEnvironment hostEnvironment = base;
    hostEnvironment.insert(QStringLiteral("PATH"),
                           bin.path() + QLatin1Char(':') + hostEnvironment.value(QStringLiteral("PATH")));
    if (startTimeoutMs > 0)
        hostEnvironment.insert(QStringLiteral("KESTRUNE_HOST_START_TIMEOUT_MS"), QString::number(startTimeoutMs));
    return hostEnvironment;
}
}

void TestProgramLifecycle::browserHostAnswersOnlyForADownloadThatSurvivesAKill_data()
{
    QTest::addColumn<bool>("newDownloadDialog");
    QTest::newRow("started at once") << false;
    QTest::newRow("behind the New Download dialog") << true;
}

// The real host starts the real manager: the first start becomes the
// instance, the second hands over to it. Each answer without an error holds
// up to a kill -9 of the instance right after, and none waits for a dialog.
void TestProgramLifecycle::browserHostAnswersOnlyForADownloadThatSurvivesAKill()
{
    QFETCH(bool, newDownloadDialog);
    environment->seedPreferences({{QStringLiteral("shwstdd"), newDownloadDialog},
                                  {QStringLiteral("sdcd"), false},
                                  {QStringLiteral("remcancdown"), true},
                                  {QStringLiteral("chrome"), true}});
    QTemporaryDir bin;
    const QProcessEnvironment hostEnvironment = hostEnvironmentIn(environment->processEnvironment(), bin);
    QVERIFY(!hostEnvironment.isEmpty());
    const QStringList urls = {QStringLiteral("http://127.0.0.1:1/host-first.bin"),
                              QStringLiteral("http://127.0.0.1:1/host-later.bin")};
    qint64 instancePid = 0;
    const auto endInstance = qScopeGuard([&instancePid] {
        if (instancePid > 0)
            ::kill(pid_t(instancePid), SIGKILL);
    });
    for (const QString &url : urls) {
        qint64 tookMs = 0;
        const QByteArray reply = runBrowserHost(
            hostEnvironment, QStringLiteral(R"({"url":"%1","status":"Y"})").arg(url).toUtf8(), &tookMs);
        QVERIFY2(reply.startsWith("{\"enable\": \"true\""), reply.constData());
        QVERIFY2(!reply.contains("\"error\""), reply.constData());
        // The instance let go of its output once the download was journaled.
        QVERIFY(tookMs < 8000);
        if (instancePid == 0) {
            instancePid = lockHolder();
            QVERIFY(instancePid > 0);
        }
    }
    QCOMPARE(::kill(pid_t(instancePid), SIGKILL), 0);
    QTRY_VERIFY_WITH_TIMEOUT(::kill(pid_t(instancePid), 0) != 0, 10000);
    instancePid = 0;
    // What the killed instance left, a build that locks with QLockFile takes over.
    QLockFile otherBuild(SingleApplication::lockFilePath());
    otherBuild.setStaleLockTime(0);
    QVERIFY(otherBuild.tryLock(0));
    otherBuild.unlock();

    environment->seedPreferences({{QStringLiteral("shwstdd"), false}});
    QProcess restarted;
    const qint64 pid = startProgram(restarted, SIGTERM);
    QVERIFY(pid > 0);
    const QString listPath = environment->configHome() + QStringLiteral("/kestRune_ALLDOWN/kestRune.conf");
    QTRY_VERIFY_WITH_TIMEOUT(listedUrls(listPath).contains(QSet<QString>(urls.cbegin(), urls.cend())), 30000);
    QCOMPARE(::kill(pid_t(pid), SIGTERM), 0);
    QCOMPARE(waitForEnd(restarted, pid), QStringLiteral("exit 0"));
}

void TestProgramLifecycle::withoutAJournalTheHostIsAnsweredOnceTheListHoldsTheDownload_data()
{
    QTest::addColumn<QString>("planted");
    QTest::addColumn<bool>("newDownloadDialog");
    QTest::newRow("a folder at its name") << "folder" << false;
    QTest::newRow("a link at its name") << "link" << false;
    QTest::newRow("behind the New Download dialog") << "folder" << true;
}

// The first start cannot journal its own download: it lets the host answer
// only once the list on disk holds it, so a kill -9 right after loses nothing.
void TestProgramLifecycle::withoutAJournalTheHostIsAnsweredOnceTheListHoldsTheDownload()
{
    QFETCH(QString, planted);
    QFETCH(bool, newDownloadDialog);
    environment->seedPreferences({{QStringLiteral("shwstdd"), newDownloadDialog},
                                  {QStringLiteral("sdcd"), false},
                                  {QStringLiteral("remcancdown"), true},
                                  {QStringLiteral("chrome"), true}});
    QVERIFY(SingleApplication::lockFolderProblem().isEmpty());
    const QString journalPath = QDir(SingleApplication::lockFolder()).filePath(QStringLiteral("handover.journal"));
    QTemporaryDir elsewhere;
    QFile::remove(journalPath);
    QVERIFY(planted == QLatin1String("folder") ? QDir().mkpath(journalPath)
                                               : QFile::link(elsewhere.filePath(QStringLiteral("journal")), journalPath));
    const auto removePlanted = qScopeGuard([&journalPath] {
        QDir(journalPath).removeRecursively();
        QFile::remove(journalPath);
    });
    QTemporaryDir bin;
    const QProcessEnvironment hostEnvironment = hostEnvironmentIn(environment->processEnvironment(), bin, 3000);
    QVERIFY(!hostEnvironment.isEmpty());
    qint64 instancePid = 0;
    const auto endInstance = qScopeGuard([&instancePid] {
        if (instancePid > 0)
            ::kill(pid_t(instancePid), SIGKILL);
    });

    const QString url = QStringLiteral("http://127.0.0.1:1/unjournaled.bin");
    qint64 tookMs = 0;
    const QByteArray reply = runBrowserHost(
        hostEnvironment, QStringLiteral(R"({"url":"%1","status":"Y"})").arg(url).toUtf8(), &tookMs);
    instancePid = lockHolder();
    QVERIFY(instancePid > 0);
    QVERIFY2(reply.startsWith("{\"enable\": \"true\""), reply.constData());
    if (newDownloadDialog) {
        // Nothing is listed while the dialog waits: no success, and the
        // instance outlives the host that stopped reading.
        QVERIFY2(reply.contains("\"error\""), reply.constData());
        QCOMPARE(::kill(pid_t(instancePid), 0), 0);
        return;
    }
    QVERIFY2(!reply.contains("\"error\""), reply.constData());
    QCOMPARE(::kill(pid_t(instancePid), SIGKILL), 0);
    QTRY_VERIFY_WITH_TIMEOUT(::kill(pid_t(instancePid), 0) != 0, 10000);
    instancePid = 0;
    QVERIFY(listedUrls(environment->configHome() + QStringLiteral("/kestRune_ALLDOWN/kestRune.conf")).contains(url));
}


// Neither the journal nor the list on disk could hold the download on the
// command line: a caller that waits to the end (the browser's host) learns
// from the status that it was not taken.
void TestProgramLifecycle::aDownloadNoStoreHeldIsNotTakenAtTheEnd()
{
    environment->seedPreferences({{QStringLiteral("shwstdd"), false}, {QStringLiteral("sdcd"), false}});
    QVERIFY(SingleApplication::lockFolderProblem().isEmpty());
    const QStringList planted{QDir(SingleApplication::lockFolder()).filePath(QStringLiteral("handover.journal")),
                              environment->configHome() + QStringLiteral("/kestRune_ALLDOWN/kestRune.conf")};
    const auto removePlanted = qScopeGuard([&planted] {
        for (const QString &path : planted)
            QDir(path).removeRecursively();
    });
    QVERIFY(plantFoldersAt(planted));

    QProcess program;
    program.setProcessEnvironment(environment->processEnvironment());
    program.start(WindowTestEnvironment::programPath(), {QStringLiteral("http://127.0.0.1:1/never-saved.bin")});
    const auto endProgram = qScopeGuard([&program] { ProgramTestSupport::stop(program); });
    QVERIFY(program.waitForStarted(5000));
    QTRY_VERIFY_WITH_TIMEOUT(ProgramTestSupport::catchesSignal(program.processId(), SIGTERM), 15000);
    QCOMPARE(::kill(pid_t(program.processId()), SIGTERM), 0);
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    const QByteArray error = program.readAllStandardError();
    QVERIFY2(program.exitCode() == 1 && error.contains("not taken"), error.constData());
}

// The first start's own download could not be journaled (its journal is
// larger than the files this start may write, as on a full disk): it asks
// nothing of the server and makes no file while the list cannot be written
// either, and goes on within seconds once the list's folder takes it.
void TestProgramLifecycle::anUnjournaledOwnDownloadWaitsForTheList()
{
    QTemporaryDir served;
    QTemporaryDir downloads;
    const QByteArray payload = QByteArray(300 * 1024, 'p');
    {
        QFile file(served.filePath(QStringLiteral("waits.bin")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(payload);
    }
    QProcess server;
    const quint16 port = ProgramTestSupport::startTestServer(server, served.path());
    QVERIFY(port != 0);
    const auto stopServer = qScopeGuard([&server] { ProgramTestSupport::stop(server); });
    environment->seedPreferences({{QStringLiteral("shwstdd"), false},
                                  {QStringLiteral("sdcd"), false},
                                  {QStringLiteral("savefilesto"), downloads.path()},
                                  {QStringLiteral("AllDownSamDir"), true},
                                  {QStringLiteral("CategDown"), false}});
    QVERIFY(SingleApplication::lockFolderProblem().isEmpty());
    // An entry the start cannot settle keeps the journal from being emptied;
    // lines it passes over make it larger than the start may write.
    const QString journalPath = QDir(SingleApplication::lockFolder()).filePath(QStringLiteral("handover.journal"));
    const QString listFolder = environment->configHome() + QStringLiteral("/kestRune_ALLDOWN");
    const auto removePlanted = qScopeGuard([&journalPath, &listFolder] {
        QFile::remove(journalPath);
        QFile::remove(listFolder);
    });
    {
        QFile journal(journalPath);
        QVERIFY(journal.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(journal.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
        journal.write("E 1a2b 1,2,3 " + QByteArray("/nowhere/left.bin").toBase64() + '\n');
        journal.write(QByteArray(3 * 1024 * 1024, '\n'));
    }
    QDir(listFolder).removeRecursively();
    QFile::remove(listFolder);
    {
        QFile planted(listFolder);
        QVERIFY(planted.open(QIODevice::WriteOnly));
    }

    const QString url = QStringLiteral("http://127.0.0.1:%1/waits.bin").arg(port);
    QProcess program;
    program.setProcessEnvironment(environment->processEnvironment());
    program.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), QStringLiteral("ulimit -f 2048; trap '' XFSZ; exec \"$0\" \"$1\""),
                   WindowTestEnvironment::programPath(), url});
    const auto endProgram = qScopeGuard([&program] {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(10000);
        }
    });
    QByteArray error;
    const auto said = [&program, &error](const char *text) {
        error += program.readAllStandardError();
        return error.contains(text);
    };
    QTRY_VERIFY_WITH_TIMEOUT(said("could not be journaled") && said("Could not save the download list"), 30000);
    QCOMPARE(QDir(downloads.path()).entryList(QDir::Files | QDir::Hidden), QStringList());

    QVERIFY(QFile::remove(listFolder));
    const QString file = downloads.filePath(QStringLiteral("waits.bin"));
    const QByteArray whole = QCryptographicHash::hash(payload, QCryptographicHash::Sha256).toHex();
    QTRY_VERIFY2_WITH_TIMEOUT(ProgramTestSupport::sha256Of(file) == whole, (said(""), error.constData()), 20000);
    QVERIFY(listedUrls(environment->configHome() + QStringLiteral("/kestRune_ALLDOWN/kestRune.conf")).contains(url));
}

namespace {
// The status a stored list gives the download of url; -1 when it holds none.
int listedStatus(const QString &listPath, const QString &url)
{
    const QString status = QStringLiteral("cstatus");
    const QString address = QStringLiteral("durl");
    const QHash<QString, QString> texts = ProgramTestSupport::storedTexts(
        listPath, [&](const QString &key) { return key.endsWith(status) || key.endsWith(address); });
    for (auto text = texts.cbegin(); text != texts.cend(); ++text) {
        if (text.key().endsWith(address) && text.value() == url) {
            const QString number = text.key().chopped(address.size());
            return texts.value(number + status, QStringLiteral("-1")).toInt();
        }
    }
    return -1;
}
}

// Neither store could hold the download the host started the first instance
// with, so the host gave up and told the browser it was not taken (the
// browser may fetch it itself): once the list can be written again, the
// download is listed as failed, and nothing of it is fetched.
void TestProgramLifecycle::aDownloadItsHostGaveUpOnIsNeverFetched()
{
    QTemporaryDir served;
    QTemporaryDir downloads;
    {
        QFile file(served.filePath(QStringLiteral("given-up.bin")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray(64 * 1024, 'g')) == 64 * 1024);
    }
    QProcess server;
    const quint16 port = ProgramTestSupport::startTestServer(server, served.path());
    QVERIFY(port != 0);
    const auto stopServer = qScopeGuard([&server] { ProgramTestSupport::stop(server); });
    environment->seedPreferences({{QStringLiteral("shwstdd"), false},
                                  {QStringLiteral("sdcd"), false},
                                  {QStringLiteral("remcancdown"), true},
                                  {QStringLiteral("chrome"), true},
                                  {QStringLiteral("savefilesto"), downloads.path()},
                                  {QStringLiteral("AllDownSamDir"), true},
                                  {QStringLiteral("CategDown"), false}});
    QVERIFY(SingleApplication::lockFolderProblem().isEmpty());
    const QString listPath = environment->configHome() + QStringLiteral("/kestRune_ALLDOWN/kestRune.conf");
    const QStringList planted{QDir(SingleApplication::lockFolder()).filePath(QStringLiteral("handover.journal")),
                              listPath};
    const auto removePlanted = qScopeGuard([&planted] {
        for (const QString &path : planted)
            QDir(path).removeRecursively();
    });
    QVERIFY(plantFoldersAt(planted));
    QTemporaryDir bin;
    const QProcessEnvironment hostEnvironment = hostEnvironmentIn(environment->processEnvironment(), bin, 3000);
    QVERIFY(!hostEnvironment.isEmpty());
    qint64 instancePid = 0;
    const auto endInstance = qScopeGuard([&instancePid] {
        if (instancePid > 0)
            ::kill(pid_t(instancePid), SIGKILL);
    });

    const QString url = QStringLiteral("http://127.0.0.1:%1/given-up.bin").arg(port);
    qint64 tookMs = 0;
    const QByteArray reply = runBrowserHost(
        hostEnvironment, QStringLiteral(R"({"url":"%1","status":"Y"})").arg(url).toUtf8(), &tookMs);
    instancePid = lockHolder();
    QVERIFY(instancePid > 0);
    QVERIFY2(reply.contains("\"error\""), reply.constData());

    QVERIFY(QDir(listPath).removeRecursively());
    QTRY_COMPARE_WITH_TIMEOUT(listedStatus(listPath, url), int(DownloadStatus::Failed), 20000);
    QCOMPARE(QDir(downloads.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(::kill(pid_t(instancePid), 0), 0);
}

QTEST_GUILESS_MAIN(TestProgramLifecycle)
#include "tst_programlifecycle.moc"

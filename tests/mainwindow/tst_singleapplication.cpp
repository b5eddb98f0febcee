#include "FileEvents.h"
#include "ProgramTestSupport.h"
#include "WindowTestEnvironment.h"
#include "mainwindow/SingleApplication.h"
#include "mainwindow/SocketRecord.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QtEndian>
#include <QtTest>

#include <csignal>
#include <memory>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

// This test program is itself the running instance; the real kestrune,
// started as a later instance, hands its command line over to it.
class TestSingleApplication : public QObject
{
    Q_OBJECT
public:
    explicit TestSingleApplication(WindowTestEnvironment &environment)
        : environment(environment)
    {
    }

private slots:
    void initTestCase();
    void messagesWaitForAReceiverAndKeepTheirOrder();
    void laterStartHandsOverAndExits_data();
    void laterStartHandsOverAndExits();
    void autorunAloneSendsNothing();
    void onlyAConfirmedHandOverIsActedOn();
    void configurationDirectoriesNeverShareAnInstance();
    void channelLivesInAFolderOfTheUserAlone();
    void lockIsOneWhateverTheRuntimeFolder();
    void oneConfigurationFolderMakesOneInstance_data();
    void oneConfigurationFolderMakesOneInstance();
    void laterStartFindsTheInstanceWhateverItsRuntimeFolder_data();
    void laterStartFindsTheInstanceWhateverItsRuntimeFolder();
    void channelFolderIsNeverShared_data();
    void channelFolderIsNeverShared();
    void startWithoutAPrivateFolderFailsLoudly();
    void startThatCannotUseItsFolderTakesNothing_data();
    void startThatCannotUseItsFolderTakesNothing();
    void laterStartWhoseInstanceNeverAnswersTriesTheLockAgain_data();
    void laterStartWhoseInstanceNeverAnswersTriesTheLockAgain();
    void unansweredInstanceFailsLoudly();
    void racingStartWithItsOwnFoldersFindsTheInstance();
    void somethingElseAtTheLockStopsTheStartWithAReason_data();
    void somethingElseAtTheLockStopsTheStartWithAReason();
    void aPipeAtTheRecordHoldsNoStart();
    void onAScreenTheReasonIsShownInABox();
    void runningOlderVersionStaysTheInstance_data();
    void runningOlderVersionStaysTheInstance();
    void refusalNamesTheLockWhoseHolderDidNotAnswer_data();
    void refusalNamesTheLockWhoseHolderDidNotAnswer();
    void withoutProcAStartAfterAKillRuns();

private:
    enum class Proc { Mounted, Hidden };

    // Runs kestrune to its end while this process keeps serving the channel:
    // its exit status, -1 when it did not end in time (it is then killed), -2
    // when it crashed. Its standard error goes to error when given.
    int runLaterInstance(const QStringList &arguments, const QProcessEnvironment &processEnvironment,
                         QByteArray *error = nullptr, Proc proc = Proc::Mounted);

    WindowTestEnvironment &environment;
    SingleApplication *application() const { return static_cast<SingleApplication *>(qApp); }
};

void TestSingleApplication::initTestCase()
{
    qRegisterMetaType<QProcess::ExitStatus>();
    QVERIFY2(!application()->isRunning(), "another test instance owns the channel");
}

int TestSingleApplication::runLaterInstance(const QStringList &arguments,
                                            const QProcessEnvironment &processEnvironment, QByteArray *error,
                                            Proc proc)
{
    QProcess program;
    program.setProcessEnvironment(processEnvironment);
    QSignalSpy finished(&program, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished));
    if (proc == Proc::Hidden)
        ProgramTestSupport::startWithoutProc(program, WindowTestEnvironment::programPath(), arguments);
    else
        program.start(WindowTestEnvironment::programPath(), arguments);
    // Long enough for a start that waits out an instance that never answers.
    const bool ended = program.waitForStarted(5000) && finished.wait(20000);
    if (!ended)
        ProgramTestSupport::stop(program);
    if (error)
        *error = program.readAllStandardError();
    if (!ended)
        return -1;
    return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -2;
}

void TestSingleApplication::messagesWaitForAReceiverAndKeepTheirOrder()
{
    // Nothing listens to messageReceived yet, as while the first-run dialog is open.
    QCOMPARE(runLaterInstance({QStringLiteral("http://127.0.0.1:1/first")}, environment.processEnvironment()), 0);
    QCOMPARE(runLaterInstance({QStringLiteral("http://127.0.0.1:1/second")}, environment.processEnvironment()), 0);

    QSignalSpy received(application(), &SingleApplication::messageReceived);
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 2, 5000);
    QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("http://127.0.0.1:1/first"));
    QCOMPARE(received.at(1).at(0).toString(), QStringLiteral("http://127.0.0.1:1/second"));
}

void TestSingleApplication::laterStartHandsOverAndExits_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("no argument") << QStringList{} << "RESTORE";
    QTest::newRow("single argument") << QStringList{"http://127.0.0.1:1/x?a=b c"} << "http://127.0.0.1:1/x?a=b c";
    QTest::newRow("joined non-ascii")
        << QStringList{"http://127.0.0.1:1/ü", "-o", "naïve 文件.iso", "-r", "http://127.0.0.1:1/"}
        << "http://127.0.0.1:1/ü<*>-o==naïve 文件.iso<*>-r==http://127.0.0.1:1/";
    QTest::newRow("secrets hidden from /proc only")
        << QStringList{"http://u:p@127.0.0.1:1/f", "-c", "k=v", "-a", "user:pass", "-d", "a=1"}
        << "http://u:p@127.0.0.1:1/f<*>-c==k=v<*>-a==user:pass<*>-d==a=1";
    QTest::newRow("video id not tested here") << QStringList{"U", "-g", "abcdefghijk"} << "U<*>-g==abcdefghijk";
}

void TestSingleApplication::laterStartHandsOverAndExits()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    QSignalSpy received(application(), &SingleApplication::messageReceived);
    QCOMPARE(runLaterInstance(arguments, environment.processEnvironment()), 0);
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 5000);
    QCOMPARE(received.at(0).at(0).toString(), message);
}

void TestSingleApplication::autorunAloneSendsNothing()
{
    QSignalSpy received(application(), &SingleApplication::messageReceived);
    QCOMPARE(runLaterInstance({QStringLiteral("--autorun")}, environment.processEnvironment()), 0);
    // A message would have been acknowledged, and so emitted, before the exit.
    QCoreApplication::processEvents();
    QCOMPARE(received.count(), 0);
}

void TestSingleApplication::onlyAConfirmedHandOverIsActedOn()
{
    // A start that saw the acknowledgement too late has reported failure and
    // gone without confirming; acting then would make a caller's retry a duplicate.
    QSignalSpy received(application(), &SingleApplication::messageReceived);
    for (const bool confirm : {false, true}) {
        QLocalSocket start;
        start.connectToServer(SingleApplication::channelName());
        QTRY_COMPARE_WITH_TIMEOUT(start.state(), QLocalSocket::ConnectedState, 5000);
        start.write(HandOverClient::frame(confirm ? QStringLiteral("http://127.0.0.1:1/confirmed")
                                                  : QStringLiteral("http://127.0.0.1:1/unconfirmed")));
        // This process is the instance too: wait while its event loop runs.
        QTRY_VERIFY_WITH_TIMEOUT(start.bytesAvailable() > 0, 5000);
        char answer = 0;
        QVERIFY(start.getChar(&answer));
        QCOMPARE(answer, HandOverClient::acknowledgement);
        if (confirm)
            start.putChar(HandOverClient::confirmation);
        start.disconnectFromServer();
        QTRY_COMPARE_WITH_TIMEOUT(start.state(), QLocalSocket::UnconnectedState, 5000);
    }
    // The unconfirmed one went first: had it been taken, it would lead.
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 5000);
    QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("http://127.0.0.1:1/confirmed"));
}

void TestSingleApplication::configurationDirectoriesNeverShareAnInstance()
{
    QTemporaryDir otherConfig;
    QProcessEnvironment otherEnvironment = environment.processEnvironment();
    otherEnvironment.insert(QStringLiteral("XDG_CONFIG_HOME"), otherConfig.path());
    QDir(otherConfig.path()).mkpath(QStringLiteral("kestRune Settings"));
    QFile preferences(otherConfig.path() + QStringLiteral("/kestRune Settings/kestRune.conf"));
    QVERIFY(preferences.open(QIODevice::WriteOnly));
    preferences.write("[General]\nfirstTime=22\ncheckUpdate=false\n");
    preferences.close();

    QSignalSpy received(application(), &SingleApplication::messageReceived);
    QProcess other;
    other.setProcessEnvironment(otherEnvironment);
    other.start(WindowTestEnvironment::programPath(), {QStringLiteral("--autorun")});
    QVERIFY(other.waitForStarted(5000));

    // The other program becomes a first instance on a channel of its own.
    const QByteArray ownConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", otherConfig.path().toUtf8());
    const QString otherChannel = SingleApplication::channelName();
    qputenv("XDG_CONFIG_HOME", ownConfig);
    QVERIFY(otherChannel != SingleApplication::channelName());
    QLocalSocket probe;
    QTRY_VERIFY_WITH_TIMEOUT((probe.connectToServer(otherChannel), probe.waitForConnected(100)), 10000);
    probe.abort();

    QCOMPARE(runLaterInstance({QStringLiteral("http://127.0.0.1:1/other")}, otherEnvironment), 0);
    QCOMPARE(other.state(), QProcess::Running);
    QCOMPARE(received.count(), 0);

    // The channel answers from the start, before the window is up.
    QTRY_VERIFY_WITH_TIMEOUT(ProgramTestSupport::catchesSignal(other.processId(), SIGTERM), 15000);
    QSignalSpy finished(&other, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished));
    ::kill(pid_t(other.processId()), SIGTERM);
    QVERIFY(finished.wait(10000));
    QCOMPARE(other.exitStatus(), QProcess::NormalExit);
    QCOMPARE(other.exitCode(), 0);
}

void TestSingleApplication::channelLivesInAFolderOfTheUserAlone()
{
    const QFileInfo folder(QFileInfo(SingleApplication::channelName()).absolutePath());
    QCOMPARE(folder.absoluteFilePath(), QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).absolutePath());
    QCOMPARE(folder.ownerId(), uint(geteuid()));
    QCOMPARE(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                     | QFile::WriteOther | QFile::ExeOther),
             QFile::Permissions());
    QVERIFY(QFileInfo::exists(SingleApplication::channelName()));
    QVERIFY(QFileInfo::exists(SingleApplication::lockFilePath()));
    // A build that locks with QLockFile sees the lock held, by this process.
    QLockFile otherBuild(SingleApplication::lockFilePath());
    otherBuild.setStaleLockTime(0);
    QVERIFY(!otherBuild.tryLock(0));
    qint64 holder = 0;
    QString hostName;
    QString program;
    QVERIFY(otherBuild.getLockInfo(&holder, &hostName, &program));
    QCOMPARE(holder, qint64(getpid()));
    QCOMPARE(program, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

void TestSingleApplication::lockIsOneWhateverTheRuntimeFolder()
{
    // A start from a session without $XDG_RUNTIME_DIR (su, cron) must find the
    // running instance's lock, or two instances would write one set of stores.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QString withRuntime = SingleApplication::lockFilePath();
    qunsetenv("XDG_RUNTIME_DIR");
    const QString withoutRuntime = SingleApplication::lockFilePath();
    qputenv("XDG_RUNTIME_DIR", runtime);
    QVERIFY(!withRuntime.isEmpty());
    QCOMPARE(withoutRuntime, withRuntime);
}

void TestSingleApplication::oneConfigurationFolderMakesOneInstance_data()
{
    QTest::addColumn<QStringList>("changed");

    QTest::newRow("another home") << QStringList{"HOME"};
    QTest::newRow("another cache folder") << QStringList{"XDG_CACHE_HOME"};
    QTest::newRow("another home, cache and runtime folder")
        << QStringList{"HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"};
}

void TestSingleApplication::oneConfigurationFolderMakesOneInstance()
{
    QFETCH(QStringList, changed);

    // The stores are in the configuration folder: a start on them, whatever
    // else its environment says, hands over rather than write them too.
    QTemporaryDir root;
    QProcessEnvironment laterEnvironment = environment.processEnvironment();
    for (const QString &variable : changed) {
        const QString folder = root.filePath(variable);
        QVERIFY(QDir().mkpath(folder) && QFile::setPermissions(folder, QFileDevice::Permissions(0x7700)));
        laterEnvironment.insert(variable, folder);
    }
    QSignalSpy received(application(), &SingleApplication::messageReceived);
    QCOMPARE(runLaterInstance({QStringLiteral("http://127.0.0.1:1/same-stores")}, laterEnvironment), 0);
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 5000);
    QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("http://127.0.0.1:1/same-stores"));
    // It neither listened nor left a lock of its own anywhere.
    for (const QString &variable : changed) {
        QDirIterator left(root.filePath(variable), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System,
                          QDirIterator::Subdirectories);
        while (left.hasNext()) {
            const QString entry = left.next();
            QVERIFY2(!entry.endsWith(QLatin1String(".lock")) && !QFileInfo(entry).fileName().startsWith("kestrune-"),
                     qPrintable(entry));
        }
    }
}

void TestSingleApplication::laterStartFindsTheInstanceWhateverItsRuntimeFolder_data()
{
    QTest::addColumn<QString>("runtimeFolder");
    QTest::addColumn<int>("mode");

    QTest::newRow("none") << QString() << 0;
    QTest::newRow("another private one") << "other" << 0700;
    QTest::newRow("one open to others") << "open" << 0777;
}

void TestSingleApplication::laterStartFindsTheInstanceWhateverItsRuntimeFolder()
{
    QFETCH(QString, runtimeFolder);
    QFETCH(int, mode);

    // As from su, cron or another session: its own runtime folder names
    // another socket than the one this instance listens on.
    QTemporaryDir root;
    QProcessEnvironment laterEnvironment = environment.processEnvironment();
    laterEnvironment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    if (!runtimeFolder.isEmpty()) {
        const QByteArray folder = QFile::encodeName(root.filePath(runtimeFolder));
        QVERIFY(mkdir(folder.constData(), 0700) == 0 && chmod(folder.constData(), mode_t(mode)) == 0);
        laterEnvironment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(runtimeFolder));
    }

    QSignalSpy received(application(), &SingleApplication::messageReceived);
    QCOMPARE(runLaterInstance({QStringLiteral("http://127.0.0.1:1/elsewhere")}, laterEnvironment), 0);
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 5000);
    QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("http://127.0.0.1:1/elsewhere"));
    // It handed over rather than listen there as a second instance.
    if (!runtimeFolder.isEmpty())
        QVERIFY(QDir(root.filePath(runtimeFolder)).isEmpty());
}

namespace {
const uid_t nobody = 65534;

// How a candidate folder is found when the program looks at it.
enum class Planted { Missing, Private, OpenToOthers, Symlink, Foreign };

// Prepares path as `state` says; false when that needs root and we are not.
bool plant(const QString &path, Planted state)
{
    const QByteArray name = QFile::encodeName(path);
    switch (state) {
    case Planted::Missing:
        return true;
    case Planted::Private:
        return mkdir(name.constData(), 0700) == 0;
    case Planted::OpenToOthers:
        return mkdir(name.constData(), 0700) == 0 && chmod(name.constData(), 0777) == 0;
    case Planted::Symlink: {
        // Points at a folder of ours, so only the link itself is wrong.
        const QByteArray target = name + "-target";
        return mkdir(target.constData(), 0700) == 0 && symlink(target.constData(), name.constData()) == 0;
    }
    case Planted::Foreign:
        return geteuid() == 0 && mkdir(name.constData(), 0700) == 0 && chown(name.constData(), nobody, nobody) == 0;
    }
    return false;
}

mode_t modeOf(const QString &path)
{
    struct stat info = {};
    return lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}
}

void TestSingleApplication::channelFolderIsNeverShared_data()
{
    QTest::addColumn<int>("runtime");
    QTest::addColumn<int>("cache");
    QTest::addColumn<int>("config");
    QTest::addColumn<QString>("chosen");

    const int missing = int(Planted::Missing), own = int(Planted::Private), open = int(Planted::OpenToOthers);
    const int link = int(Planted::Symlink), foreign = int(Planted::Foreign);
    QTest::newRow("private runtime folder") << own << missing << missing << "run";
    QTest::newRow("no runtime folder") << missing << missing << missing << "cache/kestrune";
    QTest::newRow("runtime folder open to others") << open << missing << missing << "cache/kestrune";
    QTest::newRow("runtime folder is a symlink") << link << missing << missing << "cache/kestrune";
    QTest::newRow("runtime folder of another user") << foreign << missing << missing << "cache/kestrune";
    QTest::newRow("own cache folder made private") << missing << open << missing << "cache/kestrune";
    QTest::newRow("cache folder planted as a symlink") << missing << link << missing << "config/kestrune";
    QTest::newRow("cache folder of another user") << missing << foreign << missing << "config/kestrune";
    QTest::newRow("nothing private is left") << foreign << link << foreign << "";
}

void TestSingleApplication::channelFolderIsNeverShared()
{
    QFETCH(int, runtime);
    QFETCH(int, cache);
    QFETCH(int, config);
    QFETCH(QString, chosen);

    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("cache")) && QDir(root.path()).mkpath(QStringLiteral("config")));
    const QString runtimeFolder = root.filePath(QStringLiteral("run"));
    const QString cacheFolder = root.filePath(QStringLiteral("cache/kestrune"));
    const QString configFolder = root.filePath(QStringLiteral("config/kestrune"));
    if (!plant(runtimeFolder, Planted(runtime)) || !plant(cacheFolder, Planted(cache))
        || !plant(configFolder, Planted(config)))
        QSKIP("a folder of another user can be made only as root");

    const QString found = SingleApplication::channelDirectory(
        runtime == int(Planted::Missing) ? QString() : runtimeFolder,
        {root.filePath(QStringLiteral("cache")), root.filePath(QStringLiteral("config"))});
    QCOMPARE(found, chosen.isEmpty() ? QString() : root.filePath(chosen));
    if (!found.isEmpty()) {
        QCOMPARE(modeOf(found), mode_t(0700));
        QCOMPARE(QFileInfo(found).ownerId(), uint(geteuid()));
    }
}

void TestSingleApplication::startWithoutAPrivateFolderFailsLoudly()
{
    QTemporaryDir root;
    QProcessEnvironment processEnvironment = environment.processEnvironment();
    processEnvironment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("run")));
    processEnvironment.insert(QStringLiteral("XDG_CACHE_HOME"), root.filePath(QStringLiteral("cache")));
    processEnvironment.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("cache")) && QDir(root.path()).mkpath(QStringLiteral("config")));
    QVERIFY(plant(root.filePath(QStringLiteral("run")), Planted::OpenToOthers));
    QVERIFY(plant(root.filePath(QStringLiteral("cache/kestrune")), Planted::Symlink));
    QVERIFY(plant(root.filePath(QStringLiteral("config/kestrune")), Planted::Symlink));

    QProcess program;
    program.setProcessEnvironment(processEnvironment);
    program.start(WindowTestEnvironment::programPath(), {QStringLiteral("http://127.0.0.1:1/f")});
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY(program.exitCode() != 0);
    QVERIFY(program.readAllStandardError().contains("single-instance lock"));
    QVERIFY(QDir(root.filePath(QStringLiteral("run"))).isEmpty());
}

void TestSingleApplication::startThatCannotUseItsFolderTakesNothing_data()
{
    QTest::addColumn<QString>("planted");
    QTest::addColumn<QStringList>("arguments");

    const QStringList download{QStringLiteral("http://127.0.0.1:1/never-taken")};
    QTest::newRow("a link, a download") << "link" << download;
    QTest::newRow("a link, bare start") << "link" << QStringList();
    QTest::newRow("a file, a download") << "file" << download;
    QTest::newRow("a file, a video id") << "file" << QStringList{"U", "-g", "abcdefghijk"};
    QTest::newRow("a folder of another user, a download") << "foreign" << download;
}

// Hand-overs are journaled beside the lock, and the next start on these
// stores reads only the configuration folder's journal: a start that cannot
// use that folder must not become an instance anywhere else and answer.
void TestSingleApplication::startThatCannotUseItsFolderTakesNothing()
{
    QFETCH(QString, planted);
    QFETCH(QStringList, arguments);

    QTemporaryDir root;
    for (const QString &folder : {QStringLiteral("config"), QStringLiteral("cache"), QStringLiteral("run")})
        QVERIFY(QDir(root.path()).mkpath(folder) && QFile::setPermissions(root.filePath(folder),
                                                                          QFileDevice::Permissions(0x7700)));
    const QString folder = root.filePath(QStringLiteral("config/kestrune"));
    if (planted == QLatin1String("link")) {
        QVERIFY(plant(folder, Planted::Symlink));
    } else if (planted == QLatin1String("foreign")) {
        if (!plant(folder, Planted::Foreign))
            QSKIP("a folder of another user can be made only as root");
    } else {
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QProcessEnvironment processEnvironment = environment.processEnvironment();
    processEnvironment.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
    processEnvironment.insert(QStringLiteral("XDG_CACHE_HOME"), root.filePath(QStringLiteral("cache")));
    processEnvironment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("run")));

    // A second start finds no instance that the first became elsewhere.
    for (int start = 0; start < 2; ++start) {
        QByteArray error;
        const int exitCode = runLaterInstance(arguments, processEnvironment, &error);
        QVERIFY2(exitCode != -1, "it became an instance");
        QCOMPARE(exitCode, 1);
        QVERIFY2(error.contains(QFile::encodeName(folder)) && error.contains("cannot use its folder"),
                 error.constData());
    }
    QVERIFY(QDir(root.filePath(QStringLiteral("run"))).isEmpty());
    QDirIterator left(root.filePath(QStringLiteral("cache")), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System,
                      QDirIterator::Subdirectories);
    while (left.hasNext()) {
        const QString entry = left.next();
        QVERIFY2(QFileInfo(entry).isDir(), qPrintable(entry));
    }
}

void TestSingleApplication::unansweredInstanceFailsLoudly()
{
    // Another configuration folder, whose lock some process holds without
    // listening: the start can neither take over nor hand over.
    QTemporaryDir otherConfig;
    QProcessEnvironment otherEnvironment = environment.processEnvironment();
    otherEnvironment.insert(QStringLiteral("XDG_CONFIG_HOME"), otherConfig.path());
    const QByteArray ownConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", otherConfig.path().toUtf8());
    const QString otherLock = SingleApplication::lockFilePath();
    const QString otherRecord = SingleApplication::socketRecordPath();
    QVERIFY(SingleApplication::lockFolderProblem().isEmpty());
    qputenv("XDG_CONFIG_HOME", ownConfig);
    QLockFile heldLock(otherLock);
    QVERIFY(heldLock.tryLock(0));
    // Where the instance says it listens is believed only for a socket in a
    // folder no other user can write.
    QTemporaryDir openFolder;
    QVERIFY(QFile::setPermissions(openFolder.path(), QFileDevice::Permissions(0x7777)));
    QLocalServer planted;
    QVERIFY(planted.listen(openFolder.filePath(QStringLiteral("planted"))));
    QVERIFY(SocketRecord::write(otherRecord, planted.fullServerName()));

    QProcess program;
    program.setProcessEnvironment(otherEnvironment);
    program.start(WindowTestEnvironment::programPath(), {QStringLiteral("http://127.0.0.1:1/lost")});
    QVERIFY(program.waitForFinished(15000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY(program.exitCode() != 0);
    QVERIFY(program.readAllStandardError().contains(QFile::encodeName(otherLock)));
    QVERIFY(!planted.waitForNewConnection(0));
}

namespace {
// An instance as the manager runs one, seen from outside: it holds its lock,
// listens on its socket with the record of it beside the lock, and answers
// hand-overs as every version did. The lock and the listening may come apart
// in time, as in a start that has just taken the lock.
class EmulatedInstance : public QObject
{
public:
    EmulatedInstance(const QString &lockPath, const QString &recordPath, const QString &socketPath)
        : lockPath(lockPath)
        , recordPath(recordPath)
        , socketPath(socketPath)
    {
        connect(&server, &QLocalServer::newConnection, this, &EmulatedInstance::takeConnections);
    }

    // The version before the lock moved into the configuration folder: its
    // lock in the cache folder, its socket in the runtime folder, all named
    // from the configuration folder's path as given.
    static EmulatedInstance *older(const QString &cacheFolder, const QString &runtimeFolder,
                                   const QString &configFolder)
    {
        const QByteArray digest =
            QCryptographicHash::hash(QDir(configFolder).absolutePath().toUtf8(), QCryptographicHash::Sha1)
                .toHex()
                .left(16);
        const QString name = QStringLiteral("kestrune-%1-%2").arg(getuid()).arg(QString::fromLatin1(digest));
        const QString folder = QDir(cacheFolder).absoluteFilePath(QStringLiteral("kestrune"));
        return new EmulatedInstance(QDir(folder).absoluteFilePath(name + QStringLiteral(".lock")),
                                    QDir(folder).absoluteFilePath(name + QStringLiteral(".socket")),
                                    QDir(runtimeFolder).absoluteFilePath(name));
    }

    bool start() { return holdLock() && listen(); }

    // Gone as after a kill: its lock, its socket and every connection.
    void end()
    {
        lock.reset();
        const QList<QLocalSocket *> connections = server.findChildren<QLocalSocket *>();
        qDeleteAll(connections);
        server.close();
    }

    bool holdLock()
    {
        if (!QDir().mkpath(QFileInfo(lockPath).absolutePath())
            || !QFile::setPermissions(QFileInfo(lockPath).absolutePath(), QFileDevice::Permissions(0x7700)))
            return false;
        lock.reset(new QLockFile(lockPath));
        lock->setStaleLockTime(0);
        return lock->tryLock(0);
    }

    bool listen()
    {
        return server.listen(socketPath) && SocketRecord::write(recordPath, socketPath)
            && lstat(QFile::encodeName(socketPath).constData(), &socketAtStart) == 0;
    }

    // Still there, and still the one it listens on.
    bool keepsItsSocket() const
    {
        struct stat now = {};
        return lstat(QFile::encodeName(socketPath).constData(), &now) == 0 && now.st_ino == socketAtStart.st_ino
            && now.st_dev == socketAtStart.st_dev;
    }

    QStringList taken;
    // Takes connections but never answers.
    bool silent = false;
    int connections = 0;

private:
    void takeConnections()
    {
        while (QLocalSocket *socket = server.nextPendingConnection()) {
            ++connections;
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { answer(socket); });
        }
    }

    void answer(QLocalSocket *socket)
    {
        if (silent)
            return;
        if (!acknowledged.contains(socket)) {
            if (socket->bytesAvailable() < 4)
                return;
            const quint32 size = qFromBigEndian<quint32>(socket->peek(4).constData());
            if (socket->bytesAvailable() < 4 + qint64(size))
                return;
            socket->read(4);
            acknowledged.insert(socket, QString::fromUtf8(socket->read(size)));
            socket->putChar(HandOverClient::acknowledgement);
            return;
        }
        char byte = 0;
        if (socket->getChar(&byte) && byte == HandOverClient::confirmation)
            taken << acknowledged.take(socket);
    }

    QString lockPath;
    QString recordPath;
    QString socketPath;
    std::unique_ptr<QLockFile> lock;
    QLocalServer server;
    QHash<QLocalSocket *, QString> acknowledged;
    struct stat socketAtStart = {};
};
}

namespace {
// What this program makes of its paths for a start on configFolder, whose
// lock folder is made.
QString forConfiguration(const QString &configFolder, QString (*path)())
{
    const QByteArray ownConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configFolder));
    SingleApplication::lockFolderProblem();
    const QString result = path();
    qputenv("XDG_CONFIG_HOME", ownConfig);
    return result;
}

// Preferences of a configuration folder past its first start, that ask
// nothing and look for no update.
bool seedQuietPreferences(const QString &configFolder)
{
    QFile preferences(configFolder + QStringLiteral("/kestRune Settings/kestRune.conf"));
    return QDir(configFolder).mkpath(QStringLiteral("kestRune Settings")) && preferences.open(QIODevice::WriteOnly)
        && preferences.write("[General]\nfirstTime=22\ncheckUpdate=false\nshwstdd=false\n") > 0;
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}

void TestSingleApplication::racingStartWithItsOwnFoldersFindsTheInstance()
{
    // A browser's sandbox starts the program with a home, cache and runtime
    // folder of its own, just as another start becomes the instance: that
    // one holds the lock, but records where it listens only a moment later.
    QTemporaryDir root;
    const QString config = root.filePath(QStringLiteral("config"));
    QVERIFY(QDir().mkpath(config));
    QProcessEnvironment laterEnvironment = environment.processEnvironment();
    laterEnvironment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    for (const QString &variable : {QStringLiteral("HOME"), QStringLiteral("XDG_CACHE_HOME"),
                                    QStringLiteral("XDG_RUNTIME_DIR")}) {
        const QString folder = root.filePath(variable);
        QVERIFY(QDir().mkpath(folder) && QFile::setPermissions(folder, QFileDevice::Permissions(0x7700)));
        laterEnvironment.insert(variable, folder);
    }
    const QString recordPath = forConfiguration(config, &SingleApplication::socketRecordPath);
    EmulatedInstance instance(forConfiguration(config, &SingleApplication::lockFilePath), recordPath,
                              QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).absoluteFilePath(QStringLiteral("racing")));
    QVERIFY(instance.holdLock());
    // Left by the instance before it, which is gone.
    QVERIFY(SocketRecord::write(recordPath, root.filePath(QStringLiteral("gone"))));
    // The times it was opened for reading and closed again.
    FileEvents recordReads(recordPath, IN_CLOSE_NOWRITE, FileEvents::ItsName);

    const QString url = QStringLiteral("http://127.0.0.1:1/raced");
    QProcess later;
    later.setProcessEnvironment(laterEnvironment);
    QSignalSpy finished(&later, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished));
    later.start(WindowTestEnvironment::programPath(), {url});
    // It looked once before the toolkit, and again once it found the lock held.
    QTRY_VERIFY_WITH_TIMEOUT(recordReads.count() >= 2, 10000);
    QVERIFY(instance.listen());
    QVERIFY(finished.wait(10000));
    QCOMPARE(later.exitStatus(), QProcess::NormalExit);
    QCOMPARE(later.exitCode(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(instance.taken, QStringList{url}, 5000);
    QVERIFY(QDir(root.filePath(QStringLiteral("XDG_RUNTIME_DIR"))).isEmpty());
}

void TestSingleApplication::laterStartWhoseInstanceNeverAnswersTriesTheLockAgain_data()
{
    QTest::addColumn<bool>("instanceListens");
    QTest::addColumn<bool>("becomesInstance");

    // The lock is held for an instant while a start looks at it (a video id
    // start asks whether an instance runs): a start trying it then finds it
    // held, and nobody behind it.
    QTest::newRow("a look held the lock") << false << true;
    // Reached, the instance went without an answer: it may have journaled
    // the download, which the next instance lists. Taking it here as well
    // would list it twice: the start fails, and the caller knows.
    QTest::newRow("its instance ended without answering") << true << false;
}

void TestSingleApplication::laterStartWhoseInstanceNeverAnswersTriesTheLockAgain()
{
    QFETCH(bool, instanceListens);
    QFETCH(bool, becomesInstance);

    QTemporaryDir root;
    const QString config = root.filePath(QStringLiteral("config"));
    QVERIFY(seedQuietPreferences(config));
    QProcessEnvironment processEnvironment = environment.processEnvironment();
    processEnvironment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    const QString lockPath = forConfiguration(config, &SingleApplication::lockFilePath);
    const QString recordPath = forConfiguration(config, &SingleApplication::socketRecordPath);

    EmulatedInstance instance(lockPath, recordPath, root.filePath(QStringLiteral("silent")));
    int look = -1;
    const auto endLook = qScopeGuard([&look] {
        if (look >= 0)
            ::close(look);
    });
    if (instanceListens) {
        instance.silent = true;
        QVERIFY(instance.start());
    } else {
        look = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        QVERIFY(look >= 0 && flock(look, LOCK_SH) == 0);
        // Left by an instance before, which is gone.
        QVERIFY(SocketRecord::write(recordPath, root.filePath(QStringLiteral("gone"))));
    }
    // The times it was opened for reading and closed again.
    FileEvents recordReads(recordPath, IN_CLOSE_NOWRITE, FileEvents::ItsName);

    const QString url = QStringLiteral("http://127.0.0.1:1/after-the-silence");
    QProcess later;
    later.setProcessEnvironment(processEnvironment);
    later.start(WindowTestEnvironment::programPath(), {url});
    const auto endLater = qScopeGuard([&later] { ProgramTestSupport::stop(later); });
    if (instanceListens) {
        QTRY_VERIFY_WITH_TIMEOUT(instance.connections > 0, 10000);
        instance.end();
    } else {
        // It found the lock held: it looks for the instance's socket again.
        QTRY_VERIFY_WITH_TIMEOUT(recordReads.count() >= 2, 10000);
        ::close(look);
        look = -1;
    }

    if (!becomesInstance) {
        QVERIFY(later.waitForFinished(15000));
        QCOMPARE(later.exitCode(), 1);
        QVERIFY(!QFileInfo::exists(QFileInfo(lockPath).absoluteDir().filePath(QStringLiteral("handover.journal"))));
        return;
    }
    // It became the instance, with its download journaled.
    QTRY_VERIFY_WITH_TIMEOUT(!SocketRecord::read(recordPath).isEmpty(), 15000);
    QCOMPARE(later.state(), QProcess::Running);
    // Journaled just after it began to listen.
    const QString journalPath = QFileInfo(lockPath).absoluteDir().filePath(QStringLiteral("handover.journal"));
    QTRY_VERIFY_WITH_TIMEOUT(contentOf(journalPath).contains(url.toUtf8().toBase64()), 10000);
    QCOMPARE(runLaterInstance({QStringLiteral("http://127.0.0.1:1/next")}, processEnvironment), 0);
}

void TestSingleApplication::somethingElseAtTheLockStopsTheStartWithAReason_data()
{
    QTest::addColumn<QString>("planted");
    QTest::addColumn<QStringList>("arguments");

    const QStringList download{QStringLiteral("http://127.0.0.1:1/never-listed")};
    const QStringList autorun{QStringLiteral("--autorun")};
    QTest::newRow("a pipe, no download") << "pipe" << autorun;
    QTest::newRow("a pipe, bare start") << "pipe" << QStringList();
    QTest::newRow("a pipe, a download") << "pipe" << download;
    QTest::newRow("a link to a file") << "link" << autorun;
    QTest::newRow("a link to a file, bare start") << "link" << QStringList();
    QTest::newRow("a dangling link, a download") << "dangling link" << download;
    QTest::newRow("a folder") << "folder" << autorun;
    QTest::newRow("a folder, bare start") << "folder" << QStringList();
    QTest::newRow("another name of a file") << "second name" << autorun;
}

void TestSingleApplication::somethingElseAtTheLockStopsTheStartWithAReason()
{
    QFETCH(QString, planted);
    QFETCH(QStringList, arguments);

    QTemporaryDir root;
    const QString config = root.filePath(QStringLiteral("config"));
    QVERIFY(QDir().mkpath(config));
    const QString lockPath = forConfiguration(config, &SingleApplication::lockFilePath);
    const QString victim = root.filePath(QStringLiteral("victim"));
    QFile victimFile(victim);
    QVERIFY(victimFile.open(QIODevice::WriteOnly) && victimFile.write("keep me") == 7);
    victimFile.close();
    const QByteArray lockName = QFile::encodeName(lockPath);
    const QByteArray nowhere = QFile::encodeName(root.filePath(QStringLiteral("nowhere")));
    if (planted == QLatin1String("pipe"))
        QCOMPARE(mkfifo(lockName.constData(), 0600), 0);
    else if (planted == QLatin1String("link"))
        QCOMPARE(symlink(QFile::encodeName(victim).constData(), lockName.constData()), 0);
    else if (planted == QLatin1String("dangling link"))
        QCOMPARE(symlink(nowhere.constData(), lockName.constData()), 0);
    else if (planted == QLatin1String("folder"))
        QCOMPARE(mkdir(lockName.constData(), 0700), 0);
    else
        QCOMPARE(link(QFile::encodeName(victim).constData(), lockName.constData()), 0);

    QProcessEnvironment processEnvironment = environment.processEnvironment();
    processEnvironment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    QByteArray error;
    const int exitCode = runLaterInstance(arguments, processEnvironment, &error);
    QVERIFY2(exitCode != -1, "the start hangs at its lock");
    QCOMPARE(exitCode, 1);
    QVERIFY2(error.contains(lockName) && error.contains("not a lock file"), error.constData());
    QVERIFY2(!error.contains("download"), error.constData());
    // It neither wrote through the name nor became an instance beside it.
    QVERIFY(victimFile.open(QIODevice::ReadOnly));
    QCOMPARE(victimFile.readAll(), QByteArray("keep me"));
    QVERIFY(!QFileInfo::exists(QFile::decodeName(nowhere)));
    QVERIFY(!QFileInfo::exists(forConfiguration(config, &SingleApplication::channelName)));
}

// The record of where the instance listens is read by every start before
// anything else: a pipe planted there must not hold it.
void TestSingleApplication::aPipeAtTheRecordHoldsNoStart()
{
    QTemporaryDir root;
    const QString config = root.filePath(QStringLiteral("config"));
    QVERIFY(QDir().mkpath(config));
    const QString recordPath = forConfiguration(config, &SingleApplication::socketRecordPath);
    QVERIFY(QDir().mkpath(QFileInfo(recordPath).absolutePath()));
    QCOMPARE(mkfifo(QFile::encodeName(recordPath).constData(), 0600), 0);

    QProcessEnvironment processEnvironment = environment.processEnvironment();
    processEnvironment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    QProcess program;
    program.setProcessEnvironment(processEnvironment);
    program.start(WindowTestEnvironment::programPath(), {QStringLiteral("http://127.0.0.1:1/past-the-pipe")});
    QVERIFY(program.waitForStarted(5000));
    // Past the record, it became the instance and recorded where it listens.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(recordPath).isFile(), 10000);
    program.terminate();
    const bool ended = program.waitForFinished(10000);
    if (!ended) {
        program.kill();
        program.waitForFinished(5000);
    }
    QVERIFY(ended);
}

void TestSingleApplication::onAScreenTheReasonIsShownInABox()
{
    // Started from a menu, nobody reads standard error.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty()
                 && !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(),
             "xvfb-run and xdotool are needed to see the box as a user does");
    QTemporaryDir root;
    const QString config = root.filePath(QStringLiteral("config"));
    QVERIFY(QDir().mkpath(config));
    const QString lockPath = forConfiguration(config, &SingleApplication::lockFilePath);
    QCOMPARE(mkfifo(QFile::encodeName(lockPath).constData(), 0600), 0);

    const QString script = QStringLiteral(
        "\"$0\" --autorun & pid=$!\n"
        "w=$(timeout 10 xdotool search --sync --onlyvisible --name '^KestRune$' | head -n 1)\n"
        "[ -n \"$w\" ] || { kill -9 $pid; echo 'no box'; exit 0; }\n"
        "echo box\n"
        "for try in 1 2 3 4 5; do\n"
        "  kill -0 $pid 2>/dev/null || break\n"
        "  xdotool windowactivate --sync \"$w\" 2>/dev/null || xdotool windowfocus --sync \"$w\"\n"
        "  xdotool key Return\n"
        "  sleep 1\n"
        "done\n"
        "wait $pid\n"
        "echo \"exit $?\"\n");
    QProcessEnvironment processEnvironment = environment.processEnvironment();
    processEnvironment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    processEnvironment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    processEnvironment.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
    QProcess screen;
    screen.setProcessEnvironment(processEnvironment);
    screen.start(QStringLiteral("xvfb-run"),
                 {QStringLiteral("-a"), QStringLiteral("bash"), QStringLiteral("-c"), script,
                  WindowTestEnvironment::programPath()});
    QVERIFY(screen.waitForFinished(40000));
    QCOMPARE(QString::fromLatin1(screen.readAllStandardOutput()).simplified(), QStringLiteral("box exit 1"));
    QVERIFY(screen.readAllStandardError().contains(QFile::encodeName(lockPath)));
}

void TestSingleApplication::runningOlderVersionStaysTheInstance_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("runtimeFolderGiven");
    QTest::addColumn<bool>("configurationThroughALink");
    QTest::addColumn<QString>("handedOver");
    QTest::addColumn<bool>("procHidden");

    const QString url = QStringLiteral("http://127.0.0.1:1/to-the-older-one");
    QTest::newRow("a download") << QStringList{url} << true << false << url << false;
    QTest::newRow("no download") << QStringList{"--autorun"} << true << false << QString() << false;
    QTest::newRow("a download, no runtime folder") << QStringList{url} << false << false << url << false;
    QTest::newRow("no download, no runtime folder") << QStringList{"--autorun"} << false << false << QString() << false;
    QTest::newRow("a download, configuration folder through a link") << QStringList{url} << true << true << url << false;
    QTest::newRow("a download, without /proc") << QStringList{url} << true << false << url << true;
    QTest::newRow("no download, without /proc") << QStringList{"--autorun"} << true << false << QString() << true;
}

void TestSingleApplication::runningOlderVersionStaysTheInstance()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, runtimeFolderGiven);
    QFETCH(bool, configurationThroughALink);
    QFETCH(QString, handedOver);
    QFETCH(bool, procHidden);
    const QString cannotHide = procHidden ? ProgramTestSupport::whyProcCannotBeHidden() : QString();
    if (!cannotHide.isEmpty())
        QSKIP(qPrintable(cannotHide));

    // The program was upgraded while the older version runs on these stores.
    QTemporaryDir root;
    const QString config = QDir(root.path()).absoluteFilePath(QStringLiteral("config"));
    const QString cache = QDir(root.path()).absoluteFilePath(QStringLiteral("cache"));
    QVERIFY(QDir().mkpath(config) && QDir().mkpath(cache));
    QString configAsGiven = config;
    if (configurationThroughALink) {
        configAsGiven = QDir(root.path()).absoluteFilePath(QStringLiteral("config-link"));
        QVERIFY(QFile::link(config, configAsGiven));
    }
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const std::unique_ptr<EmulatedInstance> older(EmulatedInstance::older(cache, runtime, configAsGiven));
    QVERIFY(older->start());

    QProcessEnvironment laterEnvironment = environment.processEnvironment();
    laterEnvironment.insert(QStringLiteral("XDG_CONFIG_HOME"), configAsGiven);
    laterEnvironment.insert(QStringLiteral("XDG_CACHE_HOME"), cache);
    if (!runtimeFolderGiven)
        laterEnvironment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    QSignalSpy received(application(), &SingleApplication::messageReceived);
    QCOMPARE(runLaterInstance(arguments, laterEnvironment, nullptr, procHidden ? Proc::Hidden : Proc::Mounted), 0);
    // Confirmed before the start ended, yet its bytes may come in after the end.
    QTRY_COMPARE_WITH_TIMEOUT(older->taken, handedOver.isEmpty() ? QStringList() : QStringList{handedOver}, 5000);
    QVERIFY(older->keepsItsSocket());
    QCOMPARE(received.count(), 0);
}

void TestSingleApplication::refusalNamesTheLockWhoseHolderDidNotAnswer_data()
{
    QTest::addColumn<bool>("olderListens");
    QTest::addColumn<bool>("procHidden");

    QTest::newRow("an older version silent on its socket") << true << false;
    QTest::newRow("an older version silent on its socket, without /proc") << true << true;
    QTest::newRow("an older version that does not listen") << false << false;
    QTest::newRow("an older version that does not listen, without /proc") << false << true;
}

// The older version holds its own lock, in the cache folder: a user told that
// the instance behind another file did not answer looks for the wrong one.
void TestSingleApplication::refusalNamesTheLockWhoseHolderDidNotAnswer()
{
    QFETCH(bool, olderListens);
    QFETCH(bool, procHidden);
    const QString cannotHide = procHidden ? ProgramTestSupport::whyProcCannotBeHidden() : QString();
    if (!cannotHide.isEmpty())
        QSKIP(qPrintable(cannotHide));

    QTemporaryDir root;
    const QString config = root.filePath(QStringLiteral("config"));
    const QString cache = root.filePath(QStringLiteral("cache"));
    QVERIFY(QDir().mkpath(config) && QDir().mkpath(cache));
    const std::unique_ptr<EmulatedInstance> older(
        EmulatedInstance::older(cache, qEnvironmentVariable("XDG_RUNTIME_DIR"), config));
    older->silent = true;
    QVERIFY(olderListens ? older->start() : older->holdLock());
    const QStringList olderLocks =
        QDir(cache + QStringLiteral("/kestrune")).entryList({QStringLiteral("*.lock")}, QDir::Files);
    QCOMPARE(olderLocks.size(), 1);
    const QString olderLock = QDir(cache + QStringLiteral("/kestrune")).absoluteFilePath(olderLocks.first());

    QProcessEnvironment laterEnvironment = environment.processEnvironment();
    laterEnvironment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    laterEnvironment.insert(QStringLiteral("XDG_CACHE_HOME"), cache);
    QByteArray error;
    const int exitCode = runLaterInstance({QStringLiteral("http://127.0.0.1:1/never-taken")}, laterEnvironment,
                                          &error, procHidden ? Proc::Hidden : Proc::Mounted);
    QVERIFY2(exitCode != -1, "it became an instance beside the older version");
    QCOMPARE(exitCode, 1);
    QVERIFY2(error.contains(QFile::encodeName(olderLock)), error.constData());
    QVERIFY2(!error.contains("instance.lock"), error.constData());
}

// In a chroot or a small container: nothing at /proc. The instance's lock
// file outlives a kill, and the next start takes it over.
void TestSingleApplication::withoutProcAStartAfterAKillRuns()
{
    const QString cannotHide = ProgramTestSupport::whyProcCannotBeHidden();
    if (!cannotHide.isEmpty())
        QSKIP(qPrintable(cannotHide));
    QTemporaryDir root;
    const QString config = root.filePath(QStringLiteral("config"));
    QVERIFY(seedQuietPreferences(config));
    QProcessEnvironment processEnvironment = environment.processEnvironment();
    processEnvironment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    const QString lockPath = forConfiguration(config, &SingleApplication::lockFilePath);
    const QString recordPath = forConfiguration(config, &SingleApplication::socketRecordPath);

    for (int start = 0; start < 2; ++start) {
        // An instance records where it listens once it does, in a file put in place.
        FileEvents recorded(recordPath, IN_MOVED_TO, FileEvents::ItsName);
        QProcess instance;
        instance.setProcessEnvironment(processEnvironment);
        ProgramTestSupport::startWithoutProc(instance, WindowTestEnvironment::programPath(),
                                             {QStringLiteral("--autorun")});
        // Known as running before the record is looked for: on a busy machine
        // the record may come in before the news of the start.
        QVERIFY(instance.waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(recorded.count() > 0 || instance.state() == QProcess::NotRunning, 15000);
        QVERIFY2(instance.state() == QProcess::Running, instance.readAllStandardError().constData());
        instance.kill();
        QVERIFY(instance.waitForFinished(5000));
        QVERIFY(QFileInfo(lockPath).isFile());
    }
}

int main(int argc, char **argv)
{
    WindowTestEnvironment environment;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    SingleApplication application(argc, argv);
    TestSingleApplication test(environment);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleapplication.moc"

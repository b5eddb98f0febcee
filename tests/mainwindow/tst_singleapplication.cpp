#include "WindowTestEnvironment.h"
#include "mainwindow/SingleApplication.h"

#include <QLocalSocket>
#include <QProcess>
#include <QtTest>

#include <csignal>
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
    void configurationDirectoriesNeverShareAnInstance();
    void channelLivesInAFolderOfTheUserAlone();
    void anotherUsersListenerGetsNoMessage();

private:
    // Runs kestrune to its end while this process keeps serving the channel.
    int runLaterInstance(const QStringList &arguments, const QProcessEnvironment &processEnvironment);

    WindowTestEnvironment &environment;
    SingleApplication *application() const { return static_cast<SingleApplication *>(qApp); }
};

void TestSingleApplication::initTestCase()
{
    qRegisterMetaType<QProcess::ExitStatus>();
    QVERIFY2(!application()->isRunning(), "another test instance owns the channel");
}

int TestSingleApplication::runLaterInstance(const QStringList &arguments,
                                            const QProcessEnvironment &processEnvironment)
{
    QProcess program;
    program.setProcessEnvironment(processEnvironment);
    QSignalSpy finished(&program, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished));
    program.start(WindowTestEnvironment::programPath(), arguments);
    if (!program.waitForStarted(5000) || !finished.wait(10000))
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

    QSignalSpy finished(&other, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished));
    ::kill(pid_t(other.processId()), SIGTERM);
    QVERIFY(finished.wait(10000));
    QCOMPARE(other.exitStatus(), QProcess::NormalExit);
    QCOMPARE(other.exitCode(), 0);
}

void TestSingleApplication::channelLivesInAFolderOfTheUserAlone()
{
    const QFileInfo folder(QFileInfo(SingleApplication::channelName()).absolutePath());
    QCOMPARE(folder.absoluteFilePath(), QDir::temp().absoluteFilePath(QStringLiteral("kestrune-%1").arg(geteuid())));
    QCOMPARE(folder.ownerId(), uint(geteuid()));
    QCOMPARE(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                     | QFile::WriteOther | QFile::ExeOther),
             QFile::Permissions());
    QVERIFY(QFileInfo::exists(SingleApplication::channelName()));
    QVERIFY(QFileInfo::exists(SingleApplication::channelName() + QStringLiteral(".lock")));
}

namespace {
// As the user "nobody": takes our folder's name in the temporary folder and
// listens on socketPath; returns how many bytes it was sent.
pid_t listenAsAnotherUser(const QByteArray &folderPath, const QByteArray &socketPath, int readyPipe)
{
    const pid_t child = fork();
    if (child != 0)
        return child;
    if (setgid(65534) != 0 || setuid(65534) != 0)
        _exit(255);
    if (mkdir(folderPath.constData(), 0700) != 0 || chmod(folderPath.constData(), 0700) != 0)
        _exit(254);
    const int server = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
    if (bind(server, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || listen(server, 1) != 0)
        _exit(253);
    if (write(readyPipe, "r", 1) != 1)
        _exit(252);
    const int client = accept(server, nullptr, nullptr);
    const char acknowledgement = 1;
    char buffer[256];
    const ssize_t received = read(client, buffer, sizeof buffer);
    if (received > 0 && write(client, &acknowledgement, 1) != 1)
        _exit(251);
    _exit(received > 0 ? int(qMin<ssize_t>(received, 200)) : 0);
}
}

void TestSingleApplication::anotherUsersListenerGetsNoMessage()
{
    if (geteuid() != 0)
        QSKIP("needs to start a listener as another user");
    const QString channelFile = QFileInfo(SingleApplication::channelName()).fileName();
    QTemporaryDir shared;
    QVERIFY(QFile::setPermissions(shared.path(), QFileDevice::Permissions(0x7777)));
    const QByteArray ownTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", shared.path().toUtf8());
    const auto restore = qScopeGuard([&] {
        if (ownTemp.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", ownTemp);
    });

    // Another user made our folder first and listens where we would fall back to.
    int ready[2];
    QCOMPARE(pipe(ready), 0);
    const QString folder = shared.path() + QStringLiteral("/kestrune-%1").arg(geteuid());
    const QString socketPath = shared.path() + QLatin1Char('/') + channelFile;
    const pid_t listener = listenAsAnotherUser(QFile::encodeName(folder), QFile::encodeName(socketPath), ready[1]);
    QVERIFY(listener > 0);
    close(ready[1]);
    char byte = 0;
    const ssize_t readyBytes = read(ready[0], &byte, 1);
    close(ready[0]);
    if (readyBytes != 1) {
        int status = 0;
        waitpid(listener, &status, 0);
        QFAIL(qPrintable(QStringLiteral("listener failed with %1").arg(WEXITSTATUS(status))));
    }

    QCOMPARE(SingleApplication::channelName(), socketPath);
    QVERIFY(!application()->sendMessage(QStringLiteral("http://127.0.0.1:1/f<*>-a==user:secret"), 2000));
    int status = 0;
    QCOMPARE(waitpid(listener, &status, 0), listener);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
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

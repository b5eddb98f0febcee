#include "WindowTestEnvironment.h"
#include "mainwindow/SingleApplication.h"

#include <QLocalSocket>
#include <QProcess>
#include <QtTest>

#include <csignal>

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

private:
    // Runs kestrune to its end while this process keeps serving the channel.
    int runLaterInstance(const QStringList &arguments, const QProcessEnvironment &processEnvironment);

    WindowTestEnvironment &environment;
    SingleApplication *application() const { return static_cast<SingleApplication *>(qApp); }
};

void TestSingleApplication::initTestCase()
{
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

int main(int argc, char **argv)
{
    WindowTestEnvironment environment;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    SingleApplication application(argc, argv);
    TestSingleApplication test(environment);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleapplication.moc"

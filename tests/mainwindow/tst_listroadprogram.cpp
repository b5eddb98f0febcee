#include "WindowTestEnvironment.h"
#include "ProgramTestSupport.h"

#include "TestPayload.h"

#include <QProcess>
#include <QSettings>
#include <QtTest>

#include <memory>

// The whole road as a user takes it: the real program, given a URL on its
// command line, downloads the file from the loopback test server and lists it
// in its history.
class TestListRoadProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void commandLineUrlIsDownloadedAndListed();

private:

    std::unique_ptr<WindowTestEnvironment> environment;
    QTemporaryDir served;
    QTemporaryDir downloads;
    QProcess server;
    QProcess program;
    quint16 port = 0;
};

void TestListRoadProgram::initTestCase()
{
    environment.reset(new WindowTestEnvironment);
    QVERIFY(served.isValid() && downloads.isValid());
    QVERIFY(TestPayload::writeFile(served.path() + QStringLiteral("/payload.bin"), 3 * 1024 * 1024 + 123, 11));
    QVERIFY(TestPayload::writeFile(served.path() + QStringLiteral("/second.iso"), 700 * 1024, 12));

    port = ProgramTestSupport::startTestServer(server, served.path());
    QVERIFY2(port != 0, qPrintable(server.errorString()));
}

void TestListRoadProgram::cleanupTestCase()
{
    ProgramTestSupport::stop(program);
    ProgramTestSupport::stop(server);
}



void TestListRoadProgram::commandLineUrlIsDownloadedAndListed()
{
    environment->clearStores();
    environment->seedPreferences({{QStringLiteral("firstTime"), 22},
                                  {QStringLiteral("checkUpdate"), false},
                                  {QStringLiteral("shwstdd"), false},
                                  {QStringLiteral("sdcd"), false},
                                  {QStringLiteral("savefilesto"), downloads.path()},
                                  {QStringLiteral("AllDownSamDir"), true},
                                  {QStringLiteral("maxsegs"), 3},
                                  {QStringLiteral("maxconcurr"), 5}});

    const QString url = QStringLiteral("http://127.0.0.1:%1/payload.bin").arg(port);
    program.setProcessEnvironment(environment->processEnvironment());
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(WindowTestEnvironment::programPath(), {url});
    QVERIFY2(program.waitForStarted(5000), qPrintable(program.errorString()));

    const QString history = environment->configHome() + QStringLiteral("/kestRune_FINDOWN/kestRune.conf");
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(history)
                                 && QSettings(history, QSettings::IniFormat).value(QStringLiteral("finLength")).toInt() == 1,
                             60000);
    QVERIFY(program.state() == QProcess::Running);

    const QString downloaded = downloads.path() + QStringLiteral("/payload.bin");
    QCOMPARE(ProgramTestSupport::sha256Of(downloaded), ProgramTestSupport::sha256Of(served.path() + QStringLiteral("/payload.bin")));

    const QSettings entries(history, QSettings::IniFormat);
    QCOMPARE(entries.value(QStringLiteral("0name")).toString(), QStringLiteral("payload.bin"));
    QCOMPARE(entries.value(QStringLiteral("0url")).toString(), url);
    QCOMPARE(entries.value(QStringLiteral("0fileUrl")).toString(), downloaded);
    QCOMPARE(entries.value(QStringLiteral("0fileLocation")).toString(), downloads.path());
    QCOMPARE(entries.value(QStringLiteral("0size")).toString(), QStringLiteral("3 MB"));

    const QString listPath = environment->configHome() + QStringLiteral("/kestRune_ALLDOWN/kestRune.conf");
    // The list follows the history with its next save.
    QTRY_COMPARE_WITH_TIMEOUT(QSettings(listPath, QSettings::IniFormat).value(QStringLiteral("0cstatus"), -1).toInt(),
                              0, 60000);
    const QSettings list(listPath, QSettings::IniFormat);
    QCOMPARE(list.value(QStringLiteral("0fdownloaded")).toString(), QStringLiteral("3 MB"));

    // A later start hands its URL to the running program and leaves at once.
    const QString secondUrl = QStringLiteral("http://127.0.0.1:%1/second.iso").arg(port);
    QProcess later;
    later.setProcessEnvironment(environment->processEnvironment());
    later.start(WindowTestEnvironment::programPath(), {secondUrl});
    QVERIFY(later.waitForFinished(10000));
    QCOMPARE(later.exitCode(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(QSettings(history, QSettings::IniFormat).value(QStringLiteral("finLength")).toInt() == 2,
                             60000);
    const QSettings both(history, QSettings::IniFormat);
    QCOMPARE(both.value(QStringLiteral("0name")).toString(), QStringLiteral("second.iso"));
    QCOMPARE(both.value(QStringLiteral("1name")).toString(), QStringLiteral("payload.bin"));
    QCOMPARE(ProgramTestSupport::sha256Of(downloads.path() + QStringLiteral("/second.iso")),
             ProgramTestSupport::sha256Of(served.path() + QStringLiteral("/second.iso")));

    ProgramTestSupport::stop(program);
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
}

QTEST_GUILESS_MAIN(TestListRoadProgram)
#include "tst_listroadprogram.moc"

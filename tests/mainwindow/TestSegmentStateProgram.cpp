/*
 * Runs the real program against a local test server and checks the modes it gives the
 * segment-state file and its folder while a download is under way. The server, the temporary
 * folders and the isolated environment are set up once in initTestCase. The one test then leaves
 * an old state file and its folder readable by all, starts the program and waits for its first
 * save. cleanupTestCase stops both processes, including after a check that failed part way
 * through.
 */
#include "ProgramTestSupport.h"
#include "WindowTestEnvironment.h"

#include "TestPayload.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QtTest>

#include <memory>
#include <sys/stat.h>

// The real program saving the segment-state file while it downloads: the
// file names the user's downloads, so nobody else may read it, whatever mode
// an earlier version left it and its folder in.
class TestSegmentStateProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void savedStateIsForTheUserAlone();

private:
    // Masking with 07777 keeps the permission bits, setuid, setgid and sticky among them, and
    // drops the file-type bits. A failed stat gives 0, so a missing path never passes a comparison
    // with 0600.
    static mode_t modeOf(const QString &path)
    {
        struct stat info = {};
        return stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
    }

    // Made in initTestCase and kept for the whole run; its process environment is the one the
    // program is started with.
    std::unique_ptr<WindowTestEnvironment> environment;
    QTemporaryDir served;
    QTemporaryDir downloads;
    QProcess server;
    QProcess program;
    // Filled from the server's first line of output, so it stays 0 until initTestCase has read it.
    quint16 port = 0;
};

void TestSegmentStateProgram::initTestCase()
{
    environment.reset(new WindowTestEnvironment);
    QVERIFY(served.isValid() && downloads.isValid());
    QVERIFY(TestPayload::writeFile(served.path() + QStringLiteral("/payload.bin"), 3 * 1024 * 1024 + 7, 29));
    const QString serverPath =
        QString::fromLocal8Bit(qgetenv("KESTRUNE_BINARY_DIR")) + QStringLiteral("/tests/common/kestrune-testserver");
    // Slow enough that the download is still running at the first saves.
    server.start(serverPath, {QStringLiteral("--root"), served.path(), QStringLiteral("--rate"),
                              QStringLiteral("150000")});
    QVERIFY2(server.waitForStarted(5000), qPrintable(server.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(server.canReadLine(), 5000);
    const QByteArray line = server.readLine().trimmed();
    QVERIFY2(line.startsWith("port "), line.constData());
    // The line reads "port N"; mid(5) skips the five characters of "port ", so "port 41234" gives
    // 41234.
    port = quint16(line.mid(5).toUInt());
}

void TestSegmentStateProgram::cleanupTestCase()
{
    // The program is stopped before its server, and both stop calls run even after a test returned
    // early.
    ProgramTestSupport::stop(program);
    ProgramTestSupport::stop(server);
}

void TestSegmentStateProgram::savedStateIsForTheUserAlone()
{
    environment->clearStores();
    environment->seedPreferences({{QStringLiteral("firstTime"), 22},
                                  {QStringLiteral("checkUpdate"), false},
                                  {QStringLiteral("shwstdd"), false},
                                  {QStringLiteral("sdcd"), false},
                                  {QStringLiteral("savefilesto"), downloads.path()},
                                  {QStringLiteral("AllDownSamDir"), true},
                                  {QStringLiteral("maxsegs"), 2},
                                  {QStringLiteral("maxconcurr"), 5}});
    // As an earlier version left them: readable by everyone.
    const QString dataFolder = environment->dataHome() + QStringLiteral("/kestrune");
    const QString statePath = dataFolder + QStringLiteral("/dataSegments");
    QVERIFY(QDir().mkpath(dataFolder));
    QFile earlier(statePath);
    // A record for the id old, in the same line form the program writes.
    QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("\nold<*>0,10,10<*>old\n") > 0);
    earlier.close();
    // These are Qt's flag values, which make mode 0644 here and 0755 for the folder below.
    QVERIFY(QFile::setPermissions(statePath, QFile::Permissions(0x6644)));
    QVERIFY(QFile::setPermissions(dataFolder, QFile::Permissions(0x7755)));

    // With a 022 mask, files the program creates would default to 0644. The checks below pass only
    // if the program sets 0600 and 0700 itself.
    const mode_t previousMask = umask(022);
    // The guard puts the mask back even when a check returns from the test early.
    const auto restoreMask = qScopeGuard([previousMask] { umask(previousMask); });
    QProcessEnvironment processEnvironment = environment->processEnvironment();
    // Set to 300, far inside the 20000 ms wait below, so a save comes while the slow download
    // still runs.
    processEnvironment.insert(QStringLiteral("KESTRUNE_SAVE_INTERVAL_MS"), QStringLiteral("300"));
    program.setProcessEnvironment(processEnvironment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(WindowTestEnvironment::programPath(), {QStringLiteral("http://127.0.0.1:%1/payload.bin").arg(port)});
    QVERIFY2(program.waitForStarted(5000), qPrintable(program.errorString()));

    // The old record holds no "payload.bin<*>", so this holds only once the program has written
    // its own record.
    const auto savedRecord = [&statePath] {
        QFile state(statePath);
        return state.open(QIODevice::ReadOnly) && state.readAll().contains("payload.bin<*>");
    };
    QTRY_VERIFY_WITH_TIMEOUT(savedRecord(), 20000);
    QCOMPARE(modeOf(statePath), mode_t(0600));
    QCOMPARE(modeOf(dataFolder), mode_t(0700));

    // The modes are checked again after the program has stopped, so whatever it wrote on the way
    // out left the file private too.
    ProgramTestSupport::stop(program);
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(modeOf(statePath), mode_t(0600));
}

QTEST_GUILESS_MAIN(TestSegmentStateProgram)
#include "TestSegmentStateProgram.moc"

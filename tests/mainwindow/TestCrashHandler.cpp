/*
 * Checks the crash handler from outside: each case of the first test runs this same binary as a
 * child, whose main installs the handler and aborts, after something is planted at the log path in
 * a fresh temporary folder. The parent then requires that the child ended by SIGABRT within the
 * time allowed and that the log is a regular file of ours, mode 0600, starting with the header and
 * holding nothing planted. When the folder case forces the fallback log, the child must also name
 * that log on standard error. The second test sets or unsets KESTRUNE_CRASH_LOG, compares
 * CrashHandler::logPath() with the expected path, then restores the variable.
 */
#include "mainwindow/CrashHandler.h"

#include <QProcess>
#include <QtTest>

#include <csignal>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

// The crash log in a private temporary folder, with things planted at its
// path: a crash must never hang on it, nor write where another user reads.
class TestCrashHandler : public QObject
{
    Q_OBJECT
private slots:
    void plantedLogNeitherBlocksNorLeaks_data();
    void plantedLogNeitherBlocksNorLeaks();
    void logPathIsFixedUnlessTheEnvironmentNamesAFile_data();
    void logPathIsFixedUnlessTheEnvironmentNamesAFile();
};

namespace {
// The usual uid of nobody on Linux; handing a file to it needs root.
const uid_t nobody = 65534;

enum class Planted { Nothing, Fifo, ForeignFile, OpenFileOfOurs, Folder };

bool plant(const QString &path, Planted what)
{
    const QByteArray name = QFile::encodeName(path);
    switch (what) {
    case Planted::Nothing:
        return true;
    case Planted::Fifo:
        // The chmod follows because mkfifo's mode is reduced by the umask.
        return mkfifo(name.constData(), 0666) == 0 && chmod(name.constData(), 0666) == 0;
    case Planted::ForeignFile:
    case Planted::OpenFileOfOurs: {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write("planted\n") != 8)
            return false;
        file.close();
        if (chmod(name.constData(), 0666) != 0)
            return false;
        // A foreign file counts as planted only when running as root and the chown succeeds, so
        // elsewhere that row is skipped.
        return what == Planted::OpenFileOfOurs || (geteuid() == 0 && chown(name.constData(), nobody, nobody) == 0);
    }
    case Planted::Folder:
        return mkdir(name.constData(), 0777) == 0;
    }
    // Reached only by an int outside the enum.
    return false;
}

mode_t modeOf(const QString &path)
{
    struct stat info = {};
    // lstat reports a link at the path as a link, not its target; a missing path gives 0, which no
    // S_ISREG check passes.
    return lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode : 0;
}
}

void TestCrashHandler::plantedLogNeitherBlocksNorLeaks_data()
{
    QTest::addColumn<int>("planted");
    QTest::addColumn<bool>("logAtItsPath");
    QTest::newRow("nothing") << int(Planted::Nothing) << true;
    QTest::newRow("FIFO") << int(Planted::Fifo) << true;
    QTest::newRow("world-writable file of another user") << int(Planted::ForeignFile) << true;
    QTest::newRow("world-readable file of ours") << int(Planted::OpenFileOfOurs) << true;
    // A folder cannot be replaced, so the log must go to the fallback folder instead.
    QTest::newRow("folder that cannot be replaced") << int(Planted::Folder) << false;
}

void TestCrashHandler::plantedLogNeitherBlocksNorLeaks()
{
    QFETCH(int, planted);
    QFETCH(bool, logAtItsPath);

    QTemporaryDir root;
    const QString logPath = root.filePath(QStringLiteral("kestrune.log"));
    const QString fallbackFolder = root.filePath(QStringLiteral("cache/kestrune"));
    const QString fallbackLog = fallbackFolder + QStringLiteral("/kestrune.log");
    if (!plant(logPath, Planted(planted)))
        QSKIP("a file of another user can be planted only as root");

    QProcess crashing;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without a debugger the log holds the header alone, quickly.
    environment.insert(QStringLiteral("PATH"), root.path());
    crashing.setProcessEnvironment(environment);
    // The child runs main's --crash branch with the log path and fallback folder as its two
    // arguments.
    crashing.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--crash"), logPath, fallbackFolder});
    QVERIFY(crashing.waitForStarted(5000));
    const bool ended = crashing.waitForFinished(20000);
    // A hung child is killed before the check fails, so it does not outlive the test.
    if (!ended) {
        crashing.kill();
        crashing.waitForFinished(5000);
    }
    QVERIFY2(ended, "the crash hung on its log");
    QCOMPARE(crashing.exitStatus(), QProcess::CrashExit);
    // The crash must end by the abort's own signal.
    QCOMPARE(crashing.exitCode(), int(SIGABRT));

    const QString written = logAtItsPath ? logPath : fallbackLog;
    QVERIFY(S_ISREG(modeOf(written)));
    // 07777 keeps the permission bits and drops the file-type bits from lstat's mode.
    QCOMPARE(modeOf(written) & 07777, mode_t(0600));
    QCOMPARE(QFileInfo(written).ownerId(), uint(geteuid()));
    QFile log(written);
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray content = log.readAll();
    QVERIFY2(content.startsWith("stack trace for "), content.constData());
    // The log replaces what was planted rather than appending to it.
    QVERIFY(!content.contains("planted"));

    const QByteArray standardError = crashing.readAllStandardError();
    // Standard error names the log only when the fallback was used.
    if (logAtItsPath)
        QVERIFY(!standardError.contains("crash log written to"));
    else
        QVERIFY2(standardError.startsWith("kestrune: crash log written to " + QFile::encodeName(fallbackLog) + '\n'),
                 standardError.constData());
}

void TestCrashHandler::logPathIsFixedUnlessTheEnvironmentNamesAFile_data()
{
    QTest::addColumn<bool>("given");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("logPath");
    QTest::newRow("not given") << false << "" << "/tmp/kestrune.log";
    QTest::newRow("empty") << true << "" << "/tmp/kestrune.log";
    QTest::newRow("relative") << true << "crash.log" << "/tmp/kestrune.log";
    // A path ending in a slash names a folder, so the fixed path is kept.
    QTest::newRow("a folder") << true << "/var/tmp/" << "/tmp/kestrune.log";
    QTest::newRow("a file") << true << "/var/tmp/own/crash.log" << "/var/tmp/own/crash.log";
}

void TestCrashHandler::logPathIsFixedUnlessTheEnvironmentNamesAFile()
{
    QFETCH(bool, given);
    QFETCH(QString, chosen);
    QFETCH(QString, logPath);
    const QByteArray earlier = qgetenv("KESTRUNE_CRASH_LOG");
    // Set-but-empty and unset read the same through qgetenv, so whether the variable was set is
    // recorded separately.
    const bool hadEarlier = qEnvironmentVariableIsSet("KESTRUNE_CRASH_LOG");
    const auto restore = qScopeGuard([&] {
        if (hadEarlier)
            qputenv("KESTRUNE_CRASH_LOG", earlier);
        else
            qunsetenv("KESTRUNE_CRASH_LOG");
    });
    if (given)
        qputenv("KESTRUNE_CRASH_LOG", QFile::encodeName(chosen));
    else
        qunsetenv("KESTRUNE_CRASH_LOG");
    QCOMPARE(CrashHandler::logPath(), logPath);
}

int main(int argc, char **argv)
{
    // Only the child started by the first test passes exactly these four arguments.
    if (argc == 4 && qstrcmp(argv[1], "--crash") == 0) {
        CrashHandler::install(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
        std::abort();
    }
    QCoreApplication application(argc, argv);
    TestCrashHandler test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestCrashHandler.moc"

#include "ProgramTestSupport.h"
#include "tests/engine/LoopImage.h"

#include <QDirIterator>
#include <QProcess>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

// The real program on a configuration folder whose disk fails under it, as
// a shut-down file system does: a later start says "taken" only for a
// download that the next start, once the disk is back, finds.
class TestFailingConfiguration : public QObject
{
    Q_OBJECT

private slots:
    void nothingTakenIsLostWhenTheFolderFails_data();
    void nothingTakenIsLostWhenTheFolderFails();
};

namespace {
QString programPath()
{
    return QString::fromLocal8Bit(qgetenv("KESTRUNE_BINARY_DIR")) + QStringLiteral("/mainwindow/kestrune");
}

bool syncFileSystem(const QString &path)
{
    const int folder = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = folder >= 0 && syncfs(folder) == 0;
    if (folder >= 0)
        ::close(folder);
    return synced;
}

using ProgramTestSupport::listedUrls;

// Runs a later start to its end; its exit status, or -1 when it did not end
// (it became an instance).
int runLaterStart(const QProcessEnvironment &environment, const QString &url, QByteArray *error)
{
    QProcess start;
    start.setProcessEnvironment(environment);
    start.start(programPath(), {url});
    const bool ended = start.waitForFinished(15000);
    *error = start.readAllStandardError();
    if (!ended) {
        start.kill();
        start.waitForFinished(5000);
        return -1;
    }
    return start.exitStatus() == QProcess::NormalExit ? start.exitCode() : -2;
}
}

void TestFailingConfiguration::nothingTakenIsLostWhenTheFolderFails_data()
{
    QTest::addColumn<int>("fileSystem");
    // Every look at the folder fails, as on a shut-down XFS.
    QTest::newRow("XFS") << int(LoopImage::FileSystem::Xfs);
    // The folder is still seen; opening anything in it fails.
    QTest::newRow("ext4") << int(LoopImage::FileSystem::Ext4);
}

void TestFailingConfiguration::nothingTakenIsLostWhenTheFolderFails()
{
    QFETCH(int, fileSystem);

    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("image")));
    LoopImage image(root.filePath(QStringLiteral("image")), LoopImage::FileSystem(fileSystem));
    QString why;
    if (!image.mount(&why))
        QSKIP(qPrintable(QStringLiteral("no file system that can fail here: ") + why));
    const QString config = image.mountPoint();
    QVERIFY(QDir(config).mkpath(QStringLiteral("kestRune Settings")));
    QFile preferences(config + QStringLiteral("/kestRune Settings/kestRune.conf"));
    QVERIFY(preferences.open(QIODevice::WriteOnly));
    preferences.write("[General]\nfirstTime=22\ncheckUpdate=false\nshwstdd=false\nsdcd=false\nremcancdown=true\n");
    preferences.close();
    // On the disk before it fails, like every store of a user who ran the program before.
    QVERIFY(syncFileSystem(config));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &folder : {QStringLiteral("home"), QStringLiteral("cache"), QStringLiteral("data"),
                                  QStringLiteral("run")}) {
        QVERIFY(QDir(root.path()).mkpath(folder)
                && QFile::setPermissions(root.filePath(folder), QFileDevice::Permissions(0x7700)));
    }
    environment.insert(QStringLiteral("HOME"), root.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), root.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("run")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QProcess instance;
    instance.setProcessEnvironment(environment);
    instance.start(programPath(), {QStringLiteral("--autorun")});
    const auto endInstance = qScopeGuard([&instance] { ProgramTestSupport::stop(instance); });
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(config + QStringLiteral("/kestrune/instance.socket")).isFile(), 15000);

    QSet<QString> taken;
    QByteArray error;
    const QString first = QStringLiteral("http://127.0.0.1:1/before-the-failure.bin");
    QCOMPARE(runLaterStart(environment, first, &error), 0);
    taken << first;

    QVERIFY2(image.shutDown(&why), qPrintable(why));
    // The instance can no longer journal what it is handed: it takes nothing.
    QCOMPARE(runLaterStart(environment, QStringLiteral("http://127.0.0.1:1/instance-failing.bin"), &error), 1);
    QCOMPARE(::kill(pid_t(instance.processId()), SIGKILL), 0);
    QVERIFY(instance.waitForFinished(10000));

    // Nothing can use the folder: no start takes a download, nor becomes an
    // instance somewhere else to take those of the starts after it.
    for (int i = 0; i < 2; ++i) {
        const int status = runLaterStart(environment, QStringLiteral("http://127.0.0.1:1/failed-%1.bin").arg(i), &error);
        QVERIFY2(status == 1, error.constData());
        QVERIFY2(error.contains(QFile::encodeName(config)), error.constData());
    }
    QDirIterator left(root.filePath(QStringLiteral("cache")), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System,
                      QDirIterator::Subdirectories);
    while (left.hasNext()) {
        const QString entry = left.next();
        QVERIFY2(QFileInfo(entry).isDir(), qPrintable(entry));
    }

    // The disk is back: the next start lists every download taken.
    QVERIFY2(image.remount(&why), qPrintable(why));
    QProcess next;
    next.setProcessEnvironment(environment);
    next.start(programPath(), {QStringLiteral("--autorun")});
    const auto endNext = qScopeGuard([&next] { ProgramTestSupport::stop(next); });
    const QString listPath = config + QStringLiteral("/kestRune_ALLDOWN/kestRune.conf");
    QTRY_VERIFY_WITH_TIMEOUT(listedUrls(listPath).contains(taken), 60000);
}

QTEST_GUILESS_MAIN(TestFailingConfiguration)

#include "TestFailingConfiguration.moc"

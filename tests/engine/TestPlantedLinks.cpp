#include "AnotherUser.h"
#include "EngineTestEnvironment.h"
#include "TestHttpServer.h"
#include "TestPayload.h"
#include "WorkerHarness.h"
#include "engine/SafeFileOpen.h"

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Links another local user may plant in a shared download folder: at the
// download's name, as a category folder, or in place of a running or paused
// download's file; and folders another user made first, that anyone may write
// to. Server data must never land where such a link points, nor in such a
// folder, and nothing planted is read as the download's file.
class TestPlantedLinks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void linkAtTheNameIsTaken_data();
    void linkAtTheNameIsTaken();
    void linkedFolderOnTheWay_data();
    void linkedFolderOnTheWay();
    void anotherUsersFolderOnTheWay_data();
    void anotherUsersFolderOnTheWay();
    void resumeNeverWritesThroughALink_data();
    void resumeNeverWritesThroughALink();
    void checksumReadsTheDownloadsOwnFile_data();
    void checksumReadsTheDownloadsOwnFile();

private:
    // A link at path to target; owned by another user when asked, which
    // only root can arrange: false when it could not be.
    bool plantLink(const QString &target, const QString &path, bool otherUser);
    // The server's answer at /get: the desktop entry, under the name the
    // disposition gives (none when empty).
    void serveEntry(const QByteArray &disposition);
    // Into folder under the window's name; or, for a category folder, from
    // the Videos folder under the server's name, which belongs in the
    // category folder "Others" beside it (no category lists name it).
    bool configureOnTheWay(WorkerHarness &harness, bool categoryFolder, const QString &folder,
                           const QString &name) const;
    QString shared(const QString &name) const { return m_shared->filePath(name); }
    QString outside(const QString &name) const { return m_outside->filePath(name); }
    QStringList outsideEntries() const
    {
        return QDir(m_outside->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    }

    EngineTestEnvironment m_environment;
    TestHttpServer m_server;
    // The shared download folder, and the victim's folder a link leads to.
    QScopedPointer<QTemporaryDir> m_shared;
    QScopedPointer<QTemporaryDir> m_outside;
};

namespace {
const QByteArray entry = "[Desktop Entry]\nExec=planted\n";
}

void TestPlantedLinks::initTestCase()
{
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
}

void TestPlantedLinks::init()
{
    m_shared.reset(new QTemporaryDir);
    m_outside.reset(new QTemporaryDir);
    m_server.clearRequests();
}

void TestPlantedLinks::cleanup()
{
    SafeFileOpen::setOwnUser(uint(geteuid()));
}

bool TestPlantedLinks::plantLink(const QString &target, const QString &path, bool otherUser)
{
    if (!QFile::link(target, path))
        return false;
    return !otherUser || AnotherUser::takeLink(path);
}

void TestPlantedLinks::serveEntry(const QByteArray &disposition)
{
    TestHttpRoute route = TestHttpRoute::content(entry);
    route.contentDisposition = disposition;
    m_server.setRoute("/get", route);
}

bool TestPlantedLinks::configureOnTheWay(WorkerHarness &harness, bool categoryFolder, const QString &folder,
                                         const QString &name) const
{
    const QUrl url = m_server.url(QStringLiteral("/get"));
    if (!categoryFolder) {
        harness.configure(url, folder, name, 1);
        return true;
    }
    const QString videos = shared(QStringLiteral("Videos"));
    if (!QDir().mkpath(videos))
        return false;
    harness.configure(url, videos, QStringLiteral("get"), 1);
    harness.worker->defaultDownloadFolder = m_shared->path();
    return true;
}

void TestPlantedLinks::linkAtTheNameIsTaken_data()
{
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QByteArray>("disposition");
    QTest::addColumn<QString>("linkName");
    QTest::addColumn<bool>("targetExists");
    QTest::addColumn<QString>("writtenName");
    QTest::newRow("dangling link at the window's name")
        << "autostart.desktop" << QByteArray() << "autostart.desktop" << false << "autostart(1).desktop";
    QTest::newRow("link to an existing file at the window's name")
        << "autostart.desktop" << QByteArray() << "autostart.desktop" << true << "autostart(1).desktop";
    QTest::newRow("dangling link at the name the server's name becomes")
        << "get" << QByteArray("attachment; filename=\"evil.desktop\"") << "evil(1).desktop" << false
        << "evil(2).desktop";
}

void TestPlantedLinks::linkAtTheNameIsTaken()
{
    QFETCH(QString, windowName);
    QFETCH(QByteArray, disposition);
    QFETCH(QString, linkName);
    QFETCH(bool, targetExists);
    QFETCH(QString, writtenName);
    const QString target = outside(QStringLiteral("victim.desktop"));
    if (targetExists) {
        QFile victim(target);
        QVERIFY(victim.open(QIODevice::WriteOnly) && victim.write("mine") == 4);
    }
    // The link's owner makes no difference at the name itself.
    QVERIFY(plantLink(target, shared(linkName), false));
    serveEntry(disposition);

    WorkerHarness harness;
    harness.configure(m_server.url(QStringLiteral("/get")), m_shared->path(), windowName, 1);
    harness.worker->keepAllInOneFolder = true;
    harness.start();
    QVERIFY(harness.waitFinished());
    QCOMPARE(harness.failures, QStringList());
    QCOMPARE(harness.worker->fullPath.value(), shared(writtenName));
    QCOMPARE(EngineTestEnvironment::readFile(shared(writtenName)), entry);
    QVERIFY(harness.corrections >= 1);
    QCOMPARE(QFileInfo(shared(linkName)).symLinkTarget(), target);
    QCOMPARE(outsideEntries(), targetExists ? QStringList{QStringLiteral("victim.desktop")} : QStringList());
    if (targetExists)
        QCOMPARE(EngineTestEnvironment::readFile(target), QByteArray("mine"));
}

void TestPlantedLinks::linkedFolderOnTheWay_data()
{
    QTest::addColumn<bool>("categoryFolder");
    QTest::addColumn<bool>("otherUser");
    QTest::newRow("category folder linked by another user") << true << true;
    QTest::newRow("category folder linked by the user") << true << false;
    QTest::newRow("download folder linked by another user") << false << true;
    QTest::newRow("download folder linked by the user") << false << false;
}

void TestPlantedLinks::linkedFolderOnTheWay()
{
    QFETCH(bool, categoryFolder);
    QFETCH(bool, otherUser);
    const QString linkPath = shared(categoryFolder ? QStringLiteral("Others") : QStringLiteral("linked"));
    if (!plantLink(m_outside->path(), linkPath, otherUser))
        QSKIP("a link of another user needs root to be made");
    // No category lists: every name is of "Others".
    serveEntry(categoryFolder ? QByteArray("attachment; filename=\"evil.desktop\"") : QByteArray());

    WorkerHarness harness;
    QVERIFY(configureOnTheWay(harness, categoryFolder, linkPath, QStringLiteral("evil.desktop")));
    harness.start();
    QVERIFY(harness.waitFinished());
    if (otherUser) {
        QCOMPARE(harness.failures.size(), 1);
        QVERIFY2(harness.failures.first().contains(QStringLiteral("link made by another user")),
                 qPrintable(harness.failures.first()));
        QCOMPARE(outsideEntries(), QStringList());
        return;
    }
    // The user's own link is the user's choice of folder.
    QCOMPARE(harness.failures, QStringList());
    const QString written = categoryFolder ? QStringLiteral("evil(1).desktop") : QStringLiteral("evil.desktop");
    QCOMPARE(outsideEntries(), QStringList{written});
    QCOMPARE(EngineTestEnvironment::readFile(outside(written)), entry);
}

void TestPlantedLinks::anotherUsersFolderOnTheWay_data()
{
    QTest::addColumn<bool>("categoryFolder");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("refused");
    QTest::newRow("category folder anyone may write") << true << 0777 << true;
    QTest::newRow("category folder only its owner may write") << true << 0755 << false;
    QTest::newRow("download folder anyone may write") << false << 01777 << true;
}

// Another user made the folder first.
void TestPlantedLinks::anotherUsersFolderOnTheWay()
{
    QFETCH(bool, categoryFolder);
    QFETCH(int, mode);
    QFETCH(bool, refused);
    const QString folder = shared(categoryFolder ? QStringLiteral("Others") : QStringLiteral("theirs"));
    QVERIFY(AnotherUser::makeFolder(folder, mode, true));
    // No category lists: every name is of "Others".
    serveEntry("attachment; filename=\"tool.zip\"");

    WorkerHarness harness;
    QVERIFY(configureOnTheWay(harness, categoryFolder, folder, QStringLiteral("tool.zip")));
    harness.start();
    QVERIFY(harness.waitFinished());
    const QStringList inside = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    if (refused) {
        QCOMPARE(harness.failures.size(), 1);
        QVERIFY2(harness.failures.first().contains(QStringLiteral("belongs to another user")),
                 qPrintable(harness.failures.first()));
        QCOMPARE(inside, QStringList());
        return;
    }
    QCOMPARE(harness.failures, QStringList());
    QCOMPARE(inside.size(), 1);
    QCOMPARE(EngineTestEnvironment::readFile(folder + QLatin1Char('/') + inside.first()), entry);
}

namespace {
enum class Resume { AfterPause, AfterHardPause, FromRecord, FromOlderRecord };
enum class Planted { LinkToVictim, SecondNameOfVictim, OwnOtherFile, Pipe, LinkToDevice };

bool isPipe(const QString &path)
{
    struct stat info = {};
    return lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

// Puts another file of the user at path in one step, as a rename over it does.
bool renameOtherFileTo(const QString &path, const QString &swap)
{
    QFile other(swap);
    if (!other.open(QIODevice::WriteOnly) || other.write("other") != 5)
        return false;
    other.close();
    return ::rename(QFile::encodeName(swap).constData(), QFile::encodeName(path).constData()) == 0;
}

// The worker still reading a pipe at the name is let go: it then reads
// nothing and the test fails instead of hanging.
void unblockPipe(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0)
        ::close(fd);
}
}
Q_DECLARE_METATYPE(Resume)
Q_DECLARE_METATYPE(Planted)

void TestPlantedLinks::resumeNeverWritesThroughALink_data()
{
    QTest::addColumn<Resume>("resume");
    QTest::addColumn<Planted>("planted");
    // A soft pause keeps the file open, a hard pause closes it.
    const QList<QPair<const char *, Resume>> ways{{"after a pause", Resume::AfterPause},
                                                  {"after a hard pause", Resume::AfterHardPause},
                                                  {"after a restart", Resume::FromRecord},
                                                  {"after a restart, older record", Resume::FromOlderRecord}};
    for (const auto &way : ways) {
        QTest::addRow("%s, link to the victim's file", way.first) << way.second << Planted::LinkToVictim;
        QTest::addRow("%s, second name of the victim's file", way.first) << way.second << Planted::SecondNameOfVictim;
        // A record of an older version names no file: such a file passes.
        if (way.second != Resume::FromOlderRecord)
            QTest::addRow("%s, another file of the user", way.first) << way.second << Planted::OwnOtherFile;
    }
    QTest::newRow("after a pause, pipe") << Resume::AfterPause << Planted::Pipe;
}

// Whatever stands at the name is not the file the download made: it is left
// alone, and the download starts again under the next numbered name.
void TestPlantedLinks::resumeNeverWritesThroughALink()
{
    QFETCH(Resume, resume);
    QFETCH(Planted, planted);
    const QByteArray payload = TestPayload::bytes(2000000, 83);
    TestHttpRoute route = TestHttpRoute::content(payload);
    route.bytesPerSecond = 1500000;
    m_server.setRoute("/big.bin", route);
    const QString victim = outside(QStringLiteral("victim.bin"));
    QFile victimFile(victim);
    QVERIFY(victimFile.open(QIODevice::WriteOnly) && victimFile.write("mine") == 4);
    victimFile.close();
    const QString path = shared(QStringLiteral("big.bin"));

    WorkerHarness harness;
    harness.configure(m_server.url(QStringLiteral("/big.bin")), m_shared->path(), QStringLiteral("big.bin"), 1);
    if (resume == Resume::AfterPause || resume == Resume::AfterHardPause) {
        harness.start();
        QTRY_VERIFY_WITH_TIMEOUT(harness.written() >= 300000, 20000);
        harness.invokeAndWait(resume == Resume::AfterPause ? "pauseDownload" : "hardPauseDownload");
    } else {
        QFile partial(path);
        QVERIFY(partial.open(QIODevice::WriteOnly) && partial.write(payload.left(500000)) == 500000);
        const QString identity = QString::fromLatin1(SafeFileOpen::identityOf(partial).toText());
        partial.close();
        const QString data = shared(QStringLiteral("data"));
        QVERIFY(QDir().mkpath(data));
        QFile state(data + QStringLiteral("/dataSegments"));
        QVERIFY(state.open(QIODevice::WriteOnly));
        if (resume == Resume::FromRecord)
            state.write(QStringLiteral("\nfile:id<*>%1<*>file:id\n").arg(identity).toUtf8());
        state.write("\nid<*>0,2000000,500000<*>id\n");
        state.close();
        harness.worker->dataFolder = data;
        harness.worker->downloadId = QStringLiteral("id");
        harness.worker->size = payload.size();
    }
    // The partial file is swapped while the download waits.
    const QByteArray pathName = QFile::encodeName(path);
    if (planted == Planted::OwnOtherFile) {
        // Made while the partial file still stands, so that it cannot get
        // the partial file's inode number again.
        QVERIFY(renameOtherFileTo(path, shared(QStringLiteral("swap.bin"))));
    } else {
        QVERIFY(QFile::remove(path));
    }
    if (planted == Planted::LinkToVictim)
        QVERIFY(plantLink(victim, path, false));
    // What another user can make when hard links are not protected.
    if (planted == Planted::SecondNameOfVictim)
        QCOMPARE(::link(QFile::encodeName(victim).constData(), pathName.constData()), 0);
    if (planted == Planted::Pipe)
        QCOMPARE(mkfifo(pathName.constData(), 0600), 0);
    // The file is fetched again whole: no need to wait for it.
    m_server.setRoute("/big.bin", TestHttpRoute::content(payload));
    if (resume == Resume::AfterPause || resume == Resume::AfterHardPause)
        harness.invoke("resume", 0);
    else
        harness.start("hardResume");
    QVERIFY(harness.waitFinished());
    QCOMPARE(harness.failures, QStringList());
    const QString renamed = shared(QStringLiteral("big(1).bin"));
    QCOMPARE(harness.worker->fullPath.value(), renamed);
    QVERIFY(harness.corrections >= 1);
    QVERIFY(EngineTestEnvironment::readFile(renamed) == payload);
    // The size shown is the finished file's own, not what the name leads to.
    QCOMPARE(harness.worker->finishedSize.load(), qint64(payload.size()));
    QCOMPARE(EngineTestEnvironment::readFile(victim), QByteArray("mine"));
    if (planted == Planted::LinkToVictim)
        QVERIFY(QFileInfo(path).isSymLink());
    else if (planted == Planted::Pipe)
        QVERIFY(isPipe(path));
    else
        QCOMPARE(EngineTestEnvironment::readFile(path), planted == Planted::OwnOtherFile ? QByteArray("other")
                                                                                         : QByteArray("mine"));
}

void TestPlantedLinks::checksumReadsTheDownloadsOwnFile_data()
{
    QTest::addColumn<Planted>("planted");
    QTest::newRow("pipe") << Planted::Pipe;
    QTest::newRow("link to a device") << Planted::LinkToDevice;
    QTest::newRow("another file of the user") << Planted::OwnOtherFile;
}

// Put at the name while the download runs: the segments write on through
// their descriptor, and the checksum must be of what they wrote. Done is
// reported at a name that leads to the file, so the download starts again
// under the next numbered name and leaves the planted thing alone.
void TestPlantedLinks::checksumReadsTheDownloadsOwnFile()
{
    QFETCH(Planted, planted);
    const QByteArray payload = TestPayload::bytes(2000000, 89);
    TestHttpRoute route = TestHttpRoute::content(payload);
    route.bytesPerSecond = 1500000;
    m_server.setRoute("/summed.bin", route);
    const QString path = shared(QStringLiteral("summed.bin"));

    WorkerHarness harness;
    harness.configure(m_server.url(QStringLiteral("/summed.bin")), m_shared->path(), QStringLiteral("summed.bin"), 1);
    harness.worker->expectedChecksum = "anything";
    harness.start();
    QTRY_VERIFY_WITH_TIMEOUT(harness.written() >= 300000, 20000);
    QVERIFY(!harness.finished());
    const QByteArray pathName = QFile::encodeName(path);
    if (planted == Planted::OwnOtherFile) {
        QVERIFY(renameOtherFileTo(path, shared(QStringLiteral("swap.bin"))));
    } else {
        QVERIFY(QFile::remove(path));
        if (planted == Planted::Pipe)
            QCOMPARE(mkfifo(pathName.constData(), 0600), 0);
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    }
    m_server.setRoute("/summed.bin", TestHttpRoute::content(payload));
    if (!harness.waitFinished(20000)) {
        unblockPipe(path);
        if (!harness.waitFinished(5000))
            qFatal("The checksum never ended: it reads what stands at the download's name");
    }
    QCOMPARE(harness.failures, QStringList());
    QCOMPARE(harness.hashes,
             QStringList{QString::fromLatin1(QCryptographicHash::hash(payload, QCryptographicHash::Md5).toHex())});
    const QString renamed = shared(QStringLiteral("summed(1).bin"));
    QCOMPARE(harness.worker->fullPath.value(), renamed);
    QVERIFY(EngineTestEnvironment::readFile(renamed) == payload);
    QCOMPARE(harness.worker->finishedSize.load(), qint64(payload.size()));
    if (planted == Planted::Pipe)
        QVERIFY(isPipe(path));
    else if (planted == Planted::LinkToDevice)
        QCOMPARE(QFileInfo(path).symLinkTarget(), QStringLiteral("/dev/zero"));
    else
        QCOMPARE(EngineTestEnvironment::readFile(path), QByteArray("other"));
}

QTEST_GUILESS_MAIN(TestPlantedLinks)
#include "TestPlantedLinks.moc"

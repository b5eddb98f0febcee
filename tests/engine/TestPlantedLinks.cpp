#include "EngineTestEnvironment.h"
#include "TestHttpServer.h"
#include "TestPayload.h"
#include "WorkerHarness.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

// Links another local user may plant in a shared download folder: at the
// download's name, as a category folder, or in place of a paused download's
// file. Server data must never land where such a link points.
class TestPlantedLinks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void linkAtTheNameIsTaken_data();
    void linkAtTheNameIsTaken();
    void linkedFolderOnTheWay_data();
    void linkedFolderOnTheWay();
    void resumeNeverWritesThroughALink_data();
    void resumeNeverWritesThroughALink();

private:
    // A link at path to target; owned by another user when asked, which
    // only root can arrange.
    void plantLink(const QString &target, const QString &path, bool otherUser);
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
const uid_t otherUid = 65534;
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

void TestPlantedLinks::plantLink(const QString &target, const QString &path, bool otherUser)
{
    QVERIFY(QFile::link(target, path));
    if (!otherUser)
        return;
    if (geteuid() != 0 || lchown(QFile::encodeName(path).constData(), otherUid, otherUid) != 0)
        QSKIP("a link of another user needs root to be made");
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
    plantLink(target, shared(linkName), false);
    TestHttpRoute route = TestHttpRoute::content(entry);
    route.contentDisposition = disposition;
    m_server.setRoute("/get", route);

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
    plantLink(m_outside->path(), linkPath, otherUser);
    TestHttpRoute route = TestHttpRoute::content(entry);
    // No category lists: every name is of "Others".
    if (categoryFolder)
        route.contentDisposition = "attachment; filename=\"evil.desktop\"";
    m_server.setRoute("/get", route);

    WorkerHarness harness;
    if (categoryFolder) {
        const QString videos = shared(QStringLiteral("Videos"));
        QVERIFY(QDir().mkpath(videos));
        harness.configure(m_server.url(QStringLiteral("/get")), videos, QStringLiteral("get"), 1);
        harness.worker->defaultDownloadFolder = m_shared->path();
    } else {
        harness.configure(m_server.url(QStringLiteral("/get")), linkPath, QStringLiteral("evil.desktop"), 1);
    }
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

void TestPlantedLinks::resumeNeverWritesThroughALink_data()
{
    QTest::addColumn<bool>("hardResume");
    QTest::addColumn<QString>("failure");
    // A hard pause closes the file (a soft one keeps writing where it was).
    QTest::newRow("resume after a hard pause") << false << "File Missing!";
    QTest::newRow("resume after a restart") << true << "File error!";
}

void TestPlantedLinks::resumeNeverWritesThroughALink()
{
    QFETCH(bool, hardResume);
    QFETCH(QString, failure);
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
    if (hardResume) {
        QFile partial(path);
        QVERIFY(partial.open(QIODevice::WriteOnly) && partial.write(payload.left(500000)) == 500000);
        partial.close();
        const QString data = shared(QStringLiteral("data"));
        QVERIFY(QDir().mkpath(data));
        QFile state(data + QStringLiteral("/dataSegments"));
        QVERIFY(state.open(QIODevice::WriteOnly));
        state.write("\nid<*>0,2000000,500000<*>id\n");
        state.close();
        harness.worker->dataFolder = data;
        harness.worker->downloadId = QStringLiteral("id");
        harness.worker->size = payload.size();
    } else {
        harness.start();
        QTRY_VERIFY_WITH_TIMEOUT(harness.written() >= 300000, 20000);
        harness.invokeAndWait("hardPauseDownload");
    }
    // The partial file is swapped for a link while the download waits.
    QVERIFY(QFile::remove(path));
    plantLink(victim, path, false);
    if (hardResume)
        harness.start("hardResume");
    else
        harness.invoke("resume", 0);
    QVERIFY(harness.waitFinished());
    QCOMPARE(harness.failures, QStringList{failure});
    QCOMPARE(EngineTestEnvironment::readFile(victim), QByteArray("mine"));
    QVERIFY(QFileInfo(path).isSymLink());
}

QTEST_GUILESS_MAIN(TestPlantedLinks)
#include "TestPlantedLinks.moc"

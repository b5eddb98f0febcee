/*
 * Exercises the process-wide ReservedPaths registry that stops two downloads from taking the same
 * file name. Claims are keyed by download name and tied to a holder token; release drops every
 * hold under that token. Paths are compared after normalisation, so differently spelled paths to
 * one file collide. A second layer of holds comes from the download list: holdForList replaces
 * that layer wholesale, and changeListHolds edits it entry by entry. A worker's own hold always
 * outranks a list hold. Two end-to-end tests drive real workers against local servers, so name
 * picking and the move off a held name are seen through the worker. Because the registry outlives
 * each test, every test releases its tokens and empties the list holds before it ends.
 */
#include "EngineTestEnvironment.h"
#include "TestHttpServer.h"
#include "TestPayload.h"
#include "WorkerHarness.h"

#include "engine/ReservedPaths.h"
#include "engine/SafeFileName.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

// The one registry of paths that unfinished downloads hold, and the workers
// that consult it before they name or open a file.
class TestReservedPaths : public QObject
{
    Q_OBJECT
private slots:
    // Both servers start once for the whole class. m_heldServer only listens; it answers only when
    // a test writes raw bytes to the socket it accepted.
    void initTestCase();
    void init();

    void oneFileHasOneHolderWhateverItsSpelling();
    void uniqueNameSkipsDiskAndHolds();
    void holdsEndWithTheirHolderOnly();
    void listHoldsAreReplacedAsAWhole();
    void listHoldsChangeOneByOne();

    void renamedDownloadNeverTakesAHeldName();
    void startedDownloadMovesOffAHeldName();

private:
    // init replaces m_dir before each test, so the same name points into a fresh folder every
    // time.
    QString path(const QString &name) const { return m_dir->filePath(name); }

    EngineTestEnvironment m_environment;
    TestHttpServer m_server;
    QScopedPointer<QTemporaryDir> m_dir;
    // Accepts a download's request and answers nothing: its file is not
    // written, yet its name is taken.
    QTcpServer m_heldServer;
};

namespace {
// Only the addresses of these two variables matter: they serve as holder tokens for claim and
// release.
char holderA;
char holderB;
}

void TestReservedPaths::initTestCase()
{
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
    QVERIFY(m_heldServer.listen(QHostAddress::LocalHost));
}

void TestReservedPaths::init()
{
    m_dir.reset(new QTemporaryDir);
    m_server.clearRequests();
}

void TestReservedPaths::oneFileHasOneHolderWhateverItsSpelling()
{
    QVERIFY(ReservedPaths::claim(path(QStringLiteral("a.bin")), QStringLiteral("A"), &holderA));
    // The folder "sub" does not exist, yet this path still normalises to the same file as a.bin.
    const QString otherSpelling = m_dir->path() + QStringLiteral("//sub/../a.bin");
    QVERIFY(!ReservedPaths::claim(otherSpelling, QStringLiteral("B"), &holderB));
    QVERIFY(ReservedPaths::heldByOther(otherSpelling, QStringLiteral("B")));
    // heldByOther is false when asked on behalf of the name that holds the path.
    QVERIFY(!ReservedPaths::heldByOther(otherSpelling, QStringLiteral("A")));
    // The same download claims again through a later worker.
    QVERIFY(ReservedPaths::claim(otherSpelling, QStringLiteral("A"), &holderB));
    // The path stays held: "A" still holds it through the holderB token, and "B" is another name.
    ReservedPaths::release(&holderA);
    QVERIFY(ReservedPaths::heldByOther(path(QStringLiteral("a.bin")), QStringLiteral("B")));
    ReservedPaths::release(&holderB);
    QVERIFY(!ReservedPaths::heldByOther(path(QStringLiteral("a.bin")), QStringLiteral("B")));
}

void TestReservedPaths::uniqueNameSkipsDiskAndHolds()
{
    QFile onDisk(path(QStringLiteral("data(1).tar.gz")));
    QVERIFY(onDisk.open(QIODevice::WriteOnly));
    onDisk.close();
    QVERIFY(ReservedPaths::claim(path(QStringLiteral("data(2).tar.gz")), QStringLiteral("A"), &holderA));

    // Numbering starts at (1) even though "data.tar.gz" itself is free. (1) is on disk and (2) is
    // held, so the pick is (3). The number goes before the whole ".tar.gz".
    QCOMPARE(ReservedPaths::claimUnique(m_dir->path(), QStringLiteral("data.tar.gz"), QStringLiteral("B"), &holderB),
             QStringLiteral("data(3).tar.gz"));
    QVERIFY(ReservedPaths::heldByOther(path(QStringLiteral("data(3).tar.gz")), QStringLiteral("A")));
    // A second pick by the same holder gives up the first.
    QCOMPARE(ReservedPaths::claimUnique(m_dir->path(), QStringLiteral("README"), QStringLiteral("B"), &holderB),
             QStringLiteral("README(1)."));
    QVERIFY(!ReservedPaths::heldByOther(path(QStringLiteral("data(3).tar.gz")), QStringLiteral("A")));
    // Both tokens are released so the shared registry starts empty for the next test.
    ReservedPaths::release(&holderA);
    ReservedPaths::release(&holderB);
}

void TestReservedPaths::holdsEndWithTheirHolderOnly()
{
    QVERIFY(ReservedPaths::claim(path(QStringLiteral("x.bin")), QStringLiteral("A"), &holderA));
    QVERIFY(ReservedPaths::claim(path(QStringLiteral("y.bin")), QStringLiteral("B"), &holderB));
    // Releasing holderA ends x.bin only; y.bin, held under holderB, is untouched.
    ReservedPaths::release(&holderA);
    QVERIFY(!ReservedPaths::heldByOther(path(QStringLiteral("x.bin")), QStringLiteral("C")));
    QVERIFY(ReservedPaths::heldByOther(path(QStringLiteral("y.bin")), QStringLiteral("C")));
    ReservedPaths::release(&holderB);
}

void TestReservedPaths::listHoldsAreReplacedAsAWhole()
{
    QVERIFY(ReservedPaths::claim(path(QStringLiteral("worker.bin")), QStringLiteral("W"), &holderA));
    // Each entry pairs a listed download's name with its path. worker.bin is already claimed by
    // the worker "W".
    ReservedPaths::holdForList({{QStringLiteral("L1"), path(QStringLiteral("one.bin"))},
                                {QStringLiteral("L2"), path(QStringLiteral("worker.bin"))}});
    QVERIFY(ReservedPaths::heldByOther(path(QStringLiteral("one.bin")), QStringLiteral("X")));
    // A path a worker holds stays the worker's.
    QVERIFY(ReservedPaths::heldByOther(path(QStringLiteral("worker.bin")), QStringLiteral("L2")));

    // This call replaces the whole list layer, so one.bin stops being held, while the worker's
    // claim on worker.bin is unaffected.
    ReservedPaths::holdForList({{QStringLiteral("L3"), path(QStringLiteral("three.bin"))}});
    QVERIFY(!ReservedPaths::heldByOther(path(QStringLiteral("one.bin")), QStringLiteral("X")));
    QVERIFY(ReservedPaths::heldByOther(path(QStringLiteral("three.bin")), QStringLiteral("X")));
    QVERIFY(ReservedPaths::heldByOther(path(QStringLiteral("worker.bin")), QStringLiteral("X")));
    // An empty list clears every list hold; the worker's token is then released so nothing is left
    // held.
    ReservedPaths::holdForList({});
    ReservedPaths::release(&holderA);
    QVERIFY(!ReservedPaths::heldByOther(path(QStringLiteral("three.bin")), QStringLiteral("X")));
}

// The window publishes only what changed; a path its own worker held goes
// back to the listed download when the worker lets go, and a path another
// download's worker holds stays the worker's.
void TestReservedPaths::listHoldsChangeOneByOne()
{
    // The comparable variants are fed paths already reduced by comparablePath, so the test reduces
    // them first.
    const QString one = SafeFileName::comparablePath(path(QStringLiteral("one.bin")));
    const QString two = SafeFileName::comparablePath(path(QStringLiteral("two.bin")));
    ReservedPaths::holdComparableForList({{QStringLiteral("L1"), one}});
    QVERIFY(ReservedPaths::claim(path(QStringLiteral("one.bin")), QStringLiteral("L1"), &holderA));
    QVERIFY(ReservedPaths::claim(path(QStringLiteral("two.bin")), QStringLiteral("W"), &holderB));
    // changeListHolds entries go path first, then name, the reverse of holdForList. two.bin now
    // belongs to L2 in the list, but W's worker still holds it.
    ReservedPaths::changeListHolds({{two, QStringLiteral("L2")}});
    QVERIFY(ReservedPaths::heldByOther(path(QStringLiteral("two.bin")), QStringLiteral("L2")));

    // Releasing L1's worker token hands one.bin back to L1's list hold: it stays held against X
    // but not against L1.
    ReservedPaths::release(&holderA);
    QVERIFY(ReservedPaths::heldByOther(path(QStringLiteral("one.bin")), QStringLiteral("X")));
    QVERIFY(!ReservedPaths::heldByOther(path(QStringLiteral("one.bin")), QStringLiteral("L1")));
    // With W's worker gone, two.bin falls to the list hold for L2.
    ReservedPaths::release(&holderB);
    QVERIFY(!ReservedPaths::heldByOther(path(QStringLiteral("two.bin")), QStringLiteral("L2")));
    QVERIFY(ReservedPaths::heldByOther(path(QStringLiteral("two.bin")), QStringLiteral("X")));

    // An empty name removes that path from the list layer.
    ReservedPaths::changeListHolds({{one, QString()}});
    QVERIFY(!ReservedPaths::heldByOther(path(QStringLiteral("one.bin")), QStringLiteral("X")));
    ReservedPaths::holdForList({});
    QVERIFY(!ReservedPaths::heldByOther(path(QStringLiteral("two.bin")), QStringLiteral("X")));
}

void TestReservedPaths::renamedDownloadNeverTakesAHeldName()
{
    // The first download was given "same(1).bin"; its reply is held back, so
    // its file does not exist yet.
    WorkerHarness held;
    // The server never answers, so this worker claims same(1).bin but writes no file yet.
    held.configure(QUrl(QStringLiteral("http://127.0.0.1:%1/held.bin").arg(m_heldServer.serverPort())),
                   m_dir->path(), QStringLiteral("same(1).bin"), 1);
    held.start();
    // The accepted socket is kept so the test can answer the request later.
    QVERIFY(m_heldServer.waitForNewConnection(10000));
    QTcpSocket *heldConnection = m_heldServer.nextPendingConnection();
    QVERIFY(heldConnection);

    // The second is renamed by its server to the name the first one holds.
    const QByteArray payload = TestPayload::bytes(1000, 31);
    TestHttpRoute named = TestHttpRoute::content(payload);
    // The server renames this download to "same.bin". Since numbering starts at (1) and
    // same(1).bin is held, although not on disk, the worker has to land on same(2).bin.
    named.contentDisposition = "attachment; filename=\"same.bin\"";
    m_server.setRoute("/named", named);
    WorkerHarness renamed;
    renamed.configure(m_server.url(QStringLiteral("/named")), m_dir->path(), QStringLiteral("named"), 1);
    renamed.start();
    QVERIFY(renamed.waitFinished(30000));
    QCOMPARE(renamed.failures, QStringList());
    QCOMPARE(renamed.worker->fileName.value(), QStringLiteral("same(2).bin"));
    QVERIFY(EngineTestEnvironment::readFile(path(QStringLiteral("same(2).bin"))) == payload);

    // Now the first one's reply comes, into its own file.
    const QByteArray heldPayload = TestPayload::bytes(1200, 32);
    // The Content-Length and Connection: close headers let the worker read exactly the payload and
    // then see the reply end.
    heldConnection->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(heldPayload.size())
                          + "\r\nConnection: close\r\n\r\n" + heldPayload);
    heldConnection->flush();
    QVERIFY(held.waitFinished(30000));
    QCOMPARE(held.failures, QStringList());
    QVERIFY(EngineTestEnvironment::readFile(path(QStringLiteral("same(1).bin"))) == heldPayload);
    QVERIFY(EngineTestEnvironment::readFile(path(QStringLiteral("same(2).bin"))) == payload);
    delete heldConnection;
}

void TestReservedPaths::startedDownloadMovesOffAHeldName()
{
    // The name is held by another download, so this worker cannot keep it even though its name is
    // fixed.
    QVERIFY(ReservedPaths::claim(path(QStringLiteral("taken.bin")), QStringLiteral("other download"), &holderA));
    const QByteArray payload = TestPayload::bytes(1000, 33);
    m_server.setRoute("/taken.bin", TestHttpRoute::content(payload));

    WorkerHarness harness;
    harness.configure(m_server.url(QStringLiteral("/taken.bin")), m_dir->path(), QStringLiteral("taken.bin"), 1);
    harness.worker->nameFixed = true;
    harness.start();
    QVERIFY(harness.waitFinished(30000));
    // The token is released before the comparisons, because a failed QCOMPARE returns from the
    // slot and would otherwise leave the hold for later tests.
    ReservedPaths::release(&holderA);
    QCOMPARE(harness.failures, QStringList());
    // Moving off the held name counts as exactly one correction, and nothing is written under the
    // held name.
    QCOMPARE(harness.corrections, 1);
    QCOMPARE(harness.worker->fileName.value(), QStringLiteral("taken(1).bin"));
    QVERIFY(!QFile::exists(path(QStringLiteral("taken.bin"))));
    QVERIFY(EngineTestEnvironment::readFile(path(QStringLiteral("taken(1).bin"))) == payload);
}

QTEST_GUILESS_MAIN(TestReservedPaths)
#include "TestReservedPaths.moc"

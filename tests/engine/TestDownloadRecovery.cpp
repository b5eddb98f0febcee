#include "EngineTestEnvironment.h"
#include "LoopImage.h"
#include "TestHttpServer.h"
#include "TestPayload.h"
#include "WorkerHarness.h"

#include "engine/DownloadSegment.h"
#include "engine/SafeFileOpen.h"
#include "engine/SegmentRecord.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>

class TestDownloadRecovery : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void softPauseAndResume_data();
    void softPauseAndResume();
    void repeatedPauseAndResume();
    void hardPauseThenNewWorkerResumesFromStateFile();
    void hardPauseBeforeASplitIsAnsweredLeavesItsRangeToTheDonor();
    void finishedRecordCompletesWithoutRequest();
    void truncatedFileIsFetchedAgain();
    void rangesOfAnotherFileAreNotTakenForThisOne();
    void hardResumeErrors_data();
    void hardResumeErrors();
    void resumeAcrossARemount_data();
    void resumeAcrossARemount();
    void onlyItsOwnFileIsContinued_data();
    void onlyItsOwnFileIsContinued();
    void theFinishedFileIsKnownByWhatItWasLeftWith();
    void theEndNoteOfSegmentsCountsTheWholeFile();
    void withoutASegmentRecordTheDownloadStartsAgain_data();
    void withoutASegmentRecordTheDownloadStartsAgain();
    void aFileStartedAgainIsWrittenOverNotEmptied();
    void theFileIsNotedBeforeItsFirstByte();
    void aFileThatCannotBeNotedIsGivenNoByte_data();
    void aFileThatCannotBeNotedIsGivenNoByte();
    void aNumberedFileNotProvenGoesOnUnderTheNextNumber();
    void aNotedFileIsFoundWhereverItsWorkerPutIt_data();
    void aNotedFileIsFoundWhereverItsWorkerPutIt();
    void aResumedFileIsNotedAgainAndRedownloadedInPlace();
    void serverIgnoresRangesAfterPause();
    void resumedRequestGetsHtmlPage();
    void resumedRequestStatus_data();
    void resumedRequestStatus();
    void retriesAfterDropsContinueAtRightBytes();
    void retryFailureAndAutomaticResume_data();
    void retryFailureAndAutomaticResume();
    void idleRequestIsRestarted();
    void silentServerFailsTheFirstRequest();
    void endlessHeadIsAFailedAttempt_data();
    void endlessHeadIsAFailedAttempt();
    void stallWatchAfterAPause_data();
    void stallWatchAfterAPause();
    void stallPausedDownloadResumesWhenTheNetworkIsBack();
    void slowServerIsNoStall();

private:
    // Starts a throttled download and returns once `bytes` are written.
    void startAndRunTo(WorkerHarness &harness, const QByteArray &path, const QByteArray &payload, int segments,
                       qint64 bytes, bool chunked = false);
    void pauseAndSettle(WorkerHarness &harness);
    // Serves `payload` at `path` and resumes "file.bin" from the record "id"
    // of the segment-state file; returns once the worker has finished.
    void hardResumeRecord(WorkerHarness &harness, const QByteArray &path, const QByteArray &payload,
                          int segments, qint64 size = 0);
    QString filePath() const { return m_dir->filePath(QStringLiteral("file.bin")); }
    QString dataFolder() const { return m_dir->filePath(QStringLiteral("data")); }
    void writeStateFile(const QString &text);
    // The folder downloads go to on the place a row names: the temporary
    // folder, or an image mounted in it; empty with the reason when none.
    QString folderOn(int place, std::unique_ptr<LoopImage> *image, QString *why) const;

    EngineTestEnvironment m_environment;
    TestHttpServer m_server;
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestDownloadRecovery::initTestCase()
{
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
}

void TestDownloadRecovery::init()
{
    m_dir.reset(new QTemporaryDir);
    QDir().mkpath(dataFolder());
    m_server.clearRequests();
}

void TestDownloadRecovery::writeStateFile(const QString &text)
{
    QFile file(dataFolder() + QStringLiteral("/dataSegments"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Append));
    file.write(text.toUtf8());
}

void TestDownloadRecovery::startAndRunTo(WorkerHarness &harness, const QByteArray &path, const QByteArray &payload,
                                         int segments, qint64 bytes, bool chunked)
{
    TestHttpRoute route = TestHttpRoute::content(payload);
    route.bytesPerSecond = 1500000;
    if (chunked)
        route.framing = TestHttpRoute::Framing::Chunked;
    m_server.setRoute(path, route);
    harness.configure(m_server.url(QString::fromLatin1(path)), m_dir->path(), QStringLiteral("file.bin"), segments);
    harness.worker->dataFolder = dataFolder();
    harness.worker->downloadId = QStringLiteral("12-12-2026 10:00:00file.bin");
    harness.start();
    QTRY_VERIFY_WITH_TIMEOUT(harness.written() >= bytes, 20000);
}

void TestDownloadRecovery::hardResumeRecord(WorkerHarness &harness, const QByteArray &path,
                                            const QByteArray &payload, int segments, qint64 size)
{
    m_server.setRoute(path, TestHttpRoute::content(payload));
    harness.configure(m_server.url(QString::fromLatin1(path)), m_dir->path(), QStringLiteral("file.bin"), segments);
    harness.worker->dataFolder = dataFolder();
    harness.worker->downloadId = QStringLiteral("id");
    if (size > 0)
        harness.worker->size = size;
    harness.start("hardResume");
    QVERIFY(harness.waitFinished());
}

void TestDownloadRecovery::pauseAndSettle(WorkerHarness &harness)
{
    harness.invokeAndWait("pauseDownload");
    // Nothing more arrives once every request is aborted.
    const qint64 pausedAt = harness.written();
    QTest::qWait(300);
    QCOMPARE(harness.written(), pausedAt);
}

void TestDownloadRecovery::softPauseAndResume_data()
{
    QTest::addColumn<int>("segments");
    QTest::addColumn<bool>("chunked");
    QTest::newRow("one segment") << 1 << false;
    QTest::newRow("four segments") << 4 << false;
    QTest::newRow("unknown size") << 4 << true;
}

void TestDownloadRecovery::softPauseAndResume()
{
    QFETCH(int, segments);
    QFETCH(bool, chunked);
    // The test server sends throttled chunked replies slowly: a smaller file.
    const QByteArray payload = TestPayload::bytes(chunked ? 1000000 : 4000000, 31);
    WorkerHarness harness;
    startAndRunTo(harness, "/pause.bin", payload, segments, payload.size() / 4, chunked);
    pauseAndSettle(harness);
    const int before = m_server.requests("/pause.bin").size();
    harness.invoke("resume", 0);
    QVERIFY(harness.waitFinished(30000));
    QCOMPARE(harness.failures, QStringList());
    QVERIFY(EngineTestEnvironment::readFile(filePath()) == payload);
    const QList<TestHttpRequest> requests = m_server.requests("/pause.bin");
    QVERIFY(requests.size() > before);
    for (int i = before; i < requests.size(); ++i) {
        const QByteArray range = requests.at(i).header("Range");
        if (chunked) {
            // Without a size there is no range to continue: it starts over.
            QVERIFY2(range.isEmpty(), range.constData());
        } else {
            QVERIFY2(range.startsWith("bytes=") && !range.startsWith("bytes=0-"), range.constData());
        }
    }
}

void TestDownloadRecovery::repeatedPauseAndResume()
{
    const QByteArray payload = TestPayload::bytes(6000000, 89);
    WorkerHarness harness;
    startAndRunTo(harness, "/often.bin", payload, 8, 300000);
    for (int round = 0; round < 8 && !harness.finished(); ++round) {
        harness.invoke("pauseDownload");
        QTest::qWait(40 + 15 * round);
        harness.invoke("resume", 0);
        const qint64 reached = harness.written();
        QTRY_VERIFY_WITH_TIMEOUT(harness.finished() || harness.written() > reached + 200000, 20000);
    }
    QVERIFY(harness.waitFinished(30000));
    QCOMPARE(harness.failures, QStringList());
    QVERIFY(EngineTestEnvironment::readFile(filePath()) == payload);
}

void TestDownloadRecovery::hardPauseThenNewWorkerResumesFromStateFile()
{
    const QByteArray payload = TestPayload::bytes(6000000, 37);
    QList<qint64> resumeOffsets;
    {
        WorkerHarness first;
        startAndRunTo(first, "/hard.bin", payload, 4, 2000000);
        first.invokeAndWait("hardPauseDownload");
        QVERIFY(first.worker->highestSegment >= 1);
        // An older block of the same download and another download's block come first.
        writeStateFile(QStringLiteral("\n12-12-2026 10:00:00file.bin<*>0,6000000,5<*>12-12-2026 10:00:00file.bin\n"));
        writeStateFile(QStringLiteral("\n12-12-2026 10:00:00file.binX<*>0,10,10<*>12-12-2026 10:00:00file.binX\n"));
        writeStateFile(first.stateRecord());
        for (int i = 0; i <= first.worker->highestSegment; ++i) {
            const DownloadSegment *seg = first.worker->segment(i);
            if (seg->downloaded < seg->end - seg->start)
                resumeOffsets.append(seg->start + seg->downloaded);
        }
    }
    QCOMPARE(QFileInfo(filePath()).size(), qint64(payload.size()));
    m_server.clearRequests();
    m_server.setRoute("/hard.bin", TestHttpRoute::content(payload));

    WorkerHarness second;
    second.configure(m_server.url(QStringLiteral("/hard.bin")), m_dir->path(), QStringLiteral("file.bin"), 4);
    second.worker->dataFolder = dataFolder();
    second.worker->downloadId = QStringLiteral("12-12-2026 10:00:00file.bin");
    second.worker->hardResumed = true;
    // The window passes no size here; the largest saved end stands in for it.
    second.worker->size = 0;
    second.worker->targetSegments = 1;
    second.start("hardResume");
    QVERIFY(second.waitFinished(30000));
    QCOMPARE(second.failures, QStringList());
    QCOMPARE(second.worker->size.load(), qint64(payload.size()));
    QVERIFY(EngineTestEnvironment::readFile(filePath()) == payload);

    QList<qint64> requested;
    for (const TestHttpRequest &request : m_server.requests("/hard.bin")) {
        const QByteArray range = request.header("Range");
        QVERIFY2(range.startsWith("bytes="), range.constData());
        requested.append(range.mid(6, range.indexOf('-') - 6).toLongLong());
    }
    QCOMPARE(requested, resumeOffsets);
}

// Paused while a new segment's request still waits for its answer: that
// segment owns no byte yet, the one it was split from still runs to the
// end, so the saved record holds one range and the next run fetches no
// byte twice.
void TestDownloadRecovery::hardPauseBeforeASplitIsAnsweredLeavesItsRangeToTheDonor()
{
    const QByteArray payload = TestPayload::bytes(6000000, 131);
    TestHttpRoute unanswered;
    unanswered.endlessHeadMs = 1000;
    m_server.setRoute("/split.bin", unanswered);
    TestHttpRoute whole = TestHttpRoute::content(payload);
    whole.bytesPerSecond = 1500000;
    m_server.setRouteOnce("/split.bin", whole);
    qint64 written = 0;
    {
        WorkerHarness first;
        first.configure(m_server.url(QStringLiteral("/split.bin")), m_dir->path(), QStringLiteral("file.bin"), 2);
        first.worker->dataFolder = dataFolder();
        first.worker->downloadId = QStringLiteral("id");
        first.start();
        QTRY_VERIFY_WITH_TIMEOUT(m_server.requests("/split.bin").size() == 2 && first.written() > 0, 20000);
        first.invokeAndWait("hardPauseDownload");
        written = first.written();
        writeStateFile(first.stateRecord());
    }
    const SegmentRecord saved = SegmentRecord::read(dataFolder(), QStringLiteral("id"), DownloadThread::MaxSegments);
    QCOMPARE(saved.ranges.size(), 1);
    QCOMPARE(saved.ranges.first().end, qint64(payload.size()));
    QCOMPARE(saved.ranges.first().downloaded, written);

    m_server.clearRequests();
    m_server.setRoute("/split.bin", TestHttpRoute::content(payload));
    WorkerHarness second;
    second.configure(m_server.url(QStringLiteral("/split.bin")), m_dir->path(), QStringLiteral("file.bin"), 1);
    second.worker->dataFolder = dataFolder();
    second.worker->downloadId = QStringLiteral("id");
    second.worker->hardResumed = true;
    second.worker->size = payload.size();
    second.start("hardResume");
    QVERIFY(second.waitFinished(30000));
    QCOMPARE(second.failures, QStringList());
    QVERIFY(EngineTestEnvironment::readFile(filePath()) == payload);
    const QList<TestHttpRequest> requests = m_server.requests("/split.bin");
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().header("Range"), "bytes=" + QByteArray::number(written) + "-6000000");
}

void TestDownloadRecovery::finishedRecordCompletesWithoutRequest()
{
    const QByteArray payload = TestPayload::bytes(3000000, 41);
    QFile file(filePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(payload);
    file.close();
    writeStateFile(QStringLiteral("\nid<*>0,1500000,1500000<*>1500000,3000000,1500000<*>id\n"));

    WorkerHarness harness;
    hardResumeRecord(harness, "/done.bin", payload, 2, payload.size());
    QCOMPARE(harness.failures, QStringList());
    QCOMPARE(harness.doneCount, 1);
    // Its own address: a request an earlier test's worker sent as it ended
    // may reach the server only now.
    QCOMPARE(m_server.requests("/done.bin").size(), 0);
    QVERIFY(EngineTestEnvironment::readFile(filePath()) == payload);
}

void TestDownloadRecovery::truncatedFileIsFetchedAgain()
{
    // The record says both halves are done, but the file lost its second half.
    const QByteArray payload = TestPayload::bytes(3000000, 107);
    QFile file(filePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(payload.left(2000000));
    file.close();
    writeStateFile(QStringLiteral("\nid<*>0,1500000,1500000<*>1500000,3000000,1500000<*>id\n"));

    WorkerHarness harness;
    hardResumeRecord(harness, "/cut.bin", payload, 2, payload.size());
    QCOMPARE(harness.failures, QStringList());
    QVERIFY(EngineTestEnvironment::readFile(filePath()) == payload);
    const QList<TestHttpRequest> requests = m_server.requests("/cut.bin");
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().header("Range"), QByteArray("bytes=2000000-3000000"));
}

// The next run's save of the same download was cut between its two lines:
// its file, made and sized but not written, must not be taken for the
// earlier file whose ranges were all fetched, and be reported done.
void TestDownloadRecovery::rangesOfAnotherFileAreNotTakenForThisOne()
{
    const QByteArray payload = TestPayload::bytes(3000000, 127);
    SafeFileOpen::Identity earlier;
    {
        QFile whole;
        QCOMPARE(SafeFileOpen::createNew(whole, filePath()), SafeFileOpen::Outcome::Opened);
        QCOMPARE(whole.write(payload), qint64(payload.size()));
        earlier = SafeFileOpen::identityOf(whole);
    }
    // Kept, so that the next file cannot get its inode.
    QVERIFY(QFile::rename(filePath(), m_dir->filePath(QStringLiteral("earlier.bin"))));
    SafeFileOpen::Identity next;
    {
        QFile empty;
        QCOMPARE(SafeFileOpen::createNew(empty, filePath()), SafeFileOpen::Outcome::Opened);
        QVERIFY(empty.resize(payload.size()));
        next = SafeFileOpen::identityOf(empty);
    }
    const QByteArray done = SegmentRecord::format(QStringLiteral("id"), {{0, 1500000, 1500000}, {1500000, 3000000, 1500000}},
                                                  earlier);
    const QByteArray started = SegmentRecord::format(QStringLiteral("id"), {{0, 3000000, 0}}, next);
    writeStateFile(QString::fromUtf8(done + started.left(started.indexOf("\n\n", 1) + 1)));

    WorkerHarness harness;
    hardResumeRecord(harness, "/paired.bin", payload, 2, payload.size());
    QCOMPARE(harness.failures, QStringList());
    QCOMPARE(harness.doneCount, 1);
    QVERIFY(EngineTestEnvironment::readFile(harness.worker->fullPath) == payload);
}

void TestDownloadRecovery::hardResumeErrors_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QString>("failure");
    QString parts;
    for (int i = 0; i < 33; ++i)
        parts += QStringLiteral("%1,%2,0<*>").arg(i * 100).arg(i * 100 + 100);
    QTest::newRow("more than 32 parts") << "\nid<*>" + parts + "id\n" << true << "File error!";
    QTest::newRow("not numbers") << "\nid<*>0,x,1<*>id\n" << true << "File error!";
    QTest::newRow("two fields") << "\nid<*>0,3300<*>id\n" << true << "File error!";
    QTest::newRow("output file missing") << "\nid<*>0,3300,100<*>id\n" << false << "File Missing!";
    // A state file that cannot be read may hold the record: the bytes on
    // disk are kept, never fetched again from byte 0.
    QTest::newRow("state file unreadable") << "<folder>" << true << "File error!";
}

void TestDownloadRecovery::hardResumeErrors()
{
    QFETCH(QString, state);
    QFETCH(bool, fileExists);
    QFETCH(QString, failure);
    if (state == QLatin1String("<folder>"))
        QVERIFY(QDir().mkpath(dataFolder() + QStringLiteral("/dataSegments")));
    else if (!state.isEmpty())
        writeStateFile(state);
    if (fileExists) {
        QFile file(filePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(3300, 'x'));
    }
    WorkerHarness harness;
    hardResumeRecord(harness, "/err.bin", QByteArray(3300, 'y'), 1);
    QCOMPARE(harness.failures, QStringList{failure});
    QCOMPARE(m_server.requests("/err.bin").size(), 0);
    QCOMPARE(QFile::exists(filePath()), fileExists);
    if (fileExists)
        QCOMPARE(EngineTestEnvironment::readFile(filePath()), QByteArray(3300, 'x'));
}

void TestDownloadRecovery::resumeAcrossARemount_data()
{
    QTest::addColumn<bool>("cutShort");
    QTest::newRow("the file as it was") << false;
    // Known by its inode and birth time alone, it must still hold what the
    // segments wrote.
    QTest::newRow("the file cut short") << true;
}

// The same file system mounted again from another device: the paused
// download goes on into its own file, not under a new name from byte 0.
void TestDownloadRecovery::resumeAcrossARemount()
{
    QFETCH(bool, cutShort);
    LoopImage image(m_dir->path());
    QString why;
    if (!image.mount(&why))
        QSKIP(qPrintable(QStringLiteral("no loop-mounted file system to remount here (%1)").arg(why)));
    const QByteArray payload = TestPayload::bytes(2000000, 113);
    const QString path = image.mountPoint() + QStringLiteral("/file.bin");
    {
        // Made as the worker makes it: new, sized in advance, half written.
        QFile partial;
        QCOMPARE(SafeFileOpen::createNew(partial, path), SafeFileOpen::Outcome::Opened);
        QVERIFY(partial.write(payload.left(1000000)) == 1000000 && partial.resize(payload.size()));
        const SafeFileOpen::Identity identity = SafeFileOpen::identityOf(partial);
        if (!identity.birthKnown)
            QSKIP("this kernel reports no birth time for ext4 files");
        writeStateFile(QString::fromUtf8(
            SegmentRecord::format(QStringLiteral("id"), {{0, payload.size(), 1000000}}, identity)));
    }
    if (cutShort)
        QVERIFY(QFile::resize(path, 500000));
    const quint64 before = image.device();
    QVERIFY2(image.remountElsewhere(&why), qPrintable(why));
    QVERIFY(image.device() != before);

    m_server.setRoute("/remount.bin", TestHttpRoute::content(payload));
    WorkerHarness harness;
    harness.configure(m_server.url(QStringLiteral("/remount.bin")), image.mountPoint(), QStringLiteral("file.bin"), 1);
    harness.worker->dataFolder = dataFolder();
    harness.worker->downloadId = QStringLiteral("id");
    harness.worker->size = payload.size();
    harness.start("hardResume");
    QVERIFY(harness.waitFinished());
    QVERIFY2(harness.failures.isEmpty(), qPrintable(harness.failures.join(QStringLiteral("; "))));
    const QString written = cutShort ? image.mountPoint() + QStringLiteral("/file(1).bin") : path;
    QCOMPARE(harness.worker->fullPath.value(), written);
    QVERIFY(EngineTestEnvironment::readFile(written) == payload);
    const QList<TestHttpRequest> requests = m_server.requests("/remount.bin");
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().header("Range"), cutShort ? QByteArray() : QByteArray("bytes=1000000-2000000"));
    if (cutShort)
        QCOMPARE(QFileInfo(path).size(), qint64(500000));
}

namespace {
// Where a row's download is written: a file system that keeps birth times,
// or one that keeps none, whose times are whole seconds.
enum Place { TemporaryFolder, ImageWithoutBirth };
// How the earlier run ended, and what told the next one of its file.
enum Ending { KilledWhileWriting, PausedAtExit };
// FileNote: only the note the download wrote as it made its file, killed
// before any save of its progress.
enum Note { SegmentState, HandOverNote, FileNote };
// What stands at the name when the next run starts.
enum Found { OwnPart, UsersFileOfAnotherSize, UsersFileOfTheSameSize };

qint64 changeOf(const QString &path)
{
    struct stat info = {};
    if (stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
}

quint64 inodeOf(const QString &path)
{
    struct stat info = {};
    return stat(QFile::encodeName(path).constData(), &info) == 0 ? quint64(info.st_ino) : 0;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The user's file where the part was, made after it: on a file system of
// whole seconds, written until its change time is no longer the part's.
bool madeAfter(const QString &path, const QByteArray &bytes, qint64 partChange)
{
    return writeFile(path, bytes) && changeOf(path) != partChange;
}
} // namespace

QString TestDownloadRecovery::folderOn(int place, std::unique_ptr<LoopImage> *image, QString *why) const
{
    if (place == TemporaryFolder)
        return m_dir->path();
    image->reset(new LoopImage(m_dir->path(), LoopImage::FileSystem::Ext4WithoutBirth));
    if (!(*image)->mount(why))
        return QString();
    struct statx extra = {};
    const QByteArray folder = QFile::encodeName((*image)->mountPoint());
    if (statx(AT_FDCWD, folder.constData(), 0, STATX_BTIME, &extra) != 0 || (extra.stx_mask & STATX_BTIME)) {
        *why = QStringLiteral("its files have a birth time here");
        return QString();
    }
    return (*image)->mountPoint();
}

void TestDownloadRecovery::onlyItsOwnFileIsContinued_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("ending");
    QTest::addColumn<int>("note");
    QTest::addColumn<int>("found");
    QTest::addColumn<bool>("remounted");
    QTest::addColumn<bool>("inPlace");
    // The inode number of the part the user removed is the next file's.
    QTest::newRow("no birth: killed, the user's file at the part's inode")
        << int(ImageWithoutBirth) << int(KilledWhileWriting) << int(SegmentState) << int(UsersFileOfAnotherSize)
        << false << false;
    QTest::newRow("no birth: killed, the user's file there, replayed hand-over")
        << int(ImageWithoutBirth) << int(KilledWhileWriting) << int(HandOverNote) << int(UsersFileOfAnotherSize)
        << false << false;
    QTest::newRow("no birth: paused at exit, the user's file of the same size there")
        << int(ImageWithoutBirth) << int(PausedAtExit) << int(SegmentState) << int(UsersFileOfTheSameSize) << false
        << false;
    // Left by a pause, its change time and size tell its own file, also on
    // a file system mounted again; written to when killed, they do not.
    QTest::newRow("no birth: paused at exit, its own part, mounted again")
        << int(ImageWithoutBirth) << int(PausedAtExit) << int(SegmentState) << int(OwnPart) << true << true;
    QTest::newRow("no birth: killed, its own part")
        << int(ImageWithoutBirth) << int(KilledWhileWriting) << int(SegmentState) << int(OwnPart) << false << false;
    QTest::newRow("birth time: killed, its own part")
        << int(TemporaryFolder) << int(KilledWhileWriting) << int(SegmentState) << int(OwnPart) << false << true;
    QTest::newRow("birth time: killed before any save, its own part")
        << int(TemporaryFolder) << int(KilledWhileWriting) << int(FileNote) << int(OwnPart) << false << true;
    QTest::newRow("birth time: killed before any save, the user's file there")
        << int(TemporaryFolder) << int(KilledWhileWriting) << int(FileNote) << int(UsersFileOfAnotherSize) << false
        << false;
    QTest::newRow("no birth: killed before any save, the user's file at the part's inode")
        << int(ImageWithoutBirth) << int(KilledWhileWriting) << int(FileNote) << int(UsersFileOfAnotherSize) << false
        << false;
    QTest::newRow("no birth: killed before any save, its own part")
        << int(ImageWithoutBirth) << int(KilledWhileWriting) << int(FileNote) << int(OwnPart) << false << false;
}

// A download ended part way, and the next run is told of its file by the
// segment-state record or by the hand-over's note. It goes on in that file
// only where the file is proven to be its own; anything else at the name is
// left as it is, and the download starts again beside it.
void TestDownloadRecovery::onlyItsOwnFileIsContinued()
{
    QFETCH(int, place);
    QFETCH(int, ending);
    QFETCH(int, note);
    QFETCH(int, found);
    QFETCH(bool, remounted);
    QFETCH(bool, inPlace);
    std::unique_ptr<LoopImage> image;
    QString why;
    const QString folder = folderOn(place, &image, &why);
    if (folder.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no ext4 image without birth times here (%1)").arg(why)));
    const QString path = folder + QStringLiteral("/file.bin");
    const QByteArray payload = TestPayload::bytes(2000000, 131);
    TestHttpRoute route = TestHttpRoute::content(payload);
    route.bytesPerSecond = 1500000;
    m_server.setRoute("/own.bin", route);
    const QUrl url = m_server.url(QStringLiteral("/own.bin"));

    QString record;
    SafeFileOpen::Identity noted;
    {
        WorkerHarness first;
        first.configure(url, folder, QStringLiteral("file.bin"), 2);
        first.worker->dataFolder = dataFolder();
        first.worker->downloadId = QStringLiteral("id");
        first.worker->fileMade = [&noted](const QString &, const SafeFileOpen::Identity &file) { noted = file; };
        first.start();
        QTRY_VERIFY_WITH_TIMEOUT(first.written() >= 500000, 20000);
        if (ending == PausedAtExit)
            first.invokeAndWait("hardPauseDownload");
        // Read in the worker's thread, as the window's saves read it.
        QMetaObject::invokeMethod(
            first.worker, [&first, &record] { record = first.stateRecord(); }, Qt::BlockingQueuedConnection);
        // Gone as a kill ends it: the part stays as it is.
    }
    const quint64 partInode = inodeOf(path);
    const qint64 partChange = changeOf(path);
    QVERIFY(partInode != 0);
    const QByteArray users = found == UsersFileOfTheSameSize ? TestPayload::bytes(payload.size(), 137)
                                                             : QByteArray("the user's own file");
    if (found != OwnPart) {
        QVERIFY(QFile::remove(path));
        QTRY_VERIFY(madeAfter(path, users, partChange));
        if (place == ImageWithoutBirth)
            QCOMPARE(inodeOf(path), partInode);
    }
    const QByteArray part = EngineTestEnvironment::readFile(path);
    if (remounted)
        QVERIFY2(image->remountElsewhere(&why), qPrintable(why));

    m_server.setRoute("/own.bin", TestHttpRoute::content(payload));
    WorkerHarness next;
    next.configure(url, folder, QStringLiteral("file.bin"), 2);
    next.worker->dataFolder = dataFolder();
    next.worker->downloadId = QStringLiteral("id");
    next.worker->size = payload.size();
    if (note == SegmentState || note == FileNote) {
        if (note == SegmentState)
            writeStateFile(record);
        next.start("hardResume");
    } else {
        next.worker->earlierFile = noted;
        next.worker->mayReplaceFile = false;
        next.start();
    }
    QVERIFY(next.waitFinished(30000));
    QVERIFY2(next.failures.isEmpty(), qPrintable(next.failures.join(QLatin1Char('|'))));
    const QString written = inPlace ? path : folder + QStringLiteral("/file(1).bin");
    QCOMPARE(next.worker->fullPath.value(), written);
    QVERIFY(EngineTestEnvironment::readFile(written) == payload);
    if (!inPlace)
        QVERIFY(EngineTestEnvironment::readFile(path) == part);
}

// What the end leaves the identity with, after the file's last sync, tells
// the finished file from one put at its name later, also without a birth time.
void TestDownloadRecovery::theFinishedFileIsKnownByWhatItWasLeftWith()
{
    std::unique_ptr<LoopImage> image;
    QString why;
    const QString folder = folderOn(ImageWithoutBirth, &image, &why);
    if (folder.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no ext4 image without birth times here (%1)").arg(why)));
    const QString path = folder + QStringLiteral("/file.bin");
    const QByteArray payload = TestPayload::bytes(300000, 139);
    m_server.setRoute("/ended.bin", TestHttpRoute::content(payload));
    SafeFileOpen::Identity ended;
    {
        WorkerHarness harness;
        harness.configure(m_server.url(QStringLiteral("/ended.bin")), folder, QStringLiteral("file.bin"), 1);
        harness.worker->dataFolder = dataFolder();
        harness.worker->downloadId = QStringLiteral("id");
        // Heard in the worker's thread as it reports the end.
        connect(
            harness.worker, &DownloadThread::doneEntry, harness.worker,
            [&harness, &ended] { ended = harness.worker->fileIdentity(); }, Qt::DirectConnection);
        harness.start();
        QVERIFY(harness.waitFinished());
        QCOMPARE(harness.doneCount, 1);
    }
    const auto foundAtName = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? SafeFileOpen::identityOf(file) : SafeFileOpen::Identity();
    };
    QVERIFY(ended.sameFileAs(foundAtName()));
    // The end note says as much, with the size it ended with: what Delete
    // From Disk goes by.
    const SegmentRecord endNote = SegmentRecord::read(dataFolder(), QStringLiteral("id"), 32);
    QVERIFY(endNote.file.sameFileAs(foundAtName()));
    QCOMPARE(endNote.writtenEnd(), qint64(payload.size()));
    QCOMPARE(endNote.fileAt, path);
    const qint64 finishedChange = changeOf(path);
    QVERIFY(QFile::remove(path));
    QTRY_VERIFY(madeAfter(path, TestPayload::bytes(payload.size(), 149), finishedChange));
    QVERIFY(ended.inode == foundAtName().inode);
    QVERIFY(!ended.sameFileAs(foundAtName()));
}

void TestDownloadRecovery::theEndNoteOfSegmentsCountsTheWholeFile()
{
    const QByteArray payload = TestPayload::bytes(3000000, 151);
    m_server.setRoute("/parts.bin", TestHttpRoute::content(payload));
    WorkerHarness harness;
    harness.configure(m_server.url(QStringLiteral("/parts.bin")), m_dir->path(), QStringLiteral("file.bin"), 4);
    harness.worker->dataFolder = dataFolder();
    harness.worker->downloadId = QStringLiteral("id");
    harness.start();
    QVERIFY(harness.waitFinished(30000));
    QCOMPARE(harness.doneCount, 1);
    const SegmentRecord endNote = SegmentRecord::read(dataFolder(), QStringLiteral("id"), 32);
    QFile file(filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(endNote.file.provesFile() && endNote.file.sameFileAs(SafeFileOpen::identityOf(file)));
    QCOMPARE(endNote.writtenEnd(), qint64(payload.size()));
}

void TestDownloadRecovery::withoutASegmentRecordTheDownloadStartsAgain_data()
{
    QTest::addColumn<QString>("state");
    // The killed run noted its file before its first byte.
    QTest::addColumn<bool>("noted");
    // The user then put a file of their own at the name.
    QTest::addColumn<bool>("replacedByUser");
    QTest::newRow("no state file") << QString() << false << false;
    QTest::newRow("id not in the file") << "\nother<*>0,10,0<*>other\n" << false << false;
    QTest::newRow("only a longer id") << "\nidX<*>0,10,0<*>idX\n" << false << false;
    QTest::newRow("record without segments") << "\nid<*>id\n" << false << false;
    QTest::newRow("only a line cut short by a crash") << "\nid<*>0,3300,100<*>33" << false << false;
    QTest::newRow("noted before its first byte") << QString() << true << false;
    QTest::newRow("noted, then a save cut short") << "\nid<*>0,3300,100<*>33" << true << false;
    QTest::newRow("noted, then the user's file put at the name") << QString() << true << true;
}

void TestDownloadRecovery::withoutASegmentRecordTheDownloadStartsAgain()
{
    QFETCH(QString, state);
    QFETCH(bool, noted);
    QFETCH(bool, replacedByUser);
    // What the killed run had written, and a size from the list store.
    const QByteArray partial(5000, 'x');
    QVERIFY(EngineTestEnvironment::writeFile(filePath(), partial));
    if (noted) {
        QFile made(filePath());
        QVERIFY(made.open(QIODevice::ReadOnly));
        QVERIFY(SegmentRecord::noteFile(dataFolder(), QStringLiteral("id"), SafeFileOpen::identityOf(made)));
    }
    const QByteArray users = "the user's own file";
    if (replacedByUser) {
        QVERIFY(QFile::remove(filePath()));
        QVERIFY(EngineTestEnvironment::writeFile(filePath(), users));
    }
    if (!state.isEmpty())
        writeStateFile(state);
    const QByteArray payload = TestPayload::bytes(3000000, 59);
    TestHttpRoute route = TestHttpRoute::content(payload);
    route.contentDisposition = QByteArrayLiteral("attachment; filename=\"other.bin\"");
    // A path of this row's own: a late request of the row before, still on
    // its way to the server, is not taken for this download's first.
    const QByteArray again = "/again-" + QByteArray::number(qHash(QByteArray(QTest::currentDataTag()))) + ".bin";
    m_server.setRoute(again, route);

    WorkerHarness harness;
    harness.configure(m_server.url(QString::fromLatin1(again)), m_dir->path(), QStringLiteral("file.bin"), 4);
    harness.worker->dataFolder = dataFolder();
    harness.worker->downloadId = QStringLiteral("id");
    harness.worker->size = 9999;
    harness.worker->highestSegment = 3;
    harness.start("hardResume");
    QVERIFY(harness.waitFinished(30000));
    QCOMPARE(harness.failures, QStringList());
    QCOMPARE(harness.doneCount, 1);
    // Only the file it noted as its own is written again; anything else at
    // its name is left alone, and the download goes beside it.
    const bool inPlace = noted && !replacedByUser;
    const QString beside = m_dir->filePath(QStringLiteral("file(1).bin"));
    QCOMPARE(harness.worker->fullPath.value(), inPlace ? filePath() : beside);
    QVERIFY(EngineTestEnvironment::readFile(harness.worker->fullPath) == payload);
    if (!inPlace)
        QCOMPARE(EngineTestEnvironment::readFile(filePath()), replacedByUser ? users : partial);
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("other.bin"))));
    const QList<TestHttpRequest> requests = m_server.requests(again);
    QVERIFY(!requests.isEmpty());
    QVERIFY(requests.first().header("Range").isEmpty() || requests.first().header("Range").startsWith("bytes=0-"));
}

// A download whose end was not recorded may have a whole file on disk: the
// new run writes over the file it noted as its own, so while its bytes are
// still on their way the file keeps what it held.
void TestDownloadRecovery::aFileStartedAgainIsWrittenOverNotEmptied()
{
    const QByteArray payload = TestPayload::bytes(3000000, 61);
    QFile file(filePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(payload);
    file.flush();
    QVERIFY(SegmentRecord::noteFile(dataFolder(), QStringLiteral("id"), SafeFileOpen::identityOf(file)));
    file.close();
    TestHttpRoute route = TestHttpRoute::content(payload);
    route.writeSize = 16384;
    route.freezeAfterBytes = 100000;
    m_server.setRoute("/whole.bin", route);

    WorkerHarness harness;
    harness.configure(m_server.url(QStringLiteral("/whole.bin")), m_dir->path(), QStringLiteral("file.bin"), 4);
    harness.worker->dataFolder = dataFolder();
    harness.worker->downloadId = QStringLiteral("id");
    harness.worker->size = payload.size();
    harness.start("hardResume");
    QTRY_VERIFY_WITH_TIMEOUT(harness.written() >= 100000, 20000);
    QCOMPARE(harness.worker->fullPath.value(), filePath());
    QVERIFY(EngineTestEnvironment::readFile(filePath()) == payload);
    QCOMPARE(harness.failures, QStringList());
}

// A kill may come at any moment after the file was made: the next start
// must know it as the download's own from its first byte on.
void TestDownloadRecovery::theFileIsNotedBeforeItsFirstByte()
{
    const QByteArray payload = TestPayload::bytes(2000000, 67);
    m_server.setRoute("/noted.bin", TestHttpRoute::content(payload));
    WorkerHarness harness;
    harness.configure(m_server.url(QStringLiteral("/noted.bin")), m_dir->path(), QStringLiteral("file.bin"), 4);
    harness.worker->dataFolder = dataFolder();
    harness.worker->downloadId = QStringLiteral("id");
    qint64 sizeWhenMade = -1;
    bool notedWhenMade = false;
    SegmentRecord::State stateWhenMade = SegmentRecord::State::Damaged;
    // Runs on the worker's thread as soon as the file exists, before any byte.
    harness.worker->fileMade = [&](const QString &path, const SafeFileOpen::Identity &) {
        QFile made(path);
        sizeWhenMade = made.open(QIODevice::ReadOnly) ? made.size() : -1;
        const SegmentRecord record = SegmentRecord::read(dataFolder(), QStringLiteral("id"), 32);
        notedWhenMade = record.file.provesFile() && record.file.sameFileAs(SafeFileOpen::identityOf(made))
                        && record.fileAt == path;
        stateWhenMade = record.state;
    };
    harness.start();
    QVERIFY(harness.waitFinished(30000));
    QCOMPARE(harness.failures, QStringList());
    QCOMPARE(sizeWhenMade, qint64(0));
    QVERIFY(notedWhenMade);
    // The note is no segment record: a resume would start again from byte 0.
    QCOMPARE(stateWhenMade, SegmentRecord::State::Absent);
}

namespace {
// A small file system of its own at a folder, filled to its last byte.
class FullFolder
{
public:
    explicit FullFolder(const QString &path) : m_path(path) {}
    ~FullFolder()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_path});
    }
    bool mount()
    {
        m_mounted = QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                                              QStringLiteral("-o"), QStringLiteral("size=256k,mode=0700"),
                                                              QStringLiteral("tmpfs"), m_path}) == 0;
        return m_mounted;
    }
    void fill()
    {
        QFile filler(m_path + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
    }

private:
    const QString m_path;
    bool m_mounted = false;
};
} // namespace

void TestDownloadRecovery::aFileThatCannotBeNotedIsGivenNoByte_data()
{
    QTest::addColumn<bool>("resumed");
    QTest::newRow("a new download's file") << false;
    QTest::newRow("a resumed download's file") << true;
}

// With the configuration's disk full, the note of a download's file cannot
// be written: the download fails, saying why, before any byte goes into
// the file. A new file is not left behind; a resumed one stays as it was.
void TestDownloadRecovery::aFileThatCannotBeNotedIsGivenNoByte()
{
    QFETCH(bool, resumed);
    FullFolder data(dataFolder());
    if (!data.mount())
        QSKIP("no tmpfs can be mounted here");
    const QByteArray earlier(3300, 'x');
    if (resumed) {
        QFile file(filePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(earlier);
        file.close();
        QVERIFY(file.open(QIODevice::ReadOnly));
        const SafeFileOpen::Identity own = SafeFileOpen::identityOf(file);
        QVERIFY(SegmentRecord::noteFile(dataFolder(), QStringLiteral("id"), own, filePath(), {{0, 3300, 100}}));
        // Padded to a whole page: an append needs a new one.
        QFile state(SegmentRecord::filePath(dataFolder()));
        QVERIFY(state.open(QIODevice::Append));
        state.write(QByteArray(4096 - int(state.size() % 4096), '\n'));
    }
    data.fill();

    WorkerHarness harness;
    const QByteArray payload = TestPayload::bytes(3300, 5);
    if (resumed) {
        hardResumeRecord(harness, "/unnoted.bin", payload, 1);
        QCOMPARE(m_server.requests("/unnoted.bin").size(), 0);
    } else {
        m_server.setRoute("/unnoted.bin", TestHttpRoute::content(payload));
        harness.configure(m_server.url(QStringLiteral("/unnoted.bin")), m_dir->path(), QStringLiteral("file.bin"), 4);
        harness.worker->dataFolder = dataFolder();
        harness.worker->downloadId = QStringLiteral("id");
        harness.start();
        QVERIFY(harness.waitFinished());
    }
    QCOMPARE(harness.failures.size(), 1);
    QVERIFY2(harness.failures.first().contains(QString::fromLocal8Bit(std::strerror(ENOSPC))),
             qPrintable(harness.failures.first()));
    QCOMPARE(harness.doneCount, 0);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), resumed ? QStringList{QStringLiteral("file.bin")} : QStringList());
    if (resumed)
        QCOMPARE(EngineTestEnvironment::readFile(filePath()), earlier);
}

// Without birth times, the note of a file killed while it was written
// proves nothing: its download, whose row names the numbered file it went
// to beside the user's, goes on beside both under the next number of the
// name, NAME(2), and not under NAME(1)(1).
void TestDownloadRecovery::aNumberedFileNotProvenGoesOnUnderTheNextNumber()
{
    std::unique_ptr<LoopImage> image;
    QString why;
    const QString folder = folderOn(ImageWithoutBirth, &image, &why);
    if (folder.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no ext4 image without birth times here (%1)").arg(why)));
    const QByteArray users = "the user's own file";
    const QByteArray part(500000, '\0');
    {
        QFile user(folder + QStringLiteral("/file.bin"));
        QVERIFY(user.open(QIODevice::WriteOnly));
        user.write(users);
        QFile killed(folder + QStringLiteral("/file(1).bin"));
        QVERIFY(killed.open(QIODevice::WriteOnly));
        killed.write(part);
        const SafeFileOpen::Identity whileWritten = SafeFileOpen::identityOf(killed).whileWritten();
        QVERIFY(!whileWritten.provesFile());
        QVERIFY(SegmentRecord::noteFile(dataFolder(), QStringLiteral("id"), whileWritten, killed.fileName()));
    }
    const QByteArray payload = TestPayload::bytes(300000, 149);
    m_server.setRoute("/numbered.bin", TestHttpRoute::content(payload));
    WorkerHarness harness;
    harness.configure(m_server.url(QStringLiteral("/numbered.bin")), folder, QStringLiteral("file(1).bin"), 1);
    harness.worker->dataFolder = dataFolder();
    harness.worker->downloadId = QStringLiteral("id");
    harness.start("hardResume");
    QVERIFY(harness.waitFinished(30000));
    QCOMPARE(harness.failures, QStringList());
    QCOMPARE(QDir(folder).entryList({QStringLiteral("file*")}, QDir::Files),
             (QStringList{QStringLiteral("file(1).bin"), QStringLiteral("file(2).bin"), QStringLiteral("file.bin")}));
    QVERIFY(EngineTestEnvironment::readFile(folder + QStringLiteral("/file(2).bin")) == payload);
    QCOMPARE(EngineTestEnvironment::readFile(folder + QStringLiteral("/file.bin")), users);
    QVERIFY(EngineTestEnvironment::readFile(folder + QStringLiteral("/file(1).bin")) == part);
}

void TestDownloadRecovery::aNotedFileIsFoundWhereverItsWorkerPutIt_data()
{
    QTest::addColumn<bool>("serversName");
    QTest::addColumn<QByteArray>("restart");
    QTest::newRow("beside the user's file, resumed") << false << QByteArray("hardResume");
    QTest::newRow("beside the user's file, started again from the list") << false << QByteArray("startDownload");
    QTest::newRow("under the server's name, resumed") << true << QByteArray("hardResume");
    QTest::newRow("under the server's name, started again from the list") << true << QByteArray("startDownload");
}

// A listed download that went beside a file of the user's, or took the
// server's name, and was killed before the list knew of its new name: the
// next start goes on in the file it noted, wherever that is, and leaves no
// copy of zeros behind.
void TestDownloadRecovery::aNotedFileIsFoundWhereverItsWorkerPutIt()
{
    QFETCH(bool, serversName);
    QFETCH(QByteArray, restart);
    const QByteArray payload = TestPayload::bytes(3000000, 71);
    const QByteArray users = "the user's own file";
    QVERIFY(EngineTestEnvironment::writeFile(filePath(), users));
    TestHttpRoute route = TestHttpRoute::content(payload);
    if (serversName)
        route.contentDisposition = QByteArrayLiteral("attachment; filename=\"served.bin\"");
    route.bytesPerSecond = 1500000;
    const QByteArray path = "/wherever-" + QByteArray::number(qHash(QByteArray(QTest::currentDataTag()))) + ".bin";
    m_server.setRoute(path, route);
    const QUrl url = m_server.url(QString::fromLatin1(path));
    const QString id = QStringLiteral("id");

    QString madeAt;
    {
        WorkerHarness first;
        first.configure(url, m_dir->path(), QStringLiteral("file.bin"), 2);
        first.worker->dataFolder = dataFolder();
        first.worker->downloadId = id;
        // As the window starts a listed download whose name is taken.
        first.worker->mayReplaceFile = false;
        first.worker->mayOwnNotedFile = true;
        first.start();
        QTRY_VERIFY_WITH_TIMEOUT(first.written() >= 300000, 20000);
        madeAt = first.worker->fullPath;
        // Gone as a kill ends it: the part stays as it is.
    }
    QVERIFY(madeAt != filePath());

    m_server.setRoute(path, TestHttpRoute::content(payload));
    WorkerHarness next;
    // The list still names the file it was started with.
    next.configure(url, m_dir->path(), QStringLiteral("file.bin"), 2);
    next.worker->dataFolder = dataFolder();
    next.worker->downloadId = id;
    next.worker->mayReplaceFile = false;
    next.worker->mayOwnNotedFile = true;
    next.worker->size = payload.size();
    next.start(restart.constData());
    QVERIFY(next.waitFinished(30000));
    QCOMPARE(next.failures, QStringList());
    QCOMPARE(next.worker->fullPath.value(), madeAt);
    QVERIFY(next.corrections > 0);
    QVERIFY(EngineTestEnvironment::readFile(madeAt) == payload);
    QCOMPARE(EngineTestEnvironment::readFile(filePath()), users);
    const QStringList left = QDir(QFileInfo(madeAt).absolutePath()).entryList(QDir::Files);
    QCOMPARE(left.filter(QStringLiteral("(2)")), QStringList());
}

// Without birth times, a resume that opens its file again notes it anew
// and the end notes it as it is left: a redownload then finds the finished
// file its own and writes it in place, not beside it.
void TestDownloadRecovery::aResumedFileIsNotedAgainAndRedownloadedInPlace()
{
    std::unique_ptr<LoopImage> image;
    QString why;
    const QString folder = folderOn(ImageWithoutBirth, &image, &why);
    if (folder.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no ext4 image without birth times here (%1)").arg(why)));
    const QString path = folder + QStringLiteral("/file.bin");
    const QByteArray payload = TestPayload::bytes(2000000, 73);
    TestHttpRoute slow = TestHttpRoute::content(payload);
    slow.bytesPerSecond = 1500000;
    m_server.setRoute("/noted-again.bin", slow);
    const QUrl url = m_server.url(QStringLiteral("/noted-again.bin"));
    const auto configure = [&](WorkerHarness &harness) {
        harness.configure(url, folder, QStringLiteral("file.bin"), 2);
        harness.worker->dataFolder = dataFolder();
        harness.worker->downloadId = QStringLiteral("id");
        harness.worker->size = payload.size();
        harness.worker->mayReplaceFile = false;
        harness.worker->mayOwnNotedFile = true;
    };
    {
        WorkerHarness first;
        configure(first);
        first.start();
        QTRY_VERIFY_WITH_TIMEOUT(first.written() >= 500000, 20000);
        // Paused at exit: the record proves the file as the pause left it.
        first.invokeAndWait("hardPauseDownload");
        QString record;
        QMetaObject::invokeMethod(
            first.worker, [&first, &record] { record = first.stateRecord(); }, Qt::BlockingQueuedConnection);
        writeStateFile(record);
    }
    // The resumed run's writes then leave another change time than the
    // pause did, on a file system of whole seconds.
    const qint64 pausedChange = changeOf(path) / 1000000000;
    QTRY_VERIFY_WITH_TIMEOUT(QDateTime::currentSecsSinceEpoch() > pausedChange, 5000);
    m_server.setRoute("/noted-again.bin", TestHttpRoute::content(payload));
    {
        WorkerHarness resumed;
        configure(resumed);
        resumed.start("hardResume");
        QVERIFY(resumed.waitFinished(30000));
        QCOMPARE(resumed.failures, QStringList());
        QCOMPARE(resumed.worker->fullPath.value(), path);
    }
    WorkerHarness again;
    configure(again);
    again.start();
    QVERIFY(again.waitFinished(30000));
    QCOMPARE(again.failures, QStringList());
    QCOMPARE(again.worker->fullPath.value(), path);
    QVERIFY(EngineTestEnvironment::readFile(path) == payload);
    QVERIFY(!QFile::exists(folder + QStringLiteral("/file(1).bin")));
}

void TestDownloadRecovery::serverIgnoresRangesAfterPause()
{
    const QByteArray payload = TestPayload::bytes(4000000, 43);
    WorkerHarness harness;
    startAndRunTo(harness, "/ignore.bin", payload, 4, 1000000);
    pauseAndSettle(harness);
    TestHttpRoute route = TestHttpRoute::content(payload);
    route.rangeMode = TestHttpRoute::RangeMode::IgnoreFullBody;
    m_server.setRoute("/ignore.bin", route);
    m_server.clearRequests();
    harness.invoke("resume", 0);
    QVERIFY(harness.waitFinished(30000));
    QCOMPARE(harness.failures, QStringList());
    QVERIFY(EngineTestEnvironment::readFile(filePath()) == payload);
    QVERIFY(!harness.worker->resumeSupported);
    // One refused resume, then the whole file once from byte 0.
    const QList<TestHttpRequest> requests = m_server.requests("/ignore.bin");
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(1).header("Range"), QByteArray("bytes=0-4000000"));
}

void TestDownloadRecovery::resumedRequestGetsHtmlPage()
{
    const QByteArray payload = TestPayload::bytes(4000000, 47);
    WorkerHarness harness;
    startAndRunTo(harness, "/html.bin", payload, 2, 1000000);
    pauseAndSettle(harness);
    const qint64 written = harness.written();
    TestHttpRoute route = TestHttpRoute::content(payload);
    route.rangeMode = TestHttpRoute::RangeMode::HtmlPage;
    m_server.setRoute("/html.bin", route);
    harness.invoke("resume", 0);
    QTRY_COMPARE(harness.refreshReasons, QStringList{QStringLiteral("html")});
    QCOMPARE(harness.written(), written);
    QVERIFY(!EngineTestEnvironment::readFile(filePath()).contains("<html>"));
    QVERIFY(harness.failures.isEmpty());
}

void TestDownloadRecovery::resumedRequestStatus_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("refresh");
    QTest::newRow("404 asks for a new link") << 404 << QStringLiteral("Not Found");
    QTest::newRow("302 continues at the new place") << 302 << QString();
    QTest::newRow("401 asks for credentials, then continues") << 401 << QString();
}

void TestDownloadRecovery::resumedRequestStatus()
{
    QFETCH(int, status);
    QFETCH(QString, refresh);
    const QByteArray payload = TestPayload::bytes(4000000, 53);
    WorkerHarness harness;
    startAndRunTo(harness, "/moving.bin", payload, 2, 1000000);
    pauseAndSettle(harness);
    m_server.setRoute("/moved/file.bin", TestHttpRoute::content(payload));
    if (status == 401) {
        TestHttpRoute guarded = TestHttpRoute::content(payload);
        guarded.basicUser = "kestrune";
        guarded.basicPassword = "secret";
        m_server.setRoute("/moving.bin", guarded);
        harness.answerUser = QStringLiteral("kestrune");
        harness.answerPassword = QStringLiteral("secret");
    } else {
        m_server.setRoute("/moving.bin", status == 404 ? TestHttpRoute::statusOnly(404, "Not Found")
                                                       : TestHttpRoute::redirect(302, "moved/file.bin"));
    }
    harness.invoke("resume", 0);
    if (!refresh.isEmpty()) {
        QTRY_COMPARE(harness.refreshReasons, QStringList{refresh});
        QVERIFY(harness.failures.isEmpty());
        return;
    }
    QVERIFY(harness.waitFinished(30000));
    QCOMPARE(harness.failures, QStringList());
    if (status == 401) {
        QCOMPARE(harness.authRequests, 1);
        QVERIFY(EngineTestEnvironment::readFile(filePath()) == payload);
        return;
    }
    QCOMPARE(harness.worker->currentUrl.value(), m_server.url(QStringLiteral("/moved/file.bin")).toString());
    QVERIFY(EngineTestEnvironment::readFile(filePath()) == payload);
    for (const TestHttpRequest &request : m_server.requests("/moved/file.bin"))
        QVERIFY(!request.header("Range").startsWith("bytes=0-"));
}

void TestDownloadRecovery::retriesAfterDropsContinueAtRightBytes()
{
    const QByteArray payload = TestPayload::bytes(4000000, 59);
    m_server.setRoute("/flaky.bin", TestHttpRoute::content(payload));
    TestHttpRoute dropping = TestHttpRoute::content(payload);
    dropping.dropAfterBytes = 200000;
    dropping.writeSize = 16384;
    dropping.bytesPerSecond = 2000000;
    m_server.setRouteOnce("/flaky.bin", dropping, 6);

    WorkerHarness harness;
    harness.configure(m_server.url(QStringLiteral("/flaky.bin")), m_dir->path(), QStringLiteral("file.bin"), 4);
    harness.start();
    QVERIFY(harness.waitFinished(30000));
    QCOMPARE(harness.failures, QStringList());
    QVERIFY(EngineTestEnvironment::readFile(filePath()) == payload);
}

void TestDownloadRecovery::retryFailureAndAutomaticResume_data()
{
    QTest::addColumn<int>("autoResumeMs");
    QTest::newRow("automatic resume") << 500;
    QTest::newRow("no automatic resume") << 0;
}

void TestDownloadRecovery::retryFailureAndAutomaticResume()
{
    QFETCH(int, autoResumeMs);
    const QByteArray payload = TestPayload::bytes(2000000, 61);
    m_server.removeRoute("/limit.bin");
    TestHttpRoute dropping = TestHttpRoute::content(payload);
    dropping.dropAfterBytes = 100000;
    dropping.writeSize = 16384;
    m_server.setRouteOnce("/limit.bin", dropping);
    // Then answers without a byte of body, each a failed attempt, until the
    // limit of one retry is used up; the server recovers after the report.
    dropping.dropAfterBytes = 0;
    m_server.setRoute("/limit.bin", dropping);

    WorkerHarness harness;
    harness.configure(m_server.url(QStringLiteral("/limit.bin")), m_dir->path(), QStringLiteral("file.bin"), 1);
    harness.worker->maxRetries = 1;
    harness.worker->autoResumeInterval = autoResumeMs;
    harness.start();
    QTRY_COMPARE_WITH_TIMEOUT(harness.failures.size(), 1, 20000);
    m_server.setRoute("/limit.bin", TestHttpRoute::content(payload));
    QVERIFY2(harness.failures.first().endsWith(QStringLiteral("retry_failed")), qPrintable(harness.failures.first()));
    QVERIFY(QFile::exists(filePath()));
    if (autoResumeMs == 0) {
        QTest::qWait(500);
        QCOMPARE(harness.doneCount, 0);
        QCOMPARE(harness.autoResumes, 0);
        QCOMPARE(harness.failures.size(), 1);
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(harness.doneCount, 1, 20000);
    QCOMPARE(harness.autoResumes, 1);
    QCOMPARE(harness.failures.size(), 1);
    QVERIFY(EngineTestEnvironment::readFile(filePath()) == payload);
}

void TestDownloadRecovery::idleRequestIsRestarted()
{
    const QByteArray payload = TestPayload::bytes(3000000, 67);
    m_server.setRoute("/idle.bin", TestHttpRoute::content(payload));
    TestHttpRoute freezing = TestHttpRoute::content(payload);
    freezing.freezeAfterBytes = 300000;
    m_server.setRouteOnce("/idle.bin", freezing);

    WorkerHarness harness;
    harness.configure(m_server.url(QStringLiteral("/idle.bin")), m_dir->path(), QStringLiteral("file.bin"), 1);
    harness.worker->setIdleRestartTicks(5);
    harness.start();
    QVERIFY(harness.waitFinished(20000));
    QCOMPARE(harness.failures, QStringList());
    QVERIFY(EngineTestEnvironment::readFile(filePath()) == payload);
    QCOMPARE(m_server.requests("/idle.bin").size(), 2);
}

void TestDownloadRecovery::silentServerFailsTheFirstRequest()
{
    // Accepts connections and never answers.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    int connections = 0;
    connect(&silent, &QTcpServer::newConnection, this, [&silent, &connections] {
        while (silent.hasPendingConnections()) {
            silent.nextPendingConnection();
            ++connections;
        }
    });
    WorkerHarness harness;
    harness.configure(QUrl(QStringLiteral("http://127.0.0.1:%1/silent.bin").arg(silent.serverPort())), m_dir->path(),
                      QStringLiteral("file.bin"), 4);
    harness.worker->maxRetries = 1;
    // The worker ticks only when the test says so, and one silent tick gives
    // an attempt up: each is given up once the server holds its connection,
    // however late a loaded machine lets the request out.
    harness.worker->setDisplayInterval(3600000);
    harness.worker->setIdleRestartTicks(1);
    harness.start();
    for (int attempt = 1; attempt <= 2; ++attempt) {
        QTRY_COMPARE_WITH_TIMEOUT(connections, attempt, 10000);
        QVERIFY(!harness.finished());
        QMetaObject::invokeMethod(harness.worker->segment(0), "enableUpdateDisplay", Qt::QueuedConnection);
    }
    QVERIFY(harness.waitFinished(20000));
    QCOMPARE(harness.failures, QStringList{QStringLiteral("No answer from the server")});
    QCOMPARE(connections, 2);
    QVERIFY(!QFile::exists(filePath()));
}

void TestDownloadRecovery::endlessHeadIsAFailedAttempt_data()
{
    QTest::addColumn<bool>("continued");
    QTest::addColumn<int>("requests");
    QTest::addColumn<QString>("failure");
    // At most one retry. Asked once more, then given up.
    QTest::newRow("first request") << false << 2 << QStringLiteral("No answer from the server");
    // A range continued after a restart uses up its retries.
    QTest::newRow("continued range") << true << 3
                                     << QStringLiteral("The server did not finish its headers in timeretry_failed");
}

void TestDownloadRecovery::endlessHeadIsAFailedAttempt()
{
    QFETCH(bool, continued);
    QFETCH(int, requests);
    QFETCH(QString, failure);
    const int usualBound = DownloadSegment::headerTimeout();
    DownloadSegment::setHeaderTimeout(700);
    const auto restoreBound = qScopeGuard([usualBound] { DownloadSegment::setHeaderTimeout(usualBound); });
    TestHttpRoute endless;
    endless.endlessHeadMs = 10;
    m_server.setRoute("/endless.bin", endless);

    WorkerHarness harness;
    harness.configure(m_server.url(QStringLiteral("/endless.bin")), m_dir->path(), QStringLiteral("file.bin"), 1);
    harness.worker->maxRetries = 1;
    if (continued) {
        QFile partial(filePath());
        QVERIFY(partial.open(QIODevice::WriteOnly) && partial.resize(2000000));
        partial.close();
        writeStateFile(QStringLiteral("\nid<*>0,2000000,500000<*>id\n"));
        harness.worker->dataFolder = dataFolder();
        harness.worker->downloadId = QStringLiteral("id");
        harness.worker->size = 2000000;
    }
    QElapsedTimer clock;
    clock.start();
    harness.start(continued ? "hardResume" : "startDownload");
    QVERIFY(harness.waitFinished(20000));
    QCOMPARE(harness.failures, QStringList{failure});
    // Attempts the bound cut short before they were even sent (a loaded
    // machine) never reach the server.
    const int served = m_server.requests("/endless.bin").size();
    QVERIFY2(served >= 1 && served <= requests, qPrintable(QString::number(served)));
    // Each head is given up at its bound, not left to grow.
    QVERIFY2(clock.elapsed() < 8000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(QFile::exists(filePath()), continued);
}

void TestDownloadRecovery::stallWatchAfterAPause_data()
{
    QTest::addColumn<bool>("pausedForStall");
    QTest::addColumn<bool>("watched");
    // The user's pause ends the watch; the stall handler's own pause keeps it,
    // so that a later report can find the network back.
    QTest::newRow("paused by the user") << false << false;
    QTest::newRow("paused for lack of network") << true << true;
}

void TestDownloadRecovery::stallWatchAfterAPause()
{
    QFETCH(bool, pausedForStall);
    QFETCH(bool, watched);
    TestHttpRoute freezing = TestHttpRoute::content(TestPayload::bytes(3000000, 71));
    freezing.freezeAfterBytes = 100000;
    m_server.setRoute("/stall.bin", freezing);

    WorkerHarness harness;
    harness.configure(m_server.url(QStringLiteral("/stall.bin")), m_dir->path(), QStringLiteral("file.bin"), 1);
    harness.worker->setIdleRestartTicks(100000);
    harness.worker->setStallInterval(200);
    harness.start();
    QTRY_VERIFY_WITH_TIMEOUT(harness.stalls >= 1, 10000);
    harness.worker->stalled = pausedForStall;
    harness.invokeAndWait("pauseDownload");
    QCoreApplication::processEvents();
    const int stalls = harness.stalls;
    if (watched) {
        QTRY_VERIFY_WITH_TIMEOUT(harness.stalls >= stalls + 2, 10000);
    } else {
        QTest::qWait(700);
        QCOMPARE(harness.stalls, stalls);
    }
    harness.invoke("cancelDownload");
}

// The network goes (the server stops sending) and comes back: the worker,
// driven as the window's stall handler drives it, finishes the file.
void TestDownloadRecovery::stallPausedDownloadResumesWhenTheNetworkIsBack()
{
    const QByteArray payload = TestPayload::bytes(400000, 83);
    TestHttpRoute freezing = TestHttpRoute::content(payload);
    freezing.freezeAfterBytes = 100000;
    m_server.setRoute("/net.bin", freezing);

    WorkerHarness harness;
    harness.configure(m_server.url(QStringLiteral("/net.bin")), m_dir->path(), QStringLiteral("file.bin"), 1);
    harness.worker->setIdleRestartTicks(100000);
    harness.worker->setStallInterval(200);
    bool networkUp = false;
    int resumes = 0;
    // The window's stall handler, reduced to the worker's side.
    connect(harness.worker, &DownloadThread::stall, &harness, [&] {
        DownloadThread *worker = harness.worker;
        if (!networkUp && !worker->stalled) {
            worker->stalled = true;
            harness.invoke("pauseDownload");
        } else if (networkUp && worker->stalled) {
            worker->stalled = false;
            ++resumes;
            harness.invoke("resume", 0);
        }
    }, Qt::QueuedConnection);
    harness.start();
    QTRY_VERIFY_WITH_TIMEOUT(harness.worker->stalled, 10000);
    QCOMPARE(harness.written(), qint64(100000));

    m_server.setRoute("/net.bin", TestHttpRoute::content(payload));
    networkUp = true;
    QVERIFY(harness.waitFinished(10000));
    QCOMPARE(harness.doneCount, 1);
    QCOMPARE(resumes, 1);
    QFile file(filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1),
             QCryptographicHash::hash(payload, QCryptographicHash::Sha1));
    // Continued where the network went, not fetched again.
    QVERIFY(m_server.requests("/net.bin").last().header("Range").startsWith("bytes=100000-"));
}

void TestDownloadRecovery::slowServerIsNoStall()
{
    TestHttpRoute slow = TestHttpRoute::content(TestPayload::bytes(3000000, 109));
    slow.bytesPerSecond = 20000;
    m_server.setRoute("/slow.bin", slow);

    WorkerHarness harness;
    harness.configure(m_server.url(QStringLiteral("/slow.bin")), m_dir->path(), QStringLiteral("file.bin"), 1);
    harness.worker->setStallInterval(1000);
    harness.start();
    QTRY_VERIFY_WITH_TIMEOUT(harness.written() > 0, 20000);
    QTest::qWait(2500);
    QCOMPARE(harness.stalls, 0);
    harness.invoke("cancelDownload");
}

QTEST_GUILESS_MAIN(TestDownloadRecovery)
#include "TestDownloadRecovery.moc"

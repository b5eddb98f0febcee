#include "PersistenceTestSupport.h"

#include "TestHttpServer.h"
#include "TestPayload.h"
#include "engine/DownloadSegment.h"
#include "mainwindow/SegmentStateFile.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace PersistenceTestSupport;
using Range = SegmentStateFile::Range;

// The periodic save rewrites the segment-state file with the newest record of
// each listed download and refreshes counters in the current-list store.
class TestPeriodicSave : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;
    QTemporaryDir downloads;
    const qint64 fileSize = 2000000;
    // Segment 1 is finished; 0 and 2 wait for bytes.
    const QVector<Range> savedAtExit = {{0, 800000, 5000}, {800000, 1400000, 600000}, {1400000, 2000000, 0}};
    // What the server sends per request before it stops; the worker writes
    // received bytes in pieces of this size.
    const qint64 piece = 256 * 1024;

    static QVector<Range> withMore(QVector<Range> ranges, qint64 extra)
    {
        for (Range &range : ranges) {
            if (range.downloaded < range.end - range.start)
                range.downloaded += extra;
        }
        return ranges;
    }

    static bool reached(const DownloadThread *worker, const QVector<Range> &ranges)
    {
        for (int j = 0; j < ranges.size(); ++j) {
            const DownloadSegment *segment = worker->segment(j);
            if (!segment || segment->downloaded != ranges.at(j).downloaded)
                return false;
        }
        return true;
    }

    // A window whose slot 0 hard resumes the download from the segment-state file.
    void resumeFromFile(kestRune &window, const QString &url)
    {
        CurrentDownloads download = record(QStringLiteral("f.bin"), DownloadStatus::Running);
        download.tsegs = 3;
        download.tsegsInit = 3;
        download.segsUsed = 2;
        download.filesize = fileSize;
        window.currentList << download;
        DownloadThread *worker = window.slotWorker[0];
        worker->targetSegments = 3;
        worker->configuredSegments = 3;
        worker->highestSegment = 2;
        worker->size = fileSize;
        worker->validator = QStringLiteral("\"v1\"");
        worker->hardResumed = true;
        occupySlot(window, 0, url, downloads.path() + QStringLiteral("/f.bin"));
        launch(window, "hardResume");
    }

private slots:
    void initTestCase()
    {
        isolate(home);
        clearStores();
        seedPreferences();
    }

    void withoutBusySlotsTheTimerStopsAndNothingIsWritten()
    {
        kestRune window;
        window.currentList << record(QStringLiteral("saved.iso"), DownloadStatus::PausedAtExit);
        window.saveTimer->start(60000);
        window.saveCurrentState();
        QVERIFY(!window.saveTimer->isActive());
        QVERIFY(!QFile::exists(window.dataFolder + QStringLiteral("/dataSegments")));
        QSettings store(QStringLiteral("kestRune_ALLDOWN"), QStringLiteral("kestRune"));
        QVERIFY(!store.contains(QStringLiteral("currLength")));
    }

    void defaultFolderGoesInsideDownloadsWhenThatExists()
    {
        kestRune window;
        QDir(home.path()).rmdir(QStringLiteral("Downloads"));
        window.checkDirectory();
        QCOMPARE(window.defaultSaveFolder, home.path() + QStringLiteral("/KestRune"));
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Downloads")));
        window.checkDirectory();
        QCOMPARE(window.defaultSaveFolder, home.path() + QStringLiteral("/Downloads/KestRune"));
        QVERIFY(!QFileInfo::exists(window.defaultSaveFolder));
    }

    void eachSaveRewritesTheLiveStateAndTheNewestIsResumed()
    {
        TestHttpServer server;
        TestHttpRoute trickle = TestHttpRoute::content(TestPayload::bytes(fileSize, 3));
        // Every request gets one piece and then nothing, so the state holds still.
        trickle.freezeAfterBytes = piece;
        trickle.etag = "\"v1\"";
        server.setRoute("/f.bin", trickle);
        QVERIFY(server.start());
        const QString url = server.url(QStringLiteral("/f.bin")).toString();
        QVERIFY(TestPayload::writeFile(downloads.path() + QStringLiteral("/f.bin"), fileSize, 3));

        const QString id = record(QStringLiteral("f.bin"), 0).downId;
        // A download paused at an earlier exit keeps its record; one no
        // longer listed loses it.
        const CurrentDownloads pausedEarlier = record(QStringLiteral("earlier.bin"), DownloadStatus::PausedAtExit);
        const QByteArray earlierRecord = SegmentStateFile::record(pausedEarlier.downId, {{0, 10, 4}});
        const QByteArray unlisted = SegmentStateFile::record(QStringLiteral("gone"), {{0, 10, 4}});
        QByteArray expected;
        QString statePath;
        {
            kestRune window;
            statePath = window.dataFolder + QStringLiteral("/dataSegments");
            writeFile(statePath, SegmentStateFile::record(id, savedAtExit) + earlierRecord + unlisted);
            resumeFromFile(window, url);
            window.currentList << pausedEarlier;
            const DownloadThread *worker = window.slotWorker[0];
            QTRY_VERIFY_WITH_TIMEOUT(reached(worker, withMore(savedAtExit, piece)), 10000);

            window.currentList[0].fdownloaded = QStringLiteral("1 MB");
            window.saveCurrentState();
            // The line of the file's identity, and where it stands, goes
            // before the segments.
            QVERIFY(worker->fileIdentity().isKnown());
            QCOMPARE(worker->ownFilePath(), downloads.path() + QStringLiteral("/f.bin"));
            expected = earlierRecord
                + SegmentStateFile::record(id, withMore(savedAtExit, piece), worker->fileIdentity(),
                                         worker->ownFilePath());
            QCOMPARE(readAll(statePath), expected);
            // However often it runs, the file keeps one record per listed download.
            for (int save = 0; save < 5; ++save)
                window.saveCurrentState();
            QCOMPARE(readAll(statePath).size(), expected.size());
            // The list is written on a thread of its own.
            QTRY_VERIFY(!window.listSavePending());
            QSettings store(QStringLiteral("kestRune_ALLDOWN"), QStringLiteral("kestRune"));
            QCOMPARE(store.value(QStringLiteral("currLength")).toInt(), 2);
            QCOMPARE(store.value(QStringLiteral("0tsegs")).toInt(), 3);
            QCOMPARE(store.value(QStringLiteral("0segsUsed")).toInt(), 2);
            QCOMPARE(store.value(QStringLiteral("0fdownloaded")).toString(), QStringLiteral("1 MB"));

            window.saveCurrentStateOnce();
            QVERIFY(!window.stateSaveBusy);
            QTRY_VERIFY(!window.listSavePending());
            store.sync();
            QCOMPARE(store.value(QStringLiteral("0filesize")).toLongLong(), fileSize);
            QCOMPARE(store.value(QStringLiteral("0tsegsInit")).toInt(), 3);
            // A crash after this save still resumes against the same version.
            QCOMPARE(store.value(QStringLiteral("0validator")).toString(), QStringLiteral("\"v1\""));

            // A pause and a resume fetch another piece per unfinished segment.
            QMetaObject::invokeMethod(window.slotWorker[0], "pauseDownload", Qt::QueuedConnection);
            QMetaObject::invokeMethod(window.slotWorker[0], "resume", Qt::QueuedConnection, Q_ARG(int, 0));
            QTRY_VERIFY_WITH_TIMEOUT(reached(worker, withMore(savedAtExit, 2 * piece)), 10000);
            window.saveCurrentState();
            expected = earlierRecord
                + SegmentStateFile::record(id, withMore(savedAtExit, 2 * piece), worker->fileIdentity(),
                                         worker->ownFilePath());
            QCOMPARE(readAll(statePath), expected);

            // Once the exit has begun, the periodic save writes nothing.
            window.stateSaveBusy = true;
            window.saveCurrentState();
            QCOMPARE(readAll(statePath), expected);
        }

        server.clearRequests();
        kestRune window;
        resumeFromFile(window, url);
        QTRY_COMPARE_WITH_TIMEOUT(server.requests("/f.bin").size(), 2, 10000);
        QSet<QByteArray> ranges;
        for (const TestHttpRequest &request : server.requests("/f.bin"))
            ranges << request.header("Range");
        QCOMPARE(ranges, (QSet<QByteArray>{"bytes=529288-800000", "bytes=1924288-2000000"}));
    }
};

QTEST_MAIN(TestPeriodicSave)
#include "TestPeriodicSave.moc"

/*
 * Drives the real main window in-process against a local test HTTP server and checks what survives
 * a restart. Both tests share the temporary home and downloads folders, and each clears the stores
 * and seeds preferences before building its first window. The window is destroyed at the end of an
 * inner scope, and a second window is then built on the same stores. The second window must list
 * the download as paused, and Resume must finish it byte for byte. The helpers read a worker's
 * progress and the newest saved segment line for a download.
 */
#include "PersistenceTestSupport.h"

#include "TestHttpServer.h"
#include "TestPayload.h"
#include "engine/DownloadSegment.h"
#include "engine/SafeFileOpen.h"
#include "engine/SegmentRecord.h"
#include "ui_kestRune.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace PersistenceTestSupport;

// A download paused at exit is listed by the next window, resumes from its
// saved segments and ends byte-identical, asking the server only for what
// was missing; when the server replaced the file meanwhile, it starts over
// and ends with the new version whole.
class TestExitResume : public QObject
{
    Q_OBJECT

private:
    // Isolated once in initTestCase, so every window here reads and writes its stores under this
    // folder.
    QTemporaryDir home;
    QTemporaryDir downloads;
    // 3145728 bytes at the slow route's 250000 bytes per second take about 12.6 s, which leaves
    // time to save and exit mid-transfer.
    const qint64 payloadSize = 3 * 1024 * 1024;

    // Sums the bytes each segment has fetched, from index 0 through highestSegment, capped at
    // MaxSegments and skipping indices that hold no segment.
    static qint64 downloaded(const DownloadThread *worker)
    {
        qint64 total = 0;
        for (int j = 0; j <= worker->highestSegment && j < DownloadThread::MaxSegments; ++j) {
            if (const DownloadSegment *segment = worker->segment(j))
                total += segment->downloaded;
        }
        return total;
    }

    // A segment line starts with "id<*>" and ends with "<*>id". A later match overwrites an
    // earlier one, so the last such line in the file wins. The result is empty when no line
    // matches.
    static QString newestLine(const QByteArray &file, const QString &id)
    {
        QString newest;
        for (const QByteArray &line : file.split('\n')) {
            if (line.startsWith(id.toUtf8() + "<*>") && line.endsWith("<*>" + id.toUtf8()))
                newest = QString::fromUtf8(line);
        }
        return newest;
    }

private slots:
    void initTestCase()
    {
        isolate(home);
        clearStores();
        seedPreferences();
    }

    void pausedAtExitResumesWhereItStopped_data()
    {
        QTest::addColumn<bool>("replaced");
        QTest::newRow("same file") << false;
        QTest::newRow("file replaced while the program was closed") << true;
    }

    void pausedAtExitResumesWhereItStopped()
    {
        QFETCH(bool, replaced);
        clearStores();
        seedPreferences();
        const QByteArray payload = TestPayload::bytes(payloadSize, 7);
        const QByteArray replacement = TestPayload::bytes(payloadSize, 8);
        const QByteArray version = "\"v1\"";
        TestHttpServer server;
        TestHttpRoute slow = TestHttpRoute::content(payload);
        slow.etag = version;
        slow.bytesPerSecond = 250000;
        slow.writeSize = 4096;
        server.setRoute("/big.bin", slow);
        QVERIFY(server.start());
        const QString url = server.url(QStringLiteral("/big.bin")).toString();
        const QString path = downloads.path() + QStringLiteral("/big.bin");

        CurrentDownloads saved;
        QString firstSave;
        QByteArray stateFile;
        {
            kestRune window;
            QFile::remove(window.dataFolder + QStringLiteral("/dataSegments"));
            QFile::remove(path);
            window.currentList << record(QStringLiteral("big.bin"), DownloadStatus::Running);
            window.currentList[0].durl = url;
            window.currentList[0].flocation = downloads.path();
            window.currentList[0].furl = path;
            window.slotWorker[0]->targetSegments = 4;
            window.slotWorker[0]->configuredSegments = 4;
            occupySlot(window, 0, url, path);
            launch(window, "startDownload");
            const DownloadThread *worker = window.slotWorker[0];
            // Waits for at least three segments (highestSegment of 2 or more) and 400000 bytes, so
            // the saved line holds several partial ranges.
            QTRY_VERIFY_WITH_TIMEOUT(downloaded(worker) > 400000 && worker->highestSegment >= 2, 20000);

            // The periodic save's line is kept so the exit save can be shown to write a newer one.
            window.saveCurrentState();
            const QString id = window.currentList.at(0).downId;
            firstSave = newestLine(readAll(window.dataFolder + QStringLiteral("/dataSegments")), id);
            QVERIFY(!firstSave.isEmpty());
            const qint64 atFirstSave = downloaded(worker);
            // Another 200000 bytes must arrive, or the exit line could equal the periodic one.
            QTRY_VERIFY_WITH_TIMEOUT(downloaded(worker) > atFirstSave + 200000, 20000);

            window.forceExit = true;
            QCOMPARE(window.savePausedDownloads(), 2);
            saved = window.currentList.at(0);
            QCOMPARE(saved.cstatus, int(DownloadStatus::PausedAtExit));
            stateFile = readAll(window.dataFolder + QStringLiteral("/dataSegments"));
            window.app_close();
            clearQuitRequest();
        }

        // One line for the download, newer than the periodic one, after the
        // lines of its file's path and identity, and every byte it counts is
        // already on disk.
        QCOMPARE(stateFile.count('\n'), 6);
        const QString line = newestLine(stateFile, saved.downId);
        QVERIFY(line != firstSave);
        // Splitting on "<*>" yields the id first and last, with one "start,end,done" triple per
        // segment in between. Removing both ends leaves the triples.
        QStringList triples = line.split(QStringLiteral("<*>"), Qt::SkipEmptyParts);
        triples.removeFirst();
        triples.removeLast();
        QCOMPARE(triples.size(), saved.segsUsed + 1);
        const QByteArray partial = readAll(path);
        QSet<qint64> missingFrom;
        for (const QString &triple : qAsConst(triples)) {
            const QStringList numbers = triple.split(QLatin1Char(','));
            const qint64 start = numbers.at(0).toLongLong();
            const qint64 end = numbers.at(1).toLongLong();
            const qint64 done = numbers.at(2).toLongLong();
            // Every byte a triple counts as done must already match the payload on disk.
            QCOMPARE(partial.mid(start, done), payload.mid(start, done));
            // For example, start 786432, end 1572864 and done 300000 leave the range from 1086432
            // missing, and resume must ask from there.
            if (done < end - start)
                missingFrom << start + done;
        }
        QVERIFY(!missingFrom.isEmpty());

        // This route is not rate-limited. In the replaced row it serves different bytes under a
        // new ETag.
        TestHttpRoute fast = TestHttpRoute::content(replaced ? replacement : payload);
        fast.etag = replaced ? QByteArray("\"v2\"") : version;
        server.setRoute("/big.bin", fast);
        // Only requests made after the restart are counted below.
        server.clearRequests();
        // The next start lists the download as paused; Resume continues it.
        kestRune window;
        QCOMPARE(window.currentList.size(), 1);
        QCOMPARE(window.currentList.at(0).cstatus, int(DownloadStatus::PausedAtExit));
        // The ETag seen before exit is restored as the validator the resume will send.
        QCOMPARE(window.currentList.at(0).validator, QString::fromLatin1(version));
        window.ui->tableWidget->setCurrentCell(0, 0);
        window.on_actionResume_triggered();
        QTRY_VERIFY_WITH_TIMEOUT(window.currentList.at(0).cstatus == DownloadStatus::Completed
                                     || window.currentList.at(0).cstatus == DownloadStatus::Failed,
                                 20000);
        QVERIFY2(window.currentList.at(0).cstatus == DownloadStatus::Completed,
                 qPrintable(window.currentList.at(0).statusText));
        QVERIFY(readAll(path) == (replaced ? replacement : payload));

        const QList<TestHttpRequest> requests = server.requests("/big.bin");
        // Each ranged request carries the saved ETag as If-Range, so a changed file is sent whole
        // instead of being patched into the old one.
        for (const TestHttpRequest &request : requests) {
            if (request.hasHeader("Range"))
                QCOMPARE(request.header("If-Range"), version);
        }
        if (replaced) {
            // One refused resume, then the new file from byte 0.
            QCOMPARE(requests.size(), 2);
            QVERIFY(!requests.last().hasHeader("Range"));
            return;
        }
        QSet<qint64> askedFrom;
        const QRegularExpression range(QStringLiteral("^bytes=(\\d+)-"));
        // Every request must be ranged, and the set of start offsets must equal the set of missing
        // offsets. Completed segments are never asked for again, and no new offset appears.
        for (const TestHttpRequest &request : server.requests("/big.bin")) {
            const QRegularExpressionMatch match = range.match(QString::fromLatin1(request.header("Range")));
            QVERIFY(match.hasMatch());
            askedFrom << match.captured(1).toLongLong();
        }
        QCOMPARE(askedFrom, missingFrom);
    }

    void killedBeforeTheFirstSaveStartsAgain_data()
    {
        // The killed run noted its file before its first byte.
        QTest::addColumn<bool>("noted");
        // The user then put a file of their own at the name.
        QTest::addColumn<bool>("replacedByUser");
        QTest::newRow("in the file it noted") << true << false;
        QTest::newRow("a file put at the name after the kill") << true << true;
        QTest::newRow("no note of its file") << false << false;
    }

    // Simulates a run killed after the list was saved as Running but before any segment record
    // existed. In the noted rows it had already recorded its file's identity.
    void killedBeforeTheFirstSaveStartsAgain()
    {
        QFETCH(bool, noted);
        QFETCH(bool, replacedByUser);
        clearStores();
        seedPreferences();
        const QByteArray payload = TestPayload::bytes(1500000, 11);
        TestHttpServer server;
        server.setRoute("/early.bin", TestHttpRoute::content(payload));
        QVERIFY(server.start());
        const QString url = server.url(QStringLiteral("/early.bin")).toString();
        const QString path = downloads.path() + QStringLiteral("/early.bin");
        const QString beside = downloads.path() + QStringLiteral("/early(1).bin");
        // A leftover early(1).bin from an earlier row would make the file checks at the end pass
        // without this run writing it.
        QFile::remove(beside);
        // Stands for the partial file the killed run left at the download's name.
        const QByteArray partial(70000, 'x');
        writeFile(path, partial);
        {
            // The start saved the list; the process died before any segment record.
            kestRune window;
            window.currentList.clear();
            window.currentList << record(QStringLiteral("early.bin"), DownloadStatus::Running);
            window.currentList[0].durl = url;
            window.currentList[0].flocation = downloads.path();
            window.currentList[0].furl = path;
            window.currentList[0].filesize = payload.size();
            // Its file made, as the list's save after the first reply records.
            window.currentList[0].fileWritten = true;
            window.saveCurrentDownloads();
            // Removing the segment file leaves no record of progress, only the list entry and, in
            // the noted rows, the file note written next.
            QFile::remove(window.dataFolder + QStringLiteral("/dataSegments"));
            if (noted) {
                QFile made(path);
                QVERIFY(made.open(QIODevice::ReadOnly));
                // The identity is taken from the file now at the path. The rows expect a file put
                // at the name later not to match it.
                QVERIFY(SegmentRecord::noteFile(window.dataFolder, window.currentList.at(0).downId,
                                                SafeFileOpen::identityOf(made)));
            }
        }
        const QByteArray users = "the user's own file";
        if (replacedByUser) {
            QVERIFY(QFile::remove(path));
            writeFile(path, users);
        }

        kestRune window;
        QCOMPARE(window.currentList.size(), 1);
        // Saved as Running, the entry is listed as PausedAtExit by the next window.
        QCOMPARE(window.currentList.at(0).cstatus, int(DownloadStatus::PausedAtExit));
        window.ui->tableWidget->setCurrentCell(0, 0);
        window.on_actionResume_triggered();
        QTRY_VERIFY_WITH_TIMEOUT(window.currentList.at(0).cstatus == DownloadStatus::Completed
                                     || window.currentList.at(0).cstatus == DownloadStatus::Failed,
                                 20000);
        QVERIFY2(window.currentList.at(0).cstatus == DownloadStatus::Completed,
                 qPrintable(window.currentList.at(0).statusText));
        // Only the file it noted as its own is written again; beside anything else.
        const bool inPlace = noted && !replacedByUser;
        // The download goes back into its old path only when the file there is the one it noted.
        // Otherwise it is written to the "(1)" name beside it, and the old file keeps its bytes.
        QCOMPARE(window.currentList.at(0).furl, inPlace ? path : beside);
        QVERIFY(readAll(window.currentList.at(0).furl) == payload);
        if (!inPlace)
            QCOMPARE(readAll(path), replacedByUser ? users : partial);
    }
};

QTEST_MAIN(TestExitResume)
#include "TestExitResume.moc"

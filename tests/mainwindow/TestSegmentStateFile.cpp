#include "mainwindow/SegmentStateFile.h"

#include "engine/DownloadThread.h"

#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <sys/resource.h>

using Range = SegmentStateFile::Range;
Q_DECLARE_METATYPE(QVector<Range>)

class TestSegmentStateFile : public QObject
{
    Q_OBJECT

private:
    QByteArray content(const QTemporaryDir &dir)
    {
        QFile file(dir.path() + QStringLiteral("/dataSegments"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    static SafeFileOpen::Identity fileNumbered(quint64 inode)
    {
        SafeFileOpen::Identity identity;
        identity.device = 2049;
        identity.inode = inode;
        return identity;
    }

    bool writeAll(const QTemporaryDir &dir, const QByteArray &text)
    {
        QFile file(dir.path() + QStringLiteral("/dataSegments"));
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    }

private slots:
    void recordIsOneLineBetweenLineEnds_data()
    {
        QTest::addColumn<QVector<Range>>("ranges");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("four segments")
            << QVector<Range>{{0, 100, 100}, {100, 200, 50}, {200, 300, 0}, {300, 400, 7}}
            << QByteArray("\n12-12-2026 10:00:00a.iso<*>0,100,100<*>100,200,50<*>200,300,0<*>300,400,7<*>"
                          "12-12-2026 10:00:00a.iso\n");
        QTest::newRow("no segment in use") << QVector<Range>()
                                           << QByteArray("\n12-12-2026 10:00:00a.iso<*>12-12-2026 10:00:00a.iso\n");
        QTest::newRow("offsets above 4 GiB")
            << QVector<Range>{{4294967296LL, 8589934593LL, 4294967297LL}}
            << QByteArray("\n12-12-2026 10:00:00a.iso<*>4294967296,8589934593,4294967297<*>12-12-2026 10:00:00a.iso\n");
    }

    void recordIsOneLineBetweenLineEnds()
    {
        QFETCH(QVector<Range>, ranges);
        QFETCH(QByteArray, expected);
        QCOMPARE(SegmentStateFile::record(QStringLiteral("12-12-2026 10:00:00a.iso"), ranges), expected);
    }

    void rewriteKeepsTheNewestCompleteRecordOfEachKeptId()
    {
        QTemporaryDir dir;
        SegmentStateFile file(dir.path());
        const QByteArray oldA = SegmentStateFile::record(QStringLiteral("A"), {{0, 10, 1}});
        const QByteArray b = SegmentStateFile::record(QStringLiteral("B"), {{0, 20, 2}});
        const QByteArray newA = SegmentStateFile::record(QStringLiteral("A"), {{0, 10, 9}});
        const QByteArray c = SegmentStateFile::record(QStringLiteral("C"), {{0, 30, 3}});
        // The last line was cut short by a crash: it lacks the closing id.
        QVERIFY(writeAll(dir, oldA + b + newA + c + "\nA<*>0,10,10<*>"));

        const QByteArray fresh = SegmentStateFile::record(QStringLiteral("D"), {{5, 6, 0}});
        QVERIFY(file.rewrite({QStringLiteral("A"), QStringLiteral("B")}, fresh));
        QCOMPARE(content(dir), newA + b + fresh);
    }

    // The file's identity stands in a line of its own before the segments, so
    // that readers of the segment line, older ones too, pass over it.
    void fileIdentityGoesWithItsRecord()
    {
        SafeFileOpen::Identity older;
        older.device = 2049;
        older.inode = 131;
        SafeFileOpen::Identity newer;
        newer.device = 2049;
        newer.inode = 4294967299ULL;
        const QByteArray oldA = SegmentStateFile::record(QStringLiteral("A"), {{0, 10, 1}}, older);
        QCOMPARE(oldA, QByteArray("\nfile:A<*>2049,131<*>file:A\n\nA<*>0,10,1<*>A\n"));

        QTemporaryDir dir;
        SegmentStateFile file(dir.path());
        // Where its file stands goes with it, in a line before the identity.
        const QByteArray newA = SegmentStateFile::record(QStringLiteral("A"), {{0, 10, 9}}, newer, QStringLiteral("/d/a(1).bin"));
        QVERIFY(newA.startsWith("\npath:A<*>/d/a%281%29.bin<*>path:A\n\nfile:A<*>"));
        // B's file was never made; C is not kept.
        const QByteArray b = SegmentStateFile::record(QStringLiteral("B"), {{0, 20, 2}});
        const QByteArray c = SegmentStateFile::record(QStringLiteral("C"), {{0, 30, 3}}, older, QStringLiteral("/d/c"));
        QVERIFY(writeAll(dir, oldA + b + newA + c));
        QVERIFY(file.rewrite({QStringLiteral("A"), QStringLiteral("B")}, QByteArray()));
        QCOMPARE(content(dir), newA + b);
    }

    // Lines appended by two runs of one id: the identity line kept is only
    // the one saved with the segment line kept.
    void rewriteKeepsNoIdentityOfAnotherSave()
    {
        const QByteArray x = SegmentStateFile::record(QStringLiteral("A"), {{0, 10, 1}}, fileNumbered(131));
        const QByteArray y = SegmentStateFile::record(QStringLiteral("A"), {{0, 10, 5}});
        const QByteArray z = SegmentStateFile::record(QStringLiteral("A"), {{0, 10, 9}}, fileNumbered(137));
        // z's save was cut between its two lines.
        const QByteArray zIdentity = z.left(z.indexOf("\n\n", 1) + 1);

        QTemporaryDir dir;
        SegmentStateFile file(dir.path());
        QVERIFY(writeAll(dir, x + y + zIdentity));
        QVERIFY(file.rewrite({QStringLiteral("A")}, QByteArray()));
        QCOMPARE(content(dir), y);
        QVERIFY(writeAll(dir, x + zIdentity));
        QVERIFY(file.rewrite({QStringLiteral("A")}, QByteArray()));
        QCOMPARE(content(dir), x);
    }

    // A download that runs again and has made no file yet keeps the file its
    // earlier run made, with no segments: the next start goes on from byte
    // 0 in that file when it still proves its own, and never resumes ranges
    // this run does not continue.
    void aDownloadStartedOverKeepsItsFileWithoutSegments()
    {
        const QString aAt = QStringLiteral("/d/a.bin");
        const QByteArray a = SegmentStateFile::record(QStringLiteral("A"), {{0, 10, 4}}, fileNumbered(131), aAt);
        const QByteArray b = SegmentStateFile::record(QStringLiteral("B"), {{0, 20, 2}});
        // Lines a damaged file holds are passed over, however long.
        const QByteArray endless(3 * SegmentRecord::LongestLine, 'A');
        QTemporaryDir dir;
        SegmentStateFile file(dir.path());
        QVERIFY(writeAll(dir, a + endless + "\n" + b + endless));
        QVERIFY(file.rewrite({}, QByteArray(), {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
        QCOMPARE(content(dir), SegmentStateFile::record(QStringLiteral("A"), {}, fileNumbered(131), aAt)
                                   + SegmentStateFile::record(QStringLiteral("B"), {})
                                   + SegmentStateFile::record(QStringLiteral("C"), {}));
        const SegmentRecord startedOver = SegmentRecord::read(dir.path(), QStringLiteral("A"), 32);
        QCOMPARE(int(startedOver.state), int(SegmentRecord::State::Absent));
        QCOMPARE(startedOver.file.inode, quint64(131));
        QCOMPARE(startedOver.fileAt, aAt);
    }

    // Workers note their files on their own threads while the window
    // rewrites the file on its own: no note may fall between a rewrite's
    // read and its rename.
    void notesAddedDuringRewritesAreKept()
    {
        QTemporaryDir dir;
        const SegmentStateFile file(dir.path());
        const int count = 300;
        QSet<QString> ids;
        for (int i = 0; i < count; ++i)
            ids << QStringLiteral("id%1").arg(i);
        QThread *noting = QThread::create([&dir, count] {
            for (int i = 0; i < count; ++i)
                SegmentRecord::noteFile(dir.path(), QStringLiteral("id%1").arg(i), fileNumbered(quint64(1000 + i)));
        });
        noting->start();
        while (!noting->isFinished())
            QVERIFY(file.rewrite(ids, QByteArray()));
        noting->wait();
        delete noting;
        for (int i = 0; i < count; ++i) {
            const SegmentRecord noted = SegmentRecord::read(dir.path(), QStringLiteral("id%1").arg(i), 32);
            QCOMPARE(noted.file.inode, quint64(1000 + i));
        }
    }

    // A save reads each worker, then rewrites the file: a worker that noted
    // its file in between (it ended, or opened its file again) has the newer
    // record, which the save must not write over with what it read.
    void aNoteNewerThanTheSavesReadIsKept()
    {
        QTemporaryDir dir;
        const SegmentStateFile file(dir.path());
        SegmentStateFile::WorkerState read;
        read.answered = true;
        read.ranges = {{0, 100, 40}};
        read.file = fileNumbered(5);
        read.filePath = QStringLiteral("/d/a.bin");
        read.noteSerial = SegmentRecord::lastNoteOf(QStringLiteral("A"));
        SegmentStateFile::WorkerState other = read;
        other.noteSerial = SegmentRecord::lastNoteOf(QStringLiteral("B"));
        SegmentStateFile::Save save;
        save.add(QStringLiteral("A"), read);
        save.add(QStringLiteral("B"), other);
        QVERIFY(SegmentRecord::noteFile(dir.path(), QStringLiteral("A"), fileNumbered(6), QStringLiteral("/d/a.bin"),
                                        {{0, 100, 100}}));
        QVERIFY(file.rewrite({QStringLiteral("A"), QStringLiteral("B")}, save));
        const SegmentRecord a = SegmentRecord::read(dir.path(), QStringLiteral("A"), 32);
        QCOMPARE(a.file.inode, quint64(6));
        QCOMPARE(a.ranges.first().downloaded, qint64(100));
        const SegmentRecord b = SegmentRecord::read(dir.path(), QStringLiteral("B"), 32);
        QCOMPARE(b.file.inode, quint64(5));
        QCOMPARE(b.fileAt, QStringLiteral("/d/a.bin"));
        QCOMPARE(b.ranges.first().downloaded, qint64(40));
    }

    void rewriteWithNothingKeptEmptiesTheFile()
    {
        QTemporaryDir dir;
        SegmentStateFile file(dir.path());
        QVERIFY(writeAll(dir, SegmentStateFile::record(QStringLiteral("A"), {{0, 10, 1}})));
        QVERIFY(file.rewrite({QStringLiteral("gone")}, QByteArray()));
        QCOMPARE(content(dir), QByteArray());
    }

    void rewriteThatDoesNotFitKeepsTheEarlierFile()
    {
        QTemporaryDir dir;
        SegmentStateFile file(dir.path());
        const QByteArray earlier = SegmentStateFile::record(QStringLiteral("A"), {{0, 10, 1}});
        QVERIFY(writeAll(dir, earlier));
        QByteArray longer;
        for (int i = 0; i < 100; ++i)
            longer += SegmentStateFile::record(QStringLiteral("B%1").arg(i), {{0, 10, 1}});

        // A file size limit fails the write as a full disk would.
        rlimit saved = {};
        getrlimit(RLIMIT_FSIZE, &saved);
        const sighandler_t previous = signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved;
        limited.rlim_cur = rlim_t(earlier.size() * 2);
        setrlimit(RLIMIT_FSIZE, &limited);
        const bool written = file.rewrite({QStringLiteral("A")}, longer);
        setrlimit(RLIMIT_FSIZE, &saved);
        signal(SIGXFSZ, previous);

        QVERIFY(!written);
        QCOMPARE(content(dir), earlier);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("dataSegments")});
    }

    void readingAWorkerWaitsForItsThreadWithinTheBudget()
    {
        QThread thread;
        auto *worker = new DownloadThread;
        worker->targetSegments = 3;
        worker->highestSegment = -1;
        worker->moveToThread(&thread);
        thread.start();

        QVector<SegmentStateFile::WorkerState> states = SegmentStateFile::readWorkers({worker}, true, 5000);
        QVERIFY(states.at(0).answered);
        QCOMPARE(states.at(0).targetSegments, 3);
        QVERIFY(states.at(0).ranges.isEmpty());

        // A worker whose thread is busy does not hold the window beyond the
        // budget: its thread is held until the read has given up on it, and
        // far longer than the budget if the read waited for it.
        QSemaphore busy;
        QSemaphore goOn;
        const int heldMs = 10000;
        QMetaObject::invokeMethod(worker, [&busy, &goOn, heldMs] {
            busy.release();
            goOn.tryAcquire(1, heldMs);
        }, Qt::QueuedConnection);
        QVERIFY(busy.tryAcquire(1, heldMs));
        QElapsedTimer clock;
        clock.start();
        states = SegmentStateFile::readWorkers({worker}, false, 200);
        const qint64 tookMs = clock.elapsed();
        goOn.release();
        QVERIFY(!states.at(0).answered);
        QVERIFY2(tookMs < heldMs / 2, qPrintable(QString::number(tookMs)));

        worker->deleteLater();
        thread.quit();
        QVERIFY(thread.wait(5000));
    }
};

QTEST_GUILESS_MAIN(TestSegmentStateFile)
#include "TestSegmentStateFile.moc"

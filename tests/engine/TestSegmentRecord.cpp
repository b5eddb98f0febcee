#include "engine/SegmentRecord.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using Range = SegmentRecord::Range;

namespace {

SafeFileOpen::Identity fileNumbered(quint64 inode)
{
    SafeFileOpen::Identity identity;
    identity.device = 2049;
    identity.inode = inode;
    return identity;
}

const QString downloadId = QStringLiteral("12-12-2026 10:00:00file.bin");

} // namespace

class TestSegmentRecord : public QObject
{
    Q_OBJECT
private slots:
    void identityGoesOnlyWithTheSegmentsSavedWithIt_data();
    void identityGoesOnlyWithTheSegmentsSavedWithIt();
    void damagedLinesAreNoRecord_data();
    void damagedLinesAreNoRecord();
    void theRecordSaysWhereItsFileStands_data();
    void theRecordSaysWhereItsFileStands();
};

void TestSegmentRecord::identityGoesOnlyWithTheSegmentsSavedWithIt_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint64>("downloaded");
    QTest::addColumn<quint64>("inode");

    // Two runs of one download id, each with a file of its own: X, then Y
    // (a redownload, or a restart under a new name).
    const QByteArray x = SegmentRecord::format(downloadId, {{0, 3000, 1000}}, fileNumbered(11));
    const QByteArray y = SegmentRecord::format(downloadId, {{0, 3000, 2000}}, fileNumbered(22));
    const QByteArray yUnknown = SegmentRecord::format(downloadId, {{0, 3000, 2000}});
    const QByteArray yIdentity = y.left(y.indexOf("\n\n", 1) + 1);
    const QByteArray other = SegmentRecord::format(QStringLiteral("12-12-2026 10:00:00other.bin"), {{0, 10, 1}},
                                                   fileNumbered(33));

    QTest::newRow("one save") << x << qint64(1000) << quint64(11);
    QTest::newRow("the newer save whole") << x + y << qint64(2000) << quint64(22);
    // Y's save was cut between its two lines: X's ranges, with X's file.
    QTest::newRow("cut after the identity line") << x + yIdentity << qint64(1000) << quint64(11);
    QTest::newRow("cut inside the segment line")
        << x + yIdentity + "\n" + downloadId.toUtf8() + "<*>0,3000,2" << qint64(1000) << quint64(11);
    // Y's ranges were saved when its file was not known (or by an older
    // version): no file, rather than X's.
    QTest::newRow("newer segments without identity") << x + yUnknown << qint64(2000) << quint64(0);
    QTest::newRow("another download's lines between")
        << yIdentity + other + yUnknown << qint64(2000) << quint64(0);
    QTest::newRow("a file of an older version") << yUnknown << qint64(2000) << quint64(0);
}

void TestSegmentRecord::identityGoesOnlyWithTheSegmentsSavedWithIt()
{
    QFETCH(QByteArray, text);
    QFETCH(qint64, downloaded);
    QFETCH(quint64, inode);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("dataSegments")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), qint64(text.size()));
    file.close();

    const SegmentRecord record = SegmentRecord::read(dir.path(), downloadId, 32);
    QCOMPARE(int(record.state), int(SegmentRecord::State::Found));
    QCOMPARE(record.ranges.size(), 1);
    QCOMPARE(record.ranges.first().downloaded, downloaded);
    QCOMPARE(record.file.inode, inode);
    if (inode != 0)
        QCOMPARE(record.file.device, quint64(2049));
}

void TestSegmentRecord::damagedLinesAreNoRecord_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("state");
    QTest::addColumn<qint64>("writtenEnd");
    QTest::addColumn<quint64>("inode");

    const QByteArray id = downloadId.toUtf8();
    const QByteArray good = SegmentRecord::format(downloadId, {{0, 3000, 1000}}, fileNumbered(11));
    const int found = int(SegmentRecord::State::Found);
    const int damaged = int(SegmentRecord::State::Damaged);
    // Counts no file can have: their sums would overflow.
    QTest::newRow("counts past any file's size")
        << QByteArray("\n" + id + "<*>9223372036854775807,9223372036854775807,9223372036854775807<*>" + id + "\n")
        << damaged << qint64(0) << quint64(0);
    QTest::newRow("start and count that add past the largest number")
        << QByteArray("\n" + id + "<*>4611686018427387904,0,4611686018427387904<*>" + id + "\n") << damaged
        << qint64(0) << quint64(0);
    // A line longer than any record is passed over, whatever it holds, and
    // costs no more memory than a record's line.
    const QByteArray endless(8 * 1024 * 1024, '7');
    QTest::newRow("an endless line before the record") << QByteArray(endless + "\n" + good) << found << qint64(1000)
                                                       << quint64(11);
    QTest::newRow("an endless line after the record") << QByteArray(good + endless) << found << qint64(1000)
                                                      << quint64(11);
    QTest::newRow("an endless record of the id")
        << QByteArray(good + "\n" + id + "<*>0,1," + endless + "<*>" + id + "\n") << found << qint64(1000)
        << quint64(11);
    // The identity line belongs to the segment line right after it only.
    const QByteArray identity = good.left(good.indexOf("\n\n", 1) + 1);
    QTest::newRow("an endless line between identity and segments")
        << QByteArray(identity + endless + "\n\n" + id + "<*>0,3000,2000<*>" + id + "\n") << found << qint64(2000)
        << quint64(0);
    QTest::newRow("a million empty lines") << QByteArray(QByteArray(1000000, '\n') + good) << found << qint64(1000)
                                           << quint64(11);
}

void TestSegmentRecord::damagedLinesAreNoRecord()
{
    QFETCH(QByteArray, text);
    QFETCH(int, state);
    QFETCH(qint64, writtenEnd);
    QFETCH(quint64, inode);
    QTemporaryDir dir;
    QFile file(SegmentRecord::filePath(dir.path()));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), qint64(text.size()));
    file.close();

    SegmentRecord record = SegmentRecord::read(dir.path(), downloadId, 32);
    QCOMPARE(int(record.state), state);
    QCOMPARE(record.writtenEnd(), writtenEnd);
    record.keepWithin(500);
    QCOMPARE(record.file.inode, inode);
}

void TestSegmentRecord::theRecordSaysWhereItsFileStands_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("plain") << QStringLiteral("/home/u/Downloads/file(1).bin");
    // A folder's name may hold the record's separator, a line end, anything.
    QTest::newRow("separator and line end in a folder")
        << QStringLiteral("/home/u/a<*>b\nc/file%20.bin");
    QTest::newRow("not ASCII") << QStringLiteral("/home/u/Загрузки/файл ü.bin");
}

void TestSegmentRecord::theRecordSaysWhereItsFileStands()
{
    QFETCH(QString, path);
    QTemporaryDir dir;
    QFile file(SegmentRecord::filePath(dir.path()));
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray text = SegmentRecord::format(downloadId, {{0, 3000, 1000}}, fileNumbered(11), path);
    QCOMPARE(text.count('\n'), 4);
    file.write(text);
    file.close();

    const SegmentRecord record = SegmentRecord::read(dir.path(), downloadId, 32);
    QCOMPARE(int(record.state), int(SegmentRecord::State::Found));
    QCOMPARE(record.fileAt, path);
    QCOMPARE(record.file.inode, quint64(11));
    // A reader of the identity alone, as an older version is, takes it for
    // an unknown file: it proves nothing there.
    QString body;
    QVERIFY(SegmentRecord::isLineOf(QString::fromUtf8(text.split('\n').at(1)), SegmentRecord::identityKey(downloadId),
                                    &body));
    QVERIFY(!SafeFileOpen::Identity::fromText(body).isKnown());
}

QTEST_GUILESS_MAIN(TestSegmentRecord)
#include "TestSegmentRecord.moc"

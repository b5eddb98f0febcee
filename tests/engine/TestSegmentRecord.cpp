#include "engine/BoundedLineReader.h"
#include "engine/OutputFile.h"
#include "engine/SegmentRecord.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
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

// The reader of dataSegments in the version before notes said where a file
// stands (commit 62febe0), copied as it was: the newest complete segment line
// of the id, and as its file the identity line right before it, empty lines
// aside. A hard resume of that version opens the list's name expecting that
// file (OutputFile::expect, then reopen); an unknown one expects nothing.
namespace EarlierVersion {

const QString Separator = QStringLiteral("<*>");

bool isLineOf(const QString &line, const QString &key, QString *body)
{
    const QString head = key + Separator;
    const QString tail = Separator + key;
    if (line == head + key) {
        if (body)
            body->clear();
        return true;
    }
    if (line.length() < head.length() + tail.length() || !line.startsWith(head) || !line.endsWith(tail))
        return false;
    if (body)
        *body = line.mid(head.length(), line.length() - head.length() - tail.length());
    return true;
}

bool namesFileOf(const QString &lineBefore, const QString &id, SafeFileOpen::Identity *file)
{
    QString body;
    if (!isLineOf(lineBefore, QStringLiteral("file:") + id, &body) || body.isEmpty())
        return false;
    if (file)
        *file = SafeFileOpen::Identity::fromText(body);
    return true;
}

struct Record {
    bool found = false;
    QString segments;
    SafeFileOpen::Identity file;
};

Record read(const QString &dataFolder, const QString &id)
{
    Record record;
    QFile file(dataFolder + QStringLiteral("/dataSegments"));
    if (!file.open(QIODevice::ReadOnly))
        return record;
    QString lineBefore;
    BoundedLineReader lines(&file, 64 * 1024);
    while (lines.next()) {
        if (lines.tooLong()) {
            lineBefore.clear();
            continue;
        }
        QString line = QString::fromUtf8(lines.line());
        while (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty())
            continue;
        if (isLineOf(line, id, &record.segments)) {
            record.found = true;
            record.file = SafeFileOpen::Identity();
            namesFileOf(lineBefore, id, &record.file);
        }
        lineBefore = line;
    }
    return record;
}

// What its hard resume of a download with saved segments does at the list's name.
SafeFileOpen::Outcome hardResumeOpens(const QString &dataFolder, const QString &id, const QString &listName)
{
    const Record record = read(dataFolder, id);
    if (!record.found || record.segments.isEmpty())
        return SafeFileOpen::Outcome::Failed;
    QObject owner;
    OutputFile output(&owner);
    output.expect(record.file);
    const SafeFileOpen::Outcome outcome = output.reopen(listName, 0);
    output.forget();
    return outcome;
}

} // namespace EarlierVersion

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

SafeFileOpen::Identity identityOfFileAt(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? SafeFileOpen::identityOf(file) : SafeFileOpen::Identity();
}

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
    void oneReadFindsTheRecordOfEveryId_data();
    void oneReadFindsTheRecordOfEveryId();
    void anEarlierVersionFindsTheFileAndLeavesTheUsersAlone_data();
    void anEarlierVersionFindsTheFileAndLeavesTheUsersAlone();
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
    QTest::addColumn<bool>("pathInsideIdentity");
    const QString plain = QStringLiteral("/home/u/Downloads/file(1).bin");
    // A folder's name may hold the record's separator, a line end, anything.
    const QString odd = QStringLiteral("/home/u/a<*>b\nc/file%20.bin");
    QTest::newRow("plain") << plain << false;
    QTest::newRow("separator and line end in a folder") << odd << false;
    QTest::newRow("not ASCII") << QStringLiteral("/home/u/Загрузки/файл ü.bin") << false;
    QTest::newRow("path inside the identity line") << plain << true;
    QTest::newRow("odd path inside the identity line") << odd << true;
}

void TestSegmentRecord::theRecordSaysWhereItsFileStands()
{
    QFETCH(QString, path);
    QTemporaryDir dir;
    QFile file(SegmentRecord::filePath(dir.path()));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QFETCH(bool, pathInsideIdentity);
    QByteArray text = SegmentRecord::format(downloadId, {{0, 3000, 1000}}, fileNumbered(11), path);
    QCOMPARE(text.count('\n'), 6);
    if (pathInsideIdentity) {
        // As an earlier save of this version wrote it.
        const QByteArray id = downloadId.toUtf8();
        text = "\nfile:" + id + "<*>2049,11<*>" + QUrl::toPercentEncoding(path, "/") + "<*>file:" + id + "\n\n" + id
            + "<*>0,3000,1000<*>" + id + "\n";
    }
    file.write(text);
    file.close();

    const SegmentRecord record = SegmentRecord::read(dir.path(), downloadId, 32);
    QCOMPARE(int(record.state), int(SegmentRecord::State::Found));
    QCOMPARE(record.fileAt, path);
    QCOMPARE(record.file.inode, quint64(11));
}

void TestSegmentRecord::oneReadFindsTheRecordOfEveryId_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("plain") << QStringLiteral("14-12-2026 09:00:00 a.bin");
    // An id ends in the file's name, which may hold the separator.
    QTest::newRow("separator in the name") << QStringLiteral("14-12-2026 09:00:00 a<*>b.bin");
}

// What one pass over the file reads for many downloads is what the read of
// each one finds.
void TestSegmentRecord::oneReadFindsTheRecordOfEveryId()
{
    QFETCH(QString, id);
    QTemporaryDir dir;
    QFile file(SegmentRecord::filePath(dir.path()));
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QString other = QStringLiteral("14-12-2026 09:00:01 other.bin");
    file.write(SegmentRecord::format(id, {{0, 3000, 1000}}, fileNumbered(11), QStringLiteral("/d/a(1).bin")));
    file.write(SegmentRecord::format(other, {{0, 50, 50}}, fileNumbered(12), QStringLiteral("/d/other.bin")));
    file.close();

    const QHash<QString, SegmentRecord> many = SegmentRecord::readMany(dir.path(), {id, other}, 32);
    for (const SegmentRecord &record : {many.value(id), SegmentRecord::read(dir.path(), id, 32)}) {
        QCOMPARE(int(record.state), int(SegmentRecord::State::Found));
        QCOMPARE(record.fileAt, QStringLiteral("/d/a(1).bin"));
        QCOMPARE(record.file.inode, quint64(11));
        QCOMPARE(record.writtenEnd(), qint64(1000));
    }
    QCOMPARE(many.value(other).fileAt, QStringLiteral("/d/other.bin"));
}

void TestSegmentRecord::anEarlierVersionFindsTheFileAndLeavesTheUsersAlone_data()
{
    QTest::addColumn<bool>("downloadBeside");
    // The download went beside the user's file under a numbered name; or
    // its file at the list's name was replaced by one of the user's.
    QTest::newRow("beside the user's file") << true;
    QTest::newRow("the user's file put in its place") << false;
}

void TestSegmentRecord::anEarlierVersionFindsTheFileAndLeavesTheUsersAlone()
{
    QFETCH(bool, downloadBeside);
    QTemporaryDir dir;
    const QString listName = dir.filePath(QStringLiteral("file.bin"));
    const QString ownName = downloadBeside ? dir.filePath(QStringLiteral("file(1).bin")) : listName;
    QVERIFY(writeFile(ownName, QByteArray(3000, 'd')));
    const SafeFileOpen::Identity own = identityOfFileAt(ownName);
    QVERIFY(own.provesFile());
    QVERIFY(SegmentRecord::noteFile(dir.path(), downloadId, own, ownName, {{0, 3000, 1000}}));
    if (!downloadBeside)
        QVERIFY(QFile::remove(ownName));
    const QByteArray users = "the user's own file";
    QVERIFY(writeFile(listName, users));

    const EarlierVersion::Record record = EarlierVersion::read(dir.path(), downloadId);
    QVERIFY(record.found);
    QCOMPARE(record.segments, QStringLiteral("0,3000,1000"));
    QCOMPARE(int(EarlierVersion::hardResumeOpens(dir.path(), downloadId, listName)),
             int(SafeFileOpen::Outcome::NameTaken));
    QVERIFY(record.file == own);
    QCOMPARE(readAll(listName), users);
    if (downloadBeside)
        QCOMPARE(int(EarlierVersion::hardResumeOpens(dir.path(), downloadId, ownName)),
                 int(SafeFileOpen::Outcome::Opened));

    // Today's reader finds the same file, and where it stands.
    const SegmentRecord today = SegmentRecord::read(dir.path(), downloadId, 32);
    QVERIFY(today.file == own);
    QCOMPARE(today.fileAt, ownName);
}

QTEST_GUILESS_MAIN(TestSegmentRecord)
#include "TestSegmentRecord.moc"

/*
 * Checks BoundedLineReader, which hands out lines one at a time and marks a line that ran past its
 * bound or lacks its line end. The data-driven test feeds byte strings through a QBuffer and
 * compares the lines that readBack renders. A second test reads a temporary file through its
 * descriptor, checks that the descriptor's offset is where it was before, and checks that -1 makes
 * the first next() fail.
 */
#include "engine/BoundedLineReader.h"

#include <QBuffer>
#include <QTemporaryFile>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Each line as read: its text, "<long>" for one that ran past the bound,
// and a trailing "|cut" for one without its line end.
QStringList readBack(BoundedLineReader &reader)
{
    QStringList lines;
    while (reader.next()) {
        // Only tooLong() decides what a long line shows, so the expected rows depend only on
        // whether the bound was passed, never on the line's text.
        QString line = reader.tooLong() ? QStringLiteral("<long>") : QString::fromLatin1(reader.line());
        if (!reader.ended())
            line += QStringLiteral("|cut");
        lines << line;
    }
    return lines;
}

} // namespace

class TestBoundedLineReader : public QObject
{
    Q_OBJECT
private slots:
    void linesComeOneByOneWithinTheBound_data();
    void linesComeOneByOneWithinTheBound();
    void readsADescriptorFromItsStartWithoutMovingIt();
};

void TestBoundedLineReader::linesComeOneByOneWithinTheBound_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("longest");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("empty file") << QByteArray() << 10 << QStringList();
    QTest::newRow("whole lines") << QByteArray("a\nbc\n\nd\n") << 10 << QStringList{"a", "bc", "", "d"};
    QTest::newRow("last line cut short") << QByteArray("a\nbc") << 10 << QStringList{"a", "bc|cut"};
    // A line exactly as long as the bound is a line; one byte more makes it long, and the line
    // after it still reads on its own.
    QTest::newRow("exactly the bound") << QByteArray("abcd\n") << 4 << QStringList{"abcd"};
    QTest::newRow("one past the bound") << QByteArray("abcde\nf\n") << 4 << QStringList{"<long>", "f"};
    // A long line is never split into pieces that read as lines of their own.
    const QByteArray huge(5 * 64 * 1024 + 17, 'x');
    QTest::newRow("a line over many blocks") << QByteArray("a\n" + huge + "\nb\n") << 100
                                             << QStringList{"a", "<long>", "b"};
    QTest::newRow("a long line cut short") << QByteArray("a\n" + huge) << 100 << QStringList{"a", "<long>|cut"};
    QByteArray manyEmpty(3 * 64 * 1024, '\n');
    QTest::newRow("many empty lines") << manyEmpty + "z\n" << 10
                                      << (QStringList() << QVector<QString>(manyEmpty.size()).toList() << "z");
}

void TestBoundedLineReader::linesComeOneByOneWithinTheBound()
{
    QFETCH(QByteArray, text);
    QFETCH(int, longest);
    QFETCH(QStringList, lines);

    QBuffer buffer(&text);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    BoundedLineReader reader(&buffer, longest);
    QCOMPARE(readBack(reader), lines);
    QVERIFY(!reader.failed());
    // endOffset() must be the whole input's length, even when the last line has no line end or ran
    // past the bound.
    QCOMPARE(reader.endOffset(), qint64(text.size()));
}

void TestBoundedLineReader::readsADescriptorFromItsStartWithoutMovingIt()
{
    QTemporaryFile file;
    QVERIFY(file.open());
    file.write("first\nsecond\nthird");
    file.flush();
    const int descriptor = int(file.handle());
    // After the write the offset stands at the end, so reading "first" shows the reader starts at
    // offset 0 by itself, and the check below shows it leaves the offset alone.
    const off_t before = lseek(descriptor, 0, SEEK_CUR);

    BoundedLineReader reader(descriptor, 100);
    QCOMPARE(readBack(reader), (QStringList{"first", "second", "third|cut"}));
    QCOMPARE(lseek(descriptor, 0, SEEK_CUR), before);

    BoundedLineReader notReadable(-1, 100);
    QVERIFY(!notReadable.next());
    QVERIFY(notReadable.failed());
}

QTEST_GUILESS_MAIN(TestBoundedLineReader)
#include "TestBoundedLineReader.moc"

#include "mainwindow/HandOverJournal.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

// The journal of taken hand-overs, as the next start reads it back, with the
// files their downloads made.
class TestHandOverJournal : public QObject
{
    Q_OBJECT

private slots:
    void compactionKeepsTheOrderTheyWereTaken();
    void syncFailsForAJournalNoLongerWhereTheNextStartReads_data();
    void syncFailsForAJournalNoLongerWhereTheNextStartReads();
};

void TestHandOverJournal::compactionKeepsTheOrderTheyWereTaken()
{
    QTemporaryDir folder;
    QStringList taken;
    QStringList tokens;
    {
        HandOverJournal journal(folder.path());
        QVERIFY(journal.open());
        for (int i = 0; i < 30; ++i) {
            taken << QStringLiteral("http://127.0.0.1:1/open-%1.bin").arg(i);
            tokens << journal.append(taken.last());
            QVERIFY(!tokens.last().isEmpty());
            if (i % 3 == 0)
                journal.markHandled(tokens.last());
            // The file its download made, the last one noted when it moved.
            if (i % 5 == 0) {
                journal.noteFile(tokens.last(), QStringLiteral("/d/first %1.bin").arg(i), "1,2");
                if (i % 10 == 0)
                    journal.noteEnded(tokens.last());
                journal.noteFile(tokens.last(), QStringLiteral("/d/open-%1 (ü).bin").arg(i), "3,4,5");
                if (i % 15 == 0)
                    journal.noteEnded(tokens.last());
            }
        }
        // Large messages settled one by one fill the file until the open
        // entries are written anew.
        const QString large = QStringLiteral("http://127.0.0.1:1/") + QString(1024 * 1024, QLatin1Char('x'));
        const qint64 before = QFileInfo(journal.path()).size();
        bool compacted = false;
        for (int i = 0; i < 8 && !compacted; ++i) {
            journal.settle({journal.append(large)});
            compacted = QFileInfo(journal.path()).size() <= before;
        }
        QVERIFY(compacted);
    }

    HandOverJournal reopened(folder.path());
    QVERIFY(reopened.open());
    const QVector<HandOverJournal::Entry> leftOver = reopened.leftOver();
    QStringList replayed;
    for (const HandOverJournal::Entry &entry : leftOver) {
        replayed << entry.message;
        const int i = tokens.indexOf(entry.token);
        QCOMPARE(entry.handled, i % 3 == 0);
        QCOMPARE(entry.filePath, i % 5 == 0 ? QStringLiteral("/d/open-%1 (ü).bin").arg(i) : QString());
        QCOMPARE(entry.fileIdentity, i % 5 == 0 ? QByteArray("3,4,5") : QByteArray());
        // Ended in the file noted last, not in an earlier one.
        QCOMPARE(entry.ended, i % 15 == 0);
    }
    QCOMPARE(replayed, taken);
}

void TestHandOverJournal::syncFailsForAJournalNoLongerWhereTheNextStartReads_data()
{
    QTest::addColumn<bool>("folderReplaced");
    // As when a mount went away or another was put over the folder.
    QTest::newRow("its folder replaced") << true;
    QTest::newRow("its file removed") << false;
}

// The instance answers a later start only once sync() said yes: a journal
// that is no longer at its path would take downloads nobody replays.
void TestHandOverJournal::syncFailsForAJournalNoLongerWhereTheNextStartReads()
{
    QFETCH(bool, folderReplaced);
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("kestrune"));
    QVERIFY(QDir().mkpath(folder) && QFile::setPermissions(folder, QFileDevice::Permissions(0x7700)));
    HandOverJournal journal(folder);
    QVERIFY(journal.open());
    QVERIFY(!journal.append(QStringLiteral("http://127.0.0.1:1/kept.bin")).isEmpty());
    QVERIFY(journal.sync());

    if (folderReplaced) {
        QVERIFY(QDir(root.path()).rename(QStringLiteral("kestrune"), QStringLiteral("kestrune-gone")));
        QVERIFY(QDir().mkpath(folder));
    } else {
        QVERIFY(QFile::remove(journal.path()));
    }
    QVERIFY(!journal.append(QStringLiteral("http://127.0.0.1:1/lost.bin")).isEmpty());
    QVERIFY(!journal.sync());
}

QTEST_GUILESS_MAIN(TestHandOverJournal)
#include "TestHandOverJournal.moc"

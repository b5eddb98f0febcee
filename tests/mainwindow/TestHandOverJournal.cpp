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
    void anEndedDownloadIsSettledOnlyWhereItShowsEnded_data();
    void anEndedDownloadIsSettledOnlyWhereItShowsEnded();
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
                    journal.noteEnded(tokens.last(), QStringLiteral("/d/first %1.bin").arg(i), "1,2,7");
                journal.noteFile(tokens.last(), QStringLiteral("/d/open-%1 (ü).bin").arg(i), "3,4");
                if (i % 15 == 0)
                    journal.noteEnded(tokens.last(), QStringLiteral("/d/open-%1 (ü).bin").arg(i), "3,4,5");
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
        // The identity the download left its file with, once it ended.
        QCOMPARE(entry.fileIdentity, i % 5 == 0 ? QByteArray(i % 15 == 0 ? "3,4,5" : "3,4") : QByteArray());
        // Ended in the file noted last, not in an earlier one.
        QCOMPARE(entry.ended, i % 15 == 0);
    }
    QCOMPARE(replayed, taken);
}

void TestHandOverJournal::anEndedDownloadIsSettledOnlyWhereItShowsEnded_data()
{
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<bool>("leftOpen");
    QTest::addColumn<bool>("endedOnly");
    // "to do": a list write holding the download as still to do lands;
    // "shown ended": one showing it ended (or without it) lands; "history":
    // a history write holding it lands; "end": it ended.
    QTest::newRow("listed, running") << QStringList{"to do"} << false << false;
    QTest::newRow("ended, in the history") << QStringList{"end", "history"} << false << false;
    QTest::newRow("ended, then a list copy older than the end lands") << QStringList{"end", "to do"} << true << false;
    QTest::newRow("listed, then ended") << QStringList{"to do", "end"} << true << true;
    QTest::newRow("ended, listed to do, in the history") << QStringList{"end", "to do", "history"} << true << false;
    QTest::newRow("listed to do, ended, in the history") << QStringList{"to do", "end", "history"} << true << true;
    QTest::newRow("listed to do, ended, shown ended") << QStringList{"to do", "end", "shown ended"} << false << false;
    QTest::newRow("ended, listed to do, shown ended")
        << QStringList{"end", "to do", "history", "shown ended"} << false << false;
}

// A list copy holds a download as still to do: once the download ended, the
// journal keeps it, file and all, until a list on disk shows it ended (the
// history alone does not, while a list on disk holds it to do), even where
// a list write settled it before the end. Read back and compacted alike.
void TestHandOverJournal::anEndedDownloadIsSettledOnlyWhereItShowsEnded()
{
    QFETCH(QStringList, events);
    QFETCH(bool, leftOpen);
    QFETCH(bool, endedOnly);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ended.bin"));
    QString token;
    {
        HandOverJournal journal(folder.path());
        QVERIFY(journal.open());
        token = journal.append(QStringLiteral("http://127.0.0.1:1/ended.bin"));
        journal.markHandled(token);
        journal.noteFile(token, path, "1,2,3");
        for (const QString &event : qAsConst(events)) {
            if (event == QLatin1String("to do") || event == QLatin1String("shown ended"))
                journal.settleListed({{token, event == QLatin1String("to do")}});
            else if (event == QLatin1String("history"))
                journal.settleEnded({token});
            else
                journal.noteEnded(token, path, "1,2,3,9");
        }
        // Other hand-overs come and go: the open one is written anew.
        const QString large = QStringLiteral("http://127.0.0.1:1/") + QString(1024 * 1024, QLatin1Char('x'));
        for (int i = 0; i < 6; ++i)
            journal.settle({journal.append(large)});
        QVERIFY(journal.sync());
    }
    HandOverJournal reopened(folder.path());
    QVERIFY(reopened.open());
    const QVector<HandOverJournal::Entry> leftOver = reopened.leftOver();
    QCOMPARE(leftOver.size(), leftOpen ? 1 : 0);
    if (!leftOpen)
        return;
    QCOMPARE(leftOver.at(0).token, token);
    QVERIFY(leftOver.at(0).ended);
    QCOMPARE(leftOver.at(0).endedOnly, endedOnly);
    QVERIFY(leftOver.at(0).listedToDo);
    QCOMPARE(leftOver.at(0).filePath, path);
    QCOMPARE(leftOver.at(0).fileIdentity, QByteArray("1,2,3,9"));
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

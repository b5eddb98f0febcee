#include "mainwindow/HandOverJournal.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString largeMessage = QStringLiteral("http://127.0.0.1:1/") + QString(1024 * 1024, QLatin1Char('x'));

// Other hand-overs come and go until the open entries are written anew.
bool compact(HandOverJournal &journal)
{
    for (int i = 0; i < 8; ++i) {
        journal.settle({journal.append(largeMessage)});
        if (QFileInfo(journal.path()).size() < 1024 * 1024)
            return true;
    }
    return false;
}

// An entry as the next start sees it: how it was opened, and what its lines
// say of it. The file noted is named by its number; its identity tells
// which note left it.
QString describe(const HandOverJournal::Entry &entry)
{
    QStringList words{entry.reopened ? QStringLiteral("reopened") : QStringLiteral("taken")};
    if (entry.handled)
        words << QStringLiteral("handled");
    if (!entry.filePath.isEmpty()) {
        words << QStringLiteral("%1 %2 (%3)")
                     .arg(entry.ended ? QStringLiteral("ended in") : QStringLiteral("writing"),
                          QFileInfo(entry.filePath).completeBaseName(), QString::fromLatin1(entry.fileIdentity));
    }
    if (entry.listedToDo)
        words << QStringLiteral("listed to do");
    if (entry.reopened != entry.message.isEmpty())
        words << QStringLiteral("(message wrong)");
    return words.join(QLatin1Char(' '));
}

QStringList describe(const QVector<HandOverJournal::Entry> &entries)
{
    QStringList described;
    for (const HandOverJournal::Entry &entry : entries)
        described << describe(entry);
    return described;
}

} // namespace

// The journal of taken hand-overs, as the next start reads it back, with the
// files their downloads made.
class TestHandOverJournal : public QObject
{
    Q_OBJECT

private slots:
    void compactionKeepsTheOrderTheyWereTaken();
    void anEntryReadsBackAsItsLinesLeftIt_data();
    void anEntryReadsBackAsItsLinesLeftIt();
    void aWindowsOwnStartReadsBackAsItsRecord();
    void aLineTheJournalNeverWritesIsPassedOver_data();
    void aLineTheJournalNeverWritesIsPassedOver();
    void aMessageIsTakenOnlyWhenItsLineReadsBack();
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
        QVERIFY(compact(journal));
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

void TestHandOverJournal::anEntryReadsBackAsItsLinesLeftIt_data()
{
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("readBack");
    // After "taken": "acted on"; "made N" and "ended N", the notes of file
    // N; "to do" and "shown ended", a list write that holds the download as
    // still to do or shows it ended; "history", a history write holding it;
    // "awaiting a list", a list copy holding it as to do on its way; "settled".
    QTest::newRow("taken") << QStringList{} << "taken";
    QTest::newRow("acted on, writing") << QStringList{"acted on", "made 1"} << "taken handled writing 1 (1,0)";
    QTest::newRow("moved to another file") << QStringList{"made 1", "made 2"} << "taken writing 2 (2,0)";
    QTest::newRow("ended") << QStringList{"acted on", "made 1", "ended 1"} << "taken handled ended in 1 (1,9)";
    QTest::newRow("listed, running") << QStringList{"acted on", "made 1", "to do"} << "";
    QTest::newRow("settled unlisted") << QStringList{"settled"} << "";
    QTest::newRow("ended, listed to do")
        << QStringList{"acted on", "made 1", "ended 1", "to do"} << "taken handled ended in 1 (1,9) listed to do";
    // Kept from the history by the list copy on its way, which a kill
    // loses: the next start asks the list on disk.
    QTest::newRow("ended, a list on its way, in the history")
        << QStringList{"acted on", "made 1", "ended 1", "awaiting a list", "history"}
        << "taken handled ended in 1 (1,9)";
    QTest::newRow("ended, in the history") << QStringList{"made 1", "ended 1", "history"} << "";
    QTest::newRow("ended, listed to do, shown ended")
        << QStringList{"made 1", "ended 1", "to do", "shown ended"} << "";
    QTest::newRow("ended, listed to do, restarted")
        << QStringList{"acted on", "made 1", "ended 1", "to do", "made 2"}
        << "taken handled writing 2 (2,0) listed to do";
    QTest::newRow("listed, then ended") << QStringList{"acted on", "made 1", "to do", "ended 1"}
                                        << "reopened ended in 1 (1,9) listed to do";
    // The record started again after its end: its new file is unfinished.
    QTest::newRow("listed, ended, restarted")
        << QStringList{"acted on", "made 1", "to do", "ended 1", "made 2"} << "reopened writing 2 (2,0) listed to do";
    QTest::newRow("listed, ended, restarted, in the history")
        << QStringList{"acted on", "made 1", "to do", "ended 1", "made 2", "history"}
        << "reopened writing 2 (2,0) listed to do";
    QTest::newRow("listed, ended, restarted, ended again")
        << QStringList{"acted on", "made 1", "to do", "ended 1", "made 2", "ended 2"}
        << "reopened ended in 2 (2,9) listed to do";
    QTest::newRow("listed, ended, shown ended")
        << QStringList{"acted on", "made 1", "to do", "ended 1", "shown ended"} << "";
}

// What the next start reads is what the lines said as they were written,
// whether the journal was written anew since (by this run, or by the next
// start, which writes anew what it read) or not: a rewrite turns no
// unfinished file into an ended one, nor the other way.
void TestHandOverJournal::anEntryReadsBackAsItsLinesLeftIt()
{
    QFETCH(QStringList, events);
    QFETCH(QString, readBack);
    const QStringList expected = readBack.isEmpty() ? QStringList() : QStringList{readBack};
    for (const QString &rewritten : {QStringLiteral("never"), QStringLiteral("by its run"), QStringLiteral("by the next start")}) {
        QTemporaryDir folder;
        const auto file = [&folder](const QString &number) { return folder.filePath(number + QStringLiteral(".bin")); };
        {
            HandOverJournal journal(folder.path());
            QVERIFY(journal.open());
            const QString token = journal.append(QStringLiteral("http://127.0.0.1:1/entry.bin"));
            QVERIFY(!token.isEmpty());
            for (const QString &event : qAsConst(events)) {
                const QString number = event.section(QLatin1Char(' '), -1);
                if (event == QLatin1String("acted on"))
                    journal.markHandled(token);
                else if (event.startsWith(QLatin1String("made")))
                    journal.noteFile(token, file(number), number.toLatin1() + ",0");
                else if (event.startsWith(QLatin1String("ended")))
                    journal.noteEnded(token, file(number), number.toLatin1() + ",9");
                else if (event == QLatin1String("to do") || event == QLatin1String("shown ended"))
                    journal.settleListed({{token, event == QLatin1String("to do")}});
                else if (event == QLatin1String("history"))
                    journal.settleEnded({token});
                else if (event == QLatin1String("awaiting a list"))
                    journal.awaitList(token);
                else if (event == QLatin1String("settled"))
                    journal.settle({token});
                else
                    QFAIL(qPrintable(event));
            }
            if (rewritten == QLatin1String("by its run"))
                QVERIFY(compact(journal));
        }
        if (rewritten == QLatin1String("by the next start")) {
            HandOverJournal next(folder.path());
            QVERIFY(next.open());
            QCOMPARE(describe(next.leftOver()), expected);
            QVERIFY(compact(next));
        }
        HandOverJournal reopened(folder.path());
        QVERIFY(reopened.open());
        QVERIFY2(describe(reopened.leftOver()) == expected,
                 qPrintable(QStringLiteral("rewritten %1: %2").arg(rewritten, describe(reopened.leftOver()).join(QLatin1Char('|')))));
    }
}

// A download the window started itself comes back as its record, listed
// already and told apart from a hand-over's message, however the journal
// was written anew since.
void TestHandOverJournal::aWindowsOwnStartReadsBackAsItsRecord()
{
    const QString record = QStringLiteral("{\"durl\":\"http://127.0.0.1:1/own.bin\",\"fname\":\"own.bin\"}");
    for (const bool rewritten : {false, true}) {
        QTemporaryDir folder;
        {
            HandOverJournal journal(folder.path());
            QVERIFY(journal.open());
            const QString own = journal.appendOwnStart(record);
            QVERIFY(!own.isEmpty());
            journal.noteFile(own, folder.filePath(QStringLiteral("own.bin")), "1,0");
            QVERIFY(!journal.append(QStringLiteral("http://127.0.0.1:1/handed.bin")).isEmpty());
            QVERIFY(journal.sync());
            if (rewritten)
                QVERIFY(compact(journal));
        }
        HandOverJournal next(folder.path());
        QVERIFY(next.open());
        const QVector<HandOverJournal::Entry> left = next.leftOver();
        QCOMPARE(describe(left), (QStringList{QStringLiteral("taken handled writing own (1,0)"), QStringLiteral("taken")}));
        QVERIFY(left.at(0).ownStart);
        QCOMPARE(left.at(0).message, record);
        QVERIFY(!left.at(1).ownStart);
    }
}

void TestHandOverJournal::aLineTheJournalNeverWritesIsPassedOver_data()
{
    const QByteArray message = QByteArray("http://127.0.0.1:1/e.bin").toBase64();
    const QByteArray path = QByteArray("/d/e.bin").toBase64();
    const QByteArray tooLong = "T 1f " + QByteArray(24 * 1024 * 1024, 'A') + '\n';
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QStringList>("readBack");
    // Around each case, an entry that reads as it should.
    QTest::newRow("well formed") << "T 2a " + message + "\nW 2a 1,2 " + path + '\n' << QStringList{"taken writing e (1,2)"};
    QTest::newRow("no token") << "T  " + message + '\n' << QStringList{};
    QTest::newRow("a NUL in the token") << "T 2" + QByteArray(1, '\0') + "a " + message + '\n' << QStringList{};
    QTest::newRow("a token of other bytes") << "T 2a\t " + message + '\n' << QStringList{};
    QTest::newRow("no message") << QByteArray("T 2a\n") << QStringList{};
    QTest::newRow("a message that is not base64") << QByteArray("T 2a not*base64\n") << QStringList{};
    QTest::newRow("a file without identity") << "T 2a " + message + "\nW 2a  " + path + '\n' << QStringList{"taken"};
    QTest::newRow("a file without a path") << "T 2a " + message + "\nW 2a 1,2 \n" << QStringList{"taken"};
    QTest::newRow("an end without identity, settled") << "T 2a " + message + "\nD 2a\nE 2a  " + path + '\n'
                                                       << QStringList{};
    QTest::newRow("an end of an earlier version") << "T 2a " + message + "\nW 2a 1,2 " + path + "\nE 2a\n"
                                                  << QStringList{"taken ended in e (1,2)"};
    QTest::newRow("a settling with more") << "T 2a " + message + "\nD 2a 2b\n" << QStringList{"taken"};
    QTest::newRow("an unknown kind") << "T 2a " + message + "\nX 2a\nDD 2a\n" << QStringList{"taken"};
    QTest::newRow("longer than any line written") << tooLong << QStringList{};
    QTest::newRow("empty lines") << QByteArray(4096, '\n') << QStringList{};
    // Never answered: the start that sent it exited 1.
    QTest::newRow("a last line cut short") << "T 2a " + message << QStringList{};
}

// A damaged journal keeps what it still holds: a line it never writes is
// passed over, never taken as an entry nothing settles (a message without
// a token came back at every start as a new numbered copy), and the lines
// after it still read. What is appended next starts on a line of its own.
void TestHandOverJournal::aLineTheJournalNeverWritesIsPassedOver()
{
    QFETCH(QByteArray, lines);
    QFETCH(QStringList, readBack);
    QTemporaryDir folder;
    const QByteArray before = "T 1a " + QByteArray("http://127.0.0.1:1/before.bin").toBase64() + '\n';
    const QByteArray after = "T 3a " + QByteArray("http://127.0.0.1:1/after.bin").toBase64() + "\nH 3a\n";
    const QStringList around{"taken", "taken handled"};
    {
        QFile file(folder.filePath(QStringLiteral("handover.journal")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        const bool cut = !lines.endsWith('\n');
        QVERIFY(file.write(before + (cut ? after + lines : lines + after)) > 0);
    }
    HandOverJournal journal(folder.path());
    QVERIFY(journal.open());
    QStringList expected = readBack;
    expected.prepend(around.at(0));
    expected.insert(lines.endsWith('\n') ? expected.size() : 1, around.at(1));
    QCOMPARE(describe(journal.leftOver()), expected);
    QStringList tokens;
    for (const HandOverJournal::Entry &entry : journal.leftOver())
        tokens << entry.token;
    QCOMPARE(tokens.first(), QStringLiteral("1a"));

    const QString next = journal.append(QStringLiteral("http://127.0.0.1:1/next.bin"));
    QVERIFY(!next.isEmpty());
    QVERIFY(journal.sync());
    HandOverJournal reopened(folder.path());
    QVERIFY(reopened.open());
    QCOMPARE(reopened.leftOver().size(), expected.size() + 1);
    QCOMPARE(reopened.leftOver().last().token, next);
}

// The largest message a later start may send is taken and reads back; one
// whose line would be longer than the next start reads is refused, never
// acknowledged and then lost.
void TestHandOverJournal::aMessageIsTakenOnlyWhenItsLineReadsBack()
{
    QTemporaryDir folder;
    const QString largest = QStringLiteral("http://127.0.0.1:1/")
        + QString(HandOverJournal::largestMessageBytes - 19, QLatin1Char('x'));
    QCOMPARE(largest.toUtf8().size(), HandOverJournal::largestMessageBytes);
    QString token;
    {
        HandOverJournal journal(folder.path());
        QVERIFY(journal.open());
        QVERIFY(journal.append(largest + QString(1024, QLatin1Char('x'))).isEmpty());
        token = journal.append(largest);
        QVERIFY(!token.isEmpty());
        QVERIFY(journal.sync());
    }
    HandOverJournal reopened(folder.path());
    QVERIFY(reopened.open());
    QCOMPARE(reopened.leftOver().size(), 1);
    QCOMPARE(reopened.leftOver().first().token, token);
    QVERIFY(reopened.leftOver().first().message == largest);
}

void TestHandOverJournal::anEndedDownloadIsSettledOnlyWhereItShowsEnded_data()
{
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<bool>("leftOpen");
    QTest::addColumn<bool>("openedByItsEnd");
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
    QFETCH(bool, openedByItsEnd);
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
        QVERIFY(compact(journal));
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
    QCOMPARE(leftOver.at(0).reopened, openedByItsEnd);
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

/*
 * Checks the plain record types without a worker: the defaults of a new CurrentDownloads and what
 * its reset() keeps, that DownloadParameters::clear() leaves every option at its empty value, and
 * Chunk::remaining() on offsets beyond 4 GiB. Each test sets fields directly, calls the one
 * method, and compares the fields one by one against exact values.
 */
#include "engine/Chunk.h"
#include "engine/CurrentDownloads.h"
#include "engine/DownloadParameters.h"

#include <QtTest>

class TestDownloadRecords : public QObject
{
    Q_OBJECT
private slots:
    void freshRecordHasDefaults();
    void resetKeepsIdentityAndRestoresCounters();
    void clearLeavesNoOptionBehind();
    void chunkRemainingAbove4GiB();
};

void TestDownloadRecords::freshRecordHasDefaults()
{
    // The exact default numbers are pinned here, so changing any of them fails this test as well
    // as whatever relies on it.
    const CurrentDownloads record;
    QCOMPARE(record.fsize, QStringLiteral("unknown"));
    QCOMPARE(record.referrer, QStringLiteral("unknown"));
    QCOMPARE(record.slotIndex, -10);
    QCOMPARE(record.cstatus, -10);
    QCOMPARE(record.schedOrder, 10000);
    QCOMPARE(record.speedChoice, 11);
    QCOMPARE(record.speedLimit, 0);
    QCOMPARE(record.filesize, qint64(0));
}

void TestDownloadRecords::resetKeepsIdentityAndRestoresCounters()
{
    CurrentDownloads record;
    record.fname = QStringLiteral("a.zip");
    record.durl = QStringLiteral("http://127.0.0.1/a.zip");
    record.dateStarted = QStringLiteral("01-02-2026 10:11:12");
    record.cookie = QStringLiteral("k=v");
    record.chash = QStringLiteral("abc");
    record.slotIndex = 3;
    record.tsegs = 8;
    // 5000000000 needs more than 32 bits, so a size stored in a narrower type would not hold it;
    // reset must still bring it back to 0.
    record.filesize = 5000000000LL;
    record.referrer = QStringLiteral("http://ref");
    record.cstatus = 2;
    record.queueNum = 1;
    record.schedOrder = 4;
    record.isScheduled = true;
    // reset() keeps the name, address, start date, cookie and checksum, and returns slot,
    // segments, size, referrer, status, queue and schedule to the defaults checked in the test
    // above.
    record.reset();
    QCOMPARE(record.fname, QStringLiteral("a.zip"));
    QCOMPARE(record.durl, QStringLiteral("http://127.0.0.1/a.zip"));
    QCOMPARE(record.dateStarted, QStringLiteral("01-02-2026 10:11:12"));
    QCOMPARE(record.cookie, QStringLiteral("k=v"));
    QCOMPARE(record.chash, QStringLiteral("abc"));
    QCOMPARE(record.slotIndex, -10);
    QCOMPARE(record.tsegs, 0);
    QCOMPARE(record.filesize, qint64(0));
    QCOMPARE(record.referrer, QStringLiteral("unknown"));
    QCOMPARE(record.cstatus, -10);
    QCOMPARE(record.queueNum, 0);
    QCOMPARE(record.schedOrder, 10000);
    QVERIFY(!record.isScheduled);
}

void TestDownloadRecords::clearLeavesNoOptionBehind()
{
    DownloadParameters parameters;
    parameters.cookieString = QStringLiteral("c");
    parameters.cookieFile = QStringLiteral("f");
    parameters.password = QStringLiteral("p");
    parameters.referrer = QStringLiteral("r");
    parameters.maxSpeed = 100;
    parameters.checksumType = 1;
    parameters.userAgent = QStringLiteral("u");
    parameters.user = QStringLiteral("n");
    parameters.postData = QStringLiteral("d");
    parameters.checksum = QStringLiteral("x");
    parameters.mirrors = QStringList{QStringLiteral("http://m")};
    parameters.nameGiven = true;
    parameters.clear();
    // Every string option must be empty after clear(); the speed and checksum type go back to 0,
    // the mirrors to an empty list, and nameGiven to false.
    const QStringList strings{parameters.cookieString, parameters.cookieFile, parameters.password,
                              parameters.referrer,     parameters.userAgent,  parameters.user,
                              parameters.postData,     parameters.checksum};
    for (const QString &text : strings)
        QVERIFY(text.isEmpty());
    QCOMPARE(parameters.maxSpeed, 0);
    QCOMPARE(parameters.checksumType, 0);
    QVERIFY(parameters.mirrors.isEmpty());
    QVERIFY(!parameters.nameGiven);
}

void TestDownloadRecords::chunkRemainingAbove4GiB()
{
    Chunk chunk(nullptr);
    // start plus downloaded is 5000000001 and end is 9000000000, so remaining is 9000000000 -
    // 5000000001 = 3999999999, which is past the signed 32-bit range.
    chunk.start = 5000000000LL;
    chunk.downloaded = 1;
    chunk.end = 9000000000LL;
    QCOMPARE(chunk.remaining(), 3999999999LL);
}

QTEST_GUILESS_MAIN(TestDownloadRecords)
#include "TestDownloadRecords.moc"

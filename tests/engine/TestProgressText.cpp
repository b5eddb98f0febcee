#include "engine/ProgressText.h"

#include <QtTest>

class TestProgressText : public QObject
{
    Q_OBJECT
private slots:
    void sizeText_data();
    void sizeText();
    void speedText_data();
    void speedText();
    void percentText_data();
    void percentText();
    void timeLeft_data();
    void timeLeft();
};

void TestProgressText::sizeText_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "0 bytes";
    QTest::newRow("below KB") << qint64(1023) << "1023 bytes";
    QTest::newRow("one KB") << qint64(1024) << "1 KB";
    QTest::newRow("one and a half KB") << qint64(1536) << "1.5 KB";
    QTest::newRow("just below MB") << qint64(1048575) << "1024 KB";
    QTest::newRow("ten MB") << qint64(10485760) << "10 MB";
    QTest::newRow("float rounds up to GB") << qint64(1073741823) << "1 GB";
    QTest::newRow("five thousand million") << qint64(5000000000LL) << "4.6 GB";
}

void TestProgressText::sizeText()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(ProgressText::size(bytes), text);
}

void TestProgressText::speedText_data()
{
    QTest::addColumn<float>("speed");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0f << "0 bytes/sec";
    QTest::newRow("bytes") << 1023.0f << "1023 bytes/sec";
    QTest::newRow("KB") << 102400.0f << "100 KB/s";
    QTest::newRow("just below MB") << 1048575.0f << "1024 KB/s";
    QTest::newRow("MB") << 2621440.0f << "2.5 MB/s";
}

void TestProgressText::speedText()
{
    QFETCH(float, speed);
    QFETCH(QString, text);
    QCOMPARE(ProgressText::speed(speed), text);
}

void TestProgressText::percentText_data()
{
    QTest::addColumn<float>("downloaded");
    QTest::addColumn<float>("size");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0.0f << 1000.0f << "0";
    QTest::newRow("one decimal") << 333.0f << 1000.0f << "33.3";
    QTest::newRow("complete") << 1000.0f << 1000.0f << "100";
    QTest::newRow("unknown size") << 500.0f << -1.0f << "100";
    QTest::newRow("nothing of an unknown size") << 0.0f << -1.0f << "0";
    QTest::newRow("nothing of a zero size") << 0.0f << 0.0f << "0";
}

void TestProgressText::percentText()
{
    QFETCH(float, downloaded);
    QFETCH(float, size);
    QFETCH(QString, text);
    QCOMPARE(ProgressText::percent(downloaded, size), text);
}

void TestProgressText::timeLeft_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<float>("speed");
    QTest::addColumn<QString>("text");
    // With 1 byte per second the remaining byte count is the time in seconds.
    QTest::newRow("one second") << qint64(1) << 1.0f << "1 second";
    QTest::newRow("45 seconds") << qint64(45) << 1.0f << "45 seconds";
    QTest::newRow("60.9 seconds") << qint64(609) << 10.0f << "60 seconds";
    QTest::newRow("61 seconds") << qint64(61) << 1.0f << "1 minute 1 secs";
    QTest::newRow("125 seconds") << qint64(125) << 1.0f << "2 minutes 5 secs";
    QTest::newRow("3599 seconds") << qint64(3599) << 1.0f << "59 minutes 59 secs";
    QTest::newRow("3601 seconds") << qint64(3601) << 1.0f << "1 hour 0 mins";
    QTest::newRow("3725 seconds") << qint64(3725) << 1.0f << "1 hour 2 mins";
    QTest::newRow("one day") << qint64(86400) << 1.0f << "1 day 0 hour 0 mins";
    QTest::newRow("one day and a second") << qint64(86401) << 1.0f << "1 day 0 hour 0 mins";
    QTest::newRow("200000 seconds") << qint64(200000) << 1.0f << "2 days 7 hours 33 mins";
    QTest::newRow("865000 seconds") << qint64(865000) << 1.0f << "---";
    QTest::newRow("no speed") << qint64(1000) << 0.0f << "---";
    QTest::newRow("unknown size") << qint64(-1) << 1.0f << "unknown";
}

void TestProgressText::timeLeft()
{
    QFETCH(qint64, size);
    QFETCH(float, speed);
    QFETCH(QString, text);
    QCOMPARE(ProgressText::timeLeft(size, speed, 0.0f), text);
}

QTEST_GUILESS_MAIN(TestProgressText)
#include "TestProgressText.moc"

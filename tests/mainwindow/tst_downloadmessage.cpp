/*
 * Parses download messages with DownloadMessage::parse and checks each field of the result: the
 * restore request, the address, the cleaned file name, seven header and login fields, the size
 * option and the video id. A message is an address followed by "<*>"-separated "-k==value"
 * options. Single quotes around the address or a value are stripped. Unknown keys are ignored, a
 * repeated key keeps its first value, and a value with a line break is refused. The file name
 * loses forbidden and control characters, collapses blanks, treats "." and ".." as no name, and is
 * shortened keeping its suffix.
 */
#include "mainwindow/DownloadMessage.h"

#include <QtTest>

// The download message as the window receives it from the command line, a
// later start or the grabber.
class TestDownloadMessage : public QObject
{
    Q_OBJECT

private slots:
    void parsesOptions_data();
    void parsesOptions();
    void sizeOption_data();
    void sizeOption();
    void videoIdIsLeftForTheGrabber();
};

void TestDownloadMessage::parsesOptions_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("restore");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QStringList>("fields"); // cookie, cookie file, user, password, agent, referrer, post

    const QStringList none = {"", "", "", "", "", "", ""};
    // Only the exact text "RESTORE" asks for a restore; the lower-case form becomes an address.
    QTest::newRow("restore") << "RESTORE" << true << "" << "" << none;
    QTest::newRow("restore is case-sensitive") << "restore" << false << "restore" << "" << none;
    QTest::newRow("bare url") << "http://h/f.iso" << false << "http://h/f.iso" << "" << none;
    QTest::newRow("quoted bare url") << "'http://h/f.iso'" << false << "http://h/f.iso" << "" << none;
    // "-a==joe:se:cret" splits at its first colon, giving user "joe" and password "se:cret".
    QTest::newRow("all options")
        << "http://h/f<*>-o==name.bin<*>-c==a=1; b=2<*>-l==/tmp/c.txt<*>-a==joe:se:cret<*>-u==Agent/1"
           "<*>-r==http://ref/<*>-d==x=1&y=2"
        << false << "http://h/f" << "name.bin"
        << QStringList{"a=1; b=2", "/tmp/c.txt", "joe", "se:cret", "Agent/1", "http://ref/", "x=1&y=2"};
    QTest::newRow("every value quoted, the last one too")
        << "'http://h/f'<*>-o=='my file.txt'<*>-r=='http://ref/'"
        << false << "http://h/f" << "my file.txt" << QStringList{"", "", "", "", "", "http://ref/", ""};
    // An address made of a quote and one letter keeps its quote.
    QTest::newRow("short quoted url keeps its quote") << "'h<*>-o==x" << false << "'h" << "x" << none;
    QTest::newRow("unknown and repeated keys are ignored")
        << "http://h/f<*>-z==1<*>-o==first<*>-o==second" << false << "http://h/f" << "first" << none;
    // Keys are matched by case. "-O" is taken as an option but fills no field, so the name stays
    // empty and nameGiven stays false.
    QTest::newRow("capital key is consumed with an empty value")
        << "http://h/f<*>-O==Name" << false << "http://h/f" << "" << none;
    QTest::newRow("user without password") << "http://h/f<*>-a==joe" << false << "http://h/f" << ""
                                            << QStringList{"", "", "joe", "", "", "", ""};
    // The characters '/', ':' and '?' are removed, runs of blanks shrink to one, and outer blanks
    // go, so "  a/b:c   d?.txt " becomes "abc d.txt".
    QTest::newRow("name loses forbidden characters and extra blanks")
        << "http://h/f<*>-o==  a/b:c   d?.txt " << false << "http://h/f" << "abc d.txt" << none;
    QTest::newRow("name '..' counts as not given") << "http://h/f<*>-o==.." << false << "http://h/f" << "" << none;
    QTest::newRow("name '.' counts as not given") << "http://h/f<*>-o==." << false << "http://h/f" << "" << none;
    QTest::newRow("post data loses its quotes") << "http://h/f<*>-d==a='1'" << false << "http://h/f" << ""
                                                 << QStringList{"", "", "", "", "", "", "a=1"};
    // The cookie and the referrer both hold CR or LF and end up empty, while "-u==ok" between them
    // is kept.
    QTest::newRow("line breaks in header values are refused")
        << "http://h/f<*>-c==a\r\nX-Evil: 1<*>-u==ok<*>-r==r\nx" << false << "http://h/f" << ""
        << QStringList{"", "", "", "", "ok", "", ""};
    // Cut at the repeat, the value became a clean cookie-file option.
    QTest::newRow("a value keeps a repeat of its key")
        << "http://h/f<*>-l==/home/u/secret-l==<*>-c==a-c==b" << false << "http://h/f" << ""
        << QStringList{"a-c==b", "/home/u/secret-l==", "", "", "", "", ""};
    // The QStringLiteral keeps the embedded NUL. NUL, U+001F, U+007F and U+0085 are all removed,
    // leaving "important.txt".
    QTest::newRow("name loses NUL and control characters")
        << QStringLiteral("http://h/f<*>-o==im\0port\x1f\x7f\u0085ant.txt") << false << "http://h/f"
        << "important.txt" << none;
    QTest::newRow("name of controls only counts as not given")
        << QStringLiteral("http://h/f<*>-o==\t\x01") << false << "http://h/f" << "" << none;
    // 300 letters plus ".iso" make 304 characters. The result is 236 letters plus ".iso", 240 in
    // all, with the suffix kept.
    QTest::newRow("long name is shortened keeping its suffix")
        << "http://h/f<*>-o==" + QString(300, QLatin1Char('n')) + ".iso" << false << "http://h/f"
        << QString(236, QLatin1Char('n')) + ".iso" << none;
    // An option with no "==" and the empty pieces after it are skipped without filling any field.
    QTest::newRow("malformed option without value") << "http://h/f<*>-o<*><*>" << false << "http://h/f" << ""
                                                     << none;
}

// nameGiven must match whether a cleaned name is left. No row carries -g, so hasVideoId must stay
// false.
void TestDownloadMessage::parsesOptions()
{
    QFETCH(QString, message);
    QFETCH(bool, restore);
    QFETCH(QString, url);
    QFETCH(QString, fileName);
    QFETCH(QStringList, fields);

    const DownloadMessage parsed = DownloadMessage::parse(message);
    QCOMPARE(parsed.restore, restore);
    QCOMPARE(parsed.url, url);
    QCOMPARE(parsed.fileName, fileName);
    QCOMPARE(parsed.parameters.nameGiven, !fileName.isEmpty());
    const DownloadParameters &p = parsed.parameters;
    QCOMPARE(QStringList({p.cookieString, p.cookieFile, p.user, p.password, p.userAgent, p.referrer, p.postData}),
             fields);
    QVERIFY(!parsed.hasVideoId);
}

// given says whether -s appeared and known whether its value read as a number. size stays 0 when
// the value is unknown.
void TestDownloadMessage::sizeOption_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("given");
    QTest::addColumn<bool>("known");
    QTest::addColumn<quint64>("size");

    QTest::newRow("absent") << "http://h/f<*>-o==x" << false << false << quint64(0);
    QTest::newRow("decimal") << "http://h/f<*>-s==1048576" << true << true << quint64(1048576);
    // The quotes are stripped before the number is read, giving 2048.
    QTest::newRow("quoted") << "http://h/f<*>-s=='2048'" << true << true << quint64(2048);
    QTest::newRow("not a number") << "http://h/f<*>-s==big" << true << false << quint64(0);
}

void TestDownloadMessage::sizeOption()
{
    QFETCH(QString, message);
    QFETCH(bool, given);
    QFETCH(bool, known);
    QFETCH(quint64, size);
    const DownloadMessage parsed = DownloadMessage::parse(message);
    QCOMPARE(parsed.sizeGiven, given);
    QCOMPARE(parsed.sizeKnown, known);
    QCOMPARE(parsed.size, size);
}

// The id is kept with its quotes stripped, and hasVideoId is set.
void TestDownloadMessage::videoIdIsLeftForTheGrabber()
{
    const DownloadMessage parsed = DownloadMessage::parse(QStringLiteral("http://v/watch<*>-g=='abcdefghijk'"));
    QVERIFY(parsed.hasVideoId);
    QCOMPARE(parsed.videoId, QStringLiteral("abcdefghijk"));
}

// No application object is created, because parsing needs none.
QTEST_APPLESS_MAIN(TestDownloadMessage)
#include "tst_downloadmessage.moc"

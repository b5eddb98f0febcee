#include "engine/LoginMask.h"

#include <QtTest>

// Wherever an address is only shown, its login is not: neither in an address
// nor in a text that repeats one, and a server is named by host and port alone.
class TestLoginMask : public QObject
{
    Q_OBJECT

private slots:
    void shownText_data();
    void shownText();
    void hostAndPort_data();
    void hostAndPort();
};

void TestLoginMask::shownText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("no login") << "http://h:8080/a@b" << "http://h:8080/a@b";
    QTest::newRow("user and password") << "http://user:secret@h/f" << "http://***********@h/f";
    QTest::newRow("password holding @") << "ftp://u:p@q@h/f" << "ftp://*****@h/f";
    QTest::newRow("no path") << "https://u:p@h" << "https://***@h";
    QTest::newRow("@ in the query only") << "http://h/f?to=a@b" << "http://h/f?to=a@b";
    QTest::newRow("network error naming the address")
        << "Error transferring http://user:secret@127.0.0.1:80/f - server replied: Service Unavailable"
        << "Error transferring http://***********@127.0.0.1:80/f - server replied: Service Unavailable";
    QTest::newRow("two addresses") << "from http://a:b@h/ to ftp://c:d@g/x" << "from http://***@h/ to ftp://***@g/x";
    QTest::newRow("not an address") << "user:secret@h" << "user:secret@h";
}

void TestLoginMask::shownText()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(LoginMask::masked(text), shown);
}

void TestLoginMask::hostAndPort_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("host");

    QTest::newRow("plain") << "http://127.0.0.1:8080/f.bin" << "127.0.0.1:8080";
    QTest::newRow("login") << "http://user:secret@127.0.0.1:8080/f.bin" << "127.0.0.1:8080";
    QTest::newRow("password holding @") << "ftp://u:p@q@files.example:21/f" << "files.example:21";
    QTest::newRow("empty login") << "http://@h/f" << "h";
    QTest::newRow("query right after the host") << "http://u:p@h?x=/y" << "h";
    QTest::newRow("bracketed address") << "http://u:p@[::1]:8080/" << "[::1]:8080";
    QTest::newRow("@ in the path only") << "http://h/a@b" << "h";
}

void TestLoginMask::hostAndPort()
{
    QFETCH(QString, url);
    QFETCH(QString, host);
    QCOMPARE(LoginMask::hostAndPort(url), host);
}

QTEST_GUILESS_MAIN(TestLoginMask)
#include "TestLoginMask.moc"

#include "dialogs/GetHtmlFile.h"
#include "ui_GetHtmlFile.h"

#include "TestHttpServer.h"
#include "TestPayload.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestGetHtmlFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void addressCheck_data();
    void addressCheck();
    void pageIsHandedOver_data();
    void pageIsHandedOver();
    void failureKeepsTheWindowOpen();
    void pageArrivesAfterTheWindowClosed();
    void oversizedPageIsRefused();

private:
    QString address(const QString &path) const { return server.url(path).toString(); }

    QTemporaryDir home;
    TestHttpServer server;
    QScopedPointer<GetHtmlFile> fetcher;
    QStringList handedOver;
};

void TestGetHtmlFile::initTestCase()
{
    QVERIFY(home.isValid());
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    qRegisterMetaType<QNetworkReply *>();
    QVERIFY(server.start());
    server.setRoute("/page.html", TestHttpRoute::content("<a href=\"http://h/a.zip\">a</a>"));
}

void TestGetHtmlFile::init()
{
    server.clearRequests();
    handedOver.clear();
    fetcher.reset(new GetHtmlFile);
    connect(fetcher.data(), &GetHtmlFile::fileDownloaded, this, [this](QString &html) {
        // The window is still open and filled while the receiver runs.
        QVERIFY(!fetcher->ui->urlText->text().isEmpty());
        handedOver << html;
    });
    fetcher->clearForm();
    fetcher->show();
}

void TestGetHtmlFile::addressCheck_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("sent");

    QTest::newRow("blanks around") << "  " + address("/page.html") + "\t " << true;
    QTest::newRow("scheme after other text") << "see " + address("/page.html") << true;
    QTest::newRow("ftp") << " ftp://127.0.0.1:1/x " << true;
    QTest::newRow("no scheme") << "127.0.0.1/page.html" << false;
    QTest::newRow("capital scheme") << "HTTP://127.0.0.1/page.html" << false;
    QTest::newRow("empty") << "" << false;
}

void TestGetHtmlFile::addressCheck()
{
    QFETCH(QString, typed);
    QFETCH(bool, sent);
    QSignalSpy answered(fetcher->manager, &QNetworkAccessManager::finished);
    fetcher->ui->urlText->setText(typed);
    QTest::mouseClick(fetcher->ui->get, Qt::LeftButton);
    if (!sent) {
        QCOMPARE(fetcher->ui->infoLabel->text(), QString("Invalid URL!"));
        QVERIFY(fetcher->ui->get->isEnabled());
        QCOMPARE(answered.count(), 0);
        return;
    }
    QCOMPARE(fetcher->ui->infoLabel->text(), QString("Downloading ..."));
    QVERIFY(!fetcher->ui->get->isEnabled());
    QVERIFY(answered.wait(10000));
    QVERIFY(fetcher->ui->get->isEnabled());
}

void TestGetHtmlFile::pageIsHandedOver_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("text");

    QTest::newRow("page") << QByteArray("<a href=\"http://h/a.zip\">a</a>") << "<a href=\"http://h/a.zip\">a</a>";
    QTest::newRow("cut at a zero byte") << QByteArray("abc\0def", 7) << "abc";
    QTest::newRow("latin-1") << QByteArray("caf\xe9") << QString::fromLatin1("caf\xe9");
    QTest::newRow("empty page") << QByteArray() << "";
}

void TestGetHtmlFile::pageIsHandedOver()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, text);
    server.setRoute("/fetched.html", TestHttpRoute::content(body));
    fetcher->ui->urlText->setText(address("/fetched.html"));
    QTest::mouseClick(fetcher->ui->get, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(handedOver.size(), 1, 10000);
    QCOMPARE(handedOver.first(), text);
    QVERIFY(!fetcher->isVisible());
    QVERIFY(fetcher->ui->urlText->text().isEmpty());
    QVERIFY(fetcher->ui->infoLabel->text().isEmpty());
    QVERIFY(fetcher->ui->get->isEnabled());

    const TestHttpRequest request = server.requests("/fetched.html").value(0);
    QCOMPARE(request.method, QByteArray("GET"));
    QCOMPARE(request.header("User-Agent"),
             QByteArray("Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:29.0) Gecko/20100101 Firefox/29.0"));
}

void TestGetHtmlFile::failureKeepsTheWindowOpen()
{
    server.setRoute("/missing.html", TestHttpRoute::statusOnly(404, "Not Found"));
    QSignalSpy answered(fetcher->manager, &QNetworkAccessManager::finished);
    fetcher->ui->urlText->setText(address("/missing.html"));
    QTest::mouseClick(fetcher->ui->get, Qt::LeftButton);
    QVERIFY(answered.wait(10000));
    QVERIFY(handedOver.isEmpty());
    QVERIFY(fetcher->isVisible());
    QVERIFY(fetcher->ui->infoLabel->text().contains("Not Found"));
    QVERIFY(fetcher->ui->get->isEnabled());
    QCOMPARE(fetcher->ui->urlText->text(), address("/missing.html"));
}

void TestGetHtmlFile::pageArrivesAfterTheWindowClosed()
{
    TestHttpRoute slow = TestHttpRoute::content("<p>late</p>");
    slow.bytesPerSecond = 20;
    server.setRoute("/slow.html", slow);
    fetcher->ui->urlText->setText(address("/slow.html"));
    QTest::mouseClick(fetcher->ui->get, Qt::LeftButton);
    fetcher->close();
    QTRY_COMPARE_WITH_TIMEOUT(handedOver, QStringList({"<p>late</p>"}), 10000);
}

void TestGetHtmlFile::oversizedPageIsRefused()
{
    server.setRoute("/huge.iso", TestHttpRoute::content(TestPayload::bytes(256 * 1024)));
    fetcher->largestPage = 4096;
    QSignalSpy answered(fetcher->manager, &QNetworkAccessManager::finished);
    fetcher->ui->urlText->setText(address("/huge.iso"));
    QTest::mouseClick(fetcher->ui->get, Qt::LeftButton);
    QVERIFY(answered.wait(10000));
    QVERIFY(handedOver.isEmpty());
    QCOMPARE(fetcher->ui->infoLabel->text(), QString("The page is too large!"));
    QVERIFY(fetcher->ui->get->isEnabled());
}

QTEST_MAIN(TestGetHtmlFile)
#include "TestGetHtmlFile.moc"

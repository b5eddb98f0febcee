/*
 * Drives a window that fetches one page from a typed address through its QNetworkAccessManager and
 * hands the decoded text to receivers of fileDownloaded. A local test HTTP server provides routes
 * that set the body, content type, speed, stalls and redirects. init gives each test a fresh
 * window whose receiver collects pages into handedOver, so the checks compare that list and the
 * form's fields. Completion is awaited through the manager's finished signal. The size limit and
 * time-outs are lowered on the window itself so failures arrive quickly.
 */
#include "dialogs/GetHtmlFile.h"
#include "ui_GetHtmlFile.h"

#include "engine/ProxyChoice.h"

#include "TestCertificateAuthority.h"
#include "TestHttpServer.h"
#include "TestPayload.h"

#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QTcpServer>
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
    void onlyTheLastGetIsHandedOver();
    void oversizedPageIsRefused();
    void stalledServerFreesTheWindow_data();
    void stalledServerFreesTheWindow();
    void redirects_data();
    void redirects();
    void redirectFromHttpsToHttpIsRefused();
    void unusableProxyIsNamedAndNothingConnects();

private:
    QString address(const QString &path) const { return server.url(path).toString(); }

    QTemporaryDir home;
    TestHttpServer server;
    QScopedPointer<GetHtmlFile> fetcher;
    QStringList handedOver;
};

// Registering QNetworkReply pointers lets QSignalSpy record the manager's finished signal. The
// server and its shared /page.html route last for the whole run.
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

// The receiver is connected only to the new window, so handedOver holds only what this test's
// window emits.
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

// Surrounding blanks are ignored, a scheme after other words is still found, and ftp is let
// through. A missing scheme, an upper-case scheme and empty text are refused before any request is
// made.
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

// An accepted address disables the button until finished fires, whether or not the fetch succeeds.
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

// The body is cut at its first zero byte. Without a declared charset, valid UTF-8 is read as UTF-8
// and invalid bytes fall back to Latin-1. A declared windows-1252 is honoured, so all three
// accented rows give the same text.
void TestGetHtmlFile::pageIsHandedOver_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QString>("text");

    const QByteArray html = "text/html";
    const QString cafe = QString::fromUtf8("<a href=http://h/caf\xc3\xa9.zip>");
    QTest::newRow("page") << QByteArray("<a href=\"http://h/a.zip\">a</a>") << html
                          << "<a href=\"http://h/a.zip\">a</a>";
    QTest::newRow("cut at a zero byte") << QByteArray("abc\0def", 7) << html << "abc";
    QTest::newRow("utf-8 undeclared") << QByteArray("<a href=http://h/caf\xc3\xa9.zip>") << html << cafe;
    QTest::newRow("latin-1 undeclared") << QByteArray("<a href=http://h/caf\xe9.zip>") << html << cafe;
    QTest::newRow("declared charset") << QByteArray("<a href=http://h/caf\xe9.zip>")
                                      << QByteArray("text/html; charset=windows-1252") << cafe;
    QTest::newRow("empty page") << QByteArray() << html << "";
}

// Success hides the window and resets the form. The server's log must show one GET with the fixed
// User-Agent the window sends.
void TestGetHtmlFile::pageIsHandedOver()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, contentType);
    QFETCH(QString, text);
    TestHttpRoute page = TestHttpRoute::content(body);
    page.contentType = contentType;
    server.setRoute("/fetched.html", page);
    fetcher->ui->urlText->setText(address("/fetched.html"));
    QTest::mouseClick(fetcher->ui->get, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(handedOver.size(), 1, 10000);
    QCOMPARE(handedOver.first(), text);
    QVERIFY(!fetcher->isVisible());
    QVERIFY(fetcher->ui->urlText->text().isEmpty());
    QVERIFY(fetcher->ui->infoLabel->text().isEmpty());
    QVERIFY(fetcher->ui->get->isEnabled());
    // A page of many megabytes is not kept once its links were taken.
    QVERIFY(fetcher->html.isEmpty());

    const TestHttpRequest request = server.requests("/fetched.html").value(0);
    QCOMPARE(request.method, QByteArray("GET"));
    QCOMPARE(request.header("User-Agent"),
             QByteArray("Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:29.0) Gecko/20100101 Firefox/29.0"));
}

// The reason is shown, but not the login of the address it repeats; the
// address field keeps what was typed.
void TestGetHtmlFile::failureKeepsTheWindowOpen()
{
    server.setRoute("/missing.html", TestHttpRoute::statusOnly(404, "Not Found"));
    QSignalSpy answered(fetcher->manager, &QNetworkAccessManager::finished);
    QUrl typed = server.url("/missing.html");
    typed.setUserInfo("user:secret");
    fetcher->ui->urlText->setText(typed.toString());
    QTest::mouseClick(fetcher->ui->get, Qt::LeftButton);
    QVERIFY(answered.wait(10000));
    QVERIFY(handedOver.isEmpty());
    QVERIFY(fetcher->isVisible());
    QVERIFY(fetcher->ui->infoLabel->text().contains("Not Found"));
    QVERIFY2(!fetcher->ui->infoLabel->text().contains("secret"), qPrintable(fetcher->ui->infoLabel->text()));
    QVERIFY(fetcher->ui->get->isEnabled());
    // The field keeps the full typed address, login included.
    QCOMPARE(fetcher->ui->urlText->text(), typed.toString());
}

// At 20 bytes a second, the 11-byte page takes about half a second. Closing the window first does
// not stop it from being handed over.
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

void TestGetHtmlFile::onlyTheLastGetIsHandedOver()
{
    // Closed while a slow page comes, opened again and another page fetched:
    // the slow page neither replaces it nor closes the window later.
    TestHttpRoute slow = TestHttpRoute::content("<p>earlier</p>");
    slow.bytesPerSecond = 20;
    server.setRoute("/earlier.html", slow);
    QSignalSpy answered(fetcher->manager, &QNetworkAccessManager::finished);
    fetcher->ui->urlText->setText(address("/earlier.html"));
    QTest::mouseClick(fetcher->ui->get, Qt::LeftButton);
    // The earlier fetch is still running, yet after clearForm the next click is accepted.
    fetcher->close();
    fetcher->clearForm();
    fetcher->show();
    fetcher->ui->urlText->setText(address("/page.html"));
    QTest::mouseClick(fetcher->ui->get, Qt::LeftButton);
    QVERIFY(!fetcher->ui->get->isEnabled());
    QCOMPARE(fetcher->ui->infoLabel->text(), QString("Downloading ..."));

    // Both replies finish, but only the second page reaches the receiver.
    QTRY_COMPARE_WITH_TIMEOUT(answered.count(), 2, 10000);
    QCOMPARE(handedOver, QStringList({"<a href=\"http://h/a.zip\">a</a>"}));
    QVERIFY(!fetcher->isVisible());
}

void TestGetHtmlFile::oversizedPageIsRefused()
{
    // A 256 KiB body against a limit of 4096 bytes ends with the size warning.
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

void TestGetHtmlFile::stalledServerFreesTheWindow_data()
{
    QTest::addColumn<int>("freezeAfterBytes");
    QTest::addColumn<int>("bytesPerSecond");
    // Silent: the transfer time-out ends it. Dripping a byte every few hundred
    // milliseconds never lets that fire: the whole-fetch limit ends it.
    QTest::newRow("silent") << 0 << 0;
    QTest::newRow("dripping") << -1 << 4;
}

void TestGetHtmlFile::stalledServerFreesTheWindow()
{
    QFETCH(int, freezeAfterBytes);
    QFETCH(int, bytesPerSecond);
    TestHttpRoute stalled = TestHttpRoute::content(QByteArray(400, 'x'));
    stalled.freezeAfterBytes = freezeAfterBytes;
    stalled.bytesPerSecond = bytesPerSecond;
    server.setRoute("/stalled.html", stalled);
    // Silent row: a 300 ms transfer time-out with the whole-fetch limit out of reach. Dripping
    // row: 400 bytes at 4 a second would take 100 s, beyond the 20 s wait, so only the 500 ms
    // whole-fetch limit can end it.
    fetcher->transferTimeoutMs = bytesPerSecond > 0 ? 5000 : 300;
    fetcher->wholeTransferMs = bytesPerSecond > 0 ? 500 : 60000;
    QSignalSpy answered(fetcher->manager, &QNetworkAccessManager::finished);
    fetcher->ui->urlText->setText(address("/stalled.html"));
    QTest::mouseClick(fetcher->ui->get, Qt::LeftButton);
    QVERIFY(answered.wait(20000));
    QVERIFY(handedOver.isEmpty());
    QCOMPARE(fetcher->ui->infoLabel->text(), QString("The server did not answer in time!"));
    QVERIFY(fetcher->ui->get->isEnabled());
    QVERIFY(fetcher->isVisible());
}

void TestGetHtmlFile::redirects_data()
{
    QTest::addColumn<int>("hops");
    QTest::addColumn<bool>("handed");

    QTest::newRow("one hop") << 1 << true;
    QTest::newRow("ten hops") << 10 << true;
    QTest::newRow("endless") << 12 << false;
}

void TestGetHtmlFile::redirects()
{
    QFETCH(int, hops);
    QFETCH(bool, handed);
    // Each /hopN sends a 302 to the next, and the last serves the page. 1 and 10 redirects are
    // followed, but 12 are not.
    for (int hop = 0; hop < hops; ++hop)
        server.setRoute("/hop" + QByteArray::number(hop), TestHttpRoute::redirect(302, "/hop" + QByteArray::number(hop + 1)));
    server.setRoute("/hop" + QByteArray::number(hops), TestHttpRoute::content("<a href=\"http://h/end.zip\">"));
    QSignalSpy answered(fetcher->manager, &QNetworkAccessManager::finished);
    fetcher->ui->urlText->setText(address("/hop0"));
    QTest::mouseClick(fetcher->ui->get, Qt::LeftButton);
    QVERIFY(answered.wait(10000));
    QCOMPARE(handedOver, handed ? QStringList({"<a href=\"http://h/end.zip\">"}) : QStringList());
    QCOMPARE(fetcher->ui->get->isEnabled(), true);
}

void TestGetHtmlFile::redirectFromHttpsToHttpIsRefused()
{
    // A test authority is trusted by default so that the TLS server's certificate passes.
    TestCertificateAuthority authority;
    QVERIFY2(authority.isValid(), qPrintable(authority.errorString()));
    authority.trustByDefault();
    TestHttpServer secure;
    QVERIFY(secure.startTls(authority.serverCertificatePath(), authority.serverKeyPath()));
    secure.setRoute("/secure.html", TestHttpRoute::redirect(302, address("/page.html").toUtf8()));
    secure.setRoute("/upgraded.html", TestHttpRoute::content("<a href=\"https://h/s.zip\">"));
    server.setRoute("/upgrade.html", TestHttpRoute::redirect(302, secure.url("/upgraded.html").toEncoded()));

    // Plain to secure is followed.
    QSignalSpy answered(fetcher->manager, &QNetworkAccessManager::finished);
    fetcher->ui->urlText->setText(address("/upgrade.html"));
    QTest::mouseClick(fetcher->ui->get, Qt::LeftButton);
    QVERIFY(answered.wait(10000));
    QCOMPARE(handedOver, QStringList({"<a href=\"https://h/s.zip\">"}));

    // Secure to plain is not.
    fetcher->show();
    fetcher->ui->urlText->setText(secure.url("/secure.html").toString());
    QTest::mouseClick(fetcher->ui->get, Qt::LeftButton);
    QVERIFY(answered.wait(10000));
    QCOMPARE(handedOver.size(), 1);
    // The plain server's empty log shows the redirect was never followed.
    QVERIFY(server.requests("/page.html").isEmpty());
    QVERIFY(!fetcher->ui->infoLabel->text().isEmpty());
    QVERIFY(fetcher->ui->get->isEnabled());
}

void TestGetHtmlFile::unusableProxyIsNamedAndNothingConnects()
{
    // Qt never proxies a loopback address: the page is asked of this
    // machine's own address, where a listener counts connections.
    QHostAddress machine;
    // Takes the first IPv4 address that is neither loopback nor link-local.
    for (const QHostAddress &candidate : QNetworkInterface::allAddresses()) {
        if (candidate.protocol() == QAbstractSocket::IPv4Protocol && !candidate.isLoopback() && !candidate.isLinkLocal()) {
            machine = candidate;
            break;
        }
    }
    if (machine.isNull())
        QSKIP("this machine has no non-loopback IPv4 address");
    // The listener acts as both the proxy and the first page's server, so any connection shows up
    // in its count.
    QTcpServer listener;
    QVERIFY(listener.listen(machine));
    int connections = 0;
    connect(&listener, &QTcpServer::newConnection, this, [&] {
        while (QTcpSocket *socket = listener.nextPendingConnection()) {
            ++connections;
            socket->deleteLater();
        }
    });
    const QString hostAndPort = machine.toString() + QLatin1Char(':') + QString::number(listener.serverPort());
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("all_proxy"), QStringLiteral("socks4a://") + hostAndPort);
    ProxyChoice::install(ProxyChoice::fromEnvironment(environment));

    // A site whose name begins with "localhost." is no loopback address. Qt's
    // own shortcut would look it up and connect: the manager asks the choice.
    QVERIFY(fetcher->manager->proxyFactory());
    QSignalSpy answered(fetcher->manager, &QNetworkAccessManager::finished);
    for (const QString &page : {QStringLiteral("http://%1/page.html").arg(hostAndPort),
                                QStringLiteral("http://localhost.kestrune.invalid/page.html")}) {
        fetcher->show();
        fetcher->ui->urlText->setText(page);
        QTest::mouseClick(fetcher->ui->get, Qt::LeftButton);
        QVERIFY2(answered.wait(10000), qPrintable(page));
        QCOMPARE(fetcher->ui->infoLabel->text(),
                 QStringLiteral("The proxy type socks4a in all_proxy is not supported"));
    }
    ProxyChoice::install(ProxyChoice::direct());
    QVERIFY(handedOver.isEmpty());
    // Lets any late connection reach the listener before the count is read.
    QTest::qWait(100);
    QCOMPARE(connections, 0);
}

QTEST_MAIN(TestGetHtmlFile)
#include "TestGetHtmlFile.moc"

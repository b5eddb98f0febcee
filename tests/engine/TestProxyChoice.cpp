#include "EngineTestEnvironment.h"
#include "WorkerHarness.h"

#include "engine/DownloadNetworkManager.h"
#include "engine/ProxyChoice.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Which proxy each scheme takes, and that a proxy which cannot be used never
// turns into a direct connection. Qt never proxies a loopback address, so the
// requests go to this machine's own non-loopback address, where both a
// recording proxy and a recording origin listen.
class TestProxyChoice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void readsProxyAddresses_data();
    void readsProxyAddresses();
    void noProxyNamesHosts_data();
    void noProxyNamesHosts();
    void requestsTakeTheProxyOfTheirScheme_data();
    void requestsTakeTheProxyOfTheirScheme();
    void unusableProxyFailsTheDownload_data();
    void unusableProxyFailsTheDownload();
    void redirectToARefusedSchemeConnectsNowhere();
    void onlyThisMachineSkipsTheProxy_data();
    void onlyThisMachineSkipsTheProxy();

private:
    struct Recorder {
        QTcpServer server;
        int connections = 0;
        QStringList firstLines;
        // Sent to each connection that speaks; nothing when empty.
        QByteArray answer;
    };
    void listen(Recorder &recorder);
    QString expand(QString text) const;
    void installChoice(const QStringList &environment, int manualType, const QString &manualAddress);
    void listenForCase();

    EngineTestEnvironment m_environment;
    QHostAddress machineAddress;
    // New for each case, so that a late retry of the case before is not counted.
    std::unique_ptr<Recorder> proxy;
    std::unique_ptr<Recorder> origin;
};

void TestProxyChoice::initTestCase()
{
    const QList<QHostAddress> addresses = QNetworkInterface::allAddresses();
    for (const QHostAddress &address : addresses) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback() && !address.isLinkLocal()) {
            machineAddress = address;
            break;
        }
    }
    if (machineAddress.isNull())
        QSKIP("this machine has no non-loopback IPv4 address");
}

void TestProxyChoice::cleanupTestCase()
{
    ProxyChoice::install(ProxyChoice::direct());
}

void TestProxyChoice::listen(Recorder &recorder)
{
    QVERIFY2(recorder.server.listen(machineAddress), qPrintable(recorder.server.errorString()));
    connect(&recorder.server, &QTcpServer::newConnection, this, [&recorder] {
        while (QTcpSocket *socket = recorder.server.nextPendingConnection()) {
            ++recorder.connections;
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, socket, [&recorder, socket] {
                recorder.firstLines << QString::fromLatin1(socket->readAll().split('\n').first().trimmed());
                socket->write(recorder.answer);
                socket->disconnectFromHost();
            });
        }
    });
}

QString TestProxyChoice::expand(QString text) const
{
    const QString host = machineAddress.toString();
    text.replace(QStringLiteral("{proxy}"), host + QLatin1Char(':') + QString::number(proxy->server.serverPort()));
    text.replace(QStringLiteral("{origin}"), host + QLatin1Char(':') + QString::number(origin->server.serverPort()));
    text.replace(QStringLiteral("{host}"), host);
    return text;
}

void TestProxyChoice::readsProxyAddresses_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");

    QTest::newRow("bare host and port") << "proxy.example.org:3128" << int(QNetworkProxy::HttpProxy)
                                        << "proxy.example.org" << 3128 << "" << "";
    QTest::newRow("no port takes 1080") << "http://proxy.example.org/" << int(QNetworkProxy::HttpProxy)
                                        << "proxy.example.org" << 1080 << "" << "";
    QTest::newRow("coded credentials") << "http://me%40home:p%3Ass@10.1.2.3:8080" << int(QNetworkProxy::HttpProxy)
                                       << "10.1.2.3" << 8080 << "me@home" << "p:ss";
    QTest::newRow("socks5h") << "SOCKS5H://proxy.example.org:1081" << int(QNetworkProxy::Socks5Proxy)
                             << "proxy.example.org" << 1081 << "" << "";
    QTest::newRow("ftp proxy") << "ftp://proxy.example.org:2121" << int(QNetworkProxy::FtpCachingProxy)
                               << "proxy.example.org" << 2121 << "" << "";
    QTest::newRow("TLS to the proxy is not spoken") << "https://proxy.example.org:443"
                                                    << int(QNetworkProxy::DefaultProxy) << "" << 0 << "" << "";
    QTest::newRow("socks4 is not spoken") << "socks4://proxy.example.org" << int(QNetworkProxy::DefaultProxy) << ""
                                          << 0 << "" << "";
    QTest::newRow("no host") << "http://:3128" << int(QNetworkProxy::DefaultProxy) << "" << 0 << "" << "";
}

void TestProxyChoice::readsProxyAddresses()
{
    QFETCH(QString, value);
    QFETCH(int, type);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, user);
    QFETCH(QString, password);

    const QNetworkProxy parsed = ProxyChoice::fromProxyUrl(value);
    QCOMPARE(int(parsed.type()), type);
    QCOMPARE(parsed.hostName(), host);
    QCOMPARE(int(parsed.port()), port);
    QCOMPARE(parsed.user(), user);
    QCOMPARE(parsed.password(), password);
}

void TestProxyChoice::noProxyNamesHosts_data()
{
    QTest::addColumn<QString>("noProxy");
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("bypassed");

    QTest::newRow("domain itself") << "example.org" << "example.org" << true;
    QTest::newRow("subdomain") << "example.org" << "dl.EXAMPLE.org." << true;
    QTest::newRow("leading dot") << ".example.org" << "example.org" << true;
    QTest::newRow("not a label boundary") << "ample.org" << "example.org" << false;
    QTest::newRow("second entry, blanks") << "intranet, example.org" << "www.example.org" << true;
    QTest::newRow("everything") << "*" << "anywhere.net" << true;
    QTest::newRow("address") << "192.0.2.7" << "192.0.2.7" << true;
    QTest::newRow("other address") << "192.0.2.7" << "192.0.2.70" << false;
    QTest::newRow("subnet") << "10.0.0.0/8" << "10.20.30.40" << true;
    QTest::newRow("outside the subnet") << "10.0.0.0/8" << "11.0.0.1" << false;
    QTest::newRow("IPv6 in brackets") << "[2001:db8::1]" << "[2001:DB8::1]" << true;
    QTest::newRow("empty list") << "" << "example.org" << false;
}

void TestProxyChoice::noProxyNamesHosts()
{
    QFETCH(QString, noProxy);
    QFETCH(QString, host);
    QFETCH(bool, bypassed);

    QProcessEnvironment environment;
    environment.insert(QStringLiteral("http_proxy"), QStringLiteral("http://proxy.example.net:3128"));
    environment.insert(QStringLiteral("NO_PROXY"), noProxy);
    const ProxyChoice choice = ProxyChoice::fromEnvironment(environment);
    const QNetworkProxy chosen = choice.forUrl(QUrl(QStringLiteral("http://%1/file").arg(host)));
    QCOMPARE(chosen.type() == QNetworkProxy::NoProxy, bypassed);
}

void TestProxyChoice::requestsTakeTheProxyOfTheirScheme_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<int>("manualType");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("proxyFirstLine");

    // manualType -1 reads the environment; proxyFirstLine "" means direct,
    // "*" a connection to the proxy whatever it is sent first.
    const int fromEnvironment = -1;
    const QString direct;
    QTest::newRow("http through http_proxy")
        << QStringList{"http_proxy=http://{proxy}"} << fromEnvironment << "http://{origin}/f"
        << "GET http://{origin}/f HTTP/1.1";
    QTest::newRow("https through HTTPS_PROXY")
        << QStringList{"HTTPS_PROXY={proxy}"} << fromEnvironment << "https://{origin}/f" << "CONNECT {origin} HTTP/1.1";
    QTest::newRow("https without https_proxy goes direct")
        << QStringList{"http_proxy=http://{proxy}"} << fromEnvironment << "https://{origin}/f" << direct;
    QTest::newRow("https through all_proxy")
        << QStringList{"http_proxy=http://{proxy}", "ALL_PROXY=http://{proxy}"} << fromEnvironment
        << "https://{origin}/f" << "CONNECT {origin} HTTP/1.1";
    QTest::newRow("host in no_proxy goes direct")
        << QStringList{"http_proxy=http://{proxy}", "no_proxy=localhost,{host}"} << fromEnvironment
        << "http://{origin}/f" << direct;
    QTest::newRow("ftp with http_proxy goes direct")
        << QStringList{"http_proxy=http://{proxy}", "HTTP_PROXY=http://{proxy}"} << fromEnvironment
        << "ftp://{origin}/f" << direct;
    QTest::newRow("ftp through an FTP ftp_proxy")
        << QStringList{"ftp_proxy=ftp://{proxy}"} << fromEnvironment << "ftp://{origin}/f" << "*";
    QTest::newRow("http through socks5 all_proxy")
        << QStringList{"all_proxy=socks5://{proxy}"} << fromEnvironment << "http://{origin}/f" << "*";
    QTest::newRow("https through socks5h all_proxy")
        << QStringList{"ALL_PROXY=socks5h://{proxy}"} << fromEnvironment << "https://{origin}/f" << "*";
    QTest::newRow("no_proxy host goes direct past an unusable proxy")
        << QStringList{"all_proxy=socks4a://{proxy}", "no_proxy={host}"} << fromEnvironment << "http://{origin}/f"
        << direct;
    QTest::newRow("no proxy set goes direct") << QStringList() << fromEnvironment << "http://{origin}/f" << direct;
    QTest::newRow("hand-chosen HTTP proxy, http")
        << QStringList() << int(QNetworkProxy::HttpProxy) << "http://{origin}/f" << "GET http://{origin}/f HTTP/1.1";
    QTest::newRow("hand-chosen SOCKS v5 proxy, https")
        << QStringList() << int(QNetworkProxy::Socks5Proxy) << "https://{origin}/f" << "*";
}

void TestProxyChoice::requestsTakeTheProxyOfTheirScheme()
{
    QFETCH(QStringList, environment);
    QFETCH(int, manualType);
    QFETCH(QString, url);
    QFETCH(QString, proxyFirstLine);

    listenForCase();
    installChoice(environment, manualType, QString());

    // The manager of the download path: FTP goes through our own client there.
    DownloadNetworkManager manager;
    manager.setTransferTimeout(10000);
    std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(QUrl(expand(url)))));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    if (proxyFirstLine.isEmpty()) {
        QTRY_VERIFY_WITH_TIMEOUT(origin->connections > 0 || finished.count() > 0, 10000);
        QVERIFY2(reply->error() != QNetworkReply::ProxyNotFoundError, qPrintable(reply->errorString()));
        QVERIFY(origin->connections > 0);
        QCOMPARE(proxy->connections, 0);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(proxy->connections > 0 || finished.count() > 0, 10000);
        QVERIFY(proxy->connections > 0);
        if (proxyFirstLine != QLatin1String("*")) {
            QTRY_VERIFY_WITH_TIMEOUT(!proxy->firstLines.isEmpty(), 10000);
            QCOMPARE(proxy->firstLines.first(), expand(proxyFirstLine));
        }
        QCOMPARE(origin->connections, 0);
    }
    reply->abort();
}

void TestProxyChoice::listenForCase()
{
    proxy = std::make_unique<Recorder>();
    origin = std::make_unique<Recorder>();
    listen(*proxy);
    listen(*origin);
}

void TestProxyChoice::installChoice(const QStringList &environment, int manualType, const QString &manualAddress)
{
    if (manualType < 0) {
        QProcessEnvironment variables;
        for (const QString &variable : environment)
            variables.insert(variable.section(QLatin1Char('='), 0, 0), expand(variable.section(QLatin1Char('='), 1)));
        ProxyChoice::install(ProxyChoice::fromEnvironment(variables));
        return;
    }
    const QString address = manualAddress.isNull() ? machineAddress.toString() : expand(manualAddress);
    ProxyChoice::install(ProxyChoice::manual(
        QNetworkProxy(QNetworkProxy::ProxyType(manualType), address, proxy->server.serverPort())));
}

void TestProxyChoice::unusableProxyFailsTheDownload_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<int>("manualType");
    QTest::addColumn<QString>("manualAddress");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("reason");

    const int fromEnvironment = -1;
    const int http = int(QNetworkProxy::HttpProxy);
    const QString none;
    QTest::newRow("TLS proxy in https_proxy")
        << QStringList{"https_proxy=https://{proxy}"} << fromEnvironment << none << "https://{origin}/f"
        << "The proxy type https in https_proxy is not supported";
    QTest::newRow("socks4a in all_proxy")
        << QStringList{"all_proxy=socks4a://{proxy}"} << fromEnvironment << none << "http://{origin}/f"
        << "The proxy type socks4a in all_proxy is not supported";
    QTest::newRow("socks4 in ALL_PROXY, https")
        << QStringList{"ALL_PROXY=socks4://{proxy}"} << fromEnvironment << none << "https://{origin}/f"
        << "The proxy type socks4 in ALL_PROXY is not supported";
    QTest::newRow("unknown type in http_proxy")
        << QStringList{"http_proxy=quic://{proxy}"} << fromEnvironment << none << "http://{origin}/f"
        << "The proxy type quic in http_proxy is not supported";
    QTest::newRow("unreadable address in http_proxy")
        << QStringList{"http_proxy=http://:3128"} << fromEnvironment << none << "http://{origin}/f"
        << "The proxy address in http_proxy cannot be read";
    QTest::newRow("password holding ://, no scheme")
        << QStringList{"http_proxy=me:se://cret@{proxy}"} << fromEnvironment << none << "http://{origin}/f"
        << "The proxy address in http_proxy cannot be read";
    QTest::newRow("by hand: password holding ://")
        << QStringList() << http << "me:se://cret@{host}" << "http://{origin}/f"
        << "The proxy address chosen in the preferences cannot be read";
    QTest::newRow("socks4a in all_proxy, ftp")
        << QStringList{"all_proxy=socks4a://{proxy}"} << fromEnvironment << none << "ftp://{origin}/f"
        << "The proxy type socks4a in all_proxy is not supported";
    QTest::newRow("web proxy in ftp_proxy")
        << QStringList{"ftp_proxy=http://{proxy}"} << fromEnvironment << none << "ftp://{origin}/f"
        << "The HTTP proxy in ftp_proxy cannot carry ftp connections";
    QTest::newRow("socks5 all_proxy, ftp")
        << QStringList{"http_proxy=http://{proxy}", "all_proxy=socks5h://{proxy}"} << fromEnvironment << none
        << "ftp://{origin}/f" << "The SOCKS v5 proxy in all_proxy cannot carry ftp connections";
    QTest::newRow("by hand: socks4a address")
        << QStringList() << http << "socks4a://{host}" << "http://{origin}/f"
        << "The proxy type socks4a chosen in the preferences is not supported";
    QTest::newRow("by hand: socks4 address")
        << QStringList() << http << "socks4://{proxy}" << "https://{origin}/f"
        << "The proxy type socks4 chosen in the preferences is not supported";
    QTest::newRow("by hand: TLS proxy address")
        << QStringList() << http << "https://{proxy}" << "https://{origin}/f"
        << "The proxy type https chosen in the preferences is not supported";
    QTest::newRow("by hand: unknown type")
        << QStringList() << int(QNetworkProxy::Socks5Proxy) << "quic://{host}" << "http://{origin}/f"
        << "The proxy type quic chosen in the preferences is not supported";
    QTest::newRow("by hand: no address")
        << QStringList() << http << "" << "http://{origin}/f" << "No proxy address is set in the preferences";
    QTest::newRow("by hand: HTTP proxy, ftp")
        << QStringList() << http << none << "ftp://{origin}/f"
        << "The HTTP proxy chosen in the preferences cannot carry ftp connections";
    QTest::newRow("by hand: FTP proxy, http")
        << QStringList() << int(QNetworkProxy::FtpCachingProxy) << none << "http://{origin}/f"
        << "The FTP proxy chosen in the preferences cannot carry http connections";
}

// Through the download worker, a segment's own manager and the plain manager
// that the page fetcher, the video lookup and the update check use.
void TestProxyChoice::unusableProxyFailsTheDownload()
{
    QFETCH(QStringList, environment);
    QFETCH(int, manualType);
    QFETCH(QString, manualAddress);
    QFETCH(QString, url);
    QFETCH(QString, reason);
    listenForCase();
    installChoice(environment, manualType, manualAddress);
    const QUrl address(expand(url));
    QCOMPARE(ProxyChoice::refusalFor(address), reason);

    QTemporaryDir dir;
    WorkerHarness harness;
    harness.configure(address, dir.path(), QStringLiteral("file.bin"), 4);
    harness.start();
    QVERIFY(harness.waitFinished(10000));
    QCOMPARE(harness.failures, QStringList{reason});
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("file.bin"))));

    DownloadNetworkManager segmentManager;
    QNetworkRequest ranged(address);
    ranged.setRawHeader("Range", "bytes=1000-1999");
    std::unique_ptr<QNetworkReply> segmentReply(segmentManager.get(ranged));
    QNetworkAccessManager plainManager;
    plainManager.setTransferTimeout(5000);
    std::unique_ptr<QNetworkReply> plainReply(plainManager.get(QNetworkRequest(address)));
    QTRY_VERIFY_WITH_TIMEOUT(segmentReply->isFinished() && plainReply->isFinished(), 5000);
    QCOMPARE(segmentReply->error(), QNetworkReply::ProxyNotFoundError);
    QCOMPARE(segmentReply->errorString(), reason);
    QCOMPARE(plainReply->error(), QNetworkReply::ProxyNotFoundError);

    // A late connection would still show up here.
    QTest::qWait(100);
    QCOMPARE(origin->connections, 0);
    QCOMPARE(proxy->connections, 0);
}

void TestProxyChoice::redirectToARefusedSchemeConnectsNowhere()
{
    // http goes direct; the site sends the download on to ftp, whose proxy cannot be spoken.
    listenForCase();
    Recorder target;
    listen(target);
    const QString targetUrl = QStringLiteral("ftp://%1:%2/f").arg(machineAddress.toString()).arg(target.server.serverPort());
    origin->answer = "HTTP/1.1 302 Found\r\nLocation: " + targetUrl.toLatin1() + "\r\nContent-Length: 0\r\n\r\n";
    installChoice({QStringLiteral("ftp_proxy=socks4a://{proxy}")}, -1, QString());

    QTemporaryDir dir;
    WorkerHarness harness;
    harness.configure(QUrl(expand(QStringLiteral("http://{origin}/f"))), dir.path(), QStringLiteral("file.bin"), 4);
    harness.start();
    QVERIFY(harness.waitFinished(10000));
    QCOMPARE(harness.failures, QStringList{QStringLiteral("The proxy type socks4a in ftp_proxy is not supported")});
    QCOMPARE(origin->connections, 1);
    QCOMPARE(target.connections, 0);
    QCOMPARE(proxy->connections, 0);
}

void TestProxyChoice::onlyThisMachineSkipsTheProxy_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("url");
    // "" direct to this machine, "refused" a refusal, else the proxy's first line.
    QTest::addColumn<QString>("outcome");

    // A page may name any host: one that merely begins with "localhost."
    // is somebody's site, reached as the user asked.
    const QString siteUrl = QStringLiteral("http://localhost.kestrune.invalid/f");
    QTest::newRow("site named localhost.*, http_proxy")
        << QStringList{"http_proxy=http://{proxy}"} << siteUrl << "GET " + siteUrl + " HTTP/1.1";
    QTest::newRow("site named LOCALHOST.*, refused proxy")
        << QStringList{"all_proxy=socks4a://{proxy}"} << "http://LOCALHOST.kestrune.invalid/f" << "refused";
    QTest::newRow("ftp site named localhost.*, refused proxy")
        << QStringList{"ftp_proxy=http://{proxy}"} << "ftp://localhost.kestrune.invalid/f" << "refused";
    QTest::newRow("localhost past a refused proxy")
        << QStringList{"all_proxy=socks4a://{proxy}"} << "http://localhost:{loopback}/f" << "";
    QTest::newRow("loopback address past a refused proxy")
        << QStringList{"all_proxy=socks4a://{proxy}"} << "http://127.0.0.1:{loopback}/f" << "";
}

void TestProxyChoice::onlyThisMachineSkipsTheProxy()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, url);
    QFETCH(QString, outcome);
    listenForCase();
    QTcpServer loopback;
    QVERIFY(loopback.listen(QHostAddress::LocalHost));
    int loopbackConnections = 0;
    connect(&loopback, &QTcpServer::newConnection, this, [&] {
        while (QTcpSocket *socket = loopback.nextPendingConnection()) {
            ++loopbackConnections;
            socket->close();
        }
    });
    installChoice(environment, -1, QString());
    const QUrl address(expand(url).replace(QStringLiteral("{loopback}"), QString::number(loopback.serverPort())));

    DownloadNetworkManager manager;
    manager.setTransferTimeout(5000);
    // Without a factory of its own the manager takes Qt's shortcut, which
    // would look the site's name up here and connect to it.
    QVERIFY(manager.proxyFactory());
    std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(address)));
    if (outcome == QLatin1String("refused")) {
        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 5000);
        QCOMPARE(reply->error(), QNetworkReply::ProxyNotFoundError);
        QVERIFY(!ProxyChoice::refusalFor(address).isEmpty());
        QCOMPARE(reply->errorString(), ProxyChoice::refusalFor(address));
        QCOMPARE(proxy->connections, 0);
    } else if (outcome.isEmpty()) {
        QCOMPARE(ProxyChoice::refusalFor(address), QString());
        QTRY_VERIFY_WITH_TIMEOUT(loopbackConnections > 0, 5000);
        QCOMPARE(proxy->connections, 0);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(!proxy->firstLines.isEmpty(), 5000);
        QCOMPARE(proxy->firstLines.first(), outcome);
    }
    reply->abort();
}

QTEST_GUILESS_MAIN(TestProxyChoice)
#include "TestProxyChoice.moc"

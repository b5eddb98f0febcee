#include "engine/ProxyChoice.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

// Which proxy each scheme takes. Qt never proxies a loopback address, so the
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

private:
    struct Recorder {
        QTcpServer server;
        int connections = 0;
        QStringList firstLines;
    };
    void listen(Recorder &recorder);
    QString expand(QString text) const;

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
    QTest::newRow("ftp with a web proxy as ftp_proxy goes direct")
        << QStringList{"ftp_proxy=http://{proxy}"} << fromEnvironment << "ftp://{origin}/f" << direct;
    QTest::newRow("ftp through an FTP ftp_proxy")
        << QStringList{"ftp_proxy=ftp://{proxy}"} << fromEnvironment << "ftp://{origin}/f" << "*";
    QTest::newRow("hand-chosen HTTP proxy, http")
        << QStringList() << int(QNetworkProxy::HttpProxy) << "http://{origin}/f" << "GET http://{origin}/f HTTP/1.1";
    QTest::newRow("hand-chosen HTTP proxy, ftp goes direct")
        << QStringList() << int(QNetworkProxy::HttpProxy) << "ftp://{origin}/f" << direct;
    QTest::newRow("hand-chosen FTP proxy, http goes direct")
        << QStringList() << int(QNetworkProxy::FtpCachingProxy) << "http://{origin}/f" << direct;
}

void TestProxyChoice::requestsTakeTheProxyOfTheirScheme()
{
    QFETCH(QStringList, environment);
    QFETCH(int, manualType);
    QFETCH(QString, url);
    QFETCH(QString, proxyFirstLine);

    proxy = std::make_unique<Recorder>();
    origin = std::make_unique<Recorder>();
    listen(*proxy);
    listen(*origin);
    if (manualType < 0) {
        QProcessEnvironment variables;
        for (const QString &variable : qAsConst(environment))
            variables.insert(variable.section(QLatin1Char('='), 0, 0), expand(variable.section(QLatin1Char('='), 1)));
        ProxyChoice::install(ProxyChoice::fromEnvironment(variables));
    } else {
        ProxyChoice::install(ProxyChoice::manual(QNetworkProxy(QNetworkProxy::ProxyType(manualType),
                                                               machineAddress.toString(), proxy->server.serverPort())));
    }

    QNetworkAccessManager manager;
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

QTEST_GUILESS_MAIN(TestProxyChoice)
#include "TestProxyChoice.moc"

/*
 * Exercises the local HTTP server that other tests rely on, along with its TLS mode and the FTP
 * fixture. Most tests share one server started in initTestCase. Each installs its route either
 * through setRouteOnce, which serves a single request and then falls back to the permanent route,
 * or through setRoute followed by removeRoute. Requests go either through fetch, which uses the
 * shared QNetworkAccessManager and leaves redirects unfollowed, or through rawExchange, which
 * writes bytes to a plain socket so the exact wire output can be checked. Tests that count
 * connections, serve a directory or need TLS start a server of their own.
 */
#include "FtpServerFixture.h"
#include "TestCertificateAuthority.h"
#include "TestHttpServer.h"
#include "TestPayload.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Outcome of one fetch. If the reply does not finish within the limit, every field keeps its
// default, so status reads 0 and reply stays null.
struct Fetched {
    // HttpStatusCodeAttribute is absent for FTP replies and failed TLS handshakes, and toInt then
    // yields 0.
    int status = 0;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray body;
    QNetworkReply *reply = nullptr; // for headers; deleted with the manager
};

// Raw exchange: everything the server sends until it closes (or timeoutMs passes).
QByteArray rawExchange(quint16 port, const QByteArray &request, int timeoutMs = 5000)
{
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    // An unreachable port yields an empty response, so the callers' startsWith checks fail instead
    // of waiting further.
    if (!socket.waitForConnected(timeoutMs))
        return QByteArray();
    socket.write(request);
    QByteArray received;
    QElapsedTimer clock;
    clock.start();
    // Loops until the server closes the connection or the overall limit passes, so a server that
    // keeps the connection open costs the full timeoutMs.
    while (socket.state() == QAbstractSocket::ConnectedState && clock.elapsed() < timeoutMs) {
        // Waits only for the time left, which keeps the total bounded: with a 5000 ms limit and
        // 1200 ms already spent, this waits at most 3800 ms.
        socket.waitForReadyRead(int(timeoutMs - clock.elapsed()));
        received += socket.readAll();
    }
    // Picks up bytes that arrived together with the close and were not yet read inside the loop.
    return received + socket.readAll();
}

// Strips the header block of a response. For pipelined responses it returns everything after the
// first blank line, later headers included.
QByteArray bodyOf(const QByteArray &response)
{
    // Adds 4, the length of the CRLF CRLF separator, so the result starts at the first body byte.
    return response.mid(response.indexOf("\r\n\r\n") + 4);
}

} // namespace

// Each slot is one test, and each _data slot feeds rows to the slot of the same name.
class TestTestHttpServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void ranges_data();
    void ranges();
    void chunkedAndCloseDelimitedBodies_data();
    void chunkedAndCloseDelimitedBodies();
    void dropAfterBytesSendsExactlyThatMuch();
    void freezeKeepsTheConnectionOpen();
    void onceRoutesComeBeforeThePermanentOne();
    void ifRangeAndReplacedContent_data();
    void ifRangeAndReplacedContent();
    void runningReplyKeepsItsVersion();
    void keepAliveServesOneConnection();
    void basicAuthentication();
    void throttleHoldsTheRate_data();
    void throttleHoldsTheRate();
    void directoryServingStaysInsideRoot();
    void tlsWithTheTestAuthority();
    void ftpFixtureServesFiles();

private:
    // Takes the request by value so the redirect attribute is set on a private copy.
    Fetched fetch(QNetworkRequest request, const QByteArray &method = "GET", const QByteArray &body = QByteArray());

    // Parent of every reply that fetch creates, so Fetched::reply stays usable after fetch
    // returns.
    QNetworkAccessManager m_manager;
    // Shared by the tests and started once. Routes set by one test persist unless they are removed
    // or consumed.
    TestHttpServer m_server;
    // 100000 bytes, the total that every expected Content-Range in ranges_data ends with.
    const QByteArray m_content = TestPayload::bytes(100000);
};

void TestTestHttpServer::initTestCase()
{
    // A failed start stops the whole run, with the server's reason as the message.
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
    // Permanent route. Each setRouteOnce call in a later test overrides it for a single request,
    // after which this content is served again.
    m_server.setRoute("/data", TestHttpRoute::content(m_content));
}

Fetched TestTestHttpServer::fetch(QNetworkRequest request, const QByteArray &method, const QByteArray &body)
{
    // The manual policy returns 3xx responses as they are, so the status and Location of each
    // redirect can be read.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // FTP knows no custom verbs.
    QNetworkReply *reply = method == "GET" ? m_manager.get(request) : m_manager.sendCustomRequest(request, method, body);
    // The reply emits finished from the event loop, so a spy attached right after the request
    // still sees it.
    QSignalSpy finished(reply, &QNetworkReply::finished);
    Fetched result;
    // Ten seconds per request. On timeout the default Fetched is returned.
    if (!finished.wait(10000))
        return result;
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.error = reply->error();
    result.body = reply->readAll();
    // Kept for header and attribute checks; the manager owns it.
    result.reply = reply;
    return result;
}

// Columns are the route's range mode and overrun, the Range header sent, the expected status and
// Content-Range, and the slice of m_content given by first and length.
void TestTestHttpServer::ranges_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<qint64>("overrun");
    QTest::addColumn<QByteArray>("range");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("contentRange");
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("length");

    const int honour = int(TestHttpRoute::RangeMode::Honour);
    QTest::newRow("closed") << honour << 0LL << QByteArray("bytes=100-199") << 206
                            << QByteArray("bytes 100-199/100000") << 100LL << 100LL;
    QTest::newRow("open") << honour << 0LL << QByteArray("bytes=99000-") << 206
                          << QByteArray("bytes 99000-99999/100000") << 99000LL << 1000LL;
    // An end beyond the content is clamped to the last byte, 99999, leaving 10 bytes from 99990.
    QTest::newRow("end past size") << honour << 0LL << QByteArray("bytes=99990-200000") << 206
                                   << QByteArray("bytes 99990-99999/100000") << 99990LL << 10LL;
    // A suffix range of 10 means the last ten bytes, 99990 to 99999.
    QTest::newRow("suffix") << honour << 0LL << QByteArray("bytes=-10") << 206
                            << QByteArray("bytes 99990-99999/100000") << 99990LL << 10LL;
    // overrunBytes 50 makes the server send past the requested end, so 100-199 becomes 100-249,
    // which is 150 bytes.
    QTest::newRow("overrun") << honour << 50LL << QByteArray("bytes=100-199") << 206
                             << QByteArray("bytes 100-249/100000") << 100LL << 150LL;
    // A start equal to the size cannot be satisfied. The server answers 416 with the total in
    // Content-Range, and the body is not checked.
    QTest::newRow("unsatisfiable") << honour << 0LL << QByteArray("bytes=100000-") << 416
                                   << QByteArray("bytes */100000") << 0LL << 0LL;
    // IgnoreFullBody answers a range request with the whole 100000-byte body and status 200,
    // without Content-Range.
    QTest::newRow("ignored") << int(TestHttpRoute::RangeMode::IgnoreFullBody) << 0LL
                             << QByteArray("bytes=100-199") << 200 << QByteArray() << 0LL << 100000LL;
    // WrongStart answers 500-599 with bytes 0-99. It keeps the length of the requested range but
    // not its start.
    QTest::newRow("wrong start") << int(TestHttpRoute::RangeMode::WrongStart) << 0LL
                                 << QByteArray("bytes=500-599") << 206 << QByteArray("bytes 0-99/100000")
                                 << 0LL << 100LL;
}

void TestTestHttpServer::ranges()
{
    QFETCH(int, mode);
    QFETCH(qint64, overrun);
    QFETCH(QByteArray, range);
    QFETCH(int, status);
    QFETCH(QByteArray, contentRange);
    QFETCH(qint64, first);
    QFETCH(qint64, length);

    TestHttpRoute route = TestHttpRoute::content(m_content);
    route.rangeMode = TestHttpRoute::RangeMode(mode);
    route.overrunBytes = overrun;
    // A once-route, so the mode and overrun apply to this request only and /data then returns to
    // its permanent route.
    m_server.setRouteOnce("/data", route);
    QNetworkRequest request(m_server.url(QStringLiteral("/data")));
    request.setRawHeader("Range", range);
    const Fetched fetched = fetch(request);
    QCOMPARE(fetched.status, status);
    // rawHeader gives an empty array for a missing header, which matches the empty expectation of
    // the ignored row.
    QCOMPARE(fetched.reply->rawHeader("Content-Range"), contentRange);
    if (status != 416)
        QCOMPARE(fetched.body, m_content.mid(int(first), int(length)));
    // Checks that the Range header reached the server unchanged. The recorded header is queried by
    // its lowercase name.
    QCOMPARE(m_server.requests().last().header("range"), range);
}

// writeSize is passed to the route as is. The small-writes row sends the 100000 bytes, with
// Content-Length, in 1000-byte writes, 100 in all.
void TestTestHttpServer::chunkedAndCloseDelimitedBodies_data()
{
    QTest::addColumn<int>("framing");
    QTest::addColumn<int>("writeSize");
    QTest::newRow("chunked") << int(TestHttpRoute::Framing::Chunked) << 7000;
    QTest::newRow("close-delimited") << int(TestHttpRoute::Framing::CloseDelimited) << 0;
    QTest::newRow("small writes") << int(TestHttpRoute::Framing::ContentLength) << 1000;
}

void TestTestHttpServer::chunkedAndCloseDelimitedBodies()
{
    QFETCH(int, framing);
    QFETCH(int, writeSize);
    TestHttpRoute route = TestHttpRoute::content(m_content);
    route.framing = TestHttpRoute::Framing(framing);
    route.writeSize = writeSize;
    m_server.setRouteOnce("/data", route);
    const Fetched fetched = fetch(QNetworkRequest(m_server.url(QStringLiteral("/data"))));
    QCOMPARE(fetched.status, 200);
    QCOMPARE(fetched.body, m_content);
    // Content-Length must appear only with ContentLength framing. Chunked and close-delimited
    // replies carry none.
    const bool hasLength = fetched.reply->hasRawHeader("Content-Length");
    QCOMPARE(hasLength, route.framing == TestHttpRoute::Framing::ContentLength);
}

void TestTestHttpServer::dropAfterBytesSendsExactlyThatMuch()
{
    TestHttpRoute route = TestHttpRoute::content(m_content);
    route.dropAfterBytes = 12345;
    route.bytesPerSecond = 1000000; // the drop must not depend on how the body was paced
    m_server.setRouteOnce("/data", route);
    // A plain socket is used because the response is cut short. No Connection: close is sent, so
    // rawExchange returns when the server drops the connection after 12345 body bytes.
    const QByteArray response = rawExchange(m_server.port(), "GET /data HTTP/1.1\r\nHost: x\r\n\r\n");
    QVERIFY(response.startsWith("HTTP/1.1 200 OK\r\n"));
    // The header still announces all 100000 bytes, so a client sees a truncated body rather than a
    // shorter file.
    QVERIFY(response.contains("Content-Length: 100000\r\n"));
    QCOMPARE(bodyOf(response), m_content.left(12345));
}

void TestTestHttpServer::freezeKeepsTheConnectionOpen()
{
    TestHttpRoute route = TestHttpRoute::content(m_content);
    route.freezeAfterBytes = 4000;
    m_server.setRouteOnce("/data", route);
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), m_server.port());
    QVERIFY(socket.waitForConnected(5000));
    socket.write("GET /data HTTP/1.1\r\nHost: x\r\n\r\n");
    QByteArray received;
    // QTRY re-evaluates the comma expression, appending whatever has arrived on each try, until
    // the body reaches the 4000-byte freeze point.
    QTRY_VERIFY_WITH_TIMEOUT((received += socket.readAll(), bodyOf(received).size() >= 4000), 5000);
    QVERIFY(!socket.waitForReadyRead(300)); // frozen: nothing more, and no close
    QCOMPARE(socket.state(), QAbstractSocket::ConnectedState);
    // Exactly the first 4000 bytes arrived, and nothing beyond them.
    QCOMPARE(bodyOf(received), m_content.left(4000));
}

void TestTestHttpServer::onceRoutesComeBeforeThePermanentOne()
{
    // Permanent route, served only after both once-routes are used up.
    m_server.setRoute("/moved", TestHttpRoute::content("final"));
    // Served for the next two requests; the last argument gives the count.
    m_server.setRouteOnce("/moved", TestHttpRoute::redirect(302, "/elsewhere"), 2);
    // Queued behind the redirect. Once-routes for a path are served in the order they were added,
    // each for its count.
    m_server.setRouteOnce("/moved", TestHttpRoute::statusOnly(503, "Try Later"));
    const QNetworkRequest request(m_server.url(QStringLiteral("/moved")));
    for (int i = 0; i < 2; ++i) {
        const Fetched redirected = fetch(request);
        QCOMPARE(redirected.status, 302);
        QCOMPARE(redirected.reply->rawHeader("Location"), QByteArray("/elsewhere"));
    }
    const Fetched unavailable = fetch(request);
    QCOMPARE(unavailable.status, 503);
    QCOMPARE(unavailable.reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray(),
             QByteArray("Try Later"));
    // On the fourth request the once-routes are spent, so the permanent content answers.
    QCOMPARE(fetch(request).body, QByteArray("final"));
}

void TestTestHttpServer::ifRangeAndReplacedContent_data()
{
    // Columns are the route's validators, the If-Range value sent (empty for none), whether the
    // content is replaced before the request, and the expected status.
    QTest::addColumn<QByteArray>("etag");
    QTest::addColumn<QByteArray>("lastModified");
    QTest::addColumn<QByteArray>("ifRange");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<int>("status");

    const QByteArray date = "Tue, 01 Dec 2026 10:00:00 GMT";
    // Without If-Range the range applies to whatever content is current, here the replaced
    // content.
    QTest::newRow("no If-Range") << QByteArray("\"v1\"") << QByteArray() << QByteArray() << true << 206;
    QTest::newRow("same tag") << QByteArray("\"v1\"") << QByteArray() << QByteArray("\"v1\"") << false << 206;
    // The replacement is tagged "v2", so an If-Range of "v1" no longer matches and the whole new
    // body comes back with 200.
    QTest::newRow("tag of the old version") << QByteArray("\"v1\"") << QByteArray() << QByteArray("\"v1\"")
                                            << true << 200;
    // A weak tag in If-Range never matches, even against an unchanged route, so the range is
    // ignored.
    QTest::newRow("weak tag never matches") << QByteArray("W/\"v1\"") << QByteArray() << QByteArray("W/\"v1\"")
                                            << false << 200;
    QTest::newRow("same date") << QByteArray() << date << date << false << 206;
    // Replacement also moves Last-Modified, so the old date fails If-Range just as the old tag
    // does.
    QTest::newRow("date of the old version") << QByteArray() << date << date << true << 200;
}

void TestTestHttpServer::ifRangeAndReplacedContent()
{
    QFETCH(QByteArray, etag);
    QFETCH(QByteArray, lastModified);
    QFETCH(QByteArray, ifRange);
    QFETCH(bool, replaced);
    QFETCH(int, status);
    TestHttpRoute route = TestHttpRoute::content(m_content);
    route.etag = etag;
    route.lastModified = lastModified;
    // A permanent route, removed at the end, so each data row starts from the original content.
    m_server.setRoute("/versioned", route);
    // A longer, different payload, so serving the wrong version shows in both the body and the
    // total after the slash.
    const QByteArray newer = TestPayload::bytes(120000, 9);
    if (replaced)
        m_server.replaceContent("/versioned", newer, etag.isEmpty() ? QByteArray() : "\"v2\"",
                                lastModified.isEmpty() ? QByteArray() : "Wed, 02 Dec 2026 10:00:00 GMT");
    const QByteArray served = replaced ? newer : m_content;

    QNetworkRequest request(m_server.url(QStringLiteral("/versioned")));
    request.setRawHeader("Range", "bytes=100-199");
    if (!ifRange.isEmpty())
        request.setRawHeader("If-Range", ifRange);
    const Fetched got = fetch(request);
    QCOMPARE(got.status, status);
    // A 206 must carry bytes 100-199 of the current version, and a 200 must carry the whole of it.
    QVERIFY(got.body == (status == 206 ? served.mid(100, 100) : served));
    if (status == 206)
        QCOMPARE(got.reply->rawHeader("Content-Range"), "bytes 100-199/" + QByteArray::number(served.size()));
    // ETag follows the current version: "v2" after replacement, otherwise the route's own tag,
    // empty if it had none.
    QCOMPARE(got.reply->rawHeader("ETag"), replaced && !etag.isEmpty() ? QByteArray("\"v2\"") : etag);
    m_server.removeRoute("/versioned");
}

void TestTestHttpServer::runningReplyKeepsItsVersion()
{
    TestHttpRoute slow = TestHttpRoute::content(m_content);
    // At 200000 bytes per second the 100000-byte body takes about half a second, which leaves time
    // to replace it mid-transfer.
    slow.bytesPerSecond = 200000;
    m_server.setRoute("/replaced", slow);
    QNetworkRequest request(m_server.url(QStringLiteral("/replaced")));
    QNetworkReply *reply = m_manager.get(request);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    // Waits until body bytes have arrived, so the reply is certainly under way before the content
    // changes.
    QTRY_VERIFY_WITH_TIMEOUT(reply->bytesAvailable() > 0, 10000);
    // Same size as the original, so only the bytes themselves tell which version was sent.
    const QByteArray newer = TestPayload::bytes(m_content.size(), 5);
    m_server.replaceContent("/replaced", newer, "\"new\"");
    QVERIFY(finished.wait(10000));
    // A reply that is already running keeps sending the version it started with.
    QVERIFY(reply->readAll() == m_content);
    // Created outside fetch, so it is released here.
    reply->deleteLater();
    const Fetched again = fetch(request);
    // A new request after the replacement gets the new content.
    QVERIFY(again.body == newer);
    m_server.removeRoute("/replaced");
}

void TestTestHttpServer::keepAliveServesOneConnection()
{
    // A server of its own, so connectionCount counts only this exchange.
    TestHttpServer server;
    QVERIFY(server.start());
    server.setRoute("/a", TestHttpRoute::content("first"));
    server.setRoute("/b", TestHttpRoute::content("second"));
    // Three pipelined requests go out in one write. The last one asks the server to close, which
    // ends rawExchange.
    const QByteArray response = rawExchange(server.port(),
        "GET /a HTTP/1.1\r\nHost: x\r\n\r\n"
        "POST /b?x=1 HTTP/1.1\r\nHost: x\r\nContent-Length: 4\r\n\r\nabcd"
        "HEAD /a HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    // One status line per request.
    QCOMPARE(response.count("HTTP/1.1 200 OK"), 3);
    QVERIFY(response.contains("first"));
    QVERIFY(response.contains("second"));
    QVERIFY(response.endsWith("Connection: close\r\n\r\n")); // HEAD: headers only
    // All three requests were served on a single connection.
    QCOMPARE(server.connectionCount(), 1);
    // Filtering by "/b" finds the request whose target was "/b?x=1", so the path filter ignores
    // the query.
    const QList<TestHttpRequest> posted = server.requests("/b");
    QCOMPARE(posted.size(), 1);
    QCOMPARE(posted.first().method, QByteArray("POST"));
    QCOMPARE(posted.first().target, QByteArray("/b?x=1"));
    // The server read exactly the 4 bytes given by Content-Length, which left the following HEAD
    // request intact.
    QCOMPARE(posted.first().body, QByteArray("abcd"));
}

void TestTestHttpServer::basicAuthentication()
{
    TestHttpRoute route = TestHttpRoute::content("secret content");
    route.basicUser = "ann";
    // The password contains a colon. The last request is accepted, so the server splits the
    // decoded credentials at the first colon only.
    route.basicPassword = "pw:1";
    m_server.setRoute("/private", route);
    QNetworkRequest request(m_server.url(QStringLiteral("/private")));
    // With no Authorization header the server answers 401 with a Basic challenge.
    const Fetched refused = fetch(request);
    QCOMPARE(refused.status, 401);
    QVERIFY(refused.reply->rawHeader("WWW-Authenticate").startsWith("Basic "));
    // The right user with a wrong password still gets 401.
    request.setRawHeader("Authorization", "Basic " + QByteArray("ann:wrong").toBase64());
    QCOMPARE(fetch(request).status, 401);
    request.setRawHeader("Authorization", "Basic " + QByteArray("ann:pw:1").toBase64());
    const Fetched accepted = fetch(request);
    QCOMPARE(accepted.status, 200);
    QCOMPARE(accepted.body, QByteArray("secret content"));
}

// Each row sends size bytes at rate bytes per second, which is half a second in every case: 100000
// / 200000 and 2000000 / 4000000.
void TestTestHttpServer::throttleHoldsTheRate_data()
{
    QTest::addColumn<int>("framing");
    QTest::addColumn<qint64>("rate");
    QTest::addColumn<int>("size");
    const int length = int(TestHttpRoute::Framing::ContentLength);
    const int chunked = int(TestHttpRoute::Framing::Chunked);
    const int closing = int(TestHttpRoute::Framing::CloseDelimited);
    QTest::newRow("slow, content length") << length << qint64(200000) << 100000;
    QTest::newRow("fast, content length") << length << qint64(4000000) << 2000000;
    QTest::newRow("fast, chunked") << chunked << qint64(4000000) << 2000000;
    QTest::newRow("fast, close delimited") << closing << qint64(4000000) << 2000000;
}

void TestTestHttpServer::throttleHoldsTheRate()
{
    QFETCH(int, framing);
    QFETCH(qint64, rate);
    QFETCH(int, size);
    const QByteArray content = TestPayload::bytes(size, 5);
    TestHttpRoute route = TestHttpRoute::content(content);
    route.framing = TestHttpRoute::Framing(framing);
    route.bytesPerSecond = rate;
    m_server.setRouteOnce("/paced", route);
    // The clock covers the whole fetch, including connection setup.
    QElapsedTimer clock;
    clock.start();
    const Fetched fetched = fetch(QNetworkRequest(m_server.url(QStringLiteral("/paced"))));
    QCOMPARE(fetched.body, content);
    // Half a second at the asked rate, give or take the scheduler.
    QVERIFY2(clock.elapsed() >= 400 && clock.elapsed() < 1500, qPrintable(QString::number(clock.elapsed())));
}

void TestTestHttpServer::directoryServingStaysInsideRoot()
{
    QTemporaryDir top;
    // root/sub lies inside top, and secret.txt is written next to root, outside the served
    // directory.
    QVERIFY(QDir(top.path()).mkpath(QStringLiteral("root/sub")));
    QFile secret(top.filePath(QStringLiteral("secret.txt")));
    QVERIFY(secret.open(QIODevice::WriteOnly) && secret.write("secret") == 6);
    secret.close();
    // 3000001 bytes under a name with a space; the request below writes it as %20 to check
    // percent-decoding.
    QVERIFY(TestPayload::writeFile(top.filePath(QStringLiteral("root/sub/big name.bin")), 3000001));

    TestHttpServer server;
    // The root is set before start.
    server.serveDirectory(top.filePath(QStringLiteral("root")));
    QVERIFY(server.start());
    const QByteArray served = bodyOf(rawExchange(server.port(),
        "GET /sub/big%20name.bin HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"));
    QCOMPARE(served, TestPayload::bytes(3000001));
    const QByteArray escaped = rawExchange(server.port(),
        "GET /../secret.txt HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    // A path that climbs above root with .. yields 404, not the file next to root.
    QVERIFY(escaped.startsWith("HTTP/1.1 404 "));
}

void TestTestHttpServer::tlsWithTheTestAuthority()
{
    TestCertificateAuthority ca;
    QVERIFY2(ca.isValid(), qPrintable(ca.errorString()));
    // Makes the authority trusted by default, so fetch needs no per-request TLS configuration.
    ca.trustByDefault();

    TestHttpServer trusted;
    QVERIFY2(trusted.startTls(ca.serverCertificatePath(), ca.serverKeyPath()), qPrintable(trusted.errorString()));
    trusted.setRoute("/data", TestHttpRoute::content(m_content));
    const Fetched secure = fetch(QNetworkRequest(trusted.url(QStringLiteral("/data"))));
    QCOMPARE(secure.error, QNetworkReply::NoError);
    QCOMPARE(secure.body, m_content);
    // Once the server starts with TLS, its URLs use https.
    QVERIFY(trusted.url(QStringLiteral("/")).toString().startsWith(QLatin1String("https://127.0.0.1:")));

    TestHttpServer untrusted;
    // The untrusted certificate pair comes from the same authority object.
    QVERIFY(untrusted.startTls(ca.untrustedCertificatePath(), ca.untrustedKeyPath()));
    untrusted.setRoute("/data", TestHttpRoute::content(m_content));
    const Fetched refused = fetch(QNetworkRequest(untrusted.url(QStringLiteral("/data"))));
    QCOMPARE(refused.error, QNetworkReply::SslHandshakeFailedError);
    // The handshake failed before any request was read, so the server recorded none.
    QVERIFY(untrusted.requests().isEmpty());
}

void TestTestHttpServer::ftpFixtureServesFiles()
{
    QTemporaryDir root;
    QFile file(root.filePath(QStringLiteral("file.bin")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(m_content) == m_content.size());
    file.close();
    FtpServerFixture ftp(root.path());
    QVERIFY2(ftp.start(), qPrintable(ftp.errorString()));
    // Fetches the same file once without and once with credentials in the URL.
    for (bool withCredentials : {false, true}) {
        const Fetched fetched = fetch(QNetworkRequest(ftp.url(QStringLiteral("/file.bin"), withCredentials)));
        QCOMPARE(fetched.error, QNetworkReply::NoError);
        QCOMPARE(fetched.body, m_content);
    }
}

// No widgets are used, so the core application suffices.
QTEST_GUILESS_MAIN(TestTestHttpServer)
#include "tst_testhttpserver.moc"

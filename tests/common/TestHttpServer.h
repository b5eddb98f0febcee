#pragma once

#include "TestHttpRequest.h"
#include "TestHttpRoute.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <QUrl>

class QThread;
class TestHttpListener;

// A loopback HTTP/1.1 (or HTTPS) server for tests. It listens on 127.0.0.1 on a
// port the system chooses and serves from a thread of its own, so a test may
// block its own thread in QTRY_VERIFY / QSignalSpy::wait while it keeps serving.
// Every method is thread-safe; routes may change between requests.
//
//     TestHttpServer server;
//     QVERIFY(server.start());
//     server.setRoute("/file.bin", TestHttpRoute::content(TestPayload::bytes(1 << 20)));
//     TestHttpRoute broken = TestHttpRoute::content(...);
//     broken.dropAfterBytes = 1000;
//     server.setRouteOnce("/file.bin", broken, 2);   // the next two requests break
//     ... download server.url("/file.bin") ...
//     QCOMPARE(server.requests("/file.bin").at(1).header("Range"), QByteArray("bytes=1000-"));
//
// HTTPS: build a TestCertificateAuthority, start with
// startTls(ca.serverCertificatePath(), ca.serverKeyPath()), and make the client
// trust the test CA before its first request:
//
//     QSslConfiguration config = QSslConfiguration::defaultConfiguration();
//     config.addCaCertificates(ca.caCertificatePath());
//     QSslConfiguration::setDefaultConfiguration(config);
//
// (TestCertificateAuthority::trustByDefault() does exactly that.)
class TestHttpServer
{
public:
    TestHttpServer();
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer &) = delete;
    TestHttpServer &operator=(const TestHttpServer &) = delete;

    // 0 lets the system choose the port.
    bool start(quint16 port = 0);
    bool startTls(const QString &certificatePath, const QString &keyPath, quint16 port = 0);
    quint16 port() const;
    bool isTls() const;
    QString errorString() const;
    // http(s)://127.0.0.1:<port> followed by the path.
    QUrl url(const QString &path) const;

    // A route is chosen by the request's target, else by its path without the query.
    void setRoute(const QByteArray &path, const TestHttpRoute &route);
    // Used for the next `times` requests to the path, before its permanent route.
    void setRouteOnce(const QByteArray &path, const TestHttpRoute &route, int times = 1);
    void removeRoute(const QByteArray &path);
    // A new version of the path's permanent route: its body and validators are
    // replaced, its other behaviour kept. Replies already running go on with
    // the version they started with, as for a file replaced by a rename.
    void replaceContent(const QByteArray &path, const QByteArray &body, const QByteArray &etag,
                        const QByteArray &lastModified = QByteArray());
    // Paths without a route are files below root, answered as `behaviour` says
    // (its body and file are ignored); 404 when missing or outside root.
    void serveDirectory(const QString &root, const TestHttpRoute &behaviour = TestHttpRoute());
    // Appends "<method> <target> <Range or ->" for every request, flushed at once.
    bool setLogFile(const QString &path);

    QList<TestHttpRequest> requests() const;
    QList<TestHttpRequest> requests(const QByteArray &path) const;
    int requestCount() const;
    void clearRequests();
    // Connections accepted since the start.
    int connectionCount() const;

private:
    friend class TestHttpConnection;
    friend class TestHttpListener;

    struct PathRoutes {
        bool hasPermanent = false;
        TestHttpRoute permanent;
        QList<QPair<TestHttpRoute, int>> once;
    };

    bool startListening(quint16 port);
    // Called from the server thread.
    // A 404 route when nothing matches.
    void takeRoute(const QByteArray &target, const QByteArray &path, TestHttpRoute *route);
    void logRequest(TestHttpRequest request);
    int connectionOpened();

    mutable QMutex m_mutex;
    QThread *m_thread = nullptr;
    TestHttpListener *m_listener = nullptr;
    QString m_certificatePath;
    QString m_keyPath;
    quint16 m_port = 0;
    QString m_error;
    QHash<QByteArray, PathRoutes> m_routes;
    QString m_root;
    TestHttpRoute m_rootBehaviour;
    QList<TestHttpRequest> m_requests;
    QFile m_logFile;
    int m_connections = 0;
};

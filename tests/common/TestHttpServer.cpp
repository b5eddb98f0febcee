/*
 * Runs a loopback HTTP server on a worker thread. startListening creates the thread and a
 * TestHttpListener moved into it, then opens the socket there through a blocking queued call.
 * While tests change routes from their own thread, the serving side calls takeRoute, logRequest
 * and connectionOpened from the worker thread, and m_mutex guards everything both sides touch.
 * Each path holds a queue of one-shot routes with remaining counts, which are used before its
 * permanent route. A path with no route falls back to the served directory, and then to a 404.
 */
#include "TestHttpServer.h"

#include "TestHttpListener.h"

#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QThread>

TestHttpServer::TestHttpServer() = default;

TestHttpServer::~TestHttpServer()
{
    // A server that was never started has no thread or listener to tear down. After a failed start
    // the thread still exists, so it is torn down here too.
    if (!m_thread)
        return;
    // Deleted in its own thread with its connections, when the thread ends.
    m_listener->deleteLater();
    m_thread->quit();
    // wait() blocks until the worker thread has finished, so the QThread is never deleted while it
    // still runs.
    m_thread->wait();
    delete m_thread;
}

bool TestHttpServer::start(quint16 port)
{
    return startListening(port);
}

bool TestHttpServer::startTls(const QString &certificatePath, const QString &keyPath, quint16 port)
{
    // The paths are only stored here and read later in the worker thread. A non-empty certificate
    // path is what turns TLS on.
    m_certificatePath = certificatePath;
    m_keyPath = keyPath;
    return startListening(port);
}

bool TestHttpServer::startListening(quint16 port)
{
    // m_thread is kept even when listening failed, so any second start fails, including one after
    // a failed first start.
    if (m_thread) {
        m_error = QStringLiteral("already started");
        return false;
    }
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("TestHttpServer"));
    m_listener = new TestHttpListener(this);
    // The listener is moved before the thread starts, so its events run in the worker thread from
    // the first.
    m_listener->moveToThread(m_thread);
    m_thread->start();
    // BlockingQueuedConnection keeps this thread waiting until the lambda has run, which is why
    // the lambda may capture this local flag by reference.
    bool listening = false;
    // The listening socket must be made in the thread that serves it.
    QMetaObject::invokeMethod(m_listener, [this, port, &listening] {
        QString error;
        // TLS is set up only when a certificate path was given. If that fails, the socket is never
        // opened and the TLS error is kept.
        if (!m_certificatePath.isEmpty() && !m_listener->loadTls(m_certificatePath, m_keyPath, &error)) {
            m_error = error;
            return;
        }
        listening = m_listener->listen(QHostAddress::LocalHost, port);
        if (!listening)
            m_error = m_listener->errorString();
        // With port 0 this reads back the port the system picked. It is stored even when listening
        // failed.
        m_port = m_listener->serverPort();
    }, Qt::BlockingQueuedConnection);
    return listening;
}

quint16 TestHttpServer::port() const
{
    return m_port;
}

bool TestHttpServer::isTls() const
{
    return !m_certificatePath.isEmpty();
}

QString TestHttpServer::errorString() const
{
    return m_error;
}

QUrl TestHttpServer::url(const QString &path) const
{
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3")
                    .arg(isTls() ? QStringLiteral("https") : QStringLiteral("http"))
                    .arg(m_port)
                    .arg(path));
}

void TestHttpServer::setRoute(const QByteArray &path, const TestHttpRoute &route)
{
    QMutexLocker locker(&m_mutex);
    // operator[] creates the entry when it is missing. Any pending one-shot routes for the path
    // stay queued ahead of this permanent one.
    PathRoutes &routes = m_routes[path];
    routes.hasPermanent = true;
    routes.permanent = route;
}

void TestHttpServer::setRouteOnce(const QByteArray &path, const TestHttpRoute &route, int times)
{
    QMutexLocker locker(&m_mutex);
    // A count of zero or less adds nothing. Entries are appended, so several one-shot routes for a
    // path are used in the order they were set.
    if (times > 0)
        m_routes[path].once.append({route, times});
}

void TestHttpServer::removeRoute(const QByteArray &path)
{
    QMutexLocker locker(&m_mutex);
    // Drops the permanent route and every pending one-shot route of the path.
    m_routes.remove(path);
}

void TestHttpServer::replaceContent(const QByteArray &path, const QByteArray &body, const QByteArray &etag,
                                    const QByteArray &lastModified)
{
    QMutexLocker locker(&m_mutex);
    // Creates a default permanent route if the path had none. Clearing filePath makes the new body
    // the thing that is served.
    PathRoutes &routes = m_routes[path];
    routes.hasPermanent = true;
    routes.permanent.body = body;
    routes.permanent.filePath.clear();
    routes.permanent.etag = etag;
    routes.permanent.lastModified = lastModified;
}

void TestHttpServer::serveDirectory(const QString &root, const TestHttpRoute &behaviour)
{
    QMutexLocker locker(&m_mutex);
    // The root is stored as an absolute path, so the prefix check in takeRoute compares like with
    // like.
    m_root = QDir(root).absolutePath();
    m_rootBehaviour = behaviour;
    // takeRoute sets the file for each request, so a body or file given here would never be used.
    m_rootBehaviour.body.clear();
    m_rootBehaviour.filePath.clear();
}

bool TestHttpServer::setLogFile(const QString &path)
{
    QMutexLocker locker(&m_mutex);
    // Closing first ends logging to any earlier file. If opening fails, the file stays closed and
    // logRequest writes nothing.
    m_logFile.close();
    m_logFile.setFileName(path);
    return m_logFile.open(QIODevice::WriteOnly | QIODevice::Append);
}

QList<TestHttpRequest> TestHttpServer::requests() const
{
    QMutexLocker locker(&m_mutex);
    return m_requests;
}

QList<TestHttpRequest> TestHttpServer::requests(const QByteArray &path) const
{
    QMutexLocker locker(&m_mutex);
    QList<TestHttpRequest> matching;
    for (const TestHttpRequest &request : m_requests) {
        // A request counts when either its full target or its path without the query equals the
        // argument.
        if (request.path == path || request.target == path)
            matching.append(request);
    }
    return matching;
}

int TestHttpServer::requestCount() const
{
    QMutexLocker locker(&m_mutex);
    return m_requests.size();
}

void TestHttpServer::clearRequests()
{
    QMutexLocker locker(&m_mutex);
    // Only the request log is cleared; the connection count keeps growing.
    m_requests.clear();
}

int TestHttpServer::connectionCount() const
{
    QMutexLocker locker(&m_mutex);
    return m_connections;
}

void TestHttpServer::takeRoute(const QByteArray &target, const QByteArray &path, TestHttpRoute *route)
{
    QMutexLocker locker(&m_mutex);
    // The target is tried before the path: "/a?x=1" uses a route set for that exact target, and
    // otherwise the one for "/a".
    auto found = m_routes.find(target);
    if (found == m_routes.end())
        found = m_routes.find(path);
    if (found != m_routes.end()) {
        PathRoutes &routes = found.value();
        if (!routes.once.isEmpty()) {
            *route = routes.once.first().first;
            // The route is copied out before its count drops. With times 2, the first request
            // takes it at 2 to 1 and the second at 1 to 0, which removes the entry.
            if (--routes.once.first().second == 0)
                routes.once.removeFirst();
            return;
        }
        // An entry whose one-shot routes are used up and that never had a permanent route falls
        // through to the directory.
        if (routes.hasPermanent) {
            *route = routes.permanent;
            return;
        }
    }
    if (!m_root.isEmpty()) {
        // The path is percent-decoded, joined under root and normalised, so ".." segments are
        // resolved before the check.
        const QString relative = QUrl::fromPercentEncoding(path);
        const QString local = QDir::cleanPath(m_root + QLatin1Char('/') + relative);
        // Only existing regular files below root match. With root /srv, "/../etc/x" becomes /etc/x
        // and "/" becomes /srv itself, and both get the 404.
        if (local.startsWith(m_root + QLatin1Char('/')) && QFileInfo(local).isFile()) {
            *route = m_rootBehaviour;
            route->filePath = local;
            return;
        }
    }
    *route = TestHttpRoute::statusOnly(404, QByteArray(), "<html><body>Not found</body></html>");
}

void TestHttpServer::logRequest(TestHttpRequest request)
{
    QMutexLocker locker(&m_mutex);
    if (m_logFile.isOpen()) {
        const QByteArray range = request.hasHeader("Range") ? request.header("Range") : QByteArray("-");
        m_logFile.write(request.method + ' ' + request.target + ' ' + range + '\n');
        m_logFile.flush();
    }
    // The request is recorded whether or not a log file is open.
    m_requests.append(std::move(request));
}

int TestHttpServer::connectionOpened()
{
    // Returns the new total, so the first accepted connection gets 1.
    QMutexLocker locker(&m_mutex);
    return ++m_connections;
}

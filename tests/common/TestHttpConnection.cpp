/*
 * Serves HTTP/1.x on one accepted socket, with the behaviour of each reply set by the route the
 * server returns for its target. Input accumulates in m_input; readInput parses whole requests
 * with takeRequest and hands each to serve, which picks a status and calls beginReply. beginReply
 * stores the head and resets per-reply state, then sendMore pushes the body through writePiece,
 * driven by bytesWritten and, when throttled, a 10 ms timer, until finishReply ends the reply.
 * m_sending blocks parsing of further requests during a reply, and m_halted stops sending
 * altogether.
 */
#include "TestHttpConnection.h"

#include "TestHttpServer.h"

#include <QTcpSocket>

namespace {

// Piece size for files, throttled replies and in-memory bodies over the one-write limit.
const qint64 pieceSize = 64 * 1024;
// sendMore pauses once this much is queued in the socket and resumes on the next bytesWritten.
const qint64 socketBacklog = 512 * 1024;
// Up to this size an unthrottled body from memory goes out together with its headers.
const qint64 oneWriteLimit = 16 * 1024 * 1024;
// A client sending more than 1 MB without the blank line ending its head is disconnected.
const qint64 maximumHeadSize = 1024 * 1024;
const int throttleTickMs = 10;

const char htmlPage[] =
    "<html><head><title>Download</title></head>"
    "<body><p>This link has expired.</p></body></html>";

} // namespace

TestHttpConnection::TestHttpConnection(QTcpSocket *socket, TestHttpServer *server, int serial, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
    , m_server(server)
    , m_serial(serial)
{
    // The socket becomes a child of this object, so it is destroyed with the connection.
    m_socket->setParent(this);
    m_throttleTimer.setInterval(throttleTickMs);
    connect(&m_throttleTimer, &QTimer::timeout, this, &TestHttpConnection::sendMore);
    connect(&m_headLineTimer, &QTimer::timeout, this, &TestHttpConnection::sendHeaderLine);
    connect(m_socket, &QTcpSocket::readyRead, this, &TestHttpConnection::readInput);
    connect(m_socket, &QTcpSocket::bytesWritten, this, &TestHttpConnection::sendMore);
    // A disconnect halts sending and schedules self-deletion; m_halted makes any late timer tick
    // or bytesWritten return at once in sendMore.
    connect(m_socket, &QTcpSocket::disconnected, this, [this] {
        // The throttle may tick once more before the deletion.
        m_halted = true;
        m_throttleTimer.stop();
        m_headLineTimer.stop();
        deleteLater();
    });
}

void TestHttpConnection::readInput()
{
    // Requests may arrive split across reads or several per read; the loop handles complete ones
    // until a reply is left in progress, and finishReply resumes the rest.
    m_input += m_socket->readAll();
    TestHttpRequest request;
    while (!m_sending && takeRequest(&request))
        serve(request);
}

bool TestHttpConnection::takeRequest(TestHttpRequest *request)
{
    // Returns false with m_input untouched until both the full head and the full body are
    // buffered.
    const int headEnd = m_input.indexOf("\r\n\r\n");
    if (headEnd < 0) {
        if (m_input.size() > maximumHeadSize)
            closeWhenFlushed();
        return false;
    }
    const QList<QByteArray> lines = m_input.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    // A request line that is not exactly three space-separated words clears the buffer and closes
    // the connection.
    if (requestLine.size() != 3) {
        m_input.clear();
        closeWhenFlushed();
        return false;
    }
    *request = TestHttpRequest();
    request->method = requestLine.at(0);
    request->target = requestLine.at(1);
    request->version = requestLine.at(2);
    request->path = request->target.split('?').first();
    request->connection = m_serial;
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines.at(i).indexOf(':');
        // Lines without a colon, or starting with one, are skipped; trimming also strips the
        // carriage return left by splitting on '\n'.
        if (colon > 0)
            request->headers.append({lines.at(i).left(colon).trimmed(), lines.at(i).mid(colon + 1).trimmed()});
    }
    // A missing or non-numeric Content-Length counts as 0. Example: head ending at index 100 with
    // Content-Length 5 needs 109 bytes buffered, body at 104..108, and then 109 bytes are removed.
    const int bodyLength = request->header("Content-Length").toInt();
    const int bodyStart = headEnd + 4;
    if (m_input.size() < bodyStart + bodyLength)
        return false;
    request->body = m_input.mid(bodyStart, bodyLength);
    m_input.remove(0, bodyStart + bodyLength);
    return true;
}

void TestHttpConnection::serve(const TestHttpRequest &request)
{
    m_server->logRequest(request);
    TestHttpRoute route;
    m_server->takeRoute(request.target, request.path, &route);
    const QByteArray connection = request.header("Connection").toLower();
    // HTTP/1.1 keeps the connection unless "Connection: close" is sent; HTTP/1.0 keeps it only
    // with an explicit keep-alive. A close-delimited route always closes, since closing ends its
    // body.
    const bool clientKeepsAlive = connection != "close"
        && (request.version == "HTTP/1.1" || connection == "keep-alive");
    const bool withBody = request.method != "HEAD";
    m_keepAlive = route.keepAlive && clientKeepsAlive
        && route.framing != TestHttpRoute::Framing::CloseDelimited;
    m_fromFile = false;
    m_page.clear();

    // m_route is reset so the challenge goes out with default framing and none of the protected
    // route's throttling or faults.
    if (!authorised(request, route)) {
        m_route = TestHttpRoute();
        m_page = "<html><body>Authorization required</body></html>";
        beginReply(401, standardReason(401),
                   "WWW-Authenticate: Basic realm=\"kestrune test\"\r\n" + routeHeaders("text/html"),
                   0, m_page.size(), withBody);
        return;
    }
    m_route = route;
    if (route.endlessHeadMs > 0) {
        beginEndlessHead();
        return;
    }
    if (route.status != 0) {
        m_page = route.body;
        beginReply(route.status, route.reason.isEmpty() ? standardReason(route.status) : route.reason,
                   routeHeaders(route.contentType), 0, m_page.size(), withBody);
        return;
    }
    serveContent(request);
}

void TestHttpConnection::beginEndlessHead()
{
    // Nothing more is read from this connection: its reply never ends.
    m_sending = true;
    // Keeps sendMore from running on this connection; from here on only the head-line timer
    // writes.
    m_halted = true;
    m_headLines = 0;
    m_socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n");
    m_headLineTimer.start(m_route.endlessHeadMs);
}

void TestHttpConnection::sendHeaderLine()
{
    // Each tick adds one line, X-Padding-1, X-Padding-2 and so on, each with a 1000-byte value,
    // until the socket leaves the connected state.
    if (m_socket->state() != QAbstractSocket::ConnectedState) {
        m_headLineTimer.stop();
        return;
    }
    ++m_headLines;
    m_socket->write("X-Padding-" + QByteArray::number(m_headLines) + ": " + QByteArray(1000, 'p') + "\r\n");
}

bool TestHttpConnection::authorised(const TestHttpRequest &request, const TestHttpRoute &route) const
{
    if (route.basicUser.isEmpty())
        return true;
    // The whole Authorization value must match byte for byte; user "a" and password "b" expect
    // "Basic YTpi".
    const QByteArray expected = "Basic " + (route.basicUser + ':' + route.basicPassword).toBase64();
    return request.header("Authorization") == expected;
}

void TestHttpConnection::serveContent(const TestHttpRequest &request)
{
    const bool withBody = request.method != "HEAD";
    const QByteArray reason = m_route.reason;
    if (!m_route.filePath.isEmpty()) {
        m_file.setFileName(m_route.filePath);
        // An unreadable file gives an empty 404 sent with default route settings.
        if (!m_file.open(QIODevice::ReadOnly)) {
            m_route = TestHttpRoute();
            beginReply(404, standardReason(404), QByteArray(), 0, 0, withBody);
            return;
        }
        m_fromFile = true;
    } else {
        m_page = m_route.body;
    }
    const qint64 size = contentSize();
    ByteRange range;
    bool satisfiable = false;
    // A Range counts only when any If-Range matches and parseRange accepts it; otherwise the full
    // body goes out with 200.
    const bool ranged = request.hasHeader("Range") && validatorMatches(request)
        && parseRange(request.header("Range"), size, &range, &satisfiable);
    const bool honours = m_route.rangeMode == TestHttpRoute::RangeMode::Honour;
    const QByteArray acceptRanges = honours ? "Accept-Ranges: bytes\r\n" : QByteArray();

    // Ignored or unusable ranges get 200 with everything; HtmlPage swaps the content for the short
    // page; an unsatisfiable range gets 416 with the total size and no body; the rest get 206.
    if (!ranged || m_route.rangeMode == TestHttpRoute::RangeMode::IgnoreFullBody) {
        beginReply(200, reason.isEmpty() ? standardReason(200) : reason,
                   acceptRanges + routeHeaders(m_route.contentType), 0, size, withBody);
    } else if (m_route.rangeMode == TestHttpRoute::RangeMode::HtmlPage) {
        m_file.close();
        m_fromFile = false;
        m_page = htmlPage;
        beginReply(200, standardReason(200), routeHeaders("text/html"), 0, m_page.size(), withBody);
    } else if (!satisfiable) {
        m_file.close();
        m_fromFile = false;
        beginReply(416, standardReason(416), "Content-Range: bytes */" + QByteArray::number(size) + "\r\n",
                   0, 0, withBody);
    } else {
        // Honour extends the end by overrunBytes, clamped to the last byte: range 0-99, overrun
        // 10, size 1000 gives bytes 0-109/1000, 110 bytes. Other modes keep the requested length
        // but send it from byte 0.
        const qint64 last = honours ? qMin(range.last + m_route.overrunBytes, size - 1) : range.last;
        const qint64 length = last - range.first + 1;
        const qint64 first = honours ? range.first : 0;
        const QByteArray contentRange = "Content-Range: bytes " + QByteArray::number(first) + '-'
            + QByteArray::number(first + length - 1) + '/' + QByteArray::number(size) + "\r\n";
        beginReply(206, reason.isEmpty() ? standardReason(206) : reason,
                   acceptRanges + contentRange + routeHeaders(m_route.contentType), first, length, withBody);
    }
}

bool TestHttpConnection::validatorMatches(const TestHttpRequest &request) const
{
    // A weak ETag never matches; Last-Modified matches only as an identical string.
    if (!request.hasHeader("If-Range") || m_route.ignoresIfRange)
        return true;
    const QByteArray validator = request.header("If-Range");
    const bool strongTag = !m_route.etag.isEmpty() && !m_route.etag.startsWith("W/");
    return (strongTag && validator == m_route.etag)
        || (!m_route.lastModified.isEmpty() && validator == m_route.lastModified);
}

QByteArray TestHttpConnection::routeHeaders(const QByteArray &contentType) const
{
    QByteArray headers = "Content-Type: " + contentType + "\r\n";
    if (!m_route.etag.isEmpty())
        headers += "ETag: " + m_route.etag + "\r\n";
    if (!m_route.lastModified.isEmpty())
        headers += "Last-Modified: " + m_route.lastModified + "\r\n";
    if (!m_route.location.isEmpty())
        headers += "Location: " + m_route.location + "\r\n";
    if (!m_route.contentDisposition.isEmpty())
        headers += "Content-Disposition: " + m_route.contentDisposition + "\r\n";
    for (const auto &header : m_route.extraHeaders)
        headers += header.first + ": " + header.second + "\r\n";
    return headers;
}

void TestHttpConnection::beginReply(int status, const QByteArray &reason, const QByteArray &headers,
                                    qint64 bodyOffset, qint64 bodyLength, bool withBody)
{
    // The head is only stored here; writePiece sends it in front of the first body bytes, so a
    // small unthrottled body leaves in one write with its headers.
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n" + headers;
    switch (m_route.framing) {
    case TestHttpRoute::Framing::ContentLength:
        head += "Content-Length: " + QByteArray::number(bodyLength) + "\r\n";
        break;
    case TestHttpRoute::Framing::Chunked:
        head += "Transfer-Encoding: chunked\r\n";
        break;
    case TestHttpRoute::Framing::CloseDelimited:
        break;
    }
    head += m_keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";

    m_head = head;
    m_offset = bodyOffset;
    // HEAD replies announce the full Content-Length but send no body; a failed seek also sends
    // headers only.
    m_remaining = withBody ? bodyLength : 0;
    m_withBody = withBody;
    m_sent = 0;
    m_halted = false;
    m_sending = true;
    if (m_fromFile && !m_file.seek(bodyOffset))
        m_remaining = 0;
    m_budget = 0;
    if (m_route.bytesPerSecond > 0) {
        m_throttleClock.start();
        m_throttleTimer.start();
    }
    sendMore();
}

void TestHttpConnection::refillBudget()
{
    const double rate = double(m_route.bytesPerSecond);
    // Adds rate times elapsed seconds, capped at a twentieth of a second's worth (at least 1
    // byte); at 100000 B/s the cap is 5000 bytes.
    m_budget += rate * double(m_throttleClock.nsecsElapsed()) / 1e9;
    m_throttleClock.restart();
    // No burst after the client stopped reading for a while.
    m_budget = qMin(m_budget, qMax(rate / 20.0, 1.0));
}

void TestHttpConnection::sendMore()
{
    if (!m_sending || m_halted)
        return;
    const bool throttled = m_route.bytesPerSecond > 0;
    if (throttled)
        refillBudget();
    while (m_remaining > 0) {
        // Both limits count body bytes already sent, and the cuts below make exactly that many go
        // out. Dropping flushes any pending head and closes; freezing leaves the socket open and
        // silent.
        if (m_route.dropAfterBytes >= 0 && m_sent >= m_route.dropAfterBytes) {
            m_halted = true;
            writePiece(0);
            closeWhenFlushed();
            return;
        }
        if (m_route.freezeAfterBytes >= 0 && m_sent >= m_route.freezeAfterBytes) {
            m_halted = true;
            m_throttleTimer.stop();
            writePiece(0);
            return;
        }
        if (m_socket->bytesToWrite() >= socketBacklog)
            return;
        // writeSize wins when set; otherwise files, throttled replies and bodies over 16 MB go in
        // 64 KB pieces and other bodies go whole.
        qint64 piece = m_remaining;
        if (m_route.writeSize > 0)
            piece = qMin<qint64>(piece, m_route.writeSize);
        else if (m_fromFile || throttled || piece > oneWriteLimit)
            piece = qMin(piece, pieceSize);
        if (m_route.dropAfterBytes >= 0)
            piece = qMin(piece, m_route.dropAfterBytes - m_sent);
        if (m_route.freezeAfterBytes >= 0)
            piece = qMin(piece, m_route.freezeAfterBytes - m_sent);
        if (throttled) {
            // Pieces of at least half a tick's worth: answering every
            // bytesWritten with the few bytes earned since would send tiny
            // writes (and tiny chunks) far below the rate.
            const qint64 allowed = qint64(m_budget);
            // At 100000 B/s the smallest piece is 500 bytes; a budget below that, or below a
            // smaller remaining piece, sends only pending headers and waits for the next tick.
            const qint64 smallest = qMax<qint64>(1, m_route.bytesPerSecond * throttleTickMs / 2000);
            if (allowed < qMin(piece, smallest)) {
                writePiece(0);
                return;
            }
            piece = qMin(piece, allowed);
            m_budget -= double(piece);
        }
        // Only a short file read fails; the connection then halts and closes mid-body.
        if (!writePiece(piece)) {
            m_halted = true;
            closeWhenFlushed();
            return;
        }
        if (m_route.writeSize > 0 && m_remaining > 0)
            return; // the next small write follows once this one has left
    }
    finishReply();
}

bool TestHttpConnection::writePiece(qint64 size)
{
    QByteArray out;
    // Pending head bytes join this write and m_head is left empty, so size 0 only flushes a
    // still-pending head.
    out.swap(m_head);
    const char *data = nullptr;
    if (size > 0) {
        if (m_fromFile) {
            m_buffer.resize(int(size));
            if (m_file.read(m_buffer.data(), size) != size)
                return false;
            data = m_buffer.constData();
        } else {
            data = m_page.constData() + m_offset;
        }
        if (m_route.framing == TestHttpRoute::Framing::Chunked)
            out += QByteArray::number(size, 16) + "\r\n";
        out.append(data, int(size));
        if (m_route.framing == TestHttpRoute::Framing::Chunked)
            out += "\r\n";
        m_offset += size;
        m_remaining -= size;
        m_sent += size;
    }
    if (!out.isEmpty())
        m_socket->write(out);
    return true;
}

void TestHttpConnection::finishReply()
{
    writePiece(0);
    // The terminating zero-length chunk goes only with a body; HEAD replies get none.
    if (m_withBody && m_route.framing == TestHttpRoute::Framing::Chunked)
        m_socket->write("0\r\n\r\n");
    m_throttleTimer.stop();
    m_file.close();
    m_page.clear();
    m_sending = false;
    if (!m_keepAlive) {
        m_halted = true;
        m_sending = true; // nothing more is read on a closing connection
        closeWhenFlushed();
        return;
    }
    // Pipelined requests that arrived during the reply are parsed on a later event-loop pass, now
    // that m_sending is cleared.
    if (!m_input.isEmpty())
        QTimer::singleShot(0, this, &TestHttpConnection::readInput);
}

void TestHttpConnection::closeWhenFlushed()
{
    // disconnectFromHost waits for pending writes to leave before closing.
    m_socket->disconnectFromHost();
}

qint64 TestHttpConnection::contentSize() const
{
    return m_fromFile ? m_file.size() : m_page.size();
}

bool TestHttpConnection::parseRange(const QByteArray &value, qint64 size, ByteRange *range, bool *satisfiable)
{
    if (!value.startsWith("bytes="))
        return false;
    // Only the first range is used. On 1000 bytes, "bytes=-500" gives 500-999, "bytes=100-" gives
    // 100-999, and "bytes=1500-" parses but is unsatisfiable, giving 416.
    const QByteArray firstRange = value.mid(6).split(',').first().trimmed();
    const int dash = firstRange.indexOf('-');
    if (dash < 0)
        return false;
    bool firstOk = false;
    bool lastOk = false;
    const qint64 first = firstRange.left(dash).toLongLong(&firstOk);
    const qint64 last = firstRange.mid(dash + 1).toLongLong(&lastOk);
    if (!firstOk && lastOk) { // suffix: the last N bytes
        range->first = qMax<qint64>(0, size - last);
        range->last = size - 1;
        *satisfiable = last > 0 && size > 0;
        return true;
    }
    // A missing start, an end before the start, or a non-numeric end is unparsable, which serves
    // the full body.
    if (!firstOk || (lastOk && last < first) || (!lastOk && dash + 1 < firstRange.size()))
        return false;
    range->first = first;
    range->last = lastOk ? qMin(last, size - 1) : size - 1;
    *satisfiable = first < size;
    return true;
}

QByteArray TestHttpConnection::standardReason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 206: return "Partial Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 416: return "Range Not Satisfiable";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    // Unknown statuses get the generic phrase "Status".
    default: return "Status";
    }
}

#include "FtpReply.h"

#include "FtpAddressCheck.h"

#include <QNetworkProxy>
#include <QRegularExpression>
#include <QTcpSocket>

#include <algorithm>

namespace {

// Longest control answer line accepted, in bytes; readControl fails the reply on anything longer.
constexpr qint64 LongestAnswerLine = 8192;

// "bytes=A-B" or "bytes=A-": the first byte and the last one (-1: to the end).
bool parseRange(const QByteArray &value, qint64 *first, qint64 *last)
{
    const QByteArray text = value.trimmed();
    if (!text.startsWith("bytes="))
        return false;
    const int dash = text.indexOf('-');
    if (dash < 0)
        return false;
    bool ok = false;
    *first = text.mid(6, dash - 6).trimmed().toLongLong(&ok);
    // The suffix form "bytes=-500" leaves the first number empty, which fails to parse, so it is
    // refused.
    if (!ok || *first < 0)
        return false;
    const QByteArray lastText = text.mid(dash + 1).trimmed();
    *last = lastText.isEmpty() ? -1 : lastText.toLongLong(&ok);
    // "bytes=100-199" gives 100 and 199, "bytes=100-" gives 100 and -1, and "bytes=200-100" is
    // refused.
    return ok && (*last < 0 || *last >= *first);
}

// "229 Entering Extended Passive Mode (|||port|)".
quint16 extendedPassivePort(const QByteArray &text)
{
    const int open = text.indexOf('(');
    const int close = text.lastIndexOf(')');
    if (open < 0 || close <= open + 1)
        return 0;
    const QByteArray inside = text.mid(open + 1, close - open - 1);
    // The first character inside the parentheses is the delimiter. "|||2121|" splits into five
    // fields: "", "", "", "2121", "". So field 3 is the port.
    const QList<QByteArray> fields = inside.split(inside.at(0));
    bool ok = false;
    const uint port = fields.size() == 5 ? fields.at(3).toUInt(&ok) : 0;
    return ok && port > 0 && port <= 65535 ? quint16(port) : 0;
}

// "227 Entering Passive Mode (h1,h2,h3,h4,p1,p2)": only the port is used.
quint16 passivePort(const QByteArray &text)
{
    static const QRegularExpression numbers(QStringLiteral("(\\d+),(\\d+),(\\d+),(\\d+),(\\d+),(\\d+)"));
    const QRegularExpressionMatch match = numbers.match(QString::fromLatin1(text));
    if (!match.hasMatch())
        return 0;
    const uint high = match.captured(5).toUInt();
    const uint low = match.captured(6).toUInt();
    if (high > 255 || low > 255)
        return 0;
    // Example: 19,137 gives 19*256+137 = 5001.
    return quint16(high * 256 + low);
}

// "213 <size>", digits only.
qint64 announcedSize(const QByteArray &text)
{
    const QByteArray digits = text.trimmed();
    // Empty text or any sign, space or letter makes the size unknown (-1).
    if (digits.isEmpty() || !std::all_of(digits.cbegin(), digits.cend(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    bool ok = false;
    const qint64 size = digits.toLongLong(&ok);
    return ok ? size : -1;
}

} // namespace

FtpReply::FtpReply(const QNetworkRequest &request, QObject *parent)
    : QNetworkReply(parent)
{
    setRequest(request);
    setUrl(request.url());
    setOperation(QNetworkAccessManager::GetOperation);
    // Unbuffered, so no QIODevice buffer sits between the reader and readData, which takes bytes
    // straight from the data socket.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    m_rangeAsked = parseRange(request.rawHeader("Range"), &m_offset, &m_last);
    // Without a usable Range the whole file is asked for: offset 0, last -1.
    if (!m_rangeAsked) {
        m_offset = 0;
        m_last = -1;
    }
    // One single-shot timer guards every wait for an answer. send restarts it, and
    // armTimerForTransfer stops it once data flows.
    m_answerTimer.setSingleShot(true);
    m_answerTimer.setInterval(AnswerTimeoutMs);
    connect(&m_answerTimer, &QTimer::timeout, this,
            [this] { finishWith(TimeoutError, tr("The FTP server did not answer in time")); });
    // Signals are connected once the reply is handed out.
    QMetaObject::invokeMethod(this, &FtpReply::begin, Qt::QueuedConnection);
}

FtpReply::~FtpReply()
{
    closeConnections();
}

void FtpReply::begin()
{
    // abort may have ended the reply before the queued begin runs.
    if (m_done)
        return;
    const QString refusal = FtpAddressCheck::problem(url());
    if (!refusal.isEmpty()) {
        finishWith(ProtocolInvalidOperationError, refusal);
        return;
    }
    m_control = new QTcpSocket(this);
    // Direct: a proxy that speaks FTP is left to the network manager.
    m_control->setProxy(QNetworkProxy::NoProxy);
    connect(m_control, &QTcpSocket::readyRead, this, &FtpReply::readControl);
    connect(m_control, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError)
            finishWith(RemoteHostClosedError, tr("The FTP server closed the connection"));
        else if (error == QAbstractSocket::ConnectionRefusedError)
            finishWith(ConnectionRefusedError, m_control->errorString());
        else if (error == QAbstractSocket::HostNotFoundError)
            finishWith(HostNotFoundError, m_control->errorString());
        else
            finishWith(UnknownNetworkError, m_control->errorString());
    });
    m_answerTimer.start();
    // Port 21 when the address names none.
    m_control->connectToHost(url().host(), quint16(url().port(21)));
}

void FtpReply::send(const QByteArray &command, Step next)
{
    // The step is set before writing, so the answer is read against the command it follows.
    m_step = next;
    m_control->write(command + "\r\n");
    m_answerTimer.start();
}

void FtpReply::readControl()
{
    while (!m_done && m_control && m_control->canReadLine()) {
        // At most LongestAnswerLine bytes per read, so a line without a newline cannot grow the
        // buffer here.
        QByteArray line = m_control->readLine(LongestAnswerLine + 1);
        // A line cut at the limit would hand its rest on as further answers.
        if (!line.endsWith('\n')) {
            refuseLongLine();
            return;
        }
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        // Inside a multi-line answer, lines are skipped until one starts with the same code and a
        // space. "211-Features" followed by "211 End" yields handleAnswer(211, "End").
        if (!m_multiLineCode.isEmpty()) {
            // A long answer ends with its code followed by a blank; that
            // last line carries what the answer says (a size, a port).
            if (line.startsWith(m_multiLineCode + ' ')) {
                const QByteArray code = m_multiLineCode;
                m_multiLineCode.clear();
                handleAnswer(code.toInt(), line.mid(4));
            }
            continue;
        }
        const QByteArray code = line.left(3);
        const bool numeric = code.size() == 3 && std::all_of(code.cbegin(), code.cend(), [](char c) {
            return c >= '0' && c <= '9';
        });
        if (!numeric) {
            finishWith(ProtocolFailure, tr("The FTP server sent an answer that cannot be read"));
            return;
        }
        // A hyphen right after the code opens a multi-line answer.
        if (line.size() > 3 && line.at(3) == '-') {
            m_multiLineCode = code;
            continue;
        }
        handleAnswer(code.toInt(), line.mid(4));
    }
    // More waiting bytes than the limit with no newline among them can only be one overlong line;
    // canReadLine would never turn true for it.
    if (!m_done && m_control && !m_control->canReadLine() && m_control->bytesAvailable() > LongestAnswerLine)
        refuseLongLine();
}

void FtpReply::refuseLongLine()
{
    finishWith(ProtocolFailure, tr("The FTP server sent an answer line longer than %1 bytes").arg(LongestAnswerLine));
}

void FtpReply::handleAnswer(int code, const QByteArray &text)
{
    if (m_done)
        return;
    // Preliminary answers only matter for the transfer itself.
    if (code < 200 && m_step != Step::Retr)
        return;
    const QString said = QString::fromUtf8(text).trimmed();
    switch (m_step) {
    case Step::Greeting:
        // With no user name in the address the login is anonymous, with "anonymous@" as the
        // password.
        if (code == 220)
            send("USER " + (url().userName().isEmpty() ? QByteArray("anonymous")
                                                        : url().userName(QUrl::FullyDecoded).toUtf8()),
                 Step::User);
        else
            finishWith(ConnectionRefusedError, tr("The FTP server refused the connection: %1").arg(said));
        break;
    case Step::User:
        if (code == 230)
            afterLogin();
        else if (code == 331 || code == 332)
            send("PASS " + (url().password().isEmpty() ? QByteArray("anonymous@")
                                                       : url().password(QUrl::FullyDecoded).toUtf8()),
                 Step::Password);
        else
            refuseLogin();
        break;
    case Step::Password:
        // 202 means the server needed no password.
        if (code == 230 || code == 202)
            afterLogin();
        else
            refuseLogin();
        break;
    case Step::Type:
        if (code == 200)
            send("SIZE " + url().path(QUrl::FullyDecoded).toUtf8(), Step::Size);
        else
            finishWith(ProtocolFailure, tr("The FTP server refused binary transfers: %1").arg(said));
        break;
    case Step::Size:
        // Any code goes to afterSize; anything but 213 makes the size unknown.
        afterSize(code, text);
        break;
    case Step::Epsv:
        // An unusable 229 answer is not fatal: PASV is tried next.
        if (code == 229 && extendedPassivePort(text) != 0)
            openDataConnection(extendedPassivePort(text));
        else
            send("PASV", Step::Pasv);
        break;
    case Step::Pasv:
        if (code == 227 && passivePort(text) != 0)
            openDataConnection(passivePort(text));
        else
            finishWith(ProtocolFailure, tr("The FTP server offers no passive data connection: %1").arg(said));
        break;
    case Step::Rest:
        if (code == 350) {
            send("RETR " + url().path(QUrl::FullyDecoded).toUtf8(), Step::Retr);
            break;
        }
        // Answered like a server that ignores ranges: the reader sees no
        // Content-Range and starts over without this reply.
        m_rangeAsked = false;
        // Content-Length becomes the file's whole size, as a server ignoring ranges would
        // announce.
        m_wanted = m_size;
        publishMetaData();
        finishWith(ProtocolFailure, tr("The FTP server cannot continue a transfer: %1").arg(said));
        break;
    case Step::Retr:
    case Step::Transfer:
        if (code >= 400) {
            // 550 is read as a missing file; any other 4xx or 5xx is a protocol failure.
            finishWith(code == 550 ? ContentNotFoundError : ProtocolFailure,
                 tr("Error while downloading %1: %2").arg(url().toString(QUrl::RemoveUserInfo), said));
        } else if (code < 200) {
            m_step = Step::Transfer;
            armTimerForTransfer();
            publishMetaData();
        } else if (code == 226 || code == 250) {
            m_step = Step::Transfer;
            m_transferConfirmed = true;
            if (!m_dataEnded)
                m_answerTimer.start();
            publishMetaData();
            tryToFinish();
        }
        break;
    case Step::Closed:
        break;
    }
}

void FtpReply::refuseLogin()
{
    finishWith(AuthenticationRequiredError, tr("Logging in to %1 failed: authentication required").arg(url().host()));
}

void FtpReply::afterLogin()
{
    send("TYPE I", Step::Type);
}

void FtpReply::afterSize(int code, const QByteArray &text)
{
    // Without a size the file is fetched whole, as one of unknown length.
    m_size = code == 213 ? announcedSize(text) : -1;
    // Example: size 1000 and "bytes=400-" give wanted 600, reaching the end. "bytes=400-499" gives
    // wanted 100, not reaching it. No size and no last byte give wanted -1, read until the data
    // ends. An offset past the size gives wanted 0 through the max.
    if (m_size >= 0 && (m_last < 0 || m_last >= m_size - 1)) {
        m_reachesEnd = true;
        m_wanted = std::max<qint64>(0, m_size - m_offset);
    } else if (m_last >= 0) {
        m_reachesEnd = false;
        m_wanted = m_last - m_offset + 1;
    } else {
        m_reachesEnd = true;
        m_wanted = -1;
    }
    send("EPSV", Step::Epsv);
}

void FtpReply::openDataConnection(quint16 port)
{
    // Only the control connection's peer: an address in the answer could
    // name any host on the user's network.
    m_data = new QTcpSocket(this);
    m_data->setProxy(QNetworkProxy::NoProxy);
    // Applies the reader's buffer limit to the new data socket through the override below.
    setReadBufferSize(readBufferSize());
    connect(m_data, &QTcpSocket::connected, this, [this] {
        m_dataConnected = true;
        armTimerForTransfer();
    });
    connect(m_data, &QTcpSocket::readyRead, this, &FtpReply::onDataArrived);
    connect(m_data, &QTcpSocket::readChannelFinished, this, &FtpReply::dataEnded);
    connect(m_data, &QTcpSocket::disconnected, this, &FtpReply::dataEnded);
    connect(m_data, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError)
            dataEnded();
        else if (!m_dataEnded)
            finishWith(error == QAbstractSocket::ConnectionRefusedError ? ConnectionRefusedError : UnknownNetworkError,
                 tr("The FTP data connection failed: %1").arg(m_data->errorString()));
    });
    m_data->connectToHost(m_control->peerAddress(), port);
    // REST or RETR goes out at once, without waiting for the data connection to connect.
    startRetrieve();
}

void FtpReply::startRetrieve()
{
    // REST only for a nonzero offset; a whole-file fetch goes straight to RETR.
    if (m_offset > 0)
        send("REST " + QByteArray::number(m_offset), Step::Rest);
    else
        send("RETR " + url().path(QUrl::FullyDecoded).toUtf8(), Step::Retr);
}

void FtpReply::armTimerForTransfer()
{
    // Once bytes flow the reader watches for silence; until then this reply does.
    if (m_step == Step::Transfer && m_dataConnected && !m_dataEnded)
        m_answerTimer.stop();
}

void FtpReply::publishMetaData()
{
    // Published once. Headers set after the reply ended would change nothing the reader already
    // acted on.
    if (m_published || m_done)
        return;
    m_published = true;
    if (m_wanted >= 0)
        setHeader(QNetworkRequest::ContentLengthHeader, m_wanted);
    if (m_rangeAsked) {
        const QByteArray last = m_wanted >= 0 ? QByteArray::number(m_offset + m_wanted - 1) : QByteArray("*");
        const QByteArray total = m_size >= 0 ? QByteArray::number(m_size) : QByteArray("*");
        setRawHeader("Content-Range", "bytes " + QByteArray::number(m_offset) + '-' + last + '/' + total);
    }
    emit metaDataChanged();
    if (!m_done && deliverable() > 0)
        emit readyRead();
}

qint64 FtpReply::received() const
{
    // Bytes handed out plus those still in the data socket: all the server has sent so far.
    return m_delivered + (m_data ? m_data->bytesAvailable() : 0);
}

qint64 FtpReply::deliverable() const
{
    if (!m_published || !m_data || m_discard)
        return 0;
    qint64 count = m_data->bytesAvailable();
    if (m_wanted >= 0) {
        qint64 room = m_wanted - m_delivered;
        // A range reaching the file's end keeps its last byte back until finishWith marks the
        // reply complete, so the reader never holds the whole file before the server confirmed it.
        // Example: wanted 600, delivered 590, 20 waiting: room 10-1 = 9, so 9 are handed out.
        if (m_reachesEnd && !m_complete)
            --room;
        count = std::min(count, room);
    }
    return std::max<qint64>(0, count);
}

qint64 FtpReply::bytesAvailable() const
{
    // Adds what the data socket can hand out to anything the base class holds.
    return QNetworkReply::bytesAvailable() + deliverable();
}

void FtpReply::setReadBufferSize(qint64 size)
{
    QNetworkReply::setReadBufferSize(size);
    // The data connection buffers no more than the reader allows; one byte
    // more than the held-back one, so that its end can still be seen.
    if (m_data)
        m_data->setReadBufferSize(size > 0 ? std::max<qint64>(size, 2) : 0);
}

void FtpReply::onDataArrived()
{
    if (m_done)
        return;
    // More bytes than the announced size fail the reply at once, and they are discarded.
    if (m_reachesEnd && m_wanted >= 0 && received() > m_wanted) {
        m_discard = true;
        finishWith(ProtocolFailure, tr("The FTP server sent more data than the %1 bytes it announced").arg(m_size));
        return;
    }
    // Confirmed while bytes were still on their way: only silence times out,
    // however slowly the reader takes them.
    if (m_transferConfirmed && !m_dataEnded)
        m_answerTimer.start();
    // Before the headers are published the bytes wait in the data socket.
    if (!m_published)
        return;
    emit downloadProgress(received(), m_wanted);
    tryToFinish();
    if (!m_done && deliverable() > 0)
        emit readyRead();
}

qint64 FtpReply::readData(char *data, qint64 maxSize)
{
    // Never more than deliverable allows, so the held-back last byte and bytes past the range stay
    // in the socket.
    const qint64 count = std::min(maxSize, deliverable());
    if (count <= 0)
        return 0;
    const qint64 got = m_data->read(data, count);
    if (got > 0)
        m_delivered += got;
    // A range that ends before the file does is over once it is read.
    if (!m_reachesEnd && m_wanted >= 0 && m_delivered >= m_wanted && !m_done)
        QMetaObject::invokeMethod(this, [this] { finishWith(NoError, QString()); }, Qt::QueuedConnection);
    return got;
}

void FtpReply::dataEnded()
{
    if (m_dataEnded || m_done || !m_data)
        return;
    m_dataEnded = true;
    const qint64 got = received();
    // Too many bytes are discarded, not handed out.
    if (m_wanted >= 0 && got > m_wanted && m_reachesEnd) {
        m_discard = true;
        finishWith(ProtocolFailure, tr("The FTP server sent more data than the %1 bytes it announced").arg(m_size));
        return;
    }
    // Example: offset 400, wanted 600 and 500 received gives "after 900 of 1000 bytes".
    if (m_wanted >= 0 && got < m_wanted) {
        finishWith(ProtocolFailure, tr("The FTP server ended the transfer after %1 of %2 bytes")
                                  .arg(m_offset + got)
                                  .arg(m_offset + m_wanted));
        return;
    }
    // The server still has to confirm the transfer.
    if (!m_transferConfirmed)
        m_answerTimer.start();
    tryToFinish();
}

void FtpReply::tryToFinish()
{
    if (m_done || !m_published || !m_transferConfirmed)
        return;
    // A server may confirm the transfer and leave the data connection open:
    // exactly the announced bytes and the confirmation make a whole file.
    const bool allArrived = m_reachesEnd && m_wanted >= 0 && received() == m_wanted;
    // Either the data connection ended, or exactly the announced bytes are in; the confirmation is
    // already checked above.
    if (m_dataEnded || allArrived)
        finishWith(NoError, QString());
}

void FtpReply::finishWith(NetworkError code, const QString &message)
{
    if (m_done)
        return;
    // Set first, so calls made from the signals below return at once.
    m_done = true;
    m_step = Step::Closed;
    m_answerTimer.stop();
    if (m_control) {
        m_control->disconnect(this);
        m_control->abort();
    }
    // Bytes of a closed data connection stay readable; a running one is cut,
    // unless it already brought the whole file: then it only reads no more.
    if (m_data && m_discard) {
        m_data->disconnect(this);
        m_data->abort();
    } else if (m_data && !m_dataEnded) {
        m_data->disconnect(this);
        // On success the socket's buffer is held to what it already holds: the rest stays
        // readable, and nothing more is taken in.
        if (code == NoError)
            m_data->setReadBufferSize(std::max<qint64>(1, m_data->bytesAvailable()));
        else
            m_data->abort();
    }
    // m_complete lets deliverable release the last byte it held back.
    if (code == NoError)
        m_complete = true;
    else
        setError(code, message);
    setFinished(true);
    if (code != NoError)
        emit errorOccurred(code);
    // The released last byte, or bytes of a closed connection, are announced before finished.
    if (deliverable() > 0)
        emit readyRead();
    emit finished();
}

void FtpReply::closeConnections()
{
    // Also run by the destructor; it cuts both sockets even when finishWith left a data socket
    // readable.
    m_answerTimer.stop();
    if (m_control) {
        m_control->disconnect(this);
        m_control->abort();
    }
    if (m_data) {
        m_data->disconnect(this);
        m_data->abort();
    }
}

void FtpReply::abort()
{
    if (!m_done) {
        // Discarding makes deliverable hand out nothing more.
        m_discard = true;
        finishWith(OperationCanceledError, tr("Operation canceled"));
    }
    // Runs even when the reply already ended, so a data socket kept open after success is cut too.
    closeConnections();
}

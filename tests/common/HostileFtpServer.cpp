/*
 * A scripted FTP server for tests, built on Qt sockets. accept() gives each control connection a
 * Session keyed by its socket; readCommands() splits the incoming lines and answer() replies
 * according to the current settings. EPSV or PASV opens a fresh passive listener for the session
 * through openPassive(). RETR marks the session as retrieving, and transferWhenConnected() waits
 * for the data connection before transfer() sends the content from the REST offset. Settings are
 * read when each command is answered, so a setting applies to commands received after it is made.
 */
#include "HostileFtpServer.h"

#include <QTcpServer>
#include <QTcpSocket>

HostileFtpServer::HostileFtpServer(QObject *parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &HostileFtpServer::accept);
}

HostileFtpServer::~HostileFtpServer()
{
    // Disconnects this object's handlers from the sockets still open, so closing them later cannot
    // call the lambdas that use m_sessions.
    for (QTcpSocket *control : m_sessions.keys())
        control->disconnect(this);
}

bool HostileFtpServer::start()
{
    // Port 0 lets the system pick a free port; port() reads it back.
    if (!m_server->listen(QHostAddress::LocalHost, 0)) {
        m_error = m_server->errorString();
        return false;
    }
    return true;
}

quint16 HostileFtpServer::port() const
{
    return m_server->serverPort();
}

QUrl HostileFtpServer::url(const QString &path) const
{
    QUrl url;
    url.setScheme(QStringLiteral("ftp"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(port());
    url.setPath(path);
    return url;
}

void HostileFtpServer::cutTransfers(int count, qint64 bytes)
{
    m_cutCount = count;
    m_cutBytes = bytes;
}

void HostileFtpServer::namePassiveAddress(const QHostAddress &address)
{
    m_passiveAddress = address;
    m_epsvRefused = true;
}

bool HostileFtpServer::received(const QByteArray &verb) const
{
    for (const QByteArray &line : m_commands) {
        // Only the first word is compared, upper-cased, so received("RETR") matches "retr
        // file.bin"; verb itself must be given in upper case.
        if (line.split(' ').first().toUpper() == verb)
            return true;
    }
    return false;
}

void HostileFtpServer::accept()
{
    // Takes every pending connection, because one newConnection signal may stand for several.
    while (QTcpSocket *control = m_server->nextPendingConnection()) {
        ++m_controlConnections;
        m_sessions.insert(control, Session());
        connect(control, &QTcpSocket::readyRead, this, [this, control] { readCommands(control); });
        connect(control, &QTcpSocket::disconnected, this, [this, control] {
            // take() removes the session, so the lambdas in transferWhenConnected() and
            // transfer(), which check contains(), see that it is gone.
            Session session = m_sessions.take(control);
            delete session.passive;
            control->deleteLater();
        });
        // The greeting is withheld only when stayQuietAt() was given an empty verb; a quiet verb
        // that is not empty still lets the greeting through.
        if (!m_quiet || !m_quietAt.isEmpty())
            control->write("220 hostile test server\r\n");
    }
}

void HostileFtpServer::readCommands(QTcpSocket *control)
{
    while (control->canReadLine()) {
        QByteArray line = control->readLine();
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        m_commands.append(line);
        const int blank = line.indexOf(' ');
        // The verb is upper-cased and the argument is everything after the first space: "rest 500"
        // gives "REST" and "500".
        const QByteArray command = (blank < 0 ? line : line.left(blank)).toUpper();
        answer(control, command, blank < 0 ? QByteArray() : line.mid(blank + 1));
    }
}

void HostileFtpServer::answer(QTcpSocket *control, const QByteArray &command, const QByteArray &argument)
{
    Session &session = m_sessions[control];
    // Silence takes priority over canned answers and over every built-in reply.
    if (m_quiet && command == m_quietAt)
        return;
    if (m_cannedAnswers.contains(command)) {
        QByteArray canned = m_cannedAnswers.value(command);
        // A canned EPSV or PASV answer still opens a passive listener, so the client has somewhere
        // to connect; if none opens, "{port}" stays in the text.
        if ((command == "EPSV" || command == "PASV") && openPassive(session))
            canned.replace("{port}", QByteArray::number(session.passive->serverPort()));
        control->write(canned);
        return;
    }
    if (command == "USER") {
        control->write("331 any password will do\r\n");
    } else if (command == "PASS") {
        control->write("230 logged in\r\n");
    } else if (command == "TYPE") {
        control->write("200 type set\r\n");
    } else if (command == "SIZE") {
        // A negative announced size, the default -1, means the content's real size.
        const qint64 size = m_announcedSize >= 0 ? m_announcedSize : m_content.size();
        control->write(m_sizeRefused ? QByteArray("550 SIZE not allowed\r\n")
                                     : "213 " + QByteArray::number(size) + "\r\n");
    } else if (command == "EPSV" && !m_epsvRefused && openPassive(session)) {
        control->write("229 Entering Extended Passive Mode (|||" + QByteArray::number(session.passive->serverPort())
                       + "|)\r\n");
    } else if (command == "PASV" && openPassive(session)) {
        const quint32 address = m_passiveAddress.toIPv4Address();
        const quint16 dataPort = session.passive->serverPort();
        control->write("227 Entering Passive Mode (" + QByteArray::number(address >> 24) + ','
                       + QByteArray::number((address >> 16) & 0xff) + ',' + QByteArray::number((address >> 8) & 0xff)
                       + ',' + QByteArray::number(address & 0xff) + ',' + QByteArray::number(dataPort >> 8) + ','
                       + QByteArray::number(dataPort & 0xff) + ")\r\n");
    } else if (command == "REST") {
        // A non-numeric argument gives offset 0.
        session.restart = argument.toLongLong();
        control->write("350 restarting at " + argument + "\r\n");
    } else if (command == "RETR" && session.passive) {
        control->write("150 opening data connection\r\n");
        session.retrieving = true;
        transferWhenConnected(control);
    } else if (command == "HELP" && m_helpAnswered) {
        control->write("214 SIZE REST EPSV PASV RETR\r\n");
    } else if (command == "QUIT") {
        control->write("221 bye\r\n");
        control->disconnectFromHost();
    } else {
        control->write("502 not implemented\r\n");
    }
}

bool HostileFtpServer::openPassive(Session &session)
{
    // Each EPSV or PASV replaces the session's earlier listener and drops any data socket taken
    // from it.
    delete session.passive;
    session.passive = nullptr;
    session.data = nullptr;
    // With a decoy address, the listener and the trap must share one port number on two addresses;
    // when the trap cannot bind that port, the pair is dropped and another is tried, up to 20
    // times.
    const bool decoy = m_passiveAddress != QHostAddress(QHostAddress::LocalHost);
    for (int attempt = 0; attempt < 20; ++attempt) {
        auto *listener = new QTcpServer(this);
        if (!listener->listen(QHostAddress::LocalHost, 0)) {
            delete listener;
            continue;
        }
        if (!decoy) {
            session.passive = listener;
            return true;
        }
        auto *trap = new QTcpServer(this);
        if (trap->listen(m_passiveAddress, listener->serverPort())) {
            // The trap only counts and greets intruders and never reads from them; it stays until
            // this object is destroyed.
            connect(trap, &QTcpServer::newConnection, this, [this, trap] {
                while (QTcpSocket *intruder = trap->nextPendingConnection()) {
                    ++m_decoyConnections;
                    intruder->write("SSH-2.0-decoy\r\n");
                }
            });
            m_decoys.append(trap);
            session.passive = listener;
            return true;
        }
        delete trap;
        delete listener;
    }
    return false;
}

void HostileFtpServer::transferWhenConnected(QTcpSocket *control)
{
    Session &session = m_sessions[control];
    // A connection that is already waiting or accepted is served at once. Otherwise newConnection
    // serves it, but only while the session still exists and is still retrieving.
    if (session.passive->hasPendingConnections() || session.data) {
        transfer(control, session);
        return;
    }
    connect(session.passive, &QTcpServer::newConnection, this, [this, control] {
        if (m_sessions.contains(control) && m_sessions[control].retrieving)
            transfer(control, m_sessions[control]);
    });
}

void HostileFtpServer::transfer(QTcpSocket *control, Session &session)
{
    if (!session.data)
        session.data = session.passive->nextPendingConnection();
    // Nothing accepted yet: the session stays retrieving for the next newConnection.
    if (!session.data)
        return;
    session.retrieving = false;
    // An offset past the end sends nothing; with 1000 bytes of content, REST 400 sends bytes 400
    // to 999.
    QByteArray slice = m_content.mid(int(qMin<qint64>(session.restart, m_content.size())));
    // The count covers transfers of all sessions together, so cutTransfers(1, 500) truncates only
    // the very first transfer, to 500 bytes.
    if (m_transfers++ < m_cutCount)
        slice.truncate(int(qMin<qint64>(m_cutBytes, slice.size())));
    // The REST offset applies to one transfer only.
    session.restart = 0;
    QTcpSocket *data = session.data;
    session.data = nullptr;
    if (m_keepDataOpen) {
        // Closed with its session.
        data->write(slice);
        control->write("226 transfer complete\r\n");
        return;
    }
    // 226 is sent once the data connection has closed after its bytes were flushed, and only if
    // the control connection still exists.
    connect(data, &QTcpSocket::disconnected, this, [this, control, data] {
        if (m_sessions.contains(control))
            control->write("226 transfer complete\r\n");
        data->deleteLater();
    });
    data->write(slice);
    data->disconnectFromHost();
}

/*
 * Runs a pyftpdlib server as a child python3 process for tests and waits until clients can use it.
 * start() passes the root, user, password and the anonymous choice as script arguments, reads the
 * port that the script prints as its first line of standard output, then connects to check that
 * the server sends a 220 greeting. Any failure leaves a message for errorString() and stops the
 * process. url() builds addresses from the port that start() read, which is 0 before start().
 */
#include "FtpServerFixture.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QTcpSocket>

namespace {

// Binds port 0 and tells the port it got, so that no port is guessed.
const char serverScript[] = R"(
import logging, sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer
logging.basicConfig(level=logging.WARNING)
root, user, password, anonymous = sys.argv[1:5]
authorizer = DummyAuthorizer()
authorizer.add_user(user, password, root, perm="elradfmwMT")
if anonymous == "yes":
    authorizer.add_anonymous(root)
FTPHandler.authorizer = authorizer
server = FTPServer(("127.0.0.1", 0), FTPHandler)
print("port %d" % server.address[1], flush=True)
server.serve_forever()
)";

QString pythonProgram()
{
    // Debian's own interpreter: pyftpdlib is installed for it, not for others on PATH.
    const QString system = QStringLiteral("/usr/bin/python3");
    // Falls back to whichever python3 PATH finds when the system interpreter is absent.
    return QFileInfo::exists(system) ? system : QStringLiteral("python3");
}

} // namespace

FtpServerFixture::FtpServerFixture(const QString &rootDirectory, const QString &user, const QString &password)
    : m_root(rootDirectory)
    , m_user(user)
    , m_password(password)
{
}

FtpServerFixture::~FtpServerFixture()
{
    stop();
}

bool FtpServerFixture::start(int timeoutMs)
{
    // One deadline covers starting the process, waiting for the port line and waiting for the
    // greeting, so timeoutMs bounds the whole start, not each step.
    QDeadlineTimer deadline(timeoutMs);
    // Standard error is kept apart so that the port line is the first line read, and so that error
    // output can be quoted when the server never prints it.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start(pythonProgram(), {QStringLiteral("-c"), QString::fromLatin1(serverScript),
                                      m_root, m_user, m_password,
                                      m_anonymous ? QStringLiteral("yes") : QStringLiteral("no")});
    if (!m_process.waitForStarted(int(deadline.remainingTime()))) {
        m_error = QStringLiteral("cannot start python3: ") + m_process.errorString();
        return false;
    }
    while (!m_process.canReadLine()) {
        // The wait is never given 0 or a negative time, which Qt's wait calls treat as no wait or
        // as no limit.
        if (deadline.hasExpired() || !m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())))) {
            m_error = QStringLiteral("the FTP server did not start: ")
                + QString::fromLocal8Bit(m_process.readAllStandardError());
            stop();
            return false;
        }
    }
    const QByteArray line = m_process.readLine().trimmed();
    // mid(5) skips "port ", so "port 40123" gives 40123; a missing or non-numeric number gives 0,
    // which the check below rejects along with a wrong prefix.
    m_port = quint16(line.mid(5).toUInt());
    if (!line.startsWith("port ") || m_port == 0) {
        m_error = QStringLiteral("unexpected output of the FTP server: ") + QString::fromLocal8Bit(line);
        stop();
        return false;
    }
    // The printed port only shows that the socket is bound, because the script prints before
    // serving; the 220 greeting shows that the server loop answers clients.
    QTcpSocket probe;
    probe.connectToHost(QStringLiteral("127.0.0.1"), m_port);
    if (!probe.waitForConnected(int(qMax<qint64>(1, deadline.remainingTime())))
        || !probe.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())))
        || !probe.readAll().startsWith("220")) {
        m_error = QStringLiteral("the FTP server does not greet: ") + probe.errorString();
        stop();
        return false;
    }
    return true;
}

void FtpServerFixture::stop()
{
    // Returns early when the process never started or has already ended, so the destructor may
    // follow a failed start.
    if (m_process.state() == QProcess::NotRunning)
        return;
    // SIGTERM first, then SIGKILL if the process is still alive after 3 s, with a second 3 s wait
    // to reap it.
    m_process.terminate();
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

quint16 FtpServerFixture::port() const
{
    return m_port;
}

void FtpServerFixture::setAnonymousAllowed(bool allowed)
{
    m_anonymous = allowed;
}

QString FtpServerFixture::user() const
{
    return m_user;
}

QString FtpServerFixture::password() const
{
    return m_password;
}

QString FtpServerFixture::errorString() const
{
    return m_error;
}

QUrl FtpServerFixture::url(const QString &path, bool withCredentials) const
{
    QUrl url;
    url.setScheme(QStringLiteral("ftp"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(m_port);
    url.setPath(path);
    // Without credentials the URL logs in anonymously, which fails after
    // setAnonymousAllowed(false).
    if (withCredentials) {
        url.setUserName(m_user);
        url.setPassword(m_password);
    }
    return url;
}

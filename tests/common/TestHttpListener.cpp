/*
 * Accepts connections for the test server, wrapping each in TLS once loadTls has supplied a
 * certificate and key, and hands each socket to a new TestHttpConnection that it parents.
 */
#include "TestHttpListener.h"

#include "TestHttpConnection.h"
#include "TestHttpServer.h"

#include <QFile>
#include <QSslSocket>

TestHttpListener::TestHttpListener(TestHttpServer *server)
    : m_server(server)
{
}

bool TestHttpListener::loadTls(const QString &certificatePath, const QString &keyPath, QString *error)
{
    const QList<QSslCertificate> certificates = QSslCertificate::fromPath(certificatePath);
    QFile keyFile(keyPath);
    if (certificates.isEmpty() || !keyFile.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read the server certificate or key");
        return false;
    }
    const QByteArray keyPem = keyFile.readAll();
    m_certificate = certificates.first();
    // The key is tried as EC first, then RSA; a key in neither form is an error.
    m_key = QSslKey(keyPem, QSsl::Ec);
    if (m_key.isNull())
        m_key = QSslKey(keyPem, QSsl::Rsa);
    if (m_key.isNull()) {
        *error = QStringLiteral("unsupported server key");
        return false;
    }
    return true;
}

void TestHttpListener::incomingConnection(qintptr descriptor)
{
    QTcpSocket *socket;
    // With no certificate loaded, connections stay plain HTTP.
    if (m_certificate.isNull()) {
        socket = new QTcpSocket;
        socket->setSocketDescriptor(descriptor);
    } else {
        auto *sslSocket = new QSslSocket;
        sslSocket->setSocketDescriptor(descriptor);
        sslSocket->setLocalCertificate(m_certificate);
        sslSocket->setPrivateKey(m_key);
        // No client certificate is requested or checked, and the handshake starts before any
        // request is read.
        sslSocket->setPeerVerifyMode(QSslSocket::VerifyNone);
        sslSocket->startServerEncryption();
        socket = sslSocket;
    }
    // Turns off Nagle's algorithm so small test writes leave at once.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    new TestHttpConnection(socket, m_server, m_server->connectionOpened(), this);
}

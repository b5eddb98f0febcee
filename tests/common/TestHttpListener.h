#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>

class TestHttpServer;

// The listening socket of TestHttpServer; lives in the server's thread and
// owns the connections it accepts.
class TestHttpListener : public QTcpServer
{
    Q_OBJECT
public:
    explicit TestHttpListener(TestHttpServer *server);
    // Empty paths: plain HTTP.
    bool loadTls(const QString &certificatePath, const QString &keyPath, QString *error);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    TestHttpServer *m_server;
    QSslCertificate m_certificate;
    QSslKey m_key;
};

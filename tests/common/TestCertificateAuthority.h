#pragma once

#include <QSslCertificate>
#include <QString>
#include <QTemporaryDir>

// A certificate authority made with the openssl command in a temporary
// directory: the CA, a server certificate for 127.0.0.1 and localhost signed by
// it, and a self-signed server certificate that no client trusts.
// Clients trust the CA once trustByDefault() has run (it adds the CA to
// QSslConfiguration::defaultConfiguration(), which every later request uses).
class TestCertificateAuthority
{
public:
    TestCertificateAuthority();
    bool isValid() const;
    QString errorString() const;

    QString caCertificatePath() const;
    QString serverCertificatePath() const;
    QString serverKeyPath() const;
    QString untrustedCertificatePath() const;
    QString untrustedKeyPath() const;

    QSslCertificate caCertificate() const;
    void trustByDefault() const;

private:
    bool openssl(const QStringList &arguments);
    QString path(const QString &name) const;

    QTemporaryDir m_dir;
    bool m_valid = false;
    QString m_error;
};

/*
 * Builds a throwaway set of certificates in a temporary directory by running the openssl command
 * line tool: a CA, a server key and certificate signed by that CA, and a separate self-signed
 * certificate with the same names. The constructor runs every step, and isValid() and
 * errorString() report the outcome. The path getters only join fixed file names onto the
 * directory. trustByDefault() loads the CA from disk into Qt's process-wide default TLS
 * configuration.
 */
#include "TestCertificateAuthority.h"

#include <QFile>
#include <QProcess>
#include <QSslConfiguration>

namespace {

// Arguments shared by every key-generating req call: a fresh P-256 elliptic-curve key, written
// without a passphrase (-nodes) so the test server can load it directly.
const QStringList ecKey = {QStringLiteral("-newkey"), QStringLiteral("ec"),
                           QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
                           QStringLiteral("-nodes")};
const QString loopbackNames = QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost");

} // namespace

TestCertificateAuthority::TestCertificateAuthority()
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary directory");
        return;
    }
    // This file is read later by the signing step through -extfile and marks the server
    // certificate as a non-CA leaf for TLS server authentication.
    QFile extensions(path(QStringLiteral("server.ext")));
    if (!extensions.open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("cannot write the extension file");
        return;
    }
    extensions.write("basicConstraints=CA:FALSE\n"
                     "keyUsage=digitalSignature,keyEncipherment\n"
                     "extendedKeyUsage=serverAuth\n"
                     + loopbackNames.toLatin1() + '\n');
    extensions.close();

    // The four runs are chained with &&, so the first failure stops the rest and leaves its
    // message in m_error. The CA must exist before the server request is signed with it: CA,
    // server key and CSR, CSR signed with serial 2, then the untrusted self-signed certificate,
    // each valid for 3 days.
    m_valid = openssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ecKey
                      + QStringList{QStringLiteral("-keyout"), path(QStringLiteral("ca.key")),
                                    QStringLiteral("-out"), caCertificatePath(),
                                    QStringLiteral("-days"), QStringLiteral("3"),
                                    QStringLiteral("-subj"), QStringLiteral("/CN=Kestrune Test CA"),
                                    QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
                                    QStringLiteral("-addext"), QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")})
        && openssl(QStringList{QStringLiteral("req")} + ecKey
                   + QStringList{QStringLiteral("-keyout"), serverKeyPath(),
                                 QStringLiteral("-out"), path(QStringLiteral("server.csr")),
                                 QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")})
        && openssl({QStringLiteral("x509"), QStringLiteral("-req"),
                    QStringLiteral("-in"), path(QStringLiteral("server.csr")),
                    QStringLiteral("-CA"), caCertificatePath(),
                    QStringLiteral("-CAkey"), path(QStringLiteral("ca.key")),
                    QStringLiteral("-set_serial"), QStringLiteral("2"),
                    QStringLiteral("-days"), QStringLiteral("3"),
                    QStringLiteral("-extfile"), path(QStringLiteral("server.ext")),
                    QStringLiteral("-out"), serverCertificatePath()})
        && openssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ecKey
                   + QStringList{QStringLiteral("-keyout"), untrustedKeyPath(),
                                 QStringLiteral("-out"), untrustedCertificatePath(),
                                 QStringLiteral("-days"), QStringLiteral("3"),
                                 QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                                 QStringLiteral("-addext"), loopbackNames});
}

// Runs openssl synchronously for up to 30 seconds; output and error streams are merged so a
// failure message carries whatever openssl printed, prefixed with its subcommand, e.g. "openssl
// req failed: ...".
bool TestCertificateAuthority::openssl(const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("openssl"), arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        m_error = QStringLiteral("openssl %1 failed: %2%3")
                      .arg(arguments.first(), process.errorString(), QString::fromLocal8Bit(process.readAll()));
        return false;
    }
    return true;
}

bool TestCertificateAuthority::isValid() const
{
    return m_valid;
}

QString TestCertificateAuthority::errorString() const
{
    return m_error;
}

QString TestCertificateAuthority::path(const QString &name) const
{
    return m_dir.filePath(name);
}

QString TestCertificateAuthority::caCertificatePath() const
{
    return path(QStringLiteral("ca.pem"));
}

QString TestCertificateAuthority::serverCertificatePath() const
{
    return path(QStringLiteral("server.pem"));
}

QString TestCertificateAuthority::serverKeyPath() const
{
    return path(QStringLiteral("server.key"));
}

QString TestCertificateAuthority::untrustedCertificatePath() const
{
    return path(QStringLiteral("untrusted.pem"));
}

QString TestCertificateAuthority::untrustedKeyPath() const
{
    return path(QStringLiteral("untrusted.key"));
}

QSslCertificate TestCertificateAuthority::caCertificate() const
{
    // An empty list, such as a missing or unreadable file, yields a null QSslCertificate.
    const QList<QSslCertificate> certificates = QSslCertificate::fromPath(caCertificatePath());
    return certificates.isEmpty() ? QSslCertificate() : certificates.first();
}

void TestCertificateAuthority::trustByDefault() const
{
    // This changes the default for the whole process, so only sockets configured after this call
    // see the added CA.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificate(caCertificate());
    QSslConfiguration::setDefaultConfiguration(configuration);
}

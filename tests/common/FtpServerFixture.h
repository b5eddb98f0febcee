#pragma once

#include <QProcess>
#include <QString>
#include <QUrl>

// A real FTP server (Debian's python3-pyftpdlib) on 127.0.0.1 serving one
// directory to anonymous users (read only; can be turned off) and to one user
// with a password (full rights). Stopped by the destructor.
//
//     FtpServerFixture ftp(dir.path());
//     QVERIFY2(ftp.start(), qPrintable(ftp.errorString()));
//     ftp.url("/file.bin")          // ftp://127.0.0.1:<port>/file.bin, anonymous
//     ftp.url("/file.bin", true)    // with the user and password in the URL
class FtpServerFixture
{
public:
    explicit FtpServerFixture(const QString &rootDirectory,
                              const QString &user = QStringLiteral("kestrune"),
                              const QString &password = QStringLiteral("secret"));
    ~FtpServerFixture();
    FtpServerFixture(const FtpServerFixture &) = delete;
    FtpServerFixture &operator=(const FtpServerFixture &) = delete;

    // Before start(): false lets only the user with the password in.
    void setAnonymousAllowed(bool allowed);
    // Returns once the server accepts connections, or false after timeoutMs.
    bool start(int timeoutMs = 15000);
    void stop();
    quint16 port() const;
    QString user() const;
    QString password() const;
    QString errorString() const;
    QUrl url(const QString &path, bool withCredentials = false) const;

private:
    QString m_root;
    QString m_user;
    QString m_password;
    QProcess m_process;
    quint16 m_port = 0;
    bool m_anonymous = true;
    QString m_error;
};

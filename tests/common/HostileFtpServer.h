#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QUrl>

class QTcpServer;
class QTcpSocket;

// A small FTP server on 127.0.0.1 that misbehaves on request: it serves one
// content to any login and any path, records every command line it reads,
// and can lie about the size, cut transfers short, refuse SIZE or EPSV and
// name another address in its PASV answer. Runs in the test's thread.
//
//     HostileFtpServer ftp;
//     QVERIFY2(ftp.start(), qPrintable(ftp.errorString()));
//     ftp.setContent(payload);
//     ftp.announceSize(1000);                        // SIZE says 1000 whatever is sent
//     ftp.cutTransfers(1, 500);                      // the first transfer ends after 500 bytes
//     ftp.namePassiveAddress(QHostAddress("127.0.0.2"));  // with EPSV refused
//     ftp.answerWith("SIZE", "213-size\r\n213 1000\r\n");  // a canned answer ("{port}": the passive port)
//     ftp.keepDataConnectionsOpen();                 // 226 after the bytes, the data connection stays
//     ftp.commands()                                 // every line received, without CR LF
class HostileFtpServer : public QObject
{
    Q_OBJECT
public:
    explicit HostileFtpServer(QObject *parent = nullptr);
    ~HostileFtpServer() override;

    bool start();
    QString errorString() const { return m_error; }
    quint16 port() const;
    QUrl url(const QString &path) const;

    // RETR sends the content from the REST offset on.
    void setContent(const QByteArray &content) { m_content = content; }
    // SIZE answers this instead of the content's size.
    void announceSize(qint64 size) { m_announcedSize = size; }
    void refuseSize() { m_sizeRefused = true; }
    void refuseEpsv() { m_epsvRefused = true; }
    // HELP is answered with 502 unless this is set.
    void answerHelp() { m_helpAnswered = true; }
    // The first count transfers end after at most bytes bytes, and are
    // still reported complete on the control connection.
    void cutTransfers(int count, qint64 bytes);
    // EPSV is refused and PASV names address; a decoy listens there on the
    // same port and sends an SSH banner to whoever connects.
    void namePassiveAddress(const QHostAddress &address);

    // Commands with this verb get exactly these bytes as their answer; in
    // the answer to EPSV or PASV "{port}" becomes the passive port.
    void answerWith(const QByteArray &verb, const QByteArray &answer) { m_cannedAnswers.insert(verb, answer); }
    // Transfers send all their bytes and 226 but leave the data connection open.
    void keepDataConnectionsOpen() { m_keepDataOpen = true; }

    // Commands with this verb get no answer; "" withholds the greeting.
    void stayQuietAt(const QByteArray &verb) { m_quietAt = verb; m_quiet = true; }

    QList<QByteArray> commands() const { return m_commands; }
    bool received(const QByteArray &verb) const;
    int decoyConnections() const { return m_decoyConnections; }
    int controlConnections() const { return m_controlConnections; }

private:
    struct Session {
        QTcpServer *passive = nullptr;
        QTcpSocket *data = nullptr;
        qint64 restart = 0;
        bool retrieving = false;
    };

    void accept();
    void readCommands(QTcpSocket *control);
    void answer(QTcpSocket *control, const QByteArray &command, const QByteArray &argument);
    bool openPassive(Session &session);
    void transferWhenConnected(QTcpSocket *control);
    void transfer(QTcpSocket *control, Session &session);

    QTcpServer *m_server = nullptr;
    QHash<QTcpSocket *, Session> m_sessions;
    QList<QTcpServer *> m_decoys;
    QByteArray m_content;
    qint64 m_announcedSize = -1;
    bool m_sizeRefused = false;
    bool m_epsvRefused = false;
    bool m_helpAnswered = false;
    int m_cutCount = 0;
    qint64 m_cutBytes = 0;
    int m_transfers = 0;
    QHostAddress m_passiveAddress = QHostAddress(QHostAddress::LocalHost);
    QHash<QByteArray, QByteArray> m_cannedAnswers;
    bool m_keepDataOpen = false;
    QByteArray m_quietAt;
    bool m_quiet = false;
    QList<QByteArray> m_commands;
    int m_decoyConnections = 0;
    int m_controlConnections = 0;
    QString m_error;
};

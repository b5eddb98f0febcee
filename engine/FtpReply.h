#ifndef FTPREPLY_H
#define FTPREPLY_H

#include <QByteArray>
#include <QNetworkReply>
#include <QTimer>

class QTcpSocket;

// One FTP download as a network reply, so that a segment reads it like an
// HTTP one: a passive-mode client with its own control and data connections.
//
// The data connection goes only to the control connection's peer: the
// address in a PASV answer is ignored, so a server cannot point the client
// at another host. EPSV is tried first. A Range header becomes REST; the
// answer then carries "Content-Range" like an HTTP 206, with the size SIZE
// announced. Where the range reaches the end of the file, the last byte is
// held back until the data connection has closed with exactly the announced
// size and the server confirmed the transfer (or, confirmed, exactly that
// size arrived on a connection the server leaves open), so that a short or
// overlong transfer is reported as an error, never as a whole file. A
// multi-line answer is read by its last line; a line over 8 KiB fails the
// reply.
class FtpReply : public QNetworkReply
{
    Q_OBJECT
public:
    FtpReply(const QNetworkRequest &request, QObject *parent = nullptr);
    ~FtpReply() override;

    void abort() override;
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    void setReadBufferSize(qint64 size) override;

    // Waiting longer than this for a connection or an answer fails the reply.
    static constexpr int AnswerTimeoutMs = 30000;
    void setAnswerTimeout(int milliseconds) { m_answerTimer.setInterval(milliseconds); }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    enum class Step { Greeting, User, Password, Type, Size, Epsv, Pasv, Rest, Retr, Transfer, Closed };

    void begin();
    void send(const QByteArray &command, Step next);
    void readControl();
    void refuseLongLine();
    void handleAnswer(int code, const QByteArray &text);
    void afterLogin();
    void afterSize(int code, const QByteArray &text);
    void openDataConnection(quint16 port);
    void startRetrieve();
    void publishMetaData();
    void onDataArrived();
    void dataEnded();
    void tryToFinish();
    void refuseLogin();
    void finishWith(NetworkError code, const QString &message);
    void closeConnections();
    void armTimerForTransfer();
    qint64 deliverable() const;
    qint64 received() const;

    QTcpSocket *m_control = nullptr;
    QTcpSocket *m_data = nullptr;
    QTimer m_answerTimer;
    Step m_step = Step::Greeting;
    // From the Range header: first byte, and last byte wanted (-1: to the end).
    qint64 m_offset = 0;
    qint64 m_last = -1;
    qint64 m_size = -1;
    // Bytes this reply is to deliver; -1 while unknown.
    qint64 m_wanted = -1;
    qint64 m_delivered = 0;
    bool m_reachesEnd = true;
    bool m_published = false;
    bool m_rangeAsked = false;
    bool m_dataConnected = false;
    bool m_dataEnded = false;
    bool m_transferConfirmed = false;
    // Finished without error: the held-back last byte may go.
    bool m_complete = false;
    // What arrived is not the file's (more than announced): nothing more goes out.
    bool m_discard = false;
    bool m_done = false;
    QByteArray m_multiLineCode;
};

#endif

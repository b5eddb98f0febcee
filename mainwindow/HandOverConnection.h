#ifndef HANDOVERCONNECTION_H
#define HANDOVERCONNECTION_H

#include <QElapsedTimer>
#include <QObject>
#include <QString>

class QLocalSocket;
class QTimer;

// The running instance's side of one hand-over: reads the framed text, has
// it journaled, acknowledges it once the journal holds it, and passes it on
// only when the later start confirms, which it does only while it still
// waits. A start that gave up and reported failure so never has its download
// started behind its back.
class HandOverConnection : public QObject
{
    Q_OBJECT
public:
    // Takes the socket; the connection deletes itself when the socket closes.
    HandOverConnection(QLocalSocket *socket, int confirmationDeadlineMs, QObject *parent = nullptr);
    // Reads what already came; call once the signals are connected.
    void start();

    // The frame is journaled under token; acknowledgement waits for acknowledge().
    void journaled(const QString &token);
    // The journal holds the frame on disk: the later start may now go.
    void acknowledge();
    // Ends a hand-over not yet acknowledged, unanswered.
    void refuse();
    // Ends a connection that sent no whole frame yet, telling it to connect
    // again: its place is wanted by one waiting behind it.
    void turnAway();
    // How long no byte of the frame came; -1 once the frame is whole, or
    // while bytes it sent wait to be read.
    qint64 silentMs() const;

    // A start writes its frame as soon as it is connected; one that does not
    // within this long only holds a descriptor.
    static const int frameDeadlineMs = 1500;
    // After the acknowledgement the start answers at once, unless it gave up.
    static const int confirmationDeadlineMs = 5000;

signals:
    void frameRead(HandOverConnection *connection, const QString &message);
    void messageTaken(const QString &token, const QString &message);
    // Journaled, but the start went without confirming.
    void abandoned(const QString &token);
    // The socket is closed; the object goes on the next turn of the event loop.
    void ended();

private:
    enum State { ReadingFrame, AwaitingJournal, AwaitingConfirmation, Finished };

    void readAvailable();
    bool readFrame();
    void readConfirmation();
    void deadlinePassed();
    void closeUnconfirmed();
    void peerClosed();
    void finish(bool abort);
    bool bytesWaiting() const;

    QLocalSocket *socket;
    QTimer *deadline;
    const int confirmationDeadline;
    QElapsedTimer silence;
    QString message;
    QString token;
    State state = ReadingFrame;
};

#endif

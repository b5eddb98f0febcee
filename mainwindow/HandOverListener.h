#ifndef HANDOVERLISTENER_H
#define HANDOVERLISTENER_H

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <sys/types.h>

class HandOverConnection;
class HandOverJournal;
class QSocketNotifier;
class QTimer;

// Listens for later starts on a thread of its own: a start is answered within
// milliseconds however long the window's own work holds up its event loop.
// A start is acknowledged only once its text is journaled on disk; taken
// texts are only signalled, and the window's thread acts on them.
class HandOverListener : public QObject
{
    Q_OBJECT
public:
    explicit HandOverListener(HandOverJournal *journal, QObject *parent = nullptr);
    ~HandOverListener() override;

    // Runs on the listener's thread; empty on success, else the reason. The
    // record (when named) is written anew whenever the socket is.
    Q_INVOKABLE QString listen(const QString &socketPath, const QString &recordPath);
    // Takes no further hand-over: closes the socket and turns away whatever
    // was not acknowledged yet.
    Q_INVOKABLE void stop();

    // How long a start has to confirm after its acknowledgement; tests shorten it.
    void setConfirmationDeadline(int milliseconds) { confirmationDeadlineMs = milliseconds; }
    // How long a connection that sent nothing keeps its place while others
    // wait; tests shorten it to stand for a machine too loaded to go through
    // a round of connections within it.
    void setCrowdedFrameDeadline(int milliseconds) { crowdedFrameDeadlineMs = milliseconds; }

    // Connections served at once; more wait in the socket's queue.
    static const int maxConnections = 64;

signals:
    void messageTaken(const QString &token, const QString &message);

private:
    QString openSocket();
    void closeSocket();
    void keepListening();
    void acceptConnections();
    void pauseAccepting(int retryMs);
    bool connectionWaiting() const;
    // Turns away the connection silent longest; else how long until one may be.
    int makeRoom();
    void takeConnection(int descriptor);
    void journalFrame(HandOverConnection *connection, const QString &message);
    void acknowledgeBurst();
    void dropAbandoned(const QString &token);
    void connectionEnded();

    HandOverJournal *const journal;
    QString socketPath;
    QString recordPath;
    int listeningSocket = -1;
    dev_t socketDevice = 0;
    ino_t socketInode = 0;
    QSocketNotifier *notifier = nullptr;
    QTimer *watch = nullptr;
    int liveConnections = 0;
    int confirmationDeadlineMs;
    int crowdedFrameDeadlineMs;
    QList<QPointer<HandOverConnection>> awaitingJournal;
    bool burstScheduled = false;
    bool stopped = false;
};

#endif

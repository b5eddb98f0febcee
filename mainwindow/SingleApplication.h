#ifndef SINGLEAPPLICATION_H
#define SINGLEAPPLICATION_H

#include <QApplication>
#include <QLockFile>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

// The application object of the manager: one running instance per user and
// configuration directory. A lock file elects the first instance; it listens
// on a local socket, and later starts hand it one text message each.
class SingleApplication : public QApplication
{
    Q_OBJECT
public:
    SingleApplication(int &argc, char **argv);
    ~SingleApplication() override;

    // False when no folder of the user alone can hold the channel; the
    // process can then neither become the instance nor reach one.
    bool channelAvailable() const;
    // True when another instance owns the channel; the first call decides.
    bool isRunning();
    // Delivers a text to the running instance; true once it acknowledged.
    bool sendMessage(const QString &message, int timeoutMs);

    // Path of the local socket for the current user and configuration
    // directory; empty when channelDirectory() is.
    static QString channelName();
    // The lock that makes one instance: in the private cache (or configuration)
    // folder whatever $XDG_RUNTIME_DIR says, so that starts from sessions with
    // and without it still meet; beside the socket only when neither exists.
    static QString lockFilePath();
    // Where the socket and lock live: a folder only this user can enter, never
    // a shared one; empty when there is none.
    static QString channelDirectory();
    // $XDG_RUNTIME_DIR (runtimeFolder) when it is this user's and private,
    // else a folder "kestrune" of mode 0700 made under the first of
    // fallbackParents where that works; empty when none qualifies.
    static QString channelDirectory(const QString &runtimeFolder, const QStringList &fallbackParents);

signals:
    void messageReceived(const QString &message);

protected:
    void connectNotify(const QMetaMethod &signal) override;

private slots:
    void acceptConnections();
    void deliverPending();

private:
    enum Role { Undecided, FirstInstance, LaterInstance };

    void becomeFirstInstance();
    void readMessage(QLocalSocket *socket);
    static QByteArray frame(const QString &message);
    bool hasReceiver();

    Role role = Undecided;
    const QString channel;
    QLockFile lockFile;
    QLocalServer *server = nullptr;
    // Messages that came before anything listened to messageReceived.
    QStringList pending;
};

#endif

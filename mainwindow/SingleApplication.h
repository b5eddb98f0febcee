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

    // True when another instance owns the channel; the first call decides.
    bool isRunning();
    // Delivers a text to the running instance; true once it acknowledged.
    bool sendMessage(const QString &message, int timeoutMs);

    // Path of the local socket (the lock file adds ".lock") for the current
    // user and configuration directory.
    static QString channelName();
    // The user's own folder in the temporary folder when it is private, else
    // the temporary folder itself.
    static QString channelDirectory();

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
    QLockFile lockFile;
    QLocalServer *server = nullptr;
    // Messages that came before anything listened to messageReceived.
    QStringList pending;
};

#endif

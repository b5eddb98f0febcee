#ifndef HANDOVERLISTENER_H
#define HANDOVERLISTENER_H

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

// Listens for later starts on a thread of its own: a start is answered within
// milliseconds however long the window's own work holds up its event loop.
// Taken texts are only signalled; the window's thread acts on them.
class HandOverListener : public QObject
{
    Q_OBJECT
public:
    explicit HandOverListener(QObject *parent = nullptr);

    // Runs on the listener's thread; empty on success, else the reason.
    Q_INVOKABLE QString listen(const QString &socketPath);

signals:
    void messageTaken(const QString &message);

private:
    void acceptConnections();
    void takeConnection(QLocalSocket *socket);

    QLocalServer *server = nullptr;
};

#endif

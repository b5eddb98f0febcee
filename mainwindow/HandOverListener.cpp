#include "HandOverListener.h"

#include "HandOverConnection.h"

#include <QLocalServer>
#include <QLocalSocket>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
const int maxAcceptsPerTurn = 64;
}

HandOverListener::HandOverListener(QObject *parent)
    : QObject(parent)
{
}

QString HandOverListener::listen(const QString &socketPath)
{
    server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(socketPath))
        return server->errorString();
    connect(server, &QLocalServer::newConnection, this, &HandOverListener::acceptConnections);
    return QString();
}

void HandOverListener::acceptConnections()
{
    while (QLocalSocket *socket = server->nextPendingConnection())
        takeConnection(socket);
    // The server takes one connection per turn of the event loop; a burst of
    // starts would wait in line, so take all that wait.
    pollfd listening = {int(server->socketDescriptor()), POLLIN, 0};
    for (int taken = 0; taken < maxAcceptsPerTurn && ::poll(&listening, 1, 0) > 0; ++taken) {
        const int descriptor = ::accept4(listening.fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (descriptor < 0)
            break;
        auto *socket = new QLocalSocket;
        if (!socket->setSocketDescriptor(descriptor)) {
            ::close(descriptor);
            delete socket;
            continue;
        }
        takeConnection(socket);
    }
}

void HandOverListener::takeConnection(QLocalSocket *socket)
{
    auto *connection = new HandOverConnection(socket, this);
    connect(connection, &HandOverConnection::messageTaken, this, &HandOverListener::messageTaken);
    connection->start();
}

#ifndef HANDOVERCONNECTION_H
#define HANDOVERCONNECTION_H

#include <QObject>
#include <QString>

class QLocalSocket;

// The running instance's side of one hand-over: reads the framed text,
// acknowledges it at once, and passes it on only when the later start
// confirms, which it does only while it still waits. A start that gave up
// and reported failure so never has its download started behind its back.
class HandOverConnection : public QObject
{
    Q_OBJECT
public:
    // Takes the socket; the connection deletes itself when the socket closes.
    explicit HandOverConnection(QLocalSocket *socket, QObject *parent = nullptr);
    // Reads what already came; call once messageTaken is connected.
    void start();

    // A peer that stays silent longer than this is dropped.
    static const int idleLimitMs = 15000;

signals:
    void messageTaken(const QString &message);

private:
    void readAvailable();
    bool readFrame();
    void readConfirmation();

    QLocalSocket *socket;
    QString message;
    bool acknowledged = false;
    bool finished = false;
};

#endif

#ifndef REFUSEDREPLY_H
#define REFUSEDREPLY_H

#include <QNetworkReply>

// A request that is never sent: it finishes at once with the error and the
// reason it was given, the way a reply whose connection failed would.
class RefusedReply : public QNetworkReply
{
    Q_OBJECT
public:
    RefusedReply(const QNetworkRequest &request, QNetworkAccessManager::Operation operation, NetworkError error,
                 const QString &reason, QObject *parent = nullptr);

    void abort() override {}
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    void refuse();
};

#endif

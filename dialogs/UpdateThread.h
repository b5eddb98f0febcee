#ifndef UPDATETHREAD_H
#define UPDATETHREAD_H

#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

// Asks the update server, at most once a day unless the user asks, whether a
// newer version exists.
class UpdateThread : public QObject
{
    Q_OBJECT
public:
    explicit UpdateThread(QObject *parent = nullptr);
    ~UpdateThread() override;

    void checkForUpdate(bool manual);
    bool isCheckDue();
    // Whether the version text the server names is above the running one.
    static bool isNewer(const QString &serverVersion, const QString &runningVersion);

    QString currentVersion;
    QNetworkAccessManager *manager;
    bool manual = false;
    // Host (and port) of the update server, reached over HTTP.
    QString updateHost = QStringLiteral("kestrune.example.org");
    // A server that stays silent longer than this gives no answer.
    int transferTimeoutMs = 30000;

signals:
    void showUpdateDialog();
    void alreadyUptoDate();

public slots:
    void ready(QNetworkReply *reply);
};

#endif

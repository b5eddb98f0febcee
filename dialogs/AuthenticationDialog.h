#ifndef AUTHENTICATIONDIALOG_H
#define AUTHENTICATIONDIALOG_H

#include <QDialog>
#include <QList>

namespace Ui {
class AuthenticationDialog;
}

// Asks for a user name and password on behalf of the download in worker slot
// `downloadId`. Requests that arrive while one is being answered wait in
// order, so every download gets its own answer.
class AuthenticationDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AuthenticationDialog(QWidget *parent = nullptr);
    ~AuthenticationDialog() override;

    // Worker slot (0 to 39) whose download is being asked about.
    int downloadId = -10;

    // Slots still waiting for the prompt, oldest first.
    QList<int> pendingRequests() const;

signals:
    void authenticationParameters(QString user, QString password, int id);
    void cancelDownload(int id, QString message);

public slots:
    // Shows the prompt for `slot` now, or after the requests already waiting.
    void requestCredentials(int slot);

private slots:
    void on_ok_clicked();
    void on_cancel_clicked();
    void showNextRequest();

private:
    void askFor(int slot);

    Ui::AuthenticationDialog *ui;
    QList<int> waiting;
};

#endif

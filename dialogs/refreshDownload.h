#ifndef REFRESHDOWNLOAD_H
#define REFRESHDOWNLOAD_H

#include <QDialog>
#include <QString>

class QCloseEvent;

namespace Ui {
class refreshDownload;
}

// The link-renewal window: takes a new address and cookies for a download
// whose link expired.
class refreshDownload : public QDialog
{
    Q_OBJECT
public:
    explicit refreshDownload(QWidget *parent = nullptr);
    ~refreshDownload() override;

    void clearFields();

    Ui::refreshDownload *ui;
    // Carried by every signal; written by the main window before showDialog.
    int id = 0;
    // Read back only by the main window.
    int callerTag = 0;
    bool closeMeansPause = true;

signals:
    void resume(int id, QString url, QString cookies, QString referrer);
    void pause(int id);
    void cancel(int id);

public slots:
    void showDialog(QString url, QString cookies, QString referrer);
    void on_go_clicked();
    void on_url_textEdited(QString text);
    void on_cookieString_textEdited(QString text);
    void on_resume_clicked();
    void on_pause_clicked();
    void on_cancel_clicked();

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    static bool isWebAddress(const QString &text);
};

#endif

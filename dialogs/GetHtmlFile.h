#ifndef GETHTMLFILE_H
#define GETHTMLFILE_H

#include <QDialog>
#include <QPointer>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

namespace Ui {
class GetHtmlFile;
}

// Fetches one web page whose links the main window offers for download.
class GetHtmlFile : public QDialog
{
    Q_OBJECT
public:
    explicit GetHtmlFile(QWidget *parent = nullptr);
    ~GetHtmlFile() override;

    void clearForm();

    Ui::GetHtmlFile *ui;
    // Text of the page fetched, while it is handed over by reference.
    QString html;
    QNetworkAccessManager *manager;
    // A page is read whole; a larger answer (a big file typed by mistake) is
    // refused instead of filling the memory.
    qint64 largestPage = 64 * 1024 * 1024;
    // A silent server would keep Get disabled for good.
    int transferTimeoutMs = 60000;
    // Nor may a server that sends a byte now and then.
    int wholeTransferMs = 5 * 60000;

private:
    // The fetch Get started last; an earlier one is aborted, so that its page
    // can neither replace the newer one nor close the window under it.
    QPointer<QNetworkReply> currentReply;

signals:
    void fileDownloaded(QString &html);

public slots:
    void on_get_clicked();
    void finished(QNetworkReply *reply);
};

#endif

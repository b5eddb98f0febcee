#ifndef STARTDOWNLOAD_H
#define STARTDOWNLOAD_H

#include "AddMirrorDialog.h"
#include "engine/CategoryRule.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class DownloadParameters;
class QCloseEvent;
class QShowEvent;

namespace Ui {
class startDownload;
}

// The "New Download" dialog: the user reviews one download, and Start or
// Queue hands it to the main window through `startDownloading`.
class startDownload : public QDialog
{
    Q_OBJECT

public:
    explicit startDownload(QWidget *parent = nullptr);
    ~startDownload() override;

    // Copies the file-type lists once; later edits do not reach the dialog.
    void setCategories(const CategoryRule &rule);

    // URL line text read by the last Start or Queue.
    QString url;
    // Name given by setParam; "FIND_NAME" asks for a name derived from the URL.
    QString fileName;
    // Default download folder as the window last offered it, or as remembered.
    QString defaultDownDir;

    CategoryRule categories;

    // Queue confirmed the download; read and cleared by the window's start routine.
    bool queued = false;
    // The preference to keep every download in one folder, without categories.
    bool allSameDir = false;
    // The last use ended with a confirmed Start or Queue.
    bool accepted = false;
    // The user asked to remember the folder as the new default.
    bool saveDefaultDir = false;
    // The window's record of advanced options; not owned.
    DownloadParameters *downParm = nullptr;

    AddMirrorDialog mirrorDialog;

signals:
    void startDownloading(QString url, QString dir, QString fileName, int segments);
    // The dialog went out of sight, whichever way it was closed.
    void hidden();

public slots:
    void setParam(QString url, QString dir, QString fileName, int segIndex, QString sizeText,
                  DownloadParameters *downParm);
    void setParam(QString url, QString dir, QString fileName, int segIndex, QString sizeText);
    void updateUrl();
    QString find_category(QString fileName);
    QString generateFileName(QString url);
    void clearForm();

private slots:
    void on_ok_clicked();
    void on_queue_clicked();
    void on_cancel_clicked();
    void on_toolButton_clicked();
    void on_cookieFileButton_clicked();
    void on_addMirrorUrls_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;
    // Every opening starts at the address field.
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void confirm(bool queue);
    QString clipboardUrl() const;
    void showFileIcon(const QString &name);
    void showError(const QString &message);
    QString safeFileName(const QString &name, const QString &urlText);

    Ui::startDownload *ui;
};

#endif

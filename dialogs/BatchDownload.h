#ifndef BATCHDOWNLOAD_H
#define BATCHDOWNLOAD_H

#include "engine/CategoryRule.h"
#include "engine/YoutubeUrlInfo.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QCloseEvent;

namespace Ui {
class BatchDownload;
}

// Offers many links at once (a numbered pattern, an imported list, or the
// formats of a video page) and hands the kept ones to the main window.
class BatchDownload : public QDialog
{
    Q_OBJECT
public:
    explicit BatchDownload(QWidget *parent = nullptr);
    ~BatchDownload() override;

    // Copies the file-type lists once; later edits do not reach the dialog.
    void setCategories(const CategoryRule &rule);
    void setYoutubeLinks(QList<YoutubeUrlInfo> links);

    QString fileNameFromUrl(QString url) const;
    QString categoryOf(const QString &fileName) const;
    void applyFilter(const QString &word, bool on);
    void swapRows(int first, int second);
    // Empties the table and the entries behind it (they always go together)
    // and says whether the table is to hold video links.
    void resetEntries(bool videoLinks);

    // Entry i belongs to table row i.
    QStringList urls;
    CategoryRule categories;
    QStringList expandedUrls;
    // Set by Queue just before the signal; read and cleared by the window.
    bool queued = false;
    bool busy = false;
    // The table holds video links.
    bool youtubeFlag = false;
    // Rows the table takes at most (as many as the widest pattern gives): a
    // page full of links would otherwise take gigabytes in the table.
    int mostLinks = 100000;
    // The video id whose formats this dialog waits for; empty when none.
    QString awaitedVideoId;
    Ui::BatchDownload *ui;

signals:
    void startBatchDownload(QStringList urls, bool startNow, bool isYoutubeUrl);
    void parseYoutubeLink(QString videoId);

public slots:
    void on_up_clicked();
    void on_down_clicked();
    void on_del_clicked();
    void on_cancel_clicked();
    void on_ok_clicked();
    void on_queue_clicked();
    void on_images_toggled(bool on);
    void on_docs_toggled(bool on);
    void on_allFiles_toggled(bool on);
    void on_videos_toggled(bool on);
    void on_apps_toggled(bool on);
    void on_audio_toggled(bool on);
    void on_compressed_toggled(bool on);
    void on_others_toggled(bool on);
    void setUrls(QStringList urls);
    void on_tableWidget_cellClicked(int row, int column);
    void on_lineEdit_textEdited(QString text);
    void on_from_valueChanged(int value);
    void on_to_valueChanged(int value);
    void on_digits_valueChanged(int value);
    void on_parse_clicked();

    // Escape leaves like the close button, so rows and entries stay in step.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void setRowMark(int row, bool marked);
    bool hasBackground(int row, int column, Qt::GlobalColor colour) const;
    void categoryToggled(const QString &word, bool on);
    void removeRows(const QList<int> &rows);
    void showRowCount();
    void clearTable();
    void clearEntries();
    void expandPattern(const QString &text);
    bool expansionTooLarge(const QString &text, int width) const;
    void keepMarkedRowsAndSend(bool startNow);
};

#endif

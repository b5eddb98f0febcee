#ifndef DOWNINFODIALOG_H
#define DOWNINFODIALOG_H

#include <QDialog>

class CurrentDownloads;
class FinishedDownloads;

namespace Ui {
class DownInfoDialog;
}

// Shows one download of the current list or the history; OK writes the edited
// address and referrer back into the bound record.
class DownInfoDialog : public QDialog
{
    Q_OBJECT
public:
    explicit DownInfoDialog(QWidget *parent = nullptr);
    ~DownInfoDialog() override;

    void showCurrent(CurrentDownloads *record);
    void showFinished(FinishedDownloads *record);
    void resetFields();

    Ui::DownInfoDialog *ui;
    // Bound for write-back; not owned.
    CurrentDownloads *currentRecord = nullptr;
    FinishedDownloads *finishedRecord = nullptr;

public slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();

private:
    void fillFields(const QString &name, const QString &size, const QString &location, const QString &status,
                    const QString &url, const QString &referrer);
};

#endif

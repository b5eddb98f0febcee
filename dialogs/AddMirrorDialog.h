#ifndef ADDMIRRORDIALOG_H
#define ADDMIRRORDIALOG_H

#include <QDialog>
#include <QStringList>

namespace Ui {
class AddMirrorDialog;
}

// Collects further URLs of the same file, one per line. The New Download
// dialog owns one and reads `mirrors` after `updateUrl`.
class AddMirrorDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AddMirrorDialog(QWidget *parent = nullptr);
    ~AddMirrorDialog() override;

    // Mirror URLs of the last confirmation; kept by Cancel.
    QStringList mirrors;

signals:
    void updateUrl();

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();

private:
    Ui::AddMirrorDialog *ui;
};

#endif

#ifndef UPDATEDIALOG_H
#define UPDATEDIALOG_H

#include <QDialog>
#include <QString>

namespace Ui {
class UpdateDialog;
}

// The notice that a newer version is available.
class UpdateDialog : public QDialog
{
    Q_OBJECT
public:
    explicit UpdateDialog(QWidget *parent = nullptr);
    ~UpdateDialog() override;

    Ui::UpdateDialog *ui;
    // Where "Yes" sends the user.
    QString downloadPage = QStringLiteral("https://kestrune.example.org/download");

public slots:
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
};

#endif

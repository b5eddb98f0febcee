#ifndef ABOUTDIALOG_H
#define ABOUTDIALOG_H

#include <QDialog>

namespace Ui {
class AboutDialog;
}

// The about box: name, version and description, with credits and notices pages.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *parent = nullptr);
    ~AboutDialog() override;

    Ui::AboutDialog *ui;

public slots:
    void on_credits_button_clicked();
    void on_License_button_clicked();
    void on_close_button_clicked();
};

#endif

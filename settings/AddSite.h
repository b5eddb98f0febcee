#ifndef ADDSITE_H
#define ADDSITE_H

#include <QDialog>

namespace Ui {
class AddSite;
}

// The small window in which one site login is entered or replaced.
class AddSite : public QDialog
{
    Q_OBJECT
public:
    explicit AddSite(QWidget *parent = nullptr);
    ~AddSite() override;

    Ui::AddSite *ui;
    // The dialog replaces the login at editRow instead of adding one.
    bool editMode = false;
    int editRow = 0;

signals:
    void sendDetails(QString site, QString user, QString password, QString cookies, bool editMode);

private slots:
    void on_cancel_clicked();
    void on_add_clicked();
};

#endif

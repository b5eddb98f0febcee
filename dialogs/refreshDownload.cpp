#include "refreshDownload.h"
#include "ui_refreshDownload.h"

#include "DialogPlacement.h"

#include <QCloseEvent>

refreshDownload::refreshDownload(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::refreshDownload)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    DialogPlacement::fixAndCentre(this);
}

refreshDownload::~refreshDownload()
{
    delete ui;
}

void refreshDownload::showDialog(QString url, QString cookies, QString referrer)
{
    ui->url->setText(url);
    ui->cookieString->setText(cookies);
    ui->referrer->setText(referrer);
    show();
}

void refreshDownload::clearFields()
{
    ui->url->clear();
    ui->cookieString->clear();
    ui->referrer->clear();
    ui->infoLabel->clear();
}

void refreshDownload::on_go_clicked()
{
}

void refreshDownload::on_url_textEdited(QString)
{
}

void refreshDownload::on_cookieString_textEdited(QString)
{
}

void refreshDownload::on_resume_clicked()
{
    closeMeansPause = false;
    emit resume(id, ui->url->text(), ui->cookieString->text(), ui->referrer->text());
    clearFields();
    close();
}

void refreshDownload::on_pause_clicked()
{
    closeMeansPause = false;
    emit pause(id);
    clearFields();
    close();
}

void refreshDownload::on_cancel_clicked()
{
    closeMeansPause = false;
    emit cancel(id);
    clearFields();
    close();
}

void refreshDownload::closeEvent(QCloseEvent *event)
{
    if (closeMeansPause)
        emit pause(id);
    clearFields();
    closeMeansPause = true;
    event->accept();
}

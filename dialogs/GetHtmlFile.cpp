#include "GetHtmlFile.h"
#include "ui_GetHtmlFile.h"

#include "DialogPlacement.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

GetHtmlFile::GetHtmlFile(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::GetHtmlFile)
    , manager(new QNetworkAccessManager(this))
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    DialogPlacement::fixAndCentre(this);
    connect(manager, &QNetworkAccessManager::finished, this, &GetHtmlFile::finished);
}

GetHtmlFile::~GetHtmlFile()
{
    delete ui;
}

void GetHtmlFile::clearForm()
{
    ui->infoLabel->clear();
    ui->urlText->clear();
    ui->get->setEnabled(true);
}

void GetHtmlFile::on_get_clicked()
{
}

void GetHtmlFile::finished(QNetworkReply *reply)
{
    reply->deleteLater();
}

#include "BrowserIntegSetDialog.h"
#include "ui_BrowserIntegSetDialog.h"

#include "DialogPlacement.h"

BrowserIntegSetDialog::BrowserIntegSetDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::BrowserIntegSetDialog)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowStaysOnTopHint);
    ui->ieButton->hide();
    DialogPlacement::fixAndCentre(this);
}

BrowserIntegSetDialog::~BrowserIntegSetDialog()
{
    delete ui;
}

void BrowserIntegSetDialog::on_firefoxButton_clicked()
{
}

void BrowserIntegSetDialog::on_chromeButton_clicked()
{
}

void BrowserIntegSetDialog::on_operaButton_clicked()
{
}

void BrowserIntegSetDialog::on_ieButton_clicked()
{
}

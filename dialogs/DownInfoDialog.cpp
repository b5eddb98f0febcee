#include "DownInfoDialog.h"
#include "ui_DownInfoDialog.h"

#include "DialogPlacement.h"
#include "engine/CurrentDownloads.h"
#include "engine/FinishedDownloads.h"

DownInfoDialog::DownInfoDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DownInfoDialog)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    DialogPlacement::fixAndCentre(this);
}

DownInfoDialog::~DownInfoDialog()
{
    delete ui;
}

void DownInfoDialog::showCurrent(CurrentDownloads *record)
{
    currentRecord = record;
    finishedRecord = nullptr;
}

void DownInfoDialog::showFinished(FinishedDownloads *record)
{
    finishedRecord = record;
    currentRecord = nullptr;
}

void DownInfoDialog::resetFields()
{
    currentRecord = nullptr;
    finishedRecord = nullptr;
}

void DownInfoDialog::on_buttonBox_accepted()
{
    resetFields();
    close();
}

void DownInfoDialog::on_buttonBox_rejected()
{
    resetFields();
    close();
}

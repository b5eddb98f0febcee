#include "DownInfoDialog.h"
#include "ui_DownInfoDialog.h"

#include "FormSizePlacement.h"
#include "engine/CurrentDownloads.h"
#include "engine/FinishedDownloads.h"

#include <QFileIconProvider>
#include <QFileInfo>

namespace {
const QSize iconSize(64, 64);
}

DownInfoDialog::DownInfoDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DownInfoDialog)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    FormSizePlacement::fixToFormAndCentre(this);
}

DownInfoDialog::~DownInfoDialog()
{
    delete ui;
}

void DownInfoDialog::showCurrent(CurrentDownloads *record)
{
    currentRecord = record;
    finishedRecord = nullptr;
    fillFields(record->fname, record->fsize, record->flocation, record->statusText, record->durl,
               record->referrer);
    ui->iconLabel->setPixmap(record->icon.pixmap(iconSize));
}

void DownInfoDialog::showFinished(FinishedDownloads *record)
{
    finishedRecord = record;
    currentRecord = nullptr;
    fillFields(record->name, record->size, record->fileLocation, tr("Completed"), record->url, record->referrer);
    const QIcon typeIcon = QFileIconProvider().icon(QFileInfo(record->fileUrl));
    ui->iconLabel->setPixmap(typeIcon.pixmap(iconSize));
}

void DownInfoDialog::fillFields(const QString &name, const QString &size, const QString &location,
                                const QString &status, const QString &url, const QString &referrer)
{
    ui->nameLabel->setText(name);
    ui->sizeLabel->setText(size);
    ui->locationLabel->setText(location);
    ui->statusLabel->setText(status);
    ui->urlLabel->setText(url);
    ui->referrerLabel->setText(referrer);
}

void DownInfoDialog::resetFields()
{
    const QString unknown = tr("unknown");
    fillFields(unknown, unknown, unknown, unknown, unknown, unknown);
    ui->iconLabel->setText(tr("Icon not available"));
    currentRecord = nullptr;
    finishedRecord = nullptr;
}

void DownInfoDialog::on_buttonBox_accepted()
{
    if (currentRecord) {
        currentRecord->durl = ui->urlLabel->text();
        currentRecord->referrer = ui->referrerLabel->text();
    } else if (finishedRecord) {
        finishedRecord->url = ui->urlLabel->text();
        finishedRecord->referrer = ui->referrerLabel->text();
    }
    resetFields();
    close();
}

void DownInfoDialog::on_buttonBox_rejected()
{
    resetFields();
    close();
}

#include "downCompleteDialog.h"
#include "ui_downCompleteDialog.h"

#include "DialogPlacement.h"

downCompleteDialog::downCompleteDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::downCompleteDialog)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    DialogPlacement::fixAndCentre(this);
}

downCompleteDialog::~downCompleteDialog()
{
    delete ui;
}

void downCompleteDialog::setFields(QString address, QString size, QString filePath, QString folder)
{
    this->filePath = filePath;
    this->folder = folder;
    ui->address->setText(address);
    ui->size->setText(tr("File size : ") + size);
    ui->fileSavedAs->setText(filePath);
}

void downCompleteDialog::openFolder(const QString &, const QString &)
{
}

void downCompleteDialog::on_open_clicked()
{
    close();
}

void downCompleteDialog::on_open_folder_clicked()
{
    openFolder(filePath, folder);
    close();
}

void downCompleteDialog::on_close_clicked()
{
    close();
}

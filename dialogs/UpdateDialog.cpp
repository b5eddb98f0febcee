/*
 * Tells the user a newer version exists; one button opens downloadPage in the system browser and
 * closes, the other just closes.
 */
#include "UpdateDialog.h"
#include "ui_UpdateDialog.h"

#include "FormSizePlacement.h"

#include <QDesktopServices>
#include <QUrl>

UpdateDialog::UpdateDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::UpdateDialog)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowStaysOnTopHint);
    // Fixed at its form size and centred on the primary screen.
    FormSizePlacement::fixToFormAndCentre(this);
}

UpdateDialog::~UpdateDialog()
{
    delete ui;
}

void UpdateDialog::on_pushButton_clicked()
{
    QDesktopServices::openUrl(QUrl(downloadPage));
    close();
}

void UpdateDialog::on_pushButton_2_clicked()
{
    close();
}

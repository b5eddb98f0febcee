/*
 * Shows the about box, whose Credits and License buttons each switch a stacked widget between the
 * main page and their own page. The window has only a title and a close button, and it is fixed to
 * its laid-out size and centred.
 */
#include "AboutDialog.h"
#include "ui_AboutDialog.h"

#include "FormSizePlacement.h"

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::AboutDialog)
{
    ui->setupUi(this);
    ui->label_3->setText(QStringLiteral("4.8.108 (stable)"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    FormSizePlacement::fixToFormAndCentre(this);
}

AboutDialog::~AboutDialog()
{
    delete ui;
}

void AboutDialog::on_credits_button_clicked()
{
    // A second click on Credits while its page (index 1) is showing returns to the main page at
    // index 0.
    ui->stackedWidget->setCurrentIndex(ui->stackedWidget->currentIndex() == 1 ? 0 : 1);
}

void AboutDialog::on_License_button_clicked()
{
    ui->stackedWidget->setCurrentIndex(ui->stackedWidget->currentIndex() == 2 ? 0 : 2);
}

void AboutDialog::on_close_button_clicked()
{
    close();
}

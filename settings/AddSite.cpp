/*
 * Runs the login dialog. Add sends the site, user name, password, cookies and editMode through
 * sendDetails and then closes. Cancel only closes.
 */
#include "AddSite.h"

#include "ui_AddSite.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
const QString noLogin = QStringLiteral("anonymous");
}

AddSite::AddSite(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::AddSite)
{
    ui->setupUi(this);
    // The dialog stays at the size setupUi gave it.
    setFixedSize(size());
    setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

AddSite::~AddSite()
{
    delete ui;
}

void AddSite::on_cancel_clicked()
{
    close();
}

void AddSite::on_add_clicked()
{
    // With no site, nothing is sent and the dialog stays open.
    if (ui->site->text().isEmpty())
        return;
    // An empty user name or password is filled with noLogin before sending, so the field also
    // shows it.
    if (ui->username->text().isEmpty())
        ui->username->setText(noLogin);
    if (ui->password->text().isEmpty())
        ui->password->setText(noLogin);
    emit sendDetails(ui->site->text(), ui->username->text(), ui->password->text(),
                     ui->cookies->text(), editMode);
    close();
}

#include "AuthenticationDialog.h"
#include "DialogPlacement.h"
#include "ui_AuthenticationDialog.h"


AuthenticationDialog::AuthenticationDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::AuthenticationDialog)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    DialogPlacement::fixAndCentre(this);
    // Ok, Cancel, Escape and the title-bar button all end in finished().
    connect(this, &QDialog::finished, this, &AuthenticationDialog::showNextRequest,
            Qt::QueuedConnection);
}

AuthenticationDialog::~AuthenticationDialog()
{
    delete ui;
}

QList<int> AuthenticationDialog::pendingRequests() const
{
    return waiting;
}

void AuthenticationDialog::requestCredentials(int slot)
{
    if (!isVisible() && waiting.isEmpty()) {
        askFor(slot);
        return;
    }
    const bool beingAsked = isVisible() && slot == downloadId;
    if (!beingAsked && !waiting.contains(slot))
        waiting.append(slot);
}

void AuthenticationDialog::on_ok_clicked()
{
    emit authenticationParameters(ui->username->text(), ui->password->text(), downloadId);
    close();
}

void AuthenticationDialog::on_cancel_clicked()
{
    emit cancelDownload(downloadId, tr("Authentication Failed!"));
    close();
}

void AuthenticationDialog::showNextRequest()
{
    if (isVisible() || waiting.isEmpty())
        return;
    askFor(waiting.takeFirst());
}

void AuthenticationDialog::askFor(int slot)
{
    downloadId = slot;
    // The user name helps the next download of the same site; a password
    // typed for one server must not be sent to another unasked.
    ui->password->clear();
    show();
    activateWindow();
}

/*
 * Asks the user to renew the address and cookies of one download and reports the outcome through
 * one of three signals carrying id: resume with the new values, pause, or cancel. closeMeansPause
 * makes a plain close of the visible window count as pause. Each button clears the flag before
 * closing, so closeEvent emits no second signal. closeEvent then sets the flag back for the next
 * showing.
 */
#include "refreshDownload.h"
#include "ui_refreshDownload.h"

#include "DialogPlacement.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QUrl>

refreshDownload::refreshDownload(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::refreshDownload)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    DialogPlacement::fixAndCentre(this);
    id = 0;
    callerTag = 0;
    closeMeansPause = true;
}

refreshDownload::~refreshDownload()
{
    delete ui;
}

void refreshDownload::showDialog(QString url, QString cookies, QString referrer)
{
    // Resume stays disabled until the address or cookie line is edited through the textEdited
    // slots.
    ui->resume->setEnabled(false);
    ui->url->setText(url);
    ui->cookieString->setText(cookies);
    ui->referrer->setText(referrer);
    ui->infoLabel->setText(
        tr("Open the referrer url and start the download again in browser. When the new download is transferred "
           "to kestrune, the url and cookies will get refreshed automatically. Alternately you can also paste the "
           "new url and cookies manually."));
    show();
}

void refreshDownload::clearFields()
{
    ui->url->clear();
    ui->cookieString->clear();
    ui->referrer->clear();
    ui->infoLabel->clear();
    ui->resume->setEnabled(false);
}

bool refreshDownload::isWebAddress(const QString &text)
{
    if (!text.contains(QLatin1String("http://")) && !text.contains(QLatin1String("https://")))
        return false;
    // The referrer comes from outside: only a web address goes to the desktop's
    // opener, never a local file or another scheme that merely mentions one.
    const QString scheme = QUrl(text.trimmed()).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

void refreshDownload::on_go_clicked()
{
    const QString text = ui->referrer->text();
    if (!isWebAddress(text)) {
        ui->infoLabel->setText(
            tr("No valid referrer url is available! You need to paste the new url and cookies manually."));
        return;
    }
    QDesktopServices::openUrl(QUrl(text.trimmed()));
    ui->infoLabel->setText(tr("Waiting for new url and cookies ..."));
}

// textEdited fires only on the user's typing, not on setText in showDialog or clear in
// clearFields, so filling the fields never enables Resume.
void refreshDownload::on_url_textEdited(QString)
{
    ui->resume->setEnabled(true);
}

void refreshDownload::on_cookieString_textEdited(QString)
{
    ui->resume->setEnabled(true);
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

void refreshDownload::reject()
{
    // Escape dismisses the window like its close button.
    close();
}

void refreshDownload::closeEvent(QCloseEvent *event)
{
    // A window that is not shown asks about no download: closing it reports nothing.
    if (closeMeansPause && isVisible())
        emit pause(id);
    clearFields();
    // Restores the default after a button cleared it, so the next showing closes as a pause again.
    closeMeansPause = true;
    event->accept();
}

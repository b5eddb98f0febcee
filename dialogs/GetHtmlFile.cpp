/*
 * Fetches the page typed into the dialog with a single GET and hands its decoded text to
 * fileDownloaded, then closes. A new Get aborts any fetch still running, and finished acts only on
 * the reply held in currentReply, so a stale answer is deleted and ignored. Errors, a too-large
 * page or a time-out leave the dialog open with a message and Get enabled again.
 */
#include "GetHtmlFile.h"
#include "ui_GetHtmlFile.h"

#include "DialogPlacement.h"

#include "engine/LoginMask.h"
#include "engine/ProxyChoice.h"
#include "engine/ReplyText.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {

const QByteArray browserIdentity =
    QByteArrayLiteral("Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:29.0) Gecko/20100101 Firefox/29.0");

bool containsScheme(const QString &text)
{
    return text.contains(QLatin1String("http://")) || text.contains(QLatin1String("ftp://"))
        || text.contains(QLatin1String("https://"));
}

} // namespace

GetHtmlFile::GetHtmlFile(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::GetHtmlFile)
    , manager(new QNetworkAccessManager(this))
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    DialogPlacement::fixAndCentre(this);
    ProxyChoice::serve(manager);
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
    const QString address = ui->urlText->text().trimmed();
    // The scheme may appear anywhere in the text, not only at its start.
    if (!containsScheme(address)) {
        ui->infoLabel->setText(tr("Invalid URL!"));
        return;
    }
    ui->get->setEnabled(false);
    QNetworkRequest request{QUrl(address)};
    request.setRawHeader("User-Agent", browserIdentity);
    ReplyText::prepare(request, transferTimeoutMs);
    if (QNetworkReply *earlier = currentReply.data()) {
        // Cleared before abort, so that when the aborted reply reaches finished it no longer
        // matches and is dropped.
        currentReply = nullptr;
        earlier->abort();
    }
    currentReply = manager->get(request);
    ReplyText::bound(currentReply, largestPage, wholeTransferMs);
    ui->infoLabel->setText(tr("Downloading ..."));
}

void GetHtmlFile::finished(QNetworkReply *reply)
{
    // Every reply, stale or not, is freed once control returns to the event loop.
    reply->deleteLater();
    if (reply != currentReply)
        return;
    currentReply = nullptr;
    ui->get->setEnabled(true);
    // Checked before the error code, so an oversized page is reported as too large whatever error
    // the reply carries.
    if (ReplyText::cutOf(reply) == ReplyText::Cut::TooLarge) {
        ui->infoLabel->setText(tr("The page is too large!"));
        return;
    }
    // Both time-outs, the transfer's and the whole fetch's, cancel the reply.
    if (reply->error() == QNetworkReply::OperationCanceledError || ReplyText::cutOf(reply) == ReplyText::Cut::TooLong) {
        ui->infoLabel->setText(tr("The server did not answer in time!"));
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        // Qt only knows that the proxy did not suit; the reason is ours.
        const QString refusal =
            reply->error() == QNetworkReply::ProxyNotFoundError ? ProxyChoice::refusalFor(reply->url()) : QString();
        ui->infoLabel->setText(refusal.isEmpty() ? LoginMask::masked(reply->errorString()) : refusal);
        return;
    }
    html = ReplyText::decoded(reply->readAll(), reply->rawHeader("Content-Type"));
    // Receivers get the member by reference and must use it during the emit, since it is emptied
    // right after.
    emit fileDownloaded(html);
    // Its links were taken; a large page is not kept until the next Get.
    html = QString();
    ui->infoLabel->clear();
    ui->urlText->clear();
    close();
}

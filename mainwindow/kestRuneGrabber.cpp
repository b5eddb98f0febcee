#include "kestRune.h"
#include "ui_BatchDownload.h"
#include "ui_Setting.h"
#include "ui_kestRune.h"

#include <QComboBox>
#include <QMenu>
#include <QNetworkInterface>
#include <QPixmap>
#include <QTimer>

namespace {
const int noticeMs = 5000;
}

void kestRune::on_actionGrabber_triggered()
{
    grabberOn = !grabberOn;
    ui->actionGrabber->setIcon(QIcon(QPixmap(grabberOn ? QStringLiteral(":icons/icons/video-icon.png")
                                                       : QStringLiteral(":icons/icons/video-icon_o.png"))));
    completionMessage = false;
    trayIcon->showMessage(tr("Youtube Grabber"), grabberOn ? tr("Grabber enabled!") : tr("Grabber disabled!"),
                          QSystemTrayIcon::Information, noticeMs);
}

void kestRune::requestVideoInfo(const QString &videoId)
{
    if (browserLookupBusy)
        return;
    grabberWidget.hide();
    browserLookupBusy = true;
    youtubeTitle.fetchVideoInfo(videoId);
}

void kestRune::parseYoutubeUrl(QString videoId)
{
    if (batchLookupBusy)
        return;
    batchLookupBusy = true;
    youtubeTitle.fetchVideoInfo(videoId);
}

void kestRune::showYoutubeGrabber(QList<YoutubeUrlInfo> formats)
{
    Ui::BatchDownload *batch = batchDownload.ui;
    if (formats.isEmpty()) {
        browserLookupBusy = false;
        batchLookupBusy = false;
        batch->statusLabel->setText(tr("Parsing failed!"));
        batch->parse->setEnabled(true);
        return;
    }
    if (batchLookupBusy) {
        batchLookupBusy = false;
        batch->statusLabel->setText(tr("Parsing done!"));
        batch->parse->setEnabled(true);
        batchDownload.setYoutubeLinks(formats);
        return;
    }

    grabberList.clear();
    grabberWidget.setText(QStringLiteral("<strong><span style=\"color: white;\">(")
                          + QString::number(formats.size())
                          + QStringLiteral(") Click to download video!   </span></strong>"));
    grabberWidget.menu->hide();
    grabberWidget.setToolTip(QString());
    // The fixed "Close" entry survives; only the format entries are discarded.
    for (QAction *entry : grabberWidget.menu->actions())
        grabberWidget.menu->removeAction(entry);
    qDeleteAll(grabberWidget.formatActions);
    grabberWidget.formatActions.clear();
    for (int index = 0; index < formats.size(); ++index) {
        const YoutubeUrlInfo &format = formats.at(index);
        auto *action = new QAction(QString::number(index + 1) + QStringLiteral("- ") + format.quality
                                       + QStringLiteral(", ") + format.mimeType + QStringLiteral(", ")
                                       + format.fileName,
                                   grabberWidget.menu);
        grabberWidget.formatActions << action;
        grabberWidget.menu->addAction(action);
    }
    grabberWidget.menu->addAction(grabberWidget.closeAction);
    const int seconds = settings.ui->timeOut->currentText().section(QLatin1Char(' '), 0, 0).toInt();
    grabberWidget.setToolTip(formats.first().fileName);
    browserLookupBusy = false;
    grabberList = formats;
    grabberWidget.show();
    grabberWidget.hideTimer->start(seconds * 1000);
}

void kestRune::downloadYoutubeFlashVideo(QAction *action)
{
    if (action->text() == tr("Close")) {
        grabberWidget.setToolTip(QString());
        grabberWidget.close();
        return;
    }
    bool numbered = false;
    const int index = action->text().section(QLatin1Char('-'), 0, 0).toInt(&numbered) - 1;
    if (!numbered || index < 0 || index >= grabberList.size())
        return;
    grabberWidget.setToolTip(QString());
    YoutubeUrlInfo &format = grabberList[index];
    format.downloadMessage = format.url + QStringLiteral("<*>-o==") + format.fileName;
    startDownloadFromBrowser(format.downloadMessage);
}

bool kestRune::isNetworkUp() const
{
    if (networkProbe)
        return networkProbe();
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &networkInterface : interfaces) {
        const QNetworkInterface::InterfaceFlags flags = networkInterface.flags();
        if (flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning)
            && !flags.testFlag(QNetworkInterface::IsLoopBack))
            return true;
    }
    return false;
}

void kestRune::checkUpdate()
{
    updateDialog.show();
}

void kestRune::alreadyUptoDate()
{
    completionMessage = false;
    trayIcon->showMessage(tr("Update"), tr("The latest version of Kestrune is already installed."),
                          QSystemTrayIcon::Information, noticeMs);
}

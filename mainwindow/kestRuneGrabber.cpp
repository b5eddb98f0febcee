/*
 * Runs the video grabber side of the main window: it toggles the grabber, asks for a video's
 * formats for the browser popup or for the batch dialog, fills the popup menu with the formats
 * that come back, and turns a picked entry into a download command. Each path has its own busy
 * flag, set from what fetchVideoInfo returns and cleared by that path's reply slot, so each path
 * has at most one lookup out at a time. The batch path remembers the id it sent and checks it
 * against the id the dialog still waits for. A network check and the update notices are also kept
 * here.
 */
#include "kestRune.h"
#include "CommandLine.h"
#include "ui_BatchDownload.h"
#include "ui_Setting.h"
#include "ui_kestRune.h"

#include "settings/PreferenceChoices.h"
#include "engine/SafeFileName.h"

#include <QComboBox>
#include <QMenu>
#include <QNetworkInterface>
#include <QPixmap>
#include <QTimer>

namespace {
// Tray balloon duration in milliseconds, shared by the grabber toggle and the update notice.
const int noticeMs = 5000;
}

void kestRune::on_actionGrabber_triggered()
{
    grabberOn = !grabberOn;
    ui->actionGrabber->setIcon(QIcon(QPixmap(grabberOn ? QStringLiteral(":icons/icons/video-icon.png")
                                                       : QStringLiteral(":icons/icons/video-icon_o.png"))));
    // Cleared before each informational tray message, as alreadyUptoDate also does.
    completionMessage = false;
    trayIcon->showMessage(tr("Youtube Grabber"), grabberOn ? tr("Grabber enabled!") : tr("Grabber disabled!"),
                          QSystemTrayIcon::Information, noticeMs);
}

void kestRune::requestVideoInfo(const QString &videoId)
{
    // A popup lookup already out wins; showYoutubeGrabber clears the flag when its reply comes.
    if (browserLookupBusy)
        return;
    grabberWidget.hide();
    // The flag only holds if the request was actually sent, so a failed send lets the next request
    // try.
    browserLookupBusy = youtubeTitle.fetchVideoInfo(videoId);
}

// A Parse while an earlier one is in flight is sent when that one answers.
void kestRune::parseYoutubeUrl(QString videoId)
{
    // The new id is not lost: showBatchFormats reads it back from batchDownload.awaitedVideoId.
    if (batchLookupBusy)
        return;
    batchLookupBusy = batchVideoLookup.fetchVideoInfo(videoId);
    // Recorded only for a sent request, so the reply can be matched against it.
    if (batchLookupBusy)
        batchLookupVideoId = videoId;
}

// The batch dialog takes only the answer it still waits for: a dialog closed
// or parsed anew since then drops it.
void kestRune::showBatchFormats(QList<YoutubeUrlInfo> formats)
{
    // Cleared first so that the re-request below is not refused as busy.
    batchLookupBusy = false;
    const QString awaited = batchDownload.awaitedVideoId;
    // An empty awaited id means the dialog no longer wants any answer.
    if (awaited.isEmpty())
        return;
    // For example, "A" was sent and the user has since parsed "B": A's formats are dropped and B
    // is requested.
    if (awaited != batchLookupVideoId) {
        parseYoutubeUrl(awaited);
        return;
    }
    Ui::BatchDownload *batch = batchDownload.ui;
    batch->parse->setEnabled(true);
    if (formats.isEmpty()) {
        // Nothing is awaited any more, so a stray later reply is ignored.
        batchDownload.awaitedVideoId.clear();
        batch->statusLabel->setText(tr("Parsing failed!"));
        return;
    }
    batch->statusLabel->setText(tr("Parsing done!"));
    batchDownload.setYoutubeLinks(formats);
}

void kestRune::showYoutubeGrabber(QList<YoutubeUrlInfo> formats)
{
    // Cleared even for an empty reply; the popup then stays hidden, as requestVideoInfo left it.
    browserLookupBusy = false;
    if (formats.isEmpty())
        return;

    grabberList.clear();
    // With three formats the label reads "(3) Click to download video!".
    grabberWidget.setText(QStringLiteral("<strong><span style=\"color: white;\">(")
                          + QString::number(formats.size())
                          + QStringLiteral(") Click to download video!   </span></strong>"));
    grabberWidget.menu->hide();
    grabberWidget.setToolTip(QString());
    // The fixed "Close" entry survives; only the format entries are discarded.
    for (QAction *entry : grabberWidget.menu->actions())
        grabberWidget.menu->removeAction(entry);
    // Removing from the menu does not free the actions, so they are deleted here; closeAction is
    // not in this list.
    qDeleteAll(grabberWidget.formatActions);
    grabberWidget.formatActions.clear();
    for (int index = 0; index < formats.size(); ++index) {
        const YoutubeUrlInfo &format = formats.at(index);
        // The leading "N- " number is what downloadYoutubeFlashVideo parses back to find the
        // format.
        auto *action = new QAction(QString::number(index + 1) + QStringLiteral("- ") + format.quality
                                       + QStringLiteral(", ") + format.mimeType + QStringLiteral(", ")
                                       + format.fileName,
                                   grabberWidget.menu);
        grabberWidget.formatActions << action;
        grabberWidget.menu->addAction(action);
    }
    grabberWidget.menu->addAction(grabberWidget.closeAction);
    // The popup hides after the notification time picked in the settings combo box, converted to
    // milliseconds below.
    const int seconds = PreferenceChoices::notificationSeconds(settings.ui->timeOut->currentIndex());
    grabberWidget.setToolTip(formats.first().fileName);
    // Replaced together with the menu so that entry N matches grabberList[N-1].
    grabberList = formats;
    grabberWidget.show();
    grabberWidget.hideTimer->start(seconds * 1000);
}

void kestRune::downloadYoutubeFlashVideo(QAction *action)
{
    if (action == grabberWidget.closeAction) {
        grabberWidget.setToolTip(QString());
        grabberWidget.close();
        return;
    }
    bool numbered = false;
    // "3- 720p, ..." gives "3", then index 2; text without a leading number leaves numbered false.
    const int index = action->text().section(QLatin1Char('-'), 0, 0).toInt(&numbered) - 1;
    if (!numbered || index < 0 || index >= grabberList.size())
        return;
    grabberWidget.setToolTip(QString());
    YoutubeUrlInfo &format = grabberList[index];
    // Only plain addresses go on to the download command.
    if (!YoutubeUrlInfo::isPlainAddress(format.url))
        return;
    // Both come from the lookup's reply: joined as a command line is, neither
    // can add an option of its own.
    format.downloadMessage = CommandLine::downloadMessage(
        {format.url, QStringLiteral("-o"), SafeFileName::fromText(format.fileName, QStringLiteral("video"))});
    startDownloadFromBrowser(format.downloadMessage);
}

bool kestRune::isNetworkUp() const
{
    // A probe that is set replaces the interface scan.
    if (networkProbe)
        return networkProbe();
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &networkInterface : interfaces) {
        const QNetworkInterface::InterfaceFlags flags = networkInterface.flags();
        // One interface that is up and running and is not loopback is enough.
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

#include "kestRune.h"
#include "ui_kestRune.h"

#include <QPixmap>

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

void kestRune::requestVideoInfo(const QString &)
{
}

void kestRune::parseYoutubeUrl(QString)
{
}

void kestRune::showYoutubeGrabber(QList<YoutubeUrlInfo>)
{
}

void kestRune::downloadYoutubeFlashVideo(QAction *)
{
}

bool kestRune::isNetworkUp() const
{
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

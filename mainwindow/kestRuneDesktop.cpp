/*
 * Connects downloads to the desktop: showing a finished file's folder, previewing video or audio
 * downloads, finding an executable on PATH and recording the session's desktop name. previewfile
 * first works out which currentList record the selected row belongs to in the current tree view,
 * and only then picks a player.
 */
#include "kestRune.h"
#include "ui_kestRune.h"

#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QUrl>

namespace {
// Only checked for existence. The launch below names "vlc" and leaves QProcess to find it on PATH.
const QString vlcPath = QStringLiteral("/usr/bin/vlc");
}

void kestRune::openDirectoryWithFileSelected(QString filePath, QString folder)
{
    // The completion notice knows the file managers and their order.
    completeDialog.openFolder(filePath, folder);
}

void kestRune::previewfile()
{
    const QTreeWidgetItem *node = ui->treeWidget->currentItem();
    const int row = ui->tableWidget->currentRow();
    if (!node || row < 0)
        return;
    const QString nodeText = node->text(0);
    const CurrentDownloads *record = nullptr;
    // Under "Running" or "Paused" the table shows only matching records, so the row-th match in
    // list order is taken. For statuses Running, Paused, Running, row 1 under "Running" selects
    // the third record. Any other tree node finds no record.
    if (nodeText == tr("All Downloads")) {
        if (row < currentList.size())
            record = &currentList.at(row);
    } else if (nodeText == tr("Running") || nodeText == tr("Paused")) {
        const bool paused = nodeText == tr("Paused");
        int seen = 0;
        for (const CurrentDownloads &candidate : qAsConst(currentList)) {
            const bool shown = paused ? candidate.cstatus == DownloadStatus::Paused
                                            || candidate.cstatus == DownloadStatus::PausedAtExit
                                      : candidate.cstatus == DownloadStatus::Running;
            if (shown && seen++ == row) {
                record = &candidate;
                break;
            }
        }
    }
    if (!record)
        return;
    const QString path = record->furl;
    const QString category = categoryForFile(generateFileName(path));
    // Only files categorised as Videos or Audio are previewed; everything else is ignored without
    // a message.
    if (category != QLatin1String("Videos") && category != QLatin1String("Audio"))
        return;
    if (QFile::exists(vlcPath))
        QProcess::startDetached(QStringLiteral("vlc"), {path});
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

// Runs "which" and waits with no timeout. It returns the trimmed output if that names an existing
// file, otherwise the text "NOTFOUND", which also covers "which" failing to start.
QString kestRune::checkforFile(QString name)
{
    QProcess which;
    which.start(QStringLiteral("which"), {name});
    which.waitForFinished(-1);
    const QString path = QString::fromLocal8Bit(which.readAllStandardOutput()).trimmed();
    if (!path.isEmpty() && QFile::exists(path))
        return path;
    return QStringLiteral("NOTFOUND");
}

void kestRune::setCurrentDesktopEnv()
{
    // Empty when the variable is unset.
    currentDesktop = QString::fromLocal8Bit(qgetenv("XDG_CURRENT_DESKTOP"));
}

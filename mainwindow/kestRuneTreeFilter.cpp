#include "kestRune.h"
#include "ui_kestRune.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QMenu>

namespace {

// Which row actions a node allows: 1 on, 0 off, -1 left as it is.
struct NodeActions {
    int resume, pause, cancel, openFile, openDirectory, preview, speed, move, force, refresh;
};

const NodeActions historyActions = {1, 0, 0, 1, 1, 0, 0, 0, 0, 0};
const NodeActions failedActions = {1, 0, 0, 0, 0, 0, 0, 1, -1, 0};
const NodeActions pausedActions = {1, 0, 1, 0, 1, 1, 0, 1, -1, 1};
const NodeActions runningActions = {0, 1, 1, 0, 1, 1, 1, 1, -1, 0};
const NodeActions completedActions = {0, 0, 0, 1, 1, 0, 0, 1, -1, 0};

void enable(QAction *action, int state)
{
    if (action && state >= 0)
        action->setEnabled(state == 1);
}

QTableWidgetItem *centred(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

void applyNodeActions(kestRune &window, const NodeActions &actions)
{
    enable(window.ui->actionResume, actions.resume);
    enable(window.ui->actionPause, actions.pause);
    enable(window.ui->actionCancel, actions.cancel);
    enable(window.openFileAction, actions.openFile);
    enable(window.openDirectoryAction, actions.openDirectory);
    enable(window.previewAction, actions.preview);
    enable(window.speedMenu ? window.speedMenu->menuAction() : nullptr, actions.speed);
    enable(window.moveMenu ? window.moveMenu->menuAction() : nullptr, actions.move);
    enable(window.forceDownloadAction, actions.force);
    enable(window.refreshDownloadAction, actions.refresh);
}

} // namespace

void kestRune::prepareHistoryView()
{
    applyNodeActions(*this, historyActions);
    shownNode = 0;
    ui->tabWidget->hide();
    QTableWidget *table = ui->tableWidget;
    if (table->rowCount() - 3 <= finishedList.size())
        table->setRowCount(finishedList.size() + 4);
    table->clearContents();
    table->setCurrentCell(0, 0);
}

void kestRune::writeHistoryRow(int row, const FinishedDownloads &entry, const QString &statusText)
{
    QTableWidget *table = ui->tableWidget;
    if (table->rowCount() <= row)
        table->setRowCount(row + 1);
    QIcon icon = QFileIconProvider().icon(QFileInfo(entry.fileUrl));
    if (icon.isNull())
        icon = stopIcon;
    table->setItem(row, 0, new QTableWidgetItem(icon, entry.name));
    table->setItem(row, 1, centred(entry.size));
    table->setItem(row, 2, centred(statusText));
    table->setItem(row, 7, centred(entry.dateStarted));
    table->setItem(row, 8, centred(entry.dateFinished));
}

void kestRune::actionTreeItem_clicked()
{
    ui->tableWidget->clearContents();
    const QTreeWidgetItem *item = ui->treeWidget->currentItem();
    if (!item)
        return;
    const QString text = item->text(0);
    if (item->parent() && item->parent()->text(0) == tr("Finished")) {
        prepareHistoryView();
        const QStringList categories = {QStringLiteral("Compressed"), QStringLiteral("Videos"),
                                        QStringLiteral("Audio"),      QStringLiteral("Documents"),
                                        QStringLiteral("Applications"), QStringLiteral("Images"),
                                        QStringLiteral("Others")};
        for (const QString &category : categories) {
            if (text == tr(qPrintable(category))) {
                showFinishedCategory(category);
                return;
            }
        }
        return;
    }
    if (text == tr("Finished")) {
        prepareHistoryView();
        for (int row = 0; row < finishedList.size(); ++row)
            writeHistoryRow(row, finishedList.at(row), tr("Completed"));
    } else if (text == tr("Failed")) {
        applyNodeActions(*this, failedActions);
        shownNode = 4;
        ui->tabWidget->hide();
        showFailedDownloads();
    } else if (text == tr("Cancelled")) {
        applyNodeActions(*this, failedActions);
        shownNode = 5;
        ui->tabWidget->hide();
        showCancelledDownloads();
    } else if (text == tr("Paused")) {
        applyNodeActions(*this, pausedActions);
        showPausedDownloads();
    } else if (text == tr("Running")) {
        applyNodeActions(*this, runningActions);
        showRunningDownloads();
    } else if (text == tr("Completed")) {
        applyNodeActions(*this, completedActions);
        shownNode = 0;
        ui->tabWidget->hide();
        showCompletedDownloads();
    } else if (text == tr("All Downloads")) {
        showAllDownloads();
    }
}

void kestRune::showFinishedCategory(const QString &category)
{
    int row = 0;
    for (const FinishedDownloads &entry : qAsConst(finishedList)) {
        if (entry.fcategory == category)
            writeHistoryRow(row++, entry, tr("Completed") + QLatin1Char('!'));
    }
}

void kestRune::on_actionFinished_triggered()
{
    ui->treeWidget->setCurrentIndex(ui->treeWidget->model()->index(1, 0));
    actionTreeItem_clicked();
}

void kestRune::selectStatusNode(int childRow)
{
    const QModelIndex all = ui->treeWidget->model()->index(0, 0);
    ui->treeWidget->setCurrentIndex(ui->treeWidget->model()->index(childRow, 0, all));
    actionTreeItem_clicked();
}

void kestRune::on_actionRunning_triggered()
{
    selectStatusNode(1);
}

void kestRune::on_actionFailed_triggered()
{
    selectStatusNode(3);
}

void kestRune::on_actionCancelled_triggered()
{
    selectStatusNode(4);
}

void kestRune::actionRedownload(QString)
{
}

void kestRune::removeFinishedCategory(const QString &)
{
}

void kestRune::deleteSelectedRecords(const QString &, const QString &)
{
}

int kestRune::moveFinishedEntry(const QString &, QAction *)
{
    return -2;
}

void kestRune::copyFinishedUrl(const QString &)
{
}

void kestRune::openFinishedFile(const QString &)
{
}

void kestRune::openFinishedDirectory(const QString &)
{
}

void kestRune::showFinishedInfo(const QString &)
{
}

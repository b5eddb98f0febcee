/*
 * Builds the download table's right-click menu and enables or disables its entries for the row
 * that was pressed. buildTableContextMenu creates each entry once through menuEntry, keeps most of
 * them in members and wires each to a kestRune slot. The Move and Speed Limit submenus each send
 * every entry through one triggered connection on the submenu. When a cell is pressed while "All
 * Downloads" is selected, the row's status is mapped through RowCommandStates onto the shared form
 * actions and the members. The menu must be built before any cell press, because the handler
 * dereferences the members it sets.
 */
#include "kestRune.h"
#include "ui_kestRune.h"

#include "RowCommandStates.h"

#include <QMenu>
#include <QStyle>

namespace {
// Creates an action owned by parent rather than by the menu, shows its icon even where the
// platform hides menu icons, appends it to menu and returns it so the caller can connect or keep
// it.
QAction *menuEntry(QMenu *menu, QWidget *parent, const QIcon &icon, const QString &text)
{
    auto *action = new QAction(icon, text, parent);
    action->setIconVisibleInMenu(true);
    menu->addAction(action);
    return action;
}

}

void kestRune::buildTableContextMenu()
{
    QWidget *table = ui->tableWidget;
    // Parented to the table, so the menu is deleted along with it.
    tableMenu = new QMenu(table);
    openFileAction = menuEntry(tableMenu, table, style()->standardIcon(QStyle::SP_FileIcon), tr("Open File"));
    connect(openFileAction, &QAction::triggered, this, &kestRune::openfile);
    openDirectoryAction = menuEntry(tableMenu, table, style()->standardIcon(QStyle::SP_DirIcon), tr("Open Directory"));
    connect(openDirectoryAction, &QAction::triggered, this, &kestRune::opendirectory);
    previewAction = menuEntry(tableMenu, table, QIcon(QStringLiteral(":/icons/icons/File-Movies-icon.png")),
                              tr("Preview"));
    connect(previewAction, &QAction::triggered, this, &kestRune::previewfile);
    tableMenu->addSeparator();
    // The form's own Delete action is reused, so its enabled state and handler are shared with
    // every other place the form shows it, and nothing is connected here.
    tableMenu->addAction(ui->actionDelete);
    deleteFromDiskAction = menuEntry(tableMenu, table, QIcon(QStringLiteral(":/icons/icons/deletefdisk.png")),
                                     tr("Delete From Disk       "));
    connect(deleteFromDiskAction, &QAction::triggered, this, &kestRune::actionDelete_from_Disk_triggered);
    tableMenu->addSeparator();
    redownloadAction = menuEntry(tableMenu, table, QIcon(QStringLiteral(":/icons/icons/Redo-icon.png")),
                                 tr("Redownload"));
    connect(redownloadAction, &QAction::triggered, this, &kestRune::redownload);
    copyUrlAction = menuEntry(tableMenu, table, style()->standardIcon(QStyle::SP_DialogSaveButton),
                              tr("Copy Download Url   "));
    connect(copyUrlAction, &QAction::triggered, this, &kestRune::copyDownUrl);
    tableMenu->addSeparator();
    tableMenu->addAction(ui->actionResume);
    tableMenu->addAction(ui->actionPause);
    tableMenu->addAction(ui->actionCancel);
    tableMenu->addSeparator();
    refreshDownloadAction = menuEntry(tableMenu, table, QIcon(QStringLiteral(":/icons/icons/refresh-icon.png")),
                                      tr("Refresh Download   "));
    connect(refreshDownloadAction, &QAction::triggered, this, &kestRune::invokeRefreshDownload);
    forceDownloadAction = menuEntry(tableMenu, table, QIcon(QStringLiteral(":/icons/icons/force.png")),
                                    tr("Force Download   "));
    connect(forceDownloadAction, &QAction::triggered, this, &kestRune::forceDownloading);

    moveMenu = tableMenu->addMenu(tr("Move"));
    moveTopAction = menuEntry(moveMenu, table, QIcon(QStringLiteral(":/icons/icons/moveTop.png")), tr("Top"));
    moveUpAction = menuEntry(moveMenu, table, QIcon(QStringLiteral(":/icons/icons/moveUp.png")), tr("Up"));
    moveDownAction = menuEntry(moveMenu, table, QIcon(QStringLiteral(":/icons/icons/moveDown.png")), tr("Down"));
    moveBottomAction = menuEntry(moveMenu, table, QIcon(QStringLiteral(":/icons/icons/moveBottom.png")),
                                 tr("Bottom"));
    // A single connection for the four entries: moveToPosition receives whichever QAction fired
    // and must tell them apart itself.
    connect(moveMenu, &QMenu::triggered, this, &kestRune::moveToPosition);
    tableMenu->addSeparator();

    speedMenu = tableMenu->addMenu(tr("Speed Limit"));
    // Rates are 10 and 50, then 100 to 900 in steps of 100, which makes 11 entries; "Unlimited!"
    // is added after the separator as the twelfth and last entry in speedActions.
    QStringList speedTexts = {QStringLiteral("10 KB/s"), QStringLiteral("50 KB/s")};
    for (int rate = 100; rate <= 900; rate += 100)
        speedTexts << QStringLiteral("%1 KB/s").arg(rate);
    for (const QString &text : qAsConst(speedTexts)) {
        QAction *speed = menuEntry(speedMenu, table, QIcon(), text);
        // These entries are checkable, but this code puts them in no QActionGroup.
        speed->setCheckable(true);
        speedActions << speed;
    }
    speedMenu->addSeparator();
    QAction *unlimited = menuEntry(speedMenu, table, QIcon(), tr("Unlimited!"));
    unlimited->setCheckable(true);
    speedActions << unlimited;
    // As with Move, setSpeedLimit receives the triggered action and works out the rate from it.
    connect(speedMenu, &QMenu::triggered, this, &kestRune::setSpeedLimit);

    advancedMenu = tableMenu->addMenu(tr("Advanced"));
    addSegmentAction = menuEntry(advancedMenu, table, QIcon(QStringLiteral(":/icons/icons/button_plus_blue.png")),
                                 tr("Add One Segment   "));
    connect(addSegmentAction, &QAction::triggered, this, &kestRune::addOneSegment);
    removeSegmentAction = menuEntry(advancedMenu, table,
                                    QIcon(QStringLiteral(":/icons/icons/button_minus_red.png")),
                                    tr("Remove One Segment   "));
    connect(removeSegmentAction, &QAction::triggered, this, &kestRune::removeOneSegment);
    tableMenu->addSeparator();
    downloadInfoAction = menuEntry(tableMenu, table, style()->standardIcon(QStyle::SP_MessageBoxInformation),
                                   tr("Download Information   "));
    connect(downloadInfoAction, &QAction::triggered, this, &kestRune::showInfo);
}

// Only the "All Downloads" view is handled, because only there does a table row equal an index in
// currentList. In other views, and for rows outside the list, the enabled states set on an earlier
// press stay as they were.
void kestRune::on_tableWidget_cellPressed(int row, int)
{
    const QTreeWidgetItem *node = ui->treeWidget->currentItem();
    if (!node || node->text(0) != tr("All Downloads") || row < 0 || row >= currentList.size())
        return;
    const std::optional<RowCommandStates> states = RowCommandStates::of(currentList.at(row).cstatus);
    // A status that RowCommandStates does not map leaves every action unchanged.
    if (!states)
        return;
    ui->actionResume->setEnabled(states->resume);
    ui->actionPause->setEnabled(states->pause);
    ui->actionCancel->setEnabled(states->cancel);
    openFileAction->setEnabled(states->openFile);
    openDirectoryAction->setEnabled(states->openDirectory);
    // The whole Advanced submenu is switched on or off. Move, Speed Limit, Preview and the copy
    // and redownload entries are not touched here.
    advancedMenu->setEnabled(states->advancedOnPress);
    forceDownloadAction->setEnabled(states->force);
    refreshDownloadAction->setEnabled(states->refresh);
}

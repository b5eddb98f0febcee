/*
 * Saves and restores the main window's interface state through one QSettings store: column widths
 * of both tables, window size and maximised flag, the paused-entries flag, toolbar, status bar and
 * column switches, and whether the first two tree nodes are expanded. writeInterfaceSettings hands
 * the store to StoreWriteReport to report a failed write under a readable name.
 * readInterfaceSettings fills fields such as wasMaximized and appWidth that other methods use,
 * then calls each view action's handler so the bars and columns match the restored checks. Missing
 * values fall back to widths that fit the columns and to visible bars and columns.
 */
#include "kestRune.h"
#include "ui_kestRune.h"

#include "StoreWriteReport.h"

#include <QHeaderView>
#include <QSettings>

namespace {
// Used for a main-table column with no stored width.
const int fallbackColumnWidth = 70;
const int fallbackSegmentColumnWidth = 170;

QString expandedText(const QTreeWidgetItem *item)
{
    // An item that is null or not in a tree is stored as not expanded.
    return item && item->treeWidget() && item->isExpanded() ? QStringLiteral("yes") : QStringLiteral("no");
}

// A switch missing from the store (a lost or hand-edited file) shows its bar
// or column, rather than leaving a bare table.
bool storedSwitch(const QSettings &store, const QString &key)
{
    // Missing keys default to true, so an absent switch shows its bar or column.
    return store.value(key, true).toBool();
}

void collapseWhenStored(QTreeWidgetItem *item, const QString &stored)
{
    // Only "no" collapses; a missing value reads as an empty string and leaves the item as the
    // form built it.
    if (item && stored == QLatin1String("no"))
        item->setExpanded(false);
}
}

void kestRune::writeInterfaceSettings()
{
    // The same organisation and application names must be used in both methods to reach the same
    // store.
    QSettings store(QStringLiteral("kestRune Interface"), QStringLiteral("kestRune"));
    for (int column = 0; column < ui->tableWidget->columnCount(); ++column)
        store.setValue(QStringLiteral("col%1").arg(column), ui->tableWidget->columnWidth(column));
    for (int column = 0; column < ui->tableWidget_2->columnCount(); ++column)
        store.setValue(QStringLiteral("tabcol%1").arg(column), ui->tableWidget_2->columnWidth(column));
    store.setValue(QStringLiteral("appWidth"), geometry().width());
    store.setValue(QStringLiteral("appHeight"), geometry().height());
    // Stored as 1 or 0; readInterfaceSettings reads it back as a bool.
    store.setValue(QStringLiteral("wasMaximized"), isMaximized() ? 1 : 0);
    store.setValue(QStringLiteral("hasPausedEntries"), hasPausedEntries);
    store.setValue(QStringLiteral("toolbar"), ui->actionTool_Bar->isChecked());
    store.setValue(QStringLiteral("statusbar"), ui->actionStatusbar->isChecked());
    store.setValue(QStringLiteral("size"), ui->actionSize->isChecked());
    store.setValue(QStringLiteral("status"), ui->actionStatus->isChecked());
    store.setValue(QStringLiteral("downloaded"), ui->actionDownloaded->isChecked());
    store.setValue(QStringLiteral("percent"), ui->actionPercent->isChecked());
    store.setValue(QStringLiteral("time"), ui->actionEst_Time->isChecked());
    store.setValue(QStringLiteral("speed"), ui->actionSpeed->isChecked());
    store.setValue(QStringLiteral("started"), ui->actionStarted_On->isChecked());
    store.setValue(QStringLiteral("finished"), ui->actionFinished_On->isChecked());
    store.setValue(QStringLiteral("collapseAll"), expandedText(ui->treeWidget->topLevelItem(0)));
    store.setValue(QStringLiteral("collapseFin"), expandedText(ui->treeWidget->topLevelItem(1)));
    // Given a readable name, the report names what could not be saved.
    StoreWriteReport::instance().finish(store, tr("window state"));
}

void kestRune::readInterfaceSettings()
{
    QSettings store(QStringLiteral("kestRune Interface"), QStringLiteral("kestRune"));
    for (int column = 0; column < ui->tableWidget->columnCount(); ++column) {
        // A missing key reads as 0, which the fallback below replaces.
        const int width = store.value(QStringLiteral("col%1").arg(column)).toInt();
        // A lost width keeps the first start's, which fits names and statuses.
        const int fallback = qMax(fallbackColumnWidth, ui->tableWidget->columnWidth(column));
        // Never narrower than its title, which another language may lengthen.
        ui->tableWidget->setColumnWidth(column, qMax(width < 1 ? fallback : width, columnTitleWidth(column)));
    }
    // The segment table has no title check: a missing or zero width becomes 170.
    for (int column = 0; column < ui->tableWidget_2->columnCount(); ++column) {
        const int width = store.value(QStringLiteral("tabcol%1").arg(column)).toInt();
        ui->tableWidget_2->setColumnWidth(column, width < 1 ? fallbackSegmentColumnWidth : width);
    }
    // Missing size values read as 0; these fields are only stored here.
    appWidth = store.value(QStringLiteral("appWidth")).toInt();
    appHeight = store.value(QStringLiteral("appHeight")).toInt();
    wasMaximized = store.value(QStringLiteral("wasMaximized")).toBool();
    hasPausedEntries = store.value(QStringLiteral("hasPausedEntries")).toBool();
    ui->actionTool_Bar->setChecked(storedSwitch(store, QStringLiteral("toolbar")));
    ui->actionStatusbar->setChecked(storedSwitch(store, QStringLiteral("statusbar")));
    ui->actionSize->setChecked(storedSwitch(store, QStringLiteral("size")));
    ui->actionStatus->setChecked(storedSwitch(store, QStringLiteral("status")));
    ui->actionDownloaded->setChecked(storedSwitch(store, QStringLiteral("downloaded")));
    ui->actionPercent->setChecked(storedSwitch(store, QStringLiteral("percent")));
    ui->actionEst_Time->setChecked(storedSwitch(store, QStringLiteral("time")));
    ui->actionSpeed->setChecked(storedSwitch(store, QStringLiteral("speed")));
    ui->actionStarted_On->setChecked(storedSwitch(store, QStringLiteral("started")));
    ui->actionFinished_On->setChecked(storedSwitch(store, QStringLiteral("finished")));
    // Index 0 and 1 are the same top-level items that writeInterfaceSettings reads.
    collapseWhenStored(ui->treeWidget->topLevelItem(0), store.value(QStringLiteral("collapseAll")).toString());
    collapseWhenStored(ui->treeWidget->topLevelItem(1), store.value(QStringLiteral("collapseFin")).toString());

    // Setting the checks does not run the handlers, so each is called to hide or show its bar or
    // column.
    on_actionTool_Bar_triggered(ui->actionTool_Bar->isChecked());
    on_actionStatusbar_triggered(ui->actionStatusbar->isChecked());
    on_actionSize_triggered(ui->actionSize->isChecked());
    on_actionStatus_triggered(ui->actionStatus->isChecked());
    on_actionDownloaded_triggered(ui->actionDownloaded->isChecked());
    on_actionSpeed_triggered(ui->actionSpeed->isChecked());
    on_actionEst_Time_triggered(ui->actionEst_Time->isChecked());
    on_actionPercent_triggered(ui->actionPercent->isChecked());
    on_actionStarted_On_triggered(ui->actionStarted_On->isChecked());
    on_actionFinished_On_triggered(ui->actionFinished_On->isChecked());
}

/*
 * Menu handlers of the main window: each opens a dialog set up from the current preferences, moves
 * the Settings window to a page, toggles a bar or a download-table column, or opens a fixed web
 * page. A single new download goes out through sendParam together with downloadParameters, and
 * then showNewDownloadDialog shows it. The batch and video entries reuse one BatchDownload window,
 * hiding and showing its boxes so that it acts as either form. The Scheduler, Proxy and Appearance
 * entries pick a page and then end in on_actionSettings_triggered.
 */
#include "kestRune.h"
#include "ui_BatchDownload.h"
#include "ui_Setting.h"
#include "ui_kestRune.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QListWidget>
#include <QStackedWidget>
#include <QUrl>

namespace {
const QString supportForumAddress = QStringLiteral("https://kestrune.example.org/forum");
const QString homePageAddress = QStringLiteral("https://kestrune.example.org/");
const QString manualAddress = QStringLiteral("https://kestrune.example.org/manual.pdf");
const QString videoSiteDomain = QStringLiteral("youtube.com");
// These page indexes serve both the Settings list and its stacked widget. Each handler sets both
// to the same index so that the selected row matches the shown page.
const int appearancePage = 3;
const int proxyPage = 4;
const int schedulerPage = 5;

// updateGeometry tells the layout that the table's size hint may have changed after a column was
// hidden or shown.
void showColumn(QTableWidget *table, int column, bool on)
{
    table->setColumnHidden(column, !on);
    table->updateGeometry();
}
}

void kestRune::on_actionAdd_Url_triggered()
{
    const Ui::Setting *preferences = settings.ui;
    // With clipboard monitoring on, an empty URL is sent, and otherwise the NO_MONITOR marker. The
    // name goes as the FIND_NAME marker and the size as empty.
    emit sendParam(preferences->monClipboard->isChecked() ? QString() : QStringLiteral("NO_MONITOR"),
                   preferences->savefilesto->text(), QStringLiteral("FIND_NAME"),
                   preferences->maxsegs->currentIndex(), QString(), &downloadParameters);
    // Stored before showing, because showNewDownloadDialog copies defaultSaveFolder into the
    // dialog.
    defaultSaveFolder = preferences->savefilesto->text();
    showNewDownloadDialog();
}

// A download handed over by a browser or a later start must not open behind
// the main window. Whoever opens it, the dialog sorts into category folders
// by the folder and the preference of this moment.
void kestRune::showNewDownloadDialog()
{
    newDownloadDialog.defaultDownDir = defaultSaveFolder;
    newDownloadDialog.allSameDir = settings.ui->AllDownSamDir->isChecked();
    newDownloadDialog.show();
    newDownloadDialog.raise();
    newDownloadDialog.activateWindow();
}

void kestRune::add_Url_triggered(QString folder, QString fileName, QString sizeText)
{
    // Here the segment choice is the index of maxsegs, as in on_actionAdd_Url_triggered, not its
    // text as the browser intake uses.
    emit sendParam(lastUrl, folder, fileName, settings.ui->maxsegs->currentIndex(), sizeText, &downloadParameters);
    showNewDownloadDialog();
    if (newDownloadDialog.accepted)
        actionRestore_triggered();
}

void kestRune::on_actionAdd_Batch_Download_triggered()
{
    Ui::BatchDownload *batch = batchDownload.ui;
    batch->filterBox->hide();
    batch->youtubeBox->hide();
    batch->batchBox->show();
    batch->container->show();
    batch->label->setText(tr("Total Links: "));
    batchDownload.resetEntries(false);
    batch->lineEdit->clear();
    batchDownload.setWindowTitle(tr("Batch Download"));
    batch->maxconcurrB_2->setValue(settings.ui->maxconcurrB->value());
    batchDownload.show();
}

void kestRune::on_actionAdd_Youtube_URL_triggered()
{
    Ui::BatchDownload *batch = batchDownload.ui;
    batch->filterBox->hide();
    batch->batchBox->hide();
    batch->container->hide();
    batch->youtubeBox->show();
    batchDownload.resetEntries(true);
    batch->label->setText(tr("Total Links: "));
    batch->youtubeURL->clear();
    const QString clipboard = QApplication::clipboard()->text();
    if (clipboard.contains(videoSiteDomain)
        && (clipboard.contains(QLatin1String("http://")) || clipboard.contains(QLatin1String("https://"))))
        batch->youtubeURL->setText(clipboard);
    batch->statusLabel->clear();
    batch->parse->setEnabled(true);
    batchDownload.setWindowTitle(tr("New Youtube Download"));
    batch->maxconcurrB_2->setValue(settings.ui->maxconcurrB->value());
    batchDownload.show();
}

void kestRune::on_actionFrom_Link_triggered()
{
    htmlFile.clearForm();
    htmlFile.show();
}

// Every route into Settings ends here: queuePagePrepared is set and defaultQueue takes currentList
// before the window is shown.
void kestRune::on_actionSettings_triggered()
{
    settings.queuePagePrepared = true;
    settings.defaultQueue = currentList;
    settings.show();
}

void kestRune::on_actionScheduler_triggered()
{
    Ui::Setting *preferences = settings.ui;
    preferences->listWidget->setCurrentRow(schedulerPage);
    preferences->stackedWidget->setCurrentIndex(schedulerPage);
    settings.defaultQueue = currentList;
    settings.queuePagePrepared = true;
    // Index 0 of queueBox is the default queue. Any other index is a custom queue, and only then
    // are the up, down, del and Reset buttons enabled.
    const bool customQueue = preferences->queueBox->currentIndex() != 0;
    if (customQueue)
        settings.showCustomQueue();
    else
        settings.showDefaultQueue();
    for (QWidget *button : {static_cast<QWidget *>(preferences->up), static_cast<QWidget *>(preferences->down),
                            static_cast<QWidget *>(preferences->del), static_cast<QWidget *>(preferences->Reset)})
        button->setEnabled(customQueue);
    on_actionSettings_triggered();
}

void kestRune::on_actionProxy_triggered()
{
    settings.ui->listWidget->setCurrentRow(proxyPage);
    settings.ui->stackedWidget->setCurrentIndex(proxyPage);
    on_actionSettings_triggered();
}

void kestRune::on_actionAppearance_triggered()
{
    settings.ui->listWidget->setCurrentRow(appearancePage);
    settings.ui->stackedWidget->setCurrentIndex(appearancePage);
    on_actionSettings_triggered();
}

void kestRune::on_actionTool_Bar_triggered(bool on)
{
    ui->mainToolBar->setVisible(on);
}

void kestRune::on_actionStatusbar_triggered(bool on)
{
    ui->statusBar->setVisible(on);
}

void kestRune::on_actionSize_triggered(bool on)
{
    // Columns 1 to 8 of the download table are each tied to one entry. The progress handlers write
    // the same indexes, for example 1 for size, 3 for downloaded and 5 for percent.
    showColumn(ui->tableWidget, 1, on);
}

void kestRune::on_actionStatus_triggered(bool on)
{
    showColumn(ui->tableWidget, 2, on);
}

void kestRune::on_actionDownloaded_triggered(bool on)
{
    showColumn(ui->tableWidget, 3, on);
}

void kestRune::on_actionSpeed_triggered(bool on)
{
    showColumn(ui->tableWidget, 4, on);
}

void kestRune::on_actionPercent_triggered(bool on)
{
    showColumn(ui->tableWidget, 5, on);
}

void kestRune::on_actionEst_Time_triggered(bool on)
{
    showColumn(ui->tableWidget, 6, on);
}

void kestRune::on_actionStarted_On_triggered(bool on)
{
    showColumn(ui->tableWidget, 7, on);
}

void kestRune::on_actionFinished_On_triggered(bool on)
{
    showColumn(ui->tableWidget, 8, on);
}

void kestRune::on_actionCheck_for_an_update_triggered()
{
    updateThread.currentVersion = versionText;
    updateThread.checkForUpdate(true);
}

void kestRune::on_actionAbout_triggered()
{
    aboutDialog.show();
}

void kestRune::on_actionReport_a_bug_triggered()
{
    // The result of openUrl is not checked, so a page that cannot open gives no message.
    QDesktopServices::openUrl(QUrl(supportForumAddress));
}

void kestRune::on_actionVisit_Website_triggered()
{
    QDesktopServices::openUrl(QUrl(homePageAddress));
}

void kestRune::on_actionContents_triggered()
{
    QDesktopServices::openUrl(QUrl(manualAddress));
}

/*
 * Builds the main window and tears it down in a set order. The constructor clears the slot tables,
 * wires the hand-over ledger and the save, retry and tray timers, creates single-thread pools for
 * list and history writes, and restores the stored window size when the preferences' schema is
 * current. It then creates the signal notifiers, the workers, the menus and the connections, loads
 * the history before the current list, and applies the preferences. SIGHUP and SIGTERM arrive
 * through notifiers on the TerminationSignals sockets and run the exit path with forceExit set.
 * The destructor waits for the background writers before the slot threads stop and the form goes.
 */
#include "kestRune.h"
#include "ui_Setting.h"
#include "ui_kestRune.h"

#include "StoreWriteReport.h"
#include "TerminationSignals.h"
#include "engine/DownloadThread.h"
#include "engine/SegmentRecord.h"
#include "settings/FrameFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSocketNotifier>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTimeEdit>
#include <QTimer>

namespace {
// Schema version of the preferences this program writes.
const int currentSchema = 22;
// Column of the segment table that shows each segment's status text; the constructor widens it to
// segmentStatusWidth pixels.
const int segmentStatusColumn = 2;
const int segmentStatusWidth = 290;
}

kestRune::kestRune(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::kestRune)
{
    // Every slot starts empty, with no worker, no bar items and noRow in each slot-to-row map,
    // before anything reads them.
    for (int slot = 0; slot < DownloadSlot::count; ++slot) {
        slotWorker[slot] = nullptr;
        allRowOfSlot[slot] = DownloadSlot::noRow;
        runningRowOfSlot[slot] = DownloadSlot::noRow;
        pausedRowOfSlot[slot] = DownloadSlot::noRow;
        for (int bar = 0; bar < DownloadSlot::barCount; ++bar)
            segmentBars[slot][bar] = nullptr;
    }

    connect(&handOvers, &HandOverLedger::settled, this, &kestRune::handOversSettled);
    connect(&handOvers, &HandOverLedger::recordsChanged, this, &kestRune::releaseStoredStarts);
    // Starts wait until either the journal or the list on disk holds their record; when a journal
    // sync fails, the list write is made urgent and arranged, but only if some start is waiting.
    connect(&handOvers, &HandOverLedger::journalSyncFailed, this, [this] {
        if (startsAwaitStore()) {
            listSaveUrgent = true;
            markListChanged();
        }
    });
    listSaveTimer = new QTimer(this);
    // Single-shot: markListChanged arms it once for a burst of changes, and its one timeout writes
    // them all.
    listSaveTimer->setSingleShot(true);
    connect(listSaveTimer, &QTimer::timeout, this, &kestRune::saveListInBackground);
    storeRetryTimer = new QTimer(this);
    storeRetryTimer->setSingleShot(true);
    connect(storeRetryTimer, &QTimer::timeout, this, &kestRune::retryStoreForWaitingStarts);
    trayTipTimer = new QTimer(this);
    trayTipTimer->setSingleShot(true);
    trayTipTimer->setInterval(trayTipIntervalMs);
    connect(trayTipTimer, &QTimer::timeout, this, &kestRune::refreshTrayToolTip);
    listWriter = new QThreadPool(this);
    // A single thread, so two list writes never run at once.
    listWriter->setMaxThreadCount(1);
    // Its thread goes soon after the write: an idle program keeps few threads.
    listWriter->setExpiryTimeout(2000);
    historyWriter = new QThreadPool(this);
    historyWriter->setMaxThreadCount(1);
    historyWriter->setExpiryTimeout(2000);

    ui->setupUi(this);
    fitColumnsToTitles();
    fitTreeToNodes();

    bool sizeRestored = false;
    // Stored window settings are read only when the preferences were written by this schema or a
    // later one; older stores are brought up to date by upgradeSettings further down.
    if (settings.ui->firstTime->value() >= currentSchema) {
        readInterfaceSettings();
        // A missing or damaged store must not shrink the window to nothing.
        sizeRestored = !wasMaximized && appWidth >= 100 && appHeight >= 100;
        if (sizeRestored)
            setGeometry(0, 0, appWidth, appHeight);
    }
    if (!sizeRestored)
        fitFirstStartWidth();
    // A size remembered on a larger screen, or the form's own, may not fit.
    frameFit = new FrameFit(this, Qt::Horizontal | Qt::Vertical, FrameFit::Once);
    frameFit->centreOnScreen();

    trayIcon = new QSystemTrayIcon(this);
    connect(&StoreWriteReport::instance(), &StoreWriteReport::writeFailed, this, &kestRune::reportStoreWriteFailure);
    versionText = QStringLiteral("4.8.108");
    ui->actionAdd_Metalink->setVisible(false);

    // The socket pairs must exist before createSignalNotifiers asks for their read descriptors;
    // until then those descriptors are -1.
    TerminationSignals::createSocketPairs();
    createSignalNotifiers();
    connectMembers();

    // Resolved before SegmentRecord::learnIds is given it below.
    dataFolder = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).absolutePath();

    colorRunning = QColor(102, 204, 0, 180);
    colorCompleted = QColor(51, 153, 51, 210);
    colorPaused = QColor(255, 170, 0, 130);
    colorFailed = QColor(204, 0, 0, 180);
    colorCancelled = QColor(180, 0, 0, 180);
    colorQueued = QColor(133, 194, 71, 170);

    ui->tableWidget_2->setColumnWidth(segmentStatusColumn, segmentStatusWidth);

    // The workers are in place before the stored lists are loaded below.
    for (int slot = 0; slot < DownloadSlot::count; ++slot)
        installFreshWorker(slot);

    newDownloadDialog.setCategories(settings.categories);
    infoDialog.setLists(&currentList, &finishedList);
    buildTableContextMenu();
    ui->treeWidget->setCurrentIndex(ui->treeWidget->model()->index(0, 0));
    categoryRule = settings.categories.rule();
    batchDownload.setCategories(settings.categories);
    createCacheDir();
    // Before any download is given an id.
    SegmentRecord::learnIds(dataFolder);
    stopIcon.addFile(QStringLiteral(":/icons/icons/stop.png"));

    upgradeSettings();

    grabberOn = !settings.ui->autoStartGrabber->isChecked();
    on_actionGrabber_triggered();

    defaultSaveFolder = settings.ui->savefilesto->text();
    newDownloadDialog.defaultDownDir = defaultSaveFolder;

    createTrayIconCustomMenu();
    trayIcon->setContextMenu(trayMenu);
    widgetIcon.menu = trayMenu;

    // First the history: a download it lists as finished is not taken up
    // again from a list saved before its end.
    loadFinishedDownloads();
    // Unfinished downloads are never left behind, whatever the preferences say.
    loadCurrentDownloads(settings.ui->remcancdown->isChecked() || hasPausedEntries);
    if (!currentList.isEmpty()) {
        showAllDownloads();
        ui->tableWidget->setCurrentCell(0, 0);
    }
    indexLoadedList();

    ui->graphicsView->setAlignment(Qt::AlignLeft);
    apply_settings();
    trayIcon->setIcon(applicationIcon());
    trayIcon->show();

    if (settings.ui->iconWidget->isChecked()) {
        widgetIcon.show();
        widgetIcon.setStatusText(tr("No active downloads!"));
        widgetIcon.activateWindow();
    }
    if (settings.ui->checkUpdate->isChecked()) {
        updateThread.currentVersion = versionText;
        updateThread.checkForUpdate(false);
    }
    setCurrentDesktopEnv();
    if (settings.ui->startSched->isChecked())
        startScheduler();
    if (settings.ui->stopSched->isChecked())
        stopScheduler();

    buildLanguageMenu();
    ui->actionDo_nothing->setChecked(true);
    // Connected only after buildLanguageMenu has added its actions, one for each entry of the
    // preferences' language box.
    connect(ui->menuLanguage, &QMenu::triggered, this, &kestRune::setLanguage);

    saveTimer = new QTimer(this);
    connect(saveTimer, &QTimer::timeout, this, &kestRune::saveCurrentState);

    exitWarningBox.setInformativeText(tr("Kestrune will exit in 60 seconds!"));
    exitWarningBox.setStandardButtons(QMessageBox::Cancel);
    // Cancel in the exit warning clears forceExit, which calls off an armed automatic exit; any
    // other answer leaves it set.
    connect(&exitWarningBox, &QMessageBox::finished, this, [this](int answer) {
        if (answer == QMessageBox::Cancel)
            forceExit = false;
    });
}

kestRune::~kestRune()
{
    // A background write posts its end to this window: it must be over first.
    listWriter->waitForDone();
    // The history pool is drained for the same reason before the slot threads stop and the form is
    // deleted.
    historyWriter->waitForDone();
    stopSlotThreads();
    delete ui;
}

void kestRune::createSignalNotifiers()
{
    // Each notifier becomes readable once a handler has written its byte to the pair; its
    // activated signal runs on the GUI thread, where the exit path can run.
    hupNotifier = new QSocketNotifier(TerminationSignals::hupReadDescriptor(), QSocketNotifier::Read, this);
    connect(hupNotifier, &QSocketNotifier::activated, this, &kestRune::handleSigHup);
    termNotifier = new QSocketNotifier(TerminationSignals::termReadDescriptor(), QSocketNotifier::Read, this);
    connect(termNotifier, &QSocketNotifier::activated, this, &kestRune::handleSigTerm);
}

void kestRune::connectMembers()
{
    connect(&settings, &Setting::applySettings, this, &kestRune::apply_settings);
    connect(&settings, &Setting::clearHistory, this, &kestRune::clearHistory);
    connect(&settings, &Setting::showBrowserIntegrationDialog, &browserIntegrationDialog, &QWidget::show);
    connect(&authenticationDialog, &AuthenticationDialog::authenticationParameters, this,
            &kestRune::setAuthentication);
    connect(&authenticationDialog, &AuthenticationDialog::cancelDownload, this, &kestRune::failedEntry);
    connect(&newDownloadDialog, &startDownload::startDownloading, this, &kestRune::takeDialogAnswer);
    connect(&newDownloadDialog, &startDownload::hidden, this, &kestRune::newDownloadDialogHidden);
    connect(&youtubeTitle, &GetYoutubeTitle::titleFound, this, &kestRune::showYoutubeGrabber);
    connect(&batchVideoLookup, &GetYoutubeTitle::titleFound, this, &kestRune::showBatchFormats);
    connect(ui->tableWidget, &QTableWidget::itemSelectionChanged, this, &kestRune::displaySegments);
    connect(this, &kestRune::sendParam, &newDownloadDialog,
            QOverload<QString, QString, QString, int, QString, DownloadParameters *>::of(&startDownload::setParam));
    connect(this, &kestRune::sendDownloadCompleteDetails, &completeDialog, &downCompleteDialog::setFields);
    connect(ui->treeWidget, &QTreeWidget::itemClicked, this, &kestRune::actionTreeItem_clicked);
    connect(ui->tableWidget, &QWidget::customContextMenuRequested, this, &kestRune::contextMenu);

    const Ui::Setting *preferences = settings.ui;
    connect(preferences->startSched, &QGroupBox::toggled, this, &kestRune::setStartSched);
    // Every recurrence choice (once, daily, each weekday) arms the start schedule again when
    // toggled, as the start time and date below do.
    for (QAbstractButton *button : {static_cast<QAbstractButton *>(preferences->once),
                                    static_cast<QAbstractButton *>(preferences->daily),
                                    static_cast<QAbstractButton *>(preferences->sunday),
                                    static_cast<QAbstractButton *>(preferences->monday),
                                    static_cast<QAbstractButton *>(preferences->tuesday),
                                    static_cast<QAbstractButton *>(preferences->wednesday),
                                    static_cast<QAbstractButton *>(preferences->thursday),
                                    static_cast<QAbstractButton *>(preferences->friday),
                                    static_cast<QAbstractButton *>(preferences->saturday)})
        connect(button, &QAbstractButton::toggled, this, &kestRune::setStartSched);
    connect(preferences->startTime, &QTimeEdit::timeChanged, this, &kestRune::setStartSched);
    connect(preferences->startTimeDate, &QDateTimeEdit::dateTimeChanged, this, &kestRune::setStartSched);
    connect(preferences->stopSched, &QGroupBox::toggled, this, &kestRune::setStopSched);
    connect(preferences->stopTime, &QTimeEdit::timeChanged, this, &kestRune::setStopSched);
    connect(&settings, &Setting::startNow, this, &kestRune::startAllScheduledDownloads);
    connect(&settings, &Setting::saveQueueChanges, this, &kestRune::saveQueueChanges);

    connect(this, &kestRune::sendUrls, &batchDownload, &BatchDownload::setUrls);
    connect(&batchDownload, &BatchDownload::startBatchDownload, this, &kestRune::startBatchDownload);
    connect(&updateThread, &UpdateThread::showUpdateDialog, this, &kestRune::checkUpdate);
    connect(&updateThread, &UpdateThread::alreadyUptoDate, this, &kestRune::alreadyUptoDate);
    connect(&refreshDialog, &refreshDownload::resume, this, &kestRune::resumeUpdate);
    connect(&refreshDialog, &refreshDownload::pause, this, &kestRune::pauseUpdate);
    connect(&refreshDialog, &refreshDownload::cancel, this, &kestRune::cancelUpdate);
    connect(&browserIntegrationDialog, &BrowserIntegSetDialog::enableIE, &settings, &Setting::on_ie_toggled);
    connect(&htmlFile, &GetHtmlFile::fileDownloaded, this, &kestRune::actionFrom_Link_triggered);
    connect(&batchDownload, &BatchDownload::parseYoutubeLink, this, &kestRune::parseYoutubeUrl);
    connect(trayIcon, &QSystemTrayIcon::activated, this, &kestRune::trayIconActivated);
    connect(trayIcon, &QSystemTrayIcon::messageClicked, this, &kestRune::trayBalloonClicked);
    connect(grabberWidget.menu, &QMenu::triggered, this, &kestRune::downloadYoutubeFlashVideo);
    connect(ui->menuResume_All, &QMenu::triggered, this, &kestRune::startAllDownloads);
}

void kestRune::buildLanguageMenu()
{
    const QComboBox *languages = settings.ui->chooseLanguage;
    // One checkable action for each entry of the preferences' language box, in the same order, so
    // an action's index matches the box's index.
    for (int index = 0; index < languages->count(); ++index) {
        auto *action = new QAction(languages->itemText(index), ui->menuLanguage);
        action->setCheckable(true);
        ui->menuLanguage->addAction(action);
        languageActions << action;
    }
    // value() gives null when the box has no current entry (index -1), so nothing is ticked then.
    if (QAction *current = languageActions.value(languages->currentIndex()))
        current->setChecked(true);
}

void kestRune::handleSigHup()
{
    // The notifier is off while the byte is taken and the exit path runs, so a second signal
    // meanwhile does not re-enter this handler; its byte stays in the socket and fires once the
    // notifier is on again.
    hupNotifier->setEnabled(false);
    TerminationSignals::consumeHup();
    // forceExit makes the exit path go on without asking the user.
    forceExit = true;
    on_actionExit_triggered();
    hupNotifier->setEnabled(true);
}

void kestRune::handleSigTerm()
{
    // The same sequence as handleSigHup, on the TERM pair.
    termNotifier->setEnabled(false);
    TerminationSignals::consumeTerm();
    forceExit = true;
    on_actionExit_triggered();
    termNotifier->setEnabled(true);
}

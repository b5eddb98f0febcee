#ifndef KESTRUNE_H
#define KESTRUNE_H

#include "DownloadIdSet.h"
#include "DownloadSlot.h"
#include "DownloadStatus.h"
#include "HandOverLedger.h"
#include "PendingBatch.h"

#include "dialogs/AboutDialog.h"
#include "dialogs/AuthenticationDialog.h"
#include "dialogs/BatchDownload.h"
#include "dialogs/BrowserIntegSetDialog.h"
#include "dialogs/DownInfoDialog.h"
#include "dialogs/GetHtmlFile.h"
#include "dialogs/GetYoutubeTitle.h"
#include "dialogs/GrabberWidget.h"
#include "dialogs/UpdateDialog.h"
#include "dialogs/UpdateThread.h"
#include "dialogs/WidgetIcon.h"
#include "dialogs/downCompleteDialog.h"
#include "dialogs/refreshDownload.h"
#include "dialogs/startDownload.h"
#include "engine/CategoryRule.h"
#include "engine/CurrentDownloads.h"
#include "engine/DownloadParameters.h"
#include "engine/FinishedDownloads.h"
#include "OwnFileDeletion.h"
#include "engine/YoutubeUrlInfo.h"
#include "settings/Setting.h"

#include <QColor>
#include <QThreadPool>
#include <QDateTime>
#include <QGraphicsScene>
#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QMessageBox>
#include <QModelIndex>
#include <QMutex>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QSystemTrayIcon>
#include <QThread>
#include <QWaitCondition>

#include <functional>

class DownloadMessage;
class DownloadThread;
class FrameFit;
class QAction;
class QCloseEvent;
class QSettings;
class SegmentStateFile;
class QEvent;
class QGraphicsRectItem;
class QMenu;
class QSocketNotifier;
class QTimer;

namespace Ui {
class kestRune;
}

// The main window: keeps, shows, persists and drives the download list (the
// list controller) and is the program's shell (form, menus, tray, window state,
// exit). This header is the map of the class; its sources are split by role:
//   kestRune.cpp              construction, teardown, signal sockets
//   kestRuneSlots.cpp         worker slots: free slot, busy count, retiring a worker
//   kestRuneWindowState.cpp   window-state store
//   kestRuneTextFit.cpp       widths that let every language's texts show
//   kestRuneUpgrade.cpp       first-run upgrade, applied preferences, language, proxy
//   kestRuneTray.cpp          tray icon, balloons, window restore
//   kestRuneMenuCommands.cpp  menu and toolbar commands, view switches
//   kestRuneContextMenu.cpp   the download table's context menu
//   kestRuneDesktop.cpp       file manager, preview player, desktop name
//   kestRuneGrabber.cpp       video grabber, connectivity, update notices
//   kestRuneUrlImport.cpp     URL-list import and export
//   kestRuneListStore.cpp     current-list store, queueing, custom queue
//   kestRuneSegmentState.cpp  segment-state file, periodic saving, exit pause
//   kestRuneHistory.cpp       history store, completion
//   kestRuneStartRoutine.cpp  starting a download
//   kestRuneRowCommands.cpp   pause, resume, cancel, failures, batch, segments, speed
//   kestRuneScheduler.cpp     scheduled start and stop, after-completion choice
//   kestRuneProgressDisplay.cpp  worker signals, progress and segment display
//   kestRuneTableViews.cpp    table fillers and slot-to-row maps
//   kestRuneTreeFilter.cpp    category tree and history views
//   kestRuneRowActions.cpp    delete, redownload, move, force, copy, open, information
//   kestRuneFileRules.cpp     file icon, size text, category, unique name
//   kestRuneMessageIntake.cpp the download message
//   kestRuneExitPath.cpp      exit action, final sequence, close event
//
// Members are public: every role reads them, and so do the tests.
class kestRune : public QMainWindow
{
    Q_OBJECT

public:
    explicit kestRune(QWidget *parent = nullptr);
    ~kestRune() override;

    // ---- members, in construction order ------------------------------------

    bool wasMaximized = false;
    Ui::kestRune *ui;

    // Worker slots (see DownloadSlot.h). A slot is free while its worker has
    // not been given a download; a worker serves one download only.
    DownloadThread *slotWorker[DownloadSlot::count];
    QThread slotThread[DownloadSlot::count];
    // The slot's thread was told to end once its slot fell idle.
    bool slotThreadEnding[DownloadSlot::count] = {};
    QGraphicsScene segmentScene[DownloadSlot::count];
    QGraphicsRectItem *segmentBars[DownloadSlot::count][DownloadSlot::barCount];
    // Workers taken out of their slots and not yet deleted (parked workers).
    QList<DownloadThread *> retiredWorkers;
    // Cancelled workers whose deletion is still on its way through the event
    // queues; a window that goes first deletes them itself.
    QSet<DownloadThread *> retiringWorkers;
    // Slot-to-row maps, DownloadSlot::noRow for none. allRowOfSlot[s] is also
    // the index in currentList of the record slot s serves (also called
    // slotRecord); runningRowOfSlot / pausedRowOfSlot are the rows under the
    // "Running" and "Paused" nodes (also called runningRow / pausedRow).
    int allRowOfSlot[DownloadSlot::count];
    int runningRowOfSlot[DownloadSlot::count];
    int pausedRowOfSlot[DownloadSlot::count];

    QSystemTrayIcon *trayIcon = nullptr;
    QColor colorRunning;
    QColor colorCompleted;
    QColor colorPaused;
    QColor colorFailed;
    QColor colorCancelled;
    QColor colorQueued;

    // URL of the last download message, used by the add-URL routines.
    QString lastUrl;
    // Every hand-over's life, from its intake until a store on disk holds
    // its download as it is.
    HandOverLedger handOvers;
    // A slot whose worker waits for a synced record (the journal's or the
    // list's) before it sends anything or makes its file.
    bool slotAwaitsStore[DownloadSlot::count] = {};
    // A worker waits for the list's next write: it is made at once.
    bool listSaveUrgent = false;
    // Absolute path of the user's data location; holds "dataSegments".
    QString dataFolder;
    // Scratch of the segment drawing.
    double barScale = 0.0;
    double barOffset = 0.0;

    // The category rule as the preferences held it when the window was built.
    CategoryRule categoryRule;

    // Tree node the table shows (also called viewMode): 0 Completed, Finished
    // or a file-type category, 1 All Downloads, 2 Running, 3 Paused, 4 Failed,
    // 5 Cancelled.
    int shownNode = 1;
    int appWidth = 0;
    int appHeight = 0;
    // Fits the window to the screen again, frame included, once the window
    // manager's frame is known after the first show.
    FrameFit *frameFit = nullptr;
    // Downloads that waited for a slot.
    int queuedCount = 0;
    // Periodic save of the list fields and segment state, 60000 ms while
    // downloads run; not started by the constructor.
    QTimer *saveTimer = nullptr;
    int saveInterval = periodicSaveInterval();
    // Delay of the one-shot save after a start.
    int saveOnceDelay = oneShotSaveDelay();
    // Pending save of a changed list (see markListChanged).
    QTimer *listSaveTimer = nullptr;
    int listSaveDelay = changedListSaveDelay();
    // While starts wait for a list write that failed, it is tried again this
    // often, not only at the next periodic save.
    QTimer *storeRetryTimer = nullptr;
    int storeRetryInterval = 2000;
    // The last list write failed, and why.
    bool listWriteFailing = false;
    QString listWriteError;
    QString listWritePath;
    // The box that says new downloads wait for the list, while it is open.
    QPointer<QMessageBox> startsWaitBox;
    // One background list write at a time; changes made meanwhile are saved after it.
    QThreadPool *listWriter = nullptr;
    // The history's background writes, one at a time, on a thread of their
    // own: a long list's write does not hold up the entry that settles a
    // download's hand-over. A list write waits for those asked for before it.
    QThreadPool *historyWriter = nullptr;
    bool listWriteRunning = false;
    bool listChangedDuringWrite = false;
    // Raised by every save made at once, so that an older background result is ignored.
    int listWriteGeneration = 0;
    // Found once: asking QSettings for it reads the whole store.
    QString listStoreFile;
    QString historyStoreFile;
    // The newest history not yet taken by a background write; one write
    // waits in line at most, and takes whatever is newest when it runs.
    QMutex historyWriteLock;
    QList<FinishedDownloads> historyToWrite;
    bool historyWriteWaiting = false;
    // Background history writes asked for, and how many of them are over
    // (those the last write took included); a list write waits for those
    // asked for before its copy. Under historyWriteLock.
    quint64 historyWritesAsked = 0;
    quint64 historyWritesOver = 0;
    QWaitCondition historyWriteOver;
    mutable QHash<QString, QString> comparablePathCache;
    mutable QHash<QString, QString> comparableFolderCache;
    // Raised whenever those caches are renewed; a record's noted key of an
    // earlier round is resolved again.
    mutable int comparableCacheRound = 1;
    // File icons by what follows the first dot of a name (".tar.gz").
    QHash<QString, QIcon> fileIconCache;
    // The paths the listed unfinished downloads hold, as holdListedPaths last
    // found them: by download id, and the ids by path.
    struct ListHold
    {
        QString key;
        // The last part of the path as the record spells it.
        QString name;
        int pass = 0;
    };
    QHash<QString, ListHold> listHoldOfDownload;
    // What a look through the list found: the records that still hold what
    // the index has for them, and the rows of the others.
    struct HeldPathLook
    {
        int holding = 0;
        QVector<int> changed;
    };
    QMultiHash<QString, QString> listHoldersOfKey;
    int listHoldPass = 0;
    // The last look found every holding record in the index under an id of
    // its own, so that a path is looked up there rather than in the list.
    bool listHoldsExact = false;
    // What tells whether currentList is still the list an index was kept up
    // to date for: a record that joined or left at either end, or another
    // list put in its place, changes it. Changes inside the list reach the
    // indices where they are made.
    struct ListShape
    {
        int size = -1;
        const CurrentDownloads *first = nullptr;
        const CurrentDownloads *last = nullptr;
        int renewals = 0;
        bool operator==(const ListShape &other) const
        {
            return size == other.size && first == other.first && last == other.last && renewals == other.renewals;
        }
        bool operator!=(const ListShape &other) const { return !(*this == other); }
    };
    ListShape listShape() const;
    // Times the list was emptied or filled in one go: a list of the same
    // length may then reuse the memory of the one an index was built for.
    int listRenewals = 0;
    // Passes made over the whole list to bring an index up to date (held
    // paths, ids, slot rows): the start, end or failure of one download
    // makes none.
    int wholeListPasses = 0;
    // allRowOfSlot stands for the list of slotRowsShape.
    ListShape slotRowsShape;
    // The held paths stand for the list of listHoldsShape, unless changes
    // made all over it (those that show the whole list again) may have moved
    // them: the next start then looks through the list first.
    ListShape listHoldsShape;
    bool listHoldsStale = true;
    // No record waits for a slot (status Queued) in the list of
    // queueEmptyShape: a record only comes to wait where it is queued.
    bool queueKnownEmpty = false;
    ListShape queueEmptyShape;
    // The ids of the list's records, for the list of listIdsShape.
    DownloadIdSet listIds;
    ListShape listIdsShape;
    // listIds, made anew when the list changed behind its back.
    DownloadIdSet &currentListIds();
    // The held paths and the ids of a list just loaded: now rather than at
    // the first hand-over, since with a long list the first look through it
    // is the longest, and so is indexing its ids.
    void indexLoadedList();
    // The record table shows the All Downloads rows, row for record, so that
    // showing them again only corrects what changed.
    bool tableShowsAllRows = false;
    // Delay of a scheduled or after-completion exit or power-off.
    int autoExitDelay = 60000;
    // Options of the download being added; handed to the New Download dialog.
    DownloadParameters downloadParameters;
    QString versionText;
    // Default download folder: the preference savefilesto as last applied.
    QString defaultSaveFolder;
    // Size text received with the last download message ("-s").
    QString receivedSize;
    // Set while downloads are paused for exit; the segment display then stays.
    bool exiting = false;
    // Exit without any question (also called exitPending where the completion
    // handling arms it).
    bool forceExit = false;
    // A scheduler setting changed while its group was checked.
    bool stopSchedDirty = false;
    bool startSchedDirty = false;
    // A scheduler run is active.
    bool scheduledRun = false;
    // Power off after the exit path (also called powerOffPending).
    bool shutdownArmed = false;
    // The current Delete also removes the files from disk.
    bool deleteFromDisk = false;
    // The notes of one Delete From Disk command, while it runs.
    OwnFileDeletion *diskDeletion = nullptr;
    bool startInProgress = false;
    // Set while all downloads of a node or of the schedule are being started.
    bool batchResumeRunning = false;
    // Set while the stall handler pauses a download for lack of network.
    bool pausingForStall = false;
    bool schedulerStartedNow = false;
    // The save routines skip their work while set (also called stateSaveBlocked).
    bool stateSaveBusy = false;
    // The final sequence of the exit path has begun; it runs once.
    bool exitStarted = false;
    // Bound of the wait for the workers' answers when their state is saved.
    int workerStateBudget = 5000;

    QList<CurrentDownloads> currentList;
    // Newest first, at most 100 entries.
    QList<FinishedDownloads> finishedList;
    // Indices into currentList of the scheduled downloads still waiting.
    QList<int> scheduledRows;
    // The moments the scheduled start and stop are armed for, invalid while
    // disarmed. One timer per side: arming again replaces the earlier moment.
    QDateTime scheduledStartAt;
    QDateTime scheduledStopAt;
    QTimer *scheduledStartTimer = nullptr;
    QTimer *scheduledStopTimer = nullptr;
    // Longest single wait of a scheduler timer; later moments are reached in steps.
    int schedulerStepMs = 3600000;
    // The video formats last offered in the grabber label.
    QList<YoutubeUrlInfo> grabberList;
    // Filled before a download enters currentList.
    CurrentDownloads workingRecord;
    // One lookup per origin, so that each result goes back to whoever asked:
    // youtubeTitle for the browser's grabber, batchVideoLookup for the batch dialog.
    GetYoutubeTitle youtubeTitle;
    GetYoutubeTitle batchVideoLookup;
    QPoint trayTipPoint;
    // The tray's list of running downloads is made anew at most this often,
    // however many downloads report progress: making it walks the whole list.
    QTimer *trayTipTimer = nullptr;
    static const int trayTipIntervalMs = 500;
    bool browserLookupBusy = false;
    bool batchLookupBusy = false;
    // The video id of the batch lookup in flight.
    QString batchLookupVideoId;
    QString currentDesktop;
    // Some record still had work at the last exit (window-state store).
    bool hasPausedEntries = false;
    // Title and text of the last store write that failed, as reported.
    QString lastStoreWriteFailure;
    // The link-renewal window is open (also called renewalPending); refreshId
    // names its download, a slot when refreshIdKind is 0 and an index into
    // currentList when it is -1 (the window's callerTag).
    bool refreshOpen = false;
    int refreshId = 0;
    int refreshIdKind = 0;
    // The download the renewal window was opened for, by id: the answer goes
    // to that download or, once it has gone or left its slot, to none.
    QString refreshDownloadId;
    // The checksum result box is open (also called checksumBoxOpen).
    bool hashBoxOpen = false;
    bool grabberOn = false;
    QIcon stopIcon;
    // The last tray balloon announced a completed download.
    bool completionMessage = false;
    // The file that completion balloon announced; a click on it opens this file.
    QString completionBalloonFile;
    // The window goes back to its maximised size when it is restored.
    bool restoreMaximised = false;
    // Checks, while the window is hidden in the tray, that the tray is still
    // there; created on the first hide.
    QTimer *trayWatchTimer = nullptr;
    int trayWatchInterval = 2000;
    QSocketNotifier *hupNotifier = nullptr;
    QSocketNotifier *termNotifier = nullptr;
    WidgetIcon widgetIcon;
    GrabberWidget grabberWidget;
    QMessageBox exitWarningBox;
    // Arms the exit (or power-off) a minute from now and says so in a box
    // whose Cancel (Abort) disarms it.
    void announceAutomaticEnd(const QString &title, bool powerOff);
    startDownload newDownloadDialog;
    Setting settings;
    downCompleteDialog completeDialog;
    AuthenticationDialog authenticationDialog;
    AboutDialog aboutDialog;
    BatchDownload batchDownload;
    UpdateDialog updateDialog;
    UpdateThread updateThread;
    DownInfoDialog infoDialog;
    refreshDownload refreshDialog;
    GetHtmlFile htmlFile;
    BrowserIntegSetDialog browserIntegrationDialog;
    QList<QAction *> languageActions;
    QMenu *trayMenu = nullptr;

    // Table context menu (built by buildTableContextMenu).
    QMenu *tableMenu = nullptr;
    QMenu *moveMenu = nullptr;
    QMenu *speedMenu = nullptr;
    QMenu *advancedMenu = nullptr;
    QAction *openFileAction = nullptr;
    QAction *openDirectoryAction = nullptr;
    QAction *previewAction = nullptr;
    QAction *deleteFromDiskAction = nullptr;
    QAction *redownloadAction = nullptr;
    QAction *copyUrlAction = nullptr;
    QAction *refreshDownloadAction = nullptr;
    QAction *forceDownloadAction = nullptr;
    QAction *moveTopAction = nullptr;
    QAction *moveUpAction = nullptr;
    QAction *moveDownAction = nullptr;
    QAction *moveBottomAction = nullptr;
    // "10 KB/s", "50 KB/s", 100 to 900 KB/s, then "Unlimited!".
    QList<QAction *> speedActions;
    QAction *addSegmentAction = nullptr;
    QAction *removeSegmentAction = nullptr;
    QAction *downloadInfoAction = nullptr;
    // Tray menu entries of its own.
    QAction *showIconWidgetAction = nullptr;
    QAction *restoreAction = nullptr;

    // ---- plain operations ---------------------------------------------------

    // Worker slots (kestRuneSlots.cpp).
    // First free slot below maxconcurr, or DownloadSlot::noneFree.
    int findFreeSlot();
    // Busy slots among all 40: a lowered limit never hides a running download.
    int currentDownloads();
    // Puts a fresh, free worker into the slot.
    void installFreshWorker(int slot);
    // Gives the slot a fresh worker. Parked: the old one waits in
    // retiredWorkers; otherwise it is cancelled and deleted in its own thread.
    void retireSlotWorker(int slot, bool park);
    // Soft pause of the slot's download. Only the stall handler's own pause
    // leaves it watched for the network's return.
    void pauseSlotWorker(int slot);
    // Removes record index from currentList, keeping allRowOfSlot in step.
    void removeRecordAt(int index);
    // Deletes parked workers that have no reply outstanding.
    void deleteFinishedRetiredWorkers();
    // Deletes the parked workers and ends the threads of idle slots, so that
    // ended downloads keep no thread or network manager alive.
    void releaseParkedWorkers();
    // Ends the threads of idle slots that host no worker on its way out.
    void releaseIdleSlotThreads();
    // Lets a slot thread that was told to end finish before it is started again.
    void awaitSlotThreadEnd(int slot);
    // Quits every slot thread and waits, bounded, before teardown.
    void stopSlotThreads();
    int maxConcurrentDownloads() const;

    // Window state (kestRuneWindowState.cpp).
    void readInterfaceSettings();
    void writeInterfaceSettings();

    // Text fit (kestRuneTextFit.cpp).
    // The narrowest a download-table column may be: its title's width.
    int columnTitleWidth(int column) const;
    // The width a download-table cell needs to show text whole.
    int cellTextWidth(const QString &text) const;
    // The Status column's width: its title or a common status, whichever is wider.
    int statusColumnNeed() const;
    // The Name column's width where the screen has room for it.
    int nameColumnWish() const;
    // The first start's widths: each column as wide as its title, Status as
    // wide as a common status, Name as wide as it wishes.
    void fitColumnsToTitles();
    // At the first start, narrows the Name column to what the window's width
    // leaves it, never below a readable width.
    void shareNameColumn();
    // The window's width beside the download table's columns: tree,
    // margins, splitter, table frame and scroll bar.
    int listFrameWidth() const;
    // Widens the category tree to its longest node.
    void fitTreeToNodes();
    // The first start's width: the form's, widened until every tool bar
    // action and every column title shows, but never past screenWidth.
    int firstStartWidth(int screenWidth) const;
    void fitFirstStartWidth();
    // Widens a segment-table column that text would not fit, such as a
    // downloaded amount followed by " (no resume support)".
    void widenSegmentColumnFor(int column, const QString &text);

    // Preferences (kestRuneUpgrade.cpp).
    int upgradeSettings();
    void applyProxySettings();

    // Tray (kestRuneTray.cpp).
    QIcon applicationIcon() const;
    void createTrayIconCustomMenu();
    // filePath: the completed file a click on the balloon opens.
    void trayIconMessage(QString message, QString kind, QString filePath = QString());
    // Hides the window into the tray when the desktop has one; otherwise it
    // stays minimised in the taskbar. maximised: the size a restore brings back.
    void hideToTray(bool maximised);
    // Shows the window at program start, minimised or in the tray when asked.
    void showAtStart();
    // Parent of a message box: the always-on-top batch window while it is
    // open, so the box is not raised behind it; else the main window.
    QWidget *messageBoxParent();
    // A store that could not be written: a balloon, or a box that does not
    // block when there is no tray.
    void reportStoreWriteFailure(const QString &storeName, const QString &path, const QString &reason);

    // Context menu (kestRuneContextMenu.cpp).
    void buildTableContextMenu();

    // Grabber (kestRuneGrabber.cpp).
    void requestVideoInfo(const QString &videoId);
    bool isNetworkUp() const;
    // Tells whether a network is up; tests put a network of their own here.
    std::function<bool()> networkProbe;

    // URL-list import (kestRuneUrlImport.cpp): hands found links to the batch
    // dialog, or says that none were found.
    void offerUrls(const QStringList &urls);
    // Writes the list's URLs to path; the reason on failure, else "".
    QString exportUrls(const QString &path) const;

    // Segment-state file (kestRuneSegmentState.cpp).
    // The delay the environment variable name gives (a test shortens a save
    // delay, or puts it past its own end, up to ten minutes), else usual.
    static int delayFromEnvironment(const char *name, int usual);
    // 60000 ms unless KESTRUNE_SAVE_INTERVAL_MS gives another.
    static int periodicSaveInterval();
    // 30000 ms unless KESTRUNE_SAVE_ONCE_DELAY_MS gives another. With the
    // interval above, a test keeps the list unsaved while downloads run.
    static int oneShotSaveDelay();
    // 300 ms unless KESTRUNE_LIST_SAVE_DELAY_MS gives another (tests that let
    // many downloads end before the list is saved).
    static int changedListSaveDelay();
    // The records that hold a worker slot, and those slots' workers in the same order.
    struct SlottedWorkers
    {
        QList<int> records;
        QList<DownloadThread *> workers;
    };
    SlottedWorkers slottedWorkers() const;
    // The ids whose newest record the segment-state file keeps, and no
    // other: every listed download's, and that of each download the
    // history holds, whose end note proves its file for Delete From Disk.
    QSet<QString> idsWithRecords() const;
    // Drops the records of downloads that left the list at exit.
    void keepOnlyNeededRecords();

    // Row commands (kestRuneRowCommands.cpp).
    // A row's status, apart from the tree node and menu entry of the same
    // English word, which name many downloads.
    static QString failedStatusText();
    static QString cancelledStatusText();
    QList<int> selectedTableRows() const;
    QString currentNodeText() const;
    void selectTableRow(int row);
    void clearSegmentDisplay();
    void giveWorkerRate(int slot, int rate);
    // Starts the next queued or scheduled download, or runs the end-of-queue action.
    void startNextWork();
    int queuedInList() const;
    bool anyQueuedInList();
    // The first slot whose entry in the map is row, else -1.
    int slotShowingRow(const int *rowOfSlot, int row) const;
    // The index of the record shown at row under "Paused", else -1.
    int pausedNodeRecord(int row) const;
    bool confirmCancel();
    void cancelRowsOfAllNode(bool redownload);
    void cancelRowOfSlotNode(bool runningNode, bool redownload);
    void resumeInWorker(int index, int slot);
    // Resumes a download saved at exit. mayRaiseLimit: when no slot is free,
    // the limit grows by one so that it starts at once; true when it grew.
    bool resumeSaved(int index, bool mayRaiseLimit);
    void restartFromBeginning(int index, int segments);
    void invokeOnCurrentRowWorker(const char *workerSlot);

    // Scheduler (kestRuneScheduler.cpp).
    // The next start or stop after now; invalid when that side is off, a
    // one-time start lies more than a day back or no weekday is ticked.
    QDateTime nextScheduledStart(const QDateTime &now) const;
    QDateTime nextScheduledStop(const QDateTime &now) const;
    // Starts the first waiting download of the scheduler run that can start;
    // false when none is left.
    bool startNextScheduledDownload();
    // Arms timer for at, calling due then; an invalid moment disarms it.
    void armSchedulerTimer(QTimer *&timer, QDateTime &armedAt, const QDateTime &at, void (kestRune::*due)());
    void scheduledStartDue();
    void scheduledStopDue();
    void showSchedulerBalloon(const QString &title, const QString &text);

    // Current-list store (kestRuneListStore.cpp).
    // Writes the whole list at once; changes during the run call markListChanged.
    void saveCurrentDownloads();
    // One save writes every change made within listSaveDelay ms of the first,
    // so that a burst of changes costs one write; a kill loses at most those.
    void markListChanged();
    // The save markListChanged arranges: the records are copied here and
    // written on a thread of their own, so a long list never holds up the window.
    void saveListInBackground();
    void listWriteEnded(int generation, bool written, const QString &path, const QString &error);
    // No download makes a file before a synced record names it: the worker
    // of slot waits until the hand-over journal or the list on disk holds
    // its record.
    void awaitStoredRecord(int slot, const QString &handOver);
    bool recordOnDisk(const CurrentDownloads &record, const QString &handOver) const;
    void releaseStoredStarts();
    // Some worker waits for its record to be on disk.
    bool startsAwaitStore() const;
    // What a list write's outcome means for the starts that wait for it.
    void noteListWrite(bool written, const QString &path, const QString &error);
    void retryStoreForWaitingStarts();
    // A box saying that new downloads wait for the list, and why; not a
    // second one while it is open.
    void tellStartsWait();
    // The exit's list write failed: the downloads that no store on disk or
    // journal entry holds are lost, and the user is told which.
    void reportDownloadsLostAtExit();
    // A record the window made itself, which no list on disk holds yet, is
    // journaled as it stands: its start then waits for that entry's sync.
    void journalOwnStart(CurrentDownloads &record);
    // A record as the list store keeps its fields, as one text, and back.
    QString recordText(const CurrentDownloads &record) const;
    static CurrentDownloads recordFromText(const QString &text);
    // An earlier run's own start that no store on disk holds: listed again,
    // started or queued as it was.
    void restoreOwnStart(const HandOverJournal::Entry &entry);
    bool listSavePending() const;
    // The records as the store keeps them; with a look, the copy also looks
    // at the records' held paths (lookAtHeldPath).
    QVector<CurrentDownloads> listSnapshot(HeldPathLook *look = nullptr);
    QString listStorePath();
    // Copies the running workers' segment counts and sizes into their records.
    void takeWorkerCounters();
    void takeWorkerCounters(CurrentDownloads &record);
    // Without alsoWhenAllEnded, a store whose downloads have all ended
    // (completed, failed or cancelled) is left unloaded.
    void loadCurrentDownloads(bool alsoWhenAllEnded = true);
    // Loaded records from firstLoaded on take the name of the file their
    // note says they made.
    void nameNotedFiles(int firstLoaded);
    // The store still holds a record with work left (running, paused, queued).
    bool currentStoreHasUnfinished();

    // History (kestRuneHistory.cpp).
    void loadFinishedDownloads();
    // Writes the history at once, after any background write (the exit save).
    void saveFinishedDownloads();
    // Hands the history to its background writer; a list write arranged after
    // it waits for it: a finished download's entry is on disk before the list
    // that no longer shows it running.
    void saveHistoryInBackground();
    void historyWriteEnded(bool written, const QString &path, const QString &error, const QStringList &held);
    QString historyStorePath();
    // Cuts the history to its limit; what a followed hand-over made is carried.
    void trimHistory();
    // What a history write puts on disk: the history and the carried entries.
    QList<FinishedDownloads> historyToStore() const;
    void reportSegmentStateWrite(const SegmentStateFile &stateFile, bool written);
    void clearFinishedDownloads();
    // A record's download ended: its status, texts and held path say so.
    void markCompleted(CurrentDownloads &record);
    // The history entry of a record whose download ended.
    FinishedDownloads historyEntryOf(const CurrentDownloads &record);

    // Start routine (kestRuneStartRoutine.cpp).
    QString generateFileName(QString url);

    // Table views (kestRuneTableViews.cpp).
    void showAllDownloads();
    void showRunningDownloads();
    void showPausedDownloads();
    void showCompletedDownloads();
    void showFailedDownloads();
    void showCancelledDownloads();
    // Slot-to-row maps (also called refreshSlotRecords, refreshRunningRows,
    // refreshPausedRows).
    void mapAllRows();
    // allRowOfSlot stands as mapAllRows would make it: each mapped row's
    // record names its slot, and each busy slot has a row.
    bool allRowsMapped() const;
    void mapRunningRows();
    void mapPausedRows();
    // Current-row commands among the records of one status (also called
    // checkSpeedChoiceAt, copyUrlAt, openDirectoryAt, showInfoAt, moveAmongStatus).
    void markSpeedChoice(int status);
    void copyUrlOfRow(int status);
    void openDirectoryOfRow(int status);
    void showInfoOfRow(int status);
    void storeSpeedChoice(int status, QAction *entry);
    // The speed limit a record downloads with, in KB/s; 0 is none.
    int appliedSpeedLimit(const CurrentDownloads &record) const;
    // Ticks the Speed Limit entry of that limit; none when the list lacks it.
    void tickSpeedEntryOf(const CurrentDownloads &record);
    // Writes the record's row again in the shown node, rows left in place.
    void showRecordRow(int index);
    int moveCurrentEntry(int status, QAction *entry);

    // Tree and history views (kestRuneTreeFilter.cpp).
    void prepareHistoryView();
    void writeHistoryRow(int row, const FinishedDownloads &entry, const QString &statusText);
    void selectStatusNode(int childRow);
    void showFinishedCategory(const QString &category);
    void removeFinishedCategory(const QString &category);
    void deleteSelectedRecords(const QString &category, const QString &nodeWord);
    int moveFinishedEntry(const QString &category, QAction *action);
    void copyFinishedUrl(const QString &category);
    void openFinishedFile(const QString &category);
    void openFinishedDirectory(const QString &category);
    void showFinishedInfo(const QString &category);

    // Row actions (kestRuneRowActions.cpp).
    // Removes the record at index, shown in table row; with deleteFromDisk its file goes too.
    void removeShownRecord(int row, int index);
    // Deletes a downloaded file unless another unfinished download targets it.
    // With Delete From Disk, the download's own file (see OwnFileDeletion);
    // a file another unfinished download holds stays.
    void deleteFileFromDisk(const QString &name, const QString &downloadId, OwnFileDeletion::Download download,
                            const CurrentDownloads *owner = nullptr);
    // Tells the user which files Delete From Disk left, and why.
    void reportFilesLeft(const QStringList &left);
    // Makes the row above lastRow current (row 0 at the top) and keeps at least 50 rows.
    void settleTableAfterDeletion(int lastRow);
    int firstSelectedRow() const;
    // Index in finishedList of the n-th entry of category, else -1.
    int historyIndexOfCategory(const QString &category, int n) const;
    // Keep scheduledRows naming the same records when records move or leave the list.
    QStringList scheduledDownloadIds() const;
    void remapScheduledRows(const QStringList &ids);
    void forgetScheduledRecord(int index);
    // Starts the history entries at the given indices again as new downloads.
    void redownloadHistoryEntries(const QList<int> &indices);
    // The record or history entry the current row designates under the node in force.
    int currentRecordIndex() const;
    int currentHistoryIndex() const;
    void applyRowMenuStates(int status);
    // What a table row shows, in a form that survives refills of the table:
    // the download id or the history entry's fields; empty for none.
    QString recordKeyOfRow(int row) const;
    // Selects again the rows showing the records the row menu was opened on;
    // the current row is none when its record has gone.
    void reselectRecords(const QString &currentKey, const QStringList &selectedKeys);

    // File rules (kestRuneFileRules.cpp).
    // The style's plain file icon, loaded once: loading it reads image files.
    const QIcon &plainFileIcon();
    QIcon plainFileIconCache;
    QIcon fileIconFor(const QString &name);
    QString formatSize(qint64 bytes);
    QString categoryForFile(const QString &name);
    QString makeUniqueFileName(const QString &dir, const QString &name);
    // The same as of the last look through the list (holdListedPaths).
    QString unheldNumberedName(const QString &dir, const QString &name) const;
    // A download still to be written (not completed, failed or cancelled),
    // other than except, targets path; as of the last look through the list.
    bool heldByUnfinishedDownload(const QString &path, const CurrentDownloads *except = nullptr) const;
    // Publishes the paths of the unfinished rows to the registry the workers
    // consult before they name or open a file.
    void holdListedPaths();
    // The same after a look through the list found which records changed.
    void holdListedPaths(const HeldPathLook &look);
    // The same, only when what the list holds may have changed unheard of;
    // otherwise the index already stands for the list.
    void holdListedPathsWhenStale();
    // Notes in look whether the record at index still holds what the index
    // has for it; reads the record only, so parts of the list are looked at
    // on several threads at once.
    void lookAtHeldPath(const CurrentDownloads &record, int index, HeldPathLook *look) const;
    // The whole look through the list, and the one that looks again only at
    // records that changed (false when holds of records no longer listed
    // may remain, which only the whole look finds).
    void holdAllListedPaths();
    bool holdChangedRecords(const HeldPathLook &look);
    // Notes in the record the comparable path of its file; false when it was noted already.
    bool noteHeldKey(CurrentDownloads &record);
    // The same for one record that arrived, or changed its path, id or
    // status: it holds its path, or its hold ends.
    void holdListedPath(CurrentDownloads &record);
    // The same, adding the keys whose holders changed for one publication.
    void holdListedPath(CurrentDownloads &record, QSet<QString> *changedKeys);
    void endListHold(const QString &downloadId, QSet<QString> *changedKeys);
    // Notes that the record's id holds its noted key; keys whose holders changed are added.
    void noteListHold(const CurrentDownloads &record, QSet<QString> *changedKeys);
    void publishListHolds(const QSet<QString> &changedKeys);
    // SafeFileName::comparablePath of a listed download's path, remembered.
    QString comparableListedPath(const QString &path) const;
    QString resolveListedPath(const QString &path) const;

    // Helpers of the list's main road: start, progress, table, history, intake.
    // Download ids that waited for a slot as hard resumes; they resume as such.
    QStringList queuedHardResumes;
    // The status the current-list store keeps for a record.
    int storedStatus(const CurrentDownloads &record) const;
    // The id itself while no record uses it, else the id followed by _2, _3 ...
    QString uniqueDownloadId(const QString &id);
    // The ids in use while a batch of links is queued; null otherwise.
    DownloadIdSet *batchIds = nullptr;
    // Batches waiting to be queued, first in line first.
    QList<PendingBatch> pendingBatches;
    // Links taken from the first batch in line per event-loop turn.
    int batchLinksPerTurn = 2000;
    // Takes the next part of the first batch in line; once it is all taken,
    // its records join the list and the next batch's turn is asked for.
    void queueBatchPart();
    // Queues at once what the batches in line still hold (at the exit).
    void queueAllPendingBatches();
    void takeBatchEntries(PendingBatch *batch, int until);
    void addBatchRecords(const PendingBatch &batch);
    // A queued record as queueDownload makes it, with the parameters given.
    CurrentDownloads queuedRecord(const QString &url, const QString &dir, const QString &name, int segments,
                                  bool queuedAtExit, const DownloadParameters &parameters);
    // Splits a batch entry into its URL and a safe file name; false when the
    // entry is refused.
    bool splitBatchEntry(const QString &entry, bool isYoutubeUrl, QString *url, QString *name);
    // A record whose URL cannot be started fails with the reason, without a
    // box, so that the queue behind it goes on.
    void refuseRecord(CurrentDownloads *record, const QString &reason = QString());
    // An FTP address that would carry commands of its own: the record fails
    // with the reason, a new download is refused with a box.
    void refuseFtpAddress(const QString &reason, CurrentDownloads *cptr);
    // Says why a download could not start, in a box that does not block.
    void showStartRefusal(const QString &reason);
    int indexOfRecord(const CurrentDownloads *record) const;
    int firstIndexOfStatus(const QList<int> &statuses) const;
    // Applies the existing-file rules to name; false when the download is skipped.
    // Marks the slot's record as having written its file once its worker made it.
    void noteFileWritten(int slot, CurrentDownloads &record);
    // False when the download is not to be made. mayReplace tells whether
    // what stands at the settled name may be written over.
    bool settleTargetName(const QString &dir, QString &name, int qDownload, const CurrentDownloads *cptr,
                          bool *mayReplace);
    void configureWorker(int slot, const QString &url, const QString &dir, const QString &name,
                         const QString &fullPath, int segments, int qDownload, const CurrentDownloads *cptr,
                         const FinishedDownloads *fptr);
    void connectWorker(DownloadThread *worker);
    bool validSlot(int slot) const;
    // The slot the calling signal names is served by another worker by now.
    bool fromRetiredWorker(int slot) const;
    // Every worker whose signals reach the window, alive or not.
    QSet<const QObject *> connectedWorkers;
    // The worker that asked for credentials, per slot: an answer given after
    // the slot has passed to another download must not reach that download.
    const QObject *credentialsAskedBy[DownloadSlot::count] = {};
    bool credentialsAnswerIsStale(int slot);
    CurrentDownloads *recordOfSlot(int slot);
    // The slot's row in the shown node (All, Running or Paused), else -1.
    int shownRowOfSlot(int slot) const;
    void drawSegmentBars(int slot);
    // Sets a segment's bar to its share of the view, filling from the
    // reading direction's start.
    void placeSegmentBar(QGraphicsRectItem *bar, qint64 start, qint64 received, qint64 total) const;
    QString trayToolTip() const;
    void refreshTrayToolTip();
    QColor statusColour(int status) const;
    void writeRecordRow(int row, const CurrentDownloads &record, bool allColumns, const QColor &colour);
    // Empties the record table for a view other than All Downloads.
    void clearRecordTable();
    // The All Downloads view's state: actions, tree node, slot rows.
    void enterAllDownloadsView();
    // Shows All Downloads after the record at index changed or arrived.
    void showRecordChange(int index);
    // Puts a record at the head of the list, its row with it.
    void prependRecord(const CurrentDownloads &record);
    void fillRecords(int nodeStatus, bool allColumns, const QColor &colour);
    // Index in currentList of the record behind the current row of a status node.
    int recordIndexAtRow(int status) const;
    bool historyViewShown() const;
    void refreshAfterCompletion(int row, int runningRow);
    QString fallbackSaveFolder() const;
    bool renewalWindowMatches(const DownloadMessage &parsed) const;
    // Index in currentList of the download the renewal window's answer with
    // id is for (a slot, or an index when opened for a record), else -1.
    int renewalRecordIndex(int id) const;
    void updateRenewalWindow(const DownloadMessage &parsed);

signals:
    void sendParam(QString url, QString folder, QString fileName, int segmentIndex, QString sizeText,
                   DownloadParameters *parameters);
    void sendDownloadCompleteDetails(QString address, QString size, QString filePath, QString folder);
    void sendUrls(QStringList urls);
    // These hand-overs are safe without their journal entries: a list or
    // history save on disk holds their downloads, or they made none.
    void handOversSettled(const QStringList &tokens);

public slots:
    // Termination signals (kestRune.cpp).
    void handleSigHup();
    void handleSigTerm();

    // Preferences (kestRuneUpgrade.cpp).
    void apply_settings();
    void setLanguage(QAction *action);

    // Tray (kestRuneTray.cpp).
    void trayIconActivated(QSystemTrayIcon::ActivationReason reason);
    void actionRestore_triggered();
    void actionShow_IconWidget_triggered();
    void trayBalloonClicked();
    // A window hidden in a tray that went away comes back minimised.
    void keepWindowReachable();

    // Menu commands (kestRuneMenuCommands.cpp).
    void on_actionAdd_Url_triggered();
    void add_Url_triggered(QString folder, QString fileName, QString sizeText = QString());
    void on_actionAdd_Batch_Download_triggered();
    void on_actionAdd_Youtube_URL_triggered();
    void on_actionFrom_Link_triggered();
    void on_actionSettings_triggered();
    void on_actionScheduler_triggered();
    void on_actionProxy_triggered();
    void on_actionAppearance_triggered();
    void on_actionTool_Bar_triggered(bool on);
    void on_actionStatusbar_triggered(bool on);
    void on_actionSize_triggered(bool on);
    void on_actionStatus_triggered(bool on);
    void on_actionDownloaded_triggered(bool on);
    void on_actionSpeed_triggered(bool on);
    void on_actionPercent_triggered(bool on);
    void on_actionEst_Time_triggered(bool on);
    void on_actionStarted_On_triggered(bool on);
    void on_actionFinished_On_triggered(bool on);
    void on_actionCheck_for_an_update_triggered();
    void on_actionAbout_triggered();
    void on_actionReport_a_bug_triggered();
    void on_actionVisit_Website_triggered();
    void on_actionContents_triggered();

    // Context menu (kestRuneContextMenu.cpp).
    void on_tableWidget_cellPressed(int row, int column);

    // Desktop (kestRuneDesktop.cpp).
    void openDirectoryWithFileSelected(QString filePath, QString folder);
    void previewfile();
    QString checkforFile(QString name);
    void setCurrentDesktopEnv();

    // Grabber and update notices (kestRuneGrabber.cpp).
    void on_actionGrabber_triggered();
    void parseYoutubeUrl(QString videoId);
    void showYoutubeGrabber(QList<YoutubeUrlInfo> formats);
    void showBatchFormats(QList<YoutubeUrlInfo> formats);
    void downloadYoutubeFlashVideo(QAction *action);
    void checkUpdate();
    void alreadyUptoDate();

    // URL-list import and export (kestRuneUrlImport.cpp).
    void on_actionFrom_file_triggered();
    void on_actionFrom_html_triggered();
    void actionFrom_Link_triggered(QString &html);
    void on_actionExport_triggered();

    // Download message (kestRuneMessageIntake.cpp).
    void startDownloadFromBrowser(QString message);
    void takeWaitingMessage();
    // A hand-over followed by its token until the list on disk holds it
    // (journaled when the journal is in use; token empty: not followed).
    void takeHandOver(const QString &token, const QString &message);
    void useHandOverJournal(HandOverJournal *journal);
    // A hand-over whose journal entry never reached the disk: its download
    // waits, sending nothing, until a list on disk holds it.
    void handOverNotJournaled(const QString &token);
    // Its caller stopped waiting before the download was safe, and told the
    // browser it was not taken: its listed record fails, fetching nothing.
    void withdrawHandOver(const QString &token);
    // The journal's left-over entries that still need taking: those whose
    // download the list or the history on disk holds, by its token, are
    // settled here, and those that ended are kept as they ended.
    QVector<HandOverJournal::Entry> handOversToReplay(const QVector<HandOverJournal::Entry> &entries);
    void settleIntake(const QString &token, const QString &firstRecordBefore);
    // The token of the hand-over a download of record (else the one being
    // taken in) came from.
    QString handOverOf(const CurrentDownloads *record) const;
    // A hand-over the journal says ended in a file noted for it, which is
    // still that whole file where its download puts it: its record at
    // recordIndex (-1: none is loaded) is completed, or the history gets an
    // entry of its own, and it is not taken again. False when it must be
    // taken again, or stay listed as it is.
    bool keepEndedHandOver(const HandOverJournal::Entry &entry, int recordIndex);
    // The folder and name a hand-over's download goes to unless the user
    // chooses another in the New Download dialog.
    QString handOverFolder(const QString &fileName);
    QString handOverFileName(const DownloadMessage &parsed);
    // The New Download dialog's Start or Queue: settles the hand-over it
    // shows by what the start routine made of it.
    void takeDialogAnswer(const QString &url, const QString &dir, const QString &fileName, int segments);
    // Settles a hand-over left without an answer, then lets the next held
    // message have the dialog.
    void newDownloadDialogHidden();
    QString firstRecordId() const;

    // Current-list store (kestRuneListStore.cpp).
    void queueDownload(QString url, QString dir, QString name, int segments);
    void saveQueueChanges(QList<CurrentDownloads> *queue);

    // Segment-state file and saving (kestRuneSegmentState.cpp).
    void saveCurrentState();
    void saveCurrentStateOnce();
    void createCacheDir();
    void checkDirectory();
    // 0 nothing was running, 1 the user refused to exit, 2 paused and saved.
    int savePausedDownloads();

    // History and completion (kestRuneHistory.cpp).
    void clearHistory();
    void doneEntry(int slot);

    // Start routine (kestRuneStartRoutine.cpp). qDownload: 0 new download,
    // 1 restart of the record cptr, 2 hard resume of cptr from the segment
    // state; fptr supplies referrer and user agent of a history entry.
    // False when it was refused, or no name was settled for it.
    bool starting(QString url, QString dir, QString name, int segments, int qDownload = 0,
                  CurrentDownloads *cptr = nullptr, FinishedDownloads *fptr = nullptr);

    // Row commands and failures (kestRuneRowCommands.cpp).
    void on_actionPause_triggered();
    void stopAllDownloads();
    void on_actionPause_All_triggered();
    void pauseUpdate(int id);
    void resumeUpdate(int id, QString url, QString cookies, QString referrer);
    void resumeDownloadAt(int index);
    void startAllDownloads(QAction *action);
    void startQueuedDownload();
    void cancelUpdate(int id);
    void on_actionCancel_triggered(bool redownload = false);
    void failedEntry(int slot, QString reason);
    void startBatchDownload(QStringList urls, bool startNow, bool isYoutubeUrl = false);
    void addOneSegment();
    void removeOneSegment();
    void setSpeedLimit(QAction *action);
    void on_actionAll_triggered();
    void on_actionResume_triggered();
    void forceDownloading();
    void stallDownloads(int slot);

    // Scheduler and after-completion choice (kestRuneScheduler.cpp).
    void setStartSched();
    void setStopSched();
    void startScheduler();
    void stopScheduler();
    void startAllScheduledDownloads();
    void stopAllScheduledDownloads();
    void on_actionStop_Scheduler_triggered();
    void on_actionDo_nothing_triggered();
    void on_actionTurn_off_computer_triggered();
    void on_actionExit_Download_Manager_triggered();

    // Worker signals and progress display (kestRuneProgressDisplay.cpp).
    void showProgress(QString status, QString speed, QString downloaded, QString host, int segment, int slot);
    void sizeEntry(int slot);
    // record: the caller's record that the started download replaces (modes 1 and 2).
    void firstEntry(int slot, int qDownload = 0, CurrentDownloads *record = nullptr);
    void downloadedSize(int slot, QString downloaded, QString percent, QString est);
    void totalSpeed(int slot, QString speed);
    void calculatingHash(int slot);
    void hashResult(int slot, QString computed);
    void corrrectionEntry(int slot);
    void getAuthentication(int slot);
    void setAuthentication(QString user, QString password, int slot);
    void updateDownload(int slot, QString reason);
    void updateDownload(int index, int kind);
    void invokeRefreshDownload();
    void correctAutoResume(int slot);
    void displaySegments();

    // Tree filter and history views (kestRuneTreeFilter.cpp).
    void actionTreeItem_clicked();
    void on_actionFinished_triggered();
    void on_actionRunning_triggered();
    void on_actionFailed_triggered();
    void on_actionCancelled_triggered();
    void actionRedownload(QString category);

    // Row actions (kestRuneRowActions.cpp).
    int on_actionCancel_All_triggered();
    void on_actionDelete_All_triggered();
    void deleteAll();
    void redownload();
    void actionDelete_from_Disk_triggered();
    void on_actionDelete_triggered();
    void moveToPosition(QAction *action);
    void contextMenu();
    void copyDownUrl();
    void openfile();
    void opendirectory();
    void showInfo();
    void on_tableWidget_doubleClicked(QModelIndex index);

    // Exit path (kestRuneExitPath.cpp).
    void on_actionExit_triggered();
    void app_close();
    void handleForceExitWindows();
    void autoShutdown();
    void autoExit();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void createSignalNotifiers();
    void connectMembers();
    void buildLanguageMenu();
    void showNewDownloadDialog();
};

#endif

/*
 * Builds the real main window many times inside one private home and checks its form, menus,
 * download slots, settings upgrade, language and proxy choices, and window-state store.
 * initTestCase makes the environment once, before any window reads QSettings. init then clears the
 * stores and writes the current schema before each test, so a window opens with no dialog. Tests
 * that want the first-run or upgrade path clear the stores again and hold a ModalDialogCloser
 * while the window is built. Tests set slot, record and form state through kestRune's members,
 * then call the window's own methods and read the stores back.
 */
#include "WindowTestEnvironment.h"
#include "mainwindow/kestRune.h"
#include "ui_Setting.h"
#include "ui_kestRune.h"

#include "engine/DownloadThread.h"

#include <QMenu>
#include <QNetworkProxy>
#include <QMenuBar>
#include <QPointer>
#include <QSettings>
#include <QToolBar>
#include <QtTest>

#include <QScreen>

#include <memory>

namespace {
// A window never outgrows the screen's available area (800 x 600 offscreen).
QSize onScreen(const QSize &size)
{
    // With the 800 x 600 area, 1126 x 669 becomes 800 x 600 and 900 x 500 becomes 800 x 500, so
    // the expected sizes hold on any screen.
    return size.boundedTo(QGuiApplication::primaryScreen()->availableGeometry().size());
}
}

// The main window as the program builds it: form, slots, first-run upgrade
// and the window-state store.
class TestKestRuneWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void buildsFortyIdleSlots();
    void buildsTheDesignedForm();
    void menusAndToolbarHoldTheirEntries_data();
    void menusAndToolbarHoldTheirEntries();
    void buildsTrayAndLanguageMenus();

    void slotSearchHonoursTheLimitButBusyCountDoesNot();
    void retiringGivesTheSlotAFreshWorker();
    void removingARecordKeepsSlotRowsInStep();
    void teardownStopsRunningSlotThreads_data();
    void teardownStopsRunningSlotThreads();

    void firstRunWritesDefaults();
    void olderSchemaIsUpgraded();
    void currentSchemaIsLeftAlone();
    void languageMenuChoosesForTheNextStart();
    void proxyFollowsThePreferences_data();
    void proxyFollowsThePreferences();

    void windowStateRoundTrip();
    void missingOrTinyStoredSizeKeepsDesignedSize_data();
    void missingOrTinyStoredSizeKeepsDesignedSize();
    void lostColumnWidthsKeepTheFirstStartWidths();

private:
    // Each window is owned by the test and is destroyed when it leaves scope, which runs the
    // window's teardown before the next test.
    std::unique_ptr<kestRune> makeWindow();
    // A separator becomes "-", a submenu becomes its menu's object name, and any other action its
    // own object name. One string list can then describe a menu's layout in order.
    static QStringList entryNames(const QList<QAction *> &actions);

    // Created once for the whole run and shared by every test.
    std::unique_ptr<WindowTestEnvironment> environment;
};

// The environment must exist before the first window is built. Otherwise that window would use the
// real user's settings and paths.
void TestKestRuneWindow::initTestCase()
{
    environment.reset(new WindowTestEnvironment);
    QCoreApplication::setApplicationName(QStringLiteral("kestrune"));
}

// Clearing and then seeding the current schema gives every test the same empty, upgraded starting
// state.
void TestKestRuneWindow::init()
{
    environment->clearStores();
    environment->seedCurrentSchema();
}

std::unique_ptr<kestRune> TestKestRuneWindow::makeWindow()
{
    return std::unique_ptr<kestRune>(new kestRune);
}

QStringList TestKestRuneWindow::entryNames(const QList<QAction *> &actions)
{
    QStringList names;
    for (const QAction *action : actions) {
        if (action->isSeparator())
            names << QStringLiteral("-");
        else if (action->menu())
            names << action->menu()->objectName();
        else
            names << action->objectName();
    }
    return names;
}

// A new window has one distinct worker per slot. Each is numbered by its slot, free, and still in
// the test's thread, with its slot thread not started and no row in any of the three row maps.
void TestKestRuneWindow::buildsFortyIdleSlots()
{
    auto window = makeWindow();
    QSet<DownloadThread *> distinct;
    for (int slot = 0; slot < DownloadSlot::count; ++slot) {
        DownloadThread *worker = window->slotWorker[slot];
        QVERIFY(worker);
        distinct << worker;
        QCOMPARE(worker->slot, slot);
        QVERIFY(worker->free);
        QCOMPARE(worker->thread(), QThread::currentThread());
        QVERIFY(!window->slotThread[slot].isRunning());
        QCOMPARE(window->allRowOfSlot[slot], DownloadSlot::noRow);
        QCOMPARE(window->runningRowOfSlot[slot], DownloadSlot::noRow);
        QCOMPARE(window->pausedRowOfSlot[slot], DownloadSlot::noRow);
    }
    QCOMPARE(distinct.size(), DownloadSlot::count);
    // The remaining checks fix the starting values of the shown node, the queue counter, the
    // record list, the save timer, the two row colours, the version text and the tray.
    QCOMPARE(window->shownNode, 1);
    QCOMPARE(window->queuedCount, 0);
    QVERIFY(window->currentList.isEmpty());
    QVERIFY(!window->saveTimer->isActive());
    QCOMPARE(window->colorRunning, QColor(102, 204, 0, 180));
    QCOMPARE(window->colorQueued, QColor(133, 194, 71, 170));
    QCOMPARE(window->versionText, QStringLiteral("4.8.108"));
    QVERIFY(window->trayIcon->isVisible());
    QVERIFY(window->exitWarningBox.isHidden());
}

void TestKestRuneWindow::buildsTheDesignedForm()
{
    auto window = makeWindow();
    Ui::kestRune *form = window->ui;

    QCOMPARE(form->tableWidget->rowCount(), 600);
    // Headers are read in column order, so a moved or renamed column fails the comparison.
    QStringList headers;
    for (int column = 0; column < form->tableWidget->columnCount(); ++column)
        headers << form->tableWidget->horizontalHeaderItem(column)->text();
    QCOMPARE(headers, QStringList({"Name", "Size", "Status", "Downloaded", "Speed", "Percent", "Est. Time",
                                   "Started On", "Finished On"}));
    QCOMPARE(form->tableWidget_2->rowCount(), 32);
    headers.clear();
    for (int column = 0; column < form->tableWidget_2->columnCount(); ++column)
        headers << form->tableWidget_2->horizontalHeaderItem(column)->text();
    QCOMPARE(headers, QStringList({"Downloaded", "Speed", "Status", "Host"}));
    QCOMPARE(form->tableWidget_2->columnWidth(2), 290);

    QTreeWidget *tree = form->treeWidget;
    QCOMPARE(tree->headerItem()->text(0), QStringLiteral("Categories"));
    QCOMPARE(tree->topLevelItemCount(), 2);
    QStringList nodes;
    // Nodes are listed depth first: "All Downloads" with its five children, then "Finished" with
    // its seven.
    for (int top = 0; top < 2; ++top) {
        nodes << tree->topLevelItem(top)->text(0);
        for (int child = 0; child < tree->topLevelItem(top)->childCount(); ++child)
            nodes << tree->topLevelItem(top)->child(child)->text(0);
    }
    QCOMPARE(nodes, QStringList({"All Downloads", "Completed", "Running", "Paused", "Failed", "Cancelled",
                                 "Finished", "Compressed", "Applications", "Documents", "Videos", "Audio",
                                 "Images", "Others"}));
    QCOMPARE(tree->currentItem(), tree->topLevelItem(0));

    const QList<QPair<QAction *, QString>> shortcuts = {{form->actionAdd_Url, "Ctrl+U"},
                                                        {form->actionDelete, "Del"},
                                                        {form->actionSettings, "Ctrl+S"},
                                                        {form->actionExit, "Ctrl+Q"},
                                                        {form->actionContents, "F1"}};
    // Every action of the window with any shortcut is counted, so no action beyond the five listed
    // may carry one.
    int withShortcut = 0;
    for (const QAction *action : window->findChildren<QAction *>()) {
        if (!action->shortcut().isEmpty())
            ++withShortcut;
    }
    QCOMPARE(withShortcut, shortcuts.size());
    for (const auto &shortcut : shortcuts)
        QCOMPARE(shortcut.first->shortcut(), QKeySequence(shortcut.second));

    // The metalink entry stays in the File menu but is hidden. "Do nothing" is the checked
    // completion choice at start.
    QVERIFY(!form->actionAdd_Metalink->isVisible());
    QVERIFY(form->actionDo_nothing->isChecked());
    QCOMPARE(window->windowTitle(), QStringLiteral("Kestrune Download Manager"));
}

// Each row names a widget by object name and lists its actions in order.
void TestKestRuneWindow::menusAndToolbarHoldTheirEntries_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("menu bar") << "menuBar"
                              << QStringList{"menuFile", "menuView", "menuActions", "menuTools", "menuHelp"};
    QTest::newRow("file") << "menuFile"
                          << QStringList{"actionAdd_Url", "actionAdd_Youtube_URL", "actionAdd_Metalink", "-",
                                         "actionAdd_Batch_Download", "-", "menuImport", "actionExport", "-",
                                         "actionExit"};
    QTest::newRow("import") << "menuImport" << QStringList{"actionFrom_file", "actionFrom_html", "actionFrom_Link"};
    QTest::newRow("view") << "menuView"
                          << QStringList{"actionAll", "actionFinished", "-", "actionTool_Bar", "actionStatusbar",
                                         "-", "menuColumns", "menuLanguage"};
    QTest::newRow("columns") << "menuColumns"
                             << QStringList{"actionSize", "actionStatus", "actionDownloaded", "actionSpeed",
                                            "actionPercent", "actionEst_Time", "actionStarted_On",
                                            "actionFinished_On"};
    QTest::newRow("actions") << "menuActions"
                             << QStringList{"actionResume", "actionPause", "-", "menuResume_All",
                                            "actionPause_All", "actionStop_Scheduler", "-", "actionDelete_All",
                                            "actionCancel_All", "-", "menuOn_completion_of_downloads"};
    QTest::newRow("resume all") << "menuResume_All"
                                << QStringList{"actionAll_Downloads", "actionPaused", "actionFailed_2",
                                               "actionCancelled_2", "actionQueued"};
    QTest::newRow("on completion") << "menuOn_completion_of_downloads"
                                   << QStringList{"actionDo_nothing", "actionExit_Download_Manager",
                                                  "actionTurn_off_computer"};
    QTest::newRow("tools") << "menuTools"
                           << QStringList{"actionSettings", "-", "actionGrabber", "actionAppearance", "actionProxy",
                                          "actionScheduler"};
    QTest::newRow("help") << "menuHelp"
                          << QStringList{"actionContents", "actionReport_a_bug", "-", "actionAbout", "-",
                                         "actionVisit_Website"};
    QTest::newRow("toolbar") << "mainToolBar"
                             << QStringList{"actionAdd_Url", "-", "actionResume", "actionPause", "-",
                                            "actionCancel", "actionCancel_All", "-", "actionDelete",
                                            "actionDelete_All", "-", "actionGrabber", "actionSettings"};
}

void TestKestRuneWindow::menusAndToolbarHoldTheirEntries()
{
    QFETCH(QString, container);
    QFETCH(QStringList, entries);

    auto window = makeWindow();
    // findChild searches the whole window by object name, so the menu bar, submenus and toolbar
    // are all found the same way.
    auto *holder = window->findChild<QWidget *>(container);
    QVERIFY(holder);
    QList<QAction *> actions = holder->actions();
    if (container == QLatin1String("menuLanguage"))
        actions.clear();
    QCOMPARE(entryNames(actions), entries);
}

// The tray and the icon widget share one menu of 11 entries, checked at four positions. The
// language actions mirror the preference combo box one to one, with only the current index
// checked. There are twelve speed entries.
void TestKestRuneWindow::buildsTrayAndLanguageMenus()
{
    auto window = makeWindow();
    QCOMPARE(window->trayIcon->contextMenu(), window->trayMenu);
    QCOMPARE(window->widgetIcon.menu, window->trayMenu);
    const QList<QAction *> tray = window->trayMenu->actions();
    QCOMPARE(tray.size(), 11);
    QCOMPARE(tray.at(0), window->ui->actionAdd_Url);
    QCOMPARE(tray.at(3)->text(), QStringLiteral("Show/Hide icon widget"));
    QCOMPARE(tray.at(8)->text(), QStringLiteral("Restore"));
    QCOMPARE(tray.at(10), window->ui->actionExit);

    const QComboBox *languages = window->settings.ui->chooseLanguage;
    QCOMPARE(window->languageActions.size(), languages->count());
    QCOMPARE(window->ui->menuLanguage->actions(), window->languageActions);
    for (int index = 0; index < languages->count(); ++index) {
        QCOMPARE(window->languageActions.at(index)->text(), languages->itemText(index));
        QCOMPARE(window->languageActions.at(index)->isChecked(), index == languages->currentIndex());
    }

    QCOMPARE(window->speedActions.size(), 12);
    QCOMPARE(window->speedActions.first()->text(), QStringLiteral("10 KB/s"));
    QCOMPARE(window->speedActions.at(10)->text(), QStringLiteral("900 KB/s"));
    QCOMPARE(window->speedActions.last()->text(), QStringLiteral("Unlimited!"));
}

// findFreeSlot looks only below the maxconcurr limit, while currentDownloads counts every busy
// worker. With limit 5 and slots 0 to 4 busy, no slot is free. With slot 7 busy too, six are
// running. At limit 40 the first free slot is 5.
void TestKestRuneWindow::slotSearchHonoursTheLimitButBusyCountDoesNot()
{
    auto window = makeWindow();
    window->settings.ui->maxconcurr->setValue(5);
    QCOMPARE(window->findFreeSlot(), 0);
    for (int slot = 0; slot < 5; ++slot)
        window->slotWorker[slot]->free = false;
    QCOMPARE(window->findFreeSlot(), DownloadSlot::noneFree);
    window->slotWorker[7]->free = false;
    QCOMPARE(window->currentDownloads(), 6);

    // A lowered limit leaves downloads above it counted as running.
    window->settings.ui->maxconcurr->setValue(2);
    QCOMPARE(window->currentDownloads(), 6);
    window->settings.ui->maxconcurr->setValue(40);
    QCOMPARE(window->findFreeSlot(), 5);
}

void TestKestRuneWindow::retiringGivesTheSlotAFreshWorker()
{
    auto window = makeWindow();
    window->settings.ui->maxconcurr->setValue(3);
    for (int slot = 0; slot < 3; ++slot)
        window->slotWorker[slot]->free = false;

    // With true, the busy worker of slot 1 is kept in retiredWorkers, and the slot gets a new free
    // worker with the same number and no row.
    QPointer<DownloadThread> parked = window->slotWorker[1];
    window->allRowOfSlot[1] = 4;
    window->retireSlotWorker(1, true);
    QVERIFY(window->slotWorker[1] != parked);
    QVERIFY(window->slotWorker[1]->free);
    QCOMPARE(window->slotWorker[1]->slot, 1);
    QCOMPARE(window->allRowOfSlot[1], DownloadSlot::noRow);
    QCOMPARE(window->findFreeSlot(), 1);
    QVERIFY(window->retiredWorkers.contains(parked.data()));

    // The idle worker of a cancelled slot is deleted in its own thread's loop.
    QPointer<DownloadThread> cancelled = window->slotWorker[2];
    // The worker is marked free first. After retiring with false it is still alive right after the
    // call, and is gone only once events have been processed.
    cancelled->free = true;
    window->retireSlotWorker(2, false);
    QVERIFY(!cancelled.isNull());
    QTRY_VERIFY(cancelled.isNull());
    QVERIFY(!parked.isNull());

    // The parked worker is removed from the list and then deleted in the same deferred way.
    window->deleteFinishedRetiredWorkers();
    QVERIFY(window->retiredWorkers.isEmpty());
    QTRY_VERIFY(parked.isNull());
}

// allRowOfSlot maps each slot to a row of currentList. Removing row 2 clears slot 5, which pointed
// at it, and moves the rows of slots 0 and 1 from 3 and 4 down to 2 and 3. Removing row 0 then
// moves them again, to 1 and 2.
void TestKestRuneWindow::removingARecordKeepsSlotRowsInStep()
{
    auto window = makeWindow();
    for (int index = 0; index < 5; ++index) {
        CurrentDownloads record;
        record.fname = QStringLiteral("file%1").arg(index);
        window->currentList << record;
    }
    // Records 3 and 4 run in slots 0 and 1; record 2 holds slot 5 while
    // redownloading, record 1 is not in any slot.
    window->currentList[3].slotIndex = 0;
    window->currentList[3].cstatus = DownloadStatus::Running;
    window->allRowOfSlot[0] = 3;
    window->currentList[4].slotIndex = 1;
    window->currentList[4].cstatus = DownloadStatus::Redownloading;
    window->allRowOfSlot[1] = 4;
    window->currentList[2].slotIndex = 5;
    window->allRowOfSlot[5] = 2;

    window->removeRecordAt(2);
    QCOMPARE(window->currentList.size(), 4);
    QCOMPARE(window->allRowOfSlot[0], 2);
    QCOMPARE(window->allRowOfSlot[1], 3);
    QCOMPARE(window->allRowOfSlot[5], DownloadSlot::noRow);
    QCOMPARE(window->currentList.at(window->allRowOfSlot[0]).fname, QStringLiteral("file3"));

    window->removeRecordAt(0);
    QCOMPARE(window->allRowOfSlot[0], 1);
    QCOMPARE(window->allRowOfSlot[1], 2);
}

// Destroying the window must work both while the slot thread runs and after it has already been
// quit.
void TestKestRuneWindow::teardownStopsRunningSlotThreads_data()
{
    QTest::addColumn<bool>("threadQuitBefore");
    QTest::newRow("thread still running") << false;
    QTest::newRow("thread already quit by the exit path") << true;
}

// Slot 3's worker is moved into its thread and parked by retiring. Destroying the window must then
// delete it and stop the thread without any warning or error message.
void TestKestRuneWindow::teardownStopsRunningSlotThreads()
{
    QFETCH(bool, threadQuitBefore);
    auto window = makeWindow();
    QPointer<DownloadThread> worker = window->slotWorker[3];
    QThread *thread = &window->slotThread[3];
    worker->moveToThread(thread);
    thread->start();
    QVERIFY(thread->isRunning());
    QPointer<DownloadThread> parked = window->slotWorker[3];
    window->retireSlotWorker(3, true);
    if (threadQuitBefore) {
        thread->quit();
        QVERIFY(thread->wait(5000));
    }
    int messages = 0;
    // A lambda without captures is needed to convert to QtMessageHandler, so it reaches the
    // counter through a static pointer.
    static int *counter = nullptr;
    counter = &messages;
    // Counts every message above debug level during destruction. The previous handler is restored
    // right after.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &) {
        if (type != QtDebugMsg)
            ++*counter;
    });
    window.reset();
    qInstallMessageHandler(previous);
    QCOMPARE(messages, 0);
    QVERIFY(worker.isNull());
    QVERIFY(parked.isNull());
}

// Clearing the stores after init makes this a first run, so exactly one dialog is closed while the
// window is built.
void TestKestRuneWindow::firstRunWritesDefaults()
{
    environment->clearStores();
    ModalDialogCloser closer;
    auto window = makeWindow();
    QCOMPARE(closer.closedCount(), 1);

    // Opened after the window, it reads what the window wrote: schema 22, boolean keys stored as
    // the text "true", a user agent, language index 5 and a save folder under the private home.
    QSettings preferences(QStringLiteral("kestRune Settings"), QStringLiteral("kestRune"));
    QCOMPARE(preferences.value(QStringLiteral("firstTime")).toInt(), 22);
    QCOMPARE(preferences.value(QStringLiteral("scdoc")).toString(), QStringLiteral("true"));
    QCOMPARE(preferences.value(QStringLiteral("ebi")).toString(), QStringLiteral("true"));
    for (const char *browser : {"firefox", "chrome", "opera", "ie"})
        QCOMPARE(preferences.value(QLatin1String(browser)).toString(), QStringLiteral("true"));
    QCOMPARE(preferences.value(QStringLiteral("userAgent")).toString().left(40),
             QStringLiteral("Mozilla/5.0 (Macintosh; Intel Mac OS X 1"));
    QCOMPARE(window->settings.ui->chooseLanguage->currentIndex(), 5);
    QCOMPARE(preferences.value(QStringLiteral("savefilesto")).toString(),
             environment->home() + QStringLiteral("/KestRune"));

    Ui::kestRune *form = window->ui;
    QVERIFY(form->actionTool_Bar->isChecked());
    QVERIFY(!form->actionStatusbar->isChecked());
    for (QAction *column : {form->actionSize, form->actionStatus, form->actionDownloaded, form->actionSpeed,
                            form->actionPercent, form->actionEst_Time, form->actionStarted_On,
                            form->actionFinished_On})
        QVERIFY(column->isChecked());
    QVERIFY(!form->tableWidget->isColumnHidden(8));
    QVERIFY(form->statusBar->isHidden());
    // The first-run size is 1126 x 669, bounded by the screen.
    QCOMPARE(window->size(), onScreen(QSize(1126, 669)));

    QSettings interface(QStringLiteral("kestRune Interface"), QStringLiteral("kestRune"));
    QCOMPARE(interface.value(QStringLiteral("toolbar")).toBool(), true);
    QCOMPARE(interface.value(QStringLiteral("statusbar")).toBool(), false);
    QCOMPARE(interface.value(QStringLiteral("finished")).toBool(), true);
}

// Schema 15 is stored with the user's own values. The upgrade must raise it to 22 and replace the
// user agent and the chrome key, but keep the save folder.
void TestKestRuneWindow::olderSchemaIsUpgraded()
{
    environment->clearStores();
    environment->seedPreferences({{QStringLiteral("firstTime"), 15},
                                  {QStringLiteral("checkUpdate"), false},
                                  {QStringLiteral("userAgent"), QStringLiteral("Old agent")},
                                  {QStringLiteral("chrome"), false},
                                  {QStringLiteral("savefilesto"), QStringLiteral("/srv/mine")}});
    {
        QSettings interface(QStringLiteral("kestRune Interface"), QStringLiteral("kestRune"));
        interface.setValue(QStringLiteral("size"), true);
        interface.setValue(QStringLiteral("status"), false);
    }
    ModalDialogCloser closer;
    auto window = makeWindow();
    QCOMPARE(closer.closedCount(), 1);

    QSettings preferences(QStringLiteral("kestRune Settings"), QStringLiteral("kestRune"));
    QCOMPARE(preferences.value(QStringLiteral("firstTime")).toInt(), 22);
    QVERIFY(preferences.value(QStringLiteral("userAgent")).toString().startsWith(QStringLiteral("Mozilla/5.0")));
    QCOMPARE(preferences.value(QStringLiteral("chrome")).toString(), QStringLiteral("true"));
    QCOMPARE(preferences.value(QStringLiteral("savefilesto")).toString(), QStringLiteral("/srv/mine"));
    // The user's columns survive.
    QVERIFY(window->ui->actionSize->isChecked());
    QVERIFY(!window->ui->actionStatus->isChecked());
    QVERIFY(window->ui->tableWidget->isColumnHidden(2));
}

// At the current schema no dialog opens, the seeded values stay, and upgradeSettings reports 22.
void TestKestRuneWindow::currentSchemaIsLeftAlone()
{
    environment->seedPreferences({{QStringLiteral("userAgent"), QStringLiteral("Mine")},
                                  {QStringLiteral("chrome"), false}});
    ModalDialogCloser closer;
    auto window = makeWindow();
    QCOMPARE(closer.closedCount(), 0);
    QSettings preferences(QStringLiteral("kestRune Settings"), QStringLiteral("kestRune"));
    QCOMPARE(preferences.value(QStringLiteral("userAgent")).toString(), QStringLiteral("Mine"));
    QCOMPARE(preferences.value(QStringLiteral("chrome")).toString(), QStringLiteral("false"));
    QCOMPARE(window->upgradeSettings(), 22);
}

void TestKestRuneWindow::languageMenuChoosesForTheNextStart()
{
    auto window = makeWindow();
    QComboBox *languages = window->settings.ui->chooseLanguage;
    QVERIFY(languages->count() > 6);
    // The combo box and the actions are set to index 5 by hand, to give a known starting choice.
    languages->setCurrentIndex(5);
    window->languageActions.at(5)->setChecked(true);
    window->languageActions.at(0)->setChecked(false);

    // Picking the current language again keeps it, writes nothing and says nothing.
    ModalDialogCloser closer;
    window->languageActions.at(5)->trigger();
    QVERIFY(window->languageActions.at(5)->isChecked());
    QSettings preferences(QStringLiteral("kestRune Settings"), QStringLiteral("kestRune"));
    QVERIFY(!preferences.contains(QStringLiteral("currentLanguage")));
    QCOMPARE(closer.closedCount(), 0);

    // Another one is stored, and the user is told that it applies at the next start.
    const QStringList note{QStringLiteral("The chosen language applies when KestRune starts again.")};
    window->languageActions.at(2)->trigger();
    QCOMPARE(languages->currentIndex(), 2);
    for (int index = 0; index < window->languageActions.size(); ++index)
        QCOMPARE(window->languageActions.at(index)->isChecked(), index == 2);
    // sync re-reads the file, so this QSettings, opened before the write, sees the window's value.
    preferences.sync();
    QCOMPARE(preferences.value(QStringLiteral("currentLanguage")).toString(), languages->itemText(2));
    QCOMPARE(closer.closedMessages(), note);

    // So is one confirmed in the preferences, once, and never one left as it was.
    window->settings.show();
    window->settings.on_buttonBox_accepted();
    QCOMPARE(closer.closedMessages(), note);
    window->settings.show();
    languages->setCurrentIndex(7);
    window->settings.on_buttonBox_rejected();
    QCOMPARE(languages->currentIndex(), 2);
    window->settings.show();
    languages->setCurrentIndex(7);
    window->settings.on_buttonBox_accepted();
    QCOMPARE(closer.closedMessages(), note + note);
    QVERIFY(!window->settings.isVisible());
}

// Combo-box indices 0, 1 and 2 pair with the HTTP, SOCKS5 and FTP caching proxy types. Each row
// also gives the scheme used for the query.
void TestKestRuneWindow::proxyFollowsThePreferences_data()
{
    QTest::addColumn<int>("typeIndex");
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("expectedType");
    QTest::addColumn<QString>("carriedScheme");

    QTest::newRow("http, no credentials") << 0 << "" << int(QNetworkProxy::HttpProxy) << "http";
    QTest::newRow("socks with user") << 1 << "me" << int(QNetworkProxy::Socks5Proxy) << "https";
    QTest::newRow("ftp") << 2 << "" << int(QNetworkProxy::FtpCachingProxy) << "ftp";
}

void TestKestRuneWindow::proxyFollowsThePreferences()
{
    QFETCH(int, typeIndex);
    QFETCH(QString, user);
    QFETCH(int, expectedType);
    QFETCH(QString, carriedScheme);
    // Only asked, never connected to.
    const QNetworkProxyQuery query(QUrl(carriedScheme + QStringLiteral("://downloads.example.org/file")));

    auto window = makeWindow();
    Ui::Setting *preferences = window->settings.ui;
    preferences->man_proxy->setChecked(true);
    preferences->proxy_addr->setText(QStringLiteral("127.0.0.1"));
    preferences->port_num->setValue(3128);
    preferences->proxyType->setCurrentIndex(typeIndex);
    preferences->username->setText(user);
    preferences->pwd->setText(user.isEmpty() ? QString() : QStringLiteral("secret"));
    // applyProxySettings reads the form each time it is called, so the second call picks up the
    // change to "no proxy".
    window->applyProxySettings();

    const QNetworkProxy proxy = QNetworkProxyFactory::proxyForQuery(query).value(0);
    QCOMPARE(int(proxy.type()), expectedType);
    QCOMPARE(proxy.hostName(), QStringLiteral("127.0.0.1"));
    QCOMPARE(proxy.port(), quint16(3128));
    QCOMPARE(proxy.user(), user);
    // A password is expected exactly when a user name was given.
    QCOMPARE(proxy.password().isEmpty(), user.isEmpty());

    preferences->no_proxy->setChecked(true);
    window->applyProxySettings();
    QCOMPARE(QNetworkProxyFactory::proxyForQuery(query).value(0).type(), QNetworkProxy::NoProxy);
}

// The first window writes the store at the end of its block. The store is then read directly, and
// a second window must come back from it in the same state.
void TestKestRuneWindow::windowStateRoundTrip()
{
    {
        auto window = makeWindow();
        Ui::kestRune *form = window->ui;
        form->tableWidget->setColumnWidth(0, 333);
        form->tableWidget->setColumnWidth(8, 91);
        form->tableWidget_2->setColumnWidth(3, 222);
        form->actionTool_Bar->setChecked(false);
        form->actionStatusbar->setChecked(true);
        form->actionSpeed->setChecked(true);
        form->actionSize->setChecked(false);
        form->treeWidget->topLevelItem(0)->setExpanded(true);
        form->treeWidget->topLevelItem(1)->setExpanded(false);
        // The flag is set by hand so that it goes through the store and is found set in the next
        // window.
        window->hasPausedEntries = true;
        window->resize(900, 500);
        window->writeInterfaceSettings();
    }
    {
        QSettings interface(QStringLiteral("kestRune Interface"), QStringLiteral("kestRune"));
        // The expansion of top-level item 0 is stored as "yes" and item 1's as "no". A resized
        // window that is not maximized stores 0.
        QCOMPARE(interface.value(QStringLiteral("collapseAll")).toString(), QStringLiteral("yes"));
        QCOMPARE(interface.value(QStringLiteral("collapseFin")).toString(), QStringLiteral("no"));
        QCOMPARE(interface.value(QStringLiteral("wasMaximized")).toInt(), 0);
    }
    auto window = makeWindow();
    Ui::kestRune *form = window->ui;
    QCOMPARE(form->tableWidget->columnWidth(0), 333);
    QCOMPARE(form->tableWidget_2->columnWidth(3), 222);
    QVERIFY(!form->actionTool_Bar->isChecked());
    QVERIFY(form->mainToolBar->isHidden());
    QVERIFY(form->actionStatusbar->isChecked());
    QVERIFY(form->actionSpeed->isChecked());
    // The speed column (4) is shown and the size column (1) hidden, following their checked
    // actions.
    QVERIFY(!form->tableWidget->isColumnHidden(4));
    QVERIFY(form->tableWidget->isColumnHidden(1));
    QVERIFY(!form->treeWidget->topLevelItem(1)->isExpanded());
    QVERIFY(window->hasPausedEntries);
    QVERIFY(!window->wasMaximized);
    QCOMPARE(window->size(), onScreen(QSize(900, 500)));
}

void TestKestRuneWindow::missingOrTinyStoredSizeKeepsDesignedSize_data()
{
    QTest::addColumn<int>("storedWidth");
    QTest::addColumn<int>("storedHeight");

    // -1 stands for writing no store at all.
    QTest::newRow("no store") << -1 << -1;
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("below 100") << 99 << 480;
}

// A stored width below 100, zero included, is ignored, and the window keeps its designed size.
void TestKestRuneWindow::missingOrTinyStoredSizeKeepsDesignedSize()
{
    QFETCH(int, storedWidth);
    QFETCH(int, storedHeight);
    if (storedWidth >= 0) {
        QSettings interface(QStringLiteral("kestRune Interface"), QStringLiteral("kestRune"));
        interface.setValue(QStringLiteral("appWidth"), storedWidth);
        interface.setValue(QStringLiteral("appHeight"), storedHeight);
    }
    auto window = makeWindow();
    QCOMPARE(window->size(), onScreen(QSize(1126, 669)));
    // With no store at all, the columns take their fallback widths (names
    // stay readable) and the toolbar and optional columns stay shown.
    if (storedWidth < 0) {
        // The name column gets at least 160 and the second table's first column 170.
        QVERIFY(window->ui->tableWidget->columnWidth(0) >= 160);
        QCOMPARE(window->ui->tableWidget_2->columnWidth(0), 170);
        QVERIFY(window->ui->actionTool_Bar->isChecked());
        for (int column = 1; column < window->ui->tableWidget->columnCount(); ++column)
            QVERIFY(!window->ui->tableWidget->isColumnHidden(column));
    }
}

// A store that kept the window's size but lost column widths (hand-edited,
// or cut short) shows names and statuses as the first start does.
void TestKestRuneWindow::lostColumnWidthsKeepTheFirstStartWidths()
{
    {
        QSettings interface(QStringLiteral("kestRune Interface"), QStringLiteral("kestRune"));
        interface.setValue(QStringLiteral("appWidth"), 900);
        interface.setValue(QStringLiteral("appHeight"), 500);
        // A width of 0 counts as lost and is replaced, while 111 is kept unless the column's title
        // needs more.
        interface.setValue(QStringLiteral("col1"), 0);
        interface.setValue(QStringLiteral("col3"), 111);
    }
    auto window = makeWindow();
    QCOMPARE(window->size(), onScreen(QSize(900, 500)));
    const QTableWidget *table = window->ui->tableWidget;
    // QVERIFY2 prints the actual width when the check fails.
    QVERIFY2(table->columnWidth(0) >= 160, qPrintable(QString::number(table->columnWidth(0))));
    QCOMPARE(table->columnWidth(2), window->statusColumnNeed());
    // The size column gets the larger of 70 and its title's width. The status column gets exactly
    // statusColumnNeed.
    QCOMPARE(table->columnWidth(1), qMax(70, window->columnTitleWidth(1)));
    QCOMPARE(table->columnWidth(3), qMax(111, window->columnTitleWidth(3)));
}

// QTEST_MAIN creates a QApplication, which the widgets need.
QTEST_MAIN(TestKestRuneWindow)
#include "tst_kestrunewindow.moc"

#include "WindowTestEnvironment.h"
#include "mainwindow/SystemTrayProbe.h"
#include "mainwindow/kestRune.h"
#include "ui_Setting.h"
#include "ui_kestRune.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QtTest>

#include <memory>

// Stands in for the desktop's file opener.
class OpenedFiles : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // initTestCase names this slot as the "file" handler, so a file URL given to
    // QDesktopServices::openUrl is recorded here and not opened.
    void open(const QUrl &url) { urls << url; }
};

// The window in and out of the tray: it is never hidden where nothing brings
// it back, comes back as it went, and tray balloons open only what they name.
class TestTrayWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void withoutATrayTheWindowStaysInTheTaskbar_data();
    void withoutATrayTheWindowStaysInTheTaskbar();
    void fromTheTrayTheWindowComesBackAsItWent_data();
    void fromTheTrayTheWindowComesBackAsItWent();
    void aTrayThatGoesAwayGivesTheWindowBack();
    void onlyACompletionBalloonOpensAFileAndItsOwn();

private:
    // Minimise and Close show the window first; Start never shows it and goes through showAtStart
    // with mtotrayonstup checked.
    enum Way { Minimise, Close, Start };
    enum Restore { TrayClick, TrayMenu, RestoreMessage };

    void showWindow(bool maximised);
    void sendAway(Way way, bool maximised);
    // Lets queued hides run; a window still shown afterwards stays shown.
    static void settle();

    std::unique_ptr<WindowTestEnvironment> environment;
    std::unique_ptr<kestRune> window;
    OpenedFiles opened;
    // Setting this to false partway through a test makes the tray vanish from the probe's view;
    // init sets it back to true for the next test.
    bool trayPresent = true;
};

void TestTrayWindow::initTestCase()
{
    environment.reset(new WindowTestEnvironment);
    QCoreApplication::setApplicationName(QStringLiteral("kestrune"));
    // The slot is named by the string "open", which must match OpenedFiles' slot name.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
    SystemTrayProbe::setStandIn([this] { return trayPresent; });
}

void TestTrayWindow::cleanupTestCase()
{
    // Undoes both hooks that initTestCase set, once the last test has run.
    SystemTrayProbe::setStandIn({});
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void TestTrayWindow::init()
{
    environment->clearStores();
    environment->seedCurrentSchema();
    trayPresent = true;
    opened.urls.clear();
    // The window is made after the stores are cleared and seeded, and its checkboxes are set only
    // afterwards, so each test starts from the same preferences.
    window.reset(new kestRune);
    window->settings.ui->mtti->setChecked(true);
    window->settings.ui->ctti->setChecked(true);
    window->settings.ui->mtotrayonstup->setChecked(false);
}

void TestTrayWindow::cleanup()
{
    window.reset();
}

void TestTrayWindow::settle()
{
    // Three rounds let events posted while the first round is handled run as well.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}

void TestTrayWindow::showWindow(bool maximised)
{
    if (maximised)
        window->showMaximized();
    else
        window->show();
    // A failing QVERIFY here returns only from showWindow; sendAway goes on, but the test is
    // already marked failed.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestTrayWindow::sendAway(Way way, bool maximised)
{
    switch (way) {
    case Minimise:
        showWindow(maximised);
        window->showMinimized();
        break;
    case Close:
        showWindow(maximised);
        window->close();
        break;
    case Start:
        window->settings.ui->mtotrayonstup->setChecked(true);
        // The window was never shown, so the size to come back to is set by hand; a later restore
        // must bring back this state.
        window->wasMaximized = maximised;
        window->showAtStart();
        break;
    }
    settle();
}

void TestTrayWindow::withoutATrayTheWindowStaysInTheTaskbar_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("minimise to tray") << int(Minimise);
    QTest::newRow("close to tray") << int(Close);
    QTest::newRow("to tray at start") << int(Start);
}

void TestTrayWindow::withoutATrayTheWindowStaysInTheTaskbar()
{
    QFETCH(int, way);
    trayPresent = false;
    // With no tray, every way, Start included, leaves the window visible but minimised; a restore
    // must then bring it up unminimised.
    sendAway(Way(way), false);
    QVERIFY(window->isVisible());
    QVERIFY(window->isMinimized());

    window->actionRestore_triggered();
    settle();
    QVERIFY(window->isVisible());
    QVERIFY(!window->isMinimized());
}

void TestTrayWindow::fromTheTrayTheWindowComesBackAsItWent_data()
{
    QTest::addColumn<int>("way");
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<int>("restore");

    // Three ways, two sizes and three restores give 18 rows, such as "closed maximised, tray
    // menu".
    const QList<QPair<const char *, Way>> ways = {{"minimised", Minimise}, {"closed", Close}, {"started", Start}};
    const QList<QPair<const char *, Restore>> restores = {
        {"tray click", TrayClick}, {"tray menu", TrayMenu}, {"RESTORE message", RestoreMessage}};
    for (const auto &way : ways) {
        for (const bool maximised : {false, true}) {
            for (const auto &restore : restores) {
                QTest::addRow("%s %s, %s", way.first, maximised ? "maximised" : "normal", restore.first)
                    << int(way.second) << maximised << int(restore.second);
            }
        }
    }
}

void TestTrayWindow::fromTheTrayTheWindowComesBackAsItWent()
{
    QFETCH(int, way);
    QFETCH(bool, maximised);
    QFETCH(int, restore);

    sendAway(Way(way), maximised);
    // QTRY_ because the hide may land only after settle's rounds have run.
    QTRY_VERIFY(window->isHidden());

    switch (Restore(restore)) {
    case TrayClick:
        window->trayIconActivated(QSystemTrayIcon::Trigger);
        break;
    case TrayMenu:
        window->restoreAction->trigger();
        break;
    case RestoreMessage:
        window->startDownloadFromBrowser(QStringLiteral("RESTORE"));
        break;
    }
    settle();
    QVERIFY(window->isVisible());
    QVERIFY(!window->isMinimized());
    // The window must come back at the size it had when it went; with Start and maximised true,
    // that size comes from the wasMaximized set in sendAway.
    QCOMPARE(window->isMaximized(), maximised);
}

void TestTrayWindow::aTrayThatGoesAwayGivesTheWindowBack()
{
    // A 20 ms watch lets the window notice the tray's loss quickly; the 20 s timeout only bounds a
    // slow run.
    window->trayWatchInterval = 20;
    sendAway(Close, true);
    QVERIFY(window->isHidden());

    trayPresent = false;
    QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), 20000);
    // Once the tray is gone, the window is back but minimised; a double-click must still raise it
    // maximised, as it was when closed.
    QVERIFY(window->isMinimized());
    window->trayIconActivated(QSystemTrayIcon::DoubleClick);
    QVERIFY(window->isMaximized());
    QVERIFY(!window->isMinimized());
}

void TestTrayWindow::onlyACompletionBalloonOpensAFileAndItsOwn()
{
    Ui::Setting *preferences = window->settings.ui;
    preferences->snocod->setChecked(true);
    preferences->snoe->setChecked(true);
    CurrentDownloads selected;
    selected.fname = QStringLiteral("partial.bin");
    selected.furl = QStringLiteral("/downloads/partial.bin");
    window->currentList = {selected};
    window->showAllDownloads();
    window->ui->tableWidget->setCurrentCell(0, 0);

    // Whatever this action shows, a click must open nothing, even with the partial.bin row
    // selected.
    window->on_actionGrabber_triggered();
    emit window->trayIcon->messageClicked();
    QVERIFY(opened.urls.isEmpty());

    window->trayIconMessage(QStringLiteral("done.iso  downloaded successfully!"), QStringLiteral("SUCCESS"),
                            QStringLiteral("/downloads/done.iso"));
    emit window->trayIcon->messageClicked();
    // Only the file named by the SUCCESS balloon is opened, not the selected row's file.
    QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/downloads/done.iso"))});

    // A browser's address refused in a box shows no balloon: the last one
    // still opens its file.
    preferences->shwstdd->setChecked(false);
    window->startDownloadFromBrowser(QStringLiteral("javascript:alert(1)"));
    emit window->trayIcon->messageClicked();
    QCOMPARE(opened.urls.size(), 2);
    QCOMPARE(opened.urls.last(), QUrl::fromLocalFile(QStringLiteral("/downloads/done.iso")));

    // An ERROR balloon takes the last balloon's place: its click opens nothing, and the count
    // stays at 2.
    window->trayIconMessage(QStringLiteral("other.iso download failed!"), QStringLiteral("ERROR"));
    emit window->trayIcon->messageClicked();
    QCOMPARE(opened.urls.size(), 2);

    // A completion that shows no balloon leaves the last balloon what it was.
    preferences->snocod->setChecked(false);
    window->trayIconMessage(QStringLiteral("quiet.iso  downloaded successfully!"), QStringLiteral("SUCCESS"),
                            QStringLiteral("/downloads/quiet.iso"));
    emit window->trayIcon->messageClicked();
    QCOMPARE(opened.urls.size(), 2);
}

QTEST_MAIN(TestTrayWindow)
#include "TestTrayWindow.moc"

#include "WindowTestEnvironment.h"
#include "mainwindow/DownloadMessage.h"
#include "mainwindow/kestRune.h"
#include "ui_BatchDownload.h"
#include "ui_Setting.h"
#include "ui_kestRune.h"

#include <QMenu>
#include <QtTest>

#include <memory>

// Commands of the window's shell: links taken from a page, the video grabber,
// the row menu's enabling and the program lookup.
class TestShellCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void takesAbsoluteLinksFromPages_data();
    void takesAbsoluteLinksFromPages();
    void grabberOffersFormatsAndBuildsTheMessage();
    void grabberTextCannotAddOptions();
    void grabberResultGoesWhereTheLookupCameFrom();
    void pressedRowEnablesItsCommands_data();
    void pressedRowEnablesItsCommands();
    void findsProgramsOnThePath();
    void minimisingGoesToTheTrayOnlyWhenAsked_data();
    void minimisingGoesToTheTrayOnlyWhenAsked();

private:
    std::unique_ptr<WindowTestEnvironment> environment;
    std::unique_ptr<kestRune> window;
};

void TestShellCommands::initTestCase()
{
    environment.reset(new WindowTestEnvironment);
    QCoreApplication::setApplicationName(QStringLiteral("kestrune"));
}

void TestShellCommands::init()
{
    environment->clearStores();
    environment->seedCurrentSchema();
    window.reset(new kestRune);
}

void TestShellCommands::cleanup()
{
    window.reset();
}

void TestShellCommands::takesAbsoluteLinksFromPages_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QStringList>("links");

    QTest::newRow("quoted, then another attribute")
        << "<a href=\"http://h/a.zip\" title=\"x\">a</a>" << QStringList{"http://h/a.zip"};
    QTest::newRow("unquoted, ended by >") << "<a href=ftp://h/b.iso>b</a>" << QStringList{"ftp://h/b.iso"};
    QTest::newRow("single-quoted absolute") << "<a href='https://h/c d.txt'>" << QStringList{"https://h/c"};
    QTest::newRow("duplicates once, order kept")
        << "<a href=\"http://h/2\">" "<a href=\"http://h/1\">" "<a href=\"http://h/2\">"
        << QStringList{"http://h/2", "http://h/1"};
    QTest::newRow("relative links dropped")
        << "<a href='/rel/x.zip'>x</a><a href=\"http://h/y\">y</a>" << QStringList{"http://h/y"};
    QTest::newRow("no href: text up to the first blank") << "http://h/plain rest of text"
                                                         << QStringList{"http://h/plain"};
}

void TestShellCommands::takesAbsoluteLinksFromPages()
{
    QFETCH(QString, html);
    QFETCH(QStringList, links);

    QSignalSpy offered(window.get(), &kestRune::sendUrls);
    window->actionFrom_Link_triggered(html);
    QCOMPARE(offered.count(), 1);
    QCOMPARE(offered.at(0).at(0).toStringList(), links);
    QVERIFY(window->batchDownload.isVisible());
    QVERIFY(!window->batchDownload.ui->filterBox->isHidden());
    QVERIFY(window->batchDownload.ui->batchBox->isHidden());
}

void TestShellCommands::grabberOffersFormatsAndBuildsTheMessage()
{
    QList<YoutubeUrlInfo> formats;
    for (int index = 1; index <= 3; ++index) {
        YoutubeUrlInfo format;
        format.url = QStringLiteral("http://127.0.0.1:1/v%1").arg(index);
        format.fileName = QStringLiteral("clip%1.mp4").arg(index);
        format.quality = QStringLiteral("hd%1").arg(index);
        format.mimeType = QStringLiteral("video/mp4");
        formats << format;
    }
    window->browserLookupBusy = true;
    window->showYoutubeGrabber(formats);

    GrabberWidget &label = window->grabberWidget;
    QVERIFY(label.text().contains(QStringLiteral("(3) Click to download video!   </span>")));
    QVERIFY(label.isVisible());
    QVERIFY(!window->browserLookupBusy);
    QCOMPARE(label.toolTip(), QStringLiteral("clip1.mp4"));
    const QList<QAction *> entries = label.menu->actions();
    QCOMPARE(entries.size(), 4);
    QCOMPARE(entries.at(1)->text(), QStringLiteral("2- hd2, video/mp4, clip2.mp4"));
    QCOMPARE(entries.last(), label.closeAction);

    window->downloadYoutubeFlashVideo(entries.at(1));
    QCOMPARE(window->grabberList.at(1).downloadMessage, QStringLiteral("http://127.0.0.1:1/v2<*>-o==clip2.mp4"));

    window->downloadYoutubeFlashVideo(label.closeAction);
    QVERIFY(!label.isVisible());
}

void TestShellCommands::grabberTextCannotAddOptions()
{
    // The address and the type come from the lookup's reply: a "<*>" in them
    // made a cookie-file option, and the file it named went out as the Cookie.
    YoutubeUrlInfo format;
    format.url = QStringLiteral("http://127.0.0.1:1/videoplayback?&signature=1<*>-l==/home/u/secret");
    format.fileName = QStringLiteral("clip.mp4<*>-l==/home/u/secret");
    format.quality = QStringLiteral("hd");
    format.mimeType = QStringLiteral("video/mp4");
    window->browserLookupBusy = true;
    window->showYoutubeGrabber({format});
    window->downloadYoutubeFlashVideo(window->grabberWidget.menu->actions().at(0));

    const QString message = window->grabberList.at(0).downloadMessage;
    QCOMPARE(message.count(QStringLiteral("<*>")), 1);
    const DownloadMessage parsed = DownloadMessage::parse(message);
    QVERIFY(parsed.parameters.cookieFile.isEmpty());
    QVERIFY(!parsed.fileName.contains(QLatin1Char('/')));
}

void TestShellCommands::grabberResultGoesWhereTheLookupCameFrom()
{
    Ui::BatchDownload *batch = window->batchDownload.ui;
    window->browserLookupBusy = true;
    window->batchLookupBusy = true;
    batch->parse->setEnabled(false);
    window->showYoutubeGrabber({});
    QVERIFY(!window->browserLookupBusy);
    QVERIFY(!window->batchLookupBusy);
    QCOMPARE(batch->statusLabel->text(), QStringLiteral("Parsing failed!"));
    QVERIFY(batch->parse->isEnabled());

    window->browserLookupBusy = true;
    window->batchLookupBusy = true;
    window->showYoutubeGrabber({YoutubeUrlInfo()});
    QCOMPARE(batch->statusLabel->text(), QStringLiteral("Parsing done!"));
    QVERIFY(!window->batchLookupBusy);
    QVERIFY(window->browserLookupBusy);
    QVERIFY(!window->grabberWidget.isVisible());

    // A lookup in flight drops a second request of the same origin.
    window->parseYoutubeUrl(QStringLiteral("abcdefghijk"));
    QVERIFY(window->batchLookupBusy);
    window->parseYoutubeUrl(QStringLiteral("abcdefghijk"));
    QVERIFY(window->batchLookupBusy);
}

void TestShellCommands::pressedRowEnablesItsCommands_data()
{
    QTest::addColumn<int>("status");
    // resume, pause, cancel, open file, open directory, advanced, force, refresh
    QTest::addColumn<QString>("states");

    QTest::newRow("running") << int(DownloadStatus::Running) << "01101100";
    QTest::newRow("paused") << int(DownloadStatus::Paused) << "10101011";
    QTest::newRow("paused at exit") << int(DownloadStatus::PausedAtExit) << "10101011";
    QTest::newRow("failed") << int(DownloadStatus::Failed) << "10000110";
    QTest::newRow("cancelled") << int(DownloadStatus::Cancelled) << "10000110";
    QTest::newRow("completed") << int(DownloadStatus::Completed) << "00011100";
    QTest::newRow("queued") << int(DownloadStatus::Queued) << "10101010";
    QTest::newRow("queued at exit") << int(DownloadStatus::QueuedAtExit) << "10101010";
    QTest::newRow("redownloading leaves all") << int(DownloadStatus::Redownloading) << "01010101";
}

void TestShellCommands::pressedRowEnablesItsCommands()
{
    QFETCH(int, status);
    QFETCH(QString, states);

    const QList<QAction *> entries = {window->ui->actionResume, window->ui->actionPause,
                                      window->ui->actionCancel, window->openFileAction,
                                      window->openDirectoryAction, window->advancedMenu->menuAction(),
                                      window->forceDownloadAction, window->refreshDownloadAction};
    // A recognisable pattern, to see which entries a status leaves alone.
    for (int entry = 0; entry < entries.size(); ++entry)
        entries.at(entry)->setEnabled(entry % 2 == 1);
    window->ui->treeWidget->setCurrentItem(window->ui->treeWidget->topLevelItem(0));
    CurrentDownloads record;
    record.cstatus = status;
    window->currentList = {record};

    window->on_tableWidget_cellPressed(0, 3);
    for (int entry = 0; entry < entries.size(); ++entry)
        QVERIFY2(entries.at(entry)->isEnabled() == (states.at(entry) == QLatin1Char('1')),
                 qPrintable(entries.at(entry)->text()));

    // Another node, or a row past the list, changes nothing.
    window->ui->treeWidget->setCurrentItem(window->ui->treeWidget->topLevelItem(1));
    window->currentList[0].cstatus = DownloadStatus::Completed;
    window->on_tableWidget_cellPressed(0, 0);
    window->ui->treeWidget->setCurrentItem(window->ui->treeWidget->topLevelItem(0));
    window->on_tableWidget_cellPressed(1, 0);
    for (int entry = 0; entry < entries.size(); ++entry)
        QCOMPARE(entries.at(entry)->isEnabled(), states.at(entry) == QLatin1Char('1'));
}

void TestShellCommands::findsProgramsOnThePath()
{
    const QString shell = window->checkforFile(QStringLiteral("sh"));
    QVERIFY(shell.endsWith(QStringLiteral("/sh")));
    QVERIFY(QFileInfo(shell).isAbsolute());
    QCOMPARE(window->checkforFile(QStringLiteral("kestrune-no-such-program")), QStringLiteral("NOTFOUND"));
}

void TestShellCommands::minimisingGoesToTheTrayOnlyWhenAsked_data()
{
    QTest::addColumn<bool>("toTray");
    QTest::newRow("minimise to tray") << true;
    QTest::newRow("plain minimise") << false;
}

void TestShellCommands::minimisingGoesToTheTrayOnlyWhenAsked()
{
    QFETCH(bool, toTray);
    window->settings.ui->mtti->setChecked(toTray);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    window->setWindowState(Qt::WindowMinimized);
    if (toTray) {
        QTRY_VERIFY(window->isHidden());
        // A right-click only opens the menu; a click brings the window back.
        window->trayIconActivated(QSystemTrayIcon::Context);
        QVERIFY(window->isHidden());
        window->trayIconActivated(QSystemTrayIcon::Trigger);
        QTRY_VERIFY(window->isVisible());
        QVERIFY(!window->isMinimized());
    } else {
        // A hide would be queued with no delay: running the queue shows it.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(window->isVisible());
    }
}

QTEST_MAIN(TestShellCommands)
#include "tst_shellcommands.moc"

#include "WindowTestEnvironment.h"
#include "mainwindow/kestRune.h"
#include "ui_BatchDownload.h"
#include "ui_GetHtmlFile.h"

#include "TestHttpServer.h"

#include <QtTest>

#include <memory>

// The batch dialog, the video lookup, the page fetcher and the update check
// driven through the window, against a loopback server.
class TestBatchRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void videoFormatsAreQueuedUnderTheirNames();
    void failedVideoLookupLetsTheUserParseAgain();
    void patternRowsKeptByTheUserAreQueued();
    void fetchedPageOffersItsLinks();
    void manualUpdateCheckShowsTheNotice();

private:
    QStringList listedUrls() const;

    std::unique_ptr<WindowTestEnvironment> environment;
    std::unique_ptr<kestRune> window;
    TestHttpServer server;
};

void TestBatchRoad::initTestCase()
{
    environment.reset(new WindowTestEnvironment);
    QCoreApplication::setApplicationName(QStringLiteral("kestrune"));
    QVERIFY(server.start());
}

void TestBatchRoad::init()
{
    environment->clearStores();
    environment->seedCurrentSchema();
    window.reset(new kestRune);
    const QString host = QStringLiteral("127.0.0.1:%1").arg(server.port());
    window->youtubeTitle.serviceHost = host;
    window->batchVideoLookup.serviceHost = host;
    window->updateThread.updateHost = host;
}

void TestBatchRoad::cleanup()
{
    window.reset();
}

QStringList TestBatchRoad::listedUrls() const
{
    QStringList urls;
    for (const CurrentDownloads &record : window->currentList)
        urls << record.durl;
    return urls;
}

void TestBatchRoad::videoFormatsAreQueuedUnderTheirNames()
{
    server.setRoute("/get_video_info",
                    TestHttpRoute::content("&title=Road+Trip&url_encoded_fmt_stream_map="
                                           "quality=hd720&type=video/mp4&url=http://127.0.0.1:1/videoplayback?id=1,"
                                           "quality=small&type=video/webm&url=http://127.0.0.1:1/videoplayback?id=2"));
    window->on_actionAdd_Youtube_URL_triggered();
    Ui::BatchDownload *batch = window->batchDownload.ui;
    QVERIFY(batch->container->isHidden());
    batch->youtubeURL->setText("https://www.youtube.com/watch?v=AbCdEfGhIjK");
    QTest::mouseClick(batch->parse, Qt::LeftButton);

    QTRY_COMPARE_WITH_TIMEOUT(batch->statusLabel->text(), QString("Parsing done!"), 30000);
    QVERIFY(batch->parse->isEnabled());
    QVERIFY(!batch->container->isHidden());
    QCOMPARE(batch->tableWidget->rowCount(), 2);
    QCOMPARE(server.requests("/get_video_info").value(0).target,
             QByteArray("/get_video_info?hl=en_US&el=url&video_id=AbCdEfGhIjK"));

    QTest::mouseClick(batch->queue, Qt::LeftButton);
    QCOMPARE(listedUrls(), QStringList({"http://127.0.0.1:1/videoplayback?id=1&signature="}));
    QCOMPARE(window->currentList.first().fname, QString("Road Trip.mp4"));
    QCOMPARE(window->currentList.first().cstatus, int(DownloadStatus::QueuedAtExit));
    QVERIFY(!window->batchDownload.queued);
    QVERIFY(!window->batchDownload.isVisible());
}

void TestBatchRoad::failedVideoLookupLetsTheUserParseAgain()
{
    server.setRoute("/get_video_info", TestHttpRoute::statusOnly(500));
    window->on_actionAdd_Youtube_URL_triggered();
    Ui::BatchDownload *batch = window->batchDownload.ui;
    batch->youtubeURL->setText("http://youtu.be/AbCdEfGhIjK");
    QTest::mouseClick(batch->parse, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(batch->statusLabel->text(), QString("Parsing failed!"), 30000);
    QVERIFY(batch->parse->isEnabled());

    QTest::mouseClick(batch->parse, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(server.requests("/get_video_info").size(), 2, 30000);
}

void TestBatchRoad::patternRowsKeptByTheUserAreQueued()
{
    window->on_actionAdd_Batch_Download_triggered();
    Ui::BatchDownload *batch = window->batchDownload.ui;
    batch->to->setValue(3);
    batch->digits->setValue(2);
    QTest::keyClicks(batch->lineEdit, "http://127.0.0.1:1/part*.zip");
    QCOMPARE(batch->tableWidget->rowCount(), 4);
    window->batchDownload.on_tableWidget_cellClicked(1, 0);

    QTest::mouseClick(batch->queue, Qt::LeftButton);
    QCOMPARE(listedUrls(), QStringList({"http://127.0.0.1:1/part00.zip", "http://127.0.0.1:1/part02.zip",
                                        "http://127.0.0.1:1/part03.zip"}));
    QCOMPARE(batch->tableWidget->rowCount(), 0);
}

void TestBatchRoad::fetchedPageOffersItsLinks()
{
    server.setRoute("/links.html", TestHttpRoute::content("<a href=\"http://h/a.zip\">a</a> <a href='b.zip'>"
                                                          "<a href=http://h/c.mkv>c</a>"));
    window->on_actionFrom_Link_triggered();
    window->htmlFile.ui->urlText->setText(server.url("/links.html").toString());
    QTest::mouseClick(window->htmlFile.ui->get, Qt::LeftButton);

    QTRY_VERIFY_WITH_TIMEOUT(window->batchDownload.isVisible(), 30000);
    QVERIFY(!window->htmlFile.isVisible());
    QCOMPARE(window->batchDownload.urls, QStringList({"http://h/a.zip", "http://h/c.mkv"}));
    QCOMPARE(window->batchDownload.ui->tableWidget->item(1, 1)->text(), QString("http://h/c.mkv"));
    QVERIFY(!window->batchDownload.ui->filterBox->isHidden());
}

void TestBatchRoad::manualUpdateCheckShowsTheNotice()
{
    TestHttpRoute answer = TestHttpRoute::content(QByteArray());
    answer.contentDisposition = "attachment; filename=99.0";
    server.setRoute("/version.php", answer);
    window->on_actionCheck_for_an_update_triggered();
    QTRY_VERIFY_WITH_TIMEOUT(window->updateDialog.isVisible(), 30000);
    QCOMPARE(window->updateThread.currentVersion, window->versionText);
}

QTEST_MAIN(TestBatchRoad)
#include "TestBatchRoad.moc"

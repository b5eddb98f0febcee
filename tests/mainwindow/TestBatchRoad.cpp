/*
 * Drives the window's batch dialog, its video-format lookup, the page link fetcher and the update
 * check against a loopback TestHttpServer, then checks what lands in the window's current list and
 * in its saved store. initTestCase builds one WindowTestEnvironment and starts the server once.
 * Before each test, init clears the stores, seeds the current schema, builds a fresh kestRune and
 * points every lookup and the update check at the server, so each test starts from an empty list.
 * Tests fill dialog fields, click through QTest and wait with the QTRY macros, because answers
 * only arrive through the event loop.
 */
#include "WindowTestEnvironment.h"
#include "mainwindow/kestRune.h"
#include "ui_BatchDownload.h"
#include "ui_GetHtmlFile.h"
#include "ui_Setting.h"
#include "ui_kestRune.h"

#include "engine/ReservedPaths.h"
#include "engine/SafeFileName.h"

#include "TestHttpServer.h"

#include <QNetworkAccessManager>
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
    void lateAnswerIsDroppedAndTheNewParseIsSent();
    void browserAndBatchLookupsEachGetTheirAnswer();
    void refusedUrlsFailAndTheQueueMovesOn();
    void videoEntriesStayInTheDownloadFolder_data();
    void videoEntriesStayInTheDownloadFolder();
    void batchesInLineLandInOrderBetweenTurns();
    void exitKeepsTheLinksOfBatchesInLine();
    void aQueuedBatchHoldsItsNamesAtOnce();

private:
    // The durl of each record in currentList, in list order, so a comparison also checks the order
    // records landed in.
    QStringList listedUrls() const;
    // Loopback links named stem followed by 0 to count-1; for example stem "a" and count 7 give
    // a0.zip through a6.zip.
    static QStringList numberedLinks(const QString &stem, int count);
    // Only starts a parse; callers do their own waiting for the answer.
    void parseVideo(const QString &videoId);

    // Built once in initTestCase, before any window exists, and shared by all tests.
    std::unique_ptr<WindowTestEnvironment> environment;
    std::unique_ptr<kestRune> window;
    // Started once and kept for the whole run; each test sets its own routes, and init forgets the
    // requests seen so far.
    TestHttpServer server;
    // One folder for every test; init sets it as the window's save folder.
    QTemporaryDir downloads;
};

namespace {
// A video-info answer with a title and two formats; the test that checks names spells the same
// text out inline.
const QByteArray twoFormats = "&title=Road+Trip&url_encoded_fmt_stream_map="
                              "quality=hd720&type=video/mp4&url=http://127.0.0.1:1/videoplayback?id=1,"
                              "quality=small&type=video/webm&url=http://127.0.0.1:1/videoplayback?id=2";

// An answer that takes about half a second, so that other requests can be made meanwhile.
TestHttpRoute slowAnswer()
{
    TestHttpRoute route = TestHttpRoute::content(twoFormats);
    // At twice the body's size per second, the body takes about half a second to send; for a body
    // of N bytes the rate is 2N, so N / 2N = 0.5 s.
    route.bytesPerSecond = 2 * twoFormats.size();
    return route;
}
} // namespace

void TestBatchRoad::initTestCase()
{
    environment.reset(new WindowTestEnvironment);
    QCoreApplication::setApplicationName(QStringLiteral("kestrune"));
    QVERIFY(server.start());
}

void TestBatchRoad::init()
{
    // Runs before the window is built, so its constructor reads cleared, freshly seeded stores
    // rather than what the last test left.
    environment->clearStores();
    environment->seedCurrentSchema();
    window.reset(new kestRune);
    const QString host = QStringLiteral("127.0.0.1:%1").arg(server.port());
    // The browser lookup, the batch lookup and the update check each carry their own host, so all
    // three must be redirected to host:port of the loopback server.
    window->youtubeTitle.serviceHost = host;
    window->batchVideoLookup.serviceHost = host;
    window->updateThread.updateHost = host;
    window->settings.ui->savefilesto->setText(downloads.path());
    // Any request made while the window was being built is forgotten, so request counts in a test
    // start at zero.
    server.clearRequests();
}

void TestBatchRoad::cleanup()
{
    // The window goes between tests; the server and the download folder stay.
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
    // In video mode the format table stays hidden until a parse succeeds.
    QVERIFY(batch->container->isHidden());
    batch->youtubeURL->setText("https://www.youtube.com/watch?v=AbCdEfGhIjK");
    QTest::mouseClick(batch->parse, Qt::LeftButton);

    QTRY_COMPARE_WITH_TIMEOUT(batch->statusLabel->text(), QString("Parsing done!"), 30000);
    QVERIFY(batch->parse->isEnabled());
    QVERIFY(!batch->container->isHidden());
    QCOMPARE(batch->tableWidget->rowCount(), 2);
    // The query carries the id taken from the watch address; only the first request is checked.
    QCOMPARE(server.requests("/get_video_info").value(0).target,
             QByteArray("/get_video_info?hl=en_US&el=url&video_id=AbCdEfGhIjK"));

    QTest::mouseClick(batch->queue, Qt::LeftButton);
    // Only the first format, the mp4 one, is queued, and its address gains an empty signature
    // parameter.
    QCOMPARE(listedUrls(), QStringList({"http://127.0.0.1:1/videoplayback?id=1&signature="}));
    QCOMPARE(window->currentList.first().fname, QString("Road Trip.mp4"));
    // The dialog resets its queued flag and closes once the row is handed over.
    QCOMPARE(window->currentList.first().cstatus, int(DownloadStatus::QueuedAtExit));
    QVERIFY(!window->batchDownload.queued);
    QVERIFY(!window->batchDownload.isVisible());
}

void TestBatchRoad::failedVideoLookupLetsTheUserParseAgain()
{
    server.setRoute("/get_video_info", TestHttpRoute::statusOnly(500));
    // The lookups the window makes are counted at the window: the server may
    // see one of them twice, when the network layer sends it again on a new
    // connection after a kept-alive one closed under it.
    QSignalSpy answered(window->batchVideoLookup.manager, &QNetworkAccessManager::finished);
    window->on_actionAdd_Youtube_URL_triggered();
    Ui::BatchDownload *batch = window->batchDownload.ui;
    batch->youtubeURL->setText("http://youtu.be/AbCdEfGhIjK");
    QTest::mouseClick(batch->parse, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(batch->statusLabel->text(), QString("Parsing failed!"), 30000);
    // One reply at the window for one click, however many times the server saw the request.
    QCOMPARE(answered.count(), 1);
    QVERIFY(batch->parse->isEnabled());

    QTest::mouseClick(batch->parse, Qt::LeftButton);
    // The status changes at once on the click, before any reply.
    QCOMPARE(batch->statusLabel->text(), QString("Parsing ..."));
    QTRY_COMPARE_WITH_TIMEOUT(answered.count(), 2, 30000);
    QCOMPARE(batch->statusLabel->text(), QString("Parsing failed!"));
    QVERIFY(batch->parse->isEnabled());
    // At least two, since the server may see a resent request.
    QVERIFY(server.requests("/get_video_info").size() >= 2);
}

void TestBatchRoad::patternRowsKeptByTheUserAreQueued()
{
    window->on_actionAdd_Batch_Download_triggered();
    Ui::BatchDownload *batch = window->batchDownload.ui;
    // From the default start to 3 with two digits gives part00 to part03, hence four rows.
    batch->to->setValue(3);
    batch->digits->setValue(2);
    QTest::keyClicks(batch->lineEdit, "http://127.0.0.1:1/part*.zip");
    QCOMPARE(batch->tableWidget->rowCount(), 4);
    // Clicking column 0 of row 1 toggles that row, so part01 is left out of what is queued.
    window->batchDownload.on_tableWidget_cellClicked(1, 0);

    QTest::mouseClick(batch->queue, Qt::LeftButton);
    QCOMPARE(listedUrls(), QStringList({"http://127.0.0.1:1/part00.zip", "http://127.0.0.1:1/part02.zip",
                                        "http://127.0.0.1:1/part03.zip"}));
    // Queueing empties the table.
    QCOMPARE(batch->tableWidget->rowCount(), 0);
}

void TestBatchRoad::fetchedPageOffersItsLinks()
{
    // Three links: absolute with double quotes, relative with single quotes, and absolute with no
    // quotes.
    server.setRoute("/links.html", TestHttpRoute::content("<a href=\"http://h/a.zip\">a</a> <a href='b.zip'>"
                                                          "<a href=http://h/c.mkv>c</a>"));
    window->on_actionFrom_Link_triggered();
    window->htmlFile.ui->urlText->setText(server.url("/links.html").toString());
    QTest::mouseClick(window->htmlFile.ui->get, Qt::LeftButton);

    QTRY_VERIFY_WITH_TIMEOUT(window->batchDownload.isVisible(), 30000);
    QVERIFY(!window->htmlFile.isVisible());
    // Only the two absolute links are offered; the relative b.zip is not.
    QCOMPARE(window->batchDownload.urls, QStringList({"http://h/a.zip", "http://h/c.mkv"}));
    QCOMPARE(window->batchDownload.ui->tableWidget->item(1, 1)->text(), QString("http://h/c.mkv"));
    // The filter box shows once the dialog holds fetched links.
    QVERIFY(!window->batchDownload.ui->filterBox->isHidden());
}

void TestBatchRoad::manualUpdateCheckShowsTheNotice()
{
    TestHttpRoute answer = TestHttpRoute::content(QByteArray());
    // The version is sent through the file name of the content disposition, with an empty body.
    answer.contentDisposition = "attachment; filename=99.0";
    server.setRoute("/version.php", answer);
    window->on_actionCheck_for_an_update_triggered();
    QTRY_VERIFY_WITH_TIMEOUT(window->updateDialog.isVisible(), 30000);
    // The check compares against the window's own version text.
    QCOMPARE(window->updateThread.currentVersion, window->versionText);
}

void TestBatchRoad::parseVideo(const QString &videoId)
{
    window->on_actionAdd_Youtube_URL_triggered();
    window->batchDownload.ui->youtubeURL->setText("https://www.youtube.com/watch?v=" + videoId);
    QTest::mouseClick(window->batchDownload.ui->parse, Qt::LeftButton);
}

void TestBatchRoad::lateAnswerIsDroppedAndTheNewParseIsSent()
{
    server.setRoute("/get_video_info", slowAnswer());
    Ui::BatchDownload *batch = window->batchDownload.ui;

    // Closed while its lookup runs, opened again and parsed for another video:
    // that video's formats are the ones shown.
    parseVideo("FirstVideo1");
    window->batchDownload.close();
    parseVideo("OtherVideo2");
    QTRY_COMPARE_WITH_TIMEOUT(batch->statusLabel->text(), QString("Parsing done!"), 30000);
    const QList<TestHttpRequest> asked = server.requests("/get_video_info");
    // Two requests show the new parse was sent instead of waiting for or being swallowed by the
    // first.
    QCOMPARE(asked.size(), 2);
    QVERIFY(asked.last().target.endsWith("video_id=OtherVideo2"));
    // Two rows come from one answer only, so the first video's late answer added nothing.
    QCOMPARE(batch->tableWidget->rowCount(), 2);
    QCOMPARE(window->batchDownload.urls.size(), 2);

    // Closed for good: the answer fills nothing, and Start later sends nothing.
    parseVideo("ThirdVideo3");
    window->batchDownload.close();
    QTRY_COMPARE_WITH_TIMEOUT(server.requests("/get_video_info").size(), 3, 30000);
    // Busy clears once the third answer has been handled, so the checks below see its effect.
    QTRY_VERIFY_WITH_TIMEOUT(!window->batchLookupBusy, 30000);
    QCOMPARE(batch->tableWidget->rowCount(), 0);
    QVERIFY(window->batchDownload.urls.isEmpty());
    window->on_actionAdd_Batch_Download_triggered();
    // Start with an empty dialog must queue nothing.
    QTest::mouseClick(batch->ok, Qt::LeftButton);
    QVERIFY(window->currentList.isEmpty());
}

void TestBatchRoad::browserAndBatchLookupsEachGetTheirAnswer()
{
    server.setRoute("/get_video_info", slowAnswer());
    // The browser lookup and the batch parse run at the same time, both on the slow route.
    window->requestVideoInfo("BrowserVid1");
    parseVideo("BatchVideo1");
    QTRY_COMPARE_WITH_TIMEOUT(window->batchDownload.ui->statusLabel->text(), QString("Parsing done!"), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(window->grabberWidget.isVisible(), 30000);
    QCOMPARE(server.requests("/get_video_info").size(), 2);
    // The browser answer fills the grabber list and the batch answer fills the dialog, two formats
    // each.
    QCOMPARE(window->grabberList.size(), 2);
    QCOMPARE(window->batchDownload.urls.size(), 2);
    QVERIFY(!window->browserLookupBusy);
    QVERIFY(!window->batchLookupBusy);

    // The next video id from the browser is asked for, not dropped.
    window->requestVideoInfo("BrowserVid2");
    QTRY_COMPARE_WITH_TIMEOUT(server.requests("/get_video_info").size(), 3, 30000);
}

void TestBatchRoad::refusedUrlsFailAndTheQueueMovesOn()
{
    // Counts any message box; none may open for refused links.
    ModalDialogCloser boxes;
    // One download at a time, so the good link only runs if the refused ones end first.
    window->batchDownload.ui->maxconcurrB_2->setValue(1);
    const QString good = "http://127.0.0.1:1/good.bin";
    window->startBatchDownload({"javascript:location='http://h/x'", "see " + good + " here", "mailto:a@h", good},
                               true, false);
    // Refused links still get records, each marked failed with a reason mentioning invalid.
    QCOMPARE(listedUrls().size(), 4);
    for (int i = 0; i < 3; ++i) {
        const CurrentDownloads &refused = window->currentList.at(i);
        QCOMPARE(refused.cstatus, int(DownloadStatus::Failed));
        QVERIFY2(refused.statusText.contains("invalid"), qPrintable(refused.statusText));
    }
    QCOMPARE(window->currentList.at(3).durl, good);
    // The good link was started rather than left waiting, so the queue moved past the three
    // failures.
    QVERIFY(window->currentList.at(3).cstatus != int(DownloadStatus::Queued));
    QCOMPARE(window->queuedCount, 0);
    QCOMPARE(boxes.closedCount(), 0);
}

void TestBatchRoad::videoEntriesStayInTheDownloadFolder_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("name");

    // Text before the separator is the address and text after it is the name; the slashes go and
    // the dots stay.
    QTest::newRow("folders in the name") << "http://h/v<***>../../../NAME" << "http://h/v" << "......NAME";
    QTest::newRow("forbidden and control characters")
        << QString("http://h/v<***>a\x01" "b\x7f" "c") + QChar(0x85) + "d:e|f*.mp4" << "http://h/v" << "abcdef.mp4";
    // An empty name, or one of dots only, falls back to videoplayback.flv.
    QTest::newRow("empty name") << "http://h/v<***>" << "http://h/v" << "videoplayback.flv";
    QTest::newRow("dots only") << "http://h/v<***>.." << "http://h/v" << "videoplayback.flv";
    // An empty expected address means the entry must be refused and nothing queued.
    QTest::newRow("marker in the address") << "http://h/v?a<***>b<***>clip.mp4" << "" << "";
    QTest::newRow("option in the address") << "http://h/v<*>-d==x<***>n.mp4" << "" << "";
}

void TestBatchRoad::videoEntriesStayInTheDownloadFolder()
{
    QFETCH(QString, entry);
    QFETCH(QString, url);
    QFETCH(QString, name);
    window->startBatchDownload({entry}, false, true);
    if (url.isEmpty()) {
        QVERIFY(window->currentList.isEmpty());
        return;
    }
    QCOMPARE(listedUrls(), QStringList({url}));
    const CurrentDownloads &record = window->currentList.first();
    QCOMPARE(record.fname, name);
    // Whatever the name becomes, the full path must stay inside the download folder.
    QVERIFY(SafeFileName::liesInside(downloads.path(), record.furl));
}

QStringList TestBatchRoad::numberedLinks(const QString &stem, int count)
{
    QStringList links;
    for (int i = 0; i < count; ++i)
        links << QStringLiteral("http://127.0.0.1:1/%1%2.zip").arg(stem).arg(i);
    return links;
}

// A batch is queued a part per event-loop turn; the rows shown meanwhile stay
// those of the list, a download added meanwhile gets an id of its own, and a
// second batch lands above the first, each in the order given.
void TestBatchRoad::batchesInLineLandInOrderBetweenTurns()
{
    // At three per turn, the seven links of the first batch land over three turns: 3, 3 and 1.
    window->batchLinksPerTurn = 3;
    const QStringList first = numberedLinks(QStringLiteral("a"), 7);
    const QStringList second = numberedLinks(QStringLiteral("b"), 4);
    window->queueDownload(QStringLiteral("http://127.0.0.1:1/single.zip"), downloads.path(),
                          QStringLiteral("single.zip"), 1);
    const int queuedBefore = window->queuedCount;
    window->startBatchDownload(first, false, false);
    window->startBatchDownload(second, false, false);
    // Both batches wait in line; no turn has run yet, so only the single download is listed and
    // shown.
    QCOMPARE(window->pendingBatches.size(), 2);
    QCOMPARE(listedUrls(), QStringList{"http://127.0.0.1:1/single.zip"});
    QCOMPARE(window->ui->tableWidget->item(0, 0)->text(), QString("single.zip"));

    // Uses a0.zip's address under another name; queued at the top, it pushes single.zip to index
    // 1, which is then removed.
    window->queueDownload(QStringLiteral("http://127.0.0.1:1/a0.zip"), downloads.path(), QStringLiteral("meanwhile.zip"), 1);
    window->removeRecordAt(1);
    QTRY_VERIFY_WITH_TIMEOUT(window->pendingBatches.isEmpty(), 10000);

    // Each batch lands above what was there, so the second batch is on top: 4 + 7 + 1 = 12
    // records.
    QCOMPARE(listedUrls(), second + first + QStringList{"http://127.0.0.1:1/a0.zip"});
    for (int row : {0, 11})
        QCOMPARE(window->ui->tableWidget->item(row, 0)->text(), window->currentList.at(row).fname);
    // 4 + 7 = 11 queued by the batches alone.
    QCOMPARE(window->queuedCount - queuedBefore, 11);
    QSet<QString> ids;
    for (const CurrentDownloads &record : qAsConst(window->currentList))
        ids.insert(record.downId);
    // Every id is distinct, even for two records sharing the a0.zip address.
    QCOMPARE(ids.size(), window->currentList.size());
    // The save runs later, so the stored count is polled.
    QTRY_COMPARE(QSettings(QStringLiteral("kestRune_ALLDOWN"), QStringLiteral("kestRune"))
                     .value(QStringLiteral("currLength"))
                     .toInt(),
                 12);
    QSettings store(QStringLiteral("kestRune_ALLDOWN"), QStringLiteral("kestRune"));
    QCOMPARE(store.value(QStringLiteral("0durl")).toString(), second.first());
    // Index 10 is 4 second-batch links plus 6 more, which is a6.zip, the last of the first batch.
    QCOMPARE(store.value(QStringLiteral("10durl")).toString(), first.last());
}

void TestBatchRoad::exitKeepsTheLinksOfBatchesInLine()
{
    window->batchLinksPerTurn = 2;
    const QStringList first = numberedLinks(QStringLiteral("a"), 5);
    const QStringList second = numberedLinks(QStringLiteral("b"), 3);
    window->batchDownload.queued = true;
    window->startBatchDownload(first, true, false);
    window->startBatchDownload(second, true, false);
    QVERIFY(!window->pendingBatches.isEmpty());
    // Exits with batches still in line; the exit must put their links in the list and store.
    window->app_close();
    // The exit asks the application to quit; that request is spent here.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();

    QVERIFY(window->pendingBatches.isEmpty());
    QCOMPARE(listedUrls(), second + first);
    QSettings store(QStringLiteral("kestRune_ALLDOWN"), QStringLiteral("kestRune"));
    // 3 + 5 = 8 links saved, and the last, index 7, is a4.zip, stored as queued at exit.
    QCOMPARE(store.value(QStringLiteral("currLength")).toInt(), 8);
    QCOMPARE(store.value(QStringLiteral("0durl")).toString(), second.first());
    QCOMPARE(store.value(QStringLiteral("7durl")).toString(), first.last());
    QCOMPARE(store.value(QStringLiteral("7cstatus")).toInt(), int(DownloadStatus::QueuedAtExit));
}

// The names of a queued batch are held as it joins the list, not at the
// next look through it: a worker that moves its file to a numbered name
// meanwhile takes none of them.
void TestBatchRoad::aQueuedBatchHoldsItsNamesAtOnce()
{
    // A save would look through the list and hide the gap.
    window->listSaveDelay = 3600000;
    // The numbered names are the ones a worker making a free numbered name for held.bin would try.
    const QStringList links = {"http://127.0.0.1:1/held(1).bin", "http://127.0.0.1:1/held(2).bin",
                               "http://127.0.0.1:1/other.bin"};
    window->startBatchDownload(links, false, false);
    QTRY_VERIFY_WITH_TIMEOUT(window->pendingBatches.isEmpty(), 10000);
    QCOMPARE(listedUrls(), QStringList({links.at(0), links.at(1), links.at(2)}));
    // An empty owner is given, so each path counts as held by some other owner.
    for (const CurrentDownloads &record : qAsConst(window->currentList))
        QVERIFY2(ReservedPaths::heldByOther(record.furl, QString()), qPrintable(record.furl));

    const QString folder = window->currentList.first().flocation;
    int worker = 0;
    // With (1) and (2) held by the batch's records, the claim for held.bin lands on (3).
    const QString picked = ReservedPaths::claimUnique(folder, QStringLiteral("held.bin"),
                                                      QStringLiteral("a running download"), &worker);
    // Drops the claim so the name is not held into later tests.
    ReservedPaths::release(&worker);
    QCOMPARE(picked, QStringLiteral("held(3).bin"));
}

// Makes the test's main function; the moc include is needed because Q_OBJECT is declared in this
// .cpp file.
QTEST_MAIN(TestBatchRoad)
#include "TestBatchRoad.moc"

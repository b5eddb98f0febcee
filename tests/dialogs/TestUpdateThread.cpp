/*
 * Tests UpdateThread against a local TestHttpServer, with HOME and the XDG folders moved into a
 * temporary directory so that the lastUpdateCheck stamp in QSettings stays out of the real user's
 * settings. Before each test, init() clears that stamp and builds a fresh checker that points at
 * the server's port and reports version 4.8.108. runCheck() starts a check and waits on the
 * checker's network manager until the reply has finished. The rows cover how versions are
 * compared, how the once-a-day rule reads and writes the stamp, and how the Content-Disposition
 * file name picks between showUpdateDialog, alreadyUptoDate and no signal. They also cover
 * timeouts and the dialog's two buttons.
 */
#include "dialogs/UpdateDialog.h"
#include "dialogs/UpdateThread.h"
#include "ui_UpdateDialog.h"

#include "TestHttpServer.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

// Stands in for the desktop's browser.
class OpenedPages : public QObject
{
    Q_OBJECT
public:
    // Each URL handed to open() is kept here in call order, so a test can see what the dialog
    // tried to open.
    QList<QUrl> pages;
public slots:
    // The slot is found by the name "open" given to QDesktopServices::setUrlHandler below.
    void open(const QUrl &url) { pages << url; }
};

class TestUpdateThread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void versionComparison_data();
    void versionComparison();
    void checkIsDueOnceADay_data();
    void checkIsDueOnceADay();
    void answerDecidesTheSignal_data();
    void answerDecidesTheSignal();
    void headerNameInAnyCase_data();
    void headerNameInAnyCase();
    void silentServerTimesOut_data();
    void silentServerTimesOut();
    void automaticChecksWithinADaySendOneRequest();
    void manualCheckWithinTheDayKeepsTheStamp();
    void yesOpensTheDownloadPage();

private:
    void setStamp(const QDateTime &stamp);
    QDateTime stamp() const;
    void runCheck(bool manual);

    // Lives for the whole test case, so the environment paths set in initTestCase stay valid until
    // the end.
    QTemporaryDir home;
    TestHttpServer server;
    // Replaced in every init(), which destroys the previous test's checker first.
    QScopedPointer<UpdateThread> checker;
};

void TestUpdateThread::initTestCase()
{
    QVERIFY(home.isValid());
    // Set before any QSettings object is made, so that every stamp read or written lands under the
    // temporary folder.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());
    // Lets QSignalSpy record the QNetworkReply pointer that QNetworkAccessManager::finished
    // carries.
    qRegisterMetaType<QNetworkReply *>();
    QVERIFY(server.start());
}

void TestUpdateThread::init()
{
    // With the stamp removed, every test starts with a check that is due.
    QSettings(QStringLiteral("KestRune/Settings"), QStringLiteral("Update")).clear();
    server.clearRequests();
    checker.reset(new UpdateThread);
    // The host is given as address and port without a scheme, so each request goes to the local
    // server.
    checker->updateHost = QStringLiteral("127.0.0.1:%1").arg(server.port());
    // The rows below compare against this fixed running version.
    checker->currentVersion = QStringLiteral("4.8.108");
}

void TestUpdateThread::setStamp(const QDateTime &value)
{
    QSettings(QStringLiteral("KestRune/Settings"), QStringLiteral("Update")).setValue("lastUpdateCheck", value);
}

QDateTime TestUpdateThread::stamp() const
{
    return QSettings(QStringLiteral("KestRune/Settings"), QStringLiteral("Update")).value("lastUpdateCheck").toDateTime();
}

// Starts a check and waits until its answer has been judged.
void TestUpdateThread::runCheck(bool manual)
{
    // The spy is made before the check starts, so a fast reply cannot finish unseen. The wait
    // fails the test after 10 seconds without an answer.
    QSignalSpy answered(checker->manager, &QNetworkAccessManager::finished);
    checker->checkForUpdate(manual);
    QVERIFY(answered.wait(10000));
}

void TestUpdateThread::versionComparison_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("running");
    QTest::addColumn<bool>("newer");

    // The rows show that versions are compared number by number. "4.10" beats "4.9" although it
    // sorts lower as text, surrounding quotes are ignored, text or an empty server version is
    // never newer, and any version beats an empty running one.
    QTest::newRow("higher minor") << "4.9" << "4.8.108" << true;
    QTest::newRow("higher patch") << "4.8.109" << "4.8.108" << true;
    QTest::newRow("same") << "4.8.108" << "4.8.108" << false;
    QTest::newRow("older") << "4.8" << "4.8.108" << false;
    QTest::newRow("numbers, not text") << "4.10" << "4.9" << true;
    QTest::newRow("quoted") << "\"5.0\"" << "4.8.108" << true;
    QTest::newRow("not a number") << "soon" << "4.8.108" << false;
    QTest::newRow("empty") << "" << "4.8.108" << false;
    QTest::newRow("running reads as nothing") << "0.1" << "" << true;
}

void TestUpdateThread::versionComparison()
{
    QFETCH(QString, server);
    QFETCH(QString, running);
    QFETCH(bool, newer);
    QCOMPARE(UpdateThread::isNewer(server, running), newer);
}

void TestUpdateThread::checkIsDueOnceADay_data()
{
    // Age is in seconds before now; 86400 is one day.
    QTest::addColumn<qint64>("age");
    QTest::addColumn<bool>("due");

    QTest::newRow("a day old") << qint64(86400) << true;
    QTest::newRow("two days old") << qint64(2 * 86400) << true;
    // 86000 seconds is 400 short of a day, so the check is not due yet.
    QTest::newRow("within the day") << qint64(86000) << false;
    // A stamp one hour in the future does not make a check due.
    QTest::newRow("in the future") << qint64(-3600) << false;
}

void TestUpdateThread::checkIsDueOnceADay()
{
    QFETCH(qint64, age);
    QFETCH(bool, due);
    const QDateTime written = QDateTime::currentDateTime().addSecs(-age);
    setStamp(written);
    QCOMPARE(checker->isCheckDue(), due);
    // A due check rewrites the stamp to the present, within 5 seconds, while a check that is not
    // due leaves the written stamp to the second.
    if (due)
        QVERIFY(qAbs(stamp().secsTo(QDateTime::currentDateTime())) < 5);
    else
        QCOMPARE(stamp().toSecsSinceEpoch(), written.toSecsSinceEpoch());
}

void TestUpdateThread::answerDecidesTheSignal_data()
{
    QTest::addColumn<QByteArray>("disposition");
    QTest::addColumn<bool>("manual");
    QTest::addColumn<int>("offers");
    QTest::addColumn<int>("upToDate");

    // The filename value is read as the server's version. An automatic check emits only the offer,
    // a manual one also reports up to date, and a header with no filename, or none at all, emits
    // neither signal.
    QTest::newRow("newer, automatic") << QByteArray("attachment; filename=4.9") << false << 1 << 0;
    QTest::newRow("newer, manual") << QByteArray("attachment; filename=4.9") << true << 1 << 0;
    QTest::newRow("same, manual") << QByteArray("attachment; filename=4.8.108") << true << 0 << 1;
    QTest::newRow("older, manual") << QByteArray("attachment; filename=4.8") << true << 0 << 1;
    QTest::newRow("same, automatic") << QByteArray("attachment; filename=4.8.108") << false << 0 << 0;
    QTest::newRow("no equals sign") << QByteArray("attachment; filename") << true << 0 << 1;
    QTest::newRow("no file name") << QByteArray("inline") << true << 0 << 0;
    QTest::newRow("no header") << QByteArray() << true << 0 << 0;
}

void TestUpdateThread::answerDecidesTheSignal()
{
    QFETCH(QByteArray, disposition);
    QFETCH(bool, manual);
    QFETCH(int, offers);
    QFETCH(int, upToDate);
    // The body is empty because only the header decides the outcome.
    TestHttpRoute route = TestHttpRoute::content(QByteArray());
    route.contentDisposition = disposition;
    server.setRoute("/version.php", route);

    QSignalSpy offered(checker.data(), &UpdateThread::showUpdateDialog);
    QSignalSpy current(checker.data(), &UpdateThread::alreadyUptoDate);
    runCheck(manual);
    QCOMPARE(offered.count(), offers);
    QCOMPARE(current.count(), upToDate);

    // value(0) yields an empty request when none was recorded, so the comparisons below then fail
    // instead of indexing past the end.
    const TestHttpRequest request = server.requests("/version.php").value(0);
    // The check asks with HEAD, so it reads only the headers.
    QCOMPARE(request.method, QByteArray("HEAD"));
    QCOMPARE(request.header("User-Agent"),
             QByteArray("Mozilla/5.0 (Macintosh; Intel Mac OS X 10_11_6) AppleWebKit/537.36 (KHTML, like Gecko) "
                        "Chrome/52.0.2743.116 Safari/537.36"));
}

void TestUpdateThread::headerNameInAnyCase_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("lower case") << QByteArray("content-disposition");
    QTest::newRow("upper case") << QByteArray("CONTENT-DISPOSITION");
    QTest::newRow("mixed") << QByteArray("content-Disposition");
}

void TestUpdateThread::headerNameInAnyCase()
{
    QFETCH(QByteArray, name);
    TestHttpRoute route = TestHttpRoute::content(QByteArray());
    // The header is sent under the row's own spelling, so an offer shows that the name was matched
    // regardless of case.
    route.extraHeaders << qMakePair(name, QByteArray("attachment; filename=4.9"));
    server.setRoute("/version.php", route);

    QSignalSpy offered(checker.data(), &UpdateThread::showUpdateDialog);
    runCheck(false);
    QCOMPARE(offered.count(), 1);
}

void TestUpdateThread::silentServerTimesOut_data()
{
    QTest::addColumn<bool>("manual");
    QTest::addColumn<int>("upToDate");
    QTest::newRow("manual") << true << 1;
    QTest::newRow("automatic") << false << 0;
}

// A server that takes the connection and never answers.
void TestUpdateThread::silentServerTimesOut()
{
    QFETCH(bool, manual);
    QFETCH(int, upToDate);
    // The listening socket accepts connections but never reads or writes, so the request is never
    // answered.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    checker->updateHost = QStringLiteral("127.0.0.1:%1").arg(silent.serverPort());
    // A 300 ms limit ends the reply well within runCheck's 10-second wait.
    checker->transferTimeoutMs = 300;

    QSignalSpy offered(checker.data(), &UpdateThread::showUpdateDialog);
    QSignalSpy current(checker.data(), &UpdateThread::alreadyUptoDate);
    runCheck(manual);
    // A pending connection proves that the checker connected, so the outcome comes from silence
    // rather than a refused connection.
    QVERIFY(silent.hasPendingConnections());
    QCOMPARE(offered.count(), 0);
    // A manual check that times out still reports up to date, while an automatic one stays quiet.
    QCOMPARE(current.count(), upToDate);
}

void TestUpdateThread::automaticChecksWithinADaySendOneRequest()
{
    server.setRoute("/version.php", TestHttpRoute::content(QByteArray()));
    // The first automatic check writes the stamp, so the second call in the same day sends nothing
    // and one request remains.
    runCheck(false);
    checker->checkForUpdate(false);
    QCOMPARE(server.requests("/version.php").size(), 1);
    QVERIFY(stamp().isValid());
}

void TestUpdateThread::manualCheckWithinTheDayKeepsTheStamp()
{
    server.setRoute("/version.php", TestHttpRoute::content(QByteArray()));
    // A stamp 600 seconds old lies within the day.
    const QDateTime written = QDateTime::currentDateTime().addSecs(-600);
    setStamp(written);
    // A manual check ignores the stamp, goes out anyway and leaves the stamp as written.
    runCheck(true);
    QCOMPARE(server.requests("/version.php").size(), 1);
    QCOMPARE(stamp().toSecsSinceEpoch(), written.toSecsSinceEpoch());
}

void TestUpdateThread::yesOpensTheDownloadPage()
{
    OpenedPages browser;
    // https URLs now reach browser.open instead of the desktop browser, so the last comparison
    // holds only while downloadPage is an https URL.
    QDesktopServices::setUrlHandler("https", &browser, "open");
    UpdateDialog dialog;
    dialog.show();
    // The second button closes the dialog without opening anything, while the first opens
    // downloadPage once and closes it.
    QTest::mouseClick(dialog.ui->pushButton_2, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QVERIFY(browser.pages.isEmpty());

    dialog.show();
    QTest::mouseClick(dialog.ui->pushButton, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(browser.pages, QList<QUrl>({QUrl(dialog.downloadPage)}));
    // Removed before the browser object goes out of scope, so the handler is no longer called.
    QDesktopServices::unsetUrlHandler("https");
}

QTEST_MAIN(TestUpdateThread)
#include "TestUpdateThread.moc"

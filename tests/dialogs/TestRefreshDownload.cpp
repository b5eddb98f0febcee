/*
 * Drives a refreshDownload window through showDialog, its buttons, Escape and close(). It then
 * checks the resume, pause and cancel signals and what the window leaves in its fields and info
 * label. initTestCase sends the http, https, file and ftp URLs that QDesktopServices would open to
 * an OpenedUrls object, so pressing go records the address instead of starting a browser; init()
 * empties that record. Each test builds its own window on the stack, so no window state carries
 * over between tests.
 */
#include "dialogs/refreshDownload.h"
#include "ui_refreshDownload.h"

#include <QDesktopServices>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

// Stands in for the desktop's opener so nothing leaves the test.
class OpenedUrls : public QObject
{
    Q_OBJECT
public:
    // Every URL handed to the handler, in order; init() empties it.
    QList<QUrl> urls;
public slots:
    // setUrlHandler names this slot by string, so it must stay a slot taking a const QUrl
    // reference.
    void open(const QUrl &url) { urls << url; }
};

// The link-renewal window: what it reports for each way out, when Resume is
// offered, and which referrers it opens.
class TestRefreshDownload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void showDialogFillsTheFields();
    void eachWayOutReportsOnce_data();
    void eachWayOutReportsOnce();
    void resumeIsOfferedOnlyAfterTyping_data();
    void resumeIsOfferedOnlyAfterTyping();
    void openHandsOnlyWebReferrersToTheBrowser_data();
    void openHandsOnlyWebReferrersToTheBrowser();
    void aSecondShowStartsAfresh();
    void closingAHiddenWindowReportsNothing();

private:
    // The text showDialog puts in infoLabel; two tests compare against it.
    static const QString instruction;
    OpenedUrls opened;
};

const QString TestRefreshDownload::instruction = QStringLiteral(
    "Open the referrer url and start the download again in browser. When the new download is transferred to "
    "kestrune, the url and cookies will get refreshed automatically. Alternately you can also paste the new url "
    "and cookies manually.");

void TestRefreshDownload::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // The handler takes file and ftp too, so a referrer the window should refuse would still show
    // up in opened.urls if it were opened.
    for (const char *scheme : {"http", "https", "file", "ftp"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &opened, "open");
}

void TestRefreshDownload::cleanupTestCase()
{
    // The handlers keep a pointer to opened, so they are removed before the test object goes away.
    for (const char *scheme : {"http", "https", "file", "ftp"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

void TestRefreshDownload::init()
{
    opened.urls.clear();
}

void TestRefreshDownload::showDialogFillsTheFields()
{
    refreshDownload window;
    // Before any show, id and callerTag are 0 and a close would count as a pause.
    QCOMPARE(window.id, 0);
    QCOMPARE(window.callerTag, 0);
    QVERIFY(window.closeMeansPause);

    window.showDialog(QStringLiteral("http://127.0.0.1/f.zip"), QStringLiteral("a=1; b=2"),
                      QStringLiteral("http://127.0.0.1/page"));

    QVERIFY(window.isVisible());
    QCOMPARE(window.ui->url->text(), QStringLiteral("http://127.0.0.1/f.zip"));
    QCOMPARE(window.ui->cookieString->text(), QStringLiteral("a=1; b=2"));
    QCOMPARE(window.ui->referrer->text(), QStringLiteral("http://127.0.0.1/page"));
    QCOMPARE(window.ui->infoLabel->text(), instruction);
    // Resume stays disabled until the user types in a field.
    QVERIFY(!window.ui->resume->isEnabled());
}

void TestRefreshDownload::eachWayOutReportsOnce_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("resumes");
    QTest::addColumn<int>("pauses");
    QTest::addColumn<int>("cancels");

    // Closing, Escape and the pause button all report a pause; cancel and resume report
    // themselves, and each way out sends exactly one signal.
    QTest::newRow("title bar close") << "close" << 0 << 1 << 0;
    QTest::newRow("escape key") << "escape" << 0 << 1 << 0;
    QTest::newRow("try again later") << "pause" << 0 << 1 << 0;
    QTest::newRow("cancel") << "cancel" << 0 << 0 << 1;
    QTest::newRow("resume") << "resume" << 1 << 0 << 0;
}

void TestRefreshDownload::eachWayOutReportsOnce()
{
    QFETCH(QString, way);
    QFETCH(int, resumes);
    QFETCH(int, pauses);
    QFETCH(int, cancels);

    refreshDownload window;
    QSignalSpy resumed(&window, &refreshDownload::resume);
    QSignalSpy paused(&window, &refreshDownload::pause);
    QSignalSpy cancelled(&window, &refreshDownload::cancel);
    window.id = 17;
    window.callerTag = 3;
    window.showDialog(QStringLiteral("http://127.0.0.1/old"), QStringLiteral("c=1"),
                      QStringLiteral("http://127.0.0.1/ref"));
    // Resume is enabled by hand and the address edited, so the resume row can click it and the
    // signal carries the new address.
    window.ui->resume->setEnabled(true);
    window.ui->url->setText(QStringLiteral("http://127.0.0.1/new"));

    // For the button rows, the word is also the button's object name: pause, cancel or resume.
    if (way == QLatin1String("close"))
        window.close();
    else if (way == QLatin1String("escape"))
        QTest::keyClick(&window, Qt::Key_Escape);
    else
        window.findChild<QPushButton *>(way)->click();

    QVERIFY(!window.isVisible());
    QCOMPARE(resumed.count(), resumes);
    QCOMPARE(paused.count(), pauses);
    QCOMPARE(cancelled.count(), cancels);
    // Resume sends the id, the edited address, the cookies and the referrer; callerTag is not
    // among them. Pause and cancel send only the id.
    if (resumes)
        QCOMPARE(resumed.first(), (QVariantList{17, QStringLiteral("http://127.0.0.1/new"), QStringLiteral("c=1"),
                                                QStringLiteral("http://127.0.0.1/ref")}));
    if (pauses)
        QCOMPARE(paused.first().first().toInt(), 17);
    if (cancels)
        QCOMPARE(cancelled.first().first().toInt(), 17);

    // Every way out empties the fields and label, disables Resume and sets closeMeansPause back,
    // so the next use starts like a fresh window.
    QVERIFY(window.ui->url->text().isEmpty());
    QVERIFY(window.ui->cookieString->text().isEmpty());
    QVERIFY(window.ui->referrer->text().isEmpty());
    QVERIFY(window.ui->infoLabel->text().isEmpty());
    QVERIFY(!window.ui->resume->isEnabled());
    QVERIFY(window.closeMeansPause);
}

void TestRefreshDownload::resumeIsOfferedOnlyAfterTyping_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("address") << "url";
    QTest::newRow("cookies") << "cookieString";
}

void TestRefreshDownload::resumeIsOfferedOnlyAfterTyping()
{
    QFETCH(QString, field);

    refreshDownload window;
    window.showDialog(QStringLiteral("http://127.0.0.1/old"), QString(), QString());
    QLineEdit *editor = window.findChild<QLineEdit *>(field);
    // Text set by the program, in this field or in the referrer, does not enable Resume; one
    // keystroke in the address or cookie field does.
    editor->setText(QStringLiteral("set by the program"));
    window.ui->referrer->setText(QStringLiteral("http://127.0.0.1/typed"));
    QVERIFY(!window.ui->resume->isEnabled());

    QTest::keyClicks(editor, QStringLiteral("x"));
    QVERIFY(window.ui->resume->isEnabled());
}

void TestRefreshDownload::openHandsOnlyWebReferrersToTheBrowser_data()
{
    QTest::addColumn<QString>("referrer");
    QTest::addColumn<QString>("openedUrl");

    const QString noReferrer = QString();
    // Only http and https referrers are opened, with surrounding blanks trimmed and the rest kept
    // whole. A file URL is refused even when it contains a web address.
    QTest::newRow("http") << "http://127.0.0.1/page?id=4" << "http://127.0.0.1/page?id=4";
    QTest::newRow("https with blanks around") << "  https://127.0.0.1/p  " << "https://127.0.0.1/p";
    QTest::newRow("https after another web address")
        << "https://127.0.0.1/go?to=http://127.0.0.1/x" << "https://127.0.0.1/go?to=http://127.0.0.1/x";
    QTest::newRow("empty") << "" << noReferrer;
    QTest::newRow("no scheme") << "127.0.0.1/page" << noReferrer;
    QTest::newRow("ftp") << "ftp://127.0.0.1/dir" << noReferrer;
    QTest::newRow("local file mentioning a web address") << "file:///tmp/run.desktop?http://127.0.0.1"
                                                         << noReferrer;
}

void TestRefreshDownload::openHandsOnlyWebReferrersToTheBrowser()
{
    QFETCH(QString, referrer);
    QFETCH(QString, openedUrl);

    refreshDownload window;
    window.showDialog(QStringLiteral("http://127.0.0.1/old"), QString(), referrer);
    window.ui->go->click();

    // The window stays open after go either way; only the label tells the user what happened.
    QVERIFY(window.isVisible());
    if (openedUrl.isEmpty()) {
        QVERIFY(opened.urls.isEmpty());
        QCOMPARE(window.ui->infoLabel->text(),
                 QStringLiteral("No valid referrer url is available! You need to paste the new url and cookies "
                                "manually."));
    } else {
        QCOMPARE(opened.urls, QList<QUrl>{QUrl(openedUrl)});
        QCOMPARE(window.ui->infoLabel->text(), QStringLiteral("Waiting for new url and cookies ..."));
    }
}

void TestRefreshDownload::aSecondShowStartsAfresh()
{
    refreshDownload window;
    QSignalSpy paused(&window, &refreshDownload::pause);
    window.showDialog(QStringLiteral("http://127.0.0.1/a"), QStringLiteral("c=a"), QStringLiteral("r-a"));
    window.ui->go->click();
    QTest::keyClicks(window.ui->cookieString, QStringLiteral("x"));

    // Showing an open window again is not a way out: no pause is sent, and the fields, label and
    // Resume are reset as for a first show.
    window.showDialog(QStringLiteral("http://127.0.0.1/b"), QStringLiteral("c=b"), QStringLiteral("r-b"));

    QCOMPARE(window.ui->url->text(), QStringLiteral("http://127.0.0.1/b"));
    QCOMPARE(window.ui->cookieString->text(), QStringLiteral("c=b"));
    QCOMPARE(window.ui->referrer->text(), QStringLiteral("r-b"));
    QCOMPARE(window.ui->infoLabel->text(), instruction);
    QVERIFY(!window.ui->resume->isEnabled());
    QCOMPARE(paused.count(), 0);
}

void TestRefreshDownload::closingAHiddenWindowReportsNothing()
{
    refreshDownload window;
    QSignalSpy paused(&window, &refreshDownload::pause);
    window.id = 5;
    // Closing a window that was never shown sends nothing. After the pause button hides it,
    // closing again adds nothing, so the count stays at 1.
    window.close();
    window.showDialog(QStringLiteral("http://127.0.0.1/a"), QString(), QString());
    window.ui->pause->click();
    window.close();
    QCOMPARE(paused.count(), 1);
}

// The window is a widget, so the QApplication-based main is needed.
QTEST_MAIN(TestRefreshDownload)
#include "TestRefreshDownload.moc"

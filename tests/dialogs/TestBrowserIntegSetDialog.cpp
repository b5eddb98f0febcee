#include "dialogs/BrowserIntegSetDialog.h"
#include "ui_BrowserIntegSetDialog.h"

#include <QDesktopServices>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// Stands in for the desktop's opener so nothing leaves the test.
class OpenedUrls : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

// The browser buttons start the browsers found on the search path; stand-in
// browsers there record what they were asked to open.
class TestBrowserIntegSetDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void showsThreeBrowserButtons();
    void buttonsOpenTheExtensionPages_data();
    void buttonsOpenTheExtensionPages();
    void firefoxFallsBackToTheDesktopBrowser();
    void enterOrEscapeClosesWithoutStartingABrowser_data();
    void enterOrEscapeClosesWithoutStartingABrowser();
    void textFitsWithoutAScrollBar();

private:
    void installBrowser(const QString &name);
    QStringList waitForCalls(int count);

    OpenedUrls opened;
    QScopedPointer<QTemporaryDir> path;
    QByteArray originalPath;
};

void TestBrowserIntegSetDialog::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    originalPath = qgetenv("PATH");
    for (const char *scheme : {"http", "https"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &opened, "open");
}

void TestBrowserIntegSetDialog::cleanupTestCase()
{
    for (const char *scheme : {"http", "https"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

void TestBrowserIntegSetDialog::init()
{
    opened.urls.clear();
    path.reset(new QTemporaryDir);
    QVERIFY(path->isValid());
    // Only the stand-ins are found, whatever browsers this machine has.
    qputenv("PATH", path->path().toLocal8Bit());
}

void TestBrowserIntegSetDialog::cleanup()
{
    qputenv("PATH", originalPath);
}

void TestBrowserIntegSetDialog::installBrowser(const QString &name)
{
    QFile stub(path->filePath(name));
    QVERIFY(stub.open(QIODevice::WriteOnly));
    stub.write(QStringLiteral("#!/bin/sh\necho \"$1\" > \"%1/%2.part\"\n/bin/mv \"%1/%2.part\" \"%1/%2.call\"\n")
                   .arg(path->path(), name)
                   .toLocal8Bit());
    stub.close();
    stub.setPermissions(stub.permissions() | QFile::ExeOwner);
}

// Each call is "<browser> <argument>", sorted, since detached starts finish in any order.
QStringList TestBrowserIntegSetDialog::waitForCalls(int count)
{
    QDir dir(path->path());
    const QStringList filter{QStringLiteral("*.call")};
    if (!QTest::qWaitFor([&] { return dir.entryList(filter, QDir::Files).size() >= count; }, 10000))
        return {};
    QStringList calls;
    for (const QString &name : dir.entryList(filter, QDir::Files, QDir::Name)) {
        QFile call(dir.filePath(name));
        call.open(QIODevice::ReadOnly);
        calls << QFileInfo(name).completeBaseName() + QLatin1Char(' ')
                     + QString::fromLocal8Bit(call.readAll()).trimmed();
    }
    return calls;
}

void TestBrowserIntegSetDialog::showsThreeBrowserButtons()
{
    BrowserIntegSetDialog dialog;
    dialog.show();
    QVERIFY(dialog.ui->firefoxButton->isVisible());
    QVERIFY(dialog.ui->chromeButton->isVisible());
    QVERIFY(dialog.ui->operaButton->isVisible());
    QVERIFY(!dialog.ui->ieButton->isVisible());
    QVERIFY(dialog.ui->textEdit->toPlainText().contains(QStringLiteral("press hold \"F\" or \"Insert\" key.")));
}

void TestBrowserIntegSetDialog::buttonsOpenTheExtensionPages_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QStringList>("expectedCalls");

    const QString chrome = BrowserIntegSetDialog::chromeExtensionPage;
    QTest::newRow("firefox") << "firefoxButton" << QStringList{"firefox"}
                             << QStringList{"firefox " + BrowserIntegSetDialog::firefoxExtensionPage};
    QTest::newRow("chrome and chromium") << "chromeButton" << QStringList{"google-chrome", "chromium-browser"}
                                         << QStringList{"chromium-browser " + chrome, "google-chrome " + chrome};
    QTest::newRow("chromium alone") << "chromeButton" << QStringList{"chromium-browser"}
                                    << QStringList{"chromium-browser " + chrome};
    QTest::newRow("opera") << "operaButton" << QStringList{"opera"}
                           << QStringList{"opera " + BrowserIntegSetDialog::operaExtensionPage};
}

void TestBrowserIntegSetDialog::buttonsOpenTheExtensionPages()
{
    QFETCH(QString, button);
    QFETCH(QStringList, installed);
    QFETCH(QStringList, expectedCalls);

    for (const QString &browser : installed)
        installBrowser(browser);
    BrowserIntegSetDialog dialog;
    dialog.show();

    dialog.findChild<QPushButton *>(button)->click();

    QCOMPARE(waitForCalls(expectedCalls.size()), expectedCalls);
    QVERIFY(opened.urls.isEmpty());
    QVERIFY(dialog.isVisible());
}

void TestBrowserIntegSetDialog::firefoxFallsBackToTheDesktopBrowser()
{
    BrowserIntegSetDialog dialog;
    dialog.ui->firefoxButton->click();
    QCOMPARE(opened.urls, QList<QUrl>{QUrl(BrowserIntegSetDialog::firefoxExtensionPage)});

    dialog.ui->operaButton->click();
    dialog.ui->chromeButton->click();
    QCOMPARE(opened.urls.size(), 1);
}

void TestBrowserIntegSetDialog::enterOrEscapeClosesWithoutStartingABrowser_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void TestBrowserIntegSetDialog::enterOrEscapeClosesWithoutStartingABrowser()
{
    QFETCH(int, key);
    installBrowser(QStringLiteral("firefox"));
    BrowserIntegSetDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QList<QPushButton *> buttons = dialog.findChildren<QPushButton *>();
    QVERIFY(!buttons.isEmpty());
    for (const QPushButton *button : buttons)
        QVERIFY2(!button->isDefault() && !button->autoDefault(), qPrintable(button->text()));
    QSignalSpy firefox(dialog.ui->firefoxButton, &QPushButton::clicked);

    // Keys reach the dialog from the focused widget, whichever it is.
    QWidget *focused = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
    QTest::keyClick(focused, Qt::Key(key));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(firefox.count(), 0);
    QVERIFY(opened.urls.isEmpty());
}

void TestBrowserIntegSetDialog::textFitsWithoutAScrollBar()
{
    BrowserIntegSetDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTRY_VERIFY(dialog.ui->textEdit->document()->size().height() > 0);
    QVERIFY(!dialog.ui->textEdit->verticalScrollBar()->isVisible());
    QVERIFY(!dialog.ui->textEdit->horizontalScrollBar()->isVisible());
}

QTEST_MAIN(TestBrowserIntegSetDialog)
#include "TestBrowserIntegSetDialog.moc"

#include "dialogs/downCompleteDialog.h"
#include "ui_downCompleteDialog.h"

#include <QDesktopServices>
#include <QDir>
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

// The completion notice: its texts, and which file manager shows the folder.
class TestDownCompleteDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void setFieldsFillsTheNotice();
    void openFolderPicksTheFirstInstalledManager_data();
    void openFolderPicksTheFirstInstalledManager();
    void openShowsTheFileAndCloses();

private:
    QString writeStub(const QString &name);
    QStringList waitForCall();

    OpenedUrls opened;
    QScopedPointer<QTemporaryDir> scratch;
};

void TestDownCompleteDialog::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
}

void TestDownCompleteDialog::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void TestDownCompleteDialog::init()
{
    opened.urls.clear();
    scratch.reset(new QTemporaryDir);
    QVERIFY(scratch->isValid());
}

// A stand-in file manager that records its name and arguments, one a line.
QString TestDownCompleteDialog::writeStub(const QString &name)
{
    const QString path = scratch->filePath(name);
    const QString log = scratch->filePath(QStringLiteral("call.log"));
    QFile stub(path);
    if (!stub.open(QIODevice::WriteOnly))
        return QString();
    stub.write(QStringLiteral("#!/bin/sh\n{ echo \"%1\"; for a in \"$@\"; do echo \"$a\"; done; } > \"%2.part\"\n"
                              "mv \"%2.part\" \"%2\"\n")
                   .arg(name, log)
                   .toLocal8Bit());
    stub.close();
    stub.setPermissions(stub.permissions() | QFile::ExeOwner);
    return path;
}

QStringList TestDownCompleteDialog::waitForCall()
{
    QFile log(scratch->filePath(QStringLiteral("call.log")));
    if (!QTest::qWaitFor([&] { return log.exists(); }, 10000))
        return {};
    log.open(QIODevice::ReadOnly);
    return QString::fromLocal8Bit(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TestDownCompleteDialog::setFieldsFillsTheNotice()
{
    downCompleteDialog notice;
    QCOMPARE(notice.ui->size->text(), QStringLiteral("File size :"));
    QVERIFY(!notice.ui->iconLabel->pixmap(Qt::ReturnByValue).isNull());

    notice.setFields(QStringLiteral("http://127.0.0.1/a.zip"), QStringLiteral("2.00 MB"),
                     QStringLiteral("/downloads/Compressed/a.zip"), QStringLiteral("/downloads/Compressed"));

    QVERIFY(!notice.isVisible());
    QCOMPARE(notice.ui->size->text(), QStringLiteral("File size : 2.00 MB"));
    QCOMPARE(notice.ui->address->text(), QStringLiteral("http://127.0.0.1/a.zip"));
    QCOMPARE(notice.ui->fileSavedAs->text(), QStringLiteral("/downloads/Compressed/a.zip"));
    QCOMPARE(notice.filePath, QStringLiteral("/downloads/Compressed/a.zip"));
    QCOMPARE(notice.folder, QStringLiteral("/downloads/Compressed"));

    // A login in the address is not shown; an "@" past the host is no login.
    notice.setFields(QStringLiteral("ftp://me:s3cret@127.0.0.1/a@b.zip"), QStringLiteral("1 KB"),
                     QStringLiteral("/downloads/a@b.zip"), QStringLiteral("/downloads"));
    QCOMPARE(notice.ui->address->text(), QStringLiteral("ftp://*********@127.0.0.1/a@b.zip"));
}

void TestDownCompleteDialog::openFolderPicksTheFirstInstalledManager_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QStringList>("expectedCall");

    const QString file = QStringLiteral("<file>");
    QTest::newRow("all three") << QStringList{"nautilus", "nemo", "dolphin"} << true
                               << QStringList{"nautilus", file};
    QTest::newRow("nautilus and dolphin") << QStringList{"nautilus", "dolphin"} << true
                                          << QStringList{"nautilus", file};
    QTest::newRow("nemo and dolphin") << QStringList{"nemo", "dolphin"} << true << QStringList{"nemo", file};
    QTest::newRow("dolphin") << QStringList{"dolphin"} << true << QStringList{"dolphin", "--select", file};
    QTest::newRow("none") << QStringList() << true << QStringList();
    QTest::newRow("file gone") << QStringList{"nautilus"} << false << QStringList();
}

void TestDownCompleteDialog::openFolderPicksTheFirstInstalledManager()
{
    QFETCH(QStringList, installed);
    QFETCH(bool, fileExists);
    QFETCH(QStringList, expectedCall);

    const QString folder = scratch->filePath(QStringLiteral("My \"Downloads\""));
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/two words 'quoted' \"file\".zip");
    if (fileExists) {
        QFile written(file);
        QVERIFY(written.open(QIODevice::WriteOnly));
    }

    downCompleteDialog notice;
    const QString absent = scratch->filePath(QStringLiteral("absent"));
    notice.nautilusPath = installed.contains("nautilus") ? writeStub("nautilus") : absent;
    notice.nemoPath = installed.contains("nemo") ? writeStub("nemo") : absent;
    notice.dolphinPath = installed.contains("dolphin") ? writeStub("dolphin") : absent;

    notice.openFolder(file, folder);

    if (expectedCall.isEmpty()) {
        QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(folder)});
        return;
    }
    expectedCall.replaceInStrings(QStringLiteral("<file>"), file);
    QCOMPARE(waitForCall(), expectedCall);
    QVERIFY(opened.urls.isEmpty());
}

void TestDownCompleteDialog::openShowsTheFileAndCloses()
{
    downCompleteDialog notice;
    notice.setFields(QStringLiteral("http://127.0.0.1/a b.txt"), QStringLiteral("1 KB"),
                     scratch->filePath(QStringLiteral("a b.txt")), scratch->path());
    notice.show();

    notice.ui->open->click();

    QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(scratch->filePath(QStringLiteral("a b.txt")))});
    QVERIFY(!notice.isVisible());
}

QTEST_MAIN(TestDownCompleteDialog)
#include "TestDownCompleteDialog.moc"

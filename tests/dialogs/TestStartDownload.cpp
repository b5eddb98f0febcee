/*
 * Drives the startDownload dialog: its name and category helpers, how setParam fills the form, and
 * what OK, Queue, Cancel, Escape and close do to the form. The tests also read the shared
 * DownloadParameters and the startDownloading signal, which carries address, folder, name and
 * segment count. initTestCase moves HOME and the XDG folders into a temporary home before anything
 * reads settings. init builds a fresh dialog with a fixed category table, a new scratch folder,
 * cleared parameters and an empty clipboard, and cleanup deletes the dialog, so no dialog state
 * passes between tests. Widgets are reached by object name through child(), so renaming one in the
 * form breaks these tests.
 */
#include "dialogs/startDownload.h"

#include "engine/DownloadParameters.h"
#include "settings/Categories.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

class TestStartDownload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void generateFileName_data();
    void generateFileName();
    void findCategory_data();
    void findCategory();

    void clipboardRule_data();
    void clipboardRule();
    void setParamFillsTheForm();

    void startCreatesCategoryFolderAndWritesOptions();
    void queueReportsCategoryFolderWithoutCreatingIt();
    void categoryFolderRule_data();
    void categoryFolderRule();
    void derivedNameComesFromTheFinalUrlLine();
    void typedNameStaysInsideTheFolder_data();
    void typedNameStaysInsideTheFolder();

    void validationKeepsTheDialogOpen_data();
    void validationKeepsTheDialogOpen();
    void rejectedQueueDoesNotQueueALaterStart();

    void cancelClearsTheForm();
    void escapeKeepsTheEntries();
    void cancelledFolderChooserKeepsTheFolder();
    void confirmedMirrorsReplaceTheUrl();
    void iconLookupLeavesFilesAlone();
    void opensWithTheAddressFieldFocused();
    void tabWalksEveryControlTopToBottom();

private:
    // Finds a child of the dialog by object name. Q_ASSERT is compiled out in release builds, so
    // there a wrong name yields a null pointer that the caller dereferences.
    template<typename Widget>
    Widget *child(const char *name) const
    {
        Widget *widget = dialog->findChild<Widget *>(QLatin1String(name));
        Q_ASSERT(widget);
        return widget;
    }
    void click(const char *button) const { child<QAbstractButton>(button)->click(); }
    // Uses the native separator, so it matches the folder string the dialog reports for a category
    // subfolder.
    QString categoryPath(const QString &folder, const QString &category) const
    {
        return folder + QDir::separator() + category;
    }

    // Holds HOME and the XDG folders for the whole run.
    QTemporaryDir home;
    // A fresh folder per test, made in init(); resetting deletes the previous one along with its
    // contents.
    QScopedPointer<QTemporaryDir> scratch;
    // Owned here: created in init() and deleted in cleanup().
    startDownload *dialog = nullptr;
    // Reused by every test and cleared in init(). Tests pass its address to setParam and read back
    // what OK writes into it.
    DownloadParameters parameters;
};

void TestStartDownload::initTestCase()
{
    QVERIFY(home.isValid());
    // Set before any settings or standard path is read, so the dialog's stored choices stay inside
    // the temporary home.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
}

void TestStartDownload::init()
{
    scratch.reset(new QTemporaryDir);
    QVERIFY(scratch->isValid());
    Categories categories;
    // zip appears under compressed and documents, mp4 under videos and audio; findCategory's rows
    // fix which list wins.
    categories.clear();
    categories.compressed = QStringList{"zip", "gz", "rar"};
    categories.apps = QStringList{"deb", "exe"};
    categories.docs = QStringList{"pdf", "zip"};
    categories.videos = QStringList{"mkv", "mp4"};
    categories.audio = QStringList{"mp3", "mp4", "ogg"};
    categories.images = QStringList{"png"};
    dialog = new startDownload;
    dialog->setCategories(categories);
    parameters.clear();
    // An empty clipboard keeps setParam from picking up a link left over from an earlier test.
    QGuiApplication::clipboard()->clear();
}

void TestStartDownload::cleanup()
{
    delete dialog;
    dialog = nullptr;
}

void TestStartDownload::generateFileName_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << "http://host/dir/file.zip" << "file.zip";
    QTest::newRow("ends in slash") << "http://host/dir/" << "download";
    QTest::newRow("slash in query") << "http://host/get?f=a/b.iso" << "b.iso";
    QTest::newRow("query cut") << "http://host/a.php?id=3&x=y" << "a.php";
    // %2520 decodes to %20 and then to a blank, so the name is unescaped twice.
    QTest::newRow("double escaped blank") << "http://host/my%2520file.txt" << "my file.txt";
    // %3F becomes '?' after decoding and the name is cut there, leaving "a".
    QTest::newRow("escaped question mark") << "http://host/a%3Fb.txt" << "a";
    QTest::newRow("utf-8 escape") << "http://host/%E2%82%AC.txt" << QString::fromUtf8("€.txt");
    QTest::newRow("forbidden characters") << "http://host/a%3Cb%3E%7Cc%3A%2A%22.txt" << "abc.txt";
    // Nothing usable is left, so the fallback name "download" is used, as for a trailing slash or
    // "..".
    QTest::newRow("only forbidden and blanks") << "http://host/%3C%20%7C%20%2A" << "download";
    // The leading blank goes and the run of three becomes one, but the blank before ".txt" stays.
    QTest::newRow("inner blanks") << "http://host/%20a%20%20%20b%20.txt" << "a b .txt";
    QTest::newRow("parent folder") << "http://host/%2e%2e" << "download";
    QTest::newRow("no slash at all") << "name.bin" << "name.bin";
    QTest::newRow("NUL and controls") << "http://host/important%00.txt%09%7F" << "important.txt";
    // 300 n's plus ".iso" is cut to 236 n's plus ".iso", 240 characters in all: the stem shrinks
    // and the suffix stays.
    QTest::newRow("long name keeps its suffix")
        << "http://host/" + QString(300, QLatin1Char('n')) + ".iso" << QString(236, QLatin1Char('n')) + ".iso";
}

void TestStartDownload::generateFileName()
{
    QFETCH(QString, url);
    QFETCH(QString, expected);
    QCOMPARE(dialog->generateFileName(url), expected);
}

void TestStartDownload::findCategory_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    // Only the last suffix counts and case is ignored; a dot before the last '/' is not a suffix.
    // The lists are tried in a fixed order: compressed before documents, videos before audio.
    QTest::newRow("capital suffix") << "A.ZIP" << "Compressed";
    QTest::newRow("compressed before docs") << "b.zip" << "Compressed";
    QTest::newRow("videos before audio") << "c.Mp4" << "Videos";
    QTest::newRow("audio") << "d.ogg" << "Audio";
    QTest::newRow("applications") << "e.deb" << "Applications";
    QTest::newRow("documents") << "f.pdf" << "Documents";
    QTest::newRow("images") << "g.png" << "Images";
    QTest::newRow("last suffix counts") << "h.tar.gz" << "Compressed";
    QTest::newRow("no dot") << "README" << "Others";
    QTest::newRow("unknown") << "i.xyz" << "Others";
    QTest::newRow("dot only in folder") << "dir.zip/file" << "Others";
}

void TestStartDownload::findCategory()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(dialog->find_category(name), expected);
}

void TestStartDownload::clipboardRule_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("expected");

    // With no URL given, the clipboard text is taken whole when it holds a link, but not when it
    // holds two links with the same scheme; http plus ftp is kept. Schemes must be lower case.
    // NO_MONITOR as the URL turns the clipboard off, and a given URL takes precedence.
    QTest::newRow("one link") << "http://a/x.zip" << "" << "http://a/x.zip";
    QTest::newRow("link inside text") << "get ftp://a/x now" << "" << "get ftp://a/x now";
    QTest::newRow("two http links") << "http://a/x http://b/y" << "" << "";
    QTest::newRow("two https links") << "https://a/x\nhttps://b/y" << "" << "";
    QTest::newRow("http and ftp") << "http://a/x ftp://b/y" << "" << "http://a/x ftp://b/y";
    QTest::newRow("no link") << "hello" << "" << "";
    QTest::newRow("capital scheme") << "HTTP://A/X" << "" << "";
    QTest::newRow("not monitored") << "http://a/x.zip" << "NO_MONITOR" << "";
    QTest::newRow("url given") << "http://a/x.zip" << "http://given/z" << "http://given/z";
}

void TestStartDownload::clipboardRule()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, given);
    QFETCH(QString, expected);

    QGuiApplication::clipboard()->setText(clipboard);
    // FIND_NAME asks for a name derived from the URL instead of a typed one.
    dialog->setParam(given, scratch->path(), "FIND_NAME", 0, QString(), &parameters);

    QCOMPARE(child<QLineEdit>("lineEdit")->text(), expected);
}

void TestStartDownload::setParamFillsTheForm()
{
    parameters.checksum = "abc";
    parameters.referrer = "http://ref/";
    parameters.userAgent = "Agent/1";
    parameters.cookieFile = "/c/file";
    parameters.cookieString = "a=b";
    parameters.postData = "x=1";
    parameters.maxSpeed = 64;
    parameters.checksumType = 1;

    dialog->setParam("http://h/f.zip", "/some/dir", "given.zip", 3, "12 MB", &parameters);

    QCOMPARE(child<QLineEdit>("lineEdit")->text(), QStringLiteral("http://h/f.zip"));
    QCOMPARE(child<QLineEdit>("lineEdit_2")->text(), QStringLiteral("/some/dir"));
    QCOMPARE(child<QLineEdit>("fnameBox")->text(), QStringLiteral("given.zip"));
    QCOMPARE(child<QComboBox>("totalSegments")->currentText(), QStringLiteral("8"));
    QCOMPARE(child<QLabel>("size")->text(), QStringLiteral("12 MB"));
    QCOMPARE(child<QLineEdit>("checksum")->text(), QStringLiteral("abc"));
    QCOMPARE(child<QLineEdit>("referrer")->text(), QStringLiteral("http://ref/"));
    QCOMPARE(child<QLineEdit>("userAgent")->text(), QStringLiteral("Agent/1"));
    QCOMPARE(child<QLineEdit>("cookieFile")->text(), QStringLiteral("/c/file"));
    QCOMPARE(child<QLineEdit>("cookieString")->text(), QStringLiteral("a=b"));
    QCOMPARE(child<QLineEdit>("postData")->text(), QStringLiteral("x=1"));
    // Only the text fields come from the parameters; maxSpeed 64 and checksumType 1 are not
    // copied, so the spin box and checksum combo keep their form values.
    QCOMPARE(child<QSpinBox>("maxSpeed")->value(), 0);
    QCOMPARE(child<QComboBox>("chooseChecksum")->currentIndex(), 0);

    // A derived name stays out of the box; an out-of-range or zero index keeps the combo.
    dialog->setParam("http://h/other.iso", "/some/dir", "FIND_NAME", 9, QString(), nullptr);
    QCOMPARE(child<QLineEdit>("fnameBox")->text(), QStringLiteral("given.zip"));
    // The dialog stores FIND_NAME as its file name, while the box keeps the earlier typed name.
    QCOMPARE(dialog->fileName, QStringLiteral("FIND_NAME"));
    QCOMPARE(child<QComboBox>("totalSegments")->currentText(), QStringLiteral("8"));
    dialog->setParam("http://h/other.iso", "/some/dir", "FIND_NAME", 0, QString(), nullptr);
    QCOMPARE(child<QComboBox>("totalSegments")->currentText(), QStringLiteral("8"));
}

void TestStartDownload::startCreatesCategoryFolderAndWritesOptions()
{
    const QString folder = scratch->path() + "/new/deeper";
    // The target is the default folder and does not exist yet, so OK must create folder/Audio with
    // both missing parents.
    dialog->defaultDownDir = folder;
    dialog->setParam("http://h/song.MP3", folder, "FIND_NAME", 2, QString(), &parameters);
    child<QComboBox>("chooseChecksum")->setCurrentIndex(1);
    child<QLineEdit>("checksum")->setText("  d41d8  ");
    child<QLineEdit>("referrer")->setText(" http://ref/ ");
    child<QLineEdit>("userAgent")->setText(" Agent ");
    child<QLineEdit>("cookieFile")->setText("/tmp/c.txt");
    child<QLineEdit>("cookieString")->setText("k=v");
    child<QLineEdit>("postData")->setText(" a=1 ");
    child<QSpinBox>("maxSpeed")->setValue(128);
    // Mirrors set in the mirror dialog must move into the parameters on OK and be cleared there.
    dialog->mirrorDialog.mirrors = QStringList{"http://m1/song.MP3", "http://m2/song.MP3"};
    QSignalSpy started(dialog, &startDownload::startDownloading);
    dialog->show();

    click("ok");

    QCOMPARE(started.count(), 1);
    const QString expectedDir = categoryPath(folder, "Audio");
    // song.MP3 counts as audio despite the capital suffix, and segment index 2 becomes 4 segments
    // in the signal.
    QCOMPARE(started.first(), (QVariantList{"http://h/song.MP3", expectedDir, "song.MP3", 4}));
    QVERIFY(QFileInfo(expectedDir).isDir());
    // Checksum and referrer are trimmed; user agent and post data are stored as typed.
    QCOMPARE(parameters.checksum, QStringLiteral("d41d8"));
    QCOMPARE(parameters.referrer, QStringLiteral("http://ref/"));
    QCOMPARE(parameters.userAgent, QStringLiteral(" Agent "));
    QCOMPARE(parameters.cookieFile, QStringLiteral("/tmp/c.txt"));
    QCOMPARE(parameters.cookieString, QStringLiteral("k=v"));
    QCOMPARE(parameters.postData, QStringLiteral(" a=1 "));
    QCOMPARE(parameters.maxSpeed, 128);
    QCOMPARE(parameters.checksumType, 1);
    QCOMPARE(parameters.mirrors, (QStringList{"http://m1/song.MP3", "http://m2/song.MP3"}));
    QVERIFY(dialog->mirrorDialog.mirrors.isEmpty());
    QVERIFY(dialog->accepted);
    QVERIFY(!dialog->queued);
    QVERIFY(!dialog->saveDefaultDir);
    QVERIFY(!dialog->isVisible());
    // After OK the address is cleared, but the folder and checksum choice stay for the next
    // download.
    QVERIFY(child<QLineEdit>("lineEdit")->text().isEmpty());
    QCOMPARE(child<QLineEdit>("lineEdit_2")->text(), folder);
    QCOMPARE(child<QComboBox>("chooseChecksum")->currentIndex(), 1);
}

void TestStartDownload::queueReportsCategoryFolderWithoutCreatingIt()
{
    dialog->defaultDownDir = scratch->path();
    dialog->setParam("http://h/movie.mkv", scratch->path(), "FIND_NAME", 0, QString(), &parameters);
    // Queueing must leave these earlier mirrors in the parameters and not copy the mirror dialog's
    // list.
    parameters.mirrors = QStringList{"http://earlier/"};
    dialog->mirrorDialog.mirrors = QStringList{"http://m1/movie.mkv"};
    QSignalSpy started(dialog, &startDownload::startDownloading);
    bool queuedDuringSignal = false;
    connect(dialog, &startDownload::startDownloading, this,
            [&] { queuedDuringSignal = dialog->queued; });

    click("queue");

    QCOMPARE(started.count(), 1);
    const QString expectedDir = categoryPath(scratch->path(), "Videos");
    QCOMPARE(started.first().at(1).toString(), expectedDir);
    QCOMPARE(started.first().at(3).toInt(), 1);
    // Queue reports the Videos subfolder but does not create it.
    QVERIFY(!QFileInfo::exists(expectedDir));
    QVERIFY(queuedDuringSignal);
    // Nobody cleared the flag here, as a start routine that turned the
    // download down would not; it must not outlive the signal.
    QVERIFY(!dialog->queued);
    QCOMPARE(parameters.mirrors, QStringList{"http://earlier/"});
    QVERIFY(dialog->accepted);
}

void TestStartDownload::categoryFolderRule_data()
{
    QTest::addColumn<bool>("intoDefault");
    QTest::addColumn<bool>("remember");
    QTest::addColumn<bool>("allSameDir");
    QTest::addColumn<bool>("categoryFolder");

    // A category subfolder is used when saving into the default folder, or into another folder
    // remembered as the new default. One folder for all turns it off and also stops remembering.
    QTest::newRow("default folder") << true << false << false << true;
    QTest::newRow("other folder") << false << false << false << false;
    QTest::newRow("other folder remembered") << false << true << false << true;
    QTest::newRow("one folder for all") << true << false << true << false;
    QTest::newRow("one folder for all, remembered") << false << true << true << false;
}

void TestStartDownload::categoryFolderRule()
{
    QFETCH(bool, intoDefault);
    QFETCH(bool, remember);
    QFETCH(bool, allSameDir);
    QFETCH(bool, categoryFolder);

    const QString defaultFolder = scratch->path() + "/default";
    const QString otherFolder = scratch->path() + "/other";
    const QString folder = intoDefault ? defaultFolder : otherFolder;
    dialog->defaultDownDir = defaultFolder;
    dialog->allSameDir = allSameDir;
    dialog->setParam("http://h/x.pdf", folder, "FIND_NAME", 0, QString(), &parameters);
    child<QCheckBox>("remDefDownDir")->setChecked(remember);
    QSignalSpy started(dialog, &startDownload::startDownloading);

    click("ok");

    QCOMPARE(started.count(), 1);
    const QString expectedDir = categoryFolder ? categoryPath(folder, "Documents") : folder;
    QCOMPARE(started.first().at(1).toString(), expectedDir);
    // The subfolder exists exactly when it was used.
    QCOMPARE(QFileInfo::exists(categoryPath(folder, "Documents")), categoryFolder);
    // Remembering needs the box checked and allSameDir off; only then does defaultDownDir become
    // the chosen folder.
    const bool remembered = remember && !allSameDir;
    QCOMPARE(dialog->saveDefaultDir, remembered);
    QCOMPARE(dialog->defaultDownDir, remembered ? folder : defaultFolder);
}

void TestStartDownload::derivedNameComesFromTheFinalUrlLine()
{
    dialog->setParam("http://h/first.zip", scratch->path(), "FIND_NAME", 0, QString(), nullptr);
    // The address is changed after setParam. The name must come from the line's text at OK, with
    // its query cut.
    child<QLineEdit>("lineEdit")->setText("http://h/second.iso?session=1");
    QSignalSpy started(dialog, &startDownload::startDownloading);

    click("ok");

    QCOMPARE(started.count(), 1);
    QCOMPARE(started.first().at(0).toString(), QStringLiteral("http://h/second.iso?session=1"));
    QCOMPARE(started.first().at(2).toString(), QStringLiteral("second.iso"));
}

void TestStartDownload::typedNameStaysInsideTheFolder_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");

    // Only the last path part of a typed name is kept. When that part is empty or "..", the name
    // is derived from the URL instead.
    QTest::newRow("plain name wins") << "mine.bin" << "mine.bin";
    QTest::newRow("parent folders") << "../../.profile" << ".profile";
    QTest::newRow("absolute path") << "/etc/passwd" << "passwd";
    QTest::newRow("parent only") << ".." << "file.zip";
    QTest::newRow("trailing slash") << "sub/" << "file.zip";
}

void TestStartDownload::typedNameStaysInsideTheFolder()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);

    dialog->setParam("http://h/file.zip", scratch->path(), typed, 0, QString(), nullptr);
    QSignalSpy started(dialog, &startDownload::startDownloading);

    click("ok");

    QCOMPARE(started.count(), 1);
    QCOMPARE(started.first().at(2).toString(), expected);
}

void TestStartDownload::validationKeepsTheDialogOpen_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("message");

    const QString invalidUrl = QStringLiteral("Invalid URL!");
    const QString invalidFolder = QStringLiteral(
        "Invalid Destination or you don't have write permissions for the current destination!");
    // A scheme must be lower case and followed by "//"; the folder must be an existing directory.
    QTest::newRow("no scheme") << "www.host/file" << "." << invalidUrl;
    QTest::newRow("capital scheme") << "HTTP://host/file" << "." << invalidUrl;
    QTest::newRow("broken scheme") << "http:/host/file" << "." << invalidUrl;
    QTest::newRow("empty folder") << "http://host/file" << "" << invalidFolder;
    QTest::newRow("folder is a file") << "http://host/file" << "FILE" << invalidFolder;
    QTest::newRow("folder below a file") << "http://host/file" << "FILE/sub" << invalidFolder;
}

void TestStartDownload::validationKeepsTheDialogOpen()
{
    QFETCH(QString, url);
    QFETCH(QString, folder);
    QFETCH(QString, message);

    const QString plainFile = scratch->filePath("plain-file");
    // The FILE rows need a real plain file where a folder is expected; FILE is replaced by its
    // path.
    QFile(plainFile).open(QIODevice::WriteOnly);
    folder.replace("FILE", plainFile);
    // "." means the scratch folder, a valid one, so only the URL is at fault in those rows.
    if (folder == ".")
        folder = scratch->path();

    dialog->setParam(url, folder, "FIND_NAME", 0, QString(), &parameters);
    child<QLineEdit>("referrer")->setText("http://ref/");
    dialog->show();
    QSignalSpy started(dialog, &startDownload::startDownloading);

    // Both buttons must fail the same way: no signal, dialog open and not accepted, error shown,
    // entries kept and nothing written into the parameters.
    for (const char *button : {"ok", "queue"}) {
        click(button);
        QCOMPARE(started.count(), 0);
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->accepted);
        QVERIFY(child<QLabel>("errorLabel")->isVisible());
        QCOMPARE(child<QLabel>("errorLabel")->text(), message);
        QCOMPARE(child<QLineEdit>("lineEdit")->text(), url);
        QCOMPARE(child<QLineEdit>("referrer")->text(), QStringLiteral("http://ref/"));
        QVERIFY(parameters.referrer.isEmpty());
    }

    dialog->clearForm();
    QVERIFY(!child<QLabel>("errorLabel")->isVisible());
}

void TestStartDownload::rejectedQueueDoesNotQueueALaterStart()
{
    // A failed queue attempt must not leave queued set for the next OK.
    dialog->setParam("not a link", scratch->path(), "FIND_NAME", 0, QString(), &parameters);
    QSignalSpy started(dialog, &startDownload::startDownloading);
    click("queue");
    QCOMPARE(started.count(), 0);
    QVERIFY(!dialog->queued);

    child<QLineEdit>("lineEdit")->setText("http://h/file.zip");
    // Starts true, so the check passes only if the slot ran and saw queued false.
    bool queuedDuringSignal = true;
    connect(dialog, &startDownload::startDownloading, this,
            [&] { queuedDuringSignal = dialog->queued; });
    click("ok");

    QCOMPARE(started.count(), 1);
    QVERIFY(!queuedDuringSignal);
}

void TestStartDownload::cancelClearsTheForm()
{
    // Set beforehand to show that Cancel clears it.
    dialog->accepted = true;
    dialog->setParam("http://h/f.zip", scratch->path(), "name.zip", 2, "3 MB", &parameters);
    child<QLineEdit>("referrer")->setText("http://ref/");
    child<QSpinBox>("maxSpeed")->setValue(64);
    child<QCheckBox>("remDefDownDir")->setChecked(true);
    child<QToolButton>("moreButton")->setChecked(true);
    dialog->mirrorDialog.mirrors = QStringList{"http://m/f.zip"};
    dialog->show();
    QVERIFY(child<QWidget>("advanced")->isVisible());
    QSignalSpy started(dialog, &startDownload::startDownloading);

    click("cancel");

    QCOMPARE(started.count(), 0);
    QVERIFY(!dialog->accepted);
    QVERIFY(!dialog->isVisible());
    QVERIFY(child<QLineEdit>("lineEdit")->text().isEmpty());
    QVERIFY(child<QLineEdit>("fnameBox")->text().isEmpty());
    QVERIFY(child<QLabel>("size")->text().isEmpty());
    QVERIFY(child<QLineEdit>("referrer")->text().isEmpty());
    QCOMPARE(child<QSpinBox>("maxSpeed")->value(), 0);
    QVERIFY(!child<QCheckBox>("remDefDownDir")->isChecked());
    QVERIFY(!child<QToolButton>("moreButton")->isChecked());
    QVERIFY(dialog->mirrorDialog.mirrors.isEmpty());
    // Cancel empties the fields, unchecks the boxes and moreButton and drops the mirrors. It keeps
    // the folder and the segment choice from setParam (index 2, shown as 4).
    QCOMPARE(child<QLineEdit>("lineEdit_2")->text(), scratch->path());
    QCOMPARE(child<QComboBox>("totalSegments")->currentText(), QStringLiteral("4"));
}

void TestStartDownload::escapeKeepsTheEntries()
{
    dialog->accepted = true;
    dialog->setParam("http://h/f.zip", scratch->path(), "name.zip", 0, QString(), nullptr);
    dialog->show();

    // Escape only hides: the entries and accepted stay.
    QTest::keyClick(dialog, Qt::Key_Escape);

    QVERIFY(!dialog->isVisible());
    QVERIFY(dialog->accepted);
    QCOMPARE(child<QLineEdit>("lineEdit")->text(), QStringLiteral("http://h/f.zip"));
    QCOMPARE(child<QLineEdit>("fnameBox")->text(), QStringLiteral("name.zip"));

    dialog->show();
    // A plain close, unlike Escape, clears the form, yet accepted still stays true.
    dialog->close();
    QVERIFY(dialog->accepted);
    QVERIFY(child<QLineEdit>("lineEdit")->text().isEmpty());
}

void TestStartDownload::cancelledFolderChooserKeepsTheFolder()
{
    dialog->setParam("http://h/f.zip", scratch->path(), "FIND_NAME", 0, QString(), nullptr);
    dialog->show();
    QString chooserTitle;
    QTimer closer;
    // click() blocks inside the folder chooser's own event loop. This timer keeps firing there,
    // finds the modal QFileDialog and rejects it so click() can return.
    connect(&closer, &QTimer::timeout, this, [&] {
        if (auto *chooser = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            chooserTitle = chooser->windowTitle();
            chooser->reject();
        }
    });
    closer.start(10);

    click("toolButton");
    closer.stop();

    QCOMPARE(chooserTitle, QStringLiteral("Open Directory"));
    // Rejecting the chooser leaves the folder as it was.
    QCOMPARE(child<QLineEdit>("lineEdit_2")->text(), scratch->path());
}

void TestStartDownload::confirmedMirrorsReplaceTheUrl()
{
    dialog->setParam("http://h/f.zip", scratch->path(), "FIND_NAME", 0, QString(), nullptr);
    auto *editor = dialog->mirrorDialog.findChild<QPlainTextEdit *>("plainTextEdit");
    auto *buttons = dialog->mirrorDialog.findChild<QDialogButtonBox *>("buttonBox");

    click("addMirrorUrls");
    QVERIFY(dialog->mirrorDialog.isVisible());
    // Blanks around the first line are trimmed, and that line replaces the address.
    editor->setPlainText(" http://m1/f.zip \nhttp://m2/f.zip");
    buttons->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(child<QLineEdit>("lineEdit")->text(), QStringLiteral("http://m1/f.zip"));

    // Confirming again with the same list leaves the address on the first mirror.
    click("addMirrorUrls");
    buttons->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(child<QLineEdit>("lineEdit")->text(), QStringLiteral("http://m1/f.zip"));
}

void TestStartDownload::iconLookupLeavesFilesAlone()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QByteArray oldTemp = qgetenv("TMPDIR");
    // On Unix QDir::tempPath reads TMPDIR, so any temporary file the icon lookup makes would land
    // in temp.
    qputenv("TMPDIR", temp.path().toLocal8Bit());
    QFile existing(temp.filePath("report.pdf"));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("keep me");
    existing.close();

    // An existing name, one that climbs out of the folder, and a derived name.
    for (const QString &name : {QStringLiteral("report.pdf"), QStringLiteral("../escape.pdf"),
                                QStringLiteral("FIND_NAME")})
        dialog->setParam("http://h/report.pdf", scratch->path(), name, 0, QString(), nullptr);

    // Restored before checking, so later tests see the usual temporary folder.
    qputenv("TMPDIR", oldTemp);
    // The existing file must be the only one left, with its content unchanged, and nothing may
    // appear in the parent; the icon label must still get a picture.
    QCOMPARE(QDir(temp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"report.pdf"});
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), QByteArray("keep me"));
    QVERIFY(!QFileInfo::exists(QDir(temp.path()).absoluteFilePath("../escape.pdf")));
    QVERIFY(!child<QLabel>("iconLabel")->pixmap(Qt::ReturnByValue).isNull());
}

void TestStartDownload::opensWithTheAddressFieldFocused()
{
    dialog->show();
    QCOMPARE(dialog->focusWidget(), child<QWidget>("lineEdit"));
    child<QWidget>("fnameBox")->setFocus();
    dialog->hide();
    dialog->show();
    // Each show puts focus back on the address field, even if another field had it when the dialog
    // was hidden.
    QCOMPARE(dialog->focusWidget(), child<QWidget>("lineEdit"));
}

void TestStartDownload::tabWalksEveryControlTopToBottom()
{
    // Unfolds the advanced part so its controls are in the tab order too.
    child<QToolButton>("moreButton")->setChecked(true);
    dialog->show();
    // Waits until the window is on screen so widget positions are laid out.
    QVERIFY(QTest::qWaitForWindowExposed(dialog));

    // Every control a user can tab to, with its place on the form.
    const auto reachable = [this](QWidget *widget) {
        // Visible, enabled, tab-focusable widgets without a focus proxy. The line edit inside a
        // spin box is left out, because the spin box itself takes focus.
        return widget->isVisibleTo(dialog) && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)
               && !widget->focusProxy() && !qobject_cast<QAbstractSpinBox *>(widget->parentWidget());
    };
    QList<QWidget *> controls;
    for (QWidget *widget : dialog->findChildren<QWidget *>()) {
        if (reachable(widget))
            controls << widget;
    }
    QWidget *first = child<QWidget>("lineEdit");
    QList<QWidget *> walked{first};
    // Follows the focus chain from the address field until it comes back round.
    for (QWidget *next = first->nextInFocusChain(); next != first; next = next->nextInFocusChain()) {
        if (reachable(next))
            walked << next;
    }
    // The walk must reach as many controls as the search found.
    QCOMPARE(walked.size(), controls.size());

    // Rows top to bottom; within a row, left to right.
    for (int step = 1; step < walked.size(); ++step) {
        const QRect before(walked.at(step - 1)->mapTo(dialog, QPoint()), walked.at(step - 1)->size());
        const QRect after(walked.at(step)->mapTo(dialog, QPoint()), walked.at(step)->size());
        // Two controls share a row when their vertical spans overlap; then the next must lie
        // further right. Otherwise it must start at or below the previous one's bottom.
        const bool sameRow = after.top() < before.bottom() && before.top() < after.bottom();
        const bool inOrder = sameRow ? after.left() > before.left() : after.top() >= before.bottom();
        QVERIFY2(inOrder, qPrintable(walked.at(step - 1)->objectName() + " -> " + walked.at(step)->objectName()));
    }
}

// Widgets need a QApplication, which QTEST_MAIN provides.
QTEST_MAIN(TestStartDownload)
#include "TestStartDownload.moc"

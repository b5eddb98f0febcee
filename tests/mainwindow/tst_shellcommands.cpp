/*
 * Runs the kestRune main window's shell commands under Qt Test and checks what they offer, write
 * and enable. Before each test the shared environment's stores are emptied and seeded, and a new
 * window is built. Commands that stop in a modal dialog are run with a live ModalAnswers object,
 * which polls for the active modal widget and lets chooseFile or pressButton answer it from the
 * dialog's own event loop. Signal spies on sendUrls catch the links a command offers, and fileText
 * and writeFile prepare and read back temporary files.
 */
#include "WindowTestEnvironment.h"
#include "mainwindow/SystemTrayProbe.h"
#include "mainwindow/DownloadMessage.h"
#include "mainwindow/kestRune.h"
#include "ui_BatchDownload.h"
#include "ui_Setting.h"
#include "ui_kestRune.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

#include <csignal>
#include <sys/resource.h>

namespace {

// Hands every modal dialog that comes up while it lives to answer: when it
// becomes the active one, and again while it stays open (a file dialog may
// still be loading its folder when it is first answered). Answers are
// therefore chosen by what is shown, not by how often answer was called.
class ModalAnswers
{
public:
    // The answer callback is copied into the timer's lambda, and the timer is a member, so polling
    // lasts exactly as long as the object. The export test closes a block scope to stop one set of
    // answers before the next starts.
    explicit ModalAnswers(std::function<void(QWidget *)> answer)
    {
        QObject::connect(&timer, &QTimer::timeout, [this, answer] {
            // Polling only happens while some event loop turns, which a modal dialog's own exec
            // loop does.
            QWidget *modal = QApplication::activeModalWidget();
            // A guarded pointer: a new box may take the address of a deleted one.
            if (!modal || (modal == lastAnswered && sinceAnswer.elapsed() < 500))
                return;
            // Recording the widget and restarting the clock lets the same modal be answered again
            // only after 500 ms. If a dialog is answered at 0 ms, the polls at 10 and 20 ms skip
            // it, and it is handed over again at about 510 ms if it is still open. A different
            // widget is answered at once.
            lastAnswered = modal;
            sinceAnswer.start();
            answer(modal);
        });
        // A 10 ms interval keeps the wait for each dialog short without answering it on every
        // poll.
        timer.start(10);
    }

private:
    QTimer timer;
    QPointer<QWidget> lastAnswered;
    // Measures the time since the last answer, and is read only when the same widget comes up
    // again.
    QElapsedTimer sinceAnswer;
};

// QVERIFY in a helper records the failure and returns from the helper only, so the calling test
// keeps running and fails at its own checks.
void chooseFile(QWidget *modal, const QString &path)
{
    auto *chooser = qobject_cast<QFileDialog *>(modal);
    QVERIFY(chooser);
    // Typed into the name field, as a user would: selectFile leaves the
    // field alone while it has the focus.
    auto *nameField = chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(nameField);
    // Deferred to the next turn of the loop, so it runs after the polling callback returns. The
    // chooser is the context object, so the call is dropped if the dialog is deleted first. accept
    // is reached through the meta-object because it is a slot.
    QTimer::singleShot(0, chooser, [chooser, nameField, path] {
        nameField->setText(path);
        QMetaObject::invokeMethod(chooser, "accept");
    });
}

// The click is queued, so the box closes from its own loop after the timer callback has returned.
void pressButton(QWidget *modal, QMessageBox::StandardButton button)
{
    auto *box = qobject_cast<QMessageBox *>(modal);
    QVERIFY(box);
    QMetaObject::invokeMethod(box->button(button), "click", Qt::QueuedConnection);
}

// An unreadable or absent file yields "<missing>", so a comparison against an expected text tells
// it apart from a file that is only empty.
QString fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<missing>");
}

// The file is truncated, so earlier content never survives a rewrite. A failed open fails the
// test.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

// Commands of the window's shell: links taken from a page, the video grabber,
// the row menu's enabling and the program lookup.
class TestShellCommands : public QObject
{
    Q_OBJECT

private slots:
    // initTestCase runs once for the run, while init and cleanup wrap every test function,
    // including each data row.
    void initTestCase();
    void init();
    void cleanup();

    void takesAbsoluteLinksFromPages_data();
    void takesAbsoluteLinksFromPages();
    void grabberOffersFormatsAndBuildsTheMessage();
    void grabberTextCannotAddOptions();
    void grabberResultGoesWhereTheLookupCameFrom();
    void grabberMessageTakesNoOptionFromTheReply();
    void importTakesTheUrlOfEachLine();
    void importReadsTheFileInItsCharset_data();
    void importReadsTheFileInItsCharset();
    void exportSavesTheListAndAsksBeforeReplacing();
    void exportFailureKeepsTheFileAndIsReported();
    void pressedRowEnablesItsCommands_data();
    void pressedRowEnablesItsCommands();
    void findsProgramsOnThePath();
    void minimisingGoesToTheTrayOnlyWhenAsked_data();
    void minimisingGoesToTheTrayOnlyWhenAsked();
    void messageBoxesOpenAboveTheBatchWindow_data();
    void messageBoxesOpenAboveTheBatchWindow();

private:
    // Built once and kept for the whole run, while the window is rebuilt for every test.
    std::unique_ptr<WindowTestEnvironment> environment;
    std::unique_ptr<kestRune> window;
};

// The environment is created once, before any window exists.
void TestShellCommands::initTestCase()
{
    environment.reset(new WindowTestEnvironment);
    QCoreApplication::setApplicationName(QStringLiteral("kestrune"));
}

// Each test gets a window built only after the stores have been emptied and seeded.
void TestShellCommands::init()
{
    environment->clearStores();
    environment->seedCurrentSchema();
    window.reset(new kestRune);
}

void TestShellCommands::cleanup()
{
    // Destroying the window also drops its batch dialog and grabber widget, so no state carries
    // into the next test.
    window.reset();
}

void TestShellCommands::takesAbsoluteLinksFromPages_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QStringList>("links");

    // A quoted link ends at its closing quote, even when another attribute follows.
    QTest::newRow("quoted, then another attribute")
        << "<a href=\"http://h/a.zip\" title=\"x\">a</a>" << QStringList{"http://h/a.zip"};
    QTest::newRow("unquoted, ended by >") << "<a href=ftp://h/b.iso>b</a>" << QStringList{"ftp://h/b.iso"};
    QTest::newRow("single-quoted absolute") << "<a href='https://h/c d.txt'>" << QStringList{"https://h/c"};
    QTest::newRow("duplicates once, order kept")
        << "<a href=\"http://h/2\">" "<a href=\"http://h/1\">" "<a href=\"http://h/2\">"
        << QStringList{"http://h/2", "http://h/1"};
    QTest::newRow("relative links dropped")
        << "<a href='/rel/x.zip'>x</a><a href=\"http://h/y\">y</a>" << QStringList{"http://h/y"};
    QTest::newRow("tab and newline end unquoted links")
        << "<a href=http://h/t.zip\tclass=x>t</a><a href=http://h/n.zip\n>n</a>"
        << QStringList{"http://h/t.zip", "http://h/n.zip"};
    // Text with no href gives one link, running up to the first blank.
    QTest::newRow("no href: text up to the first blank") << "http://h/plain rest of text"
                                                         << QStringList{"http://h/plain"};
}

// Each row must produce exactly one sendUrls emission and show the batch dialog with its filter
// box shown and its batch box hidden.
void TestShellCommands::takesAbsoluteLinksFromPages()
{
    QFETCH(QString, html);
    QFETCH(QStringList, links);

    QSignalSpy offered(window.get(), &kestRune::sendUrls);
    window->actionFrom_Link_triggered(html);
    QCOMPARE(offered.count(), 1);
    QCOMPARE(offered.at(0).at(0).toStringList(), links);
    QVERIFY(window->batchDownload.isVisible());
    // isHidden reads the widget's own flag, so these two checks do not depend on whether the
    // widget's ancestors are on screen.
    QVERIFY(!window->batchDownload.ui->filterBox->isHidden());
    QVERIFY(window->batchDownload.ui->batchBox->isHidden());
}

// Three formats give a label counting "(3)", a tooltip of the first file name, and a menu of three
// entries plus the close action. Each entry reads "index- quality, mime type, file name".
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
    // Set beforehand so the test can see showYoutubeGrabber clear it.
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

    // Choosing the second entry stores its message in grabberList at index 1. The message is the
    // address, the "<*>" marker, then the "-o==" option with the file name.
    window->downloadYoutubeFlashVideo(entries.at(1));
    QCOMPARE(window->grabberList.at(1).downloadMessage, QStringLiteral("http://127.0.0.1:1/v2<*>-o==clip2.mp4"));

    // The close action hides the label instead of building a message.
    window->downloadYoutubeFlashVideo(label.closeAction);
    QVERIFY(!label.isVisible());
}

void TestShellCommands::grabberTextCannotAddOptions()
{
    // The name comes from the lookup's reply: a "<*>" in it made a cookie-file
    // option, and the file it named went out as the Cookie. (An address with a
    // marker is refused outright.)
    YoutubeUrlInfo format;
    format.url = QStringLiteral("http://127.0.0.1:1/videoplayback?&signature=1");
    format.fileName = QStringLiteral("clip.mp4<*>-l==/home/u/secret");
    format.quality = QStringLiteral("hd");
    format.mimeType = QStringLiteral("video/mp4");
    window->browserLookupBusy = true;
    window->showYoutubeGrabber({format});
    // Picks the only entry, which is index 0 in both the menu and grabberList.
    window->downloadYoutubeFlashVideo(window->grabberWidget.menu->actions().at(0));

    const QString message = window->grabberList.at(0).downloadMessage;
    // One marker means only the marker placed before "-o==" remains. Parsing finds no cookie file,
    // and the file name holds no slash.
    QCOMPARE(message.count(QStringLiteral("<*>")), 1);
    const DownloadMessage parsed = DownloadMessage::parse(message);
    QVERIFY(parsed.parameters.cookieFile.isEmpty());
    QVERIFY(!parsed.fileName.contains(QLatin1Char('/')));
}

void TestShellCommands::grabberResultGoesWhereTheLookupCameFrom()
{
    Ui::BatchDownload *batch = window->batchDownload.ui;
    YoutubeUrlInfo format;
    format.url = QStringLiteral("http://127.0.0.1:1/v");
    format.fileName = QStringLiteral("clip.mp4");
    // The batch dialog waits for its own lookup while the browser's answers.
    window->batchDownload.awaitedVideoId = QStringLiteral("AbCdEfGhIjK");
    window->batchLookupVideoId = QStringLiteral("AbCdEfGhIjK");
    window->batchLookupBusy = true;
    window->browserLookupBusy = true;
    batch->parse->setEnabled(false);
    // The browser's lookup result shows the grabber and clears only its own busy flag. The batch
    // lookup stays busy and the batch table stays empty.
    window->showYoutubeGrabber({format});
    QVERIFY(window->grabberWidget.isVisible());
    QVERIFY(!window->browserLookupBusy);
    QVERIFY(window->batchLookupBusy);
    QCOMPARE(batch->tableWidget->rowCount(), 0);

    // A failed browser lookup says nothing in the batch dialog.
    window->browserLookupBusy = true;
    // An empty format list also clears the browser flag, but leaves the batch status text and the
    // parse button as they were.
    window->showYoutubeGrabber({});
    QVERIFY(!window->browserLookupBusy);
    QVERIFY(batch->statusLabel->text().isEmpty());
    QVERIFY(!batch->parse->isEnabled());

    // A batch answer for the awaited video id fills one row, reports "Parsing done!", re-enables
    // parse and clears the batch busy flag.
    window->showBatchFormats({format});
    QCOMPARE(batch->statusLabel->text(), QStringLiteral("Parsing done!"));
    QVERIFY(batch->parse->isEnabled());
    QVERIFY(!window->batchLookupBusy);
    QCOMPARE(batch->tableWidget->rowCount(), 1);

    // An answer the dialog no longer waits for is dropped.
    window->batchLookupBusy = true;
    // Two formats arrive, yet the table and the urls list stay at one entry each, while the busy
    // flag is still cleared.
    window->showBatchFormats({format, format});
    QVERIFY(!window->batchLookupBusy);
    QCOMPARE(batch->tableWidget->rowCount(), 1);
    QCOMPARE(window->batchDownload.urls.size(), 1);
}

void TestShellCommands::grabberMessageTakesNoOptionFromTheReply()
{
    YoutubeUrlInfo namedBadly;
    namedBadly.url = QStringLiteral("http://127.0.0.1:1/v1");
    // A marker inside the file name does not survive. The text after it stays part of the name, so
    // "clip.mp4<*>-d==BODY" becomes the name "clip.mp4-d==BODY" and no post data is set.
    namedBadly.fileName = QStringLiteral("clip.mp4<*>-d==BODY");
    YoutubeUrlInfo markedAddress;
    // An address holding a marker yields an empty message for that entry.
    markedAddress.url = QStringLiteral("http://127.0.0.1:1/v2<*>-d==BODY");
    markedAddress.fileName = QStringLiteral("clip2.mp4");
    window->showYoutubeGrabber({namedBadly, markedAddress});
    const QList<QAction *> entries = window->grabberWidget.menu->actions();

    window->downloadYoutubeFlashVideo(entries.at(0));
    const QString message = window->grabberList.at(0).downloadMessage;
    QCOMPARE(message, QStringLiteral("http://127.0.0.1:1/v1<*>-o==clip.mp4-d==BODY"));
    const DownloadMessage parsed = DownloadMessage::parse(message);
    QVERIFY(parsed.parameters.postData.isEmpty());
    QCOMPARE(parsed.fileName, QStringLiteral("clip.mp4-d==BODY"));

    window->downloadYoutubeFlashVideo(entries.at(1));
    QVERIFY(window->grabberList.at(1).downloadMessage.isEmpty());
}

void TestShellCommands::importTakesTheUrlOfEachLine()
{
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/links.txt");
    // The expected result shows quotes removed, surrounding blanks trimmed, and one.zip kept once
    // although it appears four times. CRLF and LF line ends are both accepted, blank and linkless
    // lines are dropped, and a line with text around its link is offered whole apart from its
    // leading tab.
    writeFile(path, "\"http://h/one.zip\"\r\n  http://h/one.zip  \r\n'http://h/two.zip'\r\nhttp://h/one.zip\n"
                    "\tsee http://h/three.zip here\r\n\r\nno link\r\n");
    QSignalSpy offered(window.get(), &kestRune::sendUrls);
    // Must exist before the command runs, because the command blocks inside the file dialog's loop
    // until that dialog is answered.
    ModalAnswers answers([&](QWidget *modal) { chooseFile(modal, path); });
    window->on_actionFrom_file_triggered();
    QCOMPARE(offered.count(), 1);
    QCOMPARE(offered.first().first().toStringList(),
             QStringList({"http://h/one.zip", "http://h/two.zip", "see http://h/three.zip here"}));
}

void TestShellCommands::importReadsTheFileInItsCharset_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The line is 19 UTF-16 units: 17 for the link and 2 for CR and LF.
    const QString line = QStringLiteral("http://h/caf\u00e9.zip\r\n");
    QTest::newRow("utf-8") << line.toUtf8();
    // In Latin-1 the é is the single byte E9, which is not valid UTF-8 on its own.
    QTest::newRow("latin-1") << line.toLatin1();
    QByteArray utf16("\xff\xfe");
    // The mark FF FE comes first, then the line's UTF-16 units as they lie in memory: 2 bytes
    // each, 38 bytes in all.
    utf16.append(reinterpret_cast<const char *>(line.utf16()), line.size() * 2);
    QTest::newRow("utf-16 with its mark") << utf16;
}

void TestShellCommands::importReadsTheFileInItsCharset()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/links.txt");
    writeFile(path, bytes);
    QSignalSpy offered(window.get(), &kestRune::sendUrls);
    // A file read wrongly finds no link, and a box says so.
    ModalAnswers answers([&](QWidget *modal) {
        // A message box is closed with OK so it cannot block the command, and the spy still
        // expects the correct link.
        if (qobject_cast<QMessageBox *>(modal))
            pressButton(modal, QMessageBox::Ok);
        else
            chooseFile(modal, path);
    });
    window->on_actionFrom_file_triggered();
    QCOMPARE(offered.count(), 1);
    QCOMPARE(offered.first().first().toStringList(), QStringList({QStringLiteral("http://h/caf\u00e9.zip")}));
}

void TestShellCommands::exportSavesTheListAndAsksBeforeReplacing()
{
    QTemporaryDir folder;
    CurrentDownloads first;
    first.durl = QStringLiteral("http://h/a.zip");
    CurrentDownloads second;
    second.durl = QStringLiteral("ftp://h/b.iso");
    // Export writes each record's durl followed by a newline, in list order.
    window->currentList = {first, second};

    // The blank in the name checks that a path with a space is written as typed.
    const QString fresh = folder.path() + QStringLiteral("/new list.txt");
    {
        ModalAnswers answers([&](QWidget *modal) { chooseFile(modal, fresh); });
        window->on_actionExport_triggered();
    }
    QCOMPARE(fileText(fresh), QStringLiteral("http://h/a.zip\nftp://h/b.iso\n"));

    const QString existing = folder.path() + QStringLiteral("/my imports.txt");
    // No runs first, then Yes, and the file is reset to "keep" before each, so each choice is
    // judged on its own.
    for (const QMessageBox::StandardButton choice : {QMessageBox::No, QMessageBox::Yes}) {
        writeFile(existing, "keep\n");
        bool asked = false;
        ModalAnswers answers([&](QWidget *modal) {
            if (qobject_cast<QMessageBox *>(modal)) {
                asked = true;
                pressButton(modal, choice);
            } else if (!asked) {
                chooseFile(modal, existing);
            } else {
                // A file dialog that comes up after the question has been answered is rejected
                // rather than given the same path again, so the command ends.
                QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
            }
        });
        window->on_actionExport_triggered();
        QVERIFY(asked);
        QCOMPARE(fileText(existing),
                 choice == QMessageBox::Yes ? QStringLiteral("http://h/a.zip\nftp://h/b.iso\n") : QStringLiteral("keep\n"));
    }
}

// A full disk is stood in for by a file size limit.
void TestShellCommands::exportFailureKeepsTheFileAndIsReported()
{
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/list.txt");
    writeFile(path, "keep\n");
    CurrentDownloads record;
    // Each address is 209 characters, so the first line alone, 210 bytes with its newline, already
    // passes the 64-byte limit.
    record.durl = QStringLiteral("http://h/") + QString(200, QLatin1Char('x'));
    window->currentList = {record, record, record};

    QString warning;
    ModalAnswers answers([&](QWidget *modal) {
        if (!qobject_cast<QMessageBox *>(modal)) {
            chooseFile(modal, path);
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            // The replace question gets Yes so the write is really tried. Any other box text is
            // kept as the warning.
            if (box->text().contains(QStringLiteral("already exists"))) {
                pressButton(modal, QMessageBox::Yes);
                return;
            }
            warning = box->text();
            pressButton(modal, QMessageBox::Ok);
        }
    });
    rlimit original;
    QVERIFY(getrlimit(RLIMIT_FSIZE, &original) == 0);
    // With SIGXFSZ ignored, a write past the size limit fails with an error instead of ending the
    // process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = original;
    // Only the soft limit is lowered, and only around the export call.
    small.rlim_cur = 64;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    window->on_actionExport_triggered();
    // The limit and the handler are put back before any check, so a failing QVERIFY cannot leave
    // them in force for later tests.
    setrlimit(RLIMIT_FSIZE, &original);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY2(warning.startsWith(QStringLiteral("The list could not be exported: ")), qPrintable(warning));
    // The old content survives, and no second file is left in the folder.
    QCOMPARE(fileText(path), QStringLiteral("keep\n"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList({"list.txt"}));
}

void TestShellCommands::pressedRowEnablesItsCommands_data()
{
    QTest::addColumn<int>("status");
    // resume, pause, cancel, open file, open directory, advanced, force, refresh
    QTest::addColumn<QString>("states");

    // For example, "running" enables pause, cancel, open directory and advanced, and disables
    // resume, open file, force and refresh.
    QTest::newRow("running") << int(DownloadStatus::Running) << "01101100";
    QTest::newRow("paused") << int(DownloadStatus::Paused) << "10101011";
    QTest::newRow("paused at exit") << int(DownloadStatus::PausedAtExit) << "10101011";
    QTest::newRow("failed") << int(DownloadStatus::Failed) << "10000110";
    QTest::newRow("cancelled") << int(DownloadStatus::Cancelled) << "10000110";
    QTest::newRow("completed") << int(DownloadStatus::Completed) << "00011100";
    QTest::newRow("queued") << int(DownloadStatus::Queued) << "10101010";
    QTest::newRow("queued at exit") << int(DownloadStatus::QueuedAtExit) << "10101010";
    // "01010101" is exactly the starting pattern, so this status touches none of the entries.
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
    // The first top-level node is the one whose row presses change the entries.
    window->ui->treeWidget->setCurrentItem(window->ui->treeWidget->topLevelItem(0));
    CurrentDownloads record;
    record.cstatus = status;
    window->currentList = {record};

    // Pressing column 3 of row 0 applies the record's status to the entries.
    window->on_tableWidget_cellPressed(0, 3);
    for (int entry = 0; entry < entries.size(); ++entry)
        QVERIFY2(entries.at(entry)->isEnabled() == (states.at(entry) == QLatin1Char('1')),
                 qPrintable(entries.at(entry)->text()));

    // Another node, or a row past the list, changes nothing.
    window->ui->treeWidget->setCurrentItem(window->ui->treeWidget->topLevelItem(1));
    // Under the second node, even a status change to Completed must not move any entry.
    window->currentList[0].cstatus = DownloadStatus::Completed;
    window->on_tableWidget_cellPressed(0, 0);
    window->ui->treeWidget->setCurrentItem(window->ui->treeWidget->topLevelItem(0));
    // Row 1 lies past the one-record list, so this press must also leave the entries as the first
    // press set them.
    window->on_tableWidget_cellPressed(1, 0);
    for (int entry = 0; entry < entries.size(); ++entry)
        QCOMPARE(entries.at(entry)->isEnabled(), states.at(entry) == QLatin1Char('1'));
}

void TestShellCommands::findsProgramsOnThePath()
{
    // A program that is found comes back as an absolute path ending in its name.
    const QString shell = window->checkforFile(QStringLiteral("sh"));
    QVERIFY(shell.endsWith(QStringLiteral("/sh")));
    QVERIFY(QFileInfo(shell).isAbsolute());
    // An absent program yields the literal "NOTFOUND", not an empty string.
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
    // Given a function that returns true for the length of the test, and cleared with an empty one
    // at the end.
    SystemTrayProbe::setStandIn([] { return true; });
    window->settings.ui->mtti->setChecked(toTray);
    window->show();
    // Waiting for exposure first makes the minimise act on a window that is really shown.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    window->setWindowState(Qt::WindowMinimized);
    if (toTray) {
        // QTRY_VERIFY keeps the event loop turning until the hide happens or the wait times out.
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
        // A second pass also runs anything posted while the first pass ran.
        QCoreApplication::processEvents();
        QVERIFY(window->isVisible());
    }
    SystemTrayProbe::setStandIn({});
}

void TestShellCommands::messageBoxesOpenAboveTheBatchWindow_data()
{
    QTest::addColumn<bool>("batchOpen");
    QTest::newRow("batch window open") << true;
    QTest::newRow("batch window closed") << false;
}

void TestShellCommands::messageBoxesOpenAboveTheBatchWindow()
{
    QFETCH(bool, batchOpen);
    if (batchOpen)
        window->on_actionAdd_Batch_Download_triggered();
    QCOMPARE(window->batchDownload.isVisible(), batchOpen);

    // The boxes are looked at and closed from the event loop.
    QList<QWidget *> parents;
    QTimer answer;
    // Polls every 5 ms, records each box's parent and accepts it, so neither call stays blocked.
    connect(&answer, &QTimer::timeout, [&parents] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            parents << box->parentWidget();
            box->accept();
        }
    });
    answer.start(5);
    // The test expects a text that is not a link and an empty list to bring up one box each.
    window->starting(QStringLiteral("not a link"), QDir::tempPath(), QStringLiteral("a.bin"), 1);
    window->offerUrls({});
    // Both boxes must be parented to the batch dialog while it is open, and to the main window
    // otherwise.
    QWidget *expected = batchOpen ? static_cast<QWidget *>(&window->batchDownload) : window.get();
    QTRY_COMPARE(parents, (QList<QWidget *>{expected, expected}));
    // Closed here, since the window and its dialog are rebuilt for the next row.
    window->batchDownload.close();
}

// Builds the application object and runs every slot. The .moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestShellCommands)
#include "tst_shellcommands.moc"

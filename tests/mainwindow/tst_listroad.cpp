/*
 * Drives a real kestRune window offscreen through its download list: file-name rules, the list and
 * history stores, the table each tree node shows, worker signal handlers, the start routine,
 * completion and browser message intake, with real downloads from a loopback TestHttpServer. init
 * gives every test cleared and seeded stores, a fresh temporary download folder and a new window
 * whose preferences point at it, and cleanup destroys the window before the folder. Tests set up
 * state and read results through the window's members directly (currentList, slotWorker, the
 * slot-to-row maps, the tables). They poll with QTRY macros wherever a worker thread or a deferred
 * writer finishes later.
 */
#include "WindowTestEnvironment.h"
#include "mainwindow/HandOverJournal.h"
#include "mainwindow/kestRune.h"
#include "ui_Setting.h"
#include "ui_kestRune.h"
#include "ui_refreshDownload.h"

#include "TestHttpServer.h"
#include "TestPayload.h"
#include "engine/DownloadThread.h"
#include "engine/FtpAddressCheck.h"
#include "engine/ReservedPaths.h"
#include "engine/SafeFileName.h"
#include "engine/SafeFileOpen.h"
#include "engine/SegmentRecord.h"

#include <QAction>
#include <QClipboard>
#include <QMessageBox>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

namespace {
// Returns the whole file, or an empty array when it cannot be opened, so a missing file and an
// empty file compare alike in the checks that use it.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// The download list from a message to a completed row: file rules, the list
// and history stores, the table per tree node, the worker signal handlers,
// the start routine and the completion, with a real window offscreen and
// downloads from a loopback server.
class TestListRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void uniqueFileName_data();
    void uniqueFileName();
    void sizeText_data();
    void sizeText();
    void categoryIgnoresCase();
    void fileIconTouchesNoFile();
    void fileNameFromUrl_data();
    void fileNameFromUrl();
    void longNamesAreCut();

    void listStoreRoundTripMapsStatuses();
    void downloadIdsStayUnique();
    void aLoadedRowTakesTheNameItsNoteGives();
    void recordsWithoutAnIdOfTheirOwnGetOne();
    void damagedStoreCountsAreBounded();

    void treeNodesShowTheirRecords_data();
    void treeNodesShowTheirRecords();
    void pausedNodeRowsCountBothPausedCodes();
    void tableGrowsWithTheList();

    void progressHandlersWriteTheirCells();
    void trayToolTipListsRunningDownloads();
    void reportsOfARetiredWorkerAreIgnored();
    void reportsOfACancelledWorkerAreIgnored();
    void credentialsReachOnlyTheWorkerThatAsked();

    void schemeIsCheckedByUrlScheme_data();
    void schemeIsCheckedByUrlScheme();
    void ftpAddressWithControlCharactersIsRefused_data();
    void ftpAddressWithControlCharactersIsRefused();
    void existingFileRules_data();
    void existingFileRules();
    void nameOfAnUnwrittenDownloadIsNotShared_data();
    void nameOfAnUnwrittenDownloadIsNotShared();
    void restartNeverTakesAnotherFile_data();
    void restartNeverTakesAnotherFile();
    void controlCharactersNeverReachTheDisk();
    void simultaneousDownloadsOfOneNameKeepTheirFiles();
    void renamedDownloadLeavesAHeldNameAlone();
    void failedDownloadGivesUpItsName();
    void loginIsNeverShown_data();
    void loginIsNeverShown();
    void neverConnectedShowsNoProgress();
    void heldPathsFollowChangesOfTheList_data();
    void heldPathsFollowChangesOfTheList();
    void downloadsMakeNoPassOverTheList();
    void headerPrecedence_data();
    void headerPrecedence();
    void siteLoginMatchesTheNormalisedHost_data();
    void siteLoginMatchesTheNormalisedHost();
    void siteCookieStaysWithItsScope_data();
    void siteCookieStaysWithItsScope();
    void hardResumeWithoutSlotStaysHardResume();

    void completionEntersHistoryAndStores();
    void queuedDownloadStartsWhenTheRunningOneCompletes();
    void unknownSizeTakesTheSizeOnDisk();
    void completionKeepsHistoryViewFiltered();

    void messageStartsAtOnceInCategoryFolder();
    void messageRouting();
    void messageInTheDialogKeepsTheSingleFolder();
    void renewalWindowTakesOnlyItsOwnMessage();

private:
    CurrentDownloads record(const QString &name, int status, int slot = DownloadSlot::none) const;
    QString cell(int row, int column) const;
    QStringList shownTexts() const;
    // Every test's downloads go into the folder init makes fresh, so paths built from it never
    // meet files left by another test.
    QString downloadDir() const { return downloads->path(); }
    QString serverUrl(const QString &path) const { return server.url(path).toString(); }
    void waitForStatus(int index, int status);

    // Created once in initTestCase and kept for the whole run; init uses it to clear and seed the
    // stores before each test, and messageInTheDialogKeepsTheSingleFolder to seed preferences.
    std::unique_ptr<WindowTestEnvironment> environment;
    std::unique_ptr<QTemporaryDir> downloads;
    // Rebuilt by init before each test and destroyed by cleanup; a few tests reset it themselves
    // to make a window that loads the stores again.
    std::unique_ptr<kestRune> window;
    // Started once for the whole run; each test installs the routes it downloads from.
    TestHttpServer server;
};

void TestListRoad::initTestCase()
{
    // The environment is made before any window, since every kestRune built later starts from the
    // stores and preferences it prepares.
    environment.reset(new WindowTestEnvironment);
    QCoreApplication::setApplicationName(QStringLiteral("kestrune"));
    // One loopback server serves every test; a failed start here fails initTestCase, so QtTest
    // runs none of the tests.
    QVERIFY(server.start());
}

void TestListRoad::init()
{
    // The stores are emptied and seeded before the window is built, so its constructor loads
    // nothing a previous test saved.
    environment->clearStores();
    environment->seedCurrentSchema();
    downloads.reset(new QTemporaryDir);
    window.reset(new kestRune);
    // Preferences are set on the settings dialog's widgets after construction: downloads go to
    // this test's folder, shwstdd is off so a browser message starts at once instead of opening
    // the New Download dialog (messageRouting turns it on to get the dialog), AllDownSamDir is on
    // and Rename is the choice for an existing file.
    Ui::Setting *preferences = window->settings.ui;
    preferences->savefilesto->setText(downloadDir());
    preferences->shwstdd->setChecked(false);
    preferences->AllDownSamDir->setChecked(true);
    // Five concurrent downloads: downloadsMakeNoPassOverTheList counts on five of its seven slow
    // hand-overs running and two waiting for a slot.
    preferences->maxconcurr->setValue(5);
    preferences->Rename->setChecked(true);
    preferences->sdcd->setChecked(false);
    preferences->snocod->setChecked(false);
    preferences->snoe->setChecked(false);
    preferences->execCommand->clear();
}

void TestListRoad::cleanup()
{
    // Torn down in reverse order of creation: the window is gone before its download folder is
    // removed.
    window.reset();
    downloads.reset();
}

// Builds a list record in the test's folder with a fixed start date and status text; its id is
// that date followed by the name, so two records of one name share an id, which
// recordsWithoutAnIdOfTheirOwnGetOne uses for its twins. Its address uses port 1 on the loopback
// host, the same place neverConnectedShowsNoProgress expects a start to fail.
CurrentDownloads TestListRoad::record(const QString &name, int status, int slot) const
{
    CurrentDownloads result;
    result.fname = name;
    result.cstatus = status;
    result.slotIndex = slot;
    result.statusText = QStringLiteral("status of ") + name;
    result.durl = QStringLiteral("http://127.0.0.1:1/") + name;
    result.flocation = downloadDir();
    result.furl = downloadDir() + QLatin1Char('/') + name;
    result.dateStarted = QStringLiteral("01-02-2026 03:04:05");
    result.downId = result.dateStarted + name;
    return result;
}

QString TestListRoad::cell(int row, int column) const
{
    // A cell with no item reads as an empty string, so a test can check that the row after the
    // last expected one shows nothing.
    const QTableWidgetItem *item = window->ui->tableWidget->item(row, column);
    return item ? item->text() : QString();
}

void TestListRoad::waitForStatus(int index, int status)
{
    // Polls for up to 30 seconds; the index check comes first so the poll never reads past the
    // list while records are still being added.
    QTRY_VERIFY_WITH_TIMEOUT(index < window->currentList.size() && window->currentList.at(index).cstatus == status,
                             30000);
}

// ------------------------------------------------------------------ file rules

void TestListRoad::uniqueFileName_data()
{
    // Each row lists files to make on disk, names held by unfinished (Paused) records and names of
    // Completed records, then the name makeUniqueFileName must return; numbering starts at (1) and
    // moves up past every taken name.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("onDisk");
    QTest::addColumn<QStringList>("unfinished");
    QTest::addColumn<QStringList>("completed");
    QTest::addColumn<QString>("expected");

    // a(1).zip exists on disk, so a(1) is skipped and the result is a(2).zip.
    QTest::newRow("next free number") << "a.zip" << QStringList{"a(1).zip"} << QStringList() << QStringList()
                                      << "a(2).zip";
    // With .tar before the last suffix the number goes in front of .tar: x.tar.gz becomes
    // x(1).tar.gz, not x.tar(1).gz.
    QTest::newRow("tar archives number before .tar") << "x.tar.gz" << QStringList() << QStringList()
                                                     << QStringList() << "x(1).tar.gz";
    // A name with no suffix gets the number and then a full stop with nothing after it.
    QTest::newRow("no suffix keeps the full stop") << "README" << QStringList() << QStringList() << QStringList()
                                                   << "README(1).";
    QTest::newRow("short .tar base") << "b.tar" << QStringList() << QStringList() << QStringList() << "b(1).tar";
    QTest::newRow("unfinished download holds a name")
        << "a.zip" << QStringList{"a(1).zip"} << QStringList{"a(2).zip"} << QStringList() << "a(3).zip";
    // a(1) and a(3) are on disk and a(2) is held by the list; a(2) is passed over for the list and
    // a(3) for the disk, giving a(4).zip, so one check of each kind is not enough.
    QTest::newRow("disk checked again after the list")
        << "a.zip" << QStringList{"a(1).zip", "a(3).zip"} << QStringList{"a(2).zip"} << QStringList() << "a(4).zip";
    // A Completed record holds no name, so a(1).zip is returned although the list still names it.
    QTest::newRow("completed download holds nothing")
        << "a.zip" << QStringList() << QStringList() << QStringList{"a(1).zip"} << "a(1).zip";
    // "@" marks a link to nowhere: a file made at its name would land where it points.
    QTest::newRow("dangling link takes its name")
        << "a.zip" << QStringList{"@a(1).zip"} << QStringList() << QStringList() << "a(2).zip";
}

void TestListRoad::uniqueFileName()
{
    QFETCH(QString, name);
    QFETCH(QStringList, onDisk);
    QFETCH(QStringList, unfinished);
    QFETCH(QStringList, completed);
    QFETCH(QString, expected);

    // Entries starting with @ become symbolic links to a file that does not exist; every other
    // entry becomes an empty file.
    for (const QString &file : onDisk) {
        if (file.startsWith(QLatin1Char('@'))) {
            const QString link = downloadDir() + QLatin1Char('/') + file.mid(1);
            // QFile::link makes the link with the @ dropped from its name; the target named
            // missing is never created, so the link dangles and QFile::exists on it would report
            // false.
            QVERIFY(QFile::link(downloadDir() + QStringLiteral("/missing"), link));
            continue;
        }
        QFile create(downloadDir() + QLatin1Char('/') + file);
        QVERIFY(create.open(QIODevice::WriteOnly));
    }
    // Unfinished names enter the list as Paused records and completed names as Completed records,
    // both built by record in this folder.
    for (const QString &file : unfinished)
        window->currentList << record(file, DownloadStatus::Paused);
    for (const QString &file : completed)
        window->currentList << record(file, DownloadStatus::Completed);
    QCOMPARE(window->makeUniqueFileName(downloadDir(), name), expected);
}

void TestListRoad::sizeText_data()
{
    // Sizes divide by 1024 per unit and show at most one decimal, with no .0: 1536 / 1024 gives
    // 1.5 KB, 1048576 gives 1 MB, 5368709120 is 5 × 1024³ and gives 5 GB, while 1023 stays in
    // bytes.
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("bytes") << qint64(1023) << "1023 bytes";
    QTest::newRow("one KB") << qint64(1024) << "1 KB";
    QTest::newRow("one and a half KB") << qint64(1536) << "1.5 KB";
    QTest::newRow("one MB") << qint64(1048576) << "1 MB";
    // A size above 4 GB checks that the qint64 value is not cut to 32 bits on the way to the text.
    QTest::newRow("above 4 GB") << qint64(5368709120) << "5 GB";
}

void TestListRoad::sizeText()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(window->formatSize(bytes), text);
}

void TestListRoad::categoryIgnoresCase()
{
    // Suffix lists are set by hand; clip.MP4 still matches mp4, so case is ignored, a.b.zip is
    // Compressed by its last suffix, and a name with no suffix falls to Others.
    window->categoryRule.videos = QStringList{"mp4"};
    window->categoryRule.compressed = QStringList{"zip"};
    QCOMPARE(window->categoryForFile(QStringLiteral("clip.MP4")), QStringLiteral("Videos"));
    QCOMPARE(window->categoryForFile(QStringLiteral("a.b.zip")), QStringLiteral("Compressed"));
    QCOMPARE(window->categoryForFile(QStringLiteral("noSuffix")), QStringLiteral("Others"));
}

void TestListRoad::fileIconTouchesNoFile()
{
    // The probe name carries the process id, so two runs at once do not share one temporary file.
    const QString name = QStringLiteral("kestrune-icon-probe-%1.txt").arg(QCoreApplication::applicationPid());
    const QString existing = QDir::tempPath() + QLatin1Char('/') + name;
    {
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    // fileIconFor gets a bare name that exists in the temporary folder; an icon must come back and
    // the file must still hold exactly what was written before.
    QVERIFY(!window->fileIconFor(name).isNull());
    QFile file(existing);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("keep me"));
    file.remove();

    // A name with ../ must also give an icon, and no file may appear one level above the temporary
    // folder as a result.
    const QString outside = QStringLiteral("../kestrune-escape-%1.txt").arg(QCoreApplication::applicationPid());
    QVERIFY(!window->fileIconFor(outside).isNull());
    QVERIFY(!QFileInfo::exists(QDir::tempPath() + QLatin1Char('/') + outside));
}

void TestListRoad::fileNameFromUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("name");
    // A URL ending in a slash has no file name and falls back to download; so does one whose last
    // part is .. in the parent folder row.
    QTest::newRow("folder url") << "http://h/dir/" << "download";
    // %2520 decodes to %20 on a first pass and to a space on a second; the query after ? is
    // dropped, giving a b.zip.
    QTest::newRow("decoded twice, query cut") << "http://h/a%2520b.zip?x=1" << "a b.zip";
    // The colon and the asterisk are removed from the name, not replaced.
    QTest::newRow("forbidden characters") << "http://h/a:b*c.txt" << "abc.txt";
    QTest::newRow("parent folder") << "http://h/x/.." << "download";
    // %00, %0a, %7F and the two-byte UTF-8 control character at the end are all removed, leaving
    // important.txt.
    QTest::newRow("NUL and controls removed") << "http://h/important%00.txt%0a%7F%C2%85" << "important.txt";
    // %2500 becomes %00 on the first decoding and a NUL on the second; that NUL is removed as
    // well, giving ab.txt.
    QTest::newRow("escaped NUL removed") << "http://h/a%2500b.txt" << "ab.txt";
}

void TestListRoad::fileNameFromUrl()
{
    QFETCH(QString, url);
    QFETCH(QString, name);
    QCOMPARE(window->generateFileName(url), name);
}

void TestListRoad::longNamesAreCut()
{
    // A 250-character name (246 n plus .bin) is cut to 238 characters that still end in .bin,
    // while a 240-character name comes back unchanged.
    const QString longName = QString(246, QLatin1Char('n')) + QStringLiteral(".bin");
    const QString cut = SafeFileName::shortened(longName);
    QCOMPARE(cut.length(), 238);
    QVERIFY(cut.endsWith(QStringLiteral(".bin")));
    const QString fits = QString(236, QLatin1Char('n')) + QStringLiteral(".bin");
    QCOMPARE(SafeFileName::shortened(fits), fits);
}

// ----------------------------------------------------------------- list store

void TestListRoad::listStoreRoundTripMapsStatuses()
{
    // Eleven records, one for each status and three extra Failed ones, so the count reaches two
    // digits and the key 10fname shows that indices are written without padding.
    const QList<int> statuses = {DownloadStatus::Failed,   DownloadStatus::Completed, DownloadStatus::Paused,
                                 DownloadStatus::Queued,   DownloadStatus::Cancelled, DownloadStatus::QueuedAtExit,
                                 DownloadStatus::Running,  DownloadStatus::PausedAtExit, DownloadStatus::Failed,
                                 DownloadStatus::Failed,   DownloadStatus::Failed};
    for (int i = 0; i < statuses.size(); ++i) {
        CurrentDownloads entry = record(QStringLiteral("file%1.bin").arg(i), statuses.at(i));
        // Sizes above 4 GB, each made different by i, check that filesize survives the store as a
        // 64-bit value.
        entry.filesize = 5000000000LL + i;
        entry.tsegs = 8;
        // cookieFile, speedChoice and speedLimit are set only to show that loading resets them;
        // isScheduled is set to show that it survives.
        entry.cookieFile = QStringLiteral("/tmp/cookies");
        entry.speedChoice = 3;
        entry.speedLimit = 200;
        entry.isScheduled = true;
        window->currentList << entry;
    }
    // A worker that has not started keeps the record's stored counters.
    window->currentList[2].slotIndex = 5;
    // Keys are the record's index followed by the field name, with currLength holding the count;
    // the checks below read three of them directly.
    window->saveCurrentDownloads();

    QSettings store(QStringLiteral("kestRune_ALLDOWN"), QStringLiteral("kestRune"));
    QCOMPARE(store.value(QStringLiteral("currLength")).toInt(), statuses.size());
    QCOMPARE(store.value(QStringLiteral("0fname")).toString(), QStringLiteral("file0.bin"));
    QCOMPARE(store.value(QStringLiteral("10fname")).toString(), QStringLiteral("file10.bin"));
    QCOMPARE(store.value(QStringLiteral("2tsegs")).toInt(), 8);

    window->currentList.clear();
    // Loading drops the Completed record and turns live states into their at-exit forms: Paused
    // and Running come back as PausedAtExit and Queued as QueuedAtExit, while Failed, Cancelled
    // and the at-exit codes stay; eleven saved records load as ten.
    window->loadCurrentDownloads();
    const QList<int> loaded = {DownloadStatus::Failed,       DownloadStatus::PausedAtExit,
                               DownloadStatus::QueuedAtExit, DownloadStatus::Cancelled,
                               DownloadStatus::QueuedAtExit, DownloadStatus::PausedAtExit,
                               DownloadStatus::PausedAtExit, DownloadStatus::Failed,
                               DownloadStatus::Failed,       DownloadStatus::Failed};
    QCOMPARE(window->currentList.size(), loaded.size());
    // The status text follows the loaded status and not the stored text, so record's own status of
    // text is gone from every row.
    const QStringList texts = {"Failed", "Paused", "Queued ...", "Cancelled", "Queued ...", "Paused", "Paused",
                               "Failed", "Failed", "Failed"};
    for (int i = 0; i < loaded.size(); ++i) {
        const CurrentDownloads &entry = window->currentList.at(i);
        QCOMPARE(entry.cstatus, loaded.at(i));
        QCOMPARE(entry.statusText, texts.at(i));
        // Every loaded record has no slot, speed choice 11, no speed limit and no cookie file,
        // whatever was saved, and keeps its isScheduled flag.
        QCOMPARE(entry.slotIndex, int(DownloadSlot::none));
        QCOMPARE(entry.speedChoice, 11);
        QCOMPARE(entry.speedLimit, 0);
        QVERIFY(entry.cookieFile.isEmpty());
        QVERIFY(entry.isScheduled);
    }
    QCOMPARE(window->currentList.at(0).filesize, 5000000000LL);
    // Index 1 holds file2.bin because file1.bin, the Completed one, was not loaded.
    QCOMPARE(window->currentList.at(1).fname, QStringLiteral("file2.bin"));
    // A Cancelled record gets the window's stop icon; equal cache keys show it is that same icon
    // and not merely one that looks alike.
    QCOMPARE(window->currentList.at(3).icon.cacheKey(), window->stopIcon.cacheKey());
    // Unfinished records are left in the store after the load.
    QVERIFY(window->currentStoreHasUnfinished());
}

void TestListRoad::downloadIdsStayUnique()
{
    // Two starts of the same name in the same second.
    for (int slot : {1, 2}) {
        // Both workers report the same name and old name before firstEntry adds their records, so
        // only the way ids are made can set the two apart.
        window->slotWorker[slot]->fileName = QStringLiteral("same.iso");
        window->slotWorker[slot]->oldFileName = QStringLiteral("same.iso");
        window->firstEntry(slot);
    }
    QCOMPARE(window->currentList.size(), 2);
    QVERIFY(window->currentList.at(0).downId != window->currentList.at(1).downId);
    window->currentList.clear();

    // Two queued downloads whose URLs end alike, in the same second.
    const QString url = serverUrl(QStringLiteral("/same/file.iso"));
    // Both calls queue the same URL and name into this folder; each new record goes to the front
    // of the list.
    window->queueDownload(url, downloadDir(), QStringLiteral("file.iso"), 4);
    // Setting the dialog's queued flag before the second call makes that record QueuedAtExit while
    // the first stays Queued; the call clears the flag, as the check further down shows.
    window->newDownloadDialog.queued = true;
    window->queueDownload(url, downloadDir(), QStringLiteral("file.iso"), 4);

    QCOMPARE(window->currentList.size(), 2);
    const CurrentDownloads &newest = window->currentList.at(0);
    const CurrentDownloads &older = window->currentList.at(1);
    QVERIFY(newest.downId != older.downId);
    // The older record's id ends with the last characters of its name.
    QVERIFY(older.downId.endsWith(QStringLiteral("le.iso")));
    // The start date of the download started before does not carry over.
    QVERIFY(older.dateStarted.isEmpty());
    QVERIFY(older.oldfname.isEmpty());
    QCOMPARE(older.cstatus, int(DownloadStatus::Queued));
    QCOMPARE(newest.cstatus, int(DownloadStatus::QueuedAtExit));
    QVERIFY(!window->newDownloadDialog.queued);
    // Row 0 of the table already shows the newest record's status text straight after queueing.
    QCOMPARE(cell(0, 2), QStringLiteral("Queued ..."));
}

// Stores of earlier versions keep no ids, and some gave two records one:
// the holds, the registry's owners and the segment-state lines are keyed by
// the id, so every record gets one no other record has.
void TestListRoad::recordsWithoutAnIdOfTheirOwnGetOne()
{
    QList<CurrentDownloads> &list = window->currentList;
    // Records as an older store gives them: no id and no start date.
    const auto withoutId = [this](const QString &name) {
        CurrentDownloads idless = record(name, DownloadStatus::Queued);
        idless.downId.clear();
        idless.dateStarted.clear();
        return idless;
    };
    // True only when every record has an id and no two records share one.
    const auto distinctIds = [&list] {
        QSet<QString> ids;
        for (const CurrentDownloads &listed : qAsConst(list)) {
            if (listed.downId.isEmpty())
                return false;
            ids.insert(listed.downId);
        }
        return ids.size() == list.size();
    };

    // Two of one name restarted in the same second.
    list << withoutId(QStringLiteral("same.iso")) << withoutId(QStringLiteral("same.iso"));
    // The list's id set is built first, so firstEntry must add the ids it makes to that set, which
    // the inUse checks below confirm.
    window->currentListIds();
    for (int slot : {0, 1}) {
        window->slotWorker[slot]->fileName = QStringLiteral("same.iso");
        window->slotWorker[slot]->oldFileName = QStringLiteral("same.iso");
        // firstEntry is given the existing record, so it fills that record instead of adding one;
        // the two get their ids for the same name in the same second.
        window->firstEntry(slot, 1, &list[slot]);
    }
    QVERIFY(distinctIds());
    // The list's own set of ids knows the new ones.
    QVERIFY(window->currentListIds().inUse(list.at(0).downId));
    QVERIFY(window->currentListIds().inUse(list.at(1).downId));

    // Loaded: two without an id, two that share one.
    list.clear();
    // Two identical records with a start date but no id, then two twin.iso records that share the
    // id record gives them.
    CurrentDownloads started = withoutId(QStringLiteral("same.iso"));
    started.dateStarted = QStringLiteral("01-02-2026 03:04:05");
    list << started << started << record(QStringLiteral("twin.iso"), DownloadStatus::PausedAtExit)
         << record(QStringLiteral("twin.iso"), DownloadStatus::Failed);
    window->saveCurrentDownloads();
    list.clear();
    window->loadCurrentDownloads();
    QCOMPARE(list.size(), 4);
    QVERIFY(distinctIds());
    // A record with a start date gets an id that begins with that date and its name, followed by
    // whatever sets it apart from its twin.
    QVERIFY(list.at(0).downId.startsWith(QStringLiteral("01-02-2026 03:04:05same.iso")));
    // Of the two twin.iso records the first keeps the shared id; only the second is given a new
    // one.
    QCOMPARE(list.at(2).downId, record(QStringLiteral("twin.iso"), 0).downId);
}

// A download that went beside a file of the user's and was killed before
// the list knew: loaded, its row names the file its note says it made, so
// that its commands act on that file and not on the user's.
void TestListRoad::aLoadedRowTakesTheNameItsNoteGives()
{
    QList<CurrentDownloads> &list = window->currentList;
    list.clear();
    // The segment-state file is removed first, so only the notes written below exist when the list
    // loads.
    QFile::remove(SegmentRecord::filePath(window->dataFolder));
    // A file identity filled in by hand and used for every note; no file is made for any note, so
    // the load goes by the notes alone.
    SafeFileOpen::Identity file;
    file.device = 2049;
    file.inode = 31;
    file.birthKnown = true;
    file.birth = 1765000000000000000;
    const QString beside = downloadDir() + QStringLiteral("/a(1).iso");
    list << record(QStringLiteral("a.iso"), DownloadStatus::PausedAtExit)
         << record(QStringLiteral("b.iso"), DownloadStatus::Failed)
         << record(QStringLiteral("c.iso"), DownloadStatus::Cancelled)
         << record(QStringLiteral("d.iso"), DownloadStatus::QueuedAtExit);
    // a.iso's note names a(1).iso beside it, while b.iso's note names its own path, so b keeps its
    // name.
    QVERIFY(SegmentRecord::noteFile(window->dataFolder, list.at(0).downId, file, beside));
    QVERIFY(SegmentRecord::noteFile(window->dataFolder, list.at(1).downId, file, list.at(1).furl));
    // A cancelled download's file is gone: its row keeps its name.
    QVERIFY(SegmentRecord::noteFile(window->dataFolder, list.at(2).downId, file, downloadDir() + "/c(1).iso"));
    window->saveCurrentDownloads();
    list.clear();
    window->loadCurrentDownloads();
    QCOMPARE(list.size(), 4);
    QCOMPARE(list.at(0).fname, QStringLiteral("a(1).iso"));
    QCOMPARE(list.at(0).furl, beside);
    // Only the file name and full path change; the folder stays the download folder.
    QCOMPARE(list.at(0).flocation, downloadDir());
    const QStringList names = {list.at(1).furl, list.at(2).furl, list.at(3).furl};
    // b and d keep their own paths, b because its note names its own file and d because it has no
    // note.
    QCOMPARE(names, (QStringList{downloadDir() + "/b.iso", downloadDir() + "/c.iso", downloadDir() + "/d.iso"}));
    list.clear();
}

void TestListRoad::damagedStoreCountsAreBounded()
{
    // Counts far beyond the keys the stores hold load quickly and only what is there.
    {
        // Counts of two billion with only one indexed key each: the loads must not walk the count
        // and keep only what is stored.
        QSettings list(QStringLiteral("kestRune_ALLDOWN"), QStringLiteral("kestRune"));
        list.setValue(QStringLiteral("currLength"), 2000000000);
        list.setValue(QStringLiteral("0fname"), QStringLiteral("kept.bin"));
        list.setValue(QStringLiteral("0cstatus"), int(DownloadStatus::Failed));
        QSettings history(QStringLiteral("kestRune_FINDOWN"), QStringLiteral("kestRune"));
        history.setValue(QStringLiteral("finLength"), 2000000000);
        history.setValue(QStringLiteral("0name"), QStringLiteral("done.bin"));
    }
    window->loadCurrentDownloads();
    QCOMPARE(window->currentList.size(), 1);
    QCOMPARE(window->currentList.first().fname, QStringLiteral("kept.bin"));
    // The one loaded record is Failed, and a Failed record alone does not count as unfinished.
    QVERIFY(!window->currentStoreHasUnfinished());

    window->finishedList.clear();
    window->loadFinishedDownloads();
    // The history load may give at most two entries from one stored key, and the stored one comes
    // first.
    QVERIFY(window->finishedList.size() <= 2);
    QCOMPARE(window->finishedList.first().name, QStringLiteral("done.bin"));
}

// ---------------------------------------------------------------- table views

void TestListRoad::treeNodesShowTheirRecords_data()
{
    // Each row names a tree node and the file names its table must show, top to bottom, in list or
    // history order.
    QTest::addColumn<QString>("node");
    QTest::addColumn<QStringList>("names");
    // All Downloads shows every record in list order, including Completed and Queued ones; Paused
    // takes both PausedAtExit and Paused.
    QTest::newRow("All Downloads") << "All Downloads"
                                   << QStringList{"run.bin", "p9.bin", "p3.bin", "c.bin", "f.bin", "x.bin", "q.bin"};
    QTest::newRow("Running") << "Running" << QStringList{"run.bin"};
    QTest::newRow("Paused") << "Paused" << QStringList{"p9.bin", "p3.bin"};
    QTest::newRow("Completed") << "Completed" << QStringList{"c.bin"};
    QTest::newRow("Failed") << "Failed" << QStringList{"f.bin"};
    QTest::newRow("Cancelled") << "Cancelled" << QStringList{"x.bin"};
    QTest::newRow("Finished") << "Finished" << QStringList{"new.mp4", "old.zip"};
    QTest::newRow("a category of Finished") << "Videos" << QStringList{"new.mp4"};
}

void TestListRoad::treeNodesShowTheirRecords()
{
    QFETCH(QString, node);
    QFETCH(QStringList, names);
    // run.bin uses slot 7 and p3.bin slot 5, so the slot-to-row maps can be checked in the views
    // that show them.
    window->currentList << record(QStringLiteral("run.bin"), DownloadStatus::Running, 7)
                        << record(QStringLiteral("p9.bin"), DownloadStatus::PausedAtExit)
                        << record(QStringLiteral("p3.bin"), DownloadStatus::Paused, 5)
                        << record(QStringLiteral("c.bin"), DownloadStatus::Completed)
                        << record(QStringLiteral("f.bin"), DownloadStatus::Failed)
                        << record(QStringLiteral("x.bin"), DownloadStatus::Cancelled)
                        << record(QStringLiteral("q.bin"), DownloadStatus::Queued);
    // f.bin is given a downloaded size so the Failed view can show that the column stays empty for
    // it.
    window->currentList[4].fdownloaded = QStringLiteral("12 KB");
    FinishedDownloads video;
    video.name = QStringLiteral("new.mp4");
    video.fcategory = QStringLiteral("Videos");
    FinishedDownloads archive;
    archive.name = QStringLiteral("old.zip");
    archive.fcategory = QStringLiteral("Compressed");
    window->finishedList << video << archive;

    QTreeWidget *tree = window->ui->treeWidget;
    const QList<QTreeWidgetItem *> items = tree->findItems(node, Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(items.size(), 1);
    tree->setCurrentItem(items.first());
    // actionTreeItem_clicked reads the tree's current item, set just above, and fills the table
    // for that node.
    window->actionTreeItem_clicked();

    for (int row = 0; row < names.size(); ++row)
        QCOMPARE(cell(row, 0), names.at(row));
    // The row after the last expected name must be empty, so the view shows nothing more than the
    // listed records.
    QVERIFY(cell(names.size(), 0).isEmpty());

    // The code shownNode takes for each node; Completed, Finished and its categories all give 0.
    const QMap<QString, int> nodeCodes = {{"All Downloads", 1}, {"Running", 2}, {"Paused", 3}, {"Completed", 0},
                                          {"Failed", 4},        {"Cancelled", 5}, {"Finished", 0}, {"Videos", 0}};
    QCOMPARE(window->shownNode, nodeCodes.value(node));
    if (node == QLatin1String("All Downloads")) {
        // allRowOfSlot maps a slot to its record's row in the All Downloads table: slot 7 is on
        // row 0 and slot 5 on row 2.
        QCOMPARE(window->allRowOfSlot[7], 0);
        QCOMPARE(window->allRowOfSlot[5], 2);
        QCOMPARE(window->ui->tableWidget->item(6, 2)->background().color(), window->colorQueued);
    } else if (node == QLatin1String("Running")) {
        QCOMPARE(window->runningRowOfSlot[7], 0);
        QVERIFY(!window->ui->actionResume->isEnabled());
    } else if (node == QLatin1String("Paused")) {
        // In the Paused view p9.bin comes first, so p3.bin with slot 5 sits on row 1.
        QCOMPARE(window->pausedRowOfSlot[5], 1);
        QCOMPARE(window->ui->tableWidget->item(0, 2)->background().color(), window->colorPaused);
    } else if (node == QLatin1String("Failed")) {
        // Failed and Cancelled rows show name, size, status and start date only.
        QVERIFY(cell(0, 3).isEmpty());
        QCOMPARE(cell(0, 7), QStringLiteral("01-02-2026 03:04:05"));
        QVERIFY(!window->ui->actionPause->isEnabled());
    } else if (node == QLatin1String("Videos")) {
        // History rows under a category show Completed! as their status.
        QCOMPARE(cell(0, 2), QStringLiteral("Completed!"));
    }
}

void TestListRoad::pausedNodeRowsCountBothPausedCodes()
{
    // The Paused view shows p9.bin on row 0 and p3.bin on row 1, while run.bin sits between them
    // in the list, so view rows and list indices differ.
    window->currentList << record(QStringLiteral("p9.bin"), DownloadStatus::PausedAtExit)
                        << record(QStringLiteral("run.bin"), DownloadStatus::Running, 2)
                        << record(QStringLiteral("p3.bin"), DownloadStatus::Paused, 5);
    window->showPausedDownloads();
    QTableWidget *table = window->ui->tableWidget;

    table->setCurrentCell(1, 0);
    // Row 1 of the view is list index 2, and the URL copied to the clipboard is that record's.
    window->copyUrlOfRow(DownloadStatus::PausedAtExit);
    QCOMPARE(QApplication::clipboard()->text(), window->currentList.at(2).durl);

    table->setCurrentCell(0, 0);
    QAction fifty(QStringLiteral("50 KB/s"));
    // The action carries only its text, 50 KB/s; it gives the record on row 0 a limit of 50 and
    // speed choice 1.
    window->storeSpeedChoice(DownloadStatus::Paused, &fifty);
    QCOMPARE(window->currentList.at(0).speedLimit, 50);
    QCOMPARE(window->currentList.at(0).speedChoice, 1);

    QAction down(QStringLiteral("Down"));
    // Down moves p9.bin past run.bin to list index 2, the end of the list, and returns 1, which
    // matches p9.bin's new row in the Paused view; p3.bin becomes index 0 and allRowOfSlot follows
    // it.
    QCOMPARE(window->moveCurrentEntry(DownloadStatus::Paused, &down), 1);
    QCOMPARE(window->currentList.at(0).fname, QStringLiteral("p3.bin"));
    QCOMPARE(window->currentList.at(2).fname, QStringLiteral("p9.bin"));
    QCOMPARE(window->allRowOfSlot[5], 0);

    QAction top(QStringLiteral("Top"));
    QCOMPARE(window->moveCurrentEntry(DownloadStatus::Paused, &top), -2);
}

void TestListRoad::tableGrowsWithTheList()
{
    // 700 records, so the table must add rows as it fills; the last row, 699, is read back.
    for (int i = 0; i < 700; ++i)
        window->currentList << record(QStringLiteral("f%1.bin").arg(i), DownloadStatus::Failed);
    window->showAllDownloads();
    QCOMPARE(cell(699, 0), QStringLiteral("f699.bin"));
}

// ----------------------------------------------------------- signal handlers

void TestListRoad::progressHandlersWriteTheirCells()
{
    // run.bin is row 1 with slot 3; row 0, other.bin, must stay untouched by slot 3's reports.
    window->currentList << record(QStringLiteral("other.bin"), DownloadStatus::Failed)
                        << record(QStringLiteral("run.bin"), DownloadStatus::Running, 3);
    window->showAllDownloads();
    // A worker size of 0 is shown as unknown in both the record and the cell.
    window->slotWorker[3]->size = 0;

    window->sizeEntry(3);
    QCOMPARE(window->currentList.at(1).fsize, QStringLiteral("unknown"));
    QCOMPARE(cell(1, 1), QStringLiteral("unknown"));
    QCOMPARE(cell(1, 2), QStringLiteral("Downloading ..."));

    window->totalSpeed(3, QStringLiteral("5 KB/s"));
    window->downloadedSize(3, QStringLiteral("1 MB"), QStringLiteral("50"), QStringLiteral("10 seconds"));
    // Columns 3 to 6 hold the downloaded size, the speed, the percent with % appended and the time
    // left.
    QCOMPARE(QStringList({cell(1, 3), cell(1, 4), cell(1, 5), cell(1, 6)}),
             QStringList({"1 MB", "5 KB/s", "50%", "10 seconds"}));
    QCOMPARE(window->currentList.at(1).percent, QStringLiteral("50%"));
    QVERIFY(cell(0, 3).isEmpty());
    // The tray's list follows a burst of reports once, a moment later.
    for (int report = 0; report < 50; ++report)
        window->downloadedSize(3, QStringLiteral("1 MB"), QString::number(report), QStringLiteral("10 seconds"));
    // The poll waits until the tooltip catches up with the last of the fifty reports, 49%.
    QTRY_VERIFY(window->trayIcon->toolTip().contains(QStringLiteral("49%")));

    // A slot that serves no record changes nothing.
    window->totalSpeed(9, QStringLiteral("9 KB/s"));
    QCOMPARE(cell(1, 4), QStringLiteral("5 KB/s"));

    // Now Paused and on row 0 of the Paused view, the record still takes the downloaded size, but
    // speed reads 0 KB/s and time left --- whatever the worker sends.
    window->currentList[1].cstatus = DownloadStatus::Paused;
    window->showPausedDownloads();
    window->totalSpeed(3, QStringLiteral("5 KB/s"));
    window->downloadedSize(3, QStringLiteral("2 MB"), QStringLiteral("60"), QStringLiteral("8 seconds"));
    QCOMPARE(QStringList({cell(0, 3), cell(0, 4), cell(0, 6)}), QStringList({"2 MB", "0 KB/s", "---"}));
}

void TestListRoad::trayToolTipListsRunningDownloads()
{
    // With no running record the tooltip is a single div holding the no-downloads text.
    QCOMPARE(window->trayToolTip(),
             QStringLiteral("<div style=\"background-color:#EEEEEE;\">No active downloads!</div>"));
    CurrentDownloads shortName = record(QStringLiteral("abcde"), DownloadStatus::Running, 1);
    shortName.speedText = QStringLiteral("3 KB/s");
    shortName.percent = QStringLiteral("7%");
    // Names of up to 20 characters are kept whole, so exactly-twenty-chars stays as it is; a
    // longer name becomes its first 17 characters and ...; abcde is followed by 16 spaces; the
    // Paused record is left out.
    window->currentList << shortName
                        << record(QStringLiteral("a-name-of-thirty-characters.x"), DownloadStatus::Running, 2)
                        << record(QStringLiteral("exactly-twenty-chars"), DownloadStatus::Running, 4)
                        << record(QStringLiteral("not-running.bin"), DownloadStatus::Paused, 3);
    const QString tip = window->trayToolTip();
    const QString cellStart = QStringLiteral("<td style=\"overflow: hidden;width: 100px;\">");
    QVERIFY(tip.contains(QStringLiteral("<tr>") + cellStart + QStringLiteral("abcde") + QString(16, QLatin1Char(' '))
                         + QStringLiteral("</td>") + cellStart + QStringLiteral("3 KB/s</td>") + cellStart
                         + QStringLiteral("7%</td></tr>")));
    QVERIFY(tip.contains(cellStart + QStringLiteral("a-name-of-thirty-...</td>")));
    QVERIFY(tip.contains(cellStart + QStringLiteral("exactly-twenty-chars</td>")));
    QVERIFY(!tip.contains(QStringLiteral("not-running")));
    QVERIFY(tip.endsWith(QStringLiteral("</tbody></table></div>")));
}

void TestListRoad::reportsOfARetiredWorkerAreIgnored()
{
    // Slot 3's current worker is connected, given a name and retired with true; the slot then
    // serves next.bin through a fresh worker.
    DownloadThread *retired = window->slotWorker[3];
    window->connectWorker(retired);
    retired->fileName = QStringLiteral("stale.bin");
    window->retireSlotWorker(3, true);
    // The slot already serves the next download when the old reports arrive.
    window->currentList << record(QStringLiteral("next.bin"), DownloadStatus::Running, 3);
    window->connectWorker(window->slotWorker[3]);
    window->showAllDownloads();

    // Speed, correction and done signals from the retired worker: none may reach next.bin's record
    // or put anything into the history.
    emit retired->totalSpeed(3, QStringLiteral("9 KB/s"));
    emit retired->correctionEntry(3);
    emit retired->doneEntry(3);
    // processEvents lets any queued delivery of those signals happen before the checks.
    QCoreApplication::processEvents();
    const CurrentDownloads &next = window->currentList.at(0);
    QCOMPARE(next.cstatus, int(DownloadStatus::Running));
    QCOMPARE(next.fname, QStringLiteral("next.bin"));
    QVERIFY(next.speedText.isEmpty());
    QVERIFY(window->finishedList.isEmpty());

    // The same speed report from the slot's new worker does get through.
    emit window->slotWorker[3]->totalSpeed(3, QStringLiteral("5 KB/s"));
    QCoreApplication::processEvents();
    QCOMPARE(window->currentList.at(0).speedText, QStringLiteral("5 KB/s"));
}

void TestListRoad::reportsOfACancelledWorkerAreIgnored()
{
    // A cancelled worker runs in its own thread and may report once more while
    // the window is busy; that report must not reach the download that took
    // its slot, even if the worker is gone by the time it is handled.
    DownloadThread *cancelled = window->slotWorker[4];
    // free set to false marks the slot busy before its worker is moved to the slot's own thread.
    window->connectWorker(cancelled);
    cancelled->free = false;
    QThread &thread = window->slotThread[4];
    // Moved to slot 4's thread and started there, the worker's queued call below runs in that
    // thread, not the test's.
    cancelled->moveToThread(&thread);
    thread.start();
    QAtomicInt gone;
    // A direct connection sets the flag in whichever thread deletes the worker, and QAtomicInt
    // carries that write to the test thread.
    connect(cancelled, &QObject::destroyed, cancelled, [&gone] { gone = 1; }, Qt::DirectConnection);
    // The queued call emits doneEntry from the worker's thread once its event loop runs, racing
    // the retirement below.
    QMetaObject::invokeMethod(cancelled, [cancelled] { emit cancelled->doneEntry(4); }, Qt::QueuedConnection);
    // Retired with false, unlike the previous test's true; slot 4 then serves next.bin through a
    // fresh worker.
    window->retireSlotWorker(4, false);
    window->currentList << record(QStringLiteral("next.bin"), DownloadStatus::Running, 4);
    window->connectWorker(window->slotWorker[4]);
    window->showAllDownloads();

    // Give the worker's thread the chance to report and, were it deleted at
    // once, to delete it, before the window handles anything.
    QElapsedTimer clock;
    clock.start();
    while (!gone && clock.elapsed() < 300)
        QThread::msleep(5);
    // The poll processes events until the worker is gone, so the window handles the report only
    // now; next.bin must still be Running and the history still empty.
    QTRY_VERIFY(gone);
    QCOMPARE(window->currentList.at(0).cstatus, int(DownloadStatus::Running));
    QVERIFY(window->finishedList.isEmpty());
    // The slot's thread is stopped and joined, so it is not left running when cleanup destroys the
    // window that owns it.
    thread.quit();
    thread.wait();
}

void TestListRoad::credentialsReachOnlyTheWorkerThatAsked()
{
    window->currentList << record(QStringLiteral("asking.bin"), DownloadStatus::Running, 6)
                        << record(QStringLiteral("other.bin"), DownloadStatus::Running, 5);
    window->showAllDownloads();
    // getAuthentication marks which slot asked; the dialog's answer carries the slot number back
    // and slot 6's worker receives the user.
    window->getAuthentication(6);
    emit window->authenticationDialog.authenticationParameters(QStringLiteral("u"), QStringLiteral("p"), 6);
    QCOMPARE(window->slotWorker[6]->user.value(), QStringLiteral("u"));

    // Slot 5 asks, then passes to another download before the user answers.
    window->getAuthentication(5);
    // Slot 5's worker is retired before the answer and its record renamed, as another download
    // would take the slot; the answer for 5 must not reach the new worker.
    window->retireSlotWorker(5, false);
    window->currentList[1].fname = QStringLiteral("taker.bin");
    window->showAllDownloads();
    emit window->authenticationDialog.authenticationParameters(QStringLiteral("u"), QStringLiteral("p"), 5);
    QVERIFY(window->slotWorker[5]->user.value().isEmpty());
    window->getAuthentication(6);
    window->retireSlotWorker(6, false);
    // Cancelling for a retired asker must not fail the record now at row 0, asking.bin, which
    // stays Running.
    emit window->authenticationDialog.cancelDownload(6, QStringLiteral("Authentication Failed!"));
    QCOMPARE(window->currentList.at(0).cstatus, int(DownloadStatus::Running));
}

// -------------------------------------------------------------- start routine

void TestListRoad::schemeIsCheckedByUrlScheme_data()
{
    // Each URL, whether starting accepts it and whether the worker goes into FTP mode; only the
    // URL's scheme decides, not http written elsewhere in the text.
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("ftp");
    QTest::newRow("upper-case http") << "HTTP://127.0.0.1:PORT/f.bin" << true << false;
    QTest::newRow("ftp carrying http in its query") << "ftp://127.0.0.1:1/f?r=http://x" << true << true;
    QTest::newRow("file carrying http") << "file:///tmp/x?u=http://y" << false << false;
    QTest::newRow("http inside another scheme") << "xhttp://127.0.0.1:1/f" << false << false;
}

void TestListRoad::schemeIsCheckedByUrlScheme()
{
    QFETCH(QString, url);
    QFETCH(bool, accepted);
    QFETCH(bool, ftp);
    server.setRoute("/f.bin", TestHttpRoute::content(TestPayload::bytes(1000)));
    // The PORT text is replaced with the server's port so the accepted http row reaches the
    // server.
    url.replace(QStringLiteral("PORT"), QString::number(server.port()));

    // ModalDialogCloser counts the modal dialogs it closes; a refused scheme must show exactly one
    // and an accepted one none.
    ModalDialogCloser closer;
    window->starting(url, downloadDir(), QStringLiteral("f.bin"), 1);
    QCOMPARE(window->currentList.size(), accepted ? 1 : 0);
    QTRY_COMPARE(closer.closedCount(), accepted ? 0 : 1);
    // Slot 0's worker is taken only for an accepted URL.
    QCOMPARE(window->slotWorker[0]->free, !accepted);
    if (accepted)
        QCOMPARE(window->slotWorker[0]->ftpMode, ftp);
}

void TestListRoad::ftpAddressWithControlCharactersIsRefused_data()
{
    QTest::addColumn<bool>("listed");
    QTest::newRow("new download") << false;
    QTest::newRow("listed download") << true;
}

void TestListRoad::ftpAddressWithControlCharactersIsRefused()
{
    QFETCH(bool, listed);
    // The path carries encoded CR LF pairs with further text after them; FtpAddressCheck::problem
    // must give a reason to refuse it.
    const QString url = QStringLiteral("ftp://127.0.0.1:1/pub/report.pdf%0D%0ADELE%20/home/bob/important.txt%0D%0A");
    const QString reason = FtpAddressCheck::problem(url);
    QVERIFY(!reason.isEmpty());
    if (listed) {
        CurrentDownloads entry = record(QStringLiteral("report.pdf"), DownloadStatus::Queued);
        entry.durl = url;
        window->currentList << entry;
        // A listed record is started in place and fails, with the reason in its status text.
        window->starting(url, downloadDir(), entry.fname, 1, 1, &window->currentList[0]);
        QCOMPARE(window->currentList.at(0).cstatus, int(DownloadStatus::Failed));
        QVERIFY2(window->currentList.at(0).statusText.contains(reason), qPrintable(window->currentList.at(0).statusText));
    } else {
        // A new download is refused before any record is made; the reason is shown in a visible
        // message box, found among the top-level widgets and closed.
        window->starting(url, downloadDir(), QStringLiteral("report.pdf"), 1);
        QVERIFY(window->currentList.isEmpty());
        QMessageBox *box = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *candidate = qobject_cast<QMessageBox *>(widget))
                box = candidate->isVisible() ? candidate : box;
        }
        QVERIFY(box);
        QCOMPARE(box->text(), reason);
        box->close();
    }
    // In both rows slot 0's worker is never taken.
    QVERIFY(window->slotWorker[0]->free);
}

void TestListRoad::existingFileRules_data()
{
    // The radio button's object name picks what happens when the file exists: Rename numbers the
    // name, Overwrite keeps it and skip starts nothing.
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("expectedName");
    QTest::newRow("rename") << "Rename" << "f(1).bin";
    QTest::newRow("overwrite") << "Overwrite" << "f.bin";
    QTest::newRow("skip") << "skip" << "";
}

void TestListRoad::existingFileRules()
{
    QFETCH(QString, choice);
    QFETCH(QString, expectedName);
    server.setRoute("/f.bin", TestHttpRoute::content(TestPayload::bytes(1000)));
    // An empty f.bin is made before the start so the existing-file rule has something to act on.
    QFile existing(downloadDir() + QStringLiteral("/f.bin"));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    window->settings.findChild<QRadioButton *>(choice)->setChecked(true);

    window->starting(serverUrl(QStringLiteral("/f.bin")), downloadDir(), QStringLiteral("f.bin"), 1);
    if (expectedName.isEmpty()) {
        QVERIFY(window->currentList.isEmpty());
        QVERIFY(window->slotWorker[0]->free);
        return;
    }
    QCOMPARE(window->currentList.size(), 1);
    QCOMPARE(window->currentList.at(0).fname, expectedName);
    // The full path is the folder, QDir::separator and the chosen name.
    QCOMPARE(window->currentList.at(0).furl, downloadDir() + QDir::separator() + expectedName);
    waitForStatus(0, DownloadStatus::Completed);
}

void TestListRoad::nameOfAnUnwrittenDownloadIsNotShared_data()
{
    // Unlike existingFileRules the name is held by a Running record with no file yet: Overwrite
    // must still choose f(1).bin, and skip still starts nothing.
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("expectedName");
    QTest::newRow("rename") << "Rename" << "f(1).bin";
    QTest::newRow("overwrite never writes into another download's file") << "Overwrite" << "f(1).bin";
    QTest::newRow("skip") << "skip" << "";
}

void TestListRoad::nameOfAnUnwrittenDownloadIsNotShared()
{
    QFETCH(QString, choice);
    QFETCH(QString, expectedName);
    server.setRoute("/f.bin", TestHttpRoute::content(TestPayload::bytes(1000)));
    window->settings.findChild<QRadioButton *>(choice)->setChecked(true);
    // Started a moment ago; its first reply, and so its file, has not come yet.
    window->currentList << record(QStringLiteral("f.bin"), DownloadStatus::Running);

    window->starting(serverUrl(QStringLiteral("/f.bin")), downloadDir(), QStringLiteral("f.bin"), 1);
    if (expectedName.isEmpty()) {
        QCOMPARE(window->currentList.size(), 1);
        QVERIFY(window->slotWorker[0]->free);
        return;
    }
    QCOMPARE(window->currentList.size(), 2);
    QCOMPARE(window->currentList.at(0).fname, expectedName);
    waitForStatus(0, DownloadStatus::Completed);
    // f.bin never appears: the new download wrote only f(1).bin, and the listed Running record has
    // no worker writing it.
    QVERIFY(!QFileInfo::exists(downloadDir() + QStringLiteral("/f.bin")));
}

void TestListRoad::restartNeverTakesAnotherFile_data()
{
    // runningTwin puts a Running record of the same name in front; onDisk makes a file of zeros at
    // f.bin before the start.
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("runningTwin");
    QTest::addColumn<bool>("onDisk");
    QTest::addColumn<QString>("expectedName");
    // What the segment-state file notes as the download's own file: none,
    // the file on disk (made by a run a kill ended before the list knew),
    // or one the user has since replaced.
    QTest::addColumn<QString>("note");
    QTest::newRow("redownload keeps its own file")
        << int(DownloadStatus::Redownloading) << false << true << "f.bin" << "its own";
    // That it once wrote a file proves nothing: the user may have put one
    // there since, and without a note nothing tells them apart.
    QTest::newRow("redownload without a note goes beside")
        << int(DownloadStatus::Redownloading) << false << true << "f(1).bin" << "none";
    QTest::newRow("redownload beside a running twin")
        << int(DownloadStatus::Redownloading) << true << false << "f(1).bin" << "none";
    QTest::newRow("redownload beside a file put there after a kill")
        << int(DownloadStatus::Redownloading) << false << true << "f(1).bin" << "replaced";
    QTest::newRow("queued download finds the name taken on disk")
        << int(DownloadStatus::Queued) << false << true << "f(1).bin" << "none";
    QTest::newRow("queued download with the name free") << int(DownloadStatus::Queued) << false << false << "f.bin"
                                                        << "none";
    QTest::newRow("queued download killed after it made its file")
        << int(DownloadStatus::Queued) << false << true << "f.bin" << "its own";
    QTest::newRow("queued download beside a file put there after a kill")
        << int(DownloadStatus::Queued) << false << true << "f(1).bin" << "replaced";
}

void TestListRoad::restartNeverTakesAnotherFile()
{
    QFETCH(int, status);
    QFETCH(bool, runningTwin);
    QFETCH(bool, onDisk);
    QFETCH(QString, expectedName);
    QFETCH(QString, note);
    // 1000 bytes made with seed 3; the earlier file is zeros of the same length, so contents tell
    // the two apart.
    const QByteArray payload = TestPayload::bytes(1000, 3);
    server.setRoute("/f.bin", TestHttpRoute::content(payload));
    const QString path = downloadDir() + QStringLiteral("/f.bin");
    if (runningTwin)
        window->currentList << record(QStringLiteral("f.bin"), DownloadStatus::Running);
    window->currentList << record(QStringLiteral("f.bin"), status);
    // The restarted record is the last one appended, and starting fills that record in place
    // instead of adding one.
    CurrentDownloads *restarted = &window->currentList.last();
    restarted->durl = serverUrl(QStringLiteral("/f.bin"));
    // A fixed id, the key under which its note is written and looked up.
    restarted->downId = QStringLiteral("13-12-2026 10:00:00f.bin");
    // Only this row's notes: another row's run of the same id is not this one's.
    QFile::remove(window->dataFolder + QStringLiteral("/dataSegments"));
    if (onDisk) {
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write(QByteArray(payload.size(), '\0'));
        earlier.flush();
        // Unless the row says none, a note records the identity of the file just written, marking
        // it as this download's own.
        if (note != QLatin1String("none"))
            QVERIFY(SegmentRecord::noteFile(window->dataFolder, restarted->downId, SafeFileOpen::identityOf(earlier)));
    }
    if (note == QLatin1String("replaced")) {
        // Replaced: the noted file is removed and another written at the same path, so its
        // identity no longer matches the note.
        QVERIFY(QFile::remove(path));
        QFile users(path);
        QVERIFY(users.open(QIODevice::WriteOnly));
        users.write("earlier");
    }
    // A redownload wrote the file in its earlier run; a queued download never ran.
    restarted->fileWritten = status == DownloadStatus::Redownloading;

    // The record is restarted in place and stays the last in the list, which the index below
    // relies on.
    window->starting(restarted->durl, downloadDir(), restarted->fname, 1, 1, restarted);
    const int index = window->currentList.size() - 1;
    waitForStatus(index, DownloadStatus::Completed);
    // Beside what else stands at its name, as the window or its worker found it.
    QCOMPARE(window->currentList.at(index).fname, expectedName);
    QCOMPARE(readFile(downloadDir() + QLatin1Char('/') + expectedName), payload);
    // Nothing is left at the name but the download or what was there before it.
    if (onDisk && expectedName != QLatin1String("f.bin"))
        QCOMPARE(readFile(path), note == QLatin1String("replaced") ? QByteArray("earlier")
                                                                    : QByteArray(payload.size(), '\0'));
}

void TestListRoad::controlCharactersNeverReachTheDisk()
{
    // The existence check saw "important\0.txt" while the file opened was
    // "important": a user's file was replaced.
    const QByteArray content = TestPayload::bytes(2000, 4);
    // The route's path keeps the encoded NUL, so the URL's last part decodes to a name with a NUL
    // inside it.
    server.setRoute("/important%00.txt", TestHttpRoute::content(content));
    // A user's file named important, the part of the name before the NUL, which must survive the
    // download.
    QFile important(downloadDir() + QStringLiteral("/important"));
    QVERIFY(important.open(QIODevice::WriteOnly));
    important.write("the user's own");
    important.close();

    const QString url = serverUrl(QStringLiteral("/important%00.txt"));
    QCOMPARE(window->generateFileName(url), QStringLiteral("important.txt"));
    // The name handed to starting holds a real NUL and ends with the control character 0x1f; both
    // are removed, giving important.txt.
    window->starting(url, downloadDir(), QStringLiteral("important") + QChar(0) + QStringLiteral(".txt\x1f"), 1);
    QCOMPARE(window->currentList.size(), 1);
    QCOMPARE(window->currentList.at(0).fname, QStringLiteral("important.txt"));
    waitForStatus(0, DownloadStatus::Completed);
    QVERIFY(important.open(QIODevice::ReadOnly));
    QCOMPARE(important.readAll(), QByteArray("the user's own"));
    QFile downloaded(downloadDir() + QStringLiteral("/important.txt"));
    QVERIFY(downloaded.open(QIODevice::ReadOnly));
    QCOMPARE(downloaded.readAll(), content);
}

void TestListRoad::simultaneousDownloadsOfOneNameKeepTheirFiles()
{
    // The server renames each to one name: every worker picks a new name for
    // it while the others have not written theirs yet.
    const QByteArray content = TestPayload::bytes(20000, 6);
    // Every reply names its file five.bin, so all five workers take the same server-given name
    // while none has written a file yet.
    TestHttpRoute named = TestHttpRoute::content(content);
    named.contentDisposition = "attachment; filename=\"five.bin\"";
    server.setRoute("/five.bin", named);
    const int count = 5;
    // Five starts in a row, all within the five concurrent slots init allows.
    for (int i = 0; i < count; ++i)
        window->starting(serverUrl(QStringLiteral("/five.bin")), downloadDir(), QStringLiteral("five.bin"), 1);
    QCOMPARE(window->currentList.size(), count);

    QSet<QString> paths;
    for (int i = 0; i < count; ++i) {
        waitForStatus(i, DownloadStatus::Completed);
        paths << window->currentList.at(i).furl;
    }
    // Five different paths, each with the full content, and exactly five files in the folder.
    QCOMPARE(paths.size(), count);
    for (const QString &path : qAsConst(paths)) {
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        QCOMPARE(file.readAll(), content);
    }
    QCOMPARE(QDir(downloadDir()).entryList(QDir::Files).size(), count);
}

void TestListRoad::renamedDownloadLeavesAHeldNameAlone()
{
    // The first download's reply is held back: its name is taken, its file
    // not yet written.
    QTcpServer held;
    // A plain TCP server that accepts the connection and never answers, so the first download
    // keeps its name without writing a file.
    QVERIFY(held.listen(QHostAddress::LocalHost));
    // Started as same(1).bin; the wait for its connection shows its worker reached the server.
    window->starting(QStringLiteral("http://127.0.0.1:%1/held").arg(held.serverPort()), downloadDir(),
                     QStringLiteral("same(1).bin"), 1);
    QTRY_VERIFY_WITH_TIMEOUT(held.hasPendingConnections(), 10000);
    QTcpSocket *heldConnection = held.nextPendingConnection();

    const QByteArray content = TestPayload::bytes(3000, 8);
    TestHttpRoute named = TestHttpRoute::content(content);
    named.contentDisposition = "attachment; filename=\"same.bin\"";
    server.setRoute("/named", named);
    // The server renames the second download to same.bin; the numbered name passes over
    // same(1).bin, held though unwritten, and becomes same(2).bin, at index 0 since new records go
    // to the front.
    window->starting(serverUrl(QStringLiteral("/named")), downloadDir(), QStringLiteral("named"), 1);
    waitForStatus(0, DownloadStatus::Completed);
    QCOMPARE(window->currentList.at(0).fname, QStringLiteral("same(2).bin"));

    const QByteArray heldContent = TestPayload::bytes(2500, 9);
    // The held reply is written by hand: status line, length, close, blank line, then the body.
    heldConnection->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(heldContent.size())
                          + "\r\nConnection: close\r\n\r\n" + heldContent);
    // The first download is index 1 now; it completes into same(1).bin with the held content, and
    // the second's file is unchanged.
    waitForStatus(1, DownloadStatus::Completed);
    QFile first(downloadDir() + QStringLiteral("/same(1).bin"));
    QVERIFY(first.open(QIODevice::ReadOnly));
    QCOMPARE(first.readAll(), heldContent);
    QFile second(downloadDir() + QStringLiteral("/same(2).bin"));
    QVERIFY(second.open(QIODevice::ReadOnly));
    QCOMPARE(second.readAll(), content);
}

void TestListRoad::heldPathsFollowChangesOfTheList_data()
{
    // change says what is done to the list between two holdListedPaths calls, probe names the file
    // looked up afterwards and held says whether it must still be held.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("probe");
    QTest::addColumn<bool>("held");
    QTest::newRow("unchanged") << "none" << "a.zip" << true;
    QTest::newRow("renamed: old name free") << "rename" << "a.zip" << false;
    QTest::newRow("renamed: new name held") << "rename" << "named.zip" << true;
    QTest::newRow("completed") << "complete" << "a.zip" << false;
    QTest::newRow("failed") << "fail" << "a.zip" << false;
    QTest::newRow("deleted") << "delete" << "a.zip" << false;
    // done.zip is Completed and holds nothing until it turns Redownloading.
    QTest::newRow("redownloaded") << "redownload" << "done.zip" << true;
    QTest::newRow("moved in the queue") << "move" << "a.zip" << true;
    QTest::newRow("moved, then completed") << "move and complete" << "a.zip" << false;
    // A new id on a.zip keeps its hold; once it completes under that id, the hold is released.
    QTest::newRow("given a new id") << "new id" << "a.zip" << true;
    QTest::newRow("new id, then completed") << "new id and complete" << "a.zip" << false;
    // Deleting a.zip must leave b.zip's hold in place.
    QTest::newRow("other records kept") << "delete" << "b.zip" << true;
}

// The list's held paths are looked up again only for records that changed:
// every kind of change must still reach both the window's own check and the
// registry the workers consult.
void TestListRoad::heldPathsFollowChangesOfTheList()
{
    QFETCH(QString, change);
    QFETCH(QString, probe);
    QFETCH(bool, held);

    QList<CurrentDownloads> &list = window->currentList;
    // a.zip is Queued, b.zip Paused, done.zip Completed and c.zip PausedAtExit; the first
    // holdListedPaths records the holds as the list stands.
    list = {record("a.zip", DownloadStatus::Queued), record("b.zip", DownloadStatus::Paused),
            record("done.zip", DownloadStatus::Completed), record("c.zip", DownloadStatus::PausedAtExit)};
    window->holdListedPaths();
    const auto indexOf = [&list](const QString &name) {
        for (int i = 0; i < list.size(); ++i) {
            if (list.at(i).fname == name)
                return i;
        }
        return -1;
    };
    // Moves happen first, so a combined change acts on the moved record; indexOf finds it by name
    // wherever it went.
    if (change.startsWith(QLatin1String("move")))
        list.move(indexOf("a.zip"), list.size() - 1);
    if (change.startsWith(QLatin1String("new id")))
        list[indexOf("a.zip")].downId = QStringLiteral("another id");
    if (change == "rename") {
        CurrentDownloads &renamed = list[indexOf("a.zip")];
        renamed.fname = QStringLiteral("named.zip");
        renamed.furl = downloadDir() + QStringLiteral("/named.zip");
    } else if (change.endsWith(QLatin1String("complete"))) {
        list[indexOf("a.zip")].cstatus = DownloadStatus::Completed;
    } else if (change == "fail") {
        list[indexOf("a.zip")].cstatus = DownloadStatus::Failed;
    } else if (change == "delete") {
        // Deletion goes through removeRecordAt, the window's own way to drop a record, not a plain
        // list removal.
        window->removeRecordAt(indexOf("a.zip"));
    } else if (change == "redownload") {
        list[indexOf("done.zip")].cstatus = DownloadStatus::Redownloading;
    }
    window->holdListedPaths();

    const QString path = downloadDir() + QLatin1Char('/') + probe;
    // The window's own check and ReservedPaths, asked with an empty owner, must give the same
    // answer.
    QCOMPARE(window->heldByUnfinishedDownload(path), held);
    QCOMPARE(ReservedPaths::heldByOther(path, QString()), held);
    // A second look changes nothing.
    window->holdListedPaths();
    QCOMPARE(window->heldByUnfinishedDownload(path), held);
    QCOMPARE(ReservedPaths::heldByOther(path, QString()), held);
}

// However long the list, a download that is handed over, starts, waits for
// a slot, ends or fails touches its own record only: the held paths, the ids
// and the slots' rows are kept up to date as it goes, with no pass over the
// list, and they still tell the truth.
void TestListRoad::downloadsMakeNoPassOverTheList()
{
    QList<CurrentDownloads> &list = window->currentList;
    // Three hundred QueuedAtExit records, none running, each holding its name.
    for (int i = 0; i < 300; ++i)
        list << record(QStringLiteral("listed-%1.zip").arg(i), DownloadStatus::QueuedAtExit);
    window->showAllDownloads();
    window->holdListedPaths();
    window->currentListIds();
    // A save looks through the list once, for all the changes before it.
    window->listSaveDelay = 3600000;
    // wholeListPasses counts walks over the whole list and must be unchanged at the end; the
    // hour-long save delay keeps a save from walking the list during the test.
    const int passes = window->wholeListPasses;

    server.setRoute("/ends.bin", TestHttpRoute::content(TestPayload::bytes(2000, 12)));
    TestHttpRoute slow = TestHttpRoute::content(TestPayload::bytes(4000000, 13));
    // runs.bin is 4 MB sent at 20000 bytes a second, so those downloads are still running when
    // checked.
    slow.bytesPerSecond = 20000;
    server.setRoute("/runs.bin", slow);
    // Journaled as the program's hand-overs are, they need no list write
    // before their files.
    QTemporaryDir journalFolder;
    HandOverJournal journal(journalFolder.path());
    QVERIFY(journal.open());
    // Hand-overs are journaled here as the program's own are; the scope guard below is declared
    // after the journal and its folder, so it destroys the window before them.
    window->handOvers.useJournal(&journal);
    // Its workers tell the journal of their files: the window goes first.
    const auto windowFirst = qScopeGuard([this] { window.reset(); });
    // The message is the URL, the <*>-o== marker and the file name; the journal returns a token
    // and is synced before the window takes the hand-over.
    const auto handOver = [this, &journal](const QString &path, const QString &name) {
        const QString message = serverUrl(path) + QStringLiteral("<*>-o==") + name;
        const QString token = journal.append(message);
        QVERIFY(!token.isEmpty() && journal.sync());
        window->takeHandOver(token, message);
    };
    handOver(QStringLiteral("/ends.bin"), QStringLiteral("ends.bin"));
    // No route serves /missing.bin, so that download fails; the poll expects fails.bin at index 0
    // and ends.bin at index 1, newest first.
    handOver(QStringLiteral("/missing.bin"), QStringLiteral("fails.bin"));
    QTRY_VERIFY_WITH_TIMEOUT(list.at(0).cstatus == DownloadStatus::Failed
                                 && list.at(1).cstatus == DownloadStatus::Completed,
                             30000);
    // Five run, two wait for a slot, and one of those takes a listed name.
    for (int i = 0; i < 6; ++i)
        handOver(QStringLiteral("/runs.bin"), QStringLiteral("runs-%1.bin").arg(i));
    // listed-7.zip is held by a listed record, so this hand-over becomes listed-7(1).zip.
    handOver(QStringLiteral("/runs.bin"), QStringLiteral("listed-7.zip"));
    // 300 listed records, two that ended and seven running or waiting make 309.
    QCOMPARE(list.size(), 309);
    QCOMPARE(window->wholeListPasses, passes);

    QCOMPARE(list.at(0).fname, QStringLiteral("listed-7(1).zip"));
    // Index 1 is runs-5.bin, one of the two waiting for a slot.
    QCOMPARE(list.at(1).cstatus, int(DownloadStatus::Queued));
    // Running, waiting and listed names are held; the ended and failed ones are not.
    for (const QString &name : {"runs-0.bin", "runs-5.bin", "listed-7(1).zip", "listed-299.zip"})
        QVERIFY2(window->heldByUnfinishedDownload(downloadDir() + QLatin1Char('/') + name), qPrintable(name));
    for (const QString &name : {"ends.bin", "fails.bin"})
        QVERIFY2(!window->heldByUnfinishedDownload(downloadDir() + QLatin1Char('/') + name), qPrintable(name));
    QSet<QString> ids;
    for (const CurrentDownloads &listed : qAsConst(list))
        ids << listed.downId;
    // Every one of the 309 ids is different from the others.
    QCOMPARE(ids.size(), list.size());
    // Each slot's row in allRowOfSlot is either noRow or a record that uses that slot.
    for (int slot = 0; slot < DownloadSlot::count; ++slot) {
        const int row = window->allRowOfSlot[slot];
        QVERIFY(row == DownloadSlot::noRow || list.at(row).slotIndex == slot);
    }
    // Five downloads run, matching the five concurrent slots.
    QCOMPARE(window->currentDownloads(), 5);
    // And a look through the list finds what the index said.
    window->holdListedPaths();
    QVERIFY(window->heldByUnfinishedDownload(downloadDir() + QStringLiteral("/runs-5.bin")));
    QVERIFY(!window->heldByUnfinishedDownload(downloadDir() + QStringLiteral("/fails.bin")));
}

void TestListRoad::failedDownloadGivesUpItsName()
{
    // The login is refused: the download fails without a file, and its name
    // is free again for the next download.
    TestHttpRoute locked = TestHttpRoute::content(TestPayload::bytes(1000, 10));
    // The route asks for a basic login; the address gives none, so the authentication dialog
    // appears.
    locked.basicUser = "u";
    locked.basicPassword = "p";
    server.setRoute("/locked.bin", locked);
    window->starting(serverUrl(QStringLiteral("/locked.bin")), downloadDir(), QStringLiteral("locked.bin"), 1);
    QTRY_VERIFY_WITH_TIMEOUT(window->authenticationDialog.isVisible(), 30000);
    // Cancelling the dialog for the record's slot fails the download before any file exists.
    emit window->authenticationDialog.cancelDownload(window->currentList.at(0).slotIndex,
                                                      QStringLiteral("Authentication Failed!"));
    QCOMPARE(window->currentList.at(0).cstatus, int(DownloadStatus::Failed));
    QVERIFY(!QFileInfo::exists(downloadDir() + QStringLiteral("/locked.bin")));

    server.setRoute("/open.bin", TestHttpRoute::content(TestPayload::bytes(1000, 11)));
    // A second download under the same name gets locked.bin itself, not a numbered name, because
    // the failed record holds nothing.
    window->starting(serverUrl(QStringLiteral("/open.bin")), downloadDir(), QStringLiteral("locked.bin"), 1);
    QCOMPARE(window->currentList.size(), 2);
    QCOMPARE(window->currentList.at(0).fname, QStringLiteral("locked.bin"));
    waitForStatus(0, DownloadStatus::Completed);
}

// Gathers the text and tooltip of every cell in the downloads table and tableWidget_2, whose
// column 3 holds the segments' hosts.
QStringList TestListRoad::shownTexts() const
{
    QStringList texts;
    for (const QTableWidget *table : {window->ui->tableWidget, window->ui->tableWidget_2}) {
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                if (const QTableWidgetItem *item = table->item(row, column))
                    texts << item->text() << item->toolTip();
            }
        }
    }
    return texts;
}

void TestListRoad::loginIsNeverShown_data()
{
    // false: the login is in the address and the route asks for it; true: the address carries the
    // login, but segments break off and are then refused.
    QTest::addColumn<bool>("rangesRefused");
    QTest::newRow("segment rows of a running download") << false;
    QTest::newRow("reason of a refused segment") << true;
}

// An address with a login: each segment's row names the host and port alone,
// and no cell shows the password, not even in a network error that repeats
// the address.
void TestListRoad::loginIsNeverShown()
{
    QFETCH(bool, rangesRefused);
    const QByteArray content = TestPayload::bytes(1000000, 12);
    TestHttpRoute served = TestHttpRoute::content(content);
    served.bytesPerSecond = 200000;
    if (rangesRefused) {
        // The segments start, break off, and are refused when they try again.
        TestHttpRoute cut = TestHttpRoute::content(content);
        cut.dropAfterBytes = 20000;
        // The route's lasting answer is 503; setRouteOnce puts one full reply and replies cut
        // after 20000 bytes ahead of it, the cut one with a count of 3.
        server.setRoute("/private.bin", TestHttpRoute::statusOnly(503));
        server.setRouteOnce("/private.bin", served);
        server.setRouteOnce("/private.bin", cut, 3);
    } else {
        // In this row the server checks the same login the address carries.
        served.basicUser = "user";
        served.basicPassword = "secret";
        server.setRoute("/private.bin", served);
    }
    window->settings.ui->maxretries->setCurrentIndex(0);
    QUrl address = server.url(QStringLiteral("/private.bin"));
    // The login goes into the URL's user info, so every cell that shows the address must leave it
    // out.
    address.setUserInfo(QStringLiteral("user:secret"));
    window->starting(address.toString(), downloadDir(), QStringLiteral("private.bin"), 4);

    const QTableWidget *segments = window->ui->tableWidget_2;
    // Collects the non-empty host cells of the segments table, column 3.
    const auto hostCells = [segments] {
        QStringList hosts;
        for (int row = 0; row < segments->rowCount(); ++row) {
            const QTableWidgetItem *item = segments->item(row, 3);
            if (item && !item->text().isEmpty())
                hosts << item->text();
        }
        return hosts;
    };
    // At least two segment rows must show a host before the checks; each shows the host and port
    // alone.
    QTRY_VERIFY_WITH_TIMEOUT(hostCells().size() >= 2, 30000);
    for (const QString &host : hostCells())
        QCOMPARE(host, QStringLiteral("127.0.0.1:%1").arg(server.port()));
    QVERIFY2(!shownTexts().join(QLatin1Char('\n')).contains(QLatin1String("secret")),
             qPrintable(shownTexts().join(QLatin1String(" | "))));

    // A refused download ends Paused, a served one Completed; neither its status text nor any cell
    // may contain the password.
    waitForStatus(0, rangesRefused ? DownloadStatus::Paused : DownloadStatus::Completed);
    QVERIFY2(!window->currentList.at(0).statusText.contains(QLatin1String("secret")),
             qPrintable(window->currentList.at(0).statusText));
    QVERIFY2(!shownTexts().join(QLatin1Char('\n')).contains(QLatin1String("secret")),
             qPrintable(shownTexts().join(QLatin1String(" | "))));
}

// A download that never reached its server has done nothing: beside
// "0 bytes" its row shows 0%, not 100%, also once the list is loaded again,
// and so does a row that an earlier version stored with 100%.
void TestListRoad::neverConnectedShowsNoProgress()
{
    // Nothing answers on port 1 of the loopback host, so the download fails without connecting.
    window->starting(QStringLiteral("http://127.0.0.1:1/never.iso"), downloadDir(), QStringLiteral("never.iso"), 1);
    waitForStatus(0, DownloadStatus::Failed);
    QCOMPARE(cell(0, 3), QStringLiteral("0 bytes"));
    QCOMPARE(cell(0, 5), QStringLiteral("0%"));
    window->saveCurrentDownloads();

    // A new window loads the saved list, and the row still shows 0%.
    window.reset(new kestRune);
    QCOMPARE(window->currentList.size(), 1);
    QCOMPARE(cell(0, 0), QStringLiteral("never.iso"));
    QCOMPARE(cell(0, 5), QStringLiteral("0%"));

    // The window is destroyed before the store is edited, and the next window loads the edit;
    // record 0's stored 100% still shows as 0%.
    window.reset();
    QSettings(QStringLiteral("kestRune_ALLDOWN"), QStringLiteral("kestRune"))
        .setValue(QStringLiteral("0percent"), QStringLiteral("100%"));
    window.reset(new kestRune);
    QCOMPARE(cell(0, 5), QStringLiteral("0%"));
}

void TestListRoad::headerPrecedence_data()
{
    // mode picks how configureWorker sets up the worker: 0 a new download, 1 a restart of the
    // listed record, 2 a hard resume; the other columns are the headers the worker must end up
    // with.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("cookie");
    QTest::addColumn<QString>("referrer");
    QTest::addColumn<QString>("userAgent");
    // New: the download's options win over the site login; the login's user stays.
    QTest::newRow("new download") << 0 << "param=1" << "http://from/" << "Pref-Agent";
    // Restart: the record's cookie and user agent; its "unknown" referrer is never sent.
    QTest::newRow("restart") << 1 << "rec=1" << "http://from/" << "";
    QTest::newRow("hard resume") << 2 << "rec=1" << "" << "";
}

void TestListRoad::headerPrecedence()
{
    QFETCH(int, mode);
    QFETCH(QString, cookie);
    QFETCH(QString, referrer);
    QFETCH(QString, userAgent);

    SiteLoginStore &logins = window->settings.siteLogins;
    // One site login for the server's host with a scrambled password and a cookie, beside download
    // parameters carrying their own cookie, referrer and password.
    logins.sites = QStringList{QStringLiteral("http://127.0.0.1:%1").arg(server.port())};
    logins.users = QStringList{"siteuser"};
    logins.passwords = QStringList{Setting::scramblePassword(QStringLiteral("sitepw"))};
    logins.cookies = QStringList{"site=1"};
    window->settings.ui->userAgent->setText(QStringLiteral("Pref-Agent"));
    window->downloadParameters.cookieString = QStringLiteral("param=1");
    window->downloadParameters.referrer = QStringLiteral("http://from/");
    window->downloadParameters.password = QStringLiteral("parampw");

    // The record's cookie, its referrer unknown and its empty user agent are what restart and hard
    // resume draw on.
    CurrentDownloads saved = record(QStringLiteral("f.bin"), DownloadStatus::ResumingSaved);
    saved.cookie = QStringLiteral("rec=1");
    saved.referrer = QStringLiteral("unknown");
    saved.userAgent.clear();
    window->currentList << saved;
    const QString url = serverUrl(QStringLiteral("/f.bin"));
    // Mode 0 passes no record; the other modes pass the listed one.
    window->configureWorker(0, url, downloadDir(), QStringLiteral("f.bin"), downloadDir() + QStringLiteral("/f.bin"),
                            2, mode, mode == 0 ? nullptr : &window->currentList[0], nullptr);

    const DownloadThread *worker = window->slotWorker[0];
    QCOMPARE(QString::fromUtf8(worker->cookie.value()), cookie);
    QCOMPARE(QString::fromUtf8(worker->referrer), referrer);
    QCOMPARE(QString::fromUtf8(worker->userAgent), userAgent);
    // In every mode the user comes from the site login and the password from the download
    // parameters.
    QCOMPARE(worker->user.value(), QStringLiteral("siteuser"));
    QCOMPARE(worker->password.value(), QStringLiteral("parampw"));
    // The parameters' cookie replaces the site login's stored cookie, and the parameters' cookie
    // string is cleared once used.
    QCOMPARE(logins.cookies.first(), QStringLiteral("param=1"));
    QVERIFY(window->downloadParameters.cookieString.isEmpty());
}

void TestListRoad::siteLoginMatchesTheNormalisedHost_data()
{
    QTest::addColumn<QString>("storedSite");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("matches");
    QTest::newRow("www. on the download") << "example.com" << "http://www.example.com/f.bin" << true;
    QTest::newRow("www. on the site") << "www.example.com" << "https://example.com/f.bin" << true;
    QTest::newRow("other case") << "Example.COM" << "ftp://example.com/f.bin" << true;
    QTest::newRow("other host") << "example.com" << "http://example.org/f.bin" << false;
    QTest::newRow("subdomain") << "example.com" << "http://dl.example.com/f.bin" << false;
    // A bare host serves http, https and ftp, each on its usual port only.
    QTest::newRow("bare, usual port written") << "example.com" << "http://example.com:80/f.bin" << true;
    QTest::newRow("bare, other port") << "example.com" << "http://example.com:8080/f.bin" << false;
    QTest::newRow("bare, https port over http") << "example.com" << "http://example.com:443/f.bin" << false;
    QTest::newRow("bare with port") << "example.com:8080" << "https://example.com:8080/f.bin" << true;
    QTest::newRow("bare with port, usual port") << "example.com:8080" << "http://example.com/f.bin" << false;
    // A scheme written is the only one served; https never goes to http.
    QTest::newRow("https, https") << "https://example.com" << "https://example.com:443/f.bin" << true;
    QTest::newRow("https, http") << "https://example.com" << "http://example.com/f.bin" << false;
    QTest::newRow("https, http on 8080") << "https://example.com/" << "http://example.com:8080/x" << false;
    QTest::newRow("https, http on 443") << "https://example.com" << "http://example.com:443/f.bin" << false;
    QTest::newRow("https, other port") << "https://example.com" << "https://example.com:8443/f.bin" << false;
    QTest::newRow("https with port") << "https://example.com:8443/login" << "https://example.com:8443/f.bin"
                                     << true;
    QTest::newRow("http, https") << "http://example.com" << "https://example.com/f.bin" << false;
    QTest::newRow("ftp, ftp") << "ftp://www.example.com" << "ftp://example.com/f.bin" << true;
    QTest::newRow("ftp, http") << "ftp://example.com" << "http://example.com/f.bin" << false;
}

void TestListRoad::siteLoginMatchesTheNormalisedHost()
{
    QFETCH(QString, storedSite);
    QFETCH(QString, url);
    QFETCH(bool, matches);
    SiteLoginStore &logins = window->settings.siteLogins;
    logins.sites = QStringList{storedSite};
    logins.users = QStringList{"siteuser"};
    // The password is stored scrambled, and the worker must get the plain one back.
    logins.passwords = QStringList{Setting::scramblePassword(QStringLiteral("sitepw"))};
    logins.cookies = QStringList{""};

    // A new download with no record, so only the site login can give user and password.
    window->configureWorker(0, url, downloadDir(), QStringLiteral("f.bin"), downloadDir() + QStringLiteral("/f.bin"),
                            2, 0, nullptr, nullptr);
    const DownloadThread *worker = window->slotWorker[0];
    QCOMPARE(worker->user.value(), matches ? QStringLiteral("siteuser") : QString());
    QCOMPARE(worker->password.value(), matches ? QStringLiteral("sitepw") : QString());
}

void TestListRoad::siteCookieStaysWithItsScope_data()
{
    // Whether the login reaches the download, and which cookie the site login keeps after a
    // download brings its own.
    QTest::addColumn<QString>("storedSite");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("loginGiven");
    QTest::addColumn<QString>("storedCookie");
    QTest::newRow("https login, http download")
        << "https://example.com" << "http://example.com:8080/f.bin" << false << "site=1";
    QTest::newRow("https login, https download") << "https://example.com" << "https://example.com/f.bin" << true
                                                 << "param=1";
    QTest::newRow("bare login, http download") << "example.com" << "http://example.com/f.bin" << true << "param=1";
    // A cookie given over https is not kept where it would go out over http.
    QTest::newRow("bare login, https download") << "example.com" << "https://example.com/f.bin" << true << "site=1";
}

void TestListRoad::siteCookieStaysWithItsScope()
{
    QFETCH(QString, storedSite);
    QFETCH(QString, url);
    QFETCH(bool, loginGiven);
    QFETCH(QString, storedCookie);
    SiteLoginStore &logins = window->settings.siteLogins;
    logins.sites = QStringList{storedSite};
    logins.users = QStringList{"siteuser"};
    logins.passwords = QStringList{Setting::scramblePassword(QStringLiteral("sitepw"))};
    logins.cookies = QStringList{"site=1"};
    // Saved, so the second half can also check the copy on disk.
    logins.save();

    window->configureWorker(0, url, downloadDir(), QStringLiteral("f.bin"), downloadDir() + QStringLiteral("/f.bin"),
                            2, 0, nullptr, nullptr);
    const DownloadThread *worker = window->slotWorker[0];
    QCOMPARE(worker->user.value(), loginGiven ? QStringLiteral("siteuser") : QString());
    QCOMPARE(worker->password.value(), loginGiven ? QStringLiteral("sitepw") : QString());
    // When the login applies its cookie is sent; otherwise no cookie at all.
    QCOMPARE(QString::fromUtf8(worker->cookie.value()), loginGiven ? QStringLiteral("site=1") : QString());

    // A download's own cookie is sent; it replaces the stored one only where allowed.
    window->downloadParameters.cookieString = QStringLiteral("param=1");
    // Slot 1 gets a second new download with its own cookie string, which is sent in every row.
    window->configureWorker(1, url, downloadDir(), QStringLiteral("g.bin"), downloadDir() + QStringLiteral("/g.bin"),
                            2, 0, nullptr, nullptr);
    QCOMPARE(QString::fromUtf8(window->slotWorker[1]->cookie.value()), QStringLiteral("param=1"));
    QCOMPARE(logins.cookies, QStringList{storedCookie});
    SiteLoginStore stored;
    // A fresh store loaded from disk shows the same cookie as the one in memory.
    stored.load();
    QCOMPARE(stored.cookies, QStringList{storedCookie});
}

void TestListRoad::hardResumeWithoutSlotStaysHardResume()
{
    // One slot only, and slot 0 marked busy, so the hard resume cannot start yet.
    window->settings.ui->maxconcurr->setValue(1);
    window->slotWorker[0]->free = false;
    // A redownload waiting ahead of it must not take its place.
    window->currentList << record(QStringLiteral("again.bin"), DownloadStatus::Redownloading)
                        << record(QStringLiteral("saved.bin"), DownloadStatus::ResumingSaved);
    CurrentDownloads *saved = &window->currentList[1];
    // Started as a hard resume with no free slot, the saved record turns Queued and its id is
    // noted in queuedHardResumes.
    window->starting(saved->durl, downloadDir(), saved->fname, 2, 2, saved);
    QCOMPARE(saved->cstatus, int(DownloadStatus::Queued));
    QVERIFY(window->queuedHardResumes.contains(saved->downId));

    // Stored while it waits, it comes back as a saved download, not a fresh queue entry.
    window->saveCurrentDownloads();
    QSettings store(QStringLiteral("kestRune_ALLDOWN"), QStringLiteral("kestRune"));
    // The waiting hard resume is stored as PausedAtExit, while the Redownloading record ahead of
    // it keeps its status.
    QCOMPARE(store.value(QStringLiteral("1cstatus")).toInt(), int(DownloadStatus::PausedAtExit));
    QCOMPARE(store.value(QStringLiteral("0cstatus")).toInt(), int(DownloadStatus::Redownloading));

    // Started later from the queue, it resumes from its saved state.
    window->slotWorker[0]->free = true;
    // Started again with 1 where the first call passed 2, as a start from the queue; the noted id
    // makes the worker hard-resume anyway and is then dropped.
    window->starting(saved->durl, downloadDir(), saved->fname, 2, 1, saved);
    QVERIFY(window->slotWorker[0]->hardResumed);
    QVERIFY(window->queuedHardResumes.isEmpty());
    // The redownload ahead keeps its status; the saved record gets slot 0 and keeps its id.
    QCOMPARE(window->currentList.at(0).cstatus, int(DownloadStatus::Redownloading));
    QCOMPARE(window->currentList.at(1).slotIndex, 0);
    QCOMPARE(window->currentList.at(1).downId, QStringLiteral("01-02-2026 03:04:05saved.bin"));
}

// ----------------------------------------------------------------- completion

void TestListRoad::completionEntersHistoryAndStores()
{
    const QByteArray content = TestPayload::bytes(300000, 7);
    server.setRoute("/done.bin", TestHttpRoute::content(content));
    // With the history already at 100, the new entry pushes the oldest, old99, out.
    for (int i = 0; i < 100; ++i) {
        FinishedDownloads old;
        old.name = QStringLiteral("old%1").arg(i);
        window->finishedList << old;
    }
    // bin counts as Compressed, so the finished entry's category comes from its suffix.
    window->categoryRule.compressed = QStringList{"bin"};

    window->starting(serverUrl(QStringLiteral("/done.bin")), downloadDir(), QStringLiteral("done.bin"), 4);
    // Right after starting, before any reply, the record shows Starting ....
    QCOMPARE(window->currentList.at(0).statusText, QStringLiteral("Starting ..."));
    waitForStatus(0, DownloadStatus::Completed);

    QFile file(downloadDir() + QStringLiteral("/done.bin"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), content);
    const CurrentDownloads &done = window->currentList.at(0);
    QCOMPARE(done.statusText, QStringLiteral("Completed!"));
    // The downloaded size equals the size, the record has no slot and slot 0's worker is free.
    QCOMPARE(done.fdownloaded, done.fsize);
    QCOMPARE(done.slotIndex, int(DownloadSlot::none));
    QVERIFY(window->slotWorker[0]->free);

    QCOMPARE(window->finishedList.size(), 100);
    QCOMPARE(window->finishedList.first().name, QStringLiteral("done.bin"));
    QCOMPARE(window->finishedList.first().fcategory, QStringLiteral("Compressed"));
    // old98 is last, since old99 was dropped to keep 100 entries.
    QCOMPARE(window->finishedList.last().name, QStringLiteral("old98"));

    // The completion handed the history and the list to their writers; both land in their own time.
    QTRY_VERIFY_WITH_TIMEOUT(!window->listSavePending(), 30000);
    // After the poll for the deferred list write, the history store is read back: 100 entries with
    // done.bin first, its full path stored, and old98 last.
    QSettings history(QStringLiteral("kestRune_FINDOWN"), QStringLiteral("kestRune"));
    QCOMPARE(history.value(QStringLiteral("finLength")).toInt(), 100);
    QCOMPARE(history.value(QStringLiteral("0name")).toString(), QStringLiteral("done.bin"));
    QCOMPARE(history.value(QStringLiteral("0fileUrl")).toString(), file.fileName());
    QCOMPARE(history.value(QStringLiteral("99name")).toString(), QStringLiteral("old98"));
    QSettings list(QStringLiteral("kestRune_ALLDOWN"), QStringLiteral("kestRune"));
    // The list store holds the one record; the status read next uses -1 as its default, so a
    // missing key cannot pass for Completed's 0.
    QCOMPARE(list.value(QStringLiteral("currLength")).toInt(), 1);
    QCOMPARE(list.value(QStringLiteral("0fname")).toString(), QStringLiteral("done.bin"));
    // Completed is 0, as a missing status would read.
    QCOMPARE(list.value(QStringLiteral("0cstatus"), -1).toInt(), int(DownloadStatus::Completed));

    window->finishedList.clear();
    window->loadFinishedDownloads();
    QCOMPARE(window->finishedList.size(), 100);
    // Loaded again, the history keeps its order: done.bin first, old0 second.
    QCOMPARE(window->finishedList.at(1).name, QStringLiteral("old0"));
}

void TestListRoad::queuedDownloadStartsWhenTheRunningOneCompletes()
{
    const QByteArray first = TestPayload::bytes(200000, 1);
    const QByteArray second = TestPayload::bytes(150000, 2);
    // first.bin is held to 400000 bytes a second so it is still running when second.bin is
    // started.
    TestHttpRoute slow = TestHttpRoute::content(first);
    slow.bytesPerSecond = 400000;
    server.setRoute("/first.bin", slow);
    server.setRoute("/second.bin", TestHttpRoute::content(second));
    window->settings.ui->maxconcurr->setValue(1);

    // With one slot the second start is queued at index 0 and slot 1's worker stays free.
    window->starting(serverUrl(QStringLiteral("/first.bin")), downloadDir(), QStringLiteral("first.bin"), 1);
    window->starting(serverUrl(QStringLiteral("/second.bin")), downloadDir(), QStringLiteral("second.bin"), 1);
    QCOMPARE(window->currentList.size(), 2);
    QCOMPARE(window->currentList.at(0).fname, QStringLiteral("second.bin"));
    QCOMPARE(window->currentList.at(0).cstatus, int(DownloadStatus::Queued));
    QVERIFY(window->slotWorker[1]->free);

    // first.bin, at index 1, completes first; its completion starts the queued second.bin.
    waitForStatus(1, DownloadStatus::Completed);
    waitForStatus(0, DownloadStatus::Completed);
    QFile file(downloadDir() + QStringLiteral("/second.bin"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), second);
    QCOMPARE(window->finishedList.size(), 2);
    // second.bin finished last, so it heads the history.
    QCOMPARE(window->finishedList.first().name, QStringLiteral("second.bin"));
}

void TestListRoad::unknownSizeTakesTheSizeOnDisk()
{
    TestHttpRoute unsized = TestHttpRoute::content(TestPayload::bytes(3000, 5));
    // Chunked framing sends no length, so the size is unknown until the download ends.
    unsized.framing = TestHttpRoute::Framing::Chunked;
    server.setRoute("/unsized.bin", unsized);

    window->starting(serverUrl(QStringLiteral("/unsized.bin")), downloadDir(), QStringLiteral("unsized.bin"), 4);
    waitForStatus(0, DownloadStatus::Completed);
    const CurrentDownloads &done = window->currentList.at(0);
    // 3000 bytes on disk show as 2.9 KB: 3000 / 1024 is about 2.93, shown to one decimal, in the
    // record and the history alike.
    QCOMPARE(done.fsize, QStringLiteral("2.9 KB"));
    QCOMPARE(done.fdownloaded, done.fsize);
    QCOMPARE(window->finishedList.first().size, done.fsize);
    QCOMPARE(QFileInfo(downloadDir() + QStringLiteral("/unsized.bin")).size(), qint64(3000));
}

void TestListRoad::completionKeepsHistoryViewFiltered()
{
    window->categoryRule.videos = QStringList{"mp4"};
    FinishedDownloads archive;
    archive.name = QStringLiteral("old.zip");
    archive.fcategory = QStringLiteral("Compressed");
    window->finishedList << archive;
    // clip.mp4 runs in slot 4 with a size of 2 KB; listed-only.zip is a Completed record never
    // entered in the history.
    window->currentList << record(QStringLiteral("clip.mp4"), DownloadStatus::Running, 4)
                        << record(QStringLiteral("listed-only.zip"), DownloadStatus::Completed);
    window->currentList[0].fsize = QStringLiteral("2 KB");
    // mapAllRows builds the slot-to-row maps the handlers below use to find clip.mp4's record.
    window->mapAllRows();
    // The worker gets the name and paths that completion reads when it files the download.
    DownloadThread *worker = window->slotWorker[4];
    worker->fileName = QStringLiteral("clip.mp4");
    worker->fullPath = downloadDir() + QStringLiteral("/clip.mp4");
    worker->saveDir = downloadDir();

    QTreeWidget *tree = window->ui->treeWidget;
    tree->setCurrentItem(tree->findItems(QStringLiteral("Finished"), Qt::MatchExactly | Qt::MatchRecursive).first());
    window->actionTreeItem_clicked();
    // Hashing the finished file leaves the history view as it is.
    window->calculatingHash(4);
    QCOMPARE(cell(0, 0), QStringLiteral("old.zip"));
    // The Finished view shows only old.zip, since listed-only.zip is not in the history.
    QVERIFY(cell(1, 0).isEmpty());

    tree->setCurrentItem(tree->findItems(QStringLiteral("Videos"), Qt::MatchExactly | Qt::MatchRecursive).first());
    window->actionTreeItem_clicked();
    // The Videos view starts empty.
    QVERIFY(cell(0, 0).isEmpty());

    // doneEntry enters clip.mp4 into the history as Videos and redraws the filtered view, where it
    // is now the only row, with its 2 KB size.
    window->doneEntry(4);
    QCOMPARE(cell(0, 0), QStringLiteral("clip.mp4"));
    QCOMPARE(cell(0, 1), QStringLiteral("2 KB"));
    QVERIFY(cell(1, 0).isEmpty());
    QCOMPARE(window->currentList.at(0).fdownloaded, QStringLiteral("2 KB"));
    QCOMPARE(window->finishedList.first().fcategory, QStringLiteral("Videos"));
    // The slot's worker is freed and the finished one kept among retiredWorkers.
    QVERIFY(window->slotWorker[4]->free);
    QVERIFY(window->retiredWorkers.contains(worker));
}

// ------------------------------------------------------------ message intake

void TestListRoad::messageStartsAtOnceInCategoryFolder()
{
    server.setRoute("/video", TestHttpRoute::content(TestPayload::bytes(2000)));
    window->categoryRule.videos = QStringList{"mp4"};
    // CategDown on: files go into a category folder under the base folder, which does not exist
    // yet.
    window->settings.ui->CategDown->setChecked(true);
    const QString base = downloadDir() + QStringLiteral("/not/yet");
    window->settings.ui->savefilesto->setText(base);

    // The message is the URL, an -o name in single quotes and an -r referrer, each after a <*>
    // separator; the quotes do not reach the file name.
    window->startDownloadFromBrowser(serverUrl(QStringLiteral("/video")) + QStringLiteral("<*>-o=='clip.mp4'<*>-r==http://ref/"));
    QCOMPARE(window->currentList.size(), 1);
    const CurrentDownloads &started = window->currentList.at(0);
    QCOMPARE(started.fname, QStringLiteral("clip.mp4"));
    // The folder is the base plus the category, joined with QDir::separator, and it exists once
    // the file is written.
    QCOMPARE(started.flocation, base + QDir::separator() + QStringLiteral("Videos"));
    QCOMPARE(started.referrer, QStringLiteral("http://ref/"));
    waitForStatus(0, DownloadStatus::Completed);
    QVERIFY(QFileInfo::exists(base + QStringLiteral("/Videos/clip.mp4")));
}

void TestListRoad::messageRouting()
{
    // A video id with the grabber off has no effect at all.
    window->grabberOn = false;
    // The -g marker follows the URL after the <*> separator and carries the video id.
    window->startDownloadFromBrowser(QStringLiteral("http://127.0.0.1:1/v<*>-g==abcdefghijk"));
    QVERIFY(window->currentList.isEmpty());
    QVERIFY(!window->newDownloadDialog.isVisible());

    // With the grabber on the id goes to the lookup (marked busy here, so no
    // request leaves the machine) and nothing is downloaded.
    window->grabberOn = true;
    // browserLookupBusy keeps the lookup from sending; lastUrl still records the URL in front of
    // the markers.
    window->browserLookupBusy = true;
    window->startDownloadFromBrowser(QStringLiteral("http://127.0.0.1:1/v<*>-g==abcdefghijk"));
    QVERIFY(window->currentList.isEmpty());
    QVERIFY(!window->newDownloadDialog.isVisible());
    QCOMPARE(window->lastUrl, QStringLiteral("http://127.0.0.1:1/v"));

    // With the New Download dialog asked for, the message goes there; an
    // empty download folder falls back to the default one.
    window->settings.ui->shwstdd->setChecked(true);
    window->settings.ui->savefilesto->clear();
    // -s gives the size in bytes, and 2048 shows as 2 KB.
    window->startDownloadFromBrowser(QStringLiteral("http://127.0.0.1:1/a.iso<*>-s==2048"));
    QVERIFY(window->newDownloadDialog.isVisible());
    QCOMPARE(window->defaultSaveFolder, QDir::homePath() + QStringLiteral("/KestRune"));
    QCOMPARE(window->receivedSize, QStringLiteral("2 KB"));
    QCOMPARE(window->lastUrl, QStringLiteral("http://127.0.0.1:1/a.iso"));

    // Held while the dialog is open, without touching the shown download's
    // options; its size text does not linger.
    window->downloadParameters.referrer = QStringLiteral("kept");
    // Two more messages arrive while the dialog is open and are held; the shown download's
    // referrer stays kept and receivedSize is cleared.
    window->startDownloadFromBrowser(QStringLiteral("http://127.0.0.1:1/b.iso<*>-r==other"));
    window->startDownloadFromBrowser(QStringLiteral("http://127.0.0.1:1/c.iso"));
    QVERIFY(window->receivedSize.isEmpty());
    QCOMPARE(window->downloadParameters.referrer, QStringLiteral("kept"));
    QVERIFY(window->currentList.isEmpty());

    // Each held message gets the dialog in turn once it closes, so none is lost.
    window->newDownloadDialog.close();
    QTRY_VERIFY(window->newDownloadDialog.isVisible());
    // The first held message takes the dialog with its own -r referrer; c.iso follows it, and none
    // is left waiting.
    QCOMPARE(window->lastUrl, QStringLiteral("http://127.0.0.1:1/b.iso"));
    QCOMPARE(window->downloadParameters.referrer, QStringLiteral("other"));
    window->newDownloadDialog.close();
    QTRY_COMPARE(window->lastUrl, QStringLiteral("http://127.0.0.1:1/c.iso"));
    QVERIFY(window->newDownloadDialog.isVisible());
    window->newDownloadDialog.close();
    QCOMPARE(window->handOvers.waitingCount(), 0);
}

// With "All downloads should go into single directory" a link from the
// browser shown in the New Download dialog goes into the download folder
// itself, as one added by hand does: the dialog gets the preference before
// every showing, not only from Add URL.
void TestListRoad::messageInTheDialogKeepsTheSingleFolder()
{
    // The window is rebuilt after preferences are seeded in the store, so the dialog must take
    // AllDownSamDir from the loaded preferences.
    window.reset();
    environment->seedPreferences({{QStringLiteral("savefilesto"), downloadDir()},
                                  {QStringLiteral("AllDownSamDir"), true},
                                  {QStringLiteral("CategDown"), false},
                                  {QStringLiteral("shwstdd"), true}});
    window.reset(new kestRune);
    QVERIFY(window->settings.ui->AllDownSamDir->isChecked());
    // Argument 1 of startDownloading is the folder the dialog confirms.
    QSignalSpy confirmed(&window->newDownloadDialog, &startDownload::startDownloading);

    window->startDownloadFromBrowser(QStringLiteral("http://127.0.0.1:1/setup.zip"));
    QVERIFY(window->newDownloadDialog.isVisible());
    // The dialog's ok button is found by its object name and clicked.
    window->newDownloadDialog.findChild<QAbstractButton *>(QStringLiteral("ok"))->click();
    QCOMPARE(confirmed.count(), 1);
    QCOMPARE(confirmed.first().at(1).toString(), downloadDir());
    QCOMPARE(window->currentList.at(0).flocation, downloadDir());
    // The record goes into the download folder, and no Compressed category folder appears for
    // setup.zip.
    QVERIFY(!QFileInfo::exists(downloadDir() + QStringLiteral("/Compressed")));
}

void TestListRoad::renewalWindowTakesOnlyItsOwnMessage()
{
    window->settings.ui->shwstdd->setChecked(true);
    // The renewal window is opened for a download at one host with no cookie and no referrer.
    window->refreshDialog.showDialog(QStringLiteral("http://127.0.0.1:1/old"), QString(), QString());
    Ui::refreshDownload *renewal = window->refreshDialog.ui;

    // Another host and no referrer to compare: the window is left alone.
    window->startDownloadFromBrowser(QStringLiteral("http://127.0.0.2:1/x<*>-c==c=1"));
    QCOMPARE(renewal->url->text(), QStringLiteral("http://127.0.0.1:1/old"));
    // With shwstdd on, that message opened the New Download dialog instead; it is hidden before
    // the next message.
    QVERIFY(window->newDownloadDialog.isVisible());
    window->newDownloadDialog.hide();

    // A message from the renewal window's host fills its URL and the cookie from the -c marker and
    // enables resume, and the New Download dialog stays hidden.
    window->startDownloadFromBrowser(QStringLiteral("http://127.0.0.1:1/new<*>-c==c=2"));
    QCOMPARE(renewal->url->text(), QStringLiteral("http://127.0.0.1:1/new"));
    QCOMPARE(renewal->cookieString->text(), QStringLiteral("c=2"));
    QVERIFY(renewal->resume->isEnabled());
    QVERIFY(window->refreshDialog.isVisible());
    QVERIFY(!window->newDownloadDialog.isVisible());
}

// QTEST_MAIN creates the application object and runs each private slot as a test, with init and
// cleanup around every one.
QTEST_MAIN(TestListRoad)
#include "tst_listroad.moc"

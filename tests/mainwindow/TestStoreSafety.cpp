/*
 * Checks the window's stores on disk. Files holding secrets end up 0600 in 0700 folders, even over
 * looser ones. A failed write is reported once through StoreWriteReport::writeFailed with its own
 * cause, and the earlier content stays. Damaged list and history files still yield every complete
 * record and are copied aside to ".damaged". FileSizeLimit makes a write fail as a full disk
 * would, and damaged() derives each broken file from an intact one. Stores go to the folder held
 * in home, which initTestCase isolates and seeds.
 */
#include "PersistenceTestSupport.h"

#include "mainwindow/SegmentStateFile.h"
#include "settings/StoreWriteReport.h"
#include "ui_Setting.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace PersistenceTestSupport;

// The window's stores on disk: who may read them, and what happens when one
// cannot be written.
class TestStoreSafety : public QObject
{
    Q_OBJECT

private:
    // Handed to isolate in initTestCase; it lives as long as the test object, so every test works
    // within it.
    QTemporaryDir home;

    // Only asks QSettings for the file it would use for this organisation and application; opening
    // it writes nothing.
    static QString storePath(const char *organisation, const char *application = "kestRune")
    {
        return QSettings(QString::fromLatin1(organisation), QString::fromLatin1(application)).fileName();
    }

    static mode_t modeOf(const QString &path)
    {
        struct stat info = {};
        return stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
    }

    // Files may grow to `bytes` at most until the object goes; a longer write
    // fails (EFBIG) as on a full disk, for root as well.
    class FileSizeLimit
    {
    public:
        explicit FileSizeLimit(rlim_t bytes)
        {
            // The old limits are saved before the change so the destructor can put them back.
            getrlimit(RLIMIT_FSIZE, &saved);
            // With SIGXFSZ ignored, a write past the limit fails with EFBIG and does not end the
            // process.
            previousHandler = signal(SIGXFSZ, SIG_IGN);
            rlimit limited = saved;
            // Only the soft limit is lowered. The hard limit stays, so the destructor can raise
            // the soft one again without privilege.
            limited.rlim_cur = bytes;
            setrlimit(RLIMIT_FSIZE, &limited);
        }
        ~FileSizeLimit()
        {
            // The limit is lifted before the default handler returns, so no write meets the low
            // limit while SIGXFSZ would end the process.
            setrlimit(RLIMIT_FSIZE, &saved);
            signal(SIGXFSZ, previousHandler);
        }

    private:
        rlimit saved = {};
        sighandler_t previousHandler = SIG_DFL;
    };

    // Each value matches one case of damaged(); the test rows pass it as an int.
    enum class Damage { None, CountMissing, CountNotANumber, CountCutShort, CutInsideLastRecord, FieldLost };

    // The file as an interrupted write or a bad disk could leave it.
    static QByteArray damaged(QByteArray text, Damage damage, const QByteArray &countKey)
    {
        // The search includes the preceding newline so the key matches only at a line start, and
        // +1 lands on that line's first character. For "...\ncurrLength=3\n...", countLine is the
        // 'c' and countEnd the newline after "3".
        const int countLine = text.indexOf('\n' + countKey + '=') + 1;
        const int countEnd = text.indexOf('\n', countLine);
        switch (damage) {
        case Damage::None:
            break;
        case Damage::CountMissing:
            // The +1 takes the line's newline too, so no empty line is left behind.
            text.remove(countLine, countEnd - countLine + 1);
            break;
        case Damage::CountNotANumber:
            // Only the text before the newline is replaced, so the line stays whole and just its
            // value is no number.
            text.replace(countLine, countEnd - countLine, countKey + "=x3");
            break;
        case Damage::CountCutShort:
            // The count now claims one record where three are stored.
            text.replace(countLine, countEnd - countLine, countKey + "=1");
            break;
        case Damage::CutInsideLastRecord:
            // Cuts 40 bytes past the newline before the first line whose key starts with "2", so
            // the third record is left incomplete.
            text.truncate(text.indexOf("\n2") + 40);
            break;
        case Damage::FieldLost: {
            // The second record's status (of a history entry, its address).
            const int line = text.indexOf(countKey == "currLength" ? "\n1cstatus=" : "\n1url=") + 1;
            // The whole line of that field goes, newline included, and the count stays as it was.
            text.remove(line, text.indexOf('\n', line) - line + 1);
            break;
        }
        }
        return text;
    }

private slots:
    void initTestCase()
    {
        isolate(home);
        clearStores();
        seedPreferences();
    }

    // The loop below writes all four stores twice. Each round checks the modes and then loosens
    // files and folders again, so the second round proves a rewrite tightens what it finds.
    void storesWithSecretsAreForTheUserAlone()
    {
        const mode_t previousMask = umask(022);
        const auto restoreMask = qScopeGuard([previousMask] { umask(previousMask); });
        // Every failure from any store in this test lands here; it must stay empty.
        QSignalSpy failures(&StoreWriteReport::instance(), &StoreWriteReport::writeFailed);

        kestRune window;
        window.currentList << record(QStringLiteral("a.iso"), DownloadStatus::Paused);
        window.currentList[0].cookie = QStringLiteral("session=secret");
        window.currentList[0].postData = QStringLiteral("password=secret");
        window.settings.ui->pwd->setText(QStringLiteral("proxy secret"));
        window.settings.siteLogins.sites = QStringList{QStringLiteral("example.org")};
        window.settings.siteLogins.users = QStringList{QStringLiteral("me")};
        window.settings.siteLogins.passwords = QStringList{QStringLiteral("def")};
        window.settings.siteLogins.cookies = QStringList{QStringLiteral("c=1")};
        // The list, the history, the settings and the site logins, each at the path the save
        // methods write to.
        const QStringList stores = {storePath("kestRune Settings"), storePath("kestRune_ALLDOWN"),
                                    storePath("kestRune_FINDOWN"),
                                    QSettings(QSettings::NativeFormat, QSettings::UserScope,
                                              QStringLiteral("KestRune/Settings"), QStringLiteral("KestruneSBase"))
                                        .fileName()};

        // Written new, then again over files and folders an earlier version
        // left readable.
        for (int round = 0; round < 2; ++round) {
            window.saveCurrentDownloads();
            window.saveFinishedDownloads();
            window.settings.saveSettings();
            window.settings.siteLogins.save();
            for (const QString &path : stores) {
                QVERIFY2(QFileInfo::exists(path), qPrintable(path));
                QCOMPARE(modeOf(path), mode_t(0600));
                QCOMPARE(modeOf(QFileInfo(path).absolutePath()), mode_t(0700));
                // These flags make 0644 on the file and 0755 on its folder, as an earlier version
                // left them.
                QVERIFY(QFile::setPermissions(path, QFile::Permissions(0x6644)));
                QVERIFY(QFile::setPermissions(QFileInfo(path).absolutePath(), QFile::Permissions(0x7755)));
            }
        }
        // The periodic saves keep the list store private as well.
        addSlottedRecord(window, QStringLiteral("running.iso"), DownloadStatus::Running, 0);
        // The list is written on another thread, so only the retry below waits for it to land.
        window.saveCurrentStateOnce();
        // Written on a thread of its own.
        QTRY_VERIFY(!window.listSavePending());
        // Two records, a.iso and running.iso, so a count of 2 shows this later save wrote the
        // file.
        QVERIFY(readAll(storePath("kestRune_ALLDOWN")).contains("currLength=2"));
        // Writes that went through are never taken for failures.
        window.writeInterfaceSettings();
        QCOMPARE(failures.count(), 0);
        QCOMPARE(modeOf(storePath("kestRune_ALLDOWN")), mode_t(0600));
    }

    void failedWriteIsReportedOnceAndKeepsTheEarlierContent()
    {
        QSignalSpy failures(&StoreWriteReport::instance(), &StoreWriteReport::writeFailed);
        kestRune window;
        window.currentList << record(QStringLiteral("kept.iso"), DownloadStatus::Paused);
        window.saveCurrentDownloads();
        const QString path = storePath("kestRune_ALLDOWN");
        const QByteArray earlier = readAll(path);
        QVERIFY(earlier.contains("kept.iso"));

        for (int i = 0; i < 20; ++i)
            window.currentList << record(QStringLiteral("more%1.iso").arg(i), DownloadStatus::Paused);
        {
            // The limit is the size of the earlier file, and 20 more records make the new one
            // longer, so each save under it fails.
            const FileSizeLimit full(rlim_t(earlier.size()));
            window.saveCurrentDownloads();
            // A second save fails the same way and must not raise a second report.
            window.saveCurrentDownloads();
        }
        QCOMPARE(failures.count(), 1);
        // The signal carries the store's name, its path and the cause, in that order.
        QCOMPARE(failures.at(0).at(0).toString(), QStringLiteral("download list"));
        QCOMPARE(failures.at(0).at(1).toString(), path);
        // The cause is the failing call's own, not that of a later one.
        const QString tooLarge = QString::fromLocal8Bit(std::strerror(EFBIG));
        QCOMPARE(failures.at(0).at(2).toString(), tooLarge);
        QCOMPARE(readAll(path), earlier);
        // The window's own message is checked with a retry, as it may be set after the signal.
        QTRY_VERIFY_WITH_TIMEOUT(window.lastStoreWriteFailure.contains(QLatin1String("download list")), 5000);

        // Once a write succeeds again, the next failure is news again.
        window.saveCurrentDownloads();
        QVERIFY(readAll(path).contains("more19.iso"));
        QCOMPARE(failures.count(), 1);
        {
            const FileSizeLimit full(rlim_t(earlier.size()));
            window.currentList << record(QStringLiteral("last.iso"), DownloadStatus::Paused);
            // The first fresh failure after the success, so the spy reaches 2.
            window.saveCurrentDownloads();
        }
        {
            // A store QSettings writes, whose errno its later calls overwrite.
            const FileSizeLimit full(16);
            window.writeInterfaceSettings();
        }
        // Three reports: the first list failure, the list failure after the success, and the
        // window-state failure.
        QCOMPARE(failures.count(), 3);
        QCOMPARE(failures.at(2).at(0).toString(), QStringLiteral("window state"));
        QCOMPARE(failures.at(2).at(2).toString(), tooLarge);
    }

    // A store larger than a read block of the write check: a whole write is
    // no failure, and one cut past the first block is still caught.
    void longListIsCheckedAcrossReadBlocks()
    {
        QSignalSpy failures(&StoreWriteReport::instance(), &StoreWriteReport::writeFailed);
        kestRune window;
        for (int i = 0; i < 8000; ++i)
            window.currentList << record(QStringLiteral("long%1.iso").arg(i), DownloadStatus::Paused);
        window.saveCurrentDownloads();
        const QString path = storePath("kestRune_ALLDOWN");
        const QByteArray earlier = readAll(path);
        // Over 1 MiB (1048576 bytes), so the file spans more than one read block.
        QVERIFY(earlier.size() > (1 << 20));
        QVERIFY(earlier.contains("long7999.iso"));
        QCOMPARE(failures.count(), 0);

        window.currentList << record(QStringLiteral("beyond.iso"), DownloadStatus::Paused);
        {
            // Under this limit the write is cut at the earlier size, well past the first block.
            const FileSizeLimit full(rlim_t(earlier.size()));
            window.saveCurrentDownloads();
        }
        QCOMPARE(failures.count(), 1);
        QCOMPARE(readAll(path), earlier);
        window.saveCurrentDownloads();
        // The save without a limit goes through, so no new report follows.
        QCOMPARE(failures.count(), 1);
        QVERIFY(readAll(path).contains("beyond.iso"));
    }

    void storeWhoseFolderCannotBeMadeIsReported()
    {
        QSignalSpy failures(&StoreWriteReport::instance(), &StoreWriteReport::writeFailed);
        kestRune window;
        // Something that is not a folder holds the history folder's name.
        const QString folder = QFileInfo(storePath("kestRune_FINDOWN")).absolutePath();
        // The folder is replaced by a plain file of the same name, so the history store cannot
        // make its folder.
        QVERIFY(QDir(folder).removeRecursively());
        writeFile(folder, "not a folder");
        // The guard removes that file even when a check fails, so later tests can make the folder
        // again.
        const auto restore = qScopeGuard([folder] { QFile::remove(folder); });

        FinishedDownloads entry;
        entry.name = QStringLiteral("done.iso");
        window.finishedList << entry;
        window.saveFinishedDownloads();
        QCOMPARE(failures.count(), 1);
        QCOMPARE(failures.at(0).at(0).toString(), QStringLiteral("download history"));
        // The blocking file keeps its bytes: the failed save wrote nothing over it.
        QCOMPARE(readAll(folder), QByteArray("not a folder"));
    }

    void failureNamesThePathAsItReads_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }

    // The path in a save failure's message is shown as it is written: in a
    // right-to-left window as an isolated left-to-right part (its leading
    // slash first), in any other with no mark a copy of it would carry.
    void failureNamesThePathAsItReads()
    {
        QFETCH(Qt::LayoutDirection, direction);
        kestRune window;
        window.setLayoutDirection(direction);
        const QString path = storePath("kestRune_ALLDOWN");
        // Called directly, so the message is built without any real failed write.
        window.reportStoreWriteFailure(QStringLiteral("download list"), path, QStringLiteral("No space left"));
        // U+2066 and U+2069 open and close a left-to-right isolate.
        const QString isolated = QChar(0x2066) + path + QChar(0x2069);
        QCOMPARE(window.lastStoreWriteFailure.contains(isolated + QLatin1String(": No space left")),
                 direction == Qt::RightToLeft);
        // In a left-to-right window the path comes just before the cause, with no isolate mark in
        // between.
        QCOMPARE(window.lastStoreWriteFailure.contains(path + QLatin1String(": No space left")),
                 direction == Qt::LeftToRight);
    }

    void damagedCountStillGivesEveryCompleteRecord_data()
    {
        QTest::addColumn<int>("damage");
        QTest::addColumn<QStringList>("kept");
        const QStringList all = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        QTest::newRow("intact") << int(Damage::None) << all;
        QTest::newRow("count missing") << int(Damage::CountMissing) << all;
        QTest::newRow("count not a number") << int(Damage::CountNotANumber) << all;
        QTest::newRow("count cut short") << int(Damage::CountCutShort) << all;
        QTest::newRow("cut inside the last record") << int(Damage::CutInsideLastRecord)
                                                    << QStringList{QStringLiteral("a"), QStringLiteral("b")};
        // A counted record that lost its status is no finished download.
        QTest::newRow("field lost from a counted record") << int(Damage::FieldLost) << all;
    }

    void damagedCountStillGivesEveryCompleteRecord()
    {
        QFETCH(int, damage);
        QFETCH(QStringList, kept);
        clearStores();
        seedPreferences();
        const QString listPath = storePath("kestRune_ALLDOWN");
        const QString historyPath = storePath("kestRune_FINDOWN");
        QFile::remove(listPath + QStringLiteral(".damaged"));
        QFile::remove(historyPath + QStringLiteral(".damaged"));
        // Three download states, one per record a, b and c, each kept in the list on reload.
        const int statuses[] = {DownloadStatus::PausedAtExit, DownloadStatus::Failed, DownloadStatus::QueuedAtExit};
        QString segmentStatePath;
        {
            // The window lives only in this block, so whatever it writes is done before the files
            // are read and damaged.
            kestRune window;
            segmentStatePath = window.dataFolder + QStringLiteral("/dataSegments");
            for (int i = 0; i < 3; ++i) {
                const QString name = QString(QLatin1Char('a' + i));
                window.currentList << record(name, statuses[i]);
                FinishedDownloads entry;
                entry.name = name;
                entry.url = QStringLiteral("http://127.0.0.1:1/") + name;
                window.finishedList << entry;
            }
            window.saveCurrentDownloads();
            window.saveFinishedDownloads();
        }
        const QByteArray intactList = readAll(listPath);
        const QByteArray intactHistory = readAll(historyPath);
        writeFile(listPath, damaged(intactList, Damage(damage), "currLength"));
        writeFile(historyPath, damaged(intactHistory, Damage(damage), "finLength"));
        // A segment record for c alone; it must be copied aside whenever the list was damaged.
        const QByteArray segmentStates = SegmentStateFile::record(QStringLiteral("c"), {{0, 10, 4}});
        QFile::remove(segmentStatePath + QStringLiteral(".damaged"));
        QVERIFY(QDir().mkpath(QFileInfo(segmentStatePath).absolutePath()));
        writeFile(segmentStatePath, segmentStates);

        // A new window loads the damaged files as start-up would.
        kestRune window;
        QStringList listed;
        for (const CurrentDownloads &download : qAsConst(window.currentList))
            listed << download.fname;
        QCOMPARE(listed, kept);
        QCOMPARE(window.currentList.first().cstatus, int(DownloadStatus::PausedAtExit));
        // The loaded a keeps the same id that record gives for a.
        QCOMPARE(window.currentList.first().downId, record(QStringLiteral("a"), 0).downId);
        QStringList history;
        for (const FinishedDownloads &entry : qAsConst(window.finishedList))
            history << entry.name;
        QCOMPARE(history, kept);

        // A damaged file is kept aside before anything rewrites it.
        const bool intact = damage == int(Damage::None);
        // The copy aside exists only when the file was damaged; an intact file leaves none.
        QCOMPARE(QFileInfo::exists(listPath + QStringLiteral(".damaged")), !intact);
        QCOMPARE(QFileInfo::exists(historyPath + QStringLiteral(".damaged")), !intact);
        if (!intact)
            QCOMPARE(readAll(listPath + QStringLiteral(".damaged")), damaged(intactList, Damage(damage), "currLength"));
        // With it the segment records of downloads it may have lost, which
        // the next save prunes.
        QCOMPARE(QFileInfo::exists(segmentStatePath + QStringLiteral(".damaged")), !intact);
        if (!intact)
            QCOMPARE(readAll(segmentStatePath + QStringLiteral(".damaged")), segmentStates);

        // The next save holds the recovered records with a sound count.
        window.saveCurrentDownloads();
        window.saveFinishedDownloads();
        QSettings list(QStringLiteral("kestRune_ALLDOWN"), QStringLiteral("kestRune"));
        // The count now matches the records kept, for example 2 when the last record was cut.
        QCOMPARE(list.value(QStringLiteral("currLength")).toInt(), kept.size());
        QSettings finished(QStringLiteral("kestRune_FINDOWN"), QStringLiteral("kestRune"));
        QCOMPARE(finished.value(QStringLiteral("finLength")).toInt(), kept.size());
    }

    void damagedListLeftUnloadedIsStillKeptAside()
    {
        // Cancelled downloads are not kept, so a list with nothing left to
        // resume is not loaded; the exit still writes over it.
        clearStores();
        // With this setting off, the cancelled downloads below are not loaded at start.
        seedPreferences({{QStringLiteral("remcancdown"), false}});
        const QString listPath = storePath("kestRune_ALLDOWN");
        QFile::remove(listPath + QStringLiteral(".damaged"));
        {
            kestRune window;
            window.currentList << record(QStringLiteral("a"), DownloadStatus::Cancelled)
                               << record(QStringLiteral("b"), DownloadStatus::Cancelled);
            window.saveCurrentDownloads();
        }
        // The count line goes, so the file is damaged though nothing in it would be loaded.
        const QByteArray lost = damaged(readAll(listPath), Damage::CountMissing, "currLength");
        writeFile(listPath, lost);

        kestRune window;
        // Nothing is loaded, yet the damaged bytes were still copied aside below.
        QVERIFY(window.currentList.isEmpty());
        QCOMPARE(readAll(listPath + QStringLiteral(".damaged")), lost);
        // The stores and the default preferences are put back, so the setting above does not reach
        // later tests.
        clearStores();
        seedPreferences();
    }
};

QTEST_MAIN(TestStoreSafety)
#include "TestStoreSafety.moc"

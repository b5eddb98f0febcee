/*
 * Checks an INI writer and reader against the INI format of QSettings. Single values must come out
 * byte for byte as QSettings writes them. Thousands of random records must survive a round trip in
 * each direction, and the reader must either match QSettings or refuse the file. The writer's
 * failure and durability rules are also tested: a failed write keeps the earlier file and names
 * its cause, and SyncTrace records which folders are synced and in what order. Leftovers of killed
 * writes are cleared, and a planted link is replaced rather than followed.
 */
#include "settings/IniStoreReader.h"
#include "settings/IniStoreWriter.h"

#include "SyncTrace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstring>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// The list and history stores are written by our own writer and read by
// QSettings: both must agree on every value, in both directions.
class TestIniStoreWriter : public QObject
{
    Q_OBJECT

private:
    // Shared temporary folder for the test object's lifetime; tests that count the files of a
    // folder, or mount over one, make a folder of their own instead.
    QTemporaryDir folder;

    // Names resolve inside the shared folder, so a test that reuses a name meets the file an
    // earlier test or data row left there.
    QString path(const QString &name) const
    {
        return folder.filePath(name);
    }

    // A file that cannot be opened yields an empty array, so it compares equal to an empty file.
    static QByteArray readAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Gives 0 to 11 characters. Each one is NUL with a chance of 1 in 20, otherwise a uniform pick
    // from the pool, so empty strings and embedded NULs both turn up among a few thousand texts.
    static QString randomText(QRandomGenerator &random)
    {
        // Characters that the format escapes, quotes or reads specially,
        // hex digits after escapes, and text from outside Latin-1.
        static const QString pool = QString::fromUtf8("aZ09fF ,;=\"\\@#[]()%\t\n\r\a\b\f\v\x01\x1f\x7f"
                                                      "éß中文Ωд😀\u00a0\u200f");
        QString text;
        const int length = random.bounded(12);
        for (int i = 0; i < length; ++i) {
            if (random.bounded(20) == 0)
                text += QChar(0);
            else
                text += pool.at(random.bounded(pool.size()));
        }
        return text;
    }

private slots:
    // Each row is one case the format must encode exactly as QSettings does: escapes, quoting,
    // control characters, leading @, NUL and non-Latin-1 text.
    void valueIsWrittenAsQSettingsWritesIt_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << QStringLiteral("file.iso");
        QTest::newRow("empty") << QString();
        QTest::newRow("non-ASCII") << QString::fromUtf8("héllo 中文 😀");
        // The letters after the é are hex digits, so an escape for the é must end where a reader
        // cannot take them as part of it.
        QTest::newRow("hex digit after an escape") << QString::fromUtf8("é1aF g");
        QTest::newRow("comma") << QStringLiteral("a=1; b=2, c");
        QTest::newRow("quotes and backslashes") << QStringLiteral("say \"x\\y\" \\");
        QTest::newRow("control characters") << QStringLiteral("t\tn\nr\ra\ab\bf\fv\v\x01\x1f\x7f");
        QTest::newRow("spaces at the ends") << QStringLiteral("  both  ");
        QTest::newRow("leading @") << QStringLiteral("@ByteArray(x)");
        // The literal is split after the NUL so that the following 1 is not read as part of an
        // octal escape, and the explicit length of 7 keeps the characters after the NUL.
        QTest::newRow("NUL") << QString::fromLatin1("nul\0" "1x,", 7);
        QTest::newRow("NUL and leading @") << QString::fromLatin1("@\0" "a", 3);
        QTest::newRow("section and comment marks") << QStringLiteral("[General]#;x");
        QTest::newRow("URL with query") << QStringLiteral("https://h.example/a?x=1&y=%20,z");
    }

    // The same key and value go through both writers; then the bytes must match, and QSettings
    // must read our file back to the original value.
    void valueIsWrittenAsQSettingsWritesIt()
    {
        QFETCH(QString, value);
        const QString ours = path(QStringLiteral("ours.ini"));
        const QString theirs = path(QStringLiteral("theirs.ini"));
        {
            // The scope ends before the comparison, so the writer has committed and is gone.
            IniStoreWriter writer(ours);
            writer.add(QStringLiteral("0fname"), value);
            QVERIFY(writer.commit());
        }
        {
            // clear() drops any other key left in this shared file, and leaving the scope lets the
            // QSettings destructor write the file before it is read.
            QSettings store(theirs, QSettings::IniFormat);
            store.clear();
            store.setValue(QStringLiteral("0fname"), value);
        }
        QCOMPARE(readAll(ours), readAll(theirs));
        QSettings reader(ours, QSettings::IniFormat);
        QCOMPARE(reader.value(QStringLiteral("0fname")).toString(), value);
    }

    // Numbers, flags and texts of many records, in the writer's own key order
    // (QSettings sorts its keys), come back as they went in, whichever side wrote.
    void recordsRoundTripInBothDirections()
    {
        // A fixed seed gives the same texts on every run, so a failure can be reproduced.
        QRandomGenerator random(20261213);
        QVector<QString> texts;
        for (int i = 0; i < 3000; ++i)
            texts << randomText(random);
        const QString ours = path(QStringLiteral("records.ini"));
        {
            IniStoreWriter writer(ours);
            // currLength is written first, then three keys per record in index order, which is not
            // the sorted order QSettings would use.
            writer.add(QStringLiteral("currLength"), texts.size());
            for (int i = 0; i < texts.size(); ++i) {
                const QString prefix = QString::number(i);
                writer.add(prefix + QStringLiteral("fname"), texts.at(i));
                // From i = 1 the sizes pass the 32-bit range (i = 1 gives 2999999 s…, i.e.
                // 3000000002), and i = 0 gives -5, so both 64-bit and negative values are covered.
                writer.add(prefix + QStringLiteral("filesize"), qint64(i) * 3000000007LL - 5);
                writer.add(prefix + QStringLiteral("isScheduled"), i % 2 == 0);
            }
            QVERIFY(writer.commit());
        }
        const QString rewritten = path(QStringLiteral("rewritten.ini"));
        // QFile::copy does not overwrite an existing file, so a copy left by an earlier run is
        // removed first.
        QFile::remove(rewritten);
        QVERIFY(QFile::copy(ours, rewritten));
        {
            QSettings store(rewritten, QSettings::IniFormat);
            // A change makes QSettings write the whole file again, its own way.
            store.setValue(QStringLiteral("touched"), 1);
        }
        // The rewritten file must really differ; otherwise the second pass of the loop would only
        // check our own output again.
        QVERIFY(readAll(rewritten) != readAll(ours));
        for (const QString &file : {ours, rewritten}) {
            QSettings store(file, QSettings::IniFormat);
            QCOMPARE(store.value(QStringLiteral("currLength")).toInt(), texts.size());
            for (int i = 0; i < texts.size(); ++i) {
                const QString prefix = QString::number(i);
                QCOMPARE(store.value(prefix + QStringLiteral("fname")).toString(), texts.at(i));
                QCOMPARE(store.value(prefix + QStringLiteral("filesize")).toLongLong(), qint64(i) * 3000000007LL - 5);
                QCOMPARE(store.value(prefix + QStringLiteral("isScheduled")).toBool(), i % 2 == 0);
            }
        }
    }

    // The reader gives every value as QSettings reads it, from a file either
    // side wrote, or gives up where it cannot be sure.
    void readerTakesWhatQSettingsReads()
    {
        // A different seed from the round-trip test, so the reader meets other texts.
        QRandomGenerator random(13122026);
        const QString ours = path(QStringLiteral("read-ours.ini"));
        const QString theirs = path(QStringLiteral("read-theirs.ini"));
        // QSettings would merge into an existing file, so it must start from nothing; the writer
        // replaces its file whole.
        QFile::remove(theirs);
        {
            IniStoreWriter writer(ours);
            QSettings store(theirs, QSettings::IniFormat);
            for (int i = 0; i < 3000; ++i) {
                const QString text = randomText(random);
                writer.add(QString::number(i) + QStringLiteral("fname"), text);
                store.setValue(QString::number(i) + QStringLiteral("fname"), text);
            }
            // currLength is added after the records, so our file is in insertion order while the
            // QSettings file is sorted.
            writer.add(QStringLiteral("currLength"), 3000);
            store.setValue(QStringLiteral("currLength"), 3000);
            QVERIFY(writer.commit());
        }
        for (const QString &file : {ours, theirs}) {
            QHash<QString, QString> read;
            // read() must succeed on both files; each key and value it reports is collected for
            // comparison with QSettings.
            QVERIFY(IniStoreReader::read(file, [&read](const QString &key, const QString &value) {
                read.insert(key, value);
            }));
            const QSettings store(file, QSettings::IniFormat);
            // Equal counts rule out keys the reader invented or skipped, because every QSettings
            // key is then looked up one by one.
            QCOMPARE(read.size(), store.allKeys().size());
            for (const QString &key : store.allKeys())
                QCOMPARE(read.value(key), store.value(key).toString());
        }
    }

    // Each row holds one construct whose QSettings reading the reader does not reproduce: a comma
    // list, which QSettings reads as a string list, a second section, an @-typed value, unescaped
    // UTF-8, a %2F group separator inside a key, a backslash line continuation and an unclosed
    // quote.
    void readerGivesUpWhereItCannotBeSure_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("a list") << QByteArray("[General]\nk=a,b\n");
        QTest::newRow("another section") << QByteArray("[General]\nk=a\n[Other]\nk=b\n");
        QTest::newRow("a typed value") << QByteArray("[General]\nk=@ByteArray(x)\n");
        QTest::newRow("raw UTF-8") << QByteArray("[General]\nk=\xc3\xa9\n");
        QTest::newRow("a key with a group") << QByteArray("[General]\ng%2Fk=a\n");
        QTest::newRow("a line that goes on") << QByteArray("[General]\nk=a\\\nb\n");
        QTest::newRow("an open quote") << QByteArray("[General]\nk=\"a\n");
    }

    void readerGivesUpWhereItCannotBeSure()
    {
        QFETCH(QByteArray, content);
        const QString file = path(QStringLiteral("odd.ini"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(content);
        out.close();
        // Only the false return matters here, so the callback ignores what it is given.
        QVERIFY(!IniStoreReader::read(file, [](const QString &, const QString &) {}));
    }

    // Lines a hand-edited or older store may hold, with what QSettings makes
    // of them: a plain reading may differ, so the reader leaves them to QSettings.
    void readerRefusesLinesQSettingsReadsOtherwise_data()
    {
        // Each row pairs one line with the value QSettings reads for key k; the expected value
        // documents how far that reading is from the plain text.
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("qsettingsReads");
        QTest::newRow("unquoted ; in a URL") << QByteArray("k=http://h/a;jsessionid=1") << QStringLiteral("http://h/a");
        QTest::newRow("CR before") << QByteArray("k=\rabc") << QString();
        QTest::newRow("CR after a quote") << QByteArray("k=\"a \"\r") << QStringLiteral("a ");
        QTest::newRow("VT before") << QByteArray("k=\vabc") << QStringLiteral("\vabc");
        QTest::newRow("VT after") << QByteArray("k=abc\v") << QStringLiteral("abc\v");
        QTest::newRow("FF before") << QByteArray("k=\fabc") << QStringLiteral("\fabc");
        QTest::newRow("FF after") << QByteArray("k=abc\f") << QStringLiteral("abc\f");
        QTest::newRow("text after a closing quote") << QByteArray("k=\"abc\"def") << QStringLiteral("abcdef");
        QTest::newRow("space and text after a closing quote") << QByteArray("k=\"abc\" def") << QStringLiteral("abcdef");
        QTest::newRow("quotes inside") << QByteArray("k=ab\"c d\"") << QStringLiteral("abc d");
        QTest::newRow("two quoted parts") << QByteArray("k=\"a\"\"b\"") << QStringLiteral("ab");
    }

    void readerRefusesLinesQSettingsReadsOtherwise()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, qsettingsReads);
        // A file of its own per line: QSettings keeps what it read of a path.
        const QString file = path(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".ini"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The line sits between two ordinary keys, so the reader meets it in the middle of the
        // General section.
        out.write("[General]\nn=1\n" + line + "\nz=2\n");
        out.close();
        const QSettings store(file, QSettings::IniFormat);
        QCOMPARE(store.value(QStringLiteral("k")).toString(), qsettingsReads);
        // Whatever QSettings made of the line, the reader must refuse the whole file.
        QVERIFY(!IniStoreReader::read(file, [](const QString &, const QString &) {}));
    }

    // A write that fails leaves the earlier store whole, names its real
    // cause and leaves no half-written file behind.
    void failedWriteKeepsTheEarlierStore()
    {
        // A folder of its own, because the end of the test checks that only the store is left in
        // it.
        QTemporaryDir own;
        const QString store = own.filePath(QStringLiteral("list.conf"));
        {
            IniStoreWriter writer(store);
            writer.add(QStringLiteral("currLength"), 1);
            QVERIFY(writer.commit());
        }
        const QByteArray earlier = readAll(store);
        {
            // The file-size limit is lowered to 64 bytes so that writing past it fails with EFBIG.
            // SIGXFSZ is ignored because its default action would end the test process.
            rlimit saved = {};
            getrlimit(RLIMIT_FSIZE, &saved);
            const sighandler_t previous = signal(SIGXFSZ, SIG_IGN);
            rlimit limited = saved;
            limited.rlim_cur = 64;
            setrlimit(RLIMIT_FSIZE, &limited);
            IniStoreWriter writer(store);
            for (int i = 0; i < 100; ++i)
                writer.add(QString::number(i) + QStringLiteral("fname"), QStringLiteral("longer than before"));
            const bool written = writer.commit();
            // The limit and signal handler are restored before any check, since a failing QVERIFY
            // returns at once and would leave them in force for later tests.
            setrlimit(RLIMIT_FSIZE, &saved);
            signal(SIGXFSZ, previous);
            QVERIFY(!written);
            // The error text must be the system's message for EFBIG, not a generic one.
            QCOMPARE(writer.errorString(), QString::fromLocal8Bit(std::strerror(EFBIG)));
        }
        // The earlier bytes are intact, and the folder holds no file besides the store, so no
        // partial file was left.
        QCOMPARE(readAll(store), earlier);
        QCOMPARE(QDir(own.path()).entryList(QDir::Files), QStringList{QStringLiteral("list.conf")});
    }

    // A store whose folder cannot be made names why it cannot (a read-only
    // disk here), not that the folder is missing.
    void aFolderThatCannotBeMadeNamesItsCause()
    {
        // The test mounts a read-only tmpfs over its own folder; if mounting fails, the test is
        // skipped.
        QTemporaryDir own;
        const QByteArray mountPoint = QFile::encodeName(own.path());
        if (::mount("tmpfs", mountPoint.constData(), "tmpfs", MS_RDONLY, "size=64k") != 0)
            QSKIP("no read-only file system can be mounted here");
        // The guard is declared after own, so it detaches the mount before own's destructor
        // removes the folder, also when a check returns early.
        const auto unmount = qScopeGuard([&mountPoint] { ::umount2(mountPoint.constData(), MNT_DETACH); });
        // The store lies in a subfolder that must first be made on the read-only mount, which
        // fails with EROFS.
        IniStoreWriter writer(own.filePath(QStringLiteral("kestRune_ALLDOWN/kestRune.conf")));
        writer.add(QStringLiteral("currLength"), 0);
        QVERIFY(!writer.commit());
        QCOMPARE(writer.errorString(), QString::fromLocal8Bit(std::strerror(EROFS)));
    }

    // The new store's name is on disk before the write counts: the folder is
    // synced once the store's name holds the new file, and so is the parent
    // of a folder made for it. A folder the disk refuses to sync fails the
    // write; one whose file system cannot sync folders has nothing to wait for.
    void storesNameIsOnDiskBeforeTheWriteCounts_data()
    {
        // folderError is what the traced sync of the new folder returns: 0 for success, EIO for a
        // disk error, EINVAL for a file system that cannot sync folders; written is the commit
        // result expected for that row.
        QTest::addColumn<int>("folderError");
        QTest::addColumn<bool>("written");
        QTest::newRow("synced") << 0 << true;
        QTest::newRow("disk error") << EIO << false;
        QTest::newRow("file system without folder sync") << EINVAL << true;
    }

    void storesNameIsOnDiskBeforeTheWriteCounts()
    {
        QFETCH(int, folderError);
        QFETCH(bool, written);
        QTemporaryDir own;
        // The rule compares traced paths by exact string, so the folder and its parent are built
        // from the canonical form of the temporary path.
        const QString parent = QFileInfo(own.path()).canonicalFilePath();
        const QString folder = parent + QStringLiteral("/made");
        const QString store = folder + QStringLiteral("/list.conf");
        QStringList synced;
        QByteArray storeAtFolderSync;
        // The rule records every traced path. For the new folder, it also snapshots the store's
        // bytes at that moment and returns the row's error; every other path succeeds.
        SyncTrace::setRule([&](const QString &path) {
            synced << path;
            if (path != folder)
                return 0;
            // A full store in the snapshot proves that the new file already had its final name and
            // content when the folder was synced.
            storeAtFolderSync = readAll(store);
            return folderError;
        });
        IniStoreWriter writer(store);
        writer.add(QStringLiteral("currLength"), 7);
        const bool committed = writer.commit();
        // The rule captures locals by reference, so it is removed before any check can return
        // early.
        SyncTrace::setRule(nullptr);
        QCOMPARE(committed, written);
        QVERIFY2(synced.contains(folder), qPrintable(synced.join(QLatin1Char(' '))));
        QCOMPARE(storeAtFolderSync, QByteArray("[General]\ncurrLength=7\n"));
        // The parent of the made folder is synced only when the commit counts: after success or
        // EINVAL, not after EIO.
        QCOMPARE(synced.contains(parent), written);
        if (!written)
            QCOMPARE(writer.errorString(), QString::fromLocal8Bit(std::strerror(folderError)));

        // Into a folder that was there already, only that folder is synced.
        synced.clear();
        SyncTrace::setRule([&](const QString &path) {
            synced << path;
            return 0;
        });
        IniStoreWriter again(store);
        again.add(QStringLiteral("currLength"), 8);
        const bool committedAgain = again.commit();
        SyncTrace::setRule(nullptr);
        QVERIFY(committedAgain);
        // In a folder that already existed, two syncs are traced, the folder's last, and the
        // parent is not synced again.
        QCOMPARE(synced.size(), 2);
        QCOMPARE(synced.last(), folder);
    }

    // A write cut short by a kill leaves its file behind: the next write
    // clears it, and nothing else of the folder.
    void leftoverOfAKilledWriteIsCleared()
    {
        QTemporaryDir own;
        const QString store = own.filePath(QStringLiteral("list.conf"));
        // The test plants a leftover of this store's save, a backup of it, and another store's
        // leftover; only the first may be removed.
        for (const char *name : {"list.conf.saving-Ab12Cd", "list.conf.backup", "other.conf.saving-Ab12Cd"}) {
            QFile planted(own.filePath(QString::fromLatin1(name)));
            QVERIFY(planted.open(QIODevice::WriteOnly));
        }
        IniStoreWriter writer(store);
        writer.add(QStringLiteral("currLength"), 0);
        QVERIFY(writer.commit());
        QStringList left = QDir(own.path()).entryList(QDir::Files);
        // Sorted so the comparison does not depend on the listing order.
        left.sort();
        QCOMPARE(left, (QStringList{QStringLiteral("list.conf"), QStringLiteral("list.conf.backup"),
                                    QStringLiteral("other.conf.saving-Ab12Cd")}));
    }

    // The new store is private, and a link planted at its name is replaced,
    // never written through.
    void storeIsPrivateAndNeverWrittenThroughALink()
    {
        QTemporaryDir own;
        const QString elsewhere = own.filePath(QStringLiteral("elsewhere"));
        QFile target(elsewhere);
        QVERIFY(target.open(QIODevice::WriteOnly));
        target.write("untouched");
        target.close();
        const QString store = own.filePath(QStringLiteral("config/list.conf"));
        QVERIFY(QDir().mkpath(own.filePath(QStringLiteral("config"))));
        // Before the write, the store's name is a symbolic link to a file outside the config
        // folder.
        QVERIFY(QFile::link(elsewhere, store));

        IniStoreWriter writer(store);
        writer.add(QStringLiteral("secret"), QStringLiteral("cookie=1"));
        QVERIFY(writer.commit());
        // The link's target keeps its bytes and the store is no longer a link, so the write
        // replaced the name instead of following it.
        QCOMPARE(readAll(elsewhere), QByteArray("untouched"));
        QVERIFY(!QFileInfo(store).isSymLink());
        struct stat info = {};
        QCOMPARE(stat(QFile::encodeName(store).constData(), &info), 0);
        // Masked to the permission bits, the mode must be 0600: read and write for the owner only.
        QCOMPARE(info.st_mode & 07777, mode_t(0600));
    }
};

// The tests need only a core application, with no GUI.
QTEST_GUILESS_MAIN(TestIniStoreWriter)
#include "TestIniStoreWriter.moc"

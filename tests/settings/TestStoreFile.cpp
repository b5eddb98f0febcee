#include "settings/StoreFile.h"
#include "settings/StoreWriteReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// A store's file on disk: copies kept aside when it is damaged, and the check
// that a written file holds what was written.
class TestStoreFile : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir folder;

    QString path(const char *name) const
    {
        return folder.filePath(QString::fromLatin1(name));
    }

    static void writeFile(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(content), qint64(content.size()));
    }

    static QByteArray readAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static mode_t modeOf(const QString &path)
    {
        struct stat info = {};
        return stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
    }

private slots:
    void secondDamageKeepsTheFirstCopy()
    {
        const mode_t previousMask = umask(0);
        const QString store = path("list.conf");
        writeFile(store, "first damage");
        QVERIFY(QFile::setPermissions(store, QFile::Permissions(0x6666)));
        const QString first = StoreFile::keepDamagedCopy(store);
        writeFile(store, "second damage");
        const QString second = StoreFile::keepDamagedCopy(store);
        umask(previousMask);

        QCOMPARE(first, store + QStringLiteral(".damaged"));
        QVERIFY(!second.isEmpty());
        QVERIFY(second != first);
        QCOMPARE(readAll(first), QByteArray("first damage"));
        QCOMPARE(readAll(second), QByteArray("second damage"));
        // A damage already kept aside, met again at the next start, is not
        // copied once more.
        QCOMPARE(StoreFile::keepDamagedCopy(store), second);
        QCOMPARE(QDir(folder.path()).entryList({QStringLiteral("list.conf.damaged*")}).size(), 2);
        // Secrets in the damaged store stay the user's alone.
        QCOMPARE(modeOf(first), mode_t(0600));
        QCOMPARE(modeOf(second), mode_t(0600));
        // Nothing is copied from a file that is not there or is a folder.
        QVERIFY(StoreFile::keepDamagedCopy(path("missing.conf")).isEmpty());
        QVERIFY(StoreFile::keepDamagedCopy(folder.path()).isEmpty());
    }

    void storeInALinkedFolderIsStillPrivate()
    {
        // A configuration folder kept elsewhere and linked in, as dotfile
        // managers do: the folder is not narrowed, the secret file still is.
        QVERIFY(QDir().mkpath(path("elsewhere")));
        QVERIFY(QFile::link(path("elsewhere"), path("linked")));
        const QString store = path("linked/secrets.conf");
        writeFile(store, "password=x\n");
        QVERIFY(QFile::setPermissions(store, QFile::Permissions(0x6644)));
        StoreFile::keepPrivate(store);
        QCOMPARE(modeOf(store), mode_t(0600));
        QCOMPARE(readAll(store), QByteArray("password=x\n"));
    }

    void writeOfKeysInSectionsIsNoFailure()
    {
        // A section sorts before a plain key but is written after it.
        const QString file = path("sections.conf");
        writeFile(file, "[Extra]\nleft=1\n");
        QSignalSpy failures(&StoreWriteReport::instance(), &StoreWriteReport::writeFailed);
        {
            QSettings store(file, QSettings::IniFormat);
            store.setValue(QStringLiteral("zzz"), 3);
            store.setValue(QStringLiteral("aaa"), QStringLiteral("one\ntwo"));
            QVERIFY(StoreWriteReport::instance().finish(store, QStringLiteral("test store")));
        }
        QCOMPARE(failures.count(), 0);
        QSettings reread(file, QSettings::IniFormat);
        QCOMPARE(reread.value(QStringLiteral("zzz")).toInt(), 3);
        QCOMPARE(reread.value(QStringLiteral("Extra/left")).toInt(), 1);
    }
};

QTEST_GUILESS_MAIN(TestStoreFile)
#include "TestStoreFile.moc"

#include "FileEvents.h"
#include "mainwindow/InstanceLock.h"

#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// The lock file's name in a folder of the user: what another process of the
// user puts there must never be opened.
class TestInstanceLock : public QObject
{
    Q_OBJECT

private slots:
    void somethingSwappedInIsNeverOpened_data();
    void somethingSwappedInIsNeverOpened();
};

void TestInstanceLock::somethingSwappedInIsNeverOpened_data()
{
    QTest::addColumn<QString>("swappedIn");
    QTest::newRow("a pipe") << "pipe";
    QTest::newRow("a device") << "device";
}

void TestInstanceLock::somethingSwappedInIsNeverOpened()
{
    QFETCH(QString, swappedIn);

    QTemporaryDir folder;
    const QByteArray lockName = QFile::encodeName(folder.filePath(QStringLiteral("instance.lock")));
    const QByteArray otherName = QFile::encodeName(folder.filePath(QStringLiteral("other")));
    // The lock file is there and held, so that no attempt takes it and
    // removes it again.
    const int holder = ::open(lockName.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    QVERIFY(holder >= 0 && flock(holder, LOCK_EX) == 0);
    if (swappedIn == QLatin1String("pipe")) {
        QCOMPARE(mkfifo(otherName.constData(), 0600), 0);
    } else if (mknod(otherName.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0) {
        ::close(holder);
        QSKIP("a device can be made only as root");
    }
    FileEvents opens(QFile::decodeName(otherName), IN_OPEN, FileEvents::TheFile);

    // Another process of the user swaps the two names in a tight loop.
    std::atomic<bool> swapping{true};
    std::thread swapper([&] {
        while (swapping)
            renameat2(AT_FDCWD, otherName.constData(), AT_FDCWD, lockName.constData(), RENAME_EXCHANGE);
    });
    int held = 0;
    int refused = 0;
    for (int attempt = 0; attempt < 3000; ++attempt) {
        const InstanceLock::Failure looked = InstanceLock::probe(QFile::decodeName(lockName));
        InstanceLock lock(QFile::decodeName(lockName));
        const bool taken = lock.tryLock();
        QVERIFY(!taken);
        for (const InstanceLock::Failure failure : {looked, lock.failure()}) {
            QVERIFY2(failure == InstanceLock::Held || failure == InstanceLock::NotALockFile,
                     qPrintable(QString::number(int(failure))));
            (failure == InstanceLock::Held ? held : refused)++;
        }
    }
    swapping = false;
    swapper.join();
    ::close(holder);
    // The race was run: both stood at the name while the lock was looked at.
    QVERIFY(held > 0 && refused > 0);
    QCOMPARE(opens.count(), 0);
}

QTEST_GUILESS_MAIN(TestInstanceLock)

#include "TestInstanceLock.moc"

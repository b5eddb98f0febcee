/*
 * Checks that the instance lock, both when it only probes and when it tries to take the lock,
 * never opens a pipe or device standing at the lock file's name, and that it reports the expected
 * outcome without /proc. The first test holds the real lock file with flock and has a thread keep
 * swapping it with a special file. Each attempt's two results are counted as Held or NotALockFile,
 * while a watch for IN_OPEN counts opens of the special file. The second test runs the
 * kestrune-lockprobe helper with /proc hidden and compares the two numbers it prints with each
 * row's expected codes.
 */
#include "FileEvents.h"
#include "ProgramTestSupport.h"
#include "mainwindow/InstanceLock.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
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
// user puts there must never be opened, whether /proc is mounted or not.
class TestInstanceLock : public QObject
{
    Q_OBJECT

private slots:
    void somethingSwappedInIsNeverOpened_data();
    void somethingSwappedInIsNeverOpened();
    void withoutProcOnlyItsOwnFileIsTaken_data();
    void withoutProcOnlyItsOwnFileIsTaken();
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
    // O_EXCL makes the file new, and the exclusive flock stays held for the whole test, so an
    // attempt that meets the real file can only see it as held and never takes or removes it.
    QVERIFY(holder >= 0 && flock(holder, LOCK_EX) == 0);
    if (swappedIn == QLatin1String("pipe")) {
        QCOMPARE(mkfifo(otherName.constData(), 0600), 0);
    } else if (mknod(otherName.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0) {
        ::close(holder);
        QSKIP("a device can be made only as root");
    }
    // The special file must never be opened, so this count has to stay at zero; the check is at
    // the end of the test.
    FileEvents opens(QFile::decodeName(otherName), IN_OPEN, FileEvents::TheFile);

    // Another process of the user swaps the two names in a tight loop.
    std::atomic<bool> swapping{true};
    // RENAME_EXCHANGE swaps both names in one step, so the lock name always stands for either the
    // held lock file or the special file, never for nothing; a failed swap is just tried again.
    std::thread swapper([&] {
        while (swapping)
            renameat2(AT_FDCWD, otherName.constData(), AT_FDCWD, lockName.constData(), RENAME_EXCHANGE);
    });
    // The guard joins the thread before the holder is closed, even when a check returns early, so
    // the swapper never outlives the names it reads.
    const auto stopSwapping = qScopeGuard([&] {
        swapping = false;
        swapper.join();
        ::close(holder);
    });
    int held = 0;
    int refused = 0;
    // On a busy machine the swapper may go without a turn for long: the
    // attempts go on until both were met at the name.
    QElapsedTimer clock;
    clock.start();
    // At least 3000 attempts are made. After that the loop continues only while one outcome is
    // still unseen, up to 60 s: if refused is still 0 after 3000 attempts, it keeps going.
    for (int attempt = 0; attempt < 3000 || ((held == 0 || refused == 0) && clock.elapsed() < 60000); ++attempt) {
        const InstanceLock::Failure looked = InstanceLock::probe(QFile::decodeName(lockName));
        InstanceLock lock(QFile::decodeName(lockName));
        const bool taken = lock.tryLock();
        QVERIFY(!taken);
        // Each attempt adds two counts, one from probe and one from tryLock: Held means the real
        // file was at the name, NotALockFile the special one, and any other code fails the test.
        for (const InstanceLock::Failure failure : {looked, lock.failure()}) {
            QVERIFY2(failure == InstanceLock::Held || failure == InstanceLock::NotALockFile,
                     qPrintable(QString::number(int(failure))));
            (failure == InstanceLock::Held ? held : refused)++;
        }
    }
    // The race was run: both stood at the name while the lock was looked at.
    QVERIFY(held > 0 && refused > 0);
    QCOMPARE(opens.count(), 0);
}

void TestInstanceLock::withoutProcOnlyItsOwnFileIsTaken_data()
{
    QTest::addColumn<QString>("standing");
    QTest::addColumn<int>("probed");
    QTest::addColumn<int>("taken");

    // Ints rather than the enum, because the expected codes are compared with the numbers the
    // helper prints.
    const int free = InstanceLock::NoFailure;
    const int held = InstanceLock::Held;
    const int refused = InstanceLock::NotALockFile;
    QTest::newRow("nothing") << "nothing" << free << free;
    // An unlocked file with a lock file's content counts as free for both calls, like a file left
    // by a holder that was killed.
    QTest::newRow("the lock of a killed holder") << "left" << free << free;
    QTest::newRow("the lock of a live holder") << "held" << held << held;
    QTest::newRow("a pipe") << "pipe" << refused << refused;
    QTest::newRow("a device") << "device" << refused << refused;
    // A hard link gives the lock name a second name of another file, which is refused.
    QTest::newRow("another name of a file") << "second name" << refused << refused;
}

// In a chroot or a small container: nothing at /proc.
void TestInstanceLock::withoutProcOnlyItsOwnFileIsTaken()
{
    QFETCH(QString, standing);
    QFETCH(int, probed);
    QFETCH(int, taken);
    const QString cannotHide = ProgramTestSupport::whyProcCannotBeHidden();
    if (!cannotHide.isEmpty())
        QSKIP(qPrintable(cannotHide));

    QTemporaryDir folder;
    const QString lockPath = folder.filePath(QStringLiteral("instance.lock"));
    const QByteArray lockName = QFile::encodeName(lockPath);
    int holder = -1;
    // The holder stays open, and for "held" stays locked, while the helper runs; the guard closes
    // it on every way out.
    const auto closeHolder = qScopeGuard([&holder] {
        if (holder >= 0)
            ::close(holder);
    });
    if (standing == QLatin1String("left") || standing == QLatin1String("held")) {
        holder = ::open(lockName.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        QVERIFY(holder >= 0 && ::write(holder, "1\nkestrune\n", 11) == 11);
        if (standing == QLatin1String("held"))
            QCOMPARE(flock(holder, LOCK_EX), 0);
    } else if (standing == QLatin1String("pipe")) {
        QCOMPARE(mkfifo(lockName.constData(), 0600), 0);
    } else if (standing == QLatin1String("device")) {
        if (mknod(lockName.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            QSKIP("a device can be made only as root");
    } else if (standing == QLatin1String("second name")) {
        QFile other(folder.filePath(QStringLiteral("other")));
        QVERIFY(other.open(QIODevice::WriteOnly));
        QCOMPARE(::link(QFile::encodeName(other.fileName()).constData(), lockName.constData()), 0);
    }
    const bool special = standing == QLatin1String("pipe") || standing == QLatin1String("device");
    FileEvents opens(lockPath, IN_OPEN, FileEvents::TheFile);
    if (special) {
        // Seen by the watch: here a special file can be opened.
        const int ours = ::open(lockName.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (ours < 0)
            QSKIP("the temporary folder's file system opens no device");
        ::close(ours);
        QCOMPARE(opens.count(), 1);
    }

    QProcess looker;
    ProgramTestSupport::startWithoutProc(looker, QCoreApplication::applicationDirPath()
                                                     + QStringLiteral("/kestrune-lockprobe"), {lockPath});
    QVERIFY(looker.waitForFinished(10000));
    QCOMPARE(looker.exitCode(), 0);
    // The helper prints the probe's code, then tryLock's code, separated by a space.
    const QList<QByteArray> found = looker.readAllStandardOutput().trimmed().split(' ');
    QCOMPARE(found.size(), 2);
    QCOMPARE(found.at(0).toInt(), probed);
    QCOMPARE(found.at(1).toInt(), taken);
    if (special)
        QCOMPARE(opens.count(), 1);
}

QTEST_GUILESS_MAIN(TestInstanceLock)

#include "TestInstanceLock.moc"

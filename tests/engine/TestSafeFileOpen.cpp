/*
 * Exercises SafeFileOpen's three ways of opening a download's name (createNew, replace, reopen)
 * against each kind of entry that may already stand there, then its identities, its folder making
 * and its removal. Each way runs in a fresh temporary folder, and the outcome is checked together
 * with what stayed on disk. Identities are taken from an open file and kept as text. A later
 * reopen, replace or remove that is given one acts only on that same file. Folders reached through
 * a link of another user, or through another user's folder that others can write, are refused.
 * cleanup puts the process's effective user back as SafeFileOpen's own user after every test
 * function, so each test starts from it.
 */
#include "AnotherUser.h"
#include "engine/SafeFileOpen.h"
#include "tests/mainwindow/FileEvents.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// What may stand at a download's name, and which of the three ways of
// opening it may write there. None of them may block or follow a link, nor
// open a pipe or a device.
class TestSafeFileOpen : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this after each test function, whether it passed or not.
    void cleanup();

    void entryAtTheName_data();
    void entryAtTheName();
    void onlyTheFileTheDownloadMadeIsOpenedAgain();
    void recordedFileFoundAgain_data();
    void recordedFileFoundAgain();
    void foldersAreMadeThroughTrustedLinksOnly();
    void anotherUsersFolderOnTheWay_data();
    void anotherUsersFolderOnTheWay();
};

namespace {
// The kind of entry placed at the name before opening. It travels through the data table as an
// int.
enum Entry { Nothing, OwnFile, HardLinkedFile, DanglingLink, LinkToFile, Folder, Pipe, Device };
}
// Lets Outcome be a QTest column and be read back with QFETCH.
Q_DECLARE_METATYPE(SafeFileOpen::Outcome)

void TestSafeFileOpen::cleanup()
{
    SafeFileOpen::setOwnUser(uint(geteuid()));
}

void TestSafeFileOpen::entryAtTheName_data()
{
    using O = SafeFileOpen::Outcome;
    // The three outcome columns are, in order, what createNew, replace and reopen must return,
    // indexed by way 0, 1 and 2 below.
    QTest::addColumn<int>("entry");
    QTest::addColumn<SafeFileOpen::Outcome>("created");
    QTest::addColumn<SafeFileOpen::Outcome>("replaced");
    QTest::addColumn<SafeFileOpen::Outcome>("reopened");
    // With nothing there, creating and replacing both open a new file, while reopen has nothing to
    // find and returns Missing.
    QTest::newRow("nothing") << int(Nothing) << O::Opened << O::Opened << O::Missing;
    // The name being taken is what stops createNew. replace and reopen accept the user's own plain
    // file.
    QTest::newRow("own file") << int(OwnFile) << O::NameTaken << O::Opened << O::Opened;
    // The second name may be one another user made to a file of this user.
    QTest::newRow("file with a second name") << int(HardLinkedFile) << O::NameTaken << O::NameTaken << O::NameTaken;
    // From here on, every kind of entry other than a plain single-named file is refused by all
    // three ways.
    QTest::newRow("dangling link") << int(DanglingLink) << O::NameTaken << O::NameTaken << O::NameTaken;
    QTest::newRow("link to a file") << int(LinkToFile) << O::NameTaken << O::NameTaken << O::NameTaken;
    QTest::newRow("folder") << int(Folder) << O::NameTaken << O::NameTaken << O::NameTaken;
    QTest::newRow("pipe") << int(Pipe) << O::NameTaken << O::NameTaken << O::NameTaken;
    QTest::newRow("device") << int(Device) << O::NameTaken << O::NameTaken << O::NameTaken;
}

void TestSafeFileOpen::entryAtTheName()
{
    QFETCH(int, entry);
    QFETCH(SafeFileOpen::Outcome, created);
    QFETCH(SafeFileOpen::Outcome, replaced);
    QFETCH(SafeFileOpen::Outcome, reopened);
    const QList<SafeFileOpen::Outcome> expected{created, replaced, reopened};
    // A new QTemporaryDir for each way, because replace truncates the own file and createNew may
    // leave one behind, either of which would change the next way's starting state.
    for (int way = 0; way < 3; ++way) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("file.bin"));
        const QString other = dir.filePath(QStringLiteral("other.bin"));
        // For a link or a hard link the bytes "old" go into other.bin and path only leads to it. A
        // dangling link points at other.bin, which is never written.
        QFile content(entry == LinkToFile || entry == HardLinkedFile ? other : path);
        if (entry == OwnFile || entry == LinkToFile || entry == HardLinkedFile)
            QVERIFY(content.open(QIODevice::WriteOnly) && content.write("old") == 3);
        content.close();
        const QByteArray name = QFile::encodeName(path);
        if (entry == HardLinkedFile)
            QCOMPARE(::link(QFile::encodeName(other).constData(), name.constData()), 0);
        if (entry == DanglingLink || entry == LinkToFile)
            QVERIFY(QFile::link(other, path));
        if (entry == Folder)
            QVERIFY(QDir().mkpath(path));
        if (entry == Pipe)
            QCOMPARE(mkfifo(name.constData(), 0600), 0);
        // Making a character device needs privilege, so without it the row is skipped.
        if (entry == Device && mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            QSKIP("a device can be made only as root");
        // A reader waiting on the pipe, or the device, would see it opened.
        std::unique_ptr<FileEvents> opens;
        if (entry == Pipe || entry == Device) {
            // Watches open events on the entry itself. The test's own open must register as
            // exactly one, which proves the watch sees opens here; a count still at one after the
            // call then shows that SafeFileOpen did not open it.
            opens.reset(new FileEvents(path, IN_OPEN, FileEvents::TheFile));
            // Seen by the watch: here a special file can be opened.
            const int ours = ::open(name.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
            if (ours < 0)
                QSKIP("the temporary folder's file system opens no device");
            ::close(ours);
            QCOMPARE(opens->count(), 1);
        }

        QFile file;
        // way picks the function: 0 createNew, 1 replace, 2 reopen.
        const SafeFileOpen::Outcome outcome = way == 0   ? SafeFileOpen::createNew(file, path)
                                              : way == 1 ? SafeFileOpen::replace(file, path)
                                                         : SafeFileOpen::reopen(file, path);
        QCOMPARE(outcome, expected.at(way));
        // The QFile is open exactly when the outcome is Opened, so a refusal leaves it closed.
        QCOMPARE(file.isOpen(), outcome == SafeFileOpen::Outcome::Opened);
        file.close();
        if (opens)
            QCOMPARE(opens->count(), 1);
        // Whatever the name led to keeps its bytes unless it was this
        // download's own file to write over.
        if (entry == LinkToFile || entry == HardLinkedFile) {
            QFile kept(other);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), QByteArray("old"));
        }
        // No way may create the target of a dangling link.
        if (entry == DanglingLink)
            QVERIFY(!QFileInfo::exists(other));
        // Only replace truncates: the own file's 3 bytes become 0.
        if (entry == OwnFile && way == 1)
            QCOMPARE(QFileInfo(path).size(), qint64(0));
    }
}

namespace {
// Returns a marker rather than an empty array when the file cannot be opened, so a missing file is
// told apart from an empty one.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
}

void TestSafeFileOpen::onlyTheFileTheDownloadMadeIsOpenedAgain()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("file.bin"));
    QFile made;
    QCOMPARE(SafeFileOpen::createNew(made, path), SafeFileOpen::Outcome::Opened);
    QVERIFY(made.write("made") == 4);
    // The identity is read from the still-open handle, so it names the file createNew made and not
    // whatever the name points to later.
    const SafeFileOpen::Identity identity = SafeFileOpen::identityOf(made);
    made.close();
    QVERIFY(identity.isKnown());
    // Text form round-trips to an equal identity. A single field such as "12" parses to an unknown
    // identity.
    QCOMPARE(SafeFileOpen::Identity::fromText(QString::fromLatin1(identity.toText())), identity);
    QVERIFY(!SafeFileOpen::Identity::fromText(QStringLiteral("12")).isKnown());

    QFile again;
    QCOMPARE(SafeFileOpen::reopen(again, path, identity), SafeFileOpen::Outcome::Opened);
    QCOMPARE(SafeFileOpen::identityOf(again), identity);
    again.close();

    // Another file of this user, of one name, put in its place.
    const QString swap = dir.filePath(QStringLiteral("swap.bin"));
    QFile other(swap);
    QVERIFY(other.open(QIODevice::WriteOnly) && other.write("other") == 5);
    other.close();
    // rename puts a different inode at path with the same owner and kind, so only the identity
    // tells the two apart.
    QVERIFY(::rename(QFile::encodeName(swap).constData(), QFile::encodeName(path).constData()) == 0);
    QFile refused;
    QCOMPARE(SafeFileOpen::reopen(refused, path, identity), SafeFileOpen::Outcome::NameTaken);
    QCOMPARE(SafeFileOpen::replace(refused, path, identity), SafeFileOpen::Outcome::NameTaken);
    QVERIFY(!refused.isOpen());
    // A cancel or a failure removes only the file the download made.
    QVERIFY(!SafeFileOpen::remove(path, identity));
    QCOMPARE(contentOf(path), QByteArray("other"));
    // Without a known identity only the kind of file counts.
    QCOMPARE(SafeFileOpen::reopen(refused, path), SafeFileOpen::Outcome::Opened);
    const SafeFileOpen::Identity swapped = SafeFileOpen::identityOf(refused);
    refused.close();
    QVERIFY(SafeFileOpen::remove(path, swapped));
    QVERIFY(!QFileInfo::exists(path));
}

// Text is device,inode,birth or device,inode,,change time,size. A matching birth time or matching
// change time and size makes a file the same even on another device. Birth on only one side, or
// neither birth nor change time, is never the same, not even for identical text.
void TestSafeFileOpen::recordedFileFoundAgain_data()
{
    QTest::addColumn<QString>("recorded");
    QTest::addColumn<QString>("found");
    QTest::addColumn<bool>("same");
    const QString born = QStringLiteral(",1765611000123456789");
    QTest::newRow("same device, inode and birth") << "2049,131" + born << "2049,131" + born << true;
    QTest::newRow("mounted from another device") << "2049,131" + born << "1793,131" + born << true;
    QTest::newRow("inode number used again") << "2049,131" + born << "2049,131,1765611000123456790" << false;
    QTest::newRow("another inode") << "2049,131" + born << "1793,132" + born << false;
    // A record of an older version, or a file system that keeps no birth
    // time: the inode number of a file gone is the next new file's.
    QTest::newRow("no birth recorded, same device") << "2049,131" << "2049,131" + born << false;
    QTest::newRow("no birth recorded, another device") << "2049,131" << "1793,131" + born << false;
    QTest::newRow("no birth kept, same device") << "2049,131" << "2049,131" << false;
    QTest::newRow("no birth kept, another device") << "2049,131" << "1793,131" << false;
    // Without a birth time, the change time and size the file was left with.
    const QString left = QStringLiteral(",,1765611000000000000,4194304");
    QTest::newRow("left as it was") << "2049,131" + left << "2049,131" + left << true;
    QTest::newRow("left as it was, mounted from another device") << "2049,131" + left << "1793,131" + left << true;
    QTest::newRow("changed since it was left") << "2049,131" + left << "2049,131,,1765611001000000000,4194304"
                                               << false;
    QTest::newRow("another size since it was left") << "2049,131" + left << "2049,131,,1765611000000000000,4194305"
                                                    << false;
    QTest::newRow("recorded while it was written") << "2049,131" << "2049,131" + left << false;
    QTest::newRow("a birth time on one side only") << "2049,131" + born << "2049,131" + left << false;
}

void TestSafeFileOpen::recordedFileFoundAgain()
{
    QFETCH(QString, recorded);
    QFETCH(QString, found);
    QFETCH(bool, same);
    const SafeFileOpen::Identity before = SafeFileOpen::Identity::fromText(recorded);
    const SafeFileOpen::Identity now = SafeFileOpen::Identity::fromText(found);
    // Every row must parse, print back unchanged and compare the same way in both directions.
    QVERIFY(before.isKnown() && now.isKnown());
    QCOMPARE(QString::fromLatin1(before.toText()), recorded);
    QCOMPARE(before.sameFileAs(now), same);
    QCOMPARE(now.sameFileAs(before), same);
    // Malformed forms are unknown: a fourth field without an empty birth, a non-numeric birth, a
    // change time without a size, a birth together with change time and size, and a negative size.
    QVERIFY(!SafeFileOpen::Identity::fromText(QStringLiteral("2049,131,1,7")).isKnown());
    QVERIFY(!SafeFileOpen::Identity::fromText(QStringLiteral("2049,131,soon")).isKnown());
    QVERIFY(!SafeFileOpen::Identity::fromText(QStringLiteral("2049,131,,1765611000000000000")).isKnown());
    QVERIFY(!SafeFileOpen::Identity::fromText(QStringLiteral("2049,131,1,1765611000000000000,7")).isKnown());
    QVERIFY(!SafeFileOpen::Identity::fromText(QStringLiteral("2049,131,,1765611000000000000,-7")).isKnown());
}

// A link this user made is followed, so a/b appears inside elsewhere. A link handed to another
// user makes makeFolders, createNew and remove all stop with UntrustedLink, and nothing is made or
// removed where it points.
void TestSafeFileOpen::foldersAreMadeThroughTrustedLinksOnly()
{
    QTemporaryDir shared;
    QTemporaryDir elsewhere;
    QVERIFY(QFile::link(elsewhere.path(), shared.filePath(QStringLiteral("mine"))));
    QCOMPARE(SafeFileOpen::makeFolders(shared.filePath(QStringLiteral("mine/a/b"))), SafeFileOpen::Outcome::Opened);
    QVERIFY(QFileInfo(elsewhere.filePath(QStringLiteral("a/b"))).isDir());

    const QString planted = shared.filePath(QStringLiteral("planted"));
    QVERIFY(QFile::link(elsewhere.path(), planted));
    if (!AnotherUser::takeLink(planted))
        QSKIP("a link of another user needs root to be made");
    QCOMPARE(SafeFileOpen::makeFolders(planted + QStringLiteral("/c")), SafeFileOpen::Outcome::UntrustedLink);
    QFile file;
    QCOMPARE(SafeFileOpen::createNew(file, planted + QStringLiteral("/a/x")), SafeFileOpen::Outcome::UntrustedLink);
    QFile victim(elsewhere.filePath(QStringLiteral("victim")));
    QVERIFY(victim.open(QIODevice::WriteOnly));
    victim.close();
    QVERIFY(!SafeFileOpen::remove(planted + QStringLiteral("/victim")));
    QVERIFY(victim.exists());
    QVERIFY(!QFileInfo::exists(elsewhere.filePath(QStringLiteral("c"))));
    QVERIFY(!QFileInfo::exists(elsewhere.filePath(QStringLiteral("a/x"))));
}

// Another user's folder is trusted only when neither group nor others can write it; the sticky bit
// (01777) does not help. The user's own folder is trusted even at 0777.
void TestSafeFileOpen::anotherUsersFolderOnTheWay_data()
{
    QTest::addColumn<bool>("otherUser");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("trusted");
    QTest::newRow("another user's, everyone writes") << true << 0777 << false;
    QTest::newRow("another user's, sticky, everyone writes") << true << 01777 << false;
    QTest::newRow("another user's, the group writes") << true << 0775 << false;
    QTest::newRow("another user's, only they write") << true << 0755 << true;
    QTest::newRow("the user's own, everyone writes") << false << 0777 << true;
}

// The shared folder is a temporary folder under the root-owned, sticky /tmp,
// which stays usable.
void TestSafeFileOpen::anotherUsersFolderOnTheWay()
{
    QFETCH(bool, otherUser);
    QFETCH(int, mode);
    QFETCH(bool, trusted);
    QTemporaryDir shared;
    // Another user made the category folder first: making it finds it there.
    const QString folder = shared.filePath(QStringLiteral("Compressed"));
    QVERIFY(AnotherUser::makeFolder(folder, mode, otherUser));

    using O = SafeFileOpen::Outcome;
    // Every call through the folder gets the same outcome, UntrustedFolder when it is not trusted.
    const O expected = trusted ? O::Opened : O::UntrustedFolder;
    QCOMPARE(SafeFileOpen::makeFolders(folder), expected);
    QCOMPARE(SafeFileOpen::makeFolders(folder + QStringLiteral("/deeper")), expected);
    QFile file;
    QCOMPARE(SafeFileOpen::createNew(file, folder + QStringLiteral("/tool.zip")), expected);
    file.close();
    QCOMPARE(SafeFileOpen::replace(file, folder + QStringLiteral("/tool.zip")), trusted ? O::Opened : expected);
    file.close();
    // entryList sorts by name, giving deeper then tool.zip. An untrusted folder must be left
    // empty.
    const QStringList inside = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const QStringList made{QStringLiteral("deeper"), QStringLiteral("tool.zip")};
    QCOMPARE(inside, trusted ? made : QStringList());
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestSafeFileOpen)
#include "TestSafeFileOpen.moc"

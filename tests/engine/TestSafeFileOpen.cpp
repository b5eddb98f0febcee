#include "engine/SafeFileOpen.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

// What may stand at a download's name, and which of the three ways of
// opening it may write there. None of them may block or follow a link.
class TestSafeFileOpen : public QObject
{
    Q_OBJECT
private slots:
    void entryAtTheName_data();
    void entryAtTheName();
    void foldersAreMadeThroughTrustedLinksOnly();
};

namespace {
enum Entry { Nothing, OwnFile, HardLinkedFile, DanglingLink, LinkToFile, Folder, Pipe };
}
Q_DECLARE_METATYPE(SafeFileOpen::Outcome)

void TestSafeFileOpen::entryAtTheName_data()
{
    using O = SafeFileOpen::Outcome;
    QTest::addColumn<int>("entry");
    QTest::addColumn<SafeFileOpen::Outcome>("created");
    QTest::addColumn<SafeFileOpen::Outcome>("replaced");
    QTest::addColumn<SafeFileOpen::Outcome>("reopened");
    QTest::newRow("nothing") << int(Nothing) << O::Opened << O::Opened << O::Missing;
    QTest::newRow("own file") << int(OwnFile) << O::NameTaken << O::Opened << O::Opened;
    QTest::newRow("file with a second name") << int(HardLinkedFile) << O::NameTaken << O::NameTaken << O::Opened;
    QTest::newRow("dangling link") << int(DanglingLink) << O::NameTaken << O::NameTaken << O::NameTaken;
    QTest::newRow("link to a file") << int(LinkToFile) << O::NameTaken << O::NameTaken << O::NameTaken;
    QTest::newRow("folder") << int(Folder) << O::NameTaken << O::NameTaken << O::NameTaken;
    QTest::newRow("pipe") << int(Pipe) << O::NameTaken << O::NameTaken << O::NameTaken;
}

void TestSafeFileOpen::entryAtTheName()
{
    QFETCH(int, entry);
    QFETCH(SafeFileOpen::Outcome, created);
    QFETCH(SafeFileOpen::Outcome, replaced);
    QFETCH(SafeFileOpen::Outcome, reopened);
    const QList<SafeFileOpen::Outcome> expected{created, replaced, reopened};
    for (int way = 0; way < 3; ++way) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("file.bin"));
        const QString other = dir.filePath(QStringLiteral("other.bin"));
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

        QFile file;
        const SafeFileOpen::Outcome outcome = way == 0   ? SafeFileOpen::createNew(file, path)
                                              : way == 1 ? SafeFileOpen::replace(file, path)
                                                         : SafeFileOpen::reopen(file, path);
        QCOMPARE(outcome, expected.at(way));
        QCOMPARE(file.isOpen(), outcome == SafeFileOpen::Outcome::Opened);
        file.close();
        // Whatever the name led to keeps its bytes unless it was this
        // download's own file to write over.
        if (entry == LinkToFile || entry == HardLinkedFile) {
            QFile kept(other);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), QByteArray("old"));
        }
        if (entry == DanglingLink)
            QVERIFY(!QFileInfo::exists(other));
        if (entry == OwnFile && way == 1)
            QCOMPARE(QFileInfo(path).size(), qint64(0));
    }
}

void TestSafeFileOpen::foldersAreMadeThroughTrustedLinksOnly()
{
    QTemporaryDir shared;
    QTemporaryDir elsewhere;
    QVERIFY(QFile::link(elsewhere.path(), shared.filePath(QStringLiteral("mine"))));
    QCOMPARE(SafeFileOpen::makeFolders(shared.filePath(QStringLiteral("mine/a/b"))), SafeFileOpen::Outcome::Opened);
    QVERIFY(QFileInfo(elsewhere.filePath(QStringLiteral("a/b"))).isDir());

    const QString planted = shared.filePath(QStringLiteral("planted"));
    QVERIFY(QFile::link(elsewhere.path(), planted));
    if (geteuid() != 0 || lchown(QFile::encodeName(planted).constData(), 65534, 65534) != 0)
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

QTEST_GUILESS_MAIN(TestSafeFileOpen)
#include "TestSafeFileOpen.moc"

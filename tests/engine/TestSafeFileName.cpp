/*
 * Tests SafeFileName, which turns arbitrary text into a single file name. It drops path
 * separators, characters Windows forbids, control characters and invisible or direction-changing
 * characters, then folds blanks. Anything left empty or made only of dots becomes "download". Long
 * names are cut to a limit in characters and in UTF-8 bytes while keeping the extension and whole
 * characters. The file also checks liesInside, which decides whether a path stays within a folder
 * even through links, and comparablePath, which gives every spelling of one file the same string.
 */
#include "SafeFileName.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestSafeFileName : public QObject
{
    Q_OBJECT
private slots:
    void fromText_data();
    void fromText();
    void longNamesKeepTheirExtension();
    void liesInside_data();
    void liesInside();
    void linkOutOfTheFolderIsOutside();
    void oneFileHasOneComparablePath();
};

void TestSafeFileName::fromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "file.iso" << "file.iso";
    // The slashes are dropped and the dots kept, leaving one name that cannot climb out of the
    // folder.
    QTest::newRow("separators") << "../../etc/passwd" << "....etcpasswd";
    QTest::newRow("windows reserved") << "a:b*c?d\"e<f>g|h\\i" << "abcdefghi";
    // The zero character is removed rather than cutting the name at it, so the ".txt" survives.
    QTest::newRow("NUL cut") << QString("important") + QChar(0) + ".txt" << "important.txt";
    // The C0 range, DEL and the C1 range are all removed.
    QTest::newRow("C0 DEL C1") << QString("a\x01\x1f") + QChar(0x7f) + QChar(0x85) + QChar(0x9f) + "b" << "ab";
    // A right-to-left override shows "evil\u202Etxt.exe" as "evilexe.txt".
    QTest::newRow("bidi controls") << QString("evil") + QChar(0x202e) + "txt" + QChar(0x2066) + QChar(0x200f)
                                          + QChar(0x61c) + ".exe"
                                   << "eviltxt.exe";
    // Unseen, they let one name pass for another: "setup\u200B.exe" for "setup.exe".
    QTest::newRow("zero-width spaces")
        << QString("setup") + QChar(0x200b) + ".exe" + QChar(0x200b) + ".txt" << "setup.exe.txt";
    QTest::newRow("joiners, word joiner, byte order mark")
        << QString::fromUtf8("\u0645\u06cc\u200c\u062e\u0648\u0627\u0647\u0645 a\u200db\u2060c\ufeff.zip")
        << QString::fromUtf8("\u0645\u06cc\u062e\u0648\u0627\u0647\u0645 abc.zip");
    QTest::newRow("other format characters") << QString::fromUtf8("in\u00advoice\u2062\u206a\u180e.pdf")
                                             << "invoice.pdf";
    QTest::newRow("tags beyond the first plane")
        << QString::fromUtf8("a\U000E0001\U000E0041\U000E007Fb.zip") << "ab.zip";
    QTest::newRow("characters beyond the first plane kept")
        << QString::fromUtf8("\U0001F600 \U00020000.png") << QString::fromUtf8("\U0001F600 \U00020000.png");
    // Invisible characters go first, which leaves "..". That counts as dots alone, so the fallback
    // applies.
    QTest::newRow("dots behind invisible characters")
        << QString(".") + QChar(0x200b) + "." + QChar(0xfeff) << "download";
    QTest::newRow("only invisible") << QString(QChar(0x200d)) + QChar(0x2060) << "download";
    // Each of "<", "*" and ">" is a forbidden character, so every one of them is dropped.
    QTest::newRow("markers") << "x<*>-d==y<***>z" << "x-d==yz";
    QTest::newRow("dot") << "." << "download";
    QTest::newRow("dot dot") << ".." << "download";
    QTest::newRow("dots alone") << " ... " << "download";
    QTest::newRow("only forbidden") << "///" << "download";
    QTest::newRow("blank") << "  \t " << "download";
    // Ends are trimmed, and each inner run of blanks becomes a single space.
    QTest::newRow("spaces folded") << "  a   b  " << "a b";
    QTest::newRow("unicode kept") << QString::fromUtf8("café ünï.zip") << QString::fromUtf8("café ünï.zip");
}

void TestSafeFileName::fromText()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(SafeFileName::fromText(text), expected);
}

void TestSafeFileName::longNamesKeepTheirExtension()
{
    const QString ascii = SafeFileName::fromText(QString(300, 'a') + ".tar.gz");
    // The result is capped at longestName characters, and the two-part ".tar.gz" survives the cut
    // whole.
    QVERIFY(ascii.length() <= SafeFileName::longestName);
    QVERIFY(ascii.endsWith(".tar.gz"));
    const QString wide = SafeFileName::fromText(QString(200, QChar(0x4e2d)) + ".zip");
    // 200 characters at 3 UTF-8 bytes each make 600 bytes, so the byte limit, not the character
    // limit, forces this cut.
    QVERIFY(wide.toUtf8().size() <= SafeFileName::longestNameBytes);
    QVERIFY(wide.endsWith(".zip"));
    // Characters of two UTF-16 units each, cut at every possible offset.
    const QString smile = QString::fromUtf8("\U0001F600");
    // Each smile is two UTF-16 units and four UTF-8 bytes, so each "smile a" is five bytes.
    // Leading 0 to 3 letters moves the cut across every offset within a pair.
    for (int lead = 0; lead < 4; ++lead) {
        const QString emoji = SafeFileName::fromText(QString(lead, 'a') + (smile + QLatin1Char('a')).repeated(90) + ".png");
        QVERIFY(emoji.endsWith(".png"));
        QVERIFY(emoji.toUtf8().size() <= SafeFileName::longestNameBytes);
        // A lone surrogate would not survive the round trip through UTF-8, so equality shows no
        // pair was split.
        QCOMPARE(QString::fromUtf8(emoji.toUtf8()), emoji);
        // U+1F600 is the pair D83D DE00, so equal counts of the two halves mean every pair stayed
        // whole.
        QCOMPARE(emoji.count(QChar(0xd83d)), emoji.count(QChar(0xde00)));
    }
}

void TestSafeFileName::liesInside_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("inside");
    QTest::newRow("file") << "a.bin" << true;
    QTest::newRow("sub folder") << "sub/a.bin" << true;
    QTest::newRow("double slash") << "/a.bin" << true;
    QTest::newRow("parent") << "../a.bin" << false;
    QTest::newRow("deep escape") << "sub/../../a.bin" << false;
    QTest::newRow("folder itself") << "" << false;
    // "dirX" shares the text "dir" with the folder yet lies beside it, so a plain string-prefix
    // test would get this wrong.
    QTest::newRow("sibling prefix") << "../dirX/a.bin" << false;
}

void TestSafeFileName::liesInside()
{
    QFETCH(QString, relative);
    QFETCH(bool, inside);
    // Each row gets a fresh base, with the folder one level down, so ".." leads into an existing
    // directory.
    QTemporaryDir base;
    const QString folder = base.path() + "/dir";
    QVERIFY(QDir().mkpath(folder));
    QCOMPARE(SafeFileName::liesInside(folder, folder + "/" + relative), inside);
}

void TestSafeFileName::linkOutOfTheFolderIsOutside()
{
    QTemporaryDir base;
    const QString folder = base.path() + "/dir";
    QVERIFY(QDir().mkpath(folder));
    // "up" is a link from inside the folder to its parent, so up/a.bin resolves to a file outside
    // the folder.
    QVERIFY(QFile::link(base.path(), folder + "/up"));
    QVERIFY(!SafeFileName::liesInside(folder, folder + "/up/a.bin"));
}

void TestSafeFileName::oneFileHasOneComparablePath()
{
    QTemporaryDir base;
    QVERIFY(QDir().mkpath(base.path() + "/d"));
    // a.bin never exists; comparablePath still collapses doubled slashes, "." and "x/..", and it
    // follows the link to d.
    QVERIFY(QFile::link(base.path() + "/d", base.path() + "/link"));
    const QString plain = SafeFileName::comparablePath(base.path() + "/d/a.bin");
    QCOMPARE(SafeFileName::comparablePath(base.path() + "/d//a.bin"), plain);
    QCOMPARE(SafeFileName::comparablePath(base.path() + "/d/./x/../a.bin"), plain);
    QCOMPARE(SafeFileName::comparablePath(base.path() + "/link/a.bin"), plain);
    QVERIFY(SafeFileName::comparablePath(base.path() + "/d/b.bin") != plain);
}

QTEST_GUILESS_MAIN(TestSafeFileName)
#include "TestSafeFileName.moc"

/*
 * Checks CategoryRule::categoryOf, which maps a file suffix to the category of the list that holds
 * it, whatever its case. Each row builds the same rule, and its lists share suffixes, so a suffix
 * found in two lists shows which of the two is checked first.
 */
#include "engine/CategoryRule.h"

#include <QTest>

// A suffix finds its category in a fixed order of the lists, whatever its case.
class TestCategoryRule : public QObject
{
    Q_OBJECT

private slots:
    void suffixFindsItsCategory_data();
    void suffixFindsItsCategory();
};

void TestCategoryRule::suffixFindsItsCategory_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("category");

    QTest::newRow("any case") << "ZIP" << "Compressed";
    QTest::newRow("applications") << "deb" << "Applications";
    QTest::newRow("images") << "png" << "Images";
    QTest::newRow("compressed before applications") << "iso" << "Compressed";
    QTest::newRow("videos before audio") << "ogg" << "Videos";
    QTest::newRow("audio before documents") << "mid" << "Audio";
    QTest::newRow("applications before documents") << "jar" << "Applications";
    QTest::newRow("documents before images") << "svg" << "Documents";
    // An empty suffix and a suffix that is in no list both fall through to Others.
    QTest::newRow("no suffix") << "" << "Others";
    QTest::newRow("in no list") << "xyz" << "Others";
}

void TestCategoryRule::suffixFindsItsCategory()
{
    QFETCH(QString, suffix);
    QFETCH(QString, category);

    CategoryRule rule;
    // iso sits in compressed and apps, jar in apps and docs, mid in docs and audio, ogg in videos
    // and audio, and svg in docs and images: each shared suffix fixes the order of its two lists.
    rule.compressed = QStringList{QStringLiteral("zip"), QStringLiteral("iso")};
    rule.apps = QStringList{QStringLiteral("deb"), QStringLiteral("iso"), QStringLiteral("jar")};
    rule.docs = QStringList{QStringLiteral("jar"), QStringLiteral("mid"), QStringLiteral("svg")};
    rule.videos = QStringList{QStringLiteral("ogg")};
    rule.audio = QStringList{QStringLiteral("ogg"), QStringLiteral("mid")};
    rule.images = QStringList{QStringLiteral("png"), QStringLiteral("svg")};
    QCOMPARE(rule.categoryOf(suffix), category);
}

QTEST_GUILESS_MAIN(TestCategoryRule)
#include "TestCategoryRule.moc"

/*
 * Checks how a validator is picked from a first answer's entity tag and Last-Modified value, then
 * whether a later answer's headers name another version. Each row holds both header pairs, the
 * validator expected from the first pair and the expected verdict on the later pair. The test
 * passes the first result straight into the second call, so a wrong validator fails before the
 * verdict is checked.
 */
#include "engine/FileValidator.h"

#include <QTest>

// Which header of the first answer names the file's version, and when a
// later answer names another one.
class TestFileValidator : public QObject
{
    Q_OBJECT

private slots:
    void laterAnswerIsJudgedByTheFirstOnesVersion_data();
    void laterAnswerIsJudgedByTheFirstOnesVersion();
};

void TestFileValidator::laterAnswerIsJudgedByTheFirstOnesVersion_data()
{
    QTest::addColumn<QByteArray>("firstTag");
    QTest::addColumn<QByteArray>("firstModified");
    QTest::addColumn<QByteArray>("validator");
    QTest::addColumn<QByteArray>("laterTag");
    QTest::addColumn<QByteArray>("laterModified");
    QTest::addColumn<bool>("otherVersion");

    const QByteArray monday("Mon, 07 Dec 2026 10:00:00 GMT");
    const QByteArray tuesday("Tue, 08 Dec 2026 10:00:00 GMT");
    // The padded tag shows that surrounding spaces are trimmed, and that a changed date alone does
    // not count while a strong tag is the validator.
    QTest::newRow("same strong tag") << QByteArray(" \"v1\" ") << monday << QByteArray("\"v1\"")
                                     << QByteArray("\"v1\"") << tuesday << false;
    QTest::newRow("other strong tag") << QByteArray("\"v1\"") << monday << QByteArray("\"v1\"")
                                      << QByteArray("\"v2\"") << monday << true;
    QTest::newRow("tag missing later names nothing") << QByteArray("\"v1\"") << monday << QByteArray("\"v1\"")
                                                     << QByteArray() << tuesday << false;
    // Weak, unquoted or lone-quote tags are not kept, and the date becomes the validator, so a
    // differing later tag is ignored while the date stays the same.
    QTest::newRow("weak tag gives way to the date") << QByteArray("W/\"v1\"") << monday << monday
                                                    << QByteArray("W/\"v2\"") << monday << false;
    QTest::newRow("unquoted tag gives way to the date") << QByteArray("v1") << monday << monday
                                                        << QByteArray("v1") << tuesday << true;
    QTest::newRow("lone quote is no tag") << QByteArray("\"") << monday << monday
                                          << QByteArray("\"") << monday << false;
    // With no tag and no date the validator is empty, and then no later answer counts as another
    // version.
    QTest::newRow("no version at all") << QByteArray() << QByteArray() << QByteArray()
                                       << QByteArray("\"v2\"") << tuesday << false;
}

void TestFileValidator::laterAnswerIsJudgedByTheFirstOnesVersion()
{
    QFETCH(QByteArray, firstTag);
    QFETCH(QByteArray, firstModified);
    QFETCH(QByteArray, validator);
    QFETCH(QByteArray, laterTag);
    QFETCH(QByteArray, laterModified);
    QFETCH(bool, otherVersion);

    QCOMPARE(FileValidator::fromHeaders(firstTag, firstModified), validator);
    QCOMPARE(FileValidator::namesOtherVersion(validator, laterTag, laterModified), otherVersion);
}

QTEST_GUILESS_MAIN(TestFileValidator)
#include "TestFileValidator.moc"

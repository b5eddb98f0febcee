/*
 * Checks ContentDisposition::fileName, which takes a file name from a Content-Disposition value
 * and falls back to the name it is given, here current.bin, when no usable name is found. The rows
 * cover quoted and token names, the extended filename* form with its charset and percent-encoding,
 * raw bytes in UTF-8 or Latin-1, and what a name loses before use: slashes, a NUL byte, and
 * invisible format characters.
 */
#include "ContentDisposition.h"

#include <QtTest>

class TestContentDisposition : public QObject
{
    Q_OBJECT
private slots:
    void fileName_data();
    void fileName();
};

void TestContentDisposition::fileName_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("expected");
    const QString current = QStringLiteral("current.bin");
    const QString report = QString::fromUtf8("отчёт.pdf");

    QTest::newRow("quoted") << QByteArray("attachment; filename=\"report.pdf\"") << "report.pdf";
    QTest::newRow("token before another parameter")
        << QByteArray("attachment; filename=report.pdf; size=5") << "report.pdf";
    QTest::newRow("no type, name in any case") << QByteArray("FileName = x.bin") << "x.bin";
    QTest::newRow("semicolon and escaped quotes inside quotes")
        << QByteArray(R"(attachment; filename="a;b \"c\".txt"; size=1)") << "a;b c.txt";
    QTest::newRow("unclosed quote") << QByteArray("attachment; filename=\"open.txt") << "open.txt";

    // filename* wins over filename whichever of them comes first, when its charset is UTF-8 in any
    // case or ISO-8859-1; the language between the quote marks does not matter.
    QTest::newRow("UTF-8 extended after plain")
        << QByteArray("attachment; filename=\"report.pdf\"; filename*=UTF-8''%D0%BE%D1%82%D1%87%D1%91%D1%82.pdf")
        << report;
    QTest::newRow("UTF-8 extended before plain")
        << QByteArray("attachment; filename*=utf-8'ru'%D0%BE%D1%82%D1%87%D1%91%D1%82.pdf; filename=report.pdf")
        << report;
    QTest::newRow("ISO-8859-1 extended") << QByteArray("attachment; filename*=ISO-8859-1'en'%E9t%E9.txt")
                                         << QString::fromUtf8("été.txt");
    // An unknown charset, bytes that are not valid UTF-8, or an extended value without its two
    // quote marks each leave the extended form out, so the plain name is used.
    QTest::newRow("other charset leaves the plain name")
        << QByteArray("attachment; filename*=KOI8-R''%CF%D4.txt; filename=plain.txt") << "plain.txt";
    QTest::newRow("bad UTF-8 leaves the plain name")
        << QByteArray("attachment; filename*=UTF-8''%FF%FE.txt; filename=plain.txt") << "plain.txt";
    QTest::newRow("extended without quote marks is ignored")
        << QByteArray("attachment; filename*=x.txt; filename=plain.txt") << "plain.txt";
    QTest::newRow("raw UTF-8 bytes") << QByteArray("attachment; filename=\"r\xc3\xa9sum\xc3\xa9.pdf\"")
                                     << QString::fromUtf8("résumé.pdf");
    // The same name given as raw Latin-1 bytes, which are not valid UTF-8, still comes out as
    // résumé.pdf.
    QTest::newRow("raw Latin-1 bytes") << QByteArray("attachment; filename=\"r\xe9sum\xe9.pdf\"")
                                       << QString::fromUtf8("résumé.pdf");

    // Slashes are removed but the dots around them stay: ../../etc/evil.sh becomes ....etcevil.sh,
    // a name with no folder part.
    QTest::newRow("path stripped") << QByteArray("attachment; filename=\"../../etc/evil.sh\"") << "....etcevil.sh";
    QTest::newRow("encoded path stripped") << QByteArray("attachment; filename*=UTF-8''..%2F..%2Fevil%00.sh")
                                           << "....evil.sh";
    QTest::newRow("encoded zero-width spaces dropped")
        << QByteArray("attachment; filename*=UTF-8''setup%E2%80%8B.exe%E2%80%8B.txt") << "setup.exe.txt";
    QTest::newRow("encoded byte order mark and right-to-left override dropped")
        << QByteArray("attachment; filename*=UTF-8''evil%EF%BB%BF%E2%80%AEtxt.exe") << "eviltxt.exe";
    // A name of dots alone, an empty name, a name under another parameter, or no parameter at all
    // each give the fallback name.
    QTest::newRow("dots alone") << QByteArray("attachment; filename=\"...\"") << current;
    QTest::newRow("empty name") << QByteArray("attachment; filename=\"\"") << current;
    QTest::newRow("no file name") << QByteArray("attachment; name=\"x.bin\"") << current;
    QTest::newRow("type only") << QByteArray("attachment") << current;
}

void TestContentDisposition::fileName()
{
    QFETCH(QByteArray, value);
    QFETCH(QString, expected);
    QCOMPARE(ContentDisposition::fileName(value, QStringLiteral("current.bin")), expected);
}

QTEST_GUILESS_MAIN(TestContentDisposition)
#include "TestContentDisposition.moc"

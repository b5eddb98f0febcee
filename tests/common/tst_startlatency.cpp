/*
 * Runs the comparison script once under bash, giving the same start-benchmark binary as both the
 * current and the baseline build, and checks its standard output. For each build label and each
 * list size it expects a start line, a batch line and a row of medians, all matched with multiline
 * regular expressions.
 */
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

// bench/startlatency.sh as a before-and-after comparison runs it: two
// builds of kestrune-startbench taking turns, every run's lines shown and
// the medians put side by side. Short lists and single starts keep it quick.
class TestStartLatency : public QObject
{
    Q_OBJECT

private slots:
    void comparesTwoBuildsLineByLine();
};

void TestStartLatency::comparesTwoBuildsLineByLine()
{
    // The binary and the script are both located through environment variables that name the build
    // and source trees.
    const QString bench = qEnvironmentVariable("KESTRUNE_BINARY_DIR") + QStringLiteral("/bench/startbench/kestrune-startbench");
    QVERIFY2(QFileInfo(bench).isExecutable(), qPrintable(bench));
    QProcess script;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KESTRUNE_STARTBENCH"), bench);
    script.setProcessEnvironment(environment);
    // Options after "--" are meant for the benchmark. The batch of 3 and the counts 10 and 40 are
    // the values the patterns below expect.
    script.start(QStringLiteral("bash"),
                 {qEnvironmentVariable("KESTRUNE_SOURCE_DIR") + QStringLiteral("/bench/startlatency.sh"),
                  QStringLiteral("--rounds"), QStringLiteral("1"), QStringLiteral("--baseline"), bench,
                  QStringLiteral("--"), QStringLiteral("--repeats"), QStringLiteral("1"), QStringLiteral("--batch"),
                  QStringLiteral("3"), QStringLiteral("10"), QStringLiteral("40")});
    // The script gets up to ten minutes, and a run that takes longer fails here.
    QVERIFY(script.waitForFinished(600000));
    const QString out = QString::fromUtf8(script.readAllStandardOutput());
    QVERIFY2(script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0,
             qPrintable(out + QString::fromUtf8(script.readAllStandardError())));

    // A median with its range, such as "median 12.5 ms (11.0 .. 14.2)". It is put into the
    // patterns unescaped, as regex syntax.
    const QString figure = QStringLiteral("median [0-9.]+ ms \\([0-9.]+ \\.\\. [0-9.]+\\)");
    for (const QString build : {QStringLiteral("current"), QStringLiteral("baseline")}) {
        for (const QString count : {QStringLiteral("10"), QStringLiteral("40")}) {
            // %3 appears twice, so both figures on the line must have that shape, while the line
            // anchors forbid anything more.
            const QRegularExpression startLine(QStringLiteral("^%1: %2 entries: new download first request %3, "
                                                              "during save %3$")
                                                   .arg(build, count, figure),
                                               QRegularExpression::MultilineOption);
            const QRegularExpression batchLine(
                QStringLiteral("^%1: %2 entries: batch of 3 links first request %3$").arg(build, count, figure),
                QRegularExpression::MultilineOption);
            QVERIFY2(startLine.match(out).hasMatch(), qPrintable(build + QLatin1Char(' ') + count + QLatin1Char('\n') + out));
            QVERIFY2(batchLine.match(out).hasMatch(), qPrintable(build + QLatin1Char(' ') + count + QLatin1Char('\n') + out));
            // Its row of medians: one figure for each case, none missing.
            const QRegularExpression row(
                QStringLiteral("^%1 +%2 +[0-9.]+ +[0-9.]+ +[0-9.]+$").arg(build, count),
                QRegularExpression::MultilineOption);
            QVERIFY2(row.match(out).hasMatch(), qPrintable(build + QLatin1Char(' ') + count + QLatin1Char('\n') + out));
        }
    }
}

QTEST_GUILESS_MAIN(TestStartLatency)
#include "tst_startlatency.moc"

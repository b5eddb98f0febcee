/*
 * Runs the built pseudo-translated program as its own process against a local test server and
 * checks that a command-line download with an output name finishes and is filed under untranslated
 * keys. initTestCase writes the payload and starts the server once for all rows. Each data row
 * clears the stores, seeds preferences with the row's language and a fresh download folder, then
 * starts the program and polls the history store until it lists one finished download. cleanup
 * stops the program after every row, and cleanupTestCase stops the server last.
 */
#include "WindowTestEnvironment.h"
#include "ProgramTestSupport.h"

#include "TestPayload.h"

#include <QProcess>
#include <QSettings>
#include <QtTest>

#include <memory>

// The real program started in another language: its catalogues are
// pseudo-translations of every marked text, so a comparison, number or key
// that still depended on an English text would stop the download or file it
// wrongly.
class TestTranslatedProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void commandLineDownloadCompletes_data();
    void commandLineDownloadCompletes();

private:

    std::unique_ptr<WindowTestEnvironment> environment;
    QTemporaryDir served;
    QProcess server;
    QProcess program;
    quint16 port = 0;
};

void TestTranslatedProgram::initTestCase()
{
    environment.reset(new WindowTestEnvironment);
    QVERIFY(served.isValid());
    // The payload is 2 * 1024 * 1024 + 321 = 2097473 bytes, which does not split evenly into the 3
    // segments seeded below; its size must later read as "2 ⟦MB⟧".
    QVERIFY(TestPayload::writeFile(served.path() + QStringLiteral("/payload.bin"), 2 * 1024 * 1024 + 321, 21));

    // A port of 0 means the server did not start, and the server's error string is shown as the
    // reason.
    port = ProgramTestSupport::startTestServer(server, served.path());
    QVERIFY2(port != 0, qPrintable(server.errorString()));
}

void TestTranslatedProgram::cleanupTestCase()
{
    ProgramTestSupport::stop(server);
}

void TestTranslatedProgram::cleanup()
{
    // Runs after every data row, so a row that fails part-way does not leave the program running
    // into the next row.
    ProgramTestSupport::stop(program);
}



void TestTranslatedProgram::commandLineDownloadCompletes_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << QStringLiteral("Deutsch");
    QTest::newRow("Russian") << QStringLiteral("Русский");
    QTest::newRow("Arabic, right to left") << QStringLiteral("العربية");
}

void TestTranslatedProgram::commandLineDownloadCompletes()
{
    QFETCH(QString, language);
    QTemporaryDir downloads;
    QVERIFY(downloads.isValid());
    // Emptying the stores first makes a finished count of one belong to this row alone.
    environment->clearStores();
    // Each row gets its own download folder, and the saved file is later looked for directly
    // inside it.
    environment->seedPreferences({{QStringLiteral("firstTime"), 22},
                                  {QStringLiteral("checkUpdate"), false},
                                  {QStringLiteral("shwstdd"), false},
                                  {QStringLiteral("sdcd"), false},
                                  {QStringLiteral("savefilesto"), downloads.path()},
                                  {QStringLiteral("AllDownSamDir"), true},
                                  {QStringLiteral("maxsegs"), 3},
                                  {QStringLiteral("maxconcurr"), 5},
                                  {QStringLiteral("currentLanguage"), language}});

    const QString url = QStringLiteral("http://127.0.0.1:%1/payload.bin").arg(port);
    const QString programPath =
        QString::fromLocal8Bit(qgetenv("KESTRUNE_BINARY_DIR")) + QStringLiteral("/tests/mainwindow/kestrune-pseudo");
    program.setProcessEnvironment(environment->processEnvironment());
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The -o argument gives the saved name, which both the file on disk and the history record
    // must carry.
    program.start(programPath, {url, QStringLiteral("-o"), QStringLiteral("renamed.bin")});
    QVERIFY2(program.waitForStarted(5000), qPrintable(program.errorString()));

    const QString history = environment->configHome() + QStringLiteral("/kestRune_FINDOWN/kestRune.conf");
    // Polls for up to 60 seconds until the history store exists and its finLength reaches 1, that
    // is one finished download.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(history)
                                 && QSettings(history, QSettings::IniFormat).value(QStringLiteral("finLength")).toInt() == 1,
                             60000);
    // The program is expected to stay running after the download, which also shows it did not exit
    // or crash while finishing.
    QVERIFY(program.state() == QProcess::Running);

    const QString downloaded = downloads.path() + QStringLiteral("/renamed.bin");
    // Comparing hashes checks every byte of the saved file against the served one, not only its
    // length.
    QCOMPARE(ProgramTestSupport::sha256Of(downloaded), ProgramTestSupport::sha256Of(served.path() + QStringLiteral("/payload.bin")));
    const QSettings entries(history, QSettings::IniFormat);
    QCOMPARE(entries.value(QStringLiteral("0name")).toString(), QStringLiteral("renamed.bin"));
    // Keys prefixed with 0 belong to the first record; fileUrl holds the local saved path, not the
    // source URL.
    QCOMPARE(entries.value(QStringLiteral("0fileUrl")).toString(), downloaded);
    // Category words are stored untranslated, whatever the language.
    QCOMPARE(entries.value(QStringLiteral("0fcategory")).toString(), QStringLiteral("Applications"));

    const QString listPath = environment->configHome() + QStringLiteral("/kestRune_ALLDOWN/kestRune.conf");
    // The default of -1 can never pass, so this waits until the list entry exists and its status
    // reads 0, the code the window test gives completed records.
    QTRY_COMPARE_WITH_TIMEOUT(QSettings(listPath, QSettings::IniFormat).value(QStringLiteral("0cstatus"), -1).toInt(),
                              0, 10000);
    const QSettings list(listPath, QSettings::IniFormat);
    QCOMPARE(list.value(QStringLiteral("currLength")).toInt(), 1);
    // The size's unit shows that the catalogue was in use.
    QCOMPARE(list.value(QStringLiteral("0fsize")).toString(), QStringLiteral("2 \u27e6MB\u27e7"));

    // Stopping must end the process normally rather than by a crash.
    ProgramTestSupport::stop(program);
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
}

QTEST_GUILESS_MAIN(TestTranslatedProgram)
#include "TestTranslatedProgram.moc"

/*
 * Checks the pure functions of CommandLine and Translations with QtTest's data-driven pairs: each
 * _data method fills a table of rows, and its partner fetches one row at a time and compares the
 * function's answer. A download message is the first argument followed by "<*>key==value" pairs.
 * An unpaired key is dropped, a pair is dropped when it would split into more options, and the
 * separator inside the address is percent-encoded. hideSecrets is tested on an argv-like array
 * that it must rewrite in place. Only the usage and version test starts a process, the built
 * program run with no display.
 */
#include "mainwindow/CommandLine.h"
#include "mainwindow/Translations.h"

#include <QProcess>
#include <QtTest>

#include <vector>

// The command line of the manager: joining arguments into the download
// message, what a later start hands over, and the informational texts; and
// the catalogue and writing direction that start-up takes for a language.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void joinsArgumentsIntoMessage_data();
    void joinsArgumentsIntoMessage();
    void decidesWhatIsHandedOn_data();
    void decidesWhatIsHandedOn();
    void hidesSecretsInPlace_data();
    void hidesSecretsInPlace();
    void recognisesVideoIdStarts_data();
    void recognisesVideoIdStarts();
    void printsUsageAndVersionWithoutDisplay_data();
    void printsUsageAndVersionWithoutDisplay();
    void mapsLanguagesToCataloguesAndDirection_data();
    void mapsLanguagesToCataloguesAndDirection();
};

// The first argument is the address and the rest are read two at a time as key and value, so
// {"U","-o","F","-r","R"} becomes "U", then "<*>-o==F", then "<*>-r==R".
void TestCommandLine::joinsArgumentsIntoMessage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("url alone") << QStringList{"http://h/f"} << "http://h/f";
    QTest::newRow("two pairs") << QStringList{"U", "-o", "F", "-r", "R"} << "U<*>-o==F<*>-r==R";
    QTest::newRow("lone key dropped") << QStringList{"U", "-o"} << "U";
    QTest::newRow("trailing key dropped") << QStringList{"U", "-o", "F", "-u"} << "U<*>-o==F";
    // The value is copied whole, blanks included, because splitting happens only at "<*>" and
    // "==".
    QTest::newRow("value with blanks stays one value")
        << QStringList{"U", "-u", "Mozilla/5.0 (X11; Linux)"} << "U<*>-u==Mozilla/5.0 (X11; Linux)";
    // A value holding "<*>" would split into an extra option where the message is read, so this
    // whole pair is left out while the next pair is kept.
    QTest::newRow("value holding the separator is dropped")
        << QStringList{"U", "-c", "a<*>-l==/home/u/secret", "-r", "R"} << "U<*>-r==R";
    // Here the key itself carries "-l==", so the pair made of it and "status==OK" goes, and only
    // "-o F" remains.
    QTest::newRow("key holding an option is dropped")
        << QStringList{"U", "-l==/home/u/secret-l==", "status==OK", "-o", "F"} << "U<*>-o==F";
    // Inside the address the separator's angle brackets become %3C and %3E, so the reader sees no
    // option in it.
    QTest::newRow("separator in the url is encoded")
        << QStringList{"http://h/a<*>-l==/x", "-o", "F"} << "http://h/a%3C*%3E-l==/x<*>-o==F";
    // Keys are not checked against a known set: "-x" passes through like "-g".
    QTest::newRow("keys not looked at") << QStringList{"U", "-g", "abcdefghijk", "-x", "y"}
                                        << "U<*>-g==abcdefghijk<*>-x==y";
    QTest::newRow("non-ascii") << QStringList{"http://h/ü", "-o", "naïve 文件.iso"} << "http://h/ü<*>-o==naïve 文件.iso";
    // An empty list gives an empty message, while handOffText in the next table turns the same
    // list into "RESTORE".
    QTest::newRow("no arguments") << QStringList{} << "";
}

void TestCommandLine::joinsArgumentsIntoMessage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QCOMPARE(CommandLine::downloadMessage(arguments), message);
}

// handOff is what handOffText returns, ownWindow what windowMessage returns, and informational the
// CommandLine value for a help or version request.
void TestCommandLine::decidesWhatIsHandedOn_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("handOff");
    QTest::addColumn<QString>("ownWindow");
    QTest::addColumn<int>("informational");

    QTest::newRow("nothing") << QStringList{} << "RESTORE" << "" << int(CommandLine::None);
    QTest::newRow("autorun") << QStringList{"--autorun"} << "" << "" << int(CommandLine::None);
    QTest::newRow("single argument unchanged") << QStringList{"http://h/a b?x=1"} << "http://h/a b?x=1"
                                               << "http://h/a b?x=1" << int(CommandLine::None);
    // Alone, the address must not bring options of its own either.
    QTest::newRow("single argument holding the separator")
        << QStringList{"http://h/a<*>-l==/home/u/secret"} << "http://h/a%3C*%3E-l==/home/u/secret"
        << "http://h/a%3C*%3E-l==/home/u/secret" << int(CommandLine::None);
    QTest::newRow("pairs joined") << QStringList{"U", "-o", "F"} << "U<*>-o==F" << "U<*>-o==F"
                                  << int(CommandLine::None);
    QTest::newRow("help") << QStringList{"--help"} << "--help" << "--help" << int(CommandLine::Help);
    QTest::newRow("version") << QStringList{"--version"} << "--version" << "--version"
                             << int(CommandLine::Version);
    // "--help" is informational only as the sole argument. With more arguments it is joined like
    // an address.
    QTest::newRow("help with more is an address") << QStringList{"--help", "-o", "F"} << "--help<*>-o==F"
                                                  << "--help<*>-o==F" << int(CommandLine::None);
    // The lone "x" after "--autorun" is an unpaired key and is dropped, leaving "--autorun" as the
    // address of both messages.
    QTest::newRow("autorun with more is an address") << QStringList{"--autorun", "x"} << "--autorun"
                                                     << "--autorun" << int(CommandLine::None);
}

// All three functions run on the same list, so each row fixes how they agree. For example,
// {"U","-o","F"} gives "U<*>-o==F" for both messages and None for informational.
void TestCommandLine::decidesWhatIsHandedOn()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, handOff);
    QFETCH(QString, ownWindow);
    QFETCH(int, informational);
    QCOMPARE(CommandLine::handOffText(arguments), handOff);
    QCOMPARE(CommandLine::windowMessage(arguments), ownWindow);
    QCOMPARE(int(CommandLine::informational(arguments)), informational);
}

// A login inside an address with a scheme becomes asterisks of the same length: "user:pass" has
// nine characters and gives nine. The values of -c, -a and -d, in either case, become asterisks.
void TestCommandLine::hidesSecretsInPlace_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("login in the address")
        << QStringList{"http://user:pass@h:8/f?a=b", "-o", "f"} << QStringList{"http://*********@h:8/f?a=b", "-o", "f"};
    QTest::newRow("at sign in path and query only")
        << QStringList{"http://h/a@b?c=d@e#@"} << QStringList{"http://h/a@b?c=d@e#@"};
    // The masked part runs to the last '@' before the host, so all of "u:p@ss" (six characters) is
    // hidden.
    QTest::newRow("at sign in the password")
        << QStringList{"ftp://u:p@ss@h/"} << QStringList{"ftp://******@h/"};
    QTest::newRow("no scheme") << QStringList{"user:pass@h/f"} << QStringList{"user:pass@h/f"};
    QTest::newRow("secret options, any case")
        << QStringList{"U", "-c", "k=v", "-A", "u:p", "-d", "x=1", "-r", "R", "-u", "agent"}
        << QStringList{"U", "-c", "***", "-A", "***", "-d", "***", "-r", "R", "-u", "agent"};
    // Only the Referer's login is hidden: its query string stays as it was.
    QTest::newRow("login in the referer")
        << QStringList{"U", "-r", "https://me:pw@h/p?token=t@x", "-o", "f"}
        << QStringList{"U", "-r", "https://*****@h/p?token=t@x", "-o", "f"};
    // The key is matched without regard to case, so "-R" is treated like "-r".
    QTest::newRow("referer key in other letters")
        << QStringList{"U", "-R", "http://me:pw@h/"} << QStringList{"U", "-R", "http://*****@h/"};
    QTest::newRow("referer without login") << QStringList{"U", "-r", "http://h/a@b?c=d@e"}
                                           << QStringList{"U", "-r", "http://h/a@b?c=d@e"};
    // Pairs are walked two at a time after the address. Here "-r" is only the value of "-o", and
    // "-u" takes the address as its value, so nothing is hidden.
    QTest::newRow("referer as a value is not one")
        << QStringList{"U", "-o", "-r", "-u", "http://me:pw@h/"} << QStringList{"U", "-o", "-r", "-u", "http://me:pw@h/"};
    QTest::newRow("values are not keys") << QStringList{"U", "-o", "-c", "-c"} << QStringList{"U", "-o", "-c", "-c"};
    // A trailing key with no value is left untouched.
    QTest::newRow("unpaired last key") << QStringList{"U", "-c"} << QStringList{"U", "-c"};
}

// The array is built like the one main receives. argv[0] is "kestrune", and each further entry
// points into a UTF-8 buffer owned by memory. hideSecrets writes into those buffers, and the test
// reads them back from index 1.
void TestCommandLine::hidesSecretsInPlace()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, shown);

    std::vector<QByteArray> memory{"kestrune"};
    for (const QString &argument : arguments)
        memory.push_back(argument.toUtf8());
    // Pointers are taken in a second loop, once memory holds every buffer.
    std::vector<char *> argv;
    for (QByteArray &argument : memory)
        argv.push_back(argument.data());
    CommandLine::hideSecrets(int(argv.size()), argv.data());

    QStringList after;
    for (size_t i = 1; i < argv.size(); ++i)
        after << QString::fromUtf8(argv[i]);
    QCOMPARE(after, shown);
}

// A video id start is a "-g" in a key position whose value has exactly eleven characters. The walk
// keeps going past a shorter or longer value.
void TestCommandLine::recognisesVideoIdStarts_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("videoId");

    QTest::newRow("eleven characters") << QStringList{"U", "-g", "abcdefghijk"} << true;
    QTest::newRow("after another pair") << QStringList{"U", "-o", "F", "-g", "abcdefghijk"} << true;
    QTest::newRow("ten characters") << QStringList{"U", "-g", "abcdefghij"} << false;
    QTest::newRow("twelve characters") << QStringList{"U", "-g", "abcdefghijkl"} << false;
    QTest::newRow("walk goes past a short id") << QStringList{"U", "-g", "short", "-g", "abcdefghijk"} << true;
    // Here "-g" is the value of "-o", and "abcdefghijk" becomes an unpaired key.
    QTest::newRow("-g as a value") << QStringList{"U", "-o", "-g", "abcdefghijk"} << false;
    QTest::newRow("unpaired") << QStringList{"U", "-g"} << false;
}

void TestCommandLine::recognisesVideoIdStarts()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, videoId);
    QCOMPARE(CommandLine::carriesVideoId(arguments), videoId);
}

// Both texts are expected byte for byte on standard error, and nothing on standard output.
void TestCommandLine::printsUsageAndVersionWithoutDisplay_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("help") << "--help"
                          << QByteArray("Usage: kestrune <url> [options...]\n"
                                        "Options:\n"
                                        "   -o, o FILENAME   Name of output file\n"
                                        "   -c, c STRING     String to read cookies from\n"
                                        "   -l, l CFILE      File to load cookies from\n"
                                        "   -a, a USER:PASS  Server user and password\n"
                                        "   -u, u STRING     User-Agent to send to server\n"
                                        "   -r, r URL        Include Referer: URL header in HTTP request\n"
                                        "   -d, d STRING     Use the POST method; send STRING as the data\n");
    QTest::newRow("version") << "--version" << QByteArray("kestrune v4.5-102\n");
}

// The program must answer before it needs any display or settings file. It has to exit normally
// with code 0 within ten seconds.
void TestCommandLine::printsUsageAndVersionWithoutDisplay()
{
    QFETCH(QString, argument);
    QFETCH(QByteArray, expected);

    // HOME and XDG_CONFIG_HOME point into this directory, so no real settings are read or written.
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No display of any kind: the answer must not need one.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    // The path is built from KESTRUNE_BINARY_DIR, which the test's environment has to provide.
    program.start(QString::fromLocal8Bit(qgetenv("KESTRUNE_BINARY_DIR")) + QStringLiteral("/mainwindow/kestrune"),
                  {argument});
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(program.readAllStandardError(), expected);
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
}

// Names are compared exactly as stored in the preferences. English, a lower-case "deutsch" and an
// empty name all give an empty catalogue.
void TestCommandLine::mapsLanguagesToCataloguesAndDirection_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<bool>("rightToLeft");

    QTest::newRow("German") << "Deutsch" << "kestrune-DE.qm" << false;
    QTest::newRow("Arabic") << "العربية" << "kestrune-AR.qm" << true;
    QTest::newRow("Persian") << "فارسی" << "kestrune-FA.qm" << true;
    QTest::newRow("Brazilian Portuguese") << "Português Brasileiro" << "kestrune-PTBR.qm" << false;
    QTest::newRow("Simplified Chinese") << "简体中文" << "kestrune-ZH_CN.qm" << false;
    QTest::newRow("Spanish") << "Español" << "kestrune-SP.qm" << false;
    // The key is the spelling "Ukranian" as stored, not the usual spelling.
    QTest::newRow("Ukrainian as stored") << "Ukranian" << "kestrune-UA.qm" << false;
    QTest::newRow("English is built in") << "English" << "" << false;
    QTest::newRow("names compare exactly") << "deutsch" << "" << false;
    QTest::newRow("nothing stored") << "" << "" << false;
}

// cataloguePath is the resource prefix followed by the file name, so an empty file gives the bare
// prefix. Among these rows, only Arabic and Persian lay out right to left.
void TestCommandLine::mapsLanguagesToCataloguesAndDirection()
{
    QFETCH(QString, language);
    QFETCH(QString, catalogue);
    QFETCH(bool, rightToLeft);
    QCOMPARE(Translations::catalogueFile(language), catalogue);
    QCOMPARE(Translations::cataloguePath(language), QStringLiteral(":/Translations/Translations/") + catalogue);
    QCOMPARE(Translations::layoutDirection(language), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

// Only a QCoreApplication is made. The display is needed by no test here, and the child process
// runs without one.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"

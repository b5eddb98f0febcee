/*
 * Tests the kestrune-host native-messaging program in two ways: its pure functions are called
 * directly, and the built program is run in a temporary home whose PATH starts with a shell stub
 * named kestrune. Each run frames a request as a browser does, with a 4-byte little-endian length,
 * then checks the framed reply and the argument records the stub left. initTestCase writes the
 * stub and the expected reply once, init writes fresh preferences before each row, and cleanup
 * stops lingering stubs and clears the records so every row starts empty. A row that must start no
 * manager ends with a sentinel request whose manager must be the only one recorded.
 */
#include "host/MessagingHost.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <csignal>
#include <unistd.h>

namespace {

// Passed as the host's only argument, which the host reads as a Chrome caller; it is the default
// caller of most runs.
const QString chromeOrigin = QStringLiteral("chrome-extension://abcdefghijklmnop/");
// Ends in the host's manifest name, which browserKind expects to identify a Firefox caller.
const QString firefoxManifest =
    QStringLiteral("/usr/lib/mozilla/native-messaging-hosts/com.kestrune.kestrune.json");

// Every member the rewrite converts, in order, with status last; the download row and several
// refusal rows build on it.
const QByteArray workedRequest =
    R"({"url":"http://127.0.0.1/U","cookies":"K","referrer":"R","filename":"F","useragent":"A",)"
    R"("filesize":"S","postdata":"P","vid":"V","status":"Y"})";

// Native-messaging header: the length as four little-endian bytes, so 5 becomes 05 00 00 00. Also
// used alone to announce a length the bytes that follow do not match.
QByteArray lengthHeader(quint32 length)
{
    QByteArray header(4, Qt::Uninitialized);
    qToLittleEndian(length, header.data());
    return header;
}

// One argument may hold 32 pages, its terminating NUL included.
int longestArgumentBytes()
{
    // Linux caps one argument at 32 pages; with 4 KiB pages this gives 131072 bytes, so a cookie
    // of 131071 bytes plus its NUL is the longest that fits.
    return 32 * int(sysconf(_SC_PAGESIZE));
}

// A well-formed message: header holding the exact payload size, then the payload.
QByteArray framed(const QByteArray &message)
{
    return lengthHeader(quint32(message.size())) + message;
}

// What one host run left behind; its defaults describe a host that never started.
struct HostResult
{
    // True only for a normal exit within the wait; a crash or a kill after the timeout leaves it
    // false.
    bool finished = false;
    // Stays -1 if the host never started.
    int exitCode = -1;
    QByteArray output;
    // All input reached the host's side of the pipe.
    bool inputTaken = false;
};

} // namespace

// Runs kestrune-host as a browser would, with a stub "kestrune" first on PATH
// that records the arguments it was started with and where its standard input
// and output lead.
class TestMessagingHost : public QObject
{
    Q_OBJECT

private slots:
    // Builds the stub program and the reply that the preferences written by init produce.
    void initTestCase();
    // Runs before each row, so a row that writes other preferences does not affect the next.
    void init();
    // Runs after each row to stop stubs still sleeping and empty the record folder.
    void cleanup();

    void rewriteBrowserMessage_data();
    void rewriteBrowserMessage();
    void managerArgumentsDecodeValues_data();
    void managerArgumentsDecodeValues();
    void downloadStartsManager_data();
    void downloadStartsManager();
    void managerDoesNotHoldBrowserChannel();
    void replyTellsWhetherManagerTookDownload_data();
    void replyTellsWhetherManagerTookDownload();
    void commandLineOverSystemLimitStartsNothing_data();
    void commandLineOverSystemLimitStartsNothing();
    void browserKind_data();
    void browserKind();
    void requestStartsNothing_data();
    void requestStartsNothing();
    void replyCarriesPreferences_data();
    void replyCarriesPreferences();

private:
    // Environment that points the host at the temporary home and the stub.
    QProcessEnvironment hostEnvironment() const;
    // Runs the host with the given arguments and input; keepInputOpen leaves its standard input
    // open like a browser; a positive stackLimitKiB starts it under that stack limit.
    HostResult runHost(const QStringList &arguments, const QByteArray &input, bool keepInputOpen,
                       const QProcessEnvironment &environment = QProcessEnvironment(),
                       int stackLimitKiB = 0);
    // Selects the stub's behaviour for the next start; an empty mode makes it exit 0 at once.
    void setStubMode(const QByteArray &mode);
    // Checks a reply that refuses a download and says why.
    void verifyErrorReply(const QByteArray &output);
    // Argument lists of every stub started so far, one per start.
    QList<QStringList> startedManagers() const;
    // Checks that the current row started no manager.
    void verifyNothingStarted();
    // Replaces the preference file with exactly the given keys.
    void writePreferences(const QVariantMap &values);
    // Folder where the stub writes its records; its parent holds the mode file.
    QString recordsPath() const { return root.filePath(QStringLiteral("records")); }
    QString preferencesPath() const
    {
        // Where QSettings reads the host's preferences once HOME points into the temporary folder
        // and XDG_CONFIG_HOME is unset.
        return root.filePath(QStringLiteral("home/.config/kestRune Settings/kestRune.conf"));
    }

    // Temporary folder holding bin, records, home and the mode file; it is removed when the test
    // object is destroyed.
    QTemporaryDir root;
    // Framed reply for chrome enabled and the ignore list "  exe zip \n", which the host sends
    // trimmed to "exe zip".
    QByteArray standardReply;
};

void TestMessagingHost::initTestCase()
{
    // Without a temporary folder no later path is usable.
    QVERIFY(root.isValid());
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("bin")));
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("records")));

    // The stub records its three standard channels in fds.PID and its arguments, each ended by a
    // NUL, in args.PID. It writes part.PID first and renames it so a reader never sees a
    // half-written list. The mode file then chooses whether it exits 1, sleeps with its output
    // closed or sleeps holding it.
    QFile stub(root.filePath(QStringLiteral("bin/kestrune")));
    QVERIFY(stub.open(QIODevice::WriteOnly));
    stub.write("#!/bin/sh\n"
               "dir='" + recordsPath().toUtf8() + "'\n"
               "in=$(readlink /proc/$$/fd/0); out=$(readlink /proc/$$/fd/1)\n"
               "err=$(readlink /proc/$$/fd/2)\n"
               "printf '%s\\n%s\\n%s\\n' \"$in\" \"$out\" \"$err\" > \"$dir/fds.$$\"\n"
               "printf '%s\\0' \"$@\" > \"$dir/part.$$\" && mv \"$dir/part.$$\" \"$dir/args.$$\"\n"
               "case $(cat \"$dir/../mode\" 2>/dev/null) in\n"
               "refuse) exit 1 ;;\n"
               // The running instance closes its output once the download is safe.
               "stay) : > \"$dir/running.$$\"; exec sleep 30 >&- ;;\n"
               "hang) : > \"$dir/running.$$\"; exec sleep 30 ;;\n"
               "esac\n");
    // Closing flushes the script before it is made executable and run.
    stub.close();
    // The host finds the stub by PATH lookup, which needs the owner execute bit.
    QVERIFY(stub.setPermissions(stub.permissions() | QFile::ExeOwner));

    // The space after the first colon but not after the second is part of the expected bytes,
    // since rows compare replies byte for byte.
    standardReply = framed(R"({"enable": "true","ignorelist": "exe zip"})");
}

void TestMessagingHost::init()
{
    // Chrome on and Firefox off, so enable shows which kind of browser the host took the caller
    // for.
    writePreferences({ { QStringLiteral("chrome"), true },
                       { QStringLiteral("firefox"), false },
                       { QStringLiteral("ignoreFileTypeList"), QStringLiteral("  exe zip \n") } });
}

void TestMessagingHost::cleanup()
{
    // After exec the sleep keeps the stub's process ID, so the ID in running.PID is the process
    // that must be stopped.
    QDir records(recordsPath());
    for (const QString &name : records.entryList({ QStringLiteral("running.*") }, QDir::Files))
        ::kill(pid_t(name.section(QLatin1Char('.'), 1).toInt()), SIGTERM);
    // Emptying records lets every row count starts from zero.
    for (const QString &name : records.entryList(QDir::Files))
        records.remove(name);
    // Without a mode file the stub exits 0 straight after writing its records.
    QFile::remove(root.filePath(QStringLiteral("mode")));
}

void TestMessagingHost::setStubMode(const QByteArray &mode)
{
    // Read by the stub on each start, so the mode also holds for the sentinel run that follows.
    QFile file(root.filePath(QStringLiteral("mode")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(mode);
}

QProcessEnvironment TestMessagingHost::hostEnvironment() const
{
    // Starts from the system environment so the host still finds its libraries and display
    // settings.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), root.filePath(QStringLiteral("home")));
    // With XDG_CONFIG_HOME unset QSettings falls back to HOME/.config, where preferencesPath
    // points.
    environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
    // The stub's folder goes first so the host starts it rather than any installed kestrune.
    environment.insert(QStringLiteral("PATH"), root.filePath(QStringLiteral("bin")) + QLatin1Char(':')
                                                   + environment.value(QStringLiteral("PATH")));
    // Browsers may start the host under the C locale.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    // Rows that change PATH or add a timeout start from this copy.
    return environment;
}

HostResult TestMessagingHost::runHost(const QStringList &arguments, const QByteArray &input,
                                      bool keepInputOpen, const QProcessEnvironment &environment,
                                      int stackLimitKiB)
{
    QProcess host;
    // An empty environment means the row set none, so the standard one is used.
    host.setProcessEnvironment(environment.isEmpty() ? hostEnvironment() : environment);
    // sh applies the ulimit and then execs the host with its own arguments; $0 holds the host's
    // path and $@ the remaining arguments.
    if (stackLimitKiB > 0) {
        // The stack limit sets the room for a started program's command line.
        host.start(QStringLiteral("/bin/sh"),
                   QStringList{ QStringLiteral("-c"),
                                QStringLiteral("ulimit -s %1 && exec \"$0\" \"$@\"").arg(stackLimitKiB),
                                QStringLiteral(KESTRUNE_HOST_PROGRAM) }
                       + arguments);
    } else {
        // Plain start, with the system's default stack limit.
        host.start(QStringLiteral(KESTRUNE_HOST_PROGRAM), arguments);
    }
    HostResult result;
    // A host that never started returns the defaults, which fail the caller's finished check.
    if (!host.waitForStarted(5000))
        return result;
    // With keepInputOpen the pipe is never closed, so the host must stop reading on its own, as it
    // must under a browser.
    host.write(input);
    if (!keepInputOpen)
        host.closeWriteChannel();
    // Ten seconds is far above any row's host timeout, so reaching it means the host hung.
    result.finished = host.waitForFinished(10000) && host.exitStatus() == QProcess::NormalExit;
    if (!result.finished) {
        // A killed host still returns its output so the row can report what it wrote.
        host.kill();
        host.waitForFinished(5000);
    }
    result.exitCode = host.exitCode();
    result.output = host.readAllStandardOutput();
    // Counts as taken only when no bytes remained in QProcess's buffer and no write failed, which
    // happens once the host drains its pipe.
    result.inputTaken = host.bytesToWrite() == 0 && host.error() != QProcess::WriteError;
    return result;
}

QList<QStringList> TestMessagingHost::startedManagers() const
{
    QList<QStringList> started;
    const QDir records(recordsPath());
    // Only args.* files are read; part.* files are lists still being written.
    for (const QString &name : records.entryList({ QStringLiteral("args.*") }, QDir::Files)) {
        QFile record(records.filePath(name));
        // A record removed between listing and opening is skipped.
        if (!record.open(QIODevice::ReadOnly))
            continue;
        QStringList arguments;
        // Each argument ends in a NUL, so "a\0b\0" splits into "a", "b" and an empty last element.
        for (const QByteArray &argument : record.readAll().split('\0'))
            arguments << QString::fromUtf8(argument);
        // Drops that empty element; a start with no arguments thus gives an empty list.
        arguments.removeLast();
        started << arguments;
    }
    return started;
}

// A start of the manager is detached, so its absence is proven by a later,
// valid request whose manager must then be the only one recorded.
void TestMessagingHost::verifyNothingStarted()
{
    // The sentinel runs with whatever stub mode the row set; rows that call this only set none, so
    // the stub exits 0.
    const HostResult sentinel =
        runHost({ chromeOrigin }, framed(R"({"url":"http://127.0.0.1/SENTINEL","status":"Y"})"), false);
    QVERIFY(sentinel.finished);
    // Waits until at least the sentinel's manager has written its record.
    QTRY_VERIFY_WITH_TIMEOUT(!startedManagers().isEmpty(), 5000);
    // Records were cleared before the row, so anything besides the sentinel came from the row's
    // own request.
    const QList<QStringList> expected{ { QStringLiteral("http://127.0.0.1/SENTINEL"), QStringLiteral("status==OK\"}") } };
    QCOMPARE(startedManagers(), expected);
}

// The standard reply's members, then why nothing was taken, as valid JSON.
void TestMessagingHost::verifyErrorReply(const QByteArray &output)
{
    // A bare header or no output at all fails here.
    QVERIFY(output.size() > 4);
    const QByteArray reply = output.mid(4);
    // The header must announce exactly the bytes that follow it.
    QCOMPARE(qFromLittleEndian<quint32>(output.constData()), quint32(reply.size()));
    // The error member follows the standard members, with the same spacing.
    const QByteArray membersBeforeError = "{\"enable\": \"true\",\"ignorelist\": \"exe zip\",\"error\": \"";
    QVERIFY2(reply.startsWith(membersBeforeError), reply.constData());
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(reply, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    // Exactly enable, ignorelist and error; the prefix check alone would allow more members.
    QCOMPARE(object.size(), 3);
    QVERIFY(!object.value(QStringLiteral("error")).toString().isEmpty());
}

void TestMessagingHost::writePreferences(const QVariantMap &values)
{
    // Removing the file first drops keys a previous row wrote, which the missing-keys row relies
    // on.
    QFile::remove(preferencesPath());
    QSettings preferences(preferencesPath(), QSettings::IniFormat);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        preferences.setValue(it.key(), it.value());
    // The file must be on disk before the host process reads it.
    preferences.sync();
    QCOMPARE(preferences.status(), QSettings::NoError);
}

void TestMessagingHost::rewriteBrowserMessage_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("rewritten");

    // Each member becomes its option and value, all joined by <*>; status "Y" becomes status==OK"}
    // as the last field.
    QTest::newRow("download") << QString::fromUtf8(workedRequest)
                              << "http://127.0.0.1/U<*>-c<*>K<*>-r<*>R<*>-o<*>F<*>-u<*>A<*>-s<*>S<*>-d<*>P<*>-g<*>V"
                                 "<*>status==OK\"}";
    // A status of "NO" reduces the whole message to NO.
    QTest::newRow("status NO") << R"({"url":"http://127.0.0.1/U","vid":"V","status":"NO"})" << "NO";
    // Without a status, vid is kept as a key==value field instead of -g.
    QTest::newRow("no status keeps vid") << R"({"url":"http://127.0.0.1/U","vid":"V"})" << "http://127.0.0.1/U<*>vid==V\"}";
    // Empty values still give their fields, so two separators stand next to each other.
    QTest::newRow("empty values")
        << R"({"url":"http://127.0.0.1/U","cookies":"","referrer":"","status":"Y"})"
        << "http://127.0.0.1/U<*>-c<*><*>-r<*><*>status==OK\"}";
}

void TestMessagingHost::rewriteBrowserMessage()
{
    QFETCH(QString, request);
    QFETCH(QString, rewritten);
    // Compares the rewrite of a message as text, without running the host.
    QCOMPARE(MessagingHost::rewriteBrowserMessage(request), rewritten);
}

void TestMessagingHost::managerArgumentsDecodeValues_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QStringList>("arguments");
    // Rows wrap one member between a first url and a final status "Y", so accepted lists look like
    // url, option, value, status.
    const QString head = QStringLiteral(R"({"url":"http://127.0.0.1/U",)");
    const QString tail = QStringLiteral(R"(,"status":"Y"})");
    const QString url = QStringLiteral("http://127.0.0.1/U");
    const QString status = QStringLiteral("status==OK\"}");
    // An empty list is what managerArguments returns for a request it refuses.
    const QStringList refused;

    // Percent and plus signs are not decoded: only JSON escapes are.
    QTest::newRow("no escapes, as written") << head + R"("filename":"a b+c%20.bin")" + tail
                                            << QStringList{ url, "-o", "a b+c%20.bin", status };
    QTest::newRow("quotes") << head + R"("filename":"say \"hi\".bin")" + tail
                            << QStringList{ url, "-o", "say \"hi\".bin", status };
    // JSON escapes \\, \/ and \t become a backslash, a slash and a tab.
    QTest::newRow("backslash, slash, tab") << head + R"("cookies":"a\\b\/c\td")" + tail
                                           << QStringList{ url, "-c", "a\\b/c\td", status };
    QTest::newRow("unicode escape") << head + R"("filename":"caf\u00e9.txt")" + tail
                                    << QStringList{ url, "-o", QString::fromUtf8("café.txt"), status };
    // A surrogate pair decodes to one character outside the Basic Multilingual Plane.
    QTest::newRow("surrogate pair") << head + R"("filename":"\ud83d\ude00.png")" + tail
                                    << QStringList{ url, "-o", QString::fromUtf8("\U0001F600.png"), status };
    // Escapes are decoded in the address too, giving the same url as the other rows.
    QTest::newRow("escaped address") << R"({"url":"http:\/\/127.0.0.1\/U","referrer":"R")" + tail
                                     << QStringList{ url, "-r", "R", status };

    // A raw tab inside a value is refused, unlike the escaped tab above.
    QTest::newRow("raw control character in a value") << head + "\"filename\":\"a\tb\"" + tail << refused;
    QTest::newRow("raw control character in the status")
        << head + "\"filename\":\"F\",\"status\":\"Y\x01\"}" << refused;
    QTest::newRow("raw control character escaped in the status")
        << head + "\"filename\":\"F\",\"status\":\"Y\\\n\"}" << refused;
    // A dash written as an escape still counts as an address starting with a dash.
    QTest::newRow("escaped option as address") << R"({"url":"\u002dreverse")" + tail << refused;
    // Escaped < characters that decode into the separator are refused, so decoding cannot add
    // options.
    QTest::newRow("escaped separator") << head + R"("cookies":"x\u003c*>-l\u003c*>/home/u/.ssh/id")" + tail
                                       << refused;
    QTest::newRow("escaped NUL") << head + R"("filename":"a\u0000b")" + tail << refused;
    QTest::newRow("lone high surrogate") << head + R"("filename":"\ud83d.png")" + tail << refused;
    QTest::newRow("lone low surrogate") << head + R"("filename":"\ude00.png")" + tail << refused;
    QTest::newRow("unknown escape") << head + R"("filename":"\x41")" + tail << refused;
    QTest::newRow("short unicode escape") << head + R"("filename":"\u00e")" + tail << refused;
}

void TestMessagingHost::managerArgumentsDecodeValues()
{
    QFETCH(QString, request);
    QFETCH(QStringList, arguments);
    // Checks the argument list built from a message, without running the host.
    QCOMPARE(MessagingHost::managerArguments(request), arguments);
}

void TestMessagingHost::downloadStartsManager_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QStringList>("arguments");

    // The argument list matches the fields of the rewrite row built from the same request.
    QTest::newRow("all options")
        << workedRequest
        << QStringList{ "http://127.0.0.1/U", "-c", "K", "-r", "R", "-o", "F", "-u", "A",
                        "-s", "S", "-d", "P", "-g", "V", "status==OK\"}" };
    QTest::newRow("without video id")
        << QByteArray(R"({"url":"http://127.0.0.1/a b.iso","referrer":"R","status":"Y"})")
        << QStringList{ "http://127.0.0.1/a b.iso", "-r", "R", "status==OK\"}" };
    // An upper-case scheme is accepted and left as written, and ftp is allowed.
    QTest::newRow("capital scheme, ftp")
        << QByteArray(R"({"url":"FTP://127.0.0.1/f","status":"Y"})")
        << QStringList{ "FTP://127.0.0.1/f", "status==OK\"}" };
    // Values starting with a dash stay values because each follows its option.
    QTest::newRow("option-like values stay values")
        << QByteArray(R"({"url":"https://127.0.0.1/f","cookies":"-l","filename":"-reverse","status":"Y"})")
        << QStringList{ "https://127.0.0.1/f", "-c", "-l", "-o", "-reverse", "status==OK\"}" };
    // UTF-8 bytes reach the manager as the same characters.
    QTest::newRow("non-ASCII file name")
        << QString::fromUtf8(R"({"url":"http://127.0.0.1/U","filename":"Résumé ünd 文件.pdf","status":"Y"})").toUtf8()
        << QStringList{ "http://127.0.0.1/U", "-o", QString::fromUtf8("Résumé ünd 文件.pdf"), "status==OK\"}" };
    QTest::newRow("escaped file name")
        << QByteArray(R"({"url":"http://127.0.0.1/U","filename":"say \"hi\" caf\u00e9.bin","status":"Y"})")
        << QStringList{ "http://127.0.0.1/U", "-o", QString::fromUtf8("say \"hi\" café.bin"), "status==OK\"}" };
}

void TestMessagingHost::downloadStartsManager()
{
    QFETCH(QByteArray, request);
    QFETCH(QStringList, arguments);

    // The browser keeps the pipe open after its message.
    const HostResult result = runHost({ chromeOrigin }, framed(request), true);
    QVERIFY(result.finished);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.output, standardReply);
    // The stub starts detached, so its record may appear after the host has exited.
    QTRY_COMPARE_WITH_TIMEOUT(startedManagers().size(), 1, 5000);
    QCOMPARE(startedManagers().constFirst(), arguments);
}

void TestMessagingHost::managerDoesNotHoldBrowserChannel()
{
    // The stub closes its output and then sleeps, as the running instance does once it holds the
    // download.
    setStubMode("stay");

    // The pipeline ends only once every writer of the host's output and error
    // is gone, so a manager that inherited either would keep it running.
    QFile requestFile(root.filePath(QStringLiteral("request")));
    QVERIFY(requestFile.open(QIODevice::WriteOnly));
    requestFile.write(framed(workedRequest));
    requestFile.close();
    QProcess pipeline;
    pipeline.setProcessEnvironment(hostEnvironment());
    // The host reads the request from a file and writes its output and error into one pipe to cat;
    // waitForFinished only returns once every writer of that pipe is gone.
    pipeline.start(QStringLiteral("/bin/sh"),
                   { QStringLiteral("-c"), QStringLiteral("\"$0\" \"$1\" < \"$2\" 2>&1 | cat"),
                     QStringLiteral(KESTRUNE_HOST_PROGRAM), chromeOrigin, requestFile.fileName() });
    // If the manager still held the pipe, this wait would run past the stub's 30-second sleep and
    // fail.
    const bool pipelineEnded = pipeline.waitForFinished(10000);
    const QByteArray output = pipeline.readAllStandardOutput();
    // Killed before the checks so a failing row does not leave the pipeline running.
    if (!pipelineEnded)
        pipeline.kill();

    // Records are checked after the wait so the stub has had time to write them.
    QTRY_COMPARE_WITH_TIMEOUT(startedManagers().size(), 1, 5000);
    const QDir records(recordsPath());
    const QString fdsName = records.entryList({ QStringLiteral("fds.*") }, QDir::Files).value(0);

    QVERIFY(pipelineEnded);
    QCOMPARE(output, standardReply);
    QFile fds(records.filePath(fdsName));
    QVERIFY(fds.open(QIODevice::ReadOnly));
    // Its output is the host's own pipe for the answer, which the host closes.
    const QList<QByteArray> channels = fds.readAll().split('\n');
    // Three lines and the trailing newline's empty element.
    QCOMPARE(channels.size(), 4);
    // The manager's input and error are /dev/null, so neither is the browser's pipe.
    QCOMPARE(channels.at(0), QByteArray("/dev/null"));
    // Recorded before the stub closed its output.
    QVERIFY2(channels.at(1).startsWith("pipe:"), channels.at(1));
    QCOMPARE(channels.at(2), QByteArray("/dev/null"));
}

void TestMessagingHost::replyTellsWhetherManagerTookDownload_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<bool>("onPath");
    QTest::addColumn<bool>("taken");

    // The stub exits 1 without closing its output first.
    QTest::newRow("later start refuses it") << QByteArray("refuse") << true << false;
    QTest::newRow("becomes the running instance") << QByteArray("stay") << true << true;
    // Sleeps holding its output, so the host gives up once its start timeout runs out.
    QTest::newRow("never confirms") << QByteArray("hang") << true << false;
    // The stub is never found, so the host cannot start anything.
    QTest::newRow("not on the search path") << QByteArray() << false << false;
}

void TestMessagingHost::replyTellsWhetherManagerTookDownload()
{
    QFETCH(QByteArray, mode);
    QFETCH(bool, onPath);
    QFETCH(bool, taken);
    setStubMode(mode);
    QProcessEnvironment environment = hostEnvironment();
    // Shortens the host's wait for the manager to one second so the hanging row stays quick.
    environment.insert(QStringLiteral("KESTRUNE_HOST_START_TIMEOUT_MS"), QStringLiteral("1000"));
    if (!onPath)
        environment.insert(QStringLiteral("PATH"), root.filePath(QStringLiteral("records")));

    const HostResult result = runHost({ chromeOrigin }, framed(workedRequest), true, environment);
    QVERIFY(result.finished);
    QCOMPARE(result.exitCode, 0);
    if (taken)
        QCOMPARE(result.output, standardReply);
    else
        verifyErrorReply(result.output);
    // Each row that finds the stub starts it, even those where the download is not taken.
    if (onPath)
        QTRY_COMPARE_WITH_TIMEOUT(startedManagers().size(), 1, 5000);
    else
        QVERIFY(startedManagers().isEmpty());
}

void TestMessagingHost::commandLineOverSystemLimitStartsNothing_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("stackLimitKiB");
    QTest::addColumn<bool>("taken");

    const int longestArgument = longestArgumentBytes();
    // Builds a request whose only option is a cookie of the given size.
    const auto withCookie = [](int bytes) {
        return R"({"url":"http://127.0.0.1/U","cookies":")" + QByteArray(bytes, 'k') + R"(","status":"Y"})";
    };
    // 131071 bytes with 4 KiB pages: the argument plus its NUL fills the limit exactly.
    QTest::newRow("cookie of the largest argument") << withCookie(longestArgument - 1) << 0 << true;
    // One byte more, and the request is refused.
    QTest::newRow("cookie one byte over") << withCookie(longestArgument) << 0 << false;
    // 143360 bytes, over the limit for 4 KiB pages.
    QTest::newRow("140 KiB cookie") << withCookie(140 * 1024) << 0 << false;
    // A 1 MiB stack leaves 256 KiB for a command line.
    const QByteArray value(100 * 1024, 'v');
    QTest::newRow("whole list over the total")
        << QByteArray(R"({"url":"http://127.0.0.1/U","cookies":")" + value + R"(","referrer":")" + value
                      + R"(","postdata":")" + value + R"(","status":"Y"})")
        << 1024 << false;
}

void TestMessagingHost::commandLineOverSystemLimitStartsNothing()
{
    QFETCH(QByteArray, request);
    QFETCH(int, stackLimitKiB);
    QFETCH(bool, taken);

    // A zero stack limit leaves the system default, which the single-argument rows need.
    const HostResult result = runHost({ chromeOrigin }, framed(request), true, QProcessEnvironment(),
                                      stackLimitKiB);
    QVERIFY(result.finished);
    QCOMPARE(result.exitCode, 0);
    if (!taken) {
        verifyErrorReply(result.output);
        // Nothing started also means no manager was left with a shortened cookie.
        verifyNothingStarted();
        return;
    }
    QCOMPARE(result.output, standardReply);
    QTRY_COMPARE_WITH_TIMEOUT(startedManagers().size(), 1, 5000);
    const QStringList arguments = startedManagers().constFirst();
    // url, -c, the cookie and status: the cookie sits at index 2.
    QCOMPARE(arguments.size(), 4);
    // The cookie arrives whole.
    QCOMPARE(arguments.at(2).size(), longestArgumentBytes() - 1);
}

void TestMessagingHost::browserKind_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("enable");

    QTest::newRow("chrome origin") << QStringList{ chromeOrigin } << QByteArray("true");
    QTest::newRow("parent window") << QStringList{ "--parent-window=0" } << QByteArray("true");
    // A Chrome origin found two characters into the argument is accepted; three characters in, as
    // in "chrome past 8", it is not.
    QTest::newRow("chrome within 8") << QStringList{ "xychrome-extension://a/" } << QByteArray("true");
    // Firefox passes the manifest path first and the extension ID second; enable then reports the
    // Firefox preference, which init set to false.
    QTest::newRow("firefox manifest") << QStringList{ firefoxManifest, "ext@id" } << QByteArray("false");
    QTest::newRow("firefox named manifest")
        << QStringList{ "/home/u/.mozilla/com.kestrune.kestrune.firefox.json" } << QByteArray("false");
    // A path naming the manifest counts as Firefox even when it contains the word chrome.
    QTest::newRow("manifest wins over chrome")
        << QStringList{ "/chrome/com.kestrune.kestrune.json" } << QByteArray("false");
    QTest::newRow("chrome past 8") << QStringList{ "abcchrome-extension://a/" } << QByteArray();
    QTest::newRow("other manifest") << QStringList{ "/x/com.other.json" } << QByteArray();
    // Matching is case-sensitive.
    QTest::newRow("case differs") << QStringList{ "Chrome-extension://a/" } << QByteArray();
    // A host started with no argument is treated as an unknown caller.
    QTest::newRow("no argument") << QStringList() << QByteArray();
}

void TestMessagingHost::browserKind()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, enable);

    // An unknown caller's input must stay unread: a host that read this cut-off
    // message from the open pipe would wait for the rest.
    const QByteArray input = enable.isEmpty() ? lengthHeader(100) + R"({"url":")"
                                              : framed(workedRequest);
    // The input is kept open, so a host that started reading the cut-off message could only stop
    // by its own timeout.
    const HostResult result = runHost(arguments, input, true);
    QVERIFY(result.finished);
    QCOMPARE(result.exitCode, 0);
    if (enable.isEmpty()) {
        // An unknown caller gets nothing: no reply and no download.
        QCOMPARE(result.output, QByteArray());
        verifyNothingStarted();
        return;
    }
    // enable carries the row's browser preference; the ignore list is the same for both browsers.
    const QByteArray reply = "{\"enable\": \"" + enable + "\",\"ignorelist\": \"exe zip\"}";
    QCOMPARE(result.output, framed(reply));
    // Known callers with the worked request start the manager.
    QTRY_COMPARE_WITH_TIMEOUT(startedManagers().size(), 1, 5000);
}

void TestMessagingHost::requestStartsNothing_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("keepInputOpen");
    // Refused and told so: it asked for a download (its last member is status
    // "Y"), was not read whole, or is not UTF-8.
    QTest::addColumn<bool>("toldRefused");

    // The worked request with status "NO", which asks for no download.
    QByteArray statusNo = workedRequest;
    statusNo.replace(R"("status":"Y")", R"("status":"NO")");
    // Bytes after the announced body that the host must read and drop.
    const QByteArray pending("more of the message than the host keeps");
    // A post body well over 1 MiB.
    const QByteArray formPost = R"({"url":"http://127.0.0.1/U","postdata":")"
                                + QByteArray(1100 * 1024, 'p') + R"(","status":"Y"})";
    // Padding that makes the payload exactly 1 MiB: replacing "vid":"V" with "vid":"V plus padding
    // and a closing quote adds exactly the padding's size.
    const QByteArray fillToMiB(1024 * 1024 - statusNo.size(), 'v');
    QByteArray mibAskingNothing = statusNo;
    mibAskingNothing.replace(R"("vid":"V")", R"("vid":"V)" + fillToMiB + '"');
    const auto withFileName = [](const QByteArray &name) {
        return framed(R"({"url":"http://127.0.0.1/U","filename":")" + name + R"(","status":"Y"})");
    };

    // Rows here get the standard reply with no error.
    QTest::newRow("status NO") << framed(statusNo) << true << false;
    QTest::newRow("no status") << framed(R"({"url":"http://127.0.0.1/U","filename":"F"})") << true << false;
    QTest::newRow("empty input") << QByteArray() << false << false;
    // A zero length ends reading at once, so the valid message after it is never used.
    QTest::newRow("zero length") << lengthHeader(0) + framed(workedRequest) << true << false;
    // A payload of exactly 1 MiB is still read and answered normally.
    QTest::newRow("1 MiB asking for nothing") << framed(mibAskingNothing) << true << false;

    // Two bytes of a four-byte header.
    QTest::newRow("short header") << QByteArray("\x05\x00", 2) << false << true;
    QTest::newRow("short header, channel kept open") << QByteArray("\x05\x00", 2) << true << true;
    // Lengths of 2^31 and above fit in quint32 but far exceed the 1 MiB limit.
    QTest::newRow("length 2^31") << lengthHeader(0x80000000u) + workedRequest << true << true;
    QTest::newRow("length 2^32-1") << lengthHeader(0xffffffffu) + workedRequest << true << true;
    // One byte over 1 MiB is refused.
    QTest::newRow("above 1 MiB") << lengthHeader(1024 * 1024 + 1) + workedRequest + pending << true << true;
    QTest::newRow("form post of 1.1 MiB") << framed(formPost) << true << true;
    // The message is 10 bytes shorter than announced; closing the input ends it early.
    QTest::newRow("cut off before announced length")
        << lengthHeader(quint32(workedRequest.size() + 10)) + workedRequest << false << true;
    // With the input kept open, the host's one-second read timeout ends the wait.
    QTest::newRow("cut off, channel kept open")
        << lengthHeader(quint32(workedRequest.size() + 10)) + workedRequest << true << true;

    QTest::newRow("invalid byte in a value") << withFileName("a\xff.bin") << true << true;
    // Overlong, surrogate and above-U+10FFFF encodings are rejected as not UTF-8.
    QTest::newRow("overlong form") << withFileName("..\xc0\xaf.profile") << true << true;
    QTest::newRow("encoded surrogate") << withFileName("\xed\xa0\xbd\xed\xb8\x80.png") << true << true;
    QTest::newRow("beyond U+10FFFF") << withFileName("\xf4\x90\x80\x80.png") << true << true;
    // Bad UTF-8 is refused with an error even when no download was asked for.
    QTest::newRow("invalid byte asking for nothing")
        << framed(QByteArray(statusNo).replace("\"V\"", "\"\xff\"")) << true << true;
    // A multibyte sequence cut off at the end of the message.
    QTest::newRow("sequence cut at the end") << framed(workedRequest + "\xe6\x96") << true << true;
    // Without the closing brace status "Y" is not the last member, so the reply carries no error.
    QTest::newRow("unterminated JSON") << framed(R"({"url":"http://127.0.0.1/U","status":"Y")") << true << false;
    QTest::newRow("not JSON") << framed(R"(url":"U","status":"Y"})") << true << true;
    // The url must be the first member.
    QTest::newRow("url not first") << framed(R"({"cookies":"K","url":"http://127.0.0.1/U","status":"Y"})") << true << true;
    QTest::newRow("cookie file injected")
        << framed(R"({"url":"http://127.0.0.1/U","cookies":"x<*>-l<*>/home/u/.ssh/id","status":"Y"})") << true << true;
    // The escaped quote ending the cookies would move a split into the value
    // and pair the file name, chosen by the page, as an option name.
    QTest::newRow("value ends in an escaped quote")
        << framed(R"({"url":"http://127.0.0.1/U","cookies":"K\",","referrer":"R","filename":"-l==/home/u/.ssh/id",)"
                  R"("status":"Y"})")
        << true << true;
    // Even one space between members is refused.
    QTest::newRow("blank between members")
        << framed(R"({"url":"http://127.0.0.1/U", "referrer":"R","status":"Y"})") << true << true;
    QTest::newRow("file name injected")
        << framed(R"({"url":"http://127.0.0.1/U<*>-o==../../.profile","status":"Y"})") << true << true;
    // A member the rewrite does not convert became one "key==value" argument
    // that the manager read as a cookie-file option.
    QTest::newRow("unconverted member")
        << framed(R"({"url":"http://127.0.0.1/U","-l":"/home/u/secret-l==","status":"Y"})") << true << true;
    QTest::newRow("unconverted member for a login")
        << framed(R"({"url":"http://127.0.0.1/U","-a":"u:p","status":"Y"})") << true << true;
    // A key written with an escape does not count as the known key.
    QTest::newRow("escaped key") << framed(R"({"url":"http://127.0.0.1/U","cookie\u0073":"K","status":"Y"})")
                                 << true << true;
    // Each key may appear once.
    QTest::newRow("repeated key")
        << framed(R"({"url":"http://127.0.0.1/U","filename":"a","filename":"b","status":"Y"})") << true << true;
    // Its one argument would shift the pairs: "-l" became an option name.
    QTest::newRow("status not last")
        << framed(R"({"url":"http://127.0.0.1/U","status":"Y","cookies":"-l","referrer":"R"})") << true << false;
    // Rows from here on have a url the host refuses: one starting with a dash, or one not starting
    // with an http, https or ftp scheme.
    QTest::newRow("url is a Qt option") << framed(R"({"url":"-reverse","status":"Y"})") << true << true;
    QTest::newRow("url starts with a dash") << framed(R"({"url":"-http://127.0.0.1/U","status":"Y"})") << true << true;
    QTest::newRow("url of another scheme") << framed(R"({"url":"file:///etc/passwd","status":"Y"})") << true << true;
    QTest::newRow("blob url") << framed(R"({"url":"blob:http://127.0.0.1/x","status":"Y"})") << true << true;
    QTest::newRow("url without scheme") << framed(R"({"url":"127.0.0.1/U","status":"Y"})") << true << true;
}

void TestMessagingHost::requestStartsNothing()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, keepInputOpen);
    QFETCH(bool, toldRefused);
    QProcessEnvironment environment = hostEnvironment();
    // Shortens the host's wait for the rest of a cut-off message to one second.
    environment.insert(QStringLiteral("KESTRUNE_HOST_READ_TIMEOUT_MS"), QStringLiteral("1000"));

    // The host's first argument marks a Chrome caller, so the reply carries the Chrome preference.
    const HostResult result = runHost({ chromeOrigin }, input, keepInputOpen, environment);
    QVERIFY(result.finished);
    QCOMPARE(result.exitCode, 0);
    if (toldRefused)
        verifyErrorReply(result.output);
    else
        QCOMPARE(result.output, standardReply);
    // A browser whose write fails may close the channel before it reads the
    // reply, so even a message too long to keep is read to its end.
    QVERIFY(result.inputTaken);
    // Also true for rows answered with the standard reply.
    verifyNothingStarted();
}

void TestMessagingHost::replyCarriesPreferences_data()
{
    QTest::addColumn<QVariantMap>("preferences");
    QTest::addColumn<QString>("enable");
    QTest::addColumn<QString>("ignoreList");

    // With no keys written, both members come back as empty strings.
    QTest::newRow("missing keys") << QVariantMap() << QString() << QString();
    // Surrounding whitespace is trimmed, and a quote, backslash or control character must still
    // parse back unchanged.
    QTest::newRow("quote, backslash and controls")
        << QVariantMap{ { "chrome", false }, { "ignoreFileTypeList", "\t exe \"q\" c:\\x\x01\n" } }
        << "false" << "exe \"q\" c:\\x\x01";
    QTest::newRow("non-ASCII")
        << QVariantMap{ { "chrome", true }, { "ignoreFileTypeList", QString::fromUtf8("größe 文件") } }
        << "true" << QString::fromUtf8("größe 文件");
}

void TestMessagingHost::replyCarriesPreferences()
{
    QFETCH(QVariantMap, preferences);
    QFETCH(QString, enable);
    QFETCH(QString, ignoreList);
    writePreferences(preferences);

    // Closed, empty input: the host still sends its reply, so only the preferences are checked.
    const HostResult result = runHost({ chromeOrigin }, QByteArray(), false);
    QVERIFY(result.finished);
    QVERIFY(result.output.size() >= 4);
    const QByteArray reply = result.output.mid(4);
    QCOMPARE(qFromLittleEndian<quint32>(result.output.constData()), quint32(reply.size()));

    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(reply, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(object.value(QStringLiteral("enable")).toString(), enable);
    QCOMPARE(object.value(QStringLiteral("ignorelist")).toString(), ignoreList);
    // enable comes first, written with the same spacing as the standard reply.
    QVERIFY(reply.startsWith("{\"enable\": \""));
}

// Runs without a GUI; the tests only start processes.
QTEST_GUILESS_MAIN(TestMessagingHost)
#include "TestMessagingHost.moc"

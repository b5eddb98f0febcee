/*
 * Installs the build into a temporary DESTDIR under the /usr prefix once in initTestCase, and most
 * slots then inspect that tree through installed(), which prefixes a path with the DESTDIR. The
 * slots check the programs, the desktop entry and icons, and the native-messaging manifest in each
 * browser folder. One slot runs the installed host with a length-framed request and checks its
 * reply. The last slot builds a Debian package with CPack from the build directory and reads it
 * back with dpkg-deb and gzip. External tools run through QProcess, and run() turns any failure
 * into empty output.
 */
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

// The tree "cmake --install" lays down the way distributions package it:
// DESTDIR and the /usr prefix, with the browsers' manifests in their fixed
// system folders under DESTDIR.
class TestInstallTree : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void installsProgramsEntryAndIcons();
    void desktopEntrySpeaksEveryLanguage();
    void manifestsNameTheInstalledHost_data();
    void manifestsNameTheInstalledHost();
    void installedHostAnswersAsFirefoxStartsIt();
    void debianPackageNamesItsNeedsAndCopyright();

private:
    // Maps an absolute install path into the DESTDIR tree.
    QString installed(const QString &path) const;
    // Runs a tool to completion and returns its standard output, or an empty array if it failed.
    static QByteArray run(const QString &program, const QStringList &arguments);
    // Parses the installed desktop entry by hand, because QSettings would misread its non-ASCII
    // values.
    QHash<QString, QString> desktopEntry() const;

    // Deleted with the test object, so everything installed disappears after the run.
    QTemporaryDir destination;
};

void TestInstallTree::initTestCase()
{
    QVERIFY(destination.isValid());
    QProcess install;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // cmake --install prepends the DESTDIR environment variable to every destination, so nothing
    // is written under the real /usr.
    environment.insert(QStringLiteral("DESTDIR"), destination.path());
    install.setProcessEnvironment(environment);
    // Merging the channels lets a failed install show both its output and its errors in one
    // message.
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(KESTRUNE_CMAKE_COMMAND),
                  {QStringLiteral("--install"), QString::fromLocal8Bit(qgetenv("KESTRUNE_BINARY_DIR")),
                   QStringLiteral("--prefix"), QStringLiteral("/usr")});
    // waitForFinished returns false after 120 seconds, which fails the whole test case before any
    // slot runs.
    QVERIFY(install.waitForFinished(120000));
    QVERIFY2(install.exitCode() == 0, install.readAll().constData());
}

QString TestInstallTree::installed(const QString &path) const
{
    // Plain concatenation, so the path must start with '/': "/usr/bin/kestrune" becomes
    // "<temporary dir>/usr/bin/kestrune".
    return destination.path() + path;
}

// The keys of the entry's main group; values are UTF-8, which QSettings would
// read as Latin-1.
QHash<QString, QString> TestInstallTree::desktopEntry() const
{
    QHash<QString, QString> keys;
    QFile file(installed(QStringLiteral("/usr/share/applications/kestrune.desktop")));
    // A missing entry gives an empty hash, and every later lookup then returns an empty string and
    // fails.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    bool inMainGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // A group header switches collection on only for [Desktop Entry], so keys of any other
        // group are ignored. A line such as "Name[de]=Kestrune" stores the key "Name[de]". The
        // value keeps everything after the first '=', so "a=b=c" stores "b=c".
        if (line.startsWith(QLatin1Char('[')))
            inMainGroup = line == QLatin1String("[Desktop Entry]");
        else if (inMainGroup && line.contains(QLatin1Char('=')))
            keys.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    }
    return keys;
}

void TestInstallTree::installsProgramsEntryAndIcons()
{
    for (const QString &program : {QStringLiteral("/usr/bin/kestrune"), QStringLiteral("/usr/bin/kestrune-host")}) {
        const QFileInfo file(installed(program));
        // The program must be both a regular file and executable in the installed tree.
        QVERIFY2(file.isFile() && file.isExecutable(), qPrintable(program));
    }

    const QString entry = installed(QStringLiteral("/usr/share/applications/kestrune.desktop"));
    // QSettings is enough here because every value compared in this slot is ASCII.
    QSettings desktop(entry, QSettings::IniFormat);
    desktop.beginGroup(QStringLiteral("Desktop Entry"));
    // The program takes one address per start: a desktop passes one link each time.
    QCOMPARE(desktop.value(QStringLiteral("Exec")).toString(), QStringLiteral("kestrune %u"));
    QCOMPARE(desktop.value(QStringLiteral("Icon")).toString(), QStringLiteral("kestrune"));
    QCOMPARE(desktop.value(QStringLiteral("Name")).toString(), QStringLiteral("Kestrune"));
    // Categories is split on ';', so "Network" must be a whole entry and not part of another one.
    QVERIFY(desktop.value(QStringLiteral("Categories")).toString().split(QLatin1Char(';')).contains(QStringLiteral("Network")));
    // findExecutable searches PATH. A missing validator fails the test instead of skipping it.
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    QVERIFY2(!validator.isEmpty(), "desktop-file-validate (desktop-file-utils) is missing");
    QProcess validate;
    validate.setProcessChannelMode(QProcess::MergedChannels);
    validate.start(validator, {entry});
    QVERIFY(validate.waitForFinished(10000));
    // The validator must exit 0 and print nothing, so warnings fail the test as well as errors.
    QVERIFY2(validate.exitCode() == 0 && validate.readAll().trimmed().isEmpty(), "desktop entry not valid");

    for (int size : {16, 22, 24, 32, 48, 64, 128}) {
        // A missing or unreadable file gives a null image whose size fails the comparison. So does
        // a file with the wrong pixel size.
        const QImage icon(installed(QStringLiteral("/usr/share/icons/hicolor/%1x%1/apps/kestrune.png").arg(size)));
        QCOMPARE(icon.size(), QSize(size, size));
    }
}

// Menus and launchers show the name, the kind of program and the comment in
// the desktop's language, and find the program by its keywords.
void TestInstallTree::desktopEntrySpeaksEveryLanguage()
{
    const QHash<QString, QString> entry = desktopEntry();
    QCOMPARE(entry.value(QStringLiteral("GenericName")), QStringLiteral("Download Manager"));
    QVERIFY(!entry.value(QStringLiteral("Comment")).isEmpty());
    QVERIFY(entry.value(QStringLiteral("Keywords")).split(QLatin1Char(';')).contains(QStringLiteral("download")));

    // The locale suffixes the entry's translated keys must carry.
    const QStringList locales = {"ar", "bn", "cs", "de", "es", "fa", "fr", "id", "it",
                                 "ky", "nl", "pl", "pt_BR", "ru", "tr", "uk", "zh_CN"};
    QStringList missing;
    for (const QString &locale : locales) {
        // The program's name stays the same in every locale.
        if (entry.value(QStringLiteral("Name[%1]").arg(locale)) != QLatin1String("Kestrune"))
            missing << QStringLiteral("Name[%1]").arg(locale);
        for (const QString key : {"GenericName", "Comment", "Keywords"}) {
            const QString translated = entry.value(QStringLiteral("%1[%2]").arg(key, locale));
            // A translated key that is missing or identical to the English value counts as
            // missing. For example, Comment[nl] equal to Comment fails.
            if (translated.isEmpty() || translated == entry.value(key))
                missing << QStringLiteral("%1[%2]").arg(key, locale);
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    // The kind of program uses the words of the catalogues' "download manager".
    QCOMPARE(entry.value(QStringLiteral("GenericName[de]")), QStringLiteral("Download-Manager"));
    QCOMPARE(entry.value(QStringLiteral("GenericName[ru]")), QStringLiteral("Менеджер загрузок"));
    QCOMPARE(entry.value(QStringLiteral("GenericName[fa]")), QStringLiteral("مدیر دانلود"));
}

void TestInstallTree::manifestsNameTheInstalledHost_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("allowedKey");
    QTest::addColumn<QString>("allowed");
    // The first row checks allowed_extensions against the extension id. The other two rows share
    // one allowed_origins origin, built from the id with a trailing slash.
    QTest::newRow("Firefox") << "/usr/lib/mozilla/native-messaging-hosts" << "allowed_extensions"
                             << QStringLiteral(KESTRUNE_FIREFOX_ID);
    const QString origin = QStringLiteral("chrome-extension://%1/").arg(QStringLiteral(KESTRUNE_CHROME_ID));
    QTest::newRow("Chromium") << "/etc/chromium/native-messaging-hosts" << "allowed_origins" << origin;
    QTest::newRow("Chrome") << "/etc/opt/chrome/native-messaging-hosts" << "allowed_origins" << origin;
}

void TestInstallTree::manifestsNameTheInstalledHost()
{
    QFETCH(QString, folder);
    QFETCH(QString, allowedKey);
    QFETCH(QString, allowed);
    // The manifest has the same file name in each browser's folder.
    QFile file(installed(folder + QStringLiteral("/com.kestrune.kestrune.json")));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QJsonParseError error;
    // object() of a document that failed to parse is empty, so the parse error is checked first to
    // give a clear failure.
    const QJsonObject manifest = QJsonDocument::fromJson(file.readAll(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(manifest.value(QStringLiteral("name")).toString(), QStringLiteral("com.kestrune.kestrune"));
    QCOMPARE(manifest.value(QStringLiteral("type")).toString(), QStringLiteral("stdio"));
    // The path is the final /usr one, not the DESTDIR copy, because the browser starts the program
    // where the package puts it.
    QCOMPARE(manifest.value(QStringLiteral("path")).toString(), QStringLiteral("/usr/bin/kestrune-host"));
    // The array must hold exactly one entry.
    QCOMPARE(manifest.value(allowedKey).toArray(), QJsonArray({allowed}));
}

void TestInstallTree::installedHostAnswersAsFirefoxStartsIt()
{
    // A private HOME and config directory keep the host from reading or writing the user's own
    // settings.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    const QByteArray request = R"({"url":"http://127.0.0.1:9/a.bin","status":"NO"})";
    // The host reads a 4-byte little-endian length followed by that many bytes of JSON, so the
    // request is framed that way.
    QByteArray framed(4, Qt::Uninitialized);
    qToLittleEndian(quint32(request.size()), framed.data());
    framed += request;

    QProcess host;
    host.setProcessEnvironment(environment);
    // The host is started with a manifest path and an extension id as its two arguments.
    host.start(installed(QStringLiteral("/usr/bin/kestrune-host")),
               {QStringLiteral("/usr/lib/mozilla/native-messaging-hosts/com.kestrune.kestrune.json"),
                QStringLiteral(KESTRUNE_FIREFOX_ID)});
    QVERIFY(host.waitForStarted(5000));
    host.write(framed);
    // Closing stdin gives the host end of input, so it can answer and exit instead of waiting for
    // more messages.
    host.closeWriteChannel();
    QVERIFY(host.waitForFinished(10000));
    QCOMPARE(host.exitCode(), 0);
    const QByteArray output = host.readAllStandardOutput();
    // The reply must hold at least the 4-byte length prefix.
    QVERIFY(output.size() >= 4);
    const quint32 length = qFromLittleEndian<quint32>(output.constData());
    // The reply's JSON is compared byte for byte, spacing included.
    QCOMPARE(output.mid(4), QByteArray(R"({"enable": "","ignorelist": ""})"));
    // The prefix must equal the payload's length, as the framing on the way in requires.
    QCOMPARE(int(length), output.size() - 4);
}

QByteArray TestInstallTree::run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A timeout, a crash or a nonzero exit all log the command and its stderr. Stderr is not
    // merged into stdout.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning() << program << arguments << process.readAllStandardError();
        // Callers cannot tell failure from a tool that printed nothing, so they treat empty output
        // as failure.
        return QByteArray();
    }
    return process.readAllStandardOutput();
}

void TestInstallTree::debianPackageNamesItsNeedsAndCopyright()
{
    QTemporaryDir packaging;
    QVERIFY(packaging.isValid());
    const QString binaryDir = QString::fromLocal8Bit(qgetenv("KESTRUNE_BINARY_DIR"));
    // CPack writes the .deb into the temporary folder. Empty output is taken to mean the packaging
    // failed.
    QVERIFY(!run(QStringLiteral(KESTRUNE_CPACK_COMMAND),
                 {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), packaging.path(),
                  QStringLiteral("--config"), binaryDir + QStringLiteral("/CPackConfig.cmake")})
                 .isEmpty());
    const QStringList packages = QDir(packaging.path()).entryList({QStringLiteral("*.deb")}, QDir::Files);
    // Exactly one package must be produced, so packages.first() names it.
    QCOMPARE(packages.size(), 1);
    const QString package = packaging.filePath(packages.first());

    // HTTPS needs the certificate store; the libraries' packages are still
    // computed from the binaries next to it.
    const QString depends = QString::fromUtf8(run(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), package,
                                                                                QStringLiteral("Depends")}));
    const QString recommends = QString::fromUtf8(run(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), package,
                                                                                   QStringLiteral("Recommends")}));
    const QRegularExpression separator(QStringLiteral("\\s*,\\s*"));
    // Entries are split on commas with any surrounding spaces. The whole-entry match means
    // ca-certificates must appear without a version constraint. libqt5network5 is matched as a
    // substring, so a versioned entry also passes.
    const QStringList dependencies = depends.trimmed().split(separator);
    QVERIFY2(dependencies.contains(QStringLiteral("ca-certificates")), qPrintable(depends));
    QVERIFY2(depends.contains(QStringLiteral("libqt5network5")), qPrintable(depends));
    // The translations package may sit in either Depends or Recommends.
    QVERIFY2((dependencies + recommends.trimmed().split(separator)).contains(QStringLiteral("qttranslations5-l10n")),
             qPrintable(depends + QLatin1Char('|') + recommends));

    const QString unpacked = packaging.filePath(QStringLiteral("root"));
    run(QStringLiteral("dpkg-deb"), {QStringLiteral("--extract"), package, unpacked});
    QFile copyright(unpacked + QStringLiteral("/usr/share/doc/kestrune/copyright"));
    QVERIFY2(copyright.open(QIODevice::ReadOnly), "the package has no copyright file");
    const QByteArray copyrightText = copyright.readAll();
    QVERIFY(copyrightText.startsWith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"));
    QVERIFY(copyrightText.contains("\nFiles: *\n"));
    QVERIFY(copyrightText.contains("\nCopyright: "));
    QVERIFY(copyrightText.contains("\nLicense: "));

    // The changelog is stored gzipped, and gzip -dc decompresses it to standard output.
    const QByteArray changelog =
        run(QStringLiteral("gzip"), {QStringLiteral("-dc"), unpacked + QStringLiteral("/usr/share/doc/kestrune/changelog.gz")});
    const QByteArray version = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), package,
                                                                QStringLiteral("Version")}).trimmed();
    QVERIFY(!version.isEmpty());
    // The first changelog entry must name the package's own version, for example "kestrune (1.0) "
    // when Version is 1.0.
    QVERIFY2(changelog.startsWith("kestrune (" + version + ") "), changelog.left(80).constData());
    // The entry must end with a maintainer trailer line.
    QVERIFY(changelog.contains("\n -- kestrune developers <"));
}

QTEST_GUILESS_MAIN(TestInstallTree)
#include "TestInstallTree.moc"

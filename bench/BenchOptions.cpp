/*
 * Turns the kestrune-bench command line into the fields of BenchOptions and checks them, and
 * usage() gives the matching help text. parse reads the values in order and returns false at the
 * first bad one, so fields read before it stay set. Options that are not given keep the struct's
 * defaults: 8 segments, no limit, and -1 for both byte points.
 */
#include "BenchOptions.h"

#include <QCommandLineParser>
#include <QDir>
#include <QTextStream>

QString BenchOptions::usage()
{
    return QStringLiteral(
        "usage: kestrune-bench [--dir DIR] [--name NAME] [--segments N] [--limit KBPS]\n"
        "                      [--user U] [--password P] [--referrer R] [--cookie C] [--useragent UA]\n"
        "                      [--post DATA] [--checksum md5|sha1]\n"
        "                      [--pause-at BYTES] [--restart-at BYTES] [--data DIR] URL\n");
}

namespace {

// An absent option leaves *value alone, so the default of -1 survives. Text that is not a whole
// number, such as "1e6", or a negative count fails.
bool readCount(const QCommandLineParser &parser, const QString &option, qint64 *value, QString *error)
{
    if (!parser.isSet(option))
        return true;
    bool ok = false;
    *value = parser.value(option).toLongLong(&ok);
    if (!ok || *value < 0) {
        *error = QStringLiteral("--%1 needs a number of bytes").arg(option);
        return false;
    }
    return true;
}

} // namespace

bool BenchOptions::parse(const QStringList &arguments, QString *error, bool *helpShown)
{
    *helpShown = false;
    QCommandLineParser parser;
    // With this mode "-dir X" is read as --dir rather than as the short options -d -i -r.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Every option except help takes one value. The description stays empty because usage()
    // carries the help text.
    const auto valued = [](const char *name) {
        return QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    };
    parser.addOptions({valued("dir"), valued("name"), valued("segments"), valued("limit"),
                       valued("user"), valued("password"), valued("referrer"), valued("cookie"),
                       valued("useragent"), valued("post"), valued("checksum"),
                       valued("pause-at"), valued("restart-at"), valued("data"),
                       QCommandLineOption(QStringList{QStringLiteral("help"), QStringLiteral("h")})});
    // parse() neither prints nor exits, so an unknown option or a missing value comes back here as
    // text in *error.
    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return false;
    }
    // Help wins over every later check and leaves *error untouched, so the caller can print
    // usage() instead of an error.
    if (parser.isSet(QStringLiteral("help"))) {
        *helpShown = true;
        return false;
    }
    // Both a missing URL and a second one are rejected.
    if (parser.positionalArguments().size() != 1) {
        *error = QStringLiteral("exactly one URL is needed");
        return false;
    }
    url = parser.positionalArguments().first().trimmed();
    // A relative --dir is resolved against the current folder, so "out" run from /tmp becomes
    // /tmp/out.
    dir = QDir(parser.isSet(QStringLiteral("dir")) ? parser.value(QStringLiteral("dir")) : QDir::currentPath())
              .absolutePath();
    // Value options that are not given read as empty strings.
    name = parser.value(QStringLiteral("name"));
    user = parser.value(QStringLiteral("user"));
    password = parser.value(QStringLiteral("password"));
    referrer = parser.value(QStringLiteral("referrer"));
    cookie = parser.value(QStringLiteral("cookie"));
    userAgent = parser.value(QStringLiteral("useragent"));
    postData = parser.value(QStringLiteral("post"));
    dataDir = parser.value(QStringLiteral("data"));

    if (parser.isSet(QStringLiteral("segments"))) {
        bool ok = false;
        segments = parser.value(QStringLiteral("segments")).toInt(&ok);
        // The field is written before the check, so "--segments 0" fails with segments already set
        // to 0.
        if (!ok || segments < 1 || segments > 32) {
            *error = QStringLiteral("--segments must be 1 to 32");
            return false;
        }
    }
    if (parser.isSet(QStringLiteral("limit"))) {
        bool ok = false;
        limitKbps = parser.value(QStringLiteral("limit")).toInt(&ok);
        if (!ok || limitKbps < 0) {
            *error = QStringLiteral("--limit needs KB/s");
            return false;
        }
    }
    // Lowercased so that "MD5" is accepted and stored as "md5", the spelling configure compares
    // against.
    checksum = parser.value(QStringLiteral("checksum")).toLower();
    if (!checksum.isEmpty() && checksum != QLatin1String("md5") && checksum != QLatin1String("sha1")) {
        *error = QStringLiteral("--checksum must be md5 or sha1");
        return false;
    }
    // This check rejects a slash and the two dot names, so dir, '/' and name join into a path
    // directly inside dir.
    if (name.contains(QLatin1Char('/')) || name == QLatin1String("..") || name == QLatin1String(".")) {
        *error = QStringLiteral("--name must be a plain file name");
        return false;
    }
    // The && stops early: restart-at is not read once pause-at has failed.
    return readCount(parser, QStringLiteral("pause-at"), &pauseAt, error)
        && readCount(parser, QStringLiteral("restart-at"), &restartAt, error);
}

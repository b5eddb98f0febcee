/*
 * Turns the manager's arguments into the text handed to a running instance or to its own window,
 * recognises the informational switches, and blanks secrets in the raw argv memory. Options are
 * read as key and value pairs after the URL, starting at index 1 of a QStringList but at index 2
 * of argv, which still holds the program name. downloadMessage does the joining; handOffText and
 * windowMessage differ only for an empty list. fromArgv must copy argv before hideSecrets
 * overwrites it in place.
 */
#include "CommandLine.h"

#include "engine/LoginMask.h"

#include <cstring>

namespace {
const QString autorunWord = QStringLiteral("--autorun");
const QString separator = QStringLiteral("<*>");
// Only the value's length in QChars is compared; its characters are not checked.
const int videoIdLength = 11;
// Every byte of a secret becomes this mark, so the value keeps its length.
const char hiddenMark = '*';

bool carriesSecret(const char *key)
{
    // The match ignores case, so "-C" is blanked as well as "-c".
    for (const char *secret : {"-c", "-a", "-d"}) {
        if (qstricmp(key, secret) == 0)
            return true;
    }
    return false;
}

// The Referer is an address too: only its login is hidden, its query stays.
bool carriesAddress(const char *key)
{
    return qstricmp(key, "-r") == 0;
}
}

CommandLine::Informational CommandLine::informational(const QStringList &arguments)
{
    // Any other count is a normal start, including none, or "--help" followed by a URL.
    if (arguments.size() != 1)
        return None;
    if (arguments.first() == QLatin1String("--help"))
        return Help;
    if (arguments.first() == QLatin1String("--version"))
        return Version;
    return None;
}

QStringList CommandLine::usageLines()
{
    return {
        QStringLiteral("Usage: kestrune <url> [options...]"),
        QStringLiteral("Options:"),
        QStringLiteral("   -o, o FILENAME   Name of output file"),
        QStringLiteral("   -c, c STRING     String to read cookies from"),
        QStringLiteral("   -l, l CFILE      File to load cookies from"),
        QStringLiteral("   -a, a USER:PASS  Server user and password"),
        QStringLiteral("   -u, u STRING     User-Agent to send to server"),
        QStringLiteral("   -r, r URL        Include Referer: URL header in HTTP request"),
        QStringLiteral("   -d, d STRING     Use the POST method; send STRING as the data"),
    };
}

QString CommandLine::versionLine()
{
    return QStringLiteral("kestrune v4.5-102");
}

QString CommandLine::downloadMessage(const QStringList &arguments)
{
    if (arguments.isEmpty())
        return QString();
    // The message cannot escape its markers: text of a page or of a file name
    // that held them would become an option of its own, such as a cookie file.
    QString message = arguments.first();
    // Done before options are appended, so only the URL's own markers are encoded: "a<*>b" becomes
    // "a%3C*%3Eb".
    message.replace(separator, QLatin1String("%3C*%3E"));
    // For [url, -o, f, -c] only key 1 runs, since 3 + 1 is not below 4.
    for (int key = 1; key + 1 < arguments.size(); key += 2) {
        const QString &name = arguments.at(key);
        const QString &value = arguments.at(key + 1);
        // A skipped pair leaves the pairing as it was: the next key is still two places on.
        if (name.contains(separator) || name.contains(QLatin1String("==")) || value.contains(separator))
            continue;
        message += separator + name + QLatin1String("==") + value;
    }
    return message;
}

QString CommandLine::handOffText(const QStringList &arguments)
{
    if (arguments.isEmpty())
        return QStringLiteral("RESTORE");
    if (arguments.size() == 1 && arguments.first() == autorunWord)
        return QString();
    return downloadMessage(arguments);
}

QString CommandLine::windowMessage(const QStringList &arguments)
{
    // No arguments give no message here, where handOffText sends "RESTORE".
    if (arguments.isEmpty())
        return QString();
    if (arguments.size() == 1 && arguments.first() == autorunWord)
        return QString();
    return downloadMessage(arguments);
}

bool CommandLine::carriesVideoId(const QStringList &arguments)
{
    // Only keys at odd positions are checked, so a "-g" given as a value is not taken for the
    // option.
    for (int key = 1; key + 1 < arguments.size(); key += 2) {
        if (arguments.at(key) == QLatin1String("-g") && arguments.at(key + 1).size() == videoIdLength)
            return true;
    }
    return false;
}

QStringList CommandLine::fromArgv(int argc, char **argv)
{
    QStringList arguments;
    // Starts at 1 to leave out the program name, and decodes as UTF-8 whatever the locale.
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromUtf8(argv[i]);
    return arguments;
}

void CommandLine::hideSecrets(int argc, char **argv)
{
    if (argc < 2)
        return;
    LoginMask::maskInPlace(argv[1]);
    // Keys sit one place further than in a QStringList, because the program name holds argv[0].
    for (int key = 2; key + 1 < argc; key += 2) {
        // strlen bytes are overwritten in the existing buffer, so the string keeps its size and
        // place.
        if (carriesSecret(argv[key]))
            std::memset(argv[key + 1], hiddenMark, std::strlen(argv[key + 1]));
        else if (carriesAddress(argv[key]))
            LoginMask::maskInPlace(argv[key + 1]);
    }
}

#include "MessagingHost.h"

#include "JsonStringContent.h"
#include "ManagerStart.h"
#include "NativeMessageChannel.h"

#include <QJsonDocument>
#include <QSet>
#include <QSettings>
#include <QTextCodec>
#include <QUrl>

namespace {
const QString separator = QStringLiteral("<*>");
constexpr int utf8Mib = 106;

// The members the rewrite turns into the manager's options; any other member
// would reach the manager as an option of the page's choosing.
const QStringList convertedKeys = {
    QStringLiteral("url"),       QStringLiteral("cookies"),  QStringLiteral("referrer"),
    QStringLiteral("filename"),  QStringLiteral("useragent"), QStringLiteral("filesize"),
    QStringLiteral("postdata"),  QStringLiteral("vid"),      QStringLiteral("status"),
};
}

int MessagingHost::run(const QString &firstArgument, int inFd, int outFd)
{
    const QString kind = browserKind(firstArgument);
    if (kind.isEmpty())
        return 0;

    const QString enable = preference(kind);
    const QString ignoreList = preference(QStringLiteral("ignoreFileTypeList")).trimmed();
    const NativeMessageChannel::Incoming incoming =
        NativeMessageChannel::readMessage(inFd, readTimeoutMs());

    // The answer waits for the start, so that it can tell whether the
    // download was taken.
    QString request;
    QString failure = readFailure(incoming, &request);
    if (failure.isEmpty())
        failure = actOn(request);
    NativeMessageChannel::writeMessage(outFd, replyText(enable, ignoreList, failure).toUtf8());
    if (incoming.status == NativeMessageChannel::Incoming::TooLong)
        NativeMessageChannel::discard(inFd, incoming.unreadLength, readTimeoutMs());
    return 0;
}

QString MessagingHost::readFailure(const NativeMessageChannel::Incoming &incoming, QString *request)
{
    // Whatever such a message asked for, the browser must not take it for done.
    switch (incoming.status) {
    case NativeMessageChannel::Incoming::Closed:
        return QString();
    case NativeMessageChannel::Incoming::TooLong:
        return QStringLiteral("the message is larger than 1 MiB");
    case NativeMessageChannel::Incoming::CutShort:
        return QStringLiteral("the message did not arrive whole");
    case NativeMessageChannel::Incoming::Complete:
        break;
    }
    if (!decodeUtf8(incoming.message, request))
        return QStringLiteral("the message is not valid UTF-8");
    return QString();
}

bool MessagingHost::decodeUtf8(const QByteArray &bytes, QString *text)
{
    // Lenient decoding would hand on an address or a file name with U+FFFD
    // where the page put bytes we cannot read.
    QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull | QTextCodec::IgnoreHeader);
    *text = QTextCodec::codecForMib(utf8Mib)->toUnicode(bytes.constData(), bytes.size(), &state);
    return state.invalidChars == 0 && state.remainingChars == 0;
}

QString MessagingHost::actOn(const QString &request)
{
    const QStringList arguments = managerArguments(request);
    if (!arguments.isEmpty())
        return handOver(arguments);
    if (asksForDownload(request))
        return QStringLiteral("the download message was refused");
    return QString();
}

QString MessagingHost::browserKind(const QString &firstArgument)
{
    QString kind;
    const QString head = firstArgument.left(8);
    if (head.contains(QLatin1String("chrome")) || head.contains(QLatin1String("--parent")))
        kind = QStringLiteral("chrome");
    // A manifest path names Firefox even when it also looks like Chrome's origin.
    if (firstArgument.contains(QLatin1String("com.kestrune.kestrune.json"))
        || firstArgument.contains(QLatin1String("com.kestrune.kestrune.firefox.json")))
        kind = QStringLiteral("firefox");
    return kind;
}

QString MessagingHost::replyText(const QString &enable, const QString &ignoreList,
                                 const QString &failure)
{
    QString reply = QLatin1String("{\"enable\": \"") + jsonEscaped(enable)
                    + QLatin1String("\",\"ignorelist\": \"") + jsonEscaped(ignoreList);
    if (!failure.isEmpty())
        reply += QLatin1String("\",\"error\": \"") + jsonEscaped(failure);
    return reply + QLatin1String("\"}");
}

QString MessagingHost::rewriteBrowserMessage(const QString &request)
{
    QString text = joinedMembers(request);
    if (text.contains(QLatin1String("<*>status==NO")))
        return QStringLiteral("NO");

    text.replace(QLatin1String("{\"url=="), QString());
    text.replace(QLatin1String("<*>cookies=="), QLatin1String("<*>-c<*>"));
    text.replace(QLatin1String("<*>referrer=="), QLatin1String("<*>-r<*>"));
    text.replace(QLatin1String("<*>filename=="), QLatin1String("<*>-o<*>"));
    text.replace(QLatin1String("<*>useragent=="), QLatin1String("<*>-u<*>"));
    text.replace(QLatin1String("<*>filesize=="), QLatin1String("<*>-s<*>"));
    text.replace(QLatin1String("<*>postdata=="), QLatin1String("<*>-d<*>"));
    if (!text.contains(QLatin1String("<*>status==Y")))
        return text;

    text.replace(QLatin1String("<*>status==Y"), QLatin1String("<*>status==OK"));
    text.replace(QLatin1String("<*>vid=="), QLatin1String("<*>-g<*>"));
    return text;
}

bool MessagingHost::asksForDownload(const QString &request)
{
    // Refused all the same, a message that asked for a download is told so:
    // the browser must not take it for started.
    return request.endsWith(QLatin1String("\"status\":\"Y\"}"));
}

QStringList MessagingHost::managerArguments(const QString &request)
{
    // A "<*>" of the page's own would add options of its choosing, such as a
    // cookie file or a file name, to the manager's command line.
    QStringList keys;
    if (request.contains(separator) || !isWellFormedRequest(request)
        || !splitsOnlyBetweenMembers(request, &keys) || !hasOnlyConvertedKeys(keys))
        return QStringList();

    const QString rewritten = rewriteBrowserMessage(request);
    if (!rewritten.contains(QLatin1String("<*>status==OK")))
        return QStringList();
    QStringList arguments = rewritten.split(separator, Qt::KeepEmptyParts);
    if (!decodeValues(arguments) || !isDownloadAddress(arguments.constFirst()))
        return QStringList();
    return arguments;
}

bool MessagingHost::decodeValues(QStringList &arguments)
{
    // The members were checked, so the values lie at 0, 2, 4, ...: the address
    // first, then each option's value after its name; the status comes last.
    for (int at = 0; at < arguments.size() - 1; at += 2) {
        QString value;
        // An escaped separator would split the manager's download message
        // into options of the page's choosing; a NUL would cut the argument.
        if (!JsonStringContent::decode(arguments.at(at), &value) || value.contains(separator)
            || value.contains(QChar(0)))
            return false;
        arguments[at] = value;
    }
    return true;
}

bool MessagingHost::isDownloadAddress(const QString &url)
{
    // The address is the manager's first argument: anything that is not a
    // download address, such as "-reverse" or "-stylesheet", would be read as
    // an option of the program itself.
    if (url.startsWith(QLatin1Char('-')))
        return false;
    const QUrl address(url);
    const QString scheme = address.scheme().toLower();
    return address.isValid() && !address.host().isEmpty()
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https")
               || scheme == QLatin1String("ftp"));
}

QString MessagingHost::preference(const QString &key)
{
    const QSettings preferences(QSettings::NativeFormat, QSettings::UserScope,
                                QStringLiteral("kestRune Settings"), QStringLiteral("kestRune"));
    return preferences.value(key).toString();
}

QString MessagingHost::jsonEscaped(const QString &value)
{
    QString escaped;
    escaped.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '"': escaped += QLatin1String("\\\""); break;
        case '\\': escaped += QLatin1String("\\\\"); break;
        case '\b': escaped += QLatin1String("\\b"); break;
        case '\f': escaped += QLatin1String("\\f"); break;
        case '\n': escaped += QLatin1String("\\n"); break;
        case '\r': escaped += QLatin1String("\\r"); break;
        case '\t': escaped += QLatin1String("\\t"); break;
        default:
            if (c.unicode() < 0x20)
                escaped += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                escaped += c;
        }
    }
    return escaped;
}

bool MessagingHost::isWellFormedRequest(const QString &request)
{
    // Anything else would reach the manager with a fragment of JSON as its URL.
    if (!request.startsWith(QLatin1String("{\"url\":\"")))
        return false;
    // Inside a string a raw control character is invalid JSON, though Qt's
    // parser takes it; between our members not even a blank may stand.
    for (const QChar c : request) {
        if (c.unicode() < 0x20)
            return false;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(request.toUtf8(), &error);
    return error.error == QJsonParseError::NoError && document.isObject();
}

bool MessagingHost::hasOnlyConvertedKeys(const QStringList &keys)
{
    // Keys as written, escapes included: "u\u0072l" is not "url". The status
    // gives one argument where every other member gives two: anywhere but
    // last it would pair a page's value, as an option name, with the next key.
    if (keys.isEmpty() || keys.constLast() != QLatin1String("status"))
        return false;
    QSet<QString> seen;
    for (const QString &key : keys) {
        if (!convertedKeys.contains(key) || seen.contains(key))
            return false;
        seen.insert(key);
    }
    return true;
}

QString MessagingHost::joinedMembers(const QString &request)
{
    QString text = request;
    text.replace(QLatin1String("\",\""), separator);
    text.replace(QLatin1String("\":\""), QLatin1String("=="));
    return text;
}

bool MessagingHost::splitsOnlyBetweenMembers(const QString &request, QStringList *keys)
{
    // A value that ends in an escaped quote, such as POST data ending in '",',
    // would pull a split into itself and shift every later pair by one, so that
    // the page's own text became an option name. The text the rewrite splits
    // must therefore equal the members joined at their own boundaries.
    QString expected = QStringLiteral("{\"");
    int at = expected.size();
    QStringRef key;
    QStringRef value;
    for (;;) {
        if (!readRawString(request, at, &key) || !request.midRef(at).startsWith(QLatin1String(":\"")))
            return false;
        at += 2;
        if (!readRawString(request, at, &value))
            return false;
        keys->append(key.toString());
        expected += key;
        expected += QLatin1String("==");
        expected += value;
        if (request.midRef(at) == QLatin1String("}"))
            break;
        if (!request.midRef(at).startsWith(QLatin1String(",\"")))
            return false;
        at += 2;
        expected += separator;
    }
    expected += QLatin1String("\"}");
    return joinedMembers(request) == expected;
}

bool MessagingHost::readRawString(const QString &text, int &at, QStringRef *content)
{
    // JSON string content up to its closing quote, escapes left as written.
    for (int end = at; end < text.size(); ++end) {
        if (text.at(end) == QLatin1Char('\\')) {
            ++end;
        } else if (text.at(end) == QLatin1Char('"')) {
            *content = text.midRef(at, end - at);
            at = end + 1;
            return true;
        }
    }
    return false;
}

QString MessagingHost::handOver(const QStringList &arguments)
{
    switch (ManagerStart::run(QStringLiteral("kestrune"), arguments, startTimeoutMs())) {
    case ManagerStart::Taken:
        return QString();
    case ManagerStart::TooLarge:
        return QStringLiteral("the download is too large to hand to kestrune");
    case ManagerStart::NotStarted:
        return QStringLiteral("kestrune could not be started");
    case ManagerStart::Refused:
        return QStringLiteral("kestrune did not take the download");
    case ManagerStart::TimedOut:
        break;
    }
    return QStringLiteral("kestrune did not confirm the download in time");
}

int MessagingHost::startTimeoutMs()
{
    return shortenedByTest("KESTRUNE_HOST_START_TIMEOUT_MS", ManagerStart::defaultTimeoutMs);
}

int MessagingHost::readTimeoutMs()
{
    return shortenedByTest("KESTRUNE_HOST_READ_TIMEOUT_MS", NativeMessageChannel::defaultTimeoutMs);
}

int MessagingHost::shortenedByTest(const char *variable, int defaultMs)
{
    // Tests shorten a wait; nothing may lengthen it.
    bool isNumber = false;
    const int shortened = qEnvironmentVariableIntValue(variable, &isNumber);
    return isNumber && shortened > 0 && shortened < defaultMs ? shortened : defaultMs;
}

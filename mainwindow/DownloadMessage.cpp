#include "DownloadMessage.h"

#include "engine/SafeFileName.h"

#include <QStringList>
#include <QtGlobal>

namespace {

const QString separator = QStringLiteral("<*>");

QString withoutSurroundingQuotes(const QString &text)
{
    const QChar quote = QLatin1Char('\'');
    if (text.length() >= 2 && text.startsWith(quote) && text.endsWith(quote))
        return text.mid(1, text.length() - 2);
    return text;
}

// A header value must stay one header line.
bool breaksHeaderLine(const QString &value)
{
    return value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n')) || value.contains(QChar(0));
}

// Takes the first part that is the option (key compared case-insensitively)
// out of parts. The value is the whole rest of the part: cut at a repeat of
// the key, a value ending in "-l==" would leave a clean option of its own.
bool takeOption(QStringList &parts, const QString &key, QString *value, bool consume = true)
{
    const QString prefix = key + QStringLiteral("==");
    for (int i = 0; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        if (!part.startsWith(prefix, Qt::CaseInsensitive))
            continue;
        // A key in other letters is taken with an empty value.
        *value = part.startsWith(prefix) ? withoutSurroundingQuotes(part.mid(prefix.size())) : QString();
        if (consume)
            parts.removeAt(i);
        return true;
    }
    value->clear();
    return false;
}

QString headerOption(QStringList &parts, const QString &key)
{
    QString value;
    takeOption(parts, key, &value);
    if (breaksHeaderLine(value)) {
        qWarning("Download message: the value of %s holds a line break and is ignored.", qPrintable(key));
        return QString();
    }
    return value;
}

// The caller's name as a file name, or empty when nothing of it is usable.
QString callersFileName(const QString &text)
{
    const QString name = SafeFileName::fromText(text, QStringLiteral("a"));
    return name == SafeFileName::fromText(text, QStringLiteral("b")) ? name : QString();
}

} // namespace

DownloadMessage DownloadMessage::parse(const QString &message)
{
    DownloadMessage result;
    if (message == QLatin1String("RESTORE")) {
        result.restore = true;
        return result;
    }
    if (!message.contains(separator)) {
        result.url = withoutSurroundingQuotes(message);
        return result;
    }
    QStringList parts = message.split(separator);
    result.url = withoutSurroundingQuotes(parts.takeFirst());

    QString value;
    takeOption(parts, QStringLiteral("-o"), &value);
    result.fileName = callersFileName(value);
    result.parameters.nameGiven = !result.fileName.isEmpty();

    DownloadParameters &parameters = result.parameters;
    parameters.cookieString = headerOption(parts, QStringLiteral("-c"));
    takeOption(parts, QStringLiteral("-l"), &parameters.cookieFile);
    takeOption(parts, QStringLiteral("-a"), &value);
    parameters.user = value.section(QLatin1Char(':'), 0, 0);
    parameters.password = value.section(QLatin1Char(':'), 1);
    parameters.userAgent = headerOption(parts, QStringLiteral("-u"));
    parameters.referrer = headerOption(parts, QStringLiteral("-r"));
    takeOption(parts, QStringLiteral("-d"), &parameters.postData);
    parameters.postData.remove(QLatin1Char('\''));

    result.sizeGiven = takeOption(parts, QStringLiteral("-s"), &value);
    result.size = value.trimmed().toULongLong(&result.sizeKnown);

    result.hasVideoId = takeOption(parts, QStringLiteral("-g"), &result.videoId, false);
    result.videoId.remove(QLatin1Char('\''));
    return result;
}

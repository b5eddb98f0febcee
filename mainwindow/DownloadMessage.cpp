#include "DownloadMessage.h"

#include <QRegularExpression>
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
// out of parts; the value ends at a repeat of the key within the same part.
bool takeOption(QStringList &parts, const QString &key, QString *value, bool consume = true)
{
    const QString prefix = key + QStringLiteral("==");
    for (int i = 0; i < parts.size(); ++i) {
        if (!parts.at(i).startsWith(prefix, Qt::CaseInsensitive))
            continue;
        *value = withoutSurroundingQuotes(parts.at(i).section(prefix, 1, 1));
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

} // namespace

QString DownloadMessage::withoutForbiddenCharacters(QString name)
{
    static const QRegularExpression forbidden(QStringLiteral("[\\\\/?:*\"<>|]"));
    return name.remove(forbidden);
}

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
    value = withoutForbiddenCharacters(value).simplified();
    if (value != QLatin1String(".") && value != QLatin1String("..") && !value.isEmpty()) {
        result.fileName = value;
        result.parameters.nameGiven = true;
    }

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

#include "GetYoutubeTitle.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QUrl>

namespace {

const QByteArray browserIdentity =
    QByteArrayLiteral("Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:29.0) Gecko/20100101 Firefox/29.0");

// The part before the first separator, or the whole text without one.
QString cutAt(const QString &text, const QString &separator)
{
    return text.contains(separator) ? text.section(separator, 0, 0) : text;
}

// Piece k of the text split at every separator; QString::section keeps empty
// pieces and gives an empty text past the last one.
QString piece(const QString &text, const QString &separator, int k)
{
    return text.section(separator, k, k);
}

QString latin1UpToZero(const QByteArray &bytes)
{
    const int zero = bytes.indexOf('\0');
    return QString::fromLatin1(zero >= 0 ? bytes.left(zero) : bytes);
}

// The title names a file in the chosen folder and travels inside download
// messages and batch entries: it may carry no folder parts or their markers.
QString safeTitle(QString title)
{
    static const QString forbidden = QStringLiteral("\\/?:*\"<>|");
    for (const QChar character : forbidden)
        title.remove(character);
    static const QRegularExpression controlCharacters(QStringLiteral("[\\x{0}-\\x{1f}]"));
    title.remove(controlCharacters);
    if (title.count(QLatin1Char('.')) == title.length())
        title = QStringLiteral("video");
    return title;
}

QString withoutRepeatedPieces(const QString &address)
{
    QStringList pieces = address.split(QLatin1Char('&'));
    pieces.removeDuplicates();
    return pieces.join(QLatin1Char('&'));
}

} // namespace

GetYoutubeTitle::GetYoutubeTitle(QObject *parent)
    : QObject(parent)
    , manager(new QNetworkAccessManager(this))
{
    connect(manager, &QNetworkAccessManager::finished, this, &GetYoutubeTitle::finished);
}

GetYoutubeTitle::~GetYoutubeTitle() = default;

void GetYoutubeTitle::fetchVideoInfo(const QString &videoId)
{
    if (busy)
        return;
    busy = true;
    QNetworkRequest request(QUrl(QStringLiteral("http://") + serviceHost
                                 + QStringLiteral("/get_video_info?hl=en_US&el=url&video_id=") + videoId));
    request.setRawHeader("User-Agent", browserIdentity);
    request.setTransferTimeout(transferTimeoutMs);
    manager->get(request);
}

void GetYoutubeTitle::finished(QNetworkReply *reply)
{
    reply->deleteLater();
    formats.clear();
    if (reply->error() != QNetworkReply::NoError) {
        busy = false;
        emit titleFound(formats);
        return;
    }
    formats = formatsOf(reply->readAll());
    emit titleFound(formats);
    busy = false;
}

QList<YoutubeUrlInfo> GetYoutubeTitle::formatsOf(const QByteArray &body) const
{
    const QString text = latin1UpToZero(QByteArray::fromPercentEncoding(QByteArray::fromPercentEncoding(body)));
    const QString title = safeTitle(cutAt(text.section(QStringLiteral("&title="), -1), QStringLiteral("&")));
    QString streamMap = piece(text, QStringLiteral("url_encoded_fmt_stream_map"), 1);
    streamMap.remove(QStringLiteral(",+"));

    QList<YoutubeUrlInfo> found;
    const QStringList entries = streamMap.split(QLatin1Char(','));
    for (QString entry : entries) {
        if (!entry.contains(QLatin1String("url=http://")) || !entry.contains(QLatin1String("/videoplayback?")))
            continue;
        entry.replace(QStringLiteral("sig="), QStringLiteral("signature="));
        const QString signature = cutAt(piece(entry, QStringLiteral("signature="), 1), QStringLiteral("&"));
        QString address = cutAt(piece(entry, QStringLiteral("url="), 1), QStringLiteral(";"));
        const QString quality =
            cutAt(cutAt(piece(entry, QStringLiteral("quality="), 1), QStringLiteral("&")), QStringLiteral(";"));
        QString mimeType =
            cutAt(cutAt(piece(entry, QStringLiteral("type="), 1), QStringLiteral("&")), QStringLiteral(";"));
        if (mimeType.contains(QLatin1String("audio/")))
            continue;
        if (!mimeType.contains(QLatin1String("video/")))
            mimeType.clear();
        QString subtype = piece(mimeType, QStringLiteral("/"), 1);
        subtype.remove(QStringLiteral("x-"));
        QString fileName = title + QLatin1Char('.') + subtype;
        fileName.replace(QLatin1Char('+'), QLatin1Char(' '));

        address = withoutRepeatedPieces(address);
        if (!address.contains(QLatin1String("&signature=")))
            address += QStringLiteral("&signature=") + signature;

        YoutubeUrlInfo format;
        format.url = address;
        format.fileName = fileName;
        format.quality = quality;
        format.mimeType = mimeType;
        found << format;
    }
    return found;
}

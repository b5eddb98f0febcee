#include "GetYoutubeTitle.h"

#include "engine/ProxyChoice.h"
#include "engine/ReplyText.h"
#include "engine/SafeFileName.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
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

// Quality and media type are only shown, but never with a marker of the
// download message or a control character.
QString shownText(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        if (!YoutubeUrlInfo::isControlOrMarker(c))
            shown += c;
    }
    return shown;
}

QString withoutRepeatedPieces(const QString &address)
{
    QStringList pieces = address.split(QLatin1Char('&'));
    pieces.removeDuplicates();
    return pieces.join(QLatin1Char('&'));
}

const QString videoTitle = QStringLiteral("video");

} // namespace

GetYoutubeTitle::GetYoutubeTitle(QObject *parent)
    : QObject(parent)
    , manager(new QNetworkAccessManager(this))
{
    ProxyChoice::serve(manager);
    connect(manager, &QNetworkAccessManager::finished, this, &GetYoutubeTitle::finished);
}

GetYoutubeTitle::~GetYoutubeTitle() = default;

bool GetYoutubeTitle::fetchVideoInfo(const QString &videoId)
{
    if (busy)
        return false;
    busy = true;
    // Encoded, so that "&" or "#" in the id can add no query item nor cut it.
    const QString query = QStringLiteral("hl=en_US&el=url&video_id=")
        + QString::fromLatin1(QUrl::toPercentEncoding(videoId));
    QNetworkRequest request(QUrl(QStringLiteral("http://") + serviceHost + QStringLiteral("/get_video_info?") + query,
                                 QUrl::StrictMode));
    request.setRawHeader("User-Agent", browserIdentity);
    ReplyText::prepare(request, transferTimeoutMs);
    ReplyText::bound(manager->get(request), largestAnswer, wholeTransferMs);
    return true;
}

void GetYoutubeTitle::finished(QNetworkReply *reply)
{
    reply->deleteLater();
    formats.clear();
    // A reply may pass its bound in its last piece, when it can no longer be aborted.
    if (reply->error() != QNetworkReply::NoError || ReplyText::cutOf(reply) != ReplyText::Cut::None) {
        busy = false;
        emit titleFound(formats);
        return;
    }
    formats = formatsOf(reply->readAll(), reply->rawHeader("Content-Type"));
    // Free before the signal, so that a receiver may ask for the next lookup.
    busy = false;
    emit titleFound(formats);
}

QList<YoutubeUrlInfo> GetYoutubeTitle::formatsOf(const QByteArray &body, const QByteArray &contentType) const
{
    const QString text =
        ReplyText::decoded(QByteArray::fromPercentEncoding(QByteArray::fromPercentEncoding(body)), contentType);
    const QString title =
        SafeFileName::fromText(cutAt(text.section(QStringLiteral("&title="), -1), QStringLiteral("&")), videoTitle);
    QString streamMap = piece(text, QStringLiteral("url_encoded_fmt_stream_map"), 1);
    streamMap.remove(QStringLiteral(",+"));

    QList<YoutubeUrlInfo> found;
    const QStringList entries = streamMap.split(QLatin1Char(','));
    for (QString entry : entries) {
        if (found.size() == mostFormats)
            break;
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
        fileName = SafeFileName::fromText(fileName, videoTitle);

        if (!YoutubeUrlInfo::isPlainAddress(address))
            continue;
        address = withoutRepeatedPieces(address);
        if (!address.contains(QLatin1String("&signature=")))
            address += QStringLiteral("&signature=") + signature;

        YoutubeUrlInfo format;
        format.url = address;
        format.fileName = fileName;
        format.quality = shownText(quality);
        format.mimeType = shownText(mimeType);
        found << format;
    }
    return found;
}

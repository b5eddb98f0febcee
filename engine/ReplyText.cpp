/*
 * Helpers shared by small text fetches. prepare sets a request's time-out and redirect limits.
 * bound arms a size check and a whole-transfer timer, and either one aborts the reply and tags it
 * with the reason. cutOf reads that tag back, and decoded turns the finished body into text. The
 * tag is a dynamic property of the reply, so cutOf only reports cuts made on that same reply.
 */
#include "ReplyText.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTextCodec>
#include <QTimer>

namespace {

const char *const cutMark = "kestruneReplyCut";

void cut(QNetworkReply *reply, ReplyText::Cut reason)
{
    // Only the first reason sticks: a size or time check that fires after the abort leaves the
    // recorded reason as it was.
    if (reply->property(cutMark).isValid())
        return;
    reply->setProperty(cutMark, int(reason));
    reply->abort();
}

QByteArray declaredCharset(const QByteArray &contentType)
{
    const QList<QByteArray> parameters = contentType.split(';');
    for (QByteArray parameter : parameters) {
        parameter = parameter.trimmed();
        if (parameter.toLower().startsWith("charset=")) {
            QByteArray name = parameter.mid(8).trimmed();
            // Quotes are stripped only when the same quote sits at both ends: charset="utf-8"
            // gives utf-8, while a lone quote is kept.
            if (name.size() >= 2 && (name.startsWith('"') || name.startsWith('\'')) && name.endsWith(name.at(0)))
                name = name.mid(1, name.size() - 2);
            return name;
        }
    }
    return QByteArray();
}

QTextCodec *codecOf(const QByteArray &body, const QByteArray &contentType)
{
    // A byte-order mark says how the bytes were written, whatever the header claims.
    if (QTextCodec *marked = QTextCodec::codecForUtfText(body, nullptr))
        return marked;
    const QByteArray charset = declaredCharset(contentType);
    if (!charset.isEmpty()) {
        if (QTextCodec *declared = QTextCodec::codecForName(charset))
            return declared;
    }
    // With no default codec this gives null when the page declares no charset, and decoded takes
    // that as the cue to try UTF-8.
    return QTextCodec::codecForHtml(body, nullptr);
}

QString utf8OrLatin1(const QByteArray &body)
{
    QTextCodec::ConverterState state;
    const QString text = QTextCodec::codecForMib(106)->toUnicode(body.constData(), body.size(), &state);
    // remainingChars counts a sequence cut off at the end, so a truncated last character also
    // sends the body to Latin-1, which accepts every byte.
    if (state.invalidChars == 0 && state.remainingChars == 0)
        return text;
    return QString::fromLatin1(body);
}

} // namespace

void ReplyText::prepare(QNetworkRequest &request, int transferTimeoutMs)
{
    request.setTransferTimeout(transferTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(mostRedirects);
}

void ReplyText::bound(QNetworkReply *reply, qint64 largestBytes, int wholeTransferMs)
{
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, largestBytes](qint64 received, qint64) {
        if (received > largestBytes)
            cut(reply, Cut::TooLarge);
    });
    // The reply is the timer's context, so the timer is dropped unfired if the reply is deleted
    // first.
    QTimer::singleShot(wholeTransferMs, reply, [reply] {
        if (reply->isRunning())
            cut(reply, Cut::TooLong);
    });
}

ReplyText::Cut ReplyText::cutOf(const QNetworkReply *reply)
{
    const QVariant reason = reply->property(cutMark);
    return reason.isValid() ? Cut(reason.toInt()) : Cut::None;
}

QString ReplyText::decoded(const QByteArray &body, const QByteArray &contentType)
{
    QTextCodec *codec = codecOf(body, contentType);
    QString text = codec ? codec->toUnicode(body) : utf8OrLatin1(body);
    const int zero = text.indexOf(QChar(0));
    if (zero >= 0)
        text.truncate(zero);
    return text;
}

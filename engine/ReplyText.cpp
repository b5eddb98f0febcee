#include "ReplyText.h"

#include <QNetworkRequest>
#include <QTextCodec>

namespace {

QByteArray declaredCharset(const QByteArray &contentType)
{
    const QList<QByteArray> parameters = contentType.split(';');
    for (QByteArray parameter : parameters) {
        parameter = parameter.trimmed();
        if (parameter.toLower().startsWith("charset=")) {
            QByteArray name = parameter.mid(8).trimmed();
            if (name.size() >= 2 && (name.startsWith('"') || name.startsWith('\'')) && name.endsWith(name.at(0)))
                name = name.mid(1, name.size() - 2);
            return name;
        }
    }
    return QByteArray();
}

QTextCodec *codecOf(const QByteArray &body, const QByteArray &contentType)
{
    const QByteArray charset = declaredCharset(contentType);
    if (!charset.isEmpty()) {
        if (QTextCodec *declared = QTextCodec::codecForName(charset))
            return declared;
    }
    return QTextCodec::codecForHtml(body, nullptr);
}

QString utf8OrLatin1(const QByteArray &body)
{
    QTextCodec::ConverterState state;
    const QString text = QTextCodec::codecForMib(106)->toUnicode(body.constData(), body.size(), &state);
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

QString ReplyText::decoded(const QByteArray &body, const QByteArray &contentType)
{
    QTextCodec *codec = codecOf(body, contentType);
    QString text = codec ? codec->toUnicode(body) : utf8OrLatin1(body);
    const int zero = text.indexOf(QChar(0));
    if (zero >= 0)
        text.truncate(zero);
    return text;
}

/*
 * Sends a HEAD request to the update host and reads the offered version from the
 * Content-Disposition header's filename value. Automatic checks run only when a day has passed
 * since the stored stamp; manual ones always run. The reply emits showUpdateDialog when the
 * offered version is higher, and alreadyUptoDate for a manual check that finds none or times out.
 */
#include "UpdateThread.h"

#include "engine/ProxyChoice.h"

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QUrl>

namespace {

const QByteArray browserIdentity = QByteArrayLiteral(
    "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_11_6) AppleWebKit/537.36 (KHTML, like Gecko) "
    "Chrome/52.0.2743.116 Safari/537.36");
const QByteArray dispositionHeader = QByteArrayLiteral("Content-Disposition");
const QString stampKey = QStringLiteral("lastUpdateCheck");
const qint64 secondsPerDay = 86400;

// The numbers of a dotted version text; none when the text is not one.
QList<qint64> versionOf(QString text)
{
    text = text.trimmed();
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        text = text.mid(1, text.size() - 2);
    QList<qint64> numbers;
    for (const QString &part : text.split(QLatin1Char('.'))) {
        bool isNumber = false;
        const qint64 number = part.toLongLong(&isNumber);
        // Any empty, signed or non-numeric part rejects the whole text: "4..1", "4.+1" and "4.x"
        // all give an empty list, which compares as all zeros.
        if (!isNumber || number < 0 || part.startsWith(QLatin1Char('+')))
            return {};
        numbers << number;
    }
    return numbers;
}

} // namespace

UpdateThread::UpdateThread(QObject *parent)
    : QObject(parent)
    , manager(new QNetworkAccessManager(this))
{
    ProxyChoice::serve(manager);
    connect(manager, &QNetworkAccessManager::finished, this, &UpdateThread::ready);
}

UpdateThread::~UpdateThread() = default;

void UpdateThread::checkForUpdate(bool manual)
{
    this->manual = manual;
    // Asked also for a manual check, so that a due stamp is renewed.
    if (!isCheckDue() && !manual)
        return;
    QNetworkRequest request(QUrl(QStringLiteral("http://") + updateHost + QStringLiteral("/version.php")));
    request.setRawHeader("User-Agent", browserIdentity);
    request.setTransferTimeout(transferTimeoutMs);
    manager->head(request);
}

bool UpdateThread::isCheckDue()
{
    QSettings store(QStringLiteral("KestRune/Settings"), QStringLiteral("Update"));
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime stamp = store.value(stampKey).toDateTime();
    // The stamp is written when the check is deemed due, before any answer arrives.
    const bool due = !stamp.isValid() || stamp.secsTo(now) >= secondsPerDay;
    if (due)
        store.setValue(stampKey, now);
    return due;
}

bool UpdateThread::isNewer(const QString &serverVersion, const QString &runningVersion)
{
    const QList<qint64> server = versionOf(serverVersion);
    const QList<qint64> running = versionOf(runningVersion);
    // Missing parts count as 0, so 4.8 and 4.8.0 are the same version.
    for (int index = 0; index < qMax(server.size(), running.size()); ++index) {
        const qint64 offered = server.value(index);
        const qint64 installed = running.value(index);
        if (offered != installed)
            return offered > installed;
    }
    return false;
}

void UpdateThread::ready(QNetworkReply *reply)
{
    reply->deleteLater();
    // Only the time-out aborts a check: a user who asked hears that nothing was found.
    if (reply->error() == QNetworkReply::OperationCanceledError) {
        if (manual)
            emit alreadyUptoDate();
        return;
    }
    // Header names are matched in any case.
    if (!reply->hasRawHeader(dispositionHeader))
        return;
    QByteArray disposition = reply->rawHeader(dispositionHeader);
    if (!disposition.contains("filename"))
        return;
    const int zero = disposition.indexOf('\0');
    // Anything after a zero byte is dropped before the version is parsed.
    if (zero >= 0)
        disposition.truncate(zero);
    // The text between the first and second "=": "attachment; filename=4.9.1" yields 4.9.1.
    const QString serverVersion = QString::fromLatin1(disposition).section(QLatin1Char('='), 1, 1);
    if (isNewer(serverVersion, currentVersion))
        emit showUpdateDialog();
    else if (manual)
        emit alreadyUptoDate();
}

#include "kestRune.h"

#include "engine/ProgressText.h"
#include "settings/Categories.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStyle>

QIcon kestRune::fileIconFor(const QString &name)
{
    // Looked up from the name's suffix alone: no file is ever created for it,
    // so a name with "/" or ".." cannot reach anything on disk.
    const QString bareName = name.section(QLatin1Char('/'), -1);
    const QMimeType type = QMimeDatabase().mimeTypeForFile(bareName, QMimeDatabase::MatchExtension);
    QIcon icon = QIcon::fromTheme(type.iconName());
    if (icon.isNull())
        icon = QIcon::fromTheme(type.genericIconName());
    if (icon.isNull())
        icon = plainFileIcon();
    return icon;
}

const QIcon &kestRune::plainFileIcon()
{
    if (plainFileIconCache.isNull())
        plainFileIconCache = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    return plainFileIconCache;
}

QString kestRune::formatSize(qint64 bytes)
{
    const float value = float(bytes);
    if (value < 1024.0f)
        return ProgressText::number(ProgressText::oneDecimal(value)) + QLatin1Char(' ') + tr("bytes");
    if (value < 1048576.0f)
        return ProgressText::number(ProgressText::oneDecimal(value / 1024.0f)) + QLatin1Char(' ') + tr("KB");
    if (value < 1073741824.0f)
        return ProgressText::number(ProgressText::oneDecimal(value / 1048576.0f)) + QLatin1Char(' ') + tr("MB");
    return ProgressText::number(ProgressText::oneDecimal(value / 1073741824.0f)) + QLatin1Char(' ') + tr("GB");
}

QString kestRune::categoryForFile(const QString &name)
{
    return Categories::categoryOfSuffix(QFileInfo(name).suffix(), compressed, apps, docs, videos, audio, images);
}

QString kestRune::makeUniqueFileName(const QString &dir, const QString &name)
{
    const QFileInfo info(name);
    QString base = info.completeBaseName();
    QString suffix = info.suffix();
    if (base.length() > 4 && base.endsWith(QLatin1String(".tar"))) {
        base.chop(4);
        suffix = QStringLiteral("tar.") + suffix;
    }
    const auto candidateFor = [&](int n) {
        return base + QLatin1Char('(') + QString::number(n) + QStringLiteral(").") + suffix;
    };
    const auto pathFor = [&](int n) { return dir + QDir::separator() + candidateFor(n); };
    // Repeated until the name is free on disk and among the downloads still to
    // be written, whichever check moved it last.
    int n = 1;
    while (QFileInfo::exists(pathFor(n)) || heldByUnfinishedDownload(pathFor(n)))
        ++n;
    return candidateFor(n);
}

bool kestRune::heldByUnfinishedDownload(const QString &path, const CurrentDownloads *except) const
{
    for (const CurrentDownloads &record : currentList) {
        const int status = record.cstatus;
        if (&record != except && status != DownloadStatus::Completed && status != DownloadStatus::Failed
            && status != DownloadStatus::Cancelled && record.furl == path)
            return true;
    }
    return false;
}

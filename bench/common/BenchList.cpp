/*
 * Builds a synthetic download list in which each field of record(i) follows from i alone, so the
 * same i always gives the same record. fill replaces the window's currentList with count records
 * numbered from 0. statusOf decides whether a record has started, and every record that is not
 * QueuedAtExit gets sizes, percentages and dates, while queued ones keep these empty.
 */
#include "BenchList.h"

#include "mainwindow/DownloadSlot.h"
#include "mainwindow/DownloadStatus.h"
#include "mainwindow/kestRune.h"

#include <QStringList>
#include <QUrl>

namespace {

int statusOf(int i)
{
    // In each block of 20, records 0 and 1 are Failed, 2 is Cancelled, 3 to 7 are PausedAtExit and
    // 8 to 19 are QueuedAtExit; for example, i = 45 gives 5, so that record is paused.
    switch (i % 20) {
    case 0:
    case 1:
        return DownloadStatus::Failed;
    case 2:
        return DownloadStatus::Cancelled;
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
        return DownloadStatus::PausedAtExit;
    default:
        return DownloadStatus::QueuedAtExit;
    }
}

} // namespace

CurrentDownloads BenchList::record(int i, const QString &folder, const QString &urlPrefix)
{
    static const QStringList names = {
        QStringLiteral("Übersicht der Änderungen %1.pdf"), QStringLiteral("写真アルバム_%1.zip"),
        QStringLiteral("Кино — серия %1.mkv"), QStringLiteral("ubuntu-24.04-desktop-amd64 (%1).iso"),
        QStringLiteral("café-crème recette n°%1.epub"), QStringLiteral("مستند %1.docx"),
    };
    const QString number = QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
    // Names cycle through the six patterns; i = 7 gives the second one with "000007".
    const QString name = names.at(i % names.size()).arg(number);
    const int status = statusOf(i);
    const bool started = status != DownloadStatus::QueuedAtExit;
    // Sizes run from 1 MiB to 4000 MiB, and adding i makes them differ; for example, i = 5 gives
    // 1048576 * 6 + 5 = 6291461.
    const qint64 size = 1048576LL * (1 + i % 4000) + i;

    CurrentDownloads entry;
    entry.slotIndex = DownloadSlot::none;
    entry.cstatus = status;
    entry.fname = name;
    entry.flocation = folder;
    entry.furl = folder + QLatin1Char('/') + name;
    // Addresses are spread over 97 folders, each holding the percent-encoded name followed by a
    // query.
    entry.durl = urlPrefix + QString::number(i % 97) + QLatin1Char('/')
                 + QString::fromLatin1(QUrl::toPercentEncoding(name)) + QStringLiteral("?token=a1b2c3d4e5f6&expires=1735689600");
    entry.referrer = QStringLiteral("https://www.example.org/downloads/Seite-%1?lang=de&ref=liste").arg(i % 500);
    entry.cookie = QStringLiteral("sessionid=9f8e7d6c5b4a3928%1; csrftoken=Zx81kQpLm0aB; _ga=GA1.2.1785432190.1700000000; "
                                  "lang=de_DE; prefs=theme%3Ddark%26größe%3Dgroß")
                       .arg(number);
    entry.userAgent = QStringLiteral("Mozilla/5.0 (X11; Linux x86_64; rv:128.0) Gecko/20100101 Firefox/128.0");
    // Every tenth record carries POST data.
    entry.postData = i % 10 == 0 ? QStringLiteral("id=%1&format=original").arg(number) : QString();
    entry.downId = QStringLiteral("12-03-2025 14:%1:%2").arg(i / 60 % 60, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0'))
                   + number;
    entry.tsegs = 8;
    entry.tsegsInit = started ? 8 : 0;
    entry.segsUsed = started ? 8 : 0;
    entry.filesize = started ? size : 0;
    entry.fsize = started ? QStringLiteral("%1 MB").arg(size / 1048576) : QString();
    entry.percent = started ? QStringLiteral("%1%").arg(i % 100) : QStringLiteral("0%");
    // The downloaded amount is whole MiB times i % 100 percent, rounded down; for example, i = 5
    // gives 6 * 5 / 100 = 0, so "0 MB".
    entry.fdownloaded = started ? QStringLiteral("%1 MB").arg(size / 1048576 * (i % 100) / 100) : QString();
    entry.dateStarted = started ? QStringLiteral("12-03-2025 14:05:%1").arg(i % 60, 2, 10, QLatin1Char('0')) : QString();
    entry.dateFinished = started ? QStringLiteral("---") : QString();
    // Every fourth record carries a checksum with hash type 2.
    entry.chash = i % 4 == 0 ? QStringLiteral("9b74c9897bac770ffc029102a200c5de7a1f0d6a3f6c2e1b8d4e5f60718293a4") : QString();
    entry.hashType = i % 4 == 0 ? 2 : 0;
    entry.validator = started ? QStringLiteral("\"5f3c-%1-61a2b3c4d5e6f\"").arg(number) : QString();
    // Every third record is in queue 1 and ordered by i; the others get order 10000.
    entry.queueNum = i % 3 == 0 ? 1 : 0;
    entry.schedOrder = entry.queueNum ? i : 10000;
    entry.isScheduled = false;
    entry.beginRun();
    entry.statusText = started ? QStringLiteral("Paused") : QStringLiteral("Queued ...");
    return entry;
}

void BenchList::fill(kestRune &window, int count, const QString &folder, const QString &urlPrefix)
{
    window.currentList.clear();
    window.currentList.reserve(count);
    for (int i = 0; i < count; ++i)
        window.currentList.append(urlPrefix.isEmpty() ? record(i, folder) : record(i, folder, urlPrefix));
}

// kestrune-batchbench [count ...]: queues count links through the batch
// dialog's Queue signal into a fresh main window (private home, offscreen),
// waits until every link joined the list (they are queued a part per
// event-loop turn), and prints per count one line:
//   "queued <count> links in <seconds> s, longest event-loop stall <ms> ms"
// Default counts: 2000 8000 100000.

#include "BenchHome.h"
#include "mainwindow/kestRune.h"
#include "ui_Setting.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

QStringList links(int count)
{
    QStringList urls;
    urls.reserve(count);
    for (int i = 0; i < count; ++i)
        urls << QStringLiteral("http://127.0.0.1:1/files/part%1.zip").arg(i, 6, 10, QLatin1Char('0'));
    return urls;
}

// Queues the links from inside the running event loop and measures both the
// whole time and the longest gap between two ticks of a 5 ms timer.
void measure(int count, const QString &saveFolder)
{
    BenchHome::clearStores(false);
    kestRune window;
    window.settings.ui->savefilesto->setText(saveFolder);
    window.show();
    const QStringList urls = links(count);

    QElapsedTimer clock;
    QElapsedTimer sinceTick;
    qint64 longestStall = 0;
    double seconds = 0;
    QTimer ticker;
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longestStall = qMax(longestStall, sinceTick.restart());
    });
    // The batch is queued a part per event-loop turn: done once none waits.
    QTimer done;
    done.setInterval(1);
    QObject::connect(&done, &QTimer::timeout, [&] {
        if (!window.pendingBatches.isEmpty())
            return;
        done.stop();
        seconds = clock.nsecsElapsed() / 1e9;
        QTimer::singleShot(50, qApp, &QCoreApplication::quit);
    });
    QTimer::singleShot(0, [&] {
        ticker.start();
        sinceTick.start();
        clock.start();
        window.batchDownload.queued = true;
        window.startBatchDownload(urls, false, false);
        done.start();
    });
    qApp->exec();
    std::printf("queued %d links in %.3f s, longest event-loop stall %lld ms (list holds %d)\n", count, seconds,
                static_cast<long long>(longestStall), int(window.currentList.size()));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    BenchHome::use(home);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kestrune"));
    QList<int> counts;
    for (const QString &argument : app.arguments().mid(1))
        counts << argument.toInt();
    if (counts.isEmpty())
        counts = {2000, 8000, 100000};
    QTemporaryDir saveFolder;
    for (const int count : qAsConst(counts))
        measure(count, saveFolder.path());
    return 0;
}

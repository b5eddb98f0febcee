// kestrune-startbench [--repeats R] [--batch LINKS] [count ...]: how long a
// start from the window takes to reach the network, with count records in
// the stored list. Per count a process of its own becomes the program's
// single instance as main() makes it (private home, offscreen, its
// hand-over journal given to the window), writes a stored list of count
// records (as kestrune-listbench fills it) and opens a fresh window that
// loads it. Then, against a local server that serves every download slowly
// (it ends half a second after its first byte, long after what is timed),
// it times from the click to the first request the server receives:
//   a. New Download, the address typed in, a click on Start, R times;
//   b. the same, clicked just after the window began a background save of
//      the list (as a periodic save begins), R times, alternating with a;
//   c. a batch of LINKS links started at once, 16 at a time, as the batch
//      dialog's Start hands it over, R times.
// Before each start every earlier download has ended and no save is under
// way or due; the periodic saves are put off past the run. The home is made
// in $TMPDIR, where the stores are written and synced: a memory file system
// there would leave out what a disk costs. The first request is looked for
// on a thread of its own, so that a held-up window does not hide it.
// Prints per count two lines (milliseconds, median of R and the spread):
//   "<count> entries: new download first request median <ms> ms (<min> .. <max>),
//    during save median <ms> ms (<min> .. <max>)"
//   "<count> entries: batch of <LINKS> links first request median <ms> ms (<min> .. <max>)"
// Defaults: R 5, LINKS 100, counts 10 10000 100000 (under three minutes).

#include "BenchHome.h"
#include "BenchList.h"
#include "TestHttpServer.h"
#include "TestPayload.h"
#include "mainwindow/SingleApplication.h"
#include "mainwindow/kestRune.h"
#include "ui_BatchDownload.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QProcess>
#include <QSettings>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

namespace {

const char countArgument[] = "--count-in-this-process";
const int batchConcurrency = 16;
const int firstRequestTimeoutMs = 60000;
const int settleTimeoutMs = 180000;
// No save, start or download for this long: the window has settled.
const int quietMs = 400;
// Each download is this long and served at twice its size a second.
const int downloadBytes = 16 * 1024;

qint64 steadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Notes, from a thread of its own, the moment the server's count of requests
// first passes the count it had when armed.
class FirstRequestWatch
{
public:
    explicit FirstRequestWatch(const TestHttpServer &server)
        : server(server)
    {
        poller = std::thread([this] { watch(); });
    }
    ~FirstRequestWatch()
    {
        stopping = true;
        poller.join();
    }
    void arm()
    {
        seenAt = -1;
        mark = server.requestCount();
        armed = true;
    }
    bool seen() const { return seenAt >= 0; }
    qint64 seenAtNanoseconds() const { return seenAt; }

private:
    void watch()
    {
        while (!stopping) {
            if (armed && server.requestCount() > mark) {
                seenAt = steadyNanoseconds();
                armed = false;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }

    const TestHttpServer &server;
    std::atomic<int> mark{0};
    std::atomic<bool> armed{false};
    std::atomic<qint64> seenAt{-1};
    std::atomic<bool> stopping{false};
    std::thread poller;
};

// Runs the window's event loop until done() holds, looked at every
// millisecond, or timeoutMs passed; says whether it held.
bool runUntil(const std::function<bool()> &done, int timeoutMs)
{
    if (done())
        return true;
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    QTimer look;
    look.setInterval(1);
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done() || clock.elapsed() >= timeoutMs)
            loop.quit();
    });
    look.start();
    loop.exec();
    return done();
}

struct Spread
{
    double median = 0;
    double least = 0;
    double most = 0;
};

Spread spreadOf(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return {n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2, values.first(), values.last()};
}

QString formatted(const Spread &spread)
{
    return QStringLiteral("median %1 ms (%2 .. %3)")
        .arg(spread.median, 0, 'f', 1)
        .arg(spread.least, 0, 'f', 1)
        .arg(spread.most, 0, 'f', 1);
}

class StartBench
{
public:
    StartBench(TestHttpServer &server, kestRune &window)
        : server(server)
        , window(window)
        , firstRequest(server)
        , slowFile(TestHttpRoute::content(TestPayload::bytes(downloadBytes, 5)))
    {
        slowFile.bytesPerSecond = 2 * downloadBytes;
    }

    // Every download ended, nothing saved or about to be: a start now meets
    // nothing left over from the one before.
    bool settle()
    {
        QElapsedTimer quiet;
        quiet.start();
        const bool settled = runUntil(
            [&] {
                if (window.currentDownloads() > 0 || window.listSavePending())
                    quiet.restart();
                return quiet.elapsed() >= quietMs;
            },
            settleTimeoutMs);
        if (!settled)
            std::fprintf(stderr, "the window did not settle within %d s\n", settleTimeoutMs / 1000);
        return settled;
    }

    // New Download, the address typed in, then Start; duringSave: just after
    // the window began a background save of its list. The milliseconds from
    // the click to the first request, or a negative number.
    double newDownload(const QString &name, bool duringSave)
    {
        const QString path = QStringLiteral("/slow/%1.bin").arg(name);
        server.setRoute(path.toUtf8(), slowFile);
        window.on_actionAdd_Url_triggered();
        auto *address = window.newDownloadDialog.findChild<QLineEdit *>(QStringLiteral("lineEdit"));
        auto *start = window.newDownloadDialog.findChild<QAbstractButton *>(QStringLiteral("ok"));
        if (!address || !start || !window.newDownloadDialog.isVisible()) {
            std::fprintf(stderr, "the New Download dialog did not open with its address and Start\n");
            return -1;
        }
        address->setText(server.url(path).toString());
        // The dialog is up and drawn, as it is when a user clicks.
        QElapsedTimer shown;
        shown.start();
        runUntil([&] { return shown.elapsed() >= 50; }, 1000);

        firstRequest.arm();
        if (duringSave)
            window.saveListInBackground();
        const qint64 clicked = steadyNanoseconds();
        start->click();
        return awaitFirstRequest(clicked);
    }

    // A batch of links started at once, as the batch dialog's Start hands it over.
    double batch(const QString &name, int links)
    {
        QStringList urls;
        for (int i = 0; i < links; ++i) {
            const QString path = QStringLiteral("/slow/%1-%2.bin").arg(name).arg(i, 4, 10, QLatin1Char('0'));
            server.setRoute(path.toUtf8(), slowFile);
            urls << server.url(path).toString();
            batchPaths << path.toUtf8();
        }
        window.batchDownload.ui->maxconcurrB_2->setValue(batchConcurrency);
        firstRequest.arm();
        const qint64 clicked = steadyNanoseconds();
        window.startBatchDownload(urls, true);
        const double milliseconds = awaitFirstRequest(clicked);
        // Settled only once every link was fetched.
        if (milliseconds >= 0 && !runUntil([&] { return allBatchLinksAsked(); }, settleTimeoutMs)) {
            std::fprintf(stderr, "the batch's links were not all fetched within %d s\n", settleTimeoutMs / 1000);
            return -1;
        }
        return milliseconds;
    }

private:
    double awaitFirstRequest(qint64 clicked)
    {
        if (!runUntil([&] { return firstRequest.seen(); }, firstRequestTimeoutMs)) {
            std::fprintf(stderr, "no request reached the server within %d s\n", firstRequestTimeoutMs / 1000);
            return -1;
        }
        return (firstRequest.seenAtNanoseconds() - clicked) / 1e6;
    }

    bool allBatchLinksAsked() const
    {
        if (window.currentDownloads() > 0)
            return false;
        QSet<QByteArray> asked;
        for (const TestHttpRequest &request : server.requests())
            asked << request.path;
        return asked.contains(batchPaths);
    }

    TestHttpServer &server;
    kestRune &window;
    FirstRequestWatch firstRequest;
    TestHttpRoute slowFile;
    QSet<QByteArray> batchPaths;
};

// The preferences of the run: one folder for every download, with no
// category folders, and room for a batch's downloads at once.
void setPreferences(const QString &saveFolder)
{
    BenchHome::clearStores(true);
    QSettings preferences(QStringLiteral("kestRune Settings"), QStringLiteral("kestRune"));
    preferences.setValue(QStringLiteral("savefilesto"), saveFolder);
    preferences.setValue(QStringLiteral("AllDownSamDir"), true);
    preferences.setValue(QStringLiteral("CategDown"), false);
    preferences.setValue(QStringLiteral("maxconcurr"), batchConcurrency);
}

// The workers' notes of their progress would bury the figures.
void dropDebugMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

int measure(SingleApplication &app, int count, int repeats, int links)
{
    TestHttpServer server;
    if (!server.start()) {
        std::fprintf(stderr, "the local server did not start: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    QTemporaryDir saveFolder;
    setPreferences(saveFolder.path());
    {
        kestRune writer;
        // The stored downloads point at the server too, where nothing answers them.
        BenchList::fill(writer, count, saveFolder.path(), server.url(QStringLiteral("/stored/")).toString());
        writer.saveCurrentDownloads();
    }
    if (app.isRunning() || !app.handOverJournal()) {
        std::fprintf(stderr, "the bench could not become the instance\n");
        return 1;
    }
    // As main() does.
    kestRune window;
    window.showAtStart();
    window.useHandOverJournal(app.handOverJournal());
    QObject::connect(&app, &SingleApplication::handOverReceived, &window, &kestRune::takeHandOver);
    if (window.currentList.size() != count) {
        std::fprintf(stderr, "the window loaded %d of %d records\n", int(window.currentList.size()), count);
        return 1;
    }

    StartBench bench(server, window);
    QVector<double> plain;
    QVector<double> duringSave;
    QVector<double> batches;
    for (int i = 0; i < repeats; ++i) {
        for (const bool saving : {false, true}) {
            if (!bench.settle())
                return 1;
            const double ms = bench.newDownload(QStringLiteral("%1-%2").arg(saving ? "saving" : "new").arg(i), saving);
            if (ms < 0)
                return 1;
            (saving ? duringSave : plain) << ms;
        }
    }
    for (int i = 0; i < repeats; ++i) {
        if (!bench.settle())
            return 1;
        const double ms = bench.batch(QStringLiteral("batch-%1").arg(i), links);
        if (ms < 0)
            return 1;
        batches << ms;
    }
    std::printf("%d entries: new download first request %s, during save %s\n", count,
                qPrintable(formatted(spreadOf(plain))), qPrintable(formatted(spreadOf(duringSave))));
    std::printf("%d entries: batch of %d links first request %s\n", count, links,
                qPrintable(formatted(spreadOf(batches))));
    std::fflush(stdout);
    // Ended as the program ends: nothing left running.
    return bench.settle() ? 0 : 1;
}

// The options of the run; false when an argument is not understood.
bool parse(const QStringList &arguments, int *repeats, int *links, QList<int> *counts)
{
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        bool ok = true;
        if (argument == QLatin1String("--repeats") && i + 1 < arguments.size())
            *repeats = arguments.at(++i).toInt(&ok);
        else if (argument == QLatin1String("--batch") && i + 1 < arguments.size())
            *links = arguments.at(++i).toInt(&ok);
        else
            *counts << argument.toInt(&ok);
        if (!ok)
            return false;
    }
    return *repeats >= 1 && *links >= 1
           && std::all_of(counts->cbegin(), counts->cend(), [](int count) { return count >= 1; });
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 7 && qstrcmp(argv[1], countArgument) == 0) {
        // The count's own process: its own home, lock and journal.
        qInstallMessageHandler(dropDebugMessages);
        QTemporaryDir home;
        BenchHome::use(home);
        // Put off past the run: only the saves a start makes are timed.
        qputenv("KESTRUNE_SAVE_INTERVAL_MS", "600000");
        qputenv("KESTRUNE_SAVE_ONCE_DELAY_MS", "600000");
        int toolkitArgumentCount = 1;
        SingleApplication app(toolkitArgumentCount, argv);
        QCoreApplication::setApplicationName(QStringLiteral("kestrune"));
        return measure(app, atoi(argv[2]), atoi(argv[4]), atoi(argv[6]));
    }

    QCoreApplication app(argc, argv);
    int repeats = 5;
    int links = 100;
    QList<int> counts;
    if (!parse(app.arguments().mid(1), &repeats, &links, &counts)) {
        std::fprintf(stderr, "usage: kestrune-startbench [--repeats R] [--batch LINKS] [count ...]\n");
        return 2;
    }
    if (counts.isEmpty())
        counts = {10, 10000, 100000};
    for (const int count : qAsConst(counts)) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(countArgument), QString::number(count), QStringLiteral("--repeats"),
                     QString::number(repeats), QStringLiteral("--batch"), QString::number(links)});
        if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            std::fprintf(stderr, "the run with %d entries failed\n", count);
            return 1;
        }
    }
    return 0;
}

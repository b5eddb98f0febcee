// kestrune-listbench [count ...]: fills a fresh main window's list (private
// home, offscreen) with count realistic records, times one save of the
// current-list store made at once (as at exit), the window thread's share of
// a save made in the background (as after a change), then times a fresh
// window that loads that store in a process of its own (in this one the
// settings cache would skip the parse). Prints per count one line:
//   "<count> entries: save <s> s (window's thread <ms> ms), load <s> s, store <MB> MB"
// Load is the whole construction of the window, list and table included.
// Default counts: 1000 10000 100000.
//
// kestrune-listbench --write-store COUNT STORE URL-PREFIX FOLDER: writes such
// a store of COUNT records, whose addresses begin with URL-PREFIX and whose
// files are in FOLDER, to the file STORE, for a run of the real program.
//
// kestrune-listbench --hand-overs COUNT [REPLAYED] [BURST]: the start after a
// kill -9 that left REPLAYED hand-overs (default 2000) in the journal, with a
// stored list of COUNT records, as the program makes it: the window loads the
// list and replays the journal, then BURST later starts (default 200) hand
// over a download each at the same moment, through the instance's socket.
// Every download is of a file served slowly, so that it stays listed, 16
// running and the others queued. Prints one line per phase:
//   "<count> entries: <n> replayed|later starts taken in <s> s (<n/s> a second),
//    settled on disk after <s> s, longest event-loop stall <ms> ms"

#include "BenchHome.h"
#include "BenchList.h"
#include "TestHttpServer.h"
#include "TestPayload.h"
#include "mainwindow/HandOverClient.h"
#include "mainwindow/SingleApplication.h"
#include "mainwindow/kestRune.h"
#include "ui_Setting.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

const char loadArgument[] = "--load-in-fresh-window";
const char writeStoreArgument[] = "--write-store";
const char handOversArgument[] = "--hand-overs";
const int loadTimeoutMs = 30 * 60 * 1000;

QString listStorePath()
{
    return QSettings(QStringLiteral("kestRune_ALLDOWN"), QStringLiteral("kestRune")).fileName();
}

// Everything it takes to get the list onto the disk; a save that is only
// scheduled must be flushed here too.
void saveList(kestRune &window)
{
    window.saveCurrentDownloads();
}

// A save arranged by a change: the window's thread only copies the records,
// the write runs on a thread of its own. Returns the window's share.
double timeBackgroundSave(kestRune &window)
{
    QElapsedTimer clock;
    clock.start();
    window.saveListInBackground();
    const double windowShare = clock.nsecsElapsed() / 1e9;
    while (window.listSavePending())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return windowShare;
}

double timeSave(int count, const QString &folder, double *windowShare)
{
    kestRune window;
    BenchList::fill(window, count, folder);
    // As the window does once it has loaded its list.
    window.indexLoadedList();
    QElapsedTimer clock;
    clock.start();
    saveList(window);
    const double seconds = clock.nsecsElapsed() / 1e9;
    *windowShare = timeBackgroundSave(window);
    return seconds;
}

// With count records listed and shown, hands over a few downloads of a small
// file from a local server, one at a time, and returns the longest time the
// window's event loop was held up while each started, ran and ended.
double longestHandOverStall(int count, const QString &folder)
{
    TestHttpServer server;
    server.setRoute("/small.bin", TestHttpRoute::content(TestPayload::bytes(64 * 1024, 7)));
    if (!server.start())
        return -1;
    kestRune window;
    window.settings.ui->savefilesto->setText(folder);
    BenchList::fill(window, count, folder);
    // As the window does once it has loaded its list: shown, then the paths
    // of its unfinished downloads held and its ids indexed.
    window.showAllDownloads();
    window.indexLoadedList();
    QElapsedTimer sinceTick;
    qint64 longestStall = 0;
    QTimer ticker;
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, [&] { longestStall = qMax(longestStall, sinceTick.restart()); });
    const int handOvers = 5;
    sinceTick.start();
    ticker.start();
    for (int i = 0; i < handOvers; ++i) {
        const int listed = window.currentList.size();
        QTimer::singleShot(0, &window, [&window, &server] {
            window.startDownloadFromBrowser(server.url(QStringLiteral("/small.bin")).toString());
        });
        QElapsedTimer waited;
        waited.start();
        // Ended once the new record is done and its list save is written.
        while (waited.elapsed() < 60000
               && !(window.currentList.size() == listed + 1
                    && window.currentList.first().cstatus == DownloadStatus::Completed && !window.listSavePending()))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    ticker.stop();
    return longestStall / 1000.0;
}

// In a process of its own: "<records> <seconds>".
int loadInFreshWindow()
{
    QElapsedTimer clock;
    clock.start();
    kestRune window;
    const double seconds = clock.nsecsElapsed() / 1e9;
    std::printf("%d %.6f\n", int(window.currentList.size()), seconds);
    std::fflush(stdout);
    return 0;
}

bool timeLoad(int count, double *seconds)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(loadArgument)});
    if (!child.waitForFinished(loadTimeoutMs) || child.exitCode() != 0) {
        child.kill();
        child.waitForFinished();
        std::fprintf(stderr, "the loading window did not finish\n");
        return false;
    }
    const QStringList answer = QString::fromUtf8(child.readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
    const int loaded = answer.value(0).toInt();
    *seconds = answer.value(1).toDouble();
    if (loaded != count) {
        std::fprintf(stderr, "the fresh window loaded %d of %d records\n", loaded, count);
        return false;
    }
    return true;
}

bool measure(int count, const QString &folder)
{
    BenchHome::clearStores(true);
    double windowShare = 0;
    const double saveSeconds = timeSave(count, folder, &windowShare);
    const double storeMegabytes = QFileInfo(listStorePath()).size() / 1e6;
    double loadSeconds = 0;
    if (!timeLoad(count, &loadSeconds))
        return false;
    const double handOverStall = longestHandOverStall(count, folder);
    std::printf("%d entries: save %.3f s (window's thread %.0f ms), load %.3f s, store %.1f MB, "
                "hand-over stall %.0f ms\n",
                count, saveSeconds, windowShare * 1000, loadSeconds, storeMegabytes, handOverStall * 1000);
    std::fflush(stdout);
    return true;
}

// The store a run of count records leaves, as the window writes it, copied to target.
int writeStore(int count, const QString &target, const QString &urlPrefix, const QString &folder)
{
    BenchHome::clearStores(true);
    {
        kestRune window;
        BenchList::fill(window, count, folder, urlPrefix);
        saveList(window);
    }
    QFile::remove(target);
    if (count < 1 || !QFile::copy(listStorePath(), target)) {
        std::fprintf(stderr, "the store could not be written to %s\n", qPrintable(target));
        return 1;
    }
    return 0;
}

// Follows the hand-overs of one phase: when the window had taken them all
// (acted on each: a record made or none needed) and when the list on disk
// held them all, and the longest the event loop was held up meanwhile.
class HandOverPhase
{
public:
    HandOverPhase(kestRune &window, SingleApplication &app, int expected)
        : expected(expected)
    {
        connections << QObject::connect(&app, &SingleApplication::handOverReceived, &window, [this] {
            if (++taken == this->expected)
                takenSeconds = clock.nsecsElapsed() / 1e9;
        });
        connections << QObject::connect(&window, &kestRune::handOversSettled, &window,
                                        [this](const QStringList &tokens) {
                                            settled += tokens.size();
                                            if (settled >= this->expected && settledSeconds < 0)
                                                settledSeconds = clock.nsecsElapsed() / 1e9;
                                        });
        ticker.setInterval(5);
        QObject::connect(&ticker, &QTimer::timeout, [this] { longestStall = qMax(longestStall, sinceTick.restart()); });
    }
    ~HandOverPhase()
    {
        for (const QMetaObject::Connection &connection : qAsConst(connections))
            QObject::disconnect(connection);
    }

    void start()
    {
        clock.start();
        sinceTick.start();
        ticker.start();
    }
    // Runs the event loop until the list on disk holds every hand-over.
    bool awaitSettled(int timeoutMs)
    {
        while (settledSeconds < 0 && clock.elapsed() < timeoutMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        ticker.stop();
        return settledSeconds >= 0;
    }
    void print(int count, const char *what) const
    {
        std::printf("%d entries: %d %s taken in %.2f s (%.0f a second), settled on disk after %.2f s, "
                    "longest event-loop stall %lld ms\n",
                    count, expected, what, takenSeconds, expected / qMax(takenSeconds, 1e-6), settledSeconds,
                    static_cast<long long>(longestStall));
        std::fflush(stdout);
    }

    const int expected;
    QElapsedTimer clock;
    int taken = 0;
    int settled = 0;
    double takenSeconds = -1;
    double settledSeconds = -1;

private:
    QList<QMetaObject::Connection> connections;
    QTimer ticker;
    QElapsedTimer sinceTick;
    qint64 longestStall = 0;
};

QString slowUrl(const TestHttpServer &server, const char *kind, int i)
{
    return server.url(QStringLiteral("/slow/%1-%2.bin").arg(QLatin1String(kind)).arg(i, 6, 10, QLatin1Char('0')))
        .toString();
}

// Hands the texts to the instance, each from a start of its own, all let go at once.
int sendAtOnce(const QStringList &texts)
{
    std::atomic<int> delivered{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> starts;
    for (const QString &text : texts) {
        starts.emplace_back([&, text] {
            while (!go)
                std::this_thread::yield();
            if (HandOverClient::send(&SingleApplication::handOverPaths, text, 60000, false) == HandOverClient::Delivered)
                ++delivered;
        });
    }
    go = true;
    for (std::thread &start : starts)
        start.join();
    return delivered;
}

int measureHandOvers(SingleApplication &app, int count, int replayed, int burst)
{
    const int waitMs = 10 * 60 * 1000;
    TestHttpServer server;
    TestHttpRoute slow = TestHttpRoute::content(TestPayload::bytes(4 * 1024 * 1024, 3));
    slow.bytesPerSecond = 16 * 1024;
    if (!server.start())
        return 1;
    for (int i = 0; i < qMax(replayed, burst); ++i) {
        if (i < replayed)
            server.setRoute(QUrl(slowUrl(server, "replayed", i)).path().toUtf8(), slow);
        if (i < burst)
            server.setRoute(QUrl(slowUrl(server, "burst", i)).path().toUtf8(), slow);
    }
    QTemporaryDir saveFolder;
    BenchHome::clearStores(true);
    {
        QSettings preferences(QStringLiteral("kestRune Settings"), QStringLiteral("kestRune"));
        preferences.setValue(QStringLiteral("savefilesto"), saveFolder.path());
        preferences.setValue(QStringLiteral("AllDownSamDir"), true);
        preferences.setValue(QStringLiteral("CategDown"), false);
        preferences.setValue(QStringLiteral("maxsegs"), 0);
        preferences.setValue(QStringLiteral("maxconcurr"), 16);
    }
    {
        kestRune writer;
        BenchList::fill(writer, count, saveFolder.path(), server.url(QStringLiteral("/stored/")).toString());
        saveList(writer);
    }
    {
        // What the killed instance had taken and not yet listed.
        HandOverJournal left(SingleApplication::lockFolder());
        if (!SingleApplication::lockFolderProblem().isEmpty() || !left.open())
            return 1;
        for (int i = 0; i < replayed; ++i)
            left.append(slowUrl(server, "replayed", i));
        left.sync();
    }
    if (app.isRunning() || !app.handOverJournal()) {
        std::fprintf(stderr, "the bench could not become the instance\n");
        return 1;
    }
    QElapsedTimer loading;
    loading.start();
    kestRune window;
    window.showAtStart();
    std::printf("%d entries: loaded in %.2f s\n", int(window.currentList.size()), loading.nsecsElapsed() / 1e9);
    std::fflush(stdout);

    // As main() does.
    HandOverJournal *journal = app.handOverJournal();
    window.useHandOverJournal(journal);
    QObject::connect(&app, &SingleApplication::handOverReceived, &window, &kestRune::takeHandOver);
    {
        HandOverPhase replay(window, app, replayed);
        replay.start();
        app.replay(window.handOversToReplay(journal->leftOver()));
        if (!replay.awaitSettled(waitMs)) {
            std::fprintf(stderr, "the replay did not settle: %d taken, %d settled\n", replay.taken, replay.settled);
            return 1;
        }
        replay.print(count, "replayed");
    }
    QStringList texts;
    for (int i = 0; i < burst; ++i)
        texts << slowUrl(server, "burst", i);
    HandOverPhase later(window, app, burst);
    later.start();
    std::atomic<int> delivered{-1};
    std::thread starts([&] { delivered = sendAtOnce(texts); });
    const bool settled = later.awaitSettled(waitMs);
    starts.join();
    if (!settled || delivered != burst) {
        std::fprintf(stderr, "of %d later starts %d were delivered, %d taken, %d settled\n", burst, int(delivered),
                     later.taken, later.settled);
        return 1;
    }
    later.print(count, "later starts");
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 3 && argc <= 5 && qstrcmp(argv[1], handOversArgument) == 0) {
        QTemporaryDir home;
        BenchHome::use(home);
        int toolkitArgumentCount = 1;
        SingleApplication app(toolkitArgumentCount, argv);
        QCoreApplication::setApplicationName(QStringLiteral("kestrune"));
        const int count = atoi(argv[2]);
        const int replayed = argc > 3 ? atoi(argv[3]) : 2000;
        const int burst = argc > 4 ? atoi(argv[4]) : 200;
        return count < 1 ? 2 : measureHandOvers(app, count, replayed, burst);
    }
    if (argc == 2 && qstrcmp(argv[1], loadArgument) == 0) {
        // The home and platform are the parent's, inherited.
        QApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("kestrune"));
        return loadInFreshWindow();
    }
    QTemporaryDir home;
    BenchHome::use(home);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kestrune"));
    if (argc == 6 && qstrcmp(argv[1], writeStoreArgument) == 0) {
        const QStringList arguments = app.arguments();
        return writeStore(arguments.at(2).toInt(), arguments.at(3), arguments.at(4), arguments.at(5));
    }

    QList<int> counts;
    for (const QString &argument : app.arguments().mid(1))
        counts << argument.toInt();
    if (counts.isEmpty())
        counts = {1000, 10000, 100000};
    QTemporaryDir saveFolder;
    for (const int count : qAsConst(counts)) {
        if (count < 1 || !measure(count, saveFolder.path()))
            return 1;
    }
    return 0;
}

// kestrune-floodbench [--clients N] [--starts M] [--program PATH]: starts the
// real kestrune (private home, offscreen) as the running instance, floods its
// hand-over socket with N local clients (default 2000) that connect, send
// nothing and connect again as soon as they are dropped, and then runs M
// later starts (default 5) one after the other, each handing over one
// address. Prints one line per start, "start <i>: exit <status> in <ms> ms",
// then "<taken> of <M> starts taken, <connections> flood connections in
// <s> s". Only the loopback and the instance's own socket are used.

#include "BenchHome.h"
#include "IdleSocketFlood.h"
#include "mainwindow/SingleApplication.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

namespace {
// A start that has not ended by then is counted as hanging and killed.
const int startLimitMs = 15000;
// The flood fills the instance's queue before the first start.
const int floodLeadMs = 1000;

int argumentAfter(const QStringList &arguments, const QString &name, int fallback)
{
    const int at = arguments.indexOf(name);
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1).toInt() : fallback;
}

bool waitForChannel(QProcess &instance)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 30000 && instance.state() == QProcess::Running) {
        QLocalSocket probe;
        probe.connectToServer(SingleApplication::channelName());
        if (probe.waitForConnected(100))
            return true;
        QThread::msleep(50);
    }
    return false;
}
}

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const int clients = argumentAfter(arguments, QStringLiteral("--clients"), 2000);
    const int starts = argumentAfter(arguments, QStringLiteral("--starts"), 5);
    const int programAt = arguments.indexOf(QStringLiteral("--program"));
    const QString program = programAt >= 0 && programAt + 1 < arguments.size()
        ? arguments.at(programAt + 1)
        : QCoreApplication::applicationDirPath() + QStringLiteral("/../../mainwindow/kestrune");
    if (clients < 0 || clients > 20000 || starts < 1 || starts > 100 || !QFileInfo(program).isExecutable()) {
        std::fprintf(stderr, "usage: kestrune-floodbench [--clients N<=20000] [--starts M<=100] [--program PATH]\n");
        return 2;
    }

    QTemporaryDir home;
    BenchHome::use(home);
    BenchHome::clearStores(true);
    QProcess instance;
    instance.start(program, {QStringLiteral("--autorun")});
    if (!instance.waitForStarted(10000) || !waitForChannel(instance)) {
        std::fprintf(stderr, "the instance did not listen\n");
        return 1;
    }

    IdleSocketFlood flood(SingleApplication::channelName(), clients);
    if (!flood.start()) {
        std::fprintf(stderr, "this process may not hold %d descriptors\n", clients);
        return 1;
    }
    QElapsedTimer floodClock;
    floodClock.start();
    QThread::msleep(floodLeadMs);

    int taken = 0;
    for (int i = 0; i < starts; ++i) {
        QProcess later;
        QElapsedTimer clock;
        clock.start();
        later.start(program, {QStringLiteral("http://127.0.0.1:1/flood-%1.bin").arg(i)});
        const bool ended = later.waitForFinished(startLimitMs);
        if (!ended)
            later.kill();
        const int status = ended && later.exitStatus() == QProcess::NormalExit ? later.exitCode() : -1;
        if (status == 0)
            ++taken;
        std::printf("start %d: exit %d in %lld ms\n", i + 1, status, clock.elapsed());
        std::fflush(stdout);
    }
    flood.stop();
    std::printf("%d of %d starts taken, %lld flood connections in %.1f s\n", taken, starts, flood.connections(),
                double(floodClock.elapsed()) / 1000.0);

    instance.terminate();
    if (!instance.waitForFinished(30000))
        instance.kill();
    return taken == starts ? 0 : 1;
}

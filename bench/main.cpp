// kestrune-bench: downloads one URL with the engine, headless, and prints one
// result line: "done <bytes> <seconds> <path>" (exit 0) or "failed <message>" (exit 1).

#include "BenchOptions.h"
#include "BenchRunner.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    BenchOptions options;
    QString error;
    bool helpShown = false;
    if (!options.parse(app.arguments(), &error, &helpShown)) {
        std::fputs(BenchOptions::usage().toLocal8Bit().constData(), stderr);
        if (helpShown)
            return 0;
        std::printf("failed %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    BenchRunner runner(options);
    QObject::connect(&runner, &BenchRunner::finished, &app, &QCoreApplication::exit, Qt::QueuedConnection);
    runner.start();
    return app.exec();
}

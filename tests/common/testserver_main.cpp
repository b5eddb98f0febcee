// kestrune-testserver: serves the files of a directory on 127.0.0.1 for
// end-to-end tests of the program and for benchmark checks.

#include "TestHttpServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Serves the files of DIR over HTTP on 127.0.0.1."));
    parser.addHelpOption();
    const QCommandLineOption root(QStringLiteral("root"), QStringLiteral("Directory to serve."), QStringLiteral("DIR"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port (default: any free one)."), QStringLiteral("N"));
    const QCommandLineOption rate(QStringLiteral("rate"), QStringLiteral("Bytes per second per connection."),
                                  QStringLiteral("BYTES_PER_SEC"));
    const QCommandLineOption noRanges(QStringLiteral("no-ranges"), QStringLiteral("Answer every request with the whole file."));
    const QCommandLineOption log(QStringLiteral("log"), QStringLiteral("Log one line per request to FILE."), QStringLiteral("FILE"));
    parser.addOptions({root, port, rate, noRanges, log});
    // process() prints the help or a parse error and exits on bad arguments.
    parser.process(app);

    QTextStream err(stderr);
    // A missing or non-directory root exits with 2, as a log file that cannot be opened does. A
    // listen failure exits with 1.
    if (!parser.isSet(root) || !QFileInfo(parser.value(root)).isDir()) {
        err << "kestrune-testserver: --root must name a directory\n";
        return 2;
    }
    TestHttpRoute behaviour;
    // An unset or non-numeric --rate reads as 0.
    behaviour.bytesPerSecond = parser.value(rate).toLongLong();
    if (parser.isSet(noRanges))
        behaviour.rangeMode = TestHttpRoute::RangeMode::IgnoreFullBody;

    TestHttpServer server;
    // The behaviour and the log are set before listening starts, so the first request already sees
    // them.
    server.serveDirectory(parser.value(root), behaviour);
    if (parser.isSet(log) && !server.setLogFile(parser.value(log))) {
        err << "kestrune-testserver: cannot write " << parser.value(log) << '\n';
        return 2;
    }
    // An unset or non-numeric --port becomes 0, which lets the system choose.
    if (!server.start(quint16(parser.value(port).toUInt()))) {
        err << "kestrune-testserver: " << server.errorString() << '\n';
        return 1;
    }
    // The chosen port is printed as "port N" on stdout. Qt::endl flushes it, so a script reading
    // the pipe sees it at once.
    QTextStream(stdout) << "port " << server.port() << Qt::endl;
    // The event loop keeps the process alive while the server's own thread answers requests.
    return app.exec();
}

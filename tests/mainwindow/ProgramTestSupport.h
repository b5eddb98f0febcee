#ifndef PROGRAMTESTSUPPORT_H
#define PROGRAMTESTSUPPORT_H

#include <QByteArray>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>

// What the tests that run the real program share: the loopback test server,
// ending a process, and the digest of a downloaded file.
namespace ProgramTestSupport {

// Starts kestrune-testserver serving root; the port it listens on, or 0 when
// it did not start or say its port within five seconds.
inline quint16 startTestServer(QProcess &server, const QString &root)
{
    const QString serverPath =
        QString::fromLocal8Bit(qgetenv("KESTRUNE_BINARY_DIR")) + QStringLiteral("/tests/common/kestrune-testserver");
    server.start(serverPath, {QStringLiteral("--root"), root});
    if (!server.waitForStarted(5000))
        return 0;
    QElapsedTimer clock;
    clock.start();
    while (!server.canReadLine() && clock.elapsed() < 5000)
        server.waitForReadyRead(100);
    const QByteArray line = server.readLine().trimmed();
    return line.startsWith("port ") ? quint16(line.mid(5).toUInt()) : 0;
}

// Asks the process to end, and kills it when it does not within ten seconds.
inline void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

// True once the process has a handler for the signal: the program installs
// its termination handlers last in its start-up.
inline bool catchesSignal(qint64 pid, int signalNumber)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signalNumber - 1)) & 1;
    }
    return false;
}

inline QByteArray sha256Of(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result().toHex();
}

} // namespace ProgramTestSupport

#endif

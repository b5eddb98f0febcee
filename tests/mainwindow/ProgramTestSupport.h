#ifndef PROGRAMTESTSUPPORT_H
#define PROGRAMTESTSUPPORT_H

#include "settings/IniStoreReader.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <functional>

// What the tests that run the real program share: the loopback test server,
// ending a process, running one without /proc, the digest of a downloaded
// file and the addresses its stores hold.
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

// Starts program with arguments where /proc is not mounted, as in a chroot
// or a small container: a mount namespace of its own, with an empty file
// system over /proc. The process keeps its id through to the program.
inline void startWithoutProc(QProcess &process, const QString &program, const QStringList &arguments)
{
    process.start(QStringLiteral("unshare"),
                  QStringList{QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private"),
                              QStringLiteral("sh"), QStringLiteral("-c"),
                              QStringLiteral("mount -t tmpfs no-proc /proc && exec \"$0\" \"$@\""), program}
                      + arguments);
}

// Why startWithoutProc cannot work here (making a mount namespace takes
// root; the sanitizers need /proc); empty when it can.
inline QString whyProcCannotBeHidden()
{
#ifdef __SANITIZE_ADDRESS__
    // The sanitizers read their options and threads through /proc: without
    // it a sanitized program ignores where its reports belong and ends in a
    // failed leak check.
    return QStringLiteral("a sanitized program cannot run without /proc");
#else
    QProcess probe;
    startWithoutProc(probe, QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("test ! -e /proc/self")});
    if (probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
        return QString();
    stop(probe);
    return QStringLiteral("/proc cannot be hidden from a program here (unshare --mount): ")
        + QString::fromLocal8Bit(probe.readAllStandardError()).trimmed();
#endif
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

// The texts of the keys of a store that wanted takes, by key: read in one
// pass, as the program reads a long list (QSettings takes seconds for one,
// many more in a sanitized build), or through QSettings where that reader
// does not take the file.
inline QHash<QString, QString> storedTexts(const QString &storePath,
                                           const std::function<bool(const QString &key)> &wanted)
{
    QHash<QString, QString> texts;
    const bool read = IniStoreReader::read(storePath, [&texts, &wanted](const QString &key, const QString &value) {
        if (wanted(key))
            texts.insert(key, value);
    });
    if (read)
        return texts;
    texts.clear();
    const QSettings store(storePath, QSettings::IniFormat);
    const QStringList keys = store.allKeys();
    for (const QString &key : keys) {
        if (wanted(key))
            texts.insert(key, store.value(key).toString());
    }
    return texts;
}

// The addresses a store of numbered entries holds: its count under
// countKey, each entry's address under its index and urlWord.
inline QSet<QString> storedUrls(const QString &storePath, const QString &countKey, const QString &urlWord)
{
    const QHash<QString, QString> texts = storedTexts(
        storePath, [&](const QString &key) { return key == countKey || key.endsWith(urlWord); });
    QSet<QString> urls;
    const int count = texts.value(countKey).toInt();
    for (int i = 0; i < count; ++i)
        urls << texts.value(QString::number(i) + urlWord);
    return urls;
}

// The addresses the download list at listPath holds.
inline QSet<QString> listedUrls(const QString &listPath)
{
    return storedUrls(listPath, QStringLiteral("currLength"), QStringLiteral("durl"));
}

// The addresses the history at historyPath holds.
inline QSet<QString> historyUrls(const QString &historyPath)
{
    return storedUrls(historyPath, QStringLiteral("finLength"), QStringLiteral("url"));
}

} // namespace ProgramTestSupport

#endif

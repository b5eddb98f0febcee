/*
 * Gives a benchmark a throwaway home: use() creates config, data and runtime folders in the
 * temporary folder, points the environment variables at them and selects the offscreen platform.
 * clearStores() empties four settings stores and seeds preferences. use() must run before the
 * application object is built, because Qt reads these variables then.
 */
#include "BenchHome.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

void BenchHome::use(const QTemporaryDir &home)
{
    const QDir root(home.path());
    root.mkpath(QStringLiteral(".config"));
    root.mkpath(QStringLiteral(".local/share"));
    root.mkpath(QStringLiteral("run"));
    // The single-instance channel lives only in a private runtime folder.
    QFile::setPermissions(root.filePath(QStringLiteral("run")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", root.filePath(QStringLiteral(".config")).toUtf8());
    qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral(".local/share")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", root.filePath(QStringLiteral("run")).toUtf8());
    // QT_QPA_PLATFORM is read when the GUI application is constructed, so setting it later has no
    // effect.
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

void BenchHome::clearStores(bool quietStarts)
{
    for (const char *organisation : {"kestRune Settings", "kestRune Interface", "kestRune_ALLDOWN", "kestRune_FINDOWN"}) {
        // Each store is named by its organisation and "kestRune", so it lies under the config
        // folder set by use().
        QSettings store(QString::fromLatin1(organisation), QStringLiteral("kestRune"));
        store.clear();
    }
    QSettings preferences(QStringLiteral("kestRune Settings"), QStringLiteral("kestRune"));
    preferences.setValue(QStringLiteral("firstTime"), 22);
    preferences.setValue(QStringLiteral("checkUpdate"), false);
    preferences.setValue(QStringLiteral("autoStartGrabber"), false);
    if (quietStarts) {
        preferences.setValue(QStringLiteral("shwstdd"), false);
        preferences.setValue(QStringLiteral("sdcd"), false);
    }
}

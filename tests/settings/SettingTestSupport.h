#ifndef SETTINGTESTSUPPORT_H
#define SETTINGTESTSUPPORT_H

#include "settings/Setting.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

// The preferences tests run on a private HOME, with the configuration
// directory derived from it and the C locale, before any QSettings exists.
namespace SettingTestSupport {

inline void isolateEnvironment(const QString &home)
{
    qputenv("HOME", home.toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/.local/share")).toLocal8Bit());
    qunsetenv("XDG_CURRENT_DESKTOP");
    qputenv("LC_ALL", "C");
}

inline QString configDir()
{
    return QDir::homePath() + QStringLiteral("/.config");
}

inline QString preferencesPath()
{
    return configDir() + QStringLiteral("/kestRune Settings/kestRune.conf");
}

// A fresh reader of the preferences file, as another process would open it.
inline QVariant storedPreference(const QString &key)
{
    QSettings store(QStringLiteral("kestRune Settings"), QStringLiteral("kestRune"));
    return store.value(key);
}

inline void writePreferences(const QVariantMap &values)
{
    QSettings store(QStringLiteral("kestRune Settings"), QStringLiteral("kestRune"));
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        store.setValue(it.key(), it.value());
    store.sync();
}

// Empties every store of the preferences dialog, so each test starts as a first run.
inline void clearStores()
{
    const QStringList smallStores = {QStringLiteral("Categories"), QStringLiteral("KestruneSBase"),
                                     QStringLiteral("CQ_History")};
    for (const QString &name : smallStores) {
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KestRune/Settings"), name);
        store.clear();
        store.sync();
    }
    QSettings preferences(QStringLiteral("kestRune Settings"), QStringLiteral("kestRune"));
    preferences.clear();
    preferences.sync();
    QFile::remove(configDir() + QStringLiteral("/KestRune/Settings/ignoreFileList"));
}

} // namespace SettingTestSupport

#define KESTRUNE_SETTINGS_TEST_MAIN(TestClass) \
    int main(int argc, char **argv) \
    { \
        QTemporaryDir home; \
        SettingTestSupport::isolateEnvironment(home.path()); \
        QApplication app(argc, argv); \
        qRegisterMetaType<QList<CurrentDownloads> *>("QList<CurrentDownloads>*"); \
        TestClass test; \
        return QTest::qExec(&test, argc, argv); \
    }

#endif

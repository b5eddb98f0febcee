/*
 * Gives engine tests a throwaway home. The constructor moves HOME and the XDG config, data and
 * cache folders into a temporary directory and turns on QStandardPaths test mode.
 */
#include "EngineTestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

EngineTestEnvironment::EngineTestEnvironment()
{
    const QByteArray home = m_home.path().toLocal8Bit();
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", home + "/config");
    qputenv("XDG_DATA_HOME", home + "/data");
    qputenv("XDG_CACHE_HOME", home + "/cache");
    QStandardPaths::setTestModeEnabled(true);
}

bool EngineTestEnvironment::writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Succeeds only when the file opens for writing and every byte is written. readFile gives an
    // empty array when the file cannot be opened.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray EngineTestEnvironment::readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

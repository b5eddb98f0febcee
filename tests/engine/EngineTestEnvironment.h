#ifndef ENGINETESTENVIRONMENT_H
#define ENGINETESTENVIRONMENT_H

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Points HOME and the XDG folders at a temporary directory so that no test
// touches the real user's configuration or data.
class EngineTestEnvironment
{
public:
    EngineTestEnvironment();
    QString path() const { return m_home.path(); }

    static QByteArray readFile(const QString &path);
    static bool writeFile(const QString &path, const QByteArray &bytes);

private:
    QTemporaryDir m_home;
};

#endif

#include "StoreFile.h"

#include "PrivateFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

void StoreFile::keepPrivate(const QString &path)
{
    if (path.isEmpty() || !PrivateFolder::make(QFileInfo(path).absolutePath()))
        return;
    // No symlink is followed; only a regular file of ours is narrowed.
    const int file = open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                          S_IRUSR | S_IWUSR);
    if (file < 0)
        return;
    struct stat info = {};
    if (fstat(file, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid())
        fchmod(file, S_IRUSR | S_IWUSR);
    close(file);
}

void StoreFile::keepPrivate(const QSettings &store)
{
    keepPrivate(store.fileName());
}

QString StoreFile::keepDamagedCopy(const QString &path)
{
    const QString copy = path + QStringLiteral(".damaged");
    QFile::remove(copy);
    if (!QFile::copy(path, copy))
        return QString();
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    return copy;
}

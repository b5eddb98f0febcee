/*
 * Creates and checks owner-only folders with POSIX calls: make creates the last folder at 0700
 * under parents built by Qt, then judges it by lstat rather than by mkdir's result, with isPrivate
 * as the final check.
 */
#include "PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// lstat does not follow a link, so a symlink to a folder fails S_ISDIR.
bool lookUp(const QByteArray &path, struct stat &info)
{
    return lstat(path.constData(), &info) == 0;
}
}

bool PrivateFolder::isPrivate(const QString &path)
{
    struct stat info = {};
    return !path.isEmpty() && lookUp(QFile::encodeName(path), info) && S_ISDIR(info.st_mode)
        && info.st_uid == geteuid() && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

bool PrivateFolder::make(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QByteArray name = QFile::encodeName(QDir::cleanPath(QDir(path).absolutePath()));
    const QString parent = QFileInfo(QFile::decodeName(name)).absolutePath();
    if (!QDir().mkpath(parent))
        return false;
    // Its result is ignored: an existing folder is fine, and the lstat below decides.
    mkdir(name.constData(), S_IRWXU);
    struct stat info = {};
    if (!lookUp(name, info) || !S_ISDIR(info.st_mode) || info.st_uid != geteuid())
        return false;
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0 && chmod(name.constData(), S_IRWXU) != 0)
        return false;
    return isPrivate(QFile::decodeName(name));
}

int PrivateFolder::whyMissing(const QString &path)
{
    QString missing = QDir::cleanPath(QDir(path).absolutePath());
    // Climbs to the topmost missing ancestor; stops at the root, whose parent is itself.
    for (QString parent = QFileInfo(missing).absolutePath(); parent != missing && !QFileInfo::exists(parent);
         parent = QFileInfo(missing).absolutePath())
        missing = parent;
    // EEXIST means the folder appeared meanwhile, so nothing more is known.
    if (::mkdir(QFile::encodeName(missing).constData(), S_IRWXU) != 0 && errno != EEXIST)
        return errno;
    return ENOENT;
}

QString PrivateFolder::makeUnder(const QString &parent, const QString &name)
{
    if (parent.isEmpty())
        return QString();
    const QString folder = QDir(parent).absoluteFilePath(name);
    return make(folder) ? QDir::cleanPath(folder) : QString();
}

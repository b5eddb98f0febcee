/*
 * Makes folders and links look as if another user had made them. As root it hands them to uid
 * 65534 with chown or lchown. Otherwise makeFolder tells SafeFileOpen that its own user is someone
 * else.
 */
#include "AnotherUser.h"

#include "engine/SafeFileOpen.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

bool AnotherUser::makeFolder(const QString &path, int mode, bool byAnotherUser)
{
    const QByteArray name = QFile::encodeName(path);
    if (!QDir().mkpath(path) || ::chmod(name.constData(), mode_t(mode)) != 0)
        return false;
    if (!byAnotherUser)
        return true;
    if (geteuid() == 0)
        return ::chown(name.constData(), uid, uid) == 0;
    // A user who is not root cannot change the owner, so the own user is set to one above the
    // effective uid instead.
    SafeFileOpen::setOwnUser(uint(geteuid()) + 1);
    return true;
}

bool AnotherUser::takeLink(const QString &path)
{
    return geteuid() == 0 && ::lchown(QFile::encodeName(path).constData(), uid, uid) == 0;
}

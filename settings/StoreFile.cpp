#include "StoreFile.h"

#include "PrivateFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Copies beyond this many are not made: a store damaged at every start
// must not fill the folder.
const int largestDamagedCopyNumber = 20;

// "<name>.damaged", then "<name>.damaged.2", "<name>.damaged.3", ...
QString damagedCopyName(const QString &path, int number)
{
    const QString first = path + QStringLiteral(".damaged");
    return number == 1 ? first : first + QLatin1Char('.') + QString::number(number);
}

bool copyContent(QFile &from, QFile &to)
{
    char buffer[64 * 1024];
    for (;;) {
        const qint64 got = from.read(buffer, sizeof buffer);
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        if (to.write(buffer, got) != got)
            return false;
    }
}
}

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
    QFile damaged(path);
    if (!damaged.open(QIODevice::ReadOnly))
        return QString();
    // An earlier copy may hold records this damage no longer has: it stays,
    // and this one takes the next free name.
    for (int number = 1; number <= largestDamagedCopyNumber; ++number) {
        const QString copy = damagedCopyName(path, number);
        // Made private at once and never over anything already there.
        const int file = open(QFile::encodeName(copy).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (file < 0) {
            if (errno == EEXIST)
                continue;
            return QString();
        }
        QFile target;
        const bool copied = target.open(file, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)
                            && copyContent(damaged, target) && target.flush();
        target.close();
        if (copied)
            return copy;
        QFile::remove(copy);
        return QString();
    }
    return QString();
}

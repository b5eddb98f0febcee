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
}

void StoreFile::keepPrivate(const QString &path)
{
    if (path.isEmpty())
        return;
    // A folder that is not narrowed (one linked in from elsewhere) still gets
    // a private file.
    PrivateFolder::make(QFileInfo(path).absolutePath());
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
    const QByteArray content = damaged.readAll();
    // An earlier copy may hold records this damage no longer has: it stays,
    // and this one takes the next free name, unless a copy holds it already.
    for (int number = 1; number <= largestDamagedCopyNumber; ++number) {
        const QString copy = damagedCopyName(path, number);
        // Made private at once and never over anything already there.
        const int file = open(QFile::encodeName(copy).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (file < 0) {
            if (errno != EEXIST)
                return QString();
            QFile earlier(copy);
            if (earlier.open(QIODevice::ReadOnly) && earlier.readAll() == content)
                return copy;
            continue;
        }
        QFile target;
        const bool copied = target.open(file, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)
                            && target.write(content) == content.size() && target.flush();
        target.close();
        if (copied)
            return copy;
        QFile::remove(copy);
        return QString();
    }
    return QString();
}

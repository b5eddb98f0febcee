/*
 * Keeps the running instance's socket path in a record file and believes it only when no other
 * user could have written it. write refuses a folder PrivateFolder does not accept and replaces
 * the file through QSaveFile with owner-only permissions. read accepts only a regular, non-linked
 * file of the effective user that group and others cannot write, at most maxRecordBytes long, and
 * returns its path only when that names a socket of the effective user in a private folder;
 * otherwise it returns an empty string.
 */
#include "SocketRecord.h"

#include "PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A path, as long as a socket's can be, with room to spare.
const int maxRecordBytes = 4096;

bool isOurs(const struct stat &info)
{
    return info.st_uid == geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool inPrivateFolder(const QString &path)
{
    return QDir::isAbsolutePath(path) && PrivateFolder::isPrivate(QFileInfo(path).absolutePath());
}

QByteArray readPrivateFile(const QString &path)
{
    // Never waits: a pipe planted at the name is opened and then refused.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return QByteArray();
    QByteArray content;
    struct stat info = {};
    if (fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) && isOurs(info) && info.st_size <= maxRecordBytes) {
        content.resize(int(info.st_size));
        const ssize_t got = ::read(descriptor, content.data(), size_t(content.size()));
        // A failed read (-1) or zero bytes leaves content empty, which read turns into an empty
        // path and so an empty result.
        content.resize(got > 0 ? int(got) : 0);
    }
    ::close(descriptor);
    return content;
}

bool isOurSocket(const QString &path)
{
    struct stat info = {};
    return inPrivateFolder(path) && lstat(QFile::encodeName(path).constData(), &info) == 0
        && S_ISSOCK(info.st_mode) && info.st_uid == geteuid();
}
}

bool SocketRecord::write(const QString &recordPath, const QString &socketPath)
{
    if (!inPrivateFolder(recordPath))
        return false;
    QSaveFile record(recordPath);
    if (!record.open(QIODevice::WriteOnly))
        return false;
    record.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    record.write(QFile::encodeName(socketPath));
    return record.commit();
}

QString SocketRecord::read(const QString &recordPath)
{
    if (!inPrivateFolder(recordPath))
        return QString();
    const QString socketPath = QFile::decodeName(readPrivateFile(recordPath));
    return isOurSocket(socketPath) ? socketPath : QString();
}

#include "LoopImage.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
const QStringList systemFolders{QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"), QStringLiteral("/usr/bin"),
                                QStringLiteral("/bin")};

// The shut-down request of ext4 and XFS share one number; the flag leaves
// the log as it is on the disk.
const unsigned long shutDownRequest = _IOR('X', 125, quint32);
const quint32 withoutLogFlush = 2;

bool makeImage(const QString &path, qint64 bytes)
{
    QFile image(path);
    return image.open(QIODevice::WriteOnly) && image.resize(bytes);
}
}

LoopImage::LoopImage(const QString &folder, FileSystem fileSystem)
    : m_fileSystem(fileSystem)
    , m_image(folder + QStringLiteral("/fs.img"))
    , m_mountPoint(folder + QStringLiteral("/mnt"))
{
}

LoopImage::~LoopImage()
{
    unmount();
    QString ignored;
    if (!m_device.isEmpty())
        run(QStringLiteral("losetup"), {QStringLiteral("-d"), m_device}, nullptr, &ignored);
}

bool LoopImage::run(const QString &program, const QStringList &arguments, QString *output, QString *why)
{
    const QString path = QStandardPaths::findExecutable(program, systemFolders);
    if (path.isEmpty()) {
        *why = program + QStringLiteral(" is not installed");
        return false;
    }
    QProcess process;
    process.start(path, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *why = program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        return false;
    }
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    return true;
}

bool LoopImage::mount(QString *why)
{
    if (geteuid() != 0) {
        *why = QStringLiteral("loop devices and mount need root");
        return false;
    }
    if (!QFile::exists(QStringLiteral("/dev/loop-control"))) {
        *why = QStringLiteral("no /dev/loop-control");
        return false;
    }
    // XFS is made no smaller; the image is sparse.
    const qint64 imageBytes = (m_fileSystem == FileSystem::Xfs ? 300 : 32) * qint64(1024 * 1024);
    if (!makeImage(m_image, imageBytes) || !QDir().mkpath(m_mountPoint)) {
        *why = QStringLiteral("the image could not be made");
        return false;
    }
    // On ext4, inodes of 256 bytes keep a birth time, also on a file system
    // this small; those of 128 bytes have no room for one.
    const QString inodeBytes =
        m_fileSystem == FileSystem::Ext4WithoutBirth ? QStringLiteral("128") : QStringLiteral("256");
    const bool made = m_fileSystem == FileSystem::Xfs
        ? run(QStringLiteral("mkfs.xfs"), {QStringLiteral("-q"), QStringLiteral("-f"), m_image}, nullptr, why)
        : run(QStringLiteral("mkfs.ext4"),
              {QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("-I"), inodeBytes, m_image}, nullptr, why);
    return made && attach(why) && mountAttached(why);
}

bool LoopImage::remountElsewhere(QString *why)
{
    if (!unmount(why))
        return false;
    // Attached again while the device it leaves is still held, so that it
    // comes back on another one whatever else attaches a device meanwhile.
    const QString left = m_device;
    if (!attach(why))
        return false;
    return run(QStringLiteral("losetup"), {QStringLiteral("-d"), left}, nullptr, why) && mountAttached(why);
}

bool LoopImage::shutDown(QString *why)
{
    const int folder = ::open(QFile::encodeName(m_mountPoint).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    quint32 flags = withoutLogFlush;
    const bool done = folder >= 0 && ioctl(folder, shutDownRequest, &flags) == 0;
    if (!done)
        *why = QStringLiteral("the file system cannot be shut down: ") + QString::fromLocal8Bit(std::strerror(errno));
    if (folder >= 0)
        ::close(folder);
    return done;
}

bool LoopImage::remount(QString *why)
{
    if (!unmount(why))
        return false;
    return mountAttached(why);
}

bool LoopImage::attach(QString *why)
{
    return run(QStringLiteral("losetup"), {QStringLiteral("--find"), QStringLiteral("--show"), m_image}, &m_device,
               why);
}

QString LoopImage::typeName() const
{
    return m_fileSystem == FileSystem::Xfs ? QStringLiteral("xfs") : QStringLiteral("ext4");
}

bool LoopImage::mountAttached(QString *why)
{
    m_mounted =
        run(QStringLiteral("mount"), {QStringLiteral("-t"), typeName(), m_device, m_mountPoint}, nullptr, why);
    return m_mounted;
}

bool LoopImage::unmount(QString *why)
{
    QString ignored;
    if (!m_mounted)
        return true;
    if (!run(QStringLiteral("umount"), {m_mountPoint}, nullptr, why ? why : &ignored))
        return false;
    m_mounted = false;
    // The last user of the file system may be another task than umount's:
    // its final writes can still be on their way when umount returns. The
    // file system keeps its entry under /sys/fs until it is really shut.
    const QString alive = QStringLiteral("/sys/fs/%1/%2").arg(typeName(), QFileInfo(m_device).fileName());
    const QDeadlineTimer deadline(30000);
    while (QFileInfo::exists(alive)) {
        if (deadline.hasExpired()) {
            if (why)
                *why = QStringLiteral("the file system was not shut down after umount");
            return false;
        }
        QThread::msleep(5);
    }
    return true;
}

quint64 LoopImage::device() const
{
    struct stat info = {};
    return stat(QFile::encodeName(m_mountPoint).constData(), &info) == 0 ? quint64(info.st_dev) : 0;
}

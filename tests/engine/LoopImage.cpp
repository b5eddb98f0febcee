/*
 * Makes a sparse image file, formats it as ext4 or XFS, attaches it to a loop device and mounts it
 * under the given folder, so that tests run on a real file system of a chosen type. The tools are
 * run through run(), and each failure returns false with its reason in why. mount() comes first.
 * Afterwards, remountElsewhere() moves the image to a new loop device, remount() mounts the same
 * device again, and shutDown() stops the file system while the log stays unflushed. The destructor
 * unmounts and detaches the device.
 */
#include "LoopImage.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
// Tools are looked up only in these folders, not along PATH.
const QStringList systemFolders{QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"), QStringLiteral("/usr/bin"),
                                QStringLiteral("/bin")};

// The shut-down request of ext4 and XFS share one number; the flag leaves
// the log as it is on the disk.
const unsigned long shutDownRequest = _IOR('X', 125, quint32);
const quint32 withoutLogFlush = 2;

bool makeImage(const QString &path, qint64 bytes)
{
    QFile image(path);
    // Resizing a new empty file extends it without writing data.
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
    // Unmounting comes before detaching. Errors go to a local string because a destructor cannot
    // report them.
    unmount();
    QString ignored;
    if (!m_device.isEmpty())
        run(QStringLiteral("losetup"), {QStringLiteral("-d"), m_device}, nullptr, &ignored);
}

bool LoopImage::run(const QString &program, const QStringList &arguments, QString *output, QString *why)
{
    // An empty path means that the tool is in none of the system folders.
    const QString path = QStandardPaths::findExecutable(program, systemFolders);
    if (path.isEmpty()) {
        *why = program + QStringLiteral(" is not installed");
        return false;
    }
    QProcess process;
    process.start(path, arguments);
    // A run that exceeds 30 seconds, crashes or exits with a nonzero code counts as a failure,
    // with its trimmed standard error as the reason. why must therefore never be null.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *why = program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        return false;
    }
    // output may be null when the caller does not need standard output.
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
    // On ext4, inodes of 256 bytes keep a birth time, also on a file system this small.
    const bool made = m_fileSystem == FileSystem::Xfs
        ? run(QStringLiteral("mkfs.xfs"), {QStringLiteral("-q"), QStringLiteral("-f"), m_image}, nullptr, why)
        : run(QStringLiteral("mkfs.ext4"),
              {QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("-I"), QStringLiteral("256"), m_image},
              nullptr, why);
    // Each step runs only if the one before succeeded. attach() fills m_device, which
    // mountAttached() then mounts.
    return made && attach(m_image, &m_device, why) && mountAttached(why);
}

bool LoopImage::remountElsewhere(QString *why)
{
    unmount();
    // Attached again while the first device still holds the image, so that
    // it cannot come back on that one; no device is named, for another
    // process may take any that is free.
    const QString left = m_device;
    // attach() overwrites m_device with the new device, so left keeps the old name for detaching.
    if (!attach(m_image, &m_device, why))
        return false;
    if (!run(QStringLiteral("losetup"), {QStringLiteral("-d"), left}, nullptr, why))
        return false;
    return mountAttached(why);
}

bool LoopImage::shutDown(QString *why)
{
    // The ioctl needs a descriptor on the mounted file system, which the mount point folder
    // provides.
    const int folder = ::open(QFile::encodeName(m_mountPoint).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    quint32 flags = withoutLogFlush;
    // If open failed, the ioctl is skipped and errno still holds open's error for the message.
    const bool done = folder >= 0 && ioctl(folder, shutDownRequest, &flags) == 0;
    if (!done)
        *why = QStringLiteral("the file system cannot be shut down: ") + QString::fromLocal8Bit(std::strerror(errno));
    if (folder >= 0)
        ::close(folder);
    return done;
}

bool LoopImage::remount(QString *why)
{
    unmount();
    return mountAttached(why);
}

bool LoopImage::attach(const QString &image, QString *attached, QString *why)
{
    // --find picks a free loop device, and --show prints its path, which run() trims and stores in
    // attached.
    return run(QStringLiteral("losetup"), {QStringLiteral("--find"), QStringLiteral("--show"), image}, attached, why);
}

bool LoopImage::mountAttached(QString *why)
{
    const QString type = m_fileSystem == FileSystem::Xfs ? QStringLiteral("xfs") : QStringLiteral("ext4");
    // m_mounted records success, so unmount() runs umount only for a mount that happened.
    m_mounted = run(QStringLiteral("mount"), {QStringLiteral("-t"), type, m_device, m_mountPoint}, nullptr, why);
    return m_mounted;
}

void LoopImage::unmount()
{
    QString ignored;
    if (m_mounted)
        run(QStringLiteral("umount"), {m_mountPoint}, nullptr, &ignored);
    // The flag is cleared even if umount fails, so a later call does not try again.
    m_mounted = false;
}

quint64 LoopImage::device() const
{
    struct stat info = {};
    // The mount point's st_dev names the device under the mounted file system, and 0 stands for a
    // failed stat. Values taken before and after a remount can therefore be compared.
    return stat(QFile::encodeName(m_mountPoint).constData(), &info) == 0 ? quint64(info.st_dev) : 0;
}

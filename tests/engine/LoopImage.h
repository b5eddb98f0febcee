#ifndef LOOPIMAGE_H
#define LOOPIMAGE_H

#include <QString>

// A small ext4 (or XFS) file system in an image file, attached to a loop
// device and mounted in a folder; mounted again on another loop device, its
// files keep their inode numbers and birth times but get another device
// number, as after a reboot that found the disks in another order. It can be
// shut down as after a failed disk. Needs root, loop devices and mount (and
// mkfs.xfs for XFS); whatever it attached or mounted goes in its destructor.
class LoopImage
{
public:
    enum class FileSystem { Ext4, Xfs };

    explicit LoopImage(const QString &folder, FileSystem fileSystem = FileSystem::Ext4);
    ~LoopImage();
    LoopImage(const LoopImage &) = delete;
    LoopImage &operator=(const LoopImage &) = delete;

    // Made and mounted; false with the reason when this machine cannot.
    bool mount(QString *why);
    // Unmounted, and mounted at the same place from another loop device.
    bool remountElsewhere(QString *why);
    // Stops the file system at once without flushing its log, as when the
    // disk under it failed: every later access fails with an I/O error.
    bool shutDown(QString *why);
    // Unmounted and mounted again, as when the failed disk is back: what
    // reached its log before the shut-down is there.
    bool remount(QString *why);
    QString mountPoint() const { return m_mountPoint; }
    // The device number of the mounted file system.
    quint64 device() const;

private:
    bool attach(const QString &image, QString *attached, QString *why);
    bool mountAttached(QString *why);
    void unmount();
    static bool run(const QString &program, const QStringList &arguments, QString *output, QString *why);

    const FileSystem m_fileSystem;
    QString m_image;
    QString m_mountPoint;
    QString m_device;
    bool m_mounted = false;
};

#endif

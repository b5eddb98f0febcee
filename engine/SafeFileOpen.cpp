#include "SafeFileOpen.h"

#include "RegularFileOpen.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <atomic>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Outcome = SafeFileOpen::Outcome;

// The kernel's own limit of links in one lookup.
constexpr int MostLinksFollowed = 40;

// Closes the descriptor it holds when it goes.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return m_fd; }
    int release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }
    void reset(int fd)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

// No one: the effective user is asked each time.
constexpr uint NoUserSet = uint(-1);
std::atomic<uint> ownUserSet{NoUserSet};

bool ownedByTrustedUser(const struct stat &info)
{
    return info.st_uid == SafeFileOpen::ownUser() || info.st_uid == 0;
}

bool linkIsTrusted(const struct stat &link)
{
    return ownedByTrustedUser(link);
}

// Another user's folder that others may write to lets anyone who can swap
// what lies in it; a sticky bit does not keep out the folder's owner.
bool folderIsTrusted(const struct stat &folder)
{
    return ownedByTrustedUser(folder) || (folder.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

int walk(int from, const QByteArray &path, bool create, int *linksLeft, Outcome *why);

// Follows the link `name` in folder when its owner may decide where it leads.
int followLink(int folder, const QByteArray &name, bool create, int *linksLeft, Outcome *why)
{
    struct stat info = {};
    if (fstatat(folder, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(info.st_mode)) {
        *why = Outcome::Failed;
        return -1;
    }
    if (!linkIsTrusted(info)) {
        *why = Outcome::UntrustedLink;
        return -1;
    }
    if (--*linksLeft < 0) {
        *why = Outcome::Failed;
        return -1;
    }
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    const ssize_t length = readlinkat(folder, name.constData(), target.data(), size_t(target.size()));
    if (length <= 0 || length >= target.size()) {
        *why = Outcome::Failed;
        return -1;
    }
    target.truncate(int(length));
    return walk(folder, target, create, linksLeft, why);
}

// The folder `name` inside folder, made first when create is set.
int enter(int folder, const QByteArray &name, bool create, int *linksLeft, Outcome *why)
{
    bool made = false;
    for (;;) {
        const int next = openat(folder, name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next >= 0) {
            // Looked at once it is open, so that a folder made just now, or
            // found made by someone else first, is judged as it really is.
            struct stat info = {};
            if (fstat(next, &info) == 0 && S_ISDIR(info.st_mode)) {
                if (folderIsTrusted(info))
                    return next;
                ::close(next);
                *why = Outcome::UntrustedFolder;
                return -1;
            }
            ::close(next);
            break;
        }
        // Anything but a missing name is a link or not a folder.
        if (errno != ENOENT)
            break;
        if (!create || made) {
            *why = Outcome::Missing;
            return -1;
        }
        made = true;
        // A dangling link at the name answers EEXIST and is looked at below.
        if (mkdirat(folder, name.constData(), 0777) != 0 && errno != EEXIST)
            break;
    }
    return followLink(folder, name, create, linksLeft, why);
}

int walk(int from, const QByteArray &path, bool create, int *linksLeft, Outcome *why)
{
    const int start = path.startsWith('/') ? open("/", O_PATH | O_DIRECTORY | O_CLOEXEC)
                                           : fcntl(from, F_DUPFD_CLOEXEC, 0);
    Descriptor folder(start);
    if (folder.get() < 0) {
        *why = Outcome::Failed;
        return -1;
    }
    for (const QByteArray &name : path.split('/')) {
        if (name.isEmpty() || name == ".")
            continue;
        const int next = enter(folder.get(), name, create, linksLeft, why);
        if (next < 0)
            return -1;
        folder.reset(next);
    }
    return folder.release();
}

// The folder that holds path, opened, and the file's own name in it.
struct Place
{
    Descriptor folder;
    QByteArray name;
    Outcome why = Outcome::Failed;
};

void locate(const QString &path, Place *place)
{
    if (path.isEmpty() || path.contains(QChar(0)))
        return;
    const QByteArray clean = QFile::encodeName(QDir::cleanPath(QDir(path).absolutePath()));
    const int slash = clean.lastIndexOf('/');
    const QByteArray name = clean.mid(slash + 1);
    if (slash < 0 || name.isEmpty() || name == "." || name == "..")
        return;
    int linksLeft = MostLinksFollowed;
    place->folder.reset(walk(-1, slash == 0 ? QByteArray("/") : clean.left(slash), false, &linksLeft, &place->why));
    place->name = name;
}

qint64 nanoseconds(qint64 seconds, qint64 fraction)
{
    return seconds * 1000000000 + fraction;
}

// The birth time comes from statx alone; a file system or kernel that
// keeps none leaves it unknown, and the change time and size stand in.
SafeFileOpen::Identity identityFrom(const struct stat &info, int folder, const char *name, int flags)
{
    SafeFileOpen::Identity identity;
    identity.device = quint64(info.st_dev);
    identity.inode = quint64(info.st_ino);
    struct statx extra = {};
    if (statx(folder, name, flags | AT_STATX_SYNC_AS_STAT, STATX_INO | STATX_BTIME, &extra) == 0
        && (extra.stx_mask & STATX_BTIME) && (extra.stx_mask & STATX_INO) && extra.stx_ino == info.st_ino) {
        identity.birth = nanoseconds(extra.stx_btime.tv_sec, extra.stx_btime.tv_nsec);
        identity.birthKnown = true;
    } else {
        identity.change = nanoseconds(info.st_ctim.tv_sec, info.st_ctim.tv_nsec);
        identity.size = qint64(info.st_size);
        identity.changeKnown = true;
    }
    return identity;
}

SafeFileOpen::Identity identityOfDescriptor(int fd, const struct stat &info)
{
    return identityFrom(info, fd, "", AT_EMPTY_PATH);
}

Outcome adopt(QFile &file, int fd, QIODevice::OpenMode mode)
{
    if (fd < 0)
        return Outcome::Failed;
    if (!file.open(fd, mode | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Outcome::Failed;
    }
    return Outcome::Opened;
}

// An existing entry at the name, looked at before it is opened: opened only
// when it is this user's regular file of one name and, when its identity is
// known, the expected file. A link, a folder, a pipe, a device, another
// user's file: none of them is for this download.
int openOwnRegular(const Place &place, int access, const SafeFileOpen::Identity &expected, Outcome *why)
{
    RegularFileOpen entry(place.folder.get(), place.name);
    if (entry.outcome() == RegularFileOpen::OwnFile && expected.isKnown()
        && !expected.sameFileAs(identityOfDescriptor(entry.lookDescriptor(), entry.lookedAt()))) {
        *why = Outcome::NameTaken;
        return -1;
    }
    const int fd = entry.open(access);
    if (fd < 0)
        *why = entry.outcome() == RegularFileOpen::Missing ? Outcome::Missing : Outcome::NameTaken;
    return fd;
}

Outcome createIn(QFile &file, const Place &place)
{
    const int fd = openat(place.folder.get(), place.name.constData(),
                          O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno == EEXIST ? Outcome::NameTaken : Outcome::Failed;
    return adopt(file, fd, QIODevice::ReadWrite);
}

} // namespace

SafeFileOpen::Outcome SafeFileOpen::createNew(QFile &file, const QString &path)
{
    Place place;
    locate(path, &place);
    if (place.folder.get() < 0)
        return place.why;
    return createIn(file, place);
}

SafeFileOpen::Outcome SafeFileOpen::replace(QFile &file, const QString &path, const Identity &expected)
{
    Place place;
    locate(path, &place);
    if (place.folder.get() < 0)
        return place.why;
    Outcome why = Outcome::Failed;
    // Read-write, so that the finished file is hashed through this very descriptor.
    const int fd = openOwnRegular(place, O_RDWR, expected, &why);
    if (fd < 0)
        return why == Outcome::Missing ? createIn(file, place) : why;
    if (ftruncate(fd, 0) != 0) {
        ::close(fd);
        return Outcome::Failed;
    }
    return adopt(file, fd, QIODevice::ReadWrite);
}

SafeFileOpen::Outcome SafeFileOpen::reopen(QFile &file, const QString &path, const Identity &expected)
{
    Place place;
    locate(path, &place);
    if (place.folder.get() < 0)
        return place.why;
    Outcome why = Outcome::Failed;
    const int fd = openOwnRegular(place, O_RDWR, expected, &why);
    return fd < 0 ? why : adopt(file, fd, QIODevice::ReadWrite);
}

SafeFileOpen::Outcome SafeFileOpen::confirm(const QFile &file, const QString &path)
{
    struct stat held = {};
    if (!file.isOpen() || fstat(file.handle(), &held) != 0)
        return Outcome::Failed;
    Place place;
    locate(path, &place);
    if (place.folder.get() < 0)
        return place.why;
    // Looked at, not opened: a link is not followed, a pipe not waited on.
    struct stat named = {};
    if (fstatat(place.folder.get(), place.name.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? Outcome::Missing : Outcome::Failed;
    if (!RegularFileOpen::isOwnSingleFile(named) || named.st_dev != held.st_dev || named.st_ino != held.st_ino)
        return Outcome::NameTaken;
    return Outcome::Opened;
}

SafeFileOpen::Identity SafeFileOpen::identityOf(const QFile &file)
{
    return file.isOpen() ? identityOf(file.handle()) : Identity();
}

SafeFileOpen::Identity SafeFileOpen::identityOf(int descriptor)
{
    struct stat info = {};
    if (descriptor < 0 || fstat(descriptor, &info) != 0)
        return Identity();
    return identityOfDescriptor(descriptor, info);
}

bool SafeFileOpen::Identity::sameFileAs(const Identity &other) const
{
    if (inode != other.inode)
        return false;
    // Another file of the same inode number and birth time on another file
    // system cannot be made at will; a file put in place on this one has
    // another inode number, or the same one born later.
    if (birthKnown || other.birthKnown)
        return birthKnown && other.birthKnown && birth == other.birth;
    // The same holds for the change time of a file no one wrote since.
    return changeKnown && other.changeKnown && change == other.change && size == other.size;
}

SafeFileOpen::Identity SafeFileOpen::Identity::whileWritten() const
{
    Identity written = *this;
    written.changeKnown = false;
    written.change = 0;
    written.size = 0;
    return written;
}

QByteArray SafeFileOpen::Identity::toText() const
{
    QByteArray text = QByteArray::number(device) + ',' + QByteArray::number(inode);
    if (birthKnown)
        text += ',' + QByteArray::number(birth);
    else if (changeKnown)
        text += ",," + QByteArray::number(change) + ',' + QByteArray::number(size);
    return text;
}

SafeFileOpen::Identity SafeFileOpen::Identity::fromText(const QString &text)
{
    const QStringList fields = text.split(QLatin1Char(','));
    Identity identity;
    bool deviceRead = false;
    bool inodeRead = false;
    bool restRead = true;
    if (fields.size() == 2 || fields.size() == 3 || (fields.size() == 5 && fields.at(2).isEmpty())) {
        identity.device = fields.at(0).toULongLong(&deviceRead);
        identity.inode = fields.at(1).toULongLong(&inodeRead);
    }
    if (fields.size() == 3) {
        identity.birth = fields.at(2).toLongLong(&restRead);
        identity.birthKnown = restRead;
    }
    if (fields.size() == 5) {
        bool sizeRead = false;
        identity.change = fields.at(3).toLongLong(&restRead);
        identity.size = fields.at(4).toLongLong(&sizeRead);
        restRead = restRead && sizeRead && identity.size >= 0;
        identity.changeKnown = restRead;
    }
    return deviceRead && inodeRead && restRead ? identity : Identity();
}

SafeFileOpen::Outcome SafeFileOpen::makeFolders(const QString &path)
{
    if (path.isEmpty() || path.contains(QChar(0)))
        return Outcome::Failed;
    Outcome why = Outcome::Failed;
    int linksLeft = MostLinksFollowed;
    Descriptor folder(walk(-1, QFile::encodeName(QDir::cleanPath(QDir(path).absolutePath())), true, &linksLeft, &why));
    return folder.get() < 0 ? why : Outcome::Opened;
}

bool SafeFileOpen::remove(const QString &path, const Identity &expected)
{
    Place place;
    locate(path, &place);
    if (place.folder.get() < 0)
        return false;
    if (expected.isKnown()) {
        // Another file put at the name since is not the download's to remove.
        const int folder = place.folder.get();
        const char *name = place.name.constData();
        struct stat info = {};
        if (fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) != 0
            || !expected.sameFileAs(identityFrom(info, folder, name, AT_SYMLINK_NOFOLLOW)))
            return false;
    }
    return unlinkat(place.folder.get(), place.name.constData(), 0) == 0;
}

bool SafeFileOpen::nameTaken(const QString &path)
{
    struct stat info = {};
    return lstat(QFile::encodeName(path).constData(), &info) == 0 || errno != ENOENT;
}

uint SafeFileOpen::ownUser()
{
    const uint set = ownUserSet.load();
    return set == NoUserSet ? uint(geteuid()) : set;
}

void SafeFileOpen::setOwnUser(uint uid)
{
    ownUserSet.store(uid);
}

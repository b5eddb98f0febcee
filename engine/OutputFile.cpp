#include "OutputFile.h"

#include <cerrno>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {
// A file of any size is hashed in constant memory, in blocks large enough
// that the system calls cost little beside the hash.
constexpr int HashBlock = 256 * 1024;
}

OutputFile::OutputFile(QObject *owner)
    : m_file(owner)
{
}

SafeFileOpen::Outcome OutputFile::took(SafeFileOpen::Outcome outcome, const QString &path)
{
    if (outcome != SafeFileOpen::Outcome::Opened)
        return outcome;
    m_path = path;
    m_owned = true;
    m_identity = SafeFileOpen::identityOf(m_file).whileWritten();
    return outcome;
}

SafeFileOpen::Outcome OutputFile::createNew(const QString &path)
{
    close();
    return took(SafeFileOpen::createNew(m_file, path), path);
}

SafeFileOpen::Outcome OutputFile::replace(const QString &path)
{
    close();
    const SafeFileOpen::Identity expected = isOwnFileAt(path) ? m_identity : SafeFileOpen::Identity();
    return took(SafeFileOpen::replace(m_file, path, expected), path);
}

SafeFileOpen::Outcome OutputFile::reopen(const QString &path, qint64 bytesWritten)
{
    if (m_file.isOpen())
        return confirm();
    const SafeFileOpen::Identity expected = m_identity;
    const SafeFileOpen::Outcome outcome = SafeFileOpen::reopen(m_file, path, expected);
    if (outcome != SafeFileOpen::Outcome::Opened)
        return outcome;
    // Known without its device number: the file system was mounted anew. A
    // file cut short meanwhile lost what the segments wrote.
    if (expected.isKnown() && SafeFileOpen::identityOf(m_file).device != expected.device && size() < bytesWritten) {
        m_file.close();
        return SafeFileOpen::Outcome::NameTaken;
    }
    // A record of an older version names no file: from now on it is this
    // one, and the device number is the one it has now.
    return took(outcome, path);
}

SafeFileOpen::Outcome OutputFile::confirm() const
{
    return SafeFileOpen::confirm(m_file, m_path);
}

qint64 OutputFile::size() const
{
    struct stat info = {};
    if (!m_file.isOpen() || fstat(m_file.handle(), &info) != 0)
        return -1;
    return qint64(info.st_size);
}

template <typename Call>
bool OutputFile::onDescriptor(Call call, QString *failure)
{
    int result = -1;
    errno = EBADF;
    if (m_file.isOpen()) {
        do
            result = call(m_file.handle());
        while (result != 0 && errno == EINTR);
    }
    if (result != 0 && failure)
        *failure = qt_error_string(errno);
    return result == 0;
}

bool OutputFile::resize(qint64 bytes, QString *failure)
{
    return onDescriptor([bytes](int descriptor) { return ::ftruncate(descriptor, off_t(bytes)); }, failure);
}

bool OutputFile::syncData(QString *failure)
{
    return onDescriptor([](int descriptor) { return ::fdatasync(descriptor); }, failure);
}

bool OutputFile::reserve(qint64 total)
{
    struct statvfs room = {};
    // A file written over already holds its own room.
    if (m_file.isOpen() && fstatvfs(m_file.handle(), &room) == 0
        && qint64(room.f_bavail) * qint64(room.f_frsize) < total - size())
        return false;
    return resize(total);
}

void OutputFile::close()
{
    if (!m_file.isOpen())
        return;
    m_file.flush();
    // Nothing writes the file now: as it is left, it is told apart from any
    // file put at its name later, also where no birth time is kept.
    m_identity = SafeFileOpen::identityOf(m_file);
    m_file.close();
}

void OutputFile::remove()
{
    close();
    if (m_owned)
        SafeFileOpen::remove(m_path, m_identity);
    m_owned = false;
}

void OutputFile::forget()
{
    m_file.close();
    m_owned = false;
    m_identity = SafeFileOpen::Identity();
}

QByteArray OutputFile::digest(QCryptographicHash::Algorithm algorithm, QString *failure) const
{
    if (!m_file.isOpen()) {
        *failure = qt_error_string(EBADF);
        return QByteArray();
    }
    QCryptographicHash hash(algorithm);
    QByteArray block(HashBlock, Qt::Uninitialized);
    qint64 offset = 0;
    for (;;) {
        const ssize_t got = ::pread(m_file.handle(), block.data(), size_t(block.size()), off_t(offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            *failure = qt_error_string(errno);
            return QByteArray();
        }
        if (got == 0)
            return hash.result();
        hash.addData(block.constData(), int(got));
        offset += got;
    }
}

#ifndef OUTPUTFILE_H
#define OUTPUTFILE_H

#include "SafeFileOpen.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QString>

// The one file a download writes, and every way it is made, opened again,
// checked, read and removed. Whatever stands at the download's name later
// is never taken for it: the file is read through its own descriptor, and
// a name counts only once it is proven to lead to that descriptor's file.
// Used in the worker's thread only.
class OutputFile
{
public:
    // The descriptor's QFile is a child of owner, so that it moves with the
    // worker into the worker's thread.
    explicit OutputFile(QObject *owner);

    // What the segments write into with pwrite.
    QFile *device() { return &m_file; }
    bool isOpen() const { return m_file.isOpen(); }
    // Where the file was made or last found: the name proven to be it.
    QString path() const { return m_path; }
    // The download made this file: it may remove it.
    bool isOwned() const { return m_owned; }
    bool isOwnFileAt(const QString &path) const { return m_owned && path == m_path; }
    // What tells the file apart at a later reopen, as far as it can be told
    // now: while the file is open for writing, only what writing leaves
    // alone (its birth time); once it is closed, also the change time and
    // size it was left with, which prove it where no birth time is kept.
    // Unknown before the file exists, and for a record of an older version.
    SafeFileOpen::Identity proof() const { return m_identity; }
    // The file a record names; a later reopen must find that very file.
    void expect(const SafeFileOpen::Identity &recorded) { m_identity = recorded; }

    // A new file where nothing stands.
    SafeFileOpen::Outcome createNew(const QString &path);
    // Written anew from byte 0: the download's own file at path when known,
    // else this user's own regular file there, or a new one.
    SafeFileOpen::Outcome replace(const QString &path);
    // The download's own file again, to continue it: when it is open, its
    // name must still lead to it; otherwise it is opened at path and must be
    // the file it was. On a file system mounted anew its identity without the
    // device tells it is the same file; one cut short below the bytesWritten
    // the segments count is refused all the same.
    SafeFileOpen::Outcome reopen(const QString &path, qint64 bytesWritten);
    // The name still leads to the open file.
    SafeFileOpen::Outcome confirm() const;

    // The size from the descriptor; -1 when no file is open.
    qint64 size() const;
    // False with the system's reason when the file could not be set to bytes.
    bool resize(qint64 bytes, QString *failure = nullptr);
    // The file's data is on the disk, or false with the system's reason.
    bool syncData(QString *failure);
    // Reserves total bytes when the disk has room for what the file lacks.
    bool reserve(qint64 total);
    // Flushed and closed; the file stays the download's, known by the
    // identity it is left with.
    void close();
    // Closed and removed when the download made it, and only that very file.
    void remove();
    // Closed and no longer the download's: what stands at its name is left.
    void forget();

    // The digest of the whole file, read through its own descriptor in
    // bounded blocks; empty with the system's reason when it cannot be read.
    QByteArray digest(QCryptographicHash::Algorithm algorithm, QString *failure) const;

private:
    SafeFileOpen::Outcome took(SafeFileOpen::Outcome outcome, const QString &path);
    // Calls call with the open file's descriptor, again when a signal cut it
    // short; failure (when given) gets the system's reason.
    template <typename Call>
    bool onDescriptor(Call call, QString *failure);

    QFile m_file;
    QString m_path;
    SafeFileOpen::Identity m_identity;
    bool m_owned = false;
};

#endif

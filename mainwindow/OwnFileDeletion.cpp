#include "OwnFileDeletion.h"

#include "engine/DownloadThread.h"
#include "engine/SafeFileOpen.h"

#include <QFileInfo>

OwnFileDeletion::OwnFileDeletion(const QString &dataFolder, const QSet<QString> &ids)
    : m_notes(SegmentRecord::readMany(dataFolder, ids, DownloadThread::MaxSegments))
{
}

QString OwnFileDeletion::fileOf(const QString &downloadId, const QString &name) const
{
    const QString noted = m_notes.value(downloadId).fileAt;
    return noted.isEmpty() ? name : noted;
}

void OwnFileDeletion::remove(const QString &downloadId, const QString &name, const QString &where,
                             Download download)
{
    const auto note = m_notes.constFind(downloadId);
    const bool noted = note != m_notes.cend() && note->file.isKnown();
    if (download == Download::Cancelled) {
        // Its worker removed the file it made when it was cancelled.
        if (SafeFileOpen::nameTaken(name))
            leave(name, tr("its download had already removed its own file"));
        return;
    }
    if (!noted && download == Download::NeverWritten) {
        // Nothing of its own stands anywhere: a file at its name is another's.
        if (SafeFileOpen::nameTaken(name))
            leave(name, tr("its download has not made a file"));
        return;
    }
    if (!noted) {
        // Recorded before notes were kept: nothing can tell, the name goes.
        SafeFileOpen::remove(where);
        return;
    }
    const QFileInfo found(where);
    // Changed since it ended, it is no longer the finished download's file.
    const bool asLeft = download != Download::Finished || (found.size() == note->writtenEnd());
    if (!note->file.provesFile() || !asLeft || !SafeFileOpen::remove(where, note->file)) {
        if (SafeFileOpen::nameTaken(where))
            leave(where, tr("it is not the file its download left there"));
    }
    if (where != name && SafeFileOpen::nameTaken(name))
        leave(name, tr("its download's own file is %1").arg(where));
}

void OwnFileDeletion::leave(const QString &path, const QString &why)
{
    m_left << QStringLiteral("%1: %2").arg(path, why);
}

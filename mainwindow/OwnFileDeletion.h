#ifndef OWNFILEDELETION_H
#define OWNFILEDELETION_H

#include "engine/SegmentRecord.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// What one Delete From Disk command deletes: a download's file only where
// its note in the segment-state file proves it the file the download made
// (wherever the note says it stands), and a finished download's only while
// its end note still proves the file it ended in, of the size it ended
// with. A download of no note at all (recorded by an earlier version)
// keeps the earlier rule: what stands at its name goes. Anything else at
// a download's name stays, and is listed with the reason. The notes are
// read once for all rows of the command.
class OwnFileDeletion
{
    Q_DECLARE_TR_FUNCTIONS(OwnFileDeletion)

public:
    // NeverWritten: an unfinished download whose record says it made no
    // file yet (it failed or was paused before its first byte).
    enum class Download { Cancelled, NeverWritten, Unfinished, Finished };

    OwnFileDeletion(const QString &dataFolder, const QSet<QString> &ids);

    // Where the download's file stands: where its note says, else at name.
    QString fileOf(const QString &downloadId, const QString &name) const;
    // Deletes the download's own file at where (fileOf), as the rule above
    // says; a file left at where or at name is listed.
    void remove(const QString &downloadId, const QString &name, const QString &where, Download download);
    // "path: why" of every file left.
    QStringList left() const { return m_left; }

private:
    void leave(const QString &path, const QString &why);

    QHash<QString, SegmentRecord> m_notes;
    QStringList m_left;
};

#endif

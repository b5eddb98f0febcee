#ifndef BOUNDEDLINEREADER_H
#define BOUNDEDLINEREADER_H

#include <QByteArray>
#include <QtGlobal>

#include <vector>

class QIODevice;

// Reads a file's lines one at a time through a buffer of bounded size: a
// damaged file costs no more memory than its longest acceptable line,
// however long its lines or the whole file are. A line longer than the bound
// is passed over whole (up to its line end) and reported as too long, never
// cut into pieces that could read as lines of their own.
class BoundedLineReader
{
public:
    // Reads device from where it stands.
    BoundedLineReader(QIODevice *device, int longestLine);
    // Reads the file open at descriptor from byte 0 with pread; the
    // descriptor's own offset is left where it is.
    BoundedLineReader(int descriptor, int longestLine);

    // Moves to the next line; false at the end of the file or when a read
    // failed (failed() tells).
    bool next();

    // The line without its line end; empty when it was too long.
    const QByteArray &line() const { return m_line; }
    // The line ran past the bound: its bytes were dropped.
    bool tooLong() const { return m_tooLong; }
    // The line ended in a line end; a last line a crash cut short did not.
    bool ended() const { return m_ended; }
    // The bytes read through the end of this line.
    qint64 endOffset() const { return m_endOffset; }
    bool failed() const { return m_failed; }

private:
    // Fills the buffer from the file; false at its end or on a failure.
    bool refill();

    QIODevice *m_device = nullptr;
    int m_descriptor = -1;
    const int m_longest;
    // One block of the file, allocated once.
    std::vector<char> m_buffer;
    int m_filled = 0;
    int m_position = 0;
    qint64 m_fileOffset = 0;
    QByteArray m_line;
    bool m_tooLong = false;
    bool m_ended = false;
    qint64 m_endOffset = 0;
    bool m_failed = false;
    bool m_atEnd = false;
};

#endif

/*
 * Implements the bounded reader. refill pulls up to 64 KiB into the single buffer, either from the
 * QIODevice or by pread at the reader's own offset. next scans that buffer for '\n' and gathers a
 * line across refills until it finds one or the data runs out. Past the bound, bytes are dropped
 * but scanning goes on to the line end, so endOffset still counts every byte.
 */
#include "BoundedLineReader.h"

#include <QIODevice>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {
const int BlockSize = 64 * 1024;
}

BoundedLineReader::BoundedLineReader(QIODevice *device, int longestLine)
    : m_device(device)
    , m_longest(std::max(0, longestLine))
    , m_buffer(size_t(BlockSize))
{
}

BoundedLineReader::BoundedLineReader(int descriptor, int longestLine)
    : m_descriptor(descriptor)
    , m_longest(std::max(0, longestLine))
    , m_buffer(size_t(BlockSize))
{
}

bool BoundedLineReader::refill()
{
    if (m_atEnd || m_failed)
        return false;
    char *block = m_buffer.data();
    qint64 got = -1;
    if (m_device) {
        got = m_device->read(block, BlockSize);
    } else {
        // pread is retried while a signal interrupts it; any other failure marks the reader failed
        // for good.
        do
            got = ::pread(m_descriptor, block, size_t(BlockSize), off_t(m_fileOffset));
        while (got < 0 && errno == EINTR);
    }
    m_position = 0;
    m_filled = int(std::max<qint64>(0, got));
    if (got < 0) {
        m_failed = true;
        return false;
    }
    m_fileOffset += got;
    if (got == 0)
        m_atEnd = true;
    return got > 0;
}

bool BoundedLineReader::next()
{
    m_line.clear();
    m_tooLong = false;
    m_ended = false;
    bool any = false;
    for (;;) {
        if (m_position >= m_filled && !refill())
            break;
        any = true;
        const char *start = m_buffer.data() + m_position;
        const auto *found = static_cast<const char *>(memchr(start, '\n', size_t(m_filled - m_position)));
        const int stop = found ? int(found - m_buffer.data()) : m_filled;
        const int length = stop - m_position;
        // Example: with a bound of 10, "abcdefghijkl\n" gives length 12 > 10, so tooLong is set
        // and the line is emptied and released. endOffset still grows by 13.
        if (!m_tooLong && m_line.size() + qint64(length) > m_longest) {
            m_tooLong = true;
            m_line.clear();
            m_line.squeeze();
        }
        if (!m_tooLong)
            m_line.append(start, length);
        m_endOffset += length;
        m_position = stop;
        if (found) {
            ++m_position;
            ++m_endOffset;
            m_ended = true;
            return true;
        }
    }
    // A last line without its line end still counts as a line.
    return any && !m_failed;
}

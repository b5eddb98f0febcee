/*
 * Keeps a fixed table of 32 segment slots, stored atomically so any thread may read them, beside
 * 32 chunks made once in the constructor. setChunk marks a chunk active with a range, and
 * syncChunks copies the stored segments' counts into the active chunks. The searches and sums read
 * only the slots where a segment was stored.
 */
#include "SegmentTable.h"

#include "Chunk.h"
#include "DownloadSegment.h"

#include <QPair>
#include <QVector>

#include <algorithm>

SegmentTable::SegmentTable(QObject *owner)
{
    for (int i = 0; i < Size; ++i) {
        // Every slot starts null, so segment() returns null until store() fills it.
        m_segments[i].store(nullptr);
        m_chunks[i] = new Chunk(owner);
    }
}

DownloadSegment *SegmentTable::segment(int i) const
{
    // Only this accessor checks bounds; store, setChunk and chunk index directly, so callers must
    // keep i within 0 to Size-1.
    if (i < 0 || i >= Size)
        return nullptr;
    return m_segments[i].load();
}

void SegmentTable::store(int i, DownloadSegment *seg)
{
    m_segments[i].store(seg);
}

void SegmentTable::setChunk(int i, qint64 start, qint64 end, qint64 downloaded)
{
    Chunk *chunk = m_chunks[i];
    chunk->start = start;
    chunk->end = end;
    chunk->downloaded = downloaded;
    chunk->active = true;
}

void SegmentTable::syncChunks(int count)
{
    for (int i = 0; i < count && i < Size; ++i) {
        const DownloadSegment *seg = segment(i);
        Chunk *chunk = m_chunks[i];
        // Inactive chunks and empty slots keep their old values.
        if (seg && chunk->active) {
            chunk->start = seg->start;
            chunk->downloaded = seg->downloaded;
            chunk->end = seg->end;
        }
    }
}

int SegmentTable::largestRemainingChunk(int n) const
{
    int best = 0;
    // Starts at 1 and compares against chunk 0 even when chunk 0 is inactive; only a strictly
    // larger remainder moves best.
    for (int i = 1; i < n && i < Size; ++i) {
        if (m_chunks[i]->active && m_chunks[i]->remaining() > m_chunks[best]->remaining())
            best = i;
    }
    return best;
}

int SegmentTable::predecessorOf(int i, int highest) const
{
    const DownloadSegment *seg = segment(i);
    int best = 0;
    qint64 bestStart = -1;
    for (int j = 0; j < highest && j < Size; ++j) {
        const DownloadSegment *other = segment(j);
        if (j == i || !other)
            continue;
        // With >=, the higher index wins among equal starts. Segment i must be stored, since its
        // start is read.
        if (other->start < seg->start && other->start >= bestStart) {
            best = j;
            bestStart = other->start;
        }
    }
    return best;
}

qint64 SegmentTable::finishedBytes() const
{
    QVector<QPair<qint64, qint64>> ranges;
    for (int i = 0; i < Size; ++i) {
        const DownloadSegment *seg = segment(i);
        if (seg && seg->done && seg->downloaded > 0)
            ranges.append({seg->start.load(), seg->start + seg->downloaded});
    }
    // Sorted by start, overlaps count once: [0,50) and [40,100) cover 50 + 50 = 100 bytes.
    std::sort(ranges.begin(), ranges.end());
    qint64 covered = 0;
    qint64 reached = 0;
    for (const auto &range : qAsConst(ranges)) {
        const qint64 from = std::max(range.first, reached);
        if (range.second > from) {
            covered += range.second - from;
            reached = range.second;
        }
    }
    return covered;
}

qint64 SegmentTable::writtenEnd(int highest) const
{
    qint64 end = 0;
    // highest is inclusive, unlike the bound in predecessorOf.
    for (int i = 0; i <= highest && i < Size; ++i) {
        if (const DownloadSegment *seg = segment(i))
            end = std::max(end, seg->start + seg->downloaded);
    }
    return end;
}

qint64 SegmentTable::downloadedSum(int highest) const
{
    qint64 sum = 0;
    for (int i = 0; i <= highest && i < Size; ++i) {
        if (const DownloadSegment *seg = segment(i))
            sum += seg->downloaded;
    }
    return sum;
}

float SegmentTable::rateSum(int highest) const
{
    float sum = 0;
    for (int i = 0; i <= highest && i < Size; ++i) {
        if (const DownloadSegment *seg = segment(i))
            sum += seg->rate;
    }
    return sum;
}

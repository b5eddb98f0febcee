#ifndef SEGMENTTABLE_H
#define SEGMENTTABLE_H

#include <QtGlobal>

#include <atomic>

class Chunk;
class DownloadSegment;
class QObject;

// A worker's table of up to 32 segments and of the byte ranges (chunks) new
// segments are split from, with the sums and searches over it. The worker
// makes, connects and owns the segments; the table only keeps and reads them.
class SegmentTable
{
public:
    static constexpr int Size = 32;

    // The chunks are children of owner, so that they move with the worker.
    explicit SegmentTable(QObject *owner);
    SegmentTable(const SegmentTable &) = delete;
    SegmentTable &operator=(const SegmentTable &) = delete;

    // Safe from any thread; null until segment i was stored.
    DownloadSegment *segment(int i) const;
    void store(int i, DownloadSegment *seg);
    Chunk *chunk(int i) const { return m_chunks[i]; }
    // Chunk i becomes the active range start to end with downloaded bytes.
    void setChunk(int i, qint64 start, qint64 end, qint64 downloaded);

    // The first count active chunks take their segments' counts.
    void syncChunks(int count);
    // The active one of the first n chunks with the most bytes left; 0 when
    // none has more.
    int largestRemainingChunk(int n) const;
    // The segment below highest that starts last before segment i (else 0).
    int predecessorOf(int i, int highest) const;
    // Bytes covered by finished segments: ranges may overlap when a donor ran
    // past a split before the split was accepted, so they are counted once.
    qint64 finishedBytes() const;
    // Over segments 0 to highest: the end of the bytes they count as written,
    // their downloaded counts and their speeds.
    qint64 writtenEnd(int highest) const;
    qint64 downloadedSum(int highest) const;
    float rateSum(int highest) const;

private:
    std::atomic<DownloadSegment *> m_segments[Size];
    Chunk *m_chunks[Size];
};

#endif

#ifndef DOWNLOADSTATUS_H
#define DOWNLOADSTATUS_H

// Status code of a download, kept in CurrentDownloads::cstatus and stored
// under the key "cstatus" of the current-list store. Code 1 is never used.
namespace DownloadStatus {
enum Code : int {
    NoStatus = -10,
    Completed = 0,
    Running = 2,
    // Keeps its slot and worker.
    Paused = 3,
    Failed = 4,
    Cancelled = 5,
    // Waiting for a free slot.
    Queued = 6,
    Redownloading = 7,
    QueuedAtExit = 8,
    // Its segment state was saved at the last exit.
    PausedAtExit = 9,
    // A status-9 record being resumed from its saved segment state.
    ResumingSaved = 10,
    // Exists only inside one Delete All pass.
    MarkedForRemoval = -65
};

// Nothing more is written for it.
inline bool hasEnded(int status)
{
    return status == Completed || status == Failed || status == Cancelled;
}

// Paused in this run or at the last exit: the Paused node shows both.
inline bool isPaused(int status)
{
    return status == Paused || status == PausedAtExit;
}

// Its file name stays its own, for no other download to take or delete:
// any status but an ended one, unknown codes and those with no work left
// too, since nothing says such a download will not write its file.
inline bool holdsItsFile(int status)
{
    return !hasEnded(status);
}

// A later start resumes or starts it: the list is kept at the exit and
// loaded at the next start for it.
inline bool hasWorkLeft(int status)
{
    switch (status) {
    case Running:
    case Paused:
    case Queued:
    case Redownloading:
    case QueuedAtExit:
    case PausedAtExit:
    case ResumingSaved:
        return true;
    default:
        return false;
    }
}
}

#endif
